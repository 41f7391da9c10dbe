/*
 * Finds a program by its DOS name and runs it as a child on the same terminal while the caller
 * waits. ProgrammStarten looks the name up and KommandoAusfuehren picks a command interpreter;
 * both hand a path and an argument list to Ausfuehren, which suspends the display, forks, waits
 * and takes the display back. A failed start comes back as text in fehler, a finished child as its
 * exit code. When the lookup fails, the display is not touched at all.
 */
#include "plattform/programmstart.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <vector>

#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {}  // namespace

// Quotes have no special meaning here: an argument that contains a blank needs the overload of
// ProgrammStarten that takes a vector.
std::vector<std::string> ParameterTeilen(std::string_view text) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t anfang = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // After trailing blanks i equals anfang; without this test an empty argument would be
        // added.
        if (i > anfang) w.emplace_back(text.substr(anfang, i - anfang));
    }
    return w;
}

namespace {

// ende must be in capitals, since only the characters of s are converted before the comparison.
bool EndetOhneFallAuf(std::string_view s, std::string_view ende) {
    if (s.size() < ende.size()) return false;
    for (std::size_t i = 0; i < ende.size(); ++i) {
        char c = s[s.size() - ende.size() + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != ende[i]) return false;
    }
    return true;
}

bool Ausfuehrbar(const std::string& pfad) {
    struct stat st {};
    // The test for a regular file is needed because directories usually pass X_OK too.
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(pfad.c_str(), X_OK) == 0;
}

std::string Kleinbuchstaben(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// The names to try for a program word, each only exactly as it stands (a
// program of a similar name is never started): the DOS name's installed
// form first (small letters, without ".EXE"/".COM"), then without the
// extension, then as given.
std::vector<std::string> Namen(const std::string& wort) {
    std::string ohne = wort;
    if (EndetOhneFallAuf(wort, ".EXE") || EndetOhneFallAuf(wort, ".COM")) ohne.resize(wort.size() - 4);
    std::vector<std::string> namen;
    // "KAL.EXE" gives "kal", "KAL" and "KAL.EXE"; "kal" gives one name, because duplicates are
    // left out.
    for (std::string n : {Kleinbuchstaben(ohne), ohne, wort})
        if (!n.empty() && std::find(namen.begin(), namen.end(), n) == namen.end()) namen.push_back(std::move(n));
    return namen;
}

// During the wait Ctrl-C and Ctrl-\ belong to the child; the caller must not end.
class Wartesignale {
public:
    // The previous handling is saved, not assumed to be the default, so the destructor brings back
    // the program's own SIGINT handler.
    Wartesignale() {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        sigaction(SIGINT, &ignorieren, &int_);
        sigaction(SIGQUIT, &ignorieren, &quit_);
    }
    ~Wartesignale() {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGQUIT, &quit_, nullptr);
    }
    Wartesignale(const Wartesignale&) = delete;
    Wartesignale& operator=(const Wartesignale&) = delete;

private:
    struct sigaction int_ {
    }, quit_{};
};

int AufKindWarten(pid_t kind) {
    int status = 0;
    // A SIGTERM or SIGHUP handled during the wait interrupts waitpid; giving up then would leave
    // the child running beside the caller on one terminal.
    while (::waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // As shells report it: a child ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string StartFehler(int fehler) {
    return std::string("Programm kann nicht gestartet werden: ") + FehlerText(fehler);
}

// Runs pfad with the arguments (argumente[0] is the program's own name) while
// the caller waits; the terminal belongs to the child meanwhile, and shows
// the hint first when there is one.
Startergebnis Ausfuehren(Plattform& p, const std::string& pfad, const std::vector<std::string>& argumente,
                         std::string_view hinweis = {}) {
    Startergebnis r;
    // The pointers lead into argumente, which must stay unchanged until execv. Built before the
    // fork, so the child has nothing to allocate.
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // A failed exec reports its errno through this pipe; a successful one closes it.
    int meldung[2];
    // Created before Aussetzen, so that a failure here can return without a matching Fortsetzen.
    if (::pipe2(meldung, O_CLOEXEC) != 0) {
        r.fehler = StartFehler(errno);
        return r;
    }
    p.anzeige.Aussetzen();
    if (!hinweis.empty()) p.anzeige.ZeileAusgeben(hinweis);
    {
        // Must stand before the fork, so that no Ctrl-C reaches the caller between the child's
        // start and the wait.
        Wartesignale schutz;
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(meldung[0]);
            // Ignored signals stay ignored across execv; without this the child would inherit the
            // SIG_IGN just set and not react to Ctrl-C.
            SignaleFuerKind();
            ::execv(pfad.c_str(), argv.data());
            // Saved at once, before another call can change errno. _exit then ends the copy
            // without running the caller's exit handlers or flushing its buffers a second time.
            const int fehler = errno;
            [[maybe_unused]] const ssize_t n = ::write(meldung[1], &fehler, sizeof fehler);
            ::_exit(127);
        }
        ::close(meldung[1]);
        if (kind < 0) {
            r.fehler = StartFehler(errno);
        } else {
            int fehler = 0;
            ssize_t n;
            // Blocks until the child has sent its errno or execv has closed its end of the pipe,
            // which gives n = 0. The caller's own write end must be closed before this, or the
            // read would never end.
            while ((n = ::read(meldung[0], &fehler, sizeof fehler)) < 0 && errno == EINTR) {
            }
            // Also needed after a failed execv, or the ended child would remain as a zombie.
            const int code = AufKindWarten(kind);
            // The pipe decides, not the exit code: a program that did start may itself end with
            // 127.
            if (n == static_cast<ssize_t>(sizeof fehler)) {
                r.fehler = StartFehler(fehler);
            } else {
                r.gestartet = true;
                r.exitcode = code;
            }
        }
        ::close(meldung[0]);
    }
    // Reached after a failed fork or execv too, so each Aussetzen gets its Fortsetzen.
    p.anzeige.Fortsetzen();
    return r;
}

}  // namespace

void SignaleFuerKind() {
    for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP, SIGWINCH, SIGXFSZ}) signal(sig, SIG_DFL);
    // The signal mask survives execv as well, so a blocked signal would stay blocked in the new
    // program.
    sigset_t leer;
    sigemptyset(&leer);
    sigprocmask(SIG_SETMASK, &leer, nullptr);
}

std::string EigenesVerzeichnis() {
    char puffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", puffer, sizeof puffer - 1);
    if (n <= 0) return ".";
    // readlink writes no final zero; the length n bounds the text.
    std::string pfad(puffer, static_cast<std::size_t>(n));
    const auto strich = pfad.rfind('/');
    return strich == 0 ? "/" : pfad.substr(0, strich);
}

std::string ProgrammSuchen(std::string_view programm) {
    const std::string wort = NativerPfad(programm);
    const auto strich = wort.rfind('/');
    const std::string name = strich == std::string::npos ? wort : wort.substr(strich + 1);
    if (name.empty()) return "";
    std::vector<std::string> orte;
    if (strich != std::string::npos) {  // a path: only there
        // For "/kal" the place is empty, and the "/" added below gives "/kal" again.
        orte.push_back(strich == 0 ? "" : wort.substr(0, strich));
    } else {
        orte.push_back(EigenesVerzeichnis());
        // Empty PATH entries would mean the current directory; they are skipped.
        const std::string pfade = UmgebungsWert("PATH");
        // "/usr/bin::/bin" yields "/usr/bin" and "/bin"; the empty entry between them has ende
        // equal to anfang.
        for (std::size_t anfang = 0; anfang <= pfade.size();) {
            std::size_t ende = pfade.find(':', anfang);
            if (ende == std::string::npos) ende = pfade.size();
            if (ende > anfang) orte.push_back(pfade.substr(anfang, ende - anfang));
            anfang = ende + 1;
        }
    }
    // All names are tried in one place before the next, so "KAL.EXE" in the program's own
    // directory wins over "kal" in PATH.
    for (const std::string& ort : orte)
        for (const std::string& n : Namen(name))
            if (const std::string p = ort + "/" + n; Ausfuehrbar(p)) return p;
    return "";
}

Startergebnis ProgrammStarten(Plattform& p, std::string_view programm, std::string_view parameter) {
    return ProgrammStarten(p, programm, ParameterTeilen(parameter));
}

Startergebnis ProgrammStarten(Plattform& p, std::string_view programm, const std::vector<std::string>& parameter) {
    const std::string pfad = ProgrammSuchen(programm);
    if (pfad.empty()) {
        Startergebnis r;
        r.fehler = "Programm nicht gefunden: " + NativerPfad(programm);
        return r;
    }
    // The child sees the path that was found as its argv[0], not the DOS name asked for.
    std::vector<std::string> argumente{pfad};
    argumente.insert(argumente.end(), parameter.begin(), parameter.end());
    return Ausfuehren(p, pfad, argumente);
}

Startergebnis KommandoAusfuehren(Plattform& p, std::string_view kommando, std::string_view hinweis) {
    std::string interpreter;
    // COMSPEC, SHELL and /bin/sh are tried in this order; a setting that leads to no executable
    // file falls through to the next.
    if (const std::string comspec = UmgebungsWert("COMSPEC"); !comspec.empty()) interpreter = ProgrammSuchen(comspec);
    if (interpreter.empty())
        if (const std::string shell = UmgebungsWert("SHELL"); !shell.empty()) interpreter = ProgrammSuchen(shell);
    if (interpreter.empty() && Ausfuehrbar("/bin/sh")) interpreter = "/bin/sh";
    if (interpreter.empty()) {
        Startergebnis r;
        r.fehler = "Kommandointerpreter nicht gefunden";
        return r;
    }
    std::size_t i = 0;
    while (i < kommando.size() && kommando[i] == ' ') ++i;
    if (i == kommando.size()) return Ausfuehren(p, interpreter, {interpreter}, hinweis);  // interactive
    std::string_view text = kommando.substr(i);
    // DOS habit: "/C command"; the shell's own option is -c.
    if (text.size() >= 2 && text[0] == '/' && (text[1] == 'C' || text[1] == 'c') &&
        (text.size() == 2 || text[2] == ' ')) {
        // "/C dir" becomes "dir", while "/Cdir" is left as it stands, because a blank or the end
        // must follow the letter.
        text.remove_prefix(2);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    // The whole text is one argument, so quotes, pipes and wildcards are left to the interpreter;
    // ParameterTeilen plays no part here.
    return Ausfuehren(p, interpreter, {interpreter, "-c", std::string(text)}, hinweis);
}

}  // namespace vq
