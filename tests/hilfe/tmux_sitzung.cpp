/*
 * Runs a program in a detached tmux session and lets a test type into it and read its screen. Each
 * action is a separate tmux call over a private socket. Files and environment values are prepared
 * first, then StartenPfad starts one program per object; the Warten functions poll the screen
 * through Zeilen, which also keeps the last picture for failure messages. The exit code comes back
 * through a file written by a small shell wrapper. A watcher thread runs beside all this and ends
 * the whole process if the test takes too long.
 */
#include "tests/hilfe/tmux_sitzung.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tests/hilfe/testhilfe.hpp"

namespace vq::test {

namespace {

// The pane is created in this size, and Zeilen brings its result to the same size, so the two must
// agree.
constexpr int Breite = 80;
constexpr int Hoehe = 25;
constexpr auto Abfrageabstand = std::chrono::milliseconds(50);
// Longer than the programs' wait for the rest of an escape sequence.
constexpr auto EscPause = std::chrono::milliseconds(150);

std::string NeuesVerzeichnis(const char* vorlage) {
    std::string pfad = vorlage;
    // mkdtemp replaces the X characters inside pfad itself, so the string holds the real name
    // afterwards.
    if (!::mkdtemp(pfad.data())) throw std::runtime_error(std::string("mkdtemp: ") + vorlage);
    return pfad;
}

// In UTF-8 the second and later bytes of a character have the top bits 10; counting the other
// bytes therefore counts characters.
bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Zeichenzahl(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IstFolgebyte(c)) ++n;
    return n;
}

// Byte position of the n-th character (0-based) of a UTF-8 text.
std::size_t BytePosition(const std::string& s, std::size_t n) {
    // For "äb" and n=1: byte 0 starts the first character and lowers n to 0, byte 1 is skipped as
    // a continuation, and byte 2 is returned. Past the end the result is the size of the text,
    // which suits substr.
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        if (IstFolgebyte(s[i])) continue;
        if (n == 0) return i;
        --n;
    }
    return s.size();
}

bool ZeileMit(const std::vector<std::string>& zeilen, const std::string& text) {
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(text) != std::string::npos; });
}

}  // namespace

// Stops a test that overruns Testfrist, with the screen, instead of letting
// it hang until the outer time-out kills it without a word.
struct TmuxSitzung::Waechter {
    explicit Waechter(TmuxSitzung& s) : faden([this, &s] { Wachen(s); }) {}
    ~Waechter() {
        {
            // Set under the lock, so the change cannot fall between the watcher's test of fertig
            // and its going to sleep, where the wake-up would be lost.
            std::lock_guard<std::mutex> sperre(m);
            fertig = true;
        }
        cv.notify_all();
        // After this the watcher no longer touches the session.
        faden.join();
    }
    void Wachen(TmuxSitzung& s) {
        std::unique_lock<std::mutex> sperre(m);
        // True means the session ended in time; false means the limit passed with fertig still
        // unset.
        if (cv.wait_for(sperre, std::chrono::seconds(Testfrist), [this] { return fertig; })) return;
        std::string bild;
        // Calls Tmux directly and not Zeilen, which would write letzteZeilen_ while the test's own
        // thread may be using it.
        s.Tmux({"capture-pane", "-p", "-N", "-t", s.sitzung_}, &bild);
        std::cout << "\nTest nach " << Testfrist << " s abgebrochen (haengt). Bildschirm:\n" << bild << std::flush;
        s.Tmux({"kill-server"});
        // Ends the process without running destructors, so the tmux server has to be killed before
        // this.
        std::_Exit(1);
    }
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    // Must stay the last member: the thread starts in the constructor and at once uses the mutex,
    // the condition variable and the flag declared above it.
    std::thread faden;
};

TmuxSitzung::TmuxSitzung()
    : steuerung_(NeuesVerzeichnis("/tmp/vq-tmux-XXXXXX")), verzeichnis_(NeuesVerzeichnis("/tmp/vq-e2e-XXXXXX")) {
    // The status line is switched off because it would take one of the 25 rows. The file has to
    // exist before the first tmux call, which names it.
    std::ofstream(steuerung_ + "/tmux.conf") << "set -g status off\n"
                                                "set -g remain-on-exit on\n"
                                                "set -g history-limit 0\n";
    // Started last because the thread works on this object. The time limit thus runs from the
    // construction of the session, not from the program start.
    waechter_ = std::make_unique<Waechter>(*this);
}

TmuxSitzung::~TmuxSitzung() {
    // First of all, so that the watcher does not fire during the clean-up or use members that are
    // being destroyed.
    waechter_.reset();
    if (gestartet_) {
        if (::testing::Test::HasFailure()) {
            // Called for its side effect: it refreshes the picture that LetzterBildschirm prints.
            Zeilen();
            std::cout << "Letzter Bildschirm (" << (Beendet() ? "Programm beendet" : "Programm laeuft") << "):\n"
                      << LetzterBildschirm() << std::flush;
        }
        Tmux({"kill-server"});
    }
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis_, ec);
    std::filesystem::remove_all(steuerung_, ec);
}

int TmuxSitzung::Tmux(const std::vector<std::string>& argumente, std::string* ausgabe) const {
    // The private socket and configuration keep the test apart from a tmux server the user may be
    // running and from that user's settings.
    std::vector<std::string> aufruf{"tmux", "-S", steuerung_ + "/socket", "-f", steuerung_ + "/tmux.conf"};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    std::string verworfen;  // what tmux says goes nowhere unless asked for
    return Ausfuehren(aufruf, ausgabe ? ausgabe : &verworfen, true);
}

void TmuxSitzung::Datei(const std::string& name, const std::string& inhalt, long long mtime) {
    const std::filesystem::path pfad = std::filesystem::path(verzeichnis_) / name;
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
    // 0 leaves the time of writing; another value is set as both access and modification time.
    if (mtime != 0) {
        const struct timespec zeiten[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
        if (::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0) != 0) ADD_FAILURE() << "utimensat " << pfad;
    }
}

void TmuxSitzung::Unterverzeichnis(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(verzeichnis_) / name);
}

void TmuxSitzung::Umgebung(const std::string& name, const std::string& wert) { umgebung_[name] = wert; }

::testing::AssertionResult TmuxSitzung::StartenPfad(const std::string& pfad,
                                                    const std::vector<std::string>& argumente) {
    // gestartet_ is not reset when the program ends, so another program needs a new object; an
    // exit code left from the first run would otherwise look like the end of the second.
    if (gestartet_) return ::testing::AssertionFailure() << "Es laeuft schon ein Programm in dieser Sitzung";
    // The variables go through env in the command itself, so they reach the program whatever
    // environment the tmux server has. NO_COLOR is removed because it could switch off the
    // colours.
    std::vector<std::string> befehl{"new-session",  "-d",
                                    "-s",           sitzung_,
                                    "-x",           std::to_string(Breite),
                                    "-y",           std::to_string(Hoehe),
                                    "-c",           verzeichnis_,
                                    "--",           "env",
                                    "-u",           "NO_COLOR",
                                    "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    // Placed after the locale settings, so a value from Umgebung for LANG or LC_ALL wins.
    for (const auto& [name, wert] : umgebung_) befehl.push_back(name + "=" + wert);
    // The shell only waits for the program and keeps its exit code; the pane
    // then stays open, showing what the program left on the screen.
    befehl.insert(befehl.end(), {"sh", "-c", "f=$1; shift; \"$@\"; echo $? > \"$f\"; exec sleep 100000", "sh",
                                 steuerung_ + "/exitcode", pfad});
    // In the shell line the second sh is $0 and the exit code file is $1; after the shift, "$@" is
    // pfad with these arguments. They are passed on unsplit, so blanks and quotes in them survive.
    befehl.insert(befehl.end(), argumente.begin(), argumente.end());
    std::string ausgabe;
    if (const int code = Tmux(befehl, &ausgabe); code != 0)
        return ::testing::AssertionFailure() << "tmux startet nicht (Code " << code << "): " << ausgabe;
    gestartet_ = true;
    return ::testing::AssertionSuccess();
}

void TmuxSitzung::Tippen(const std::string& text) {
    // With -l the text is sent as plain characters; without it a text such as Enter would be taken
    // for the name of a key.
    if (!text.empty()) Tmux({"send-keys", "-t", sitzung_, "-l", text});
}

void TmuxSitzung::Taste(const std::string& name, int mal) {
    for (int i = 0; i < mal; ++i) {
        Tmux({"send-keys", "-t", sitzung_, name});
        // Without the pause, the next key could arrive so soon that the program reads both as one
        // escape sequence.
        if (name == "Escape") std::this_thread::sleep_for(EscPause);
    }
}

std::string TmuxSitzung::BildMitFarben() {
    std::string ausgabe;
    // -e keeps the colour sequences in the output. This picture is not stored in letzteZeilen_.
    if (gestartet_) Tmux({"capture-pane", "-p", "-e", "-N", "-t", sitzung_}, &ausgabe);
    return ausgabe;
}

std::vector<std::string> TmuxSitzung::Zeilen() {
    std::string ausgabe;
    // When the capture fails, for instance after Auflegen, the callers go on with the last picture
    // that was read.
    if (!gestartet_ || Tmux({"capture-pane", "-p", "-N", "-t", sitzung_}, &ausgabe) != 0) return letzteZeilen_;
    std::vector<std::string> zeilen;
    std::istringstream ein(ausgabe);
    for (std::string zeile; zeilen.size() < Hoehe && std::getline(ein, zeile);) zeilen.push_back(zeile);
    // Supplies missing rows as empty strings, so that Zeile can index up to row 25.
    zeilen.resize(Hoehe);
    for (auto& z : zeilen) {
        const std::size_t n = Zeichenzahl(z);
        // Padded by characters and not by bytes, so a row with umlauts also comes to 80 columns.
        if (n < Breite) z.append(Breite - n, ' ');
    }
    letzteZeilen_ = zeilen;
    return zeilen;
}

std::string TmuxSitzung::Zeile(int zeile) {
    const auto zeilen = Zeilen();
    return zeile >= 1 && zeile <= Hoehe ? zeilen[static_cast<std::size_t>(zeile - 1)] : std::string();
}

std::string TmuxSitzung::Text(int spalte, int zeile, int laenge) {
    const std::string z = Zeile(zeile);
    if (spalte < 1 || laenge <= 0) return {};
    // Columns count characters from 1. In a row starting with "äöab", Text(3, 1, 2) finds the byte
    // positions 4 and 6 and returns "ab".
    const std::size_t von = BytePosition(z, static_cast<std::size_t>(spalte - 1));
    const std::size_t bis = BytePosition(z, static_cast<std::size_t>(spalte - 1 + laenge));
    return z.substr(von, bis - von);
}

bool TmuxSitzung::Enthaelt(const std::string& text) { return ZeileMit(Zeilen(), text); }

std::string TmuxSitzung::LetzterBildschirm() const {
    std::ostringstream aus;
    for (std::size_t i = 0; i < letzteZeilen_.size(); ++i)
        aus << (i + 1 < 10 ? " " : "") << i + 1 << "|" << letzteZeilen_[i] << "|\n";
    return aus.str();
}

std::string TmuxSitzung::Fehlermeldung(const std::string& was) const {
    return was + "\nLetzter Bildschirm:\n" + LetzterBildschirm();
}

::testing::AssertionResult TmuxSitzung::WartenBis(const std::function<bool(const std::vector<std::string>&)>& bedingung,
                                                  const std::string& beschreibung, int sekunden) {
    if (!gestartet_) return ::testing::AssertionFailure() << "Kein Programm gestartet: " << beschreibung;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    // A screen counts once it holds still over one polling interval: the
    // terminal may be caught in the middle of an update.
    std::vector<std::string> vorige;
    for (;;) {
        const std::vector<std::string> zeilen = Zeilen();
        // vorige starts empty, so a first full picture is not accepted on its own; the condition
        // is asked once two captures in a row are equal.
        if (zeilen == vorige && bedingung(zeilen)) return ::testing::AssertionSuccess();
        vorige = zeilen;
        // Tested after the condition, so the picture taken after the last sleep is still judged.
        if (std::chrono::steady_clock::now() >= frist) break;
        std::this_thread::sleep_for(Abfrageabstand);
    }
    return ::testing::AssertionFailure() << Fehlermeldung(beschreibung + ": nach " + std::to_string(sekunden) +
                                                          " s nicht erreicht" +
                                                          (Beendet() ? " (Programm beendet)" : ""));
}

::testing::AssertionResult TmuxSitzung::WartenAuf(const std::string& text, int sekunden) {
    return WartenBis([&](const std::vector<std::string>& zeilen) { return ZeileMit(zeilen, text); },
                     "Text \"" + text + "\" erscheint", sekunden);
}

::testing::AssertionResult TmuxSitzung::WartenBisWeg(const std::string& text, int sekunden) {
    return WartenBis([&](const std::vector<std::string>& zeilen) { return !ZeileMit(zeilen, text); },
                     "Text \"" + text + "\" verschwindet", sekunden);
}

::testing::AssertionResult TmuxSitzung::WartenAufEnde(int sekunden) {
    // Going through WartenBis also waits for the screen to settle, so letzteZeilen_ holds what the
    // program left behind.
    return WartenBis([&](const std::vector<std::string>&) { return Beendet(); }, "Programmende", sekunden);
}

int TmuxSitzung::Exitcode() {
    // The file appears when the program has ended. The redirection creates it before echo writes,
    // so an empty file still counts as running and gives -1.
    std::ifstream ein(steuerung_ + "/exitcode");
    std::string text;
    // The shell writes the code and its line end in one go.
    if (!std::getline(ein, text) || text.empty()) return -1;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return -1;
    }
}

// Relies on real exit codes being 0 or more and on -1 standing for no code yet.
bool TmuxSitzung::Beendet() { return Exitcode() >= 0; }

pid_t TmuxSitzung::Prozess(const std::string& programm) {
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = eintrag.path().filename().string();
        // Process directories in /proc have purely numeric names; the other entries are passed
        // over.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may vanish during the walk or deny access to its links; it is then skipped
        // without an exception.
        std::error_code e1, e2;
        const std::filesystem::path cwd = std::filesystem::read_symlink(eintrag.path() / "cwd", e1);
        const std::filesystem::path exe = std::filesystem::read_symlink(eintrag.path() / "exe", e2);
        // The working directory tells this session's program from the same program started by
        // another test. A program that has changed its directory is not found.
        if (!e1 && !e2 && cwd == std::filesystem::path(verzeichnis_) && exe.filename() == programm)
            return std::stoi(name);
    }
    return -1;
}

::testing::AssertionResult TmuxSitzung::WartenBisProzessWeg(pid_t pid, int sekunden) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    // In this file the state letter follows the program name in parentheses, as in "123 (name) Z
    // 1", which is what the search for ") Z " relies on.
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    for (;;) {
        // Opened anew in each round to get the current state instead of buffered data.
        std::ifstream ein(stat);
        std::string zeile;
        // Gone, or a zombie: the program has ended.
        if (!std::getline(ein, zeile) || zeile.find(") Z ") != std::string::npos) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() >= frist) break;
        std::this_thread::sleep_for(Abfrageabstand);
    }
    return ::testing::AssertionFailure() << "Prozess " << pid << " laeuft nach " << sekunden << " s noch";
}

void TmuxSitzung::Auflegen() {
    Zeilen();  // the last screen stays for a failure message
    // Without the server the program's terminal is gone, as when a connection is dropped. Whether
    // the process ends can then be followed with WartenBisProzessWeg, given a pid fetched
    // beforehand.
    Tmux({"kill-server"});
}

}  // namespace vq::test
