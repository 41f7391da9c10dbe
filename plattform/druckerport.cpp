#include "plattform/druckerport.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "plattform/pfade.hpp"
#include "plattform/programmstart.hpp"

namespace vq {

namespace {

constexpr std::string_view StandardZiel = "LPT1.PRN";

std::vector<std::string> Woerter(std::string_view text) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t anfang = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > anfang) w.emplace_back(text.substr(anfang, i - anfang));
    }
    return w;
}

bool IstRohr(const std::string& ziel) { return !ziel.empty() && ziel[0] == '|'; }

// While writing into a pipe whose command has ended, write() must fail with
// EPIPE instead of the signal ending the program.
class OhneSigpipe {
public:
    OhneSigpipe() {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        sigaction(SIGPIPE, &ignorieren, &alt_);
    }
    ~OhneSigpipe() { sigaction(SIGPIPE, &alt_, nullptr); }
    OhneSigpipe(const OhneSigpipe&) = delete;
    OhneSigpipe& operator=(const OhneSigpipe&) = delete;

private:
    struct sigaction alt_ {};
};

bool VerzeichnisBeschreibbar(const std::string& pfad) {
    const auto strich = pfad.rfind('/');
    const std::string ort = strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
    struct stat st {};
    return ::stat(ort.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(ort.c_str(), W_OK | X_OK) == 0;
}

// Pre: in the child after fork. The command reads the pipe; what it prints
// would spoil the screen, so its output goes nowhere.
[[noreturn]] void KommandoImKind(int lesen, const std::string& pfad, std::vector<char*>& argv) {
    ::dup2(lesen, 0);
    const int nichts = ::open("/dev/null", O_WRONLY);
    if (nichts >= 0) {
        ::dup2(nichts, 1);
        ::dup2(nichts, 2);
    }
    SignaleFuerKind();
    ::execv(pfad.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

Druckerport::~Druckerport() { Schliessen(); }

void Druckerport::ZielSetzen(std::string_view drport) {
    Schliessen();
    while (!drport.empty() && drport.back() == ' ') drport.remove_suffix(1);
    while (!drport.empty() && drport.front() == ' ') drport.remove_prefix(1);
    ziel_ = drport.empty() ? std::string(StandardZiel) : std::string(drport);
}

std::string Druckerport::ZielAnzeige() const { return IstRohr(ziel_) ? ziel_ : NativerPfad(ziel_); }

std::uint8_t Druckerport::Status() {
    if (fd_ >= 0) return DruckerBereitStatus;
    if (IstRohr(ziel_)) {
        const std::vector<std::string> w = Woerter(std::string_view(ziel_).substr(1));
        return !w.empty() && !ProgrammSuchen(w[0]).empty() ? DruckerBereitStatus : DruckerNichtVerbunden;
    }
    const std::string pfad = VorhandenerPfad(ziel_);
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return VerzeichnisBeschreibbar(pfad) ? DruckerBereitStatus : DruckerNichtOnline;
    if (S_ISDIR(st.st_mode)) return DruckerNichtOnline;
    // A device must not block the test; the descriptor is closed at once.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return DruckerNichtOnline;
    ::close(fd);
    return DruckerBereitStatus;
}

bool Druckerport::Oeffnen() {
    if (!IstRohr(ziel_)) {
        fd_ = ::open(VorhandenerPfad(ziel_).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        return fd_ >= 0;
    }
    std::vector<std::string> w = Woerter(std::string_view(ziel_).substr(1));
    const std::string pfad = w.empty() ? std::string() : ProgrammSuchen(w[0]);
    if (pfad.empty()) return false;
    std::vector<char*> argv;
    for (std::string& a : w) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) return false;
    const pid_t kind = ::fork();
    if (kind == 0) KommandoImKind(rohr[0], pfad, argv);
    ::close(rohr[0]);
    if (kind < 0) {
        ::close(rohr[1]);
        return false;
    }
    fd_ = rohr[1];
    kind_ = kind;
    return true;
}

bool Druckerport::Schreiben(std::string_view bytes) {
    if (fd_ < 0 && !Oeffnen()) return false;
    OhneSigpipe schutz;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void Druckerport::Schliessen() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (kind_ > 0) {
        int status = 0;
        while (::waitpid(kind_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    kind_ = -1;
}

}  // namespace vq
