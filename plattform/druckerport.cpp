/*
 * Takes the bytes of a print job to the target that the form of ziel_ tells: "pdf:" and "lp:"
 * collect the job in memory, "|" starts a command and writes into its pipe, and anything else is a
 * file or device opened for appending. Schreiben opens the target at the first bytes, and
 * Schliessen ends the job. Only then is a collected job rendered by vq-druckbild and its outcome
 * put into meldung_, so AuftragSetzen must have been called before that. Status tests a target
 * without printing.
 */
#include "plattform/druckerport.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/dateihilfen.hpp"
#include "plattform/pfade.hpp"
#include "plattform/programmstart.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::string_view StandardZiel = "LPT1.PRN";

// Words are split at blanks only and quotes mean nothing, so one argument of a pipe command cannot
// contain a blank.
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
    // The setting holds for the whole process, so the destructor puts back what was there before,
    // not the default.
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
    // "/x" lies in "/", "x" in ".", and "/a/x" in "/a". Making a file needs both write and search
    // permission there.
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

// Runs a program with its arguments; input from a file, output and errors
// into a file. Gives its exit code (-1 when it could not run).
int ProgrammLaufen(const std::vector<std::string>& argumente, const std::string& eingabe, const std::string& ausgabe) {
    std::vector<char*> argv;
    // execv wants changeable character pointers; they point into this copy, which must not change
    // after argv is filled.
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int ein = ::open(eingabe.c_str(), O_RDONLY);
        // Without O_CREAT the output file must exist already, as TempDatei leaves it; O_TRUNC
        // removes what an earlier program wrote there.
        const int aus = ::open(ausgabe.c_str(), O_WRONLY | O_TRUNC);
        if (ein < 0 || aus < 0) ::_exit(127);
        ::dup2(ein, 0);
        ::dup2(aus, 1);
        ::dup2(aus, 2);
        SignaleFuerKind();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (kind < 0) return -1;
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program ended by a signal has no exit code and counts as -1, so it never passes for a
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A private file in TMPDIR (or /tmp) with the bytes; empty name when it fails.
std::string TempDatei(std::string_view endung, std::string_view inhalt) {
    const std::string tmp = UmgebungsWert("TMPDIR");
    std::string name = (tmp.empty() ? std::string("/tmp") : tmp) + "/vq-druck-XXXXXX" + std::string(endung);
    // mkstemps needs the length of the ending to find the six X in front of it, and it creates the
    // file for this user alone.
    const int fd = ::mkstemps(name.data(), static_cast<int>(endung.size()));
    if (fd < 0) return "";
    bool gut = true;
    for (std::string_view rest = inhalt; gut && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, so the loop goes on with the rest; a real
        // failure ends it, and the incomplete file is deleted below.
        gut = n > 0;
        if (gut) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!gut) ::unlink(name.c_str());
    return gut ? name : "";
}

// The last line of a program's words (its error, after any warnings),
// without the program's name in front, broken into notice lines.
std::string LetzteZeile(const std::string& datei) {
    std::string text;
    DateiLesen(datei, text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    const auto anfang = text.rfind('\n');
    // Without a line feed the text is a single line and is taken from its start; at most 300 bytes
    // are used.
    text = Utf8ZuCp437(text.substr(anfang == std::string::npos ? 0 : anfang + 1, 300));
    if (text.starts_with("vq-druckbild: ")) text.erase(0, 14);
    std::string zeilen;
    std::size_t zeile = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        // The 1 stands for the blank between words: after 55 characters a word of 4 still fits
        // into the 60, one of 5 starts a new line. A word longer than that stays whole on a line
        // of its own.
        if (zeile > 0 && zeile + (ende - i) + 1 > 60) {
            zeilen += '\r';
            zeile = 0;
        } else if (zeile > 0) {
            zeilen += ' ';
            ++zeile;
        }
        zeilen += text.substr(i, ende - i);
        zeile += ende - i;
        i = ende + 1;
    }
    return zeilen;
}

// What lp's end says: handed over, or its own words (named once as lp's).
std::string LpMeldung(int ende, const std::string& an, const std::string& worte) {
    if (ende == 0) return std::string("Druck an "_cp) + an + std::string(" übergeben."_cp);
    if (worte.empty()) return "lp endete mit Fehler " + std::to_string(ende);
    return worte.starts_with("lp:") ? worte : "lp: " + worte;
}

// The order is fixed by variante_, which is the index; AuftragSetzen keeps it between 0 and 4.
constexpr const char* Artnamen[] = {"epson", "ibm", "laser", "laser3", "diablo"};

}  // namespace

PdfZiel PdfZielVon(std::string_view ziel) {
    for (std::string_view art : {"pdf", "lp"}) {
        // The colon must follow the kind directly, so "LPT1.PRN" is no lp target. "LP:Buero" gives
        // "lp" and "Buero", and "lp:" alone gives an empty wert, which later means the default
        // printer.
        if (ziel.size() <= art.size() || ziel[art.size()] != ':') continue;
        bool gleich = true;
        // Setting bit 0x20 turns capital letters into small ones, so case does not matter.
        for (std::size_t i = 0; i < art.size(); ++i) gleich = gleich && (ziel[i] | 0x20) == art[i];
        if (gleich) return {std::string(art), std::string(ziel.substr(art.size() + 1))};
    }
    return {};
}

std::string PdfDateiname(std::string_view projekt, std::string_view druck, long long unixZeit) {
    // Each run of other characters becomes one hyphen, with none at the start or end: "Bau 7 /
    // Nord" becomes "Bau-7-Nord". Slashes therefore cannot get into the file name, and letters
    // outside ASCII are replaced too.
    const auto sauber = [](std::string_view t) {
        std::string s;
        for (const char c : t) {
            const bool gut = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            if (gut) s += c;
            else if (!s.empty() && s.back() != '-') s += '-';
        }
        while (!s.empty() && s.back() == '-') s.pop_back();
        return s;
    };
    const std::time_t t = static_cast<std::time_t>(unixZeit);
    std::tm zeit{};
    localtime_r(&t, &zeit);
    char stempel[32];
    std::strftime(stempel, sizeof stempel, "%Y-%m-%d-%H%M", &zeit);
    std::string name = sauber(projekt);
    const std::string d = sauber(druck);
    if (!d.empty()) name += (name.empty() ? "" : "-") + d;
    // "Bau 7" and "Netz" give a name like "Bau-7-Netz-2024-03-15-1430.pdf"; when nothing is left
    // of either, "Druck" takes their place.
    return (name.empty() ? std::string("Druck") : name) + "-" + stempel + ".pdf";
}

// Ends an open job as Schliessen does, so it may wait for a child program.
Druckerport::~Druckerport() { Schliessen(); }

void Druckerport::AuftragSetzen(std::uint8_t druckervariante, std::string_view projekt, std::string_view druck) {
    variante_ = druckervariante < 5 ? druckervariante : 0;
    projekt_ = std::string(projekt);
    druck_ = std::string(druck);
}

// Renders the job's bytes through vq-druckbild, then stores the PDF in the
// directory or hands it to lp; the outcome goes into meldung_.
void Druckerport::PdfAuftragBeenden() {
    const PdfZiel z = PdfZielVon(ziel_);
    const std::string bild = ProgrammSuchen("vq-druckbild");
    const std::string eingabe = TempDatei(".prn", auftrag_);
    const std::string worte = TempDatei(".txt", "");
    // Emptied whether or not the temporary file could be made, so the next job does not begin with
    // these bytes.
    auftrag_.clear();
    if (bild.empty() || eingabe.empty() || worte.empty()) {
        meldung_ = bild.empty() ? "Programm vq-druckbild nicht gefunden" : "Keine Zwischendatei in TMPDIR";
    } else if (z.art == "pdf") {
        // An empty wert means the current directory. Slashes at the end go, but the root itself
        // stays.
        std::string ordner = NativerPfad(z.wert.empty() ? std::string(".") : z.wert);
        while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
        VerzeichnisAnlegen(ordner);
        // Two jobs in one minute: the second gets "-2" and so on, none replaces another.
        const std::string name = PdfDateiname(projekt_, druck_, std::time(nullptr));
        std::string datei = ordner + "/" + name;
        for (int n = 2; DateiExistiert(datei) && n < 1000; ++n)
            datei = ordner + "/" + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".pdf";
        if (ProgrammLaufen({bild, "--art", Artnamen[variante_], eingabe, datei}, "/dev/null", worte) == 0)
            meldung_ = "Druck als PDF gespeichert:\r" + datei;
        else meldung_ = "Druck als PDF fehlgeschlagen:\r" + LetzteZeile(worte);
    } else {
        const std::string pdf = TempDatei(".pdf", "");
        const std::string lp = ProgrammSuchen("lp");
        // If no temporary file could be made, the rendering is not started and the message has no
        // reason below its heading.
        if (pdf.empty() ||
            ProgrammLaufen({bild, "--art", Artnamen[variante_], eingabe, pdf}, "/dev/null", worte) != 0) {
            meldung_ = "Druck als PDF fehlgeschlagen:\r" + LetzteZeile(worte);
        } else if (lp.empty()) {
            meldung_ = "Programm lp nicht gefunden (CUPS)";
        } else {
            std::vector<std::string> argumente{lp};
            // The printer's name is held in CP437, but lp gets it in UTF-8. Without a name there
            // is no -d, and lp chooses its default.
            if (!z.wert.empty()) argumente.insert(argumente.end(), {"-d", Cp437ZuUtf8(z.wert)});
            // After "--" lp takes the path as a file, whatever it begins with.
            argumente.insert(argumente.end(), {"--", pdf});
            const int ende = ProgrammLaufen(argumente, "/dev/null", worte);
            const std::string an = z.wert.empty() ? std::string("den Standarddrucker") : z.wert;
            // lp's run has overwritten the output of vq-druckbild in this file, so the line read
            // here is lp's own.
            meldung_ = LpMeldung(ende, an, LetzteZeile(worte));
        }
        // Reached after a failed rendering and a missing lp as well, so no PDF is left behind.
        if (!pdf.empty()) ::unlink(pdf.c_str());
    }
    if (!eingabe.empty()) ::unlink(eingabe.c_str());
    if (!worte.empty()) ::unlink(worte.c_str());
}

void Druckerport::ZielSetzen(std::string_view drport) {
    // Must come first: ending the open job still reads the old ziel_.
    Schliessen();
    while (!drport.empty() && drport.back() == ' ') drport.remove_suffix(1);
    while (!drport.empty() && drport.front() == ' ') drport.remove_prefix(1);
    ziel_ = drport.empty() ? std::string(StandardZiel) : std::string(drport);
}

namespace {

// Opens the printer file or device for appending: a link of the user's own
// (or of root) is followed, another user's link is not, and a regular file
// must be the user's own.
int PortdateiOeffnen(const std::string& pfad, int art) {
    std::string ziel;
    int fehler = 0;
    if (!dateihilfe::ZielAufloesen(pfad, ziel, fehler)) return -1;
    // O_APPEND keeps earlier prints in the file. art brings the difference between the callers:
    // O_CREAT for printing, O_NONBLOCK for the test.
    const int fd = ::open(ziel.c_str(), art | O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat st {};
    // Devices usually belong to another user, so ownership is asked only of regular files, and of
    // the opened file itself.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && st.st_uid != ::geteuid()))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string Druckerport::ZielAnzeige() const { return IstRohr(ziel_) ? ziel_ : NativerPfad(ziel_); }

std::uint8_t Druckerport::Status() {
    // A running job counts as ready, so its target is not opened a second time.
    if (fd_ >= 0 || auftragOffen_) return DruckerBereitStatus;
    if (const PdfZiel z = PdfZielVon(ziel_); !z.art.empty()) {
        // Storing a PDF needs only the renderer, while lp needs both programs.
        const bool da = !ProgrammSuchen("vq-druckbild").empty() && (z.art == "pdf" || !ProgrammSuchen("lp").empty());
        return da ? DruckerBereitStatus : DruckerNichtVerbunden;
    }
    if (IstRohr(ziel_)) {
        // Only the first word after the bar must be a program that can be found; a bar alone gives
        // no words and counts as not connected.
        const std::vector<std::string> w = Woerter(std::string_view(ziel_).substr(1));
        return !w.empty() && !ProgrammSuchen(w[0]).empty() ? DruckerBereitStatus : DruckerNichtVerbunden;
    }
    const std::string pfad = VorhandenerPfad(ziel_);
    struct stat st {};
    // A missing file is no obstacle if its directory allows one to be made; the test itself does
    // not create it.
    if (::stat(pfad.c_str(), &st) != 0) return VerzeichnisBeschreibbar(pfad) ? DruckerBereitStatus : DruckerNichtOnline;
    if (S_ISDIR(st.st_mode)) return DruckerNichtOnline;
    // A device must not block the test; the descriptor is closed at once.
    const int fd = PortdateiOeffnen(pfad, O_NONBLOCK);
    if (fd < 0) return DruckerNichtOnline;
    ::close(fd);
    return DruckerBereitStatus;
}

bool Druckerport::Oeffnen() {
    if (!IstRohr(ziel_)) {
        fd_ = PortdateiOeffnen(VorhandenerPfad(ziel_), O_CREAT);
        return fd_ >= 0;
    }
    std::vector<std::string> w = Woerter(std::string_view(ziel_).substr(1));
    const std::string pfad = w.empty() ? std::string() : ProgrammSuchen(w[0]);
    if (pfad.empty()) return false;
    std::vector<char*> argv;
    // The pointers lead into w, which must stay unchanged until the child has called execv.
    for (std::string& a : w) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rohr[2];
    // With O_CLOEXEC the command does not inherit the writing end. It would otherwise hold its own
    // input open and never see the end. The copy that dup2 makes on descriptor 0 does survive the
    // start.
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
    if (!PdfZielVon(ziel_).art.empty()) {
        // The message of the last job stays readable until the first bytes of the next one.
        if (!auftragOffen_) meldung_.clear();
        auftrag_.append(bytes);
        auftragOffen_ = true;
        // For a collected job true means only that the bytes are kept; whether it can be printed
        // shows in meldung_ after Schliessen.
        return true;
    }
    if (fd_ < 0 && !Oeffnen()) return false;
    // Set only after Oeffnen, because an ignored signal stays ignored across execv and the command
    // would inherit it.
    OhneSigpipe schutz;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // Part of the bytes may have gone out by now. The target stays open until Schliessen.
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void Druckerport::Schliessen() {
    if (auftragOffen_) {
        auftragOffen_ = false;
        PdfAuftragBeenden();
    }
    // The pipe must be closed before the wait: the command sees the end of its input only then,
    // and waiting first could leave both sides waiting for each other.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (kind_ > 0) {
        int status = 0;
        while (::waitpid(kind_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // With fd_ and kind_ at -1 and the job flag cleared, a second call does nothing.
    kind_ = -1;
}

}  // namespace vq
