/*
 * Takes, breaks and releases lock files that keep two planners from writing the same files. Nehmen
 * first tries to create the file exclusively through Festhalten; if the name already exists, it
 * reads the recorded holder and judges whether that holder is still alive. Uebernehmen replaces a
 * lock without judging it, so the decision has to come before it, from Nehmen's result or from the
 * user. A held lock consists of the file on disk, the open descriptor fd_ and pfad_, and Freigeben
 * ends all three. The two free functions at the end turn Nehmen's result into a dialogue or into a
 * plain yes or no.
 */
#include "plattform/sperre.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::size_t SperrdateiHoechstgroesse = 1024;
constexpr long long JungeSperre = 10;  // seconds in which a half-written lock file is still being made

std::string DieserBenutzer() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
    const std::string name = UmgebungsWert("USER");
    return name.empty() ? std::to_string(::geteuid()) : name;
}

std::string Zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The fcntl lock a running holder keeps on the whole file: one of the open
// file (not of the process), so that reading the lock file elsewhere in the
// program does not drop it.
bool FcntlSperren(int fd) {
    struct flock f {};
    // The zeroed struct matters: l_len 0 extends the lock to the end of the file however far it
    // grows, and open-file locks require l_pid to be 0.
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0;
}

// True when the file system knows no fcntl lock on the file (its holder is
// gone); false when one is held or the question cannot be asked.
bool OhneFcntlSperre(const std::string& pfad) {
    // O_NONBLOCK keeps the open from hanging if the name belongs to a FIFO, and O_NOFOLLOW refuses
    // a symbolic link.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    // F_OFD_GETLK only asks whether a write lock would be possible: l_type comes back as F_UNLCK
    // when nothing conflicts and otherwise describes the lock in the way.
    const bool frei = ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type == F_UNLCK;
    ::close(fd);
    return frei;
}

// The leading newline makes this match a whole line only. It relies on Festhalten appending the
// mark after SperrinhaltFuer's text, which ends in a newline.
bool FcntlVermerkt(std::string_view inhalt) { return inhalt.find("\nFCNTL=1\n") != std::string_view::npos; }

// A holder on this host whose process has ended, or whose fcntl lock is gone.
bool Verwaist(const Sperrinhaber& wer, std::string_view inhalt, const std::string& pfad) {
    if (wer.rechner != DieserRechner()) return false;
    if (wer.prozess == static_cast<long>(::getpid())) return false;  // another lock of this program
    // Signal 0 delivers nothing and only tests for the process. EPERM means it exists under
    // another user, so ESRCH alone proves it gone.
    if (::kill(static_cast<pid_t>(wer.prozess), 0) != 0 && errno == ESRCH) return true;
    // The number may now belong to another program, so the lock is asked too. Without the FCNTL
    // mark the holder never got such a lock, and its absence proves nothing.
    return FcntlVermerkt(inhalt) && OhneFcntlSperre(pfad);
}

long long Alter(const std::string& pfad) {
    struct stat st {};
    // A failed stat gives age 0, which Nehmen treats as a young file and therefore as taken.
    if (::stat(pfad.c_str(), &st) != 0) return 0;
    return static_cast<long long>(std::time(nullptr)) - st.st_mtim.tv_sec;
}

}  // namespace

std::string DieserRechner() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
    return name;
}

std::string SperrinhaberText(const Sperrinhaber& wer) {
    const std::time_t t = static_cast<std::time_t>(wer.seit);
    const std::time_t jetzt = std::time(nullptr);
    std::tm damals{}, heute{};
    ::localtime_r(&t, &damals);
    ::localtime_r(&jetzt, &heute);
    std::string seit = Zweistellig(damals.tm_hour) + ":" + Zweistellig(damals.tm_min);
    // Both fields are needed, since the same day of the year recurs every year. With tm_mday 5,
    // tm_mon 2 and tm_year 127, a time of 09:07 becomes "05.03.2027 09:07".
    if (damals.tm_year != heute.tm_year || damals.tm_yday != heute.tm_yday)
        seit = Zweistellig(damals.tm_mday) + "." + Zweistellig(damals.tm_mon + 1) + "." +
               std::to_string(damals.tm_year + 1900) + " " + seit;
    return wer.benutzer + "@" + wer.rechner + " seit " + seit;
}

std::string SperrinhaltFuer(const Sperrinhaber& wer) {
    return "BENUTZER=" + wer.benutzer + "\nRECHNER=" + wer.rechner + "\nPROZESS=" + std::to_string(wer.prozess) +
           "\nSEIT=" + std::to_string(wer.seit) + "\n";
}

// Lines may come in any order, and unknown keys or lines without "=" are skipped. Only a valid
// PROZESS and a printable, non-empty RECHNER are required; a bad BENUTZER or SEIT just keeps its
// default.
bool SperrinhaltLesen(std::string_view inhalt, Sperrinhaber& wer) {
    wer = Sperrinhaber{};
    bool prozess = false;
    while (!inhalt.empty()) {
        const auto ende = inhalt.find('\n');
        const std::string_view zeile = inhalt.substr(0, ende);
        inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
        const auto gleich = zeile.find('=');
        if (gleich == std::string_view::npos) continue;
        const std::string_view schluessel = zeile.substr(0, gleich);
        const std::string wert(zeile.substr(gleich + 1));
        // Names are shown on the screen: printable ASCII only.
        auto druckbar = [](const std::string& s) {
            for (unsigned char c : s)
                if (c < 0x20 || c > 0x7E) return false;
            return s.size() <= 64;
        };
        char* rest = nullptr;
        if (schluessel == "BENUTZER" && druckbar(wert)) wer.benutzer = wert;
        else if (schluessel == "RECHNER" && druckbar(wert)) wer.rechner = wert;
        else if (schluessel == "PROZESS") {
            const long p = std::strtol(wert.c_str(), &rest, 10);
            // The whole value must be a number: "12a" stops at "a" and fails. The test for empty
            // is needed because strtol leaves rest at the terminator there, as if all had been
            // read.
            prozess = !wert.empty() && *rest == '\0' && p > 0;
            if (prozess) wer.prozess = p;
        } else if (schluessel == "SEIT") {
            const long long s = std::strtoll(wert.c_str(), &rest, 10);
            if (!wert.empty() && *rest == '\0') wer.seit = s;
        }
    }
    return prozess && !wer.rechner.empty();
}

Sperre::~Sperre() { Freigeben(); }

Sperre::Sperre(Sperre&& andere) noexcept : fd_(andere.fd_), pfad_(std::move(andere.pfad_)) { andere.fd_ = -1; }

Sperre& Sperre::operator=(Sperre&& andere) noexcept {
    if (this != &andere) {
        // The lock held so far must go first, or its file would stay behind with no object left to
        // remove it.
        Freigeben();
        fd_ = andere.fd_;
        pfad_ = std::move(andere.pfad_);
        andere.fd_ = -1;
    }
    return *this;
}

// O_EXCL makes creation the deciding step: of several processes trying at once, just one succeeds,
// and the others see EEXIST.
bool Sperre::Festhalten(const std::string& pfad, const Sperrinhaber& ich) {
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string inhalt = SperrinhaltFuer(ich);
    // The lock is taken before the text is written, so the mark appears only when the lock is
    // really held.
    if (FcntlSperren(fd)) inhalt += "FCNTL=1\n";
    const bool geschrieben =
        ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size()) && ::fsync(fd) == 0;
    if (!geschrieben) {
        // unlink and close may overwrite errno, which the callers read as the reason for the
        // failure.
        const int nummer = errno;
        ::unlink(pfad.c_str());
        ::close(fd);
        errno = nummer;
        return false;
    }
    // The descriptor stays open because closing it would drop the fcntl lock.
    fd_ = fd;
    pfad_ = pfad;
    return true;
}

Sperrlage Sperre::Nehmen(std::string_view dosName, Sperrinhaber* inhaber, int* fehler) {
    Freigeben();
    const std::string pfad = DateiExistiert(dosName) ? VorhandenerPfad(dosName) : NativerPfad(dosName);
    const Sperrinhaber ich{DieserBenutzer(), DieserRechner(), static_cast<long>(::getpid()),
                           static_cast<long long>(std::time(nullptr))};
    if (Festhalten(pfad, ich)) return Sperrlage::Genommen;
    if (errno != EEXIST) {
        if (fehler) *fehler = errno;
        return Sperrlage::Fehler;
    }
    std::string inhalt;
    int nummer = 0;
    if (!DateiLesen(pfad, inhalt, &nummer, SperrdateiHoechstgroesse)) {
        if (fehler) *fehler = nummer;
        return Sperrlage::Fehler;
    }
    Sperrinhaber wer;
    if (!SperrinhaltLesen(inhalt, wer)) {
        // Half written by a holder that is making it right now, or left so by a crash.
        if (inhaber) *inhaber = wer;
        // The file's age decides: at 9 seconds it still counts as being written, from 10 on as
        // left behind.
        return Alter(pfad) < JungeSperre ? Sperrlage::Belegt : Sperrlage::Verwaist;
    }
    if (inhaber) *inhaber = wer;
    return Verwaist(wer, inhalt, pfad) ? Sperrlage::Verwaist : Sperrlage::Belegt;
}

bool Sperre::Uebernehmen(std::string_view dosName, int* fehler) {
    Freigeben();
    const std::string pfad = VorhandenerPfad(dosName).empty() ? NativerPfad(dosName) : VorhandenerPfad(dosName);
    // A file that has vanished meanwhile is no error. If someone else creates a new one before
    // Festhalten runs, its exclusive open fails and their lock stands.
    if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
        if (fehler) *fehler = errno;
        return false;
    }
    const Sperrinhaber ich{DieserBenutzer(), DieserRechner(), static_cast<long>(::getpid()),
                           static_cast<long long>(std::time(nullptr))};
    if (Festhalten(pfad, ich)) return true;
    if (fehler) *fehler = errno;
    return false;
}

void Sperre::Freigeben() {
    if (fd_ < 0) return;
    // Only the lock file this object made goes: one that another planner
    // took over meanwhile (a new file under the name) stays his.
    struct stat meine {
    }, dort{};
    // Device and inode identify the file itself rather than its name. While fd_ is open the inode
    // number cannot be reused, so the comparison and the unlink come before the close.
    if (::fstat(fd_, &meine) == 0 && ::lstat(pfad_.c_str(), &dort) == 0 && meine.st_dev == dort.st_dev &&
        meine.st_ino == dort.st_ino)
        ::unlink(pfad_.c_str());
    ::close(fd_);
    fd_ = -1;
    pfad_.clear();
}

namespace {

bool Uebernommen(Sperre& sperre, std::string_view dosName, const Sperrfrage& frage) {
    int fehler = 0;
    if (sperre.Uebernehmen(dosName, &fehler)) return true;
    frage(1, "Die Sperrdatei " + NativerPfad(dosName) + Cp437Text("\rkann nicht übernommen werden:\r"_cp) +
                 FehlerText(fehler));
    return false;
}

}  // namespace

Zugang SperreErwerben(Sperre& sperre, std::string_view dosName, std::string_view was, const Sperrfrage& frage) {
    Sperrinhaber wer;
    switch (sperre.Nehmen(dosName, &wer)) {
        case Sperrlage::Genommen: return Zugang::Bearbeiten;
        case Sperrlage::Verwaist:
            if (!Uebernommen(sperre, dosName, frage)) return Zugang::Nicht;
            // The holder's host is empty when the lock file was only half written, hence the "?".
            frage(1, "Die Sperre von " + (wer.rechner.empty() ? std::string("?") : SperrinhaberText(wer)) +
                         Cp437Text("\rist verwaist (das Programm läuft nicht mehr)\rund wurde übernommen."_cp));
            return Zugang::Bearbeiten;
        case Sperrlage::Belegt:
            if (frage(2, std::string(was) + " wird bearbeitet von " + SperrinhaberText(wer) + "\rNur ansehen?") == 'J')
                return Zugang::NurAnsehen;
            // Offered only for another host, where neither the process nor its lock was tested; a
            // lock on this host that Nehmen found in use cannot be broken here.
            if (wer.rechner != DieserRechner() &&
                frage(2, "Sperre von " + wer.benutzer + "@" + wer.rechner +
                             Cp437Text(" übernehmen?\r(Nur wenn dort niemand mehr daran arbeitet.)"_cp)) == 'J')
                return Uebernommen(sperre, dosName, frage) ? Zugang::Bearbeiten : Zugang::Nicht;
            return Zugang::Nicht;
        case Sperrlage::Fehler: break;
    }
    // Where no lock file can be made (a directory the user may not write
    // into) nothing can be saved either; the save says why when it comes.
    return Zugang::Bearbeiten;
}

// True does not always mean that a lock is held: after Fehler the object stays empty, which
// Gehalten shows. A stale lock that cannot be replaced ends in false, with its old holder named.
bool SperreOhneFrageNehmen(Sperre& sperre, std::string_view dosName, std::string* inhaber) {
    Sperrinhaber wer;
    switch (sperre.Nehmen(dosName, &wer)) {
        case Sperrlage::Genommen:
        case Sperrlage::Fehler: return true;
        case Sperrlage::Verwaist:
            if (sperre.Uebernehmen(dosName)) return true;
            break;
        case Sperrlage::Belegt: break;
    }
    if (inhaber) *inhaber = wer.rechner.empty() ? std::string("?") : SperrinhaberText(wer);
    return false;
}

}  // namespace vq
