#include "plattform/dateien.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

char Gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Gross(a[i]) != Gross(b[i])) return false;
    return true;
}

void FehlerMerken(int* fehler) {
    if (fehler) *fehler = errno;
}

// Splits a native path into directory ("" for the current one) and name.
void Zerlegen(const std::string& pfad, std::string& verzeichnis, std::string& name) {
    const auto p = pfad.rfind('/');
    if (p == std::string::npos) {
        verzeichnis.clear();
        name = pfad;
    } else {
        verzeichnis = pfad.substr(0, p + 1);
        name = pfad.substr(p + 1);
    }
}

bool Existiert(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0;
}

bool AllesSchreiben(int fd, std::string_view daten) {
    while (!daten.empty()) {
        const ssize_t n = ::write(fd, daten.data(), daten.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string NativerPfad(std::string_view dosName) {
    if (dosName.size() >= 2 && dosName[1] == ':' &&
        ((dosName[0] >= 'A' && dosName[0] <= 'Z') || (dosName[0] >= 'a' && dosName[0] <= 'z')))
        dosName.remove_prefix(2);
    std::string pfad(dosName);
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    return pfad;
}

std::string VerzeichnisAnzeige(std::string_view dosVerzeichnis) {
    const std::string pfad = NativerPfad(dosVerzeichnis);
    return pfad.empty() ? std::string("./") : pfad;
}

std::string PfadGekuerzt(std::string_view pfad, std::size_t breite) {
    if (pfad.size() <= breite) return std::string(pfad);
    if (breite <= 3) return std::string(pfad.substr(pfad.size() - breite));
    return "..." + std::string(pfad.substr(pfad.size() - (breite - 3)));
}

std::string_view VerzeichnisTeil(std::string_view dosName) {
    const auto trenner = dosName.find_last_of("\\/");
    if (trenner != std::string_view::npos) return dosName.substr(0, trenner + 1);
    // A drive alone ("C:KALENDER.95") is its current directory.
    return dosName.size() >= 2 && dosName[1] == ':' ? dosName.substr(0, 2) : std::string_view();
}

std::string FehlendesVerzeichnis(std::string_view dosName) {
    const std::string verzeichnis = NativerPfad(VerzeichnisTeil(dosName));
    if (verzeichnis.empty() || VerzeichnisExistiert(verzeichnis)) return {};
    return verzeichnis;
}

std::string VorhandenerPfad(std::string_view dosName) {
    const std::string pfad = NativerPfad(dosName);
    if (pfad.empty() || Existiert(pfad)) return pfad;
    std::string verzeichnis, name;
    Zerlegen(pfad, verzeichnis, name);
    // The directory part may itself differ in case.
    std::string basis = verzeichnis;
    if (!verzeichnis.empty() && verzeichnis != "/") {
        std::string ohneStrich = verzeichnis.substr(0, verzeichnis.size() - 1);
        basis = VorhandenerPfad(ohneStrich) + "/";
    }
    DIR* d = ::opendir(basis.empty() ? "." : basis.c_str());
    if (!d) return pfad;
    std::string treffer;
    while (dirent* e = ::readdir(d)) {
        if (GleichOhneFall(e->d_name, name)) {
            treffer = basis + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return treffer.empty() ? basis + name : treffer;
}

bool DateiLesen(std::string_view dosName, std::string& inhalt, int* fehler, std::size_t hoechstens) {
    const std::string pfad = VorhandenerPfad(dosName);
    // Without O_NONBLOCK a FIFO would hold the program at the open.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        FehlerMerken(fehler);
        return false;
    }
    auto aufgeben = [&](int nummer) {
        if (fehler) *fehler = nummer;
        ::close(fd);
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return aufgeben(errno);
    if (S_ISDIR(st.st_mode)) return aufgeben(EISDIR);
    if (!S_ISREG(st.st_mode)) return aufgeben(FehlerKeineNormaleDatei);
    if (static_cast<std::uint64_t>(st.st_size) > hoechstens) return aufgeben(FehlerZuGross);
    inhalt.clear();
    inhalt.reserve(static_cast<std::size_t>(st.st_size));
    char puffer[65536];
    for (;;) {
        // One byte more than allowed tells a file that grew meanwhile.
        const std::size_t rest = hoechstens + 1 - inhalt.size();
        const ssize_t n = ::read(fd, puffer, std::min(sizeof puffer, rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            return aufgeben(errno);
        }
        if (n == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
        if (inhalt.size() > hoechstens) return aufgeben(FehlerZuGross);
    }
    ::close(fd);
    return true;
}

namespace {

Umbenenner ersetzenDurch = ::renameat;

constexpr int LaengsteVerknuepfungskette = 40;
constexpr std::size_t KennungLaenge = 12;

// Letters and digits nobody can foresee.
std::string Zufallsteil(std::size_t laenge) {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<unsigned char> roh(laenge);
    if (::getrandom(roh.data(), roh.size(), 0) != static_cast<ssize_t>(roh.size())) {
        static unsigned zaehler = 0;
        auto t = static_cast<unsigned long long>(std::time(nullptr)) * 2654435761u + ::getpid() + ++zaehler * 40503u;
        for (unsigned char& c : roh) {
            t = t * 6364136223846793005ULL + 1442695040888963407ULL;
            c = static_cast<unsigned char>(t >> 33);
        }
    }
    std::string s;
    for (unsigned char c : roh) s += zeichen[c % (sizeof zeichen - 1)];
    return s;
}

// The path a save goes to: symbolic links of the user's own (or of root)
// are followed to the file they name; another user's link is not.
bool ZielAufloesen(std::string pfad, std::string& ergebnis, int& fehler) {
    for (int stufe = 0; stufe < LaengsteVerknuepfungskette; ++stufe) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            ergebnis = pfad;  // a missing file is made; other errors show when its directory is opened
            return true;
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            fehler = FehlerFremdeVerknuepfung;
            return false;
        }
        char puffer[PATH_MAX];
        const ssize_t n = ::readlink(pfad.c_str(), puffer, sizeof puffer);
        if (n < 0 || n == static_cast<ssize_t>(sizeof puffer)) {
            fehler = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string ziel(puffer, static_cast<std::size_t>(n));
        if (ziel.front() != '/') {
            const auto strich = pfad.rfind('/');
            if (strich != std::string::npos) ziel = pfad.substr(0, strich + 1) + ziel;
        }
        pfad = ziel;
    }
    fehler = ELOOP;
    return false;
}

// While a set of files is replaced, every file of it has companions in its
// directory, all with the set's Kennung: ".NAME.neu-K" the new contents,
// ".NAME.alt-K" a second name of the old file, ".NAME.leer-K" the mark
// that NAME did not exist. The program holds a lock on each of them until
// the set is done; a program that was killed leaves them behind unlocked,
// and they tell how to finish: with a ".neu-" left the renames were not
// all made and the old files come back, else the new ones stay.
enum class Begleitart { Neu, Alt, Leer };

std::string Begleitname(const std::string& name, Begleitart art, const std::string& kennung) {
    static constexpr const char* arten[] = {".neu-", ".alt-", ".leer-"};
    return "." + name + arten[static_cast<int>(art)] + kennung;
}

struct Begleiter {
    Begleitart art;
    std::string ziel, name;
};

// ".NAME.art-K" taken apart; false for any other name.
bool BegleiterErkennen(const std::string& eintrag, Begleiter& b, std::string& kennung) {
    if (eintrag.size() < KennungLaenge + 8 || eintrag[0] != '.') return false;
    const std::size_t strich = eintrag.size() - KennungLaenge - 1;
    if (eintrag[strich] != '-') return false;
    const std::size_t punkt = eintrag.rfind('.', strich);
    if (punkt == std::string::npos || punkt < 2) return false;
    const std::string art = eintrag.substr(punkt + 1, strich - punkt - 1);
    if (art == "neu") b.art = Begleitart::Neu;
    else if (art == "alt") b.art = Begleitart::Alt;
    else if (art == "leer") b.art = Begleitart::Leer;
    else return false;
    b.ziel = eintrag.substr(1, punkt - 1);
    b.name = eintrag;
    kennung = eintrag.substr(strich + 1);
    return true;
}

// Opens a companion and takes its lock; -1 when it is not a regular file
// of this user or a running save holds it.
int BegleiterSperren(int verzeichnis, const std::string& name) {
    struct stat st {};
    if (::fstatat(verzeichnis, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
        return -1;
    const int fd = ::openat(verzeichnis, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Finishes one interrupted set as its companions tell.
void SatzBeenden(int verzeichnis, const std::vector<Begleiter>& satz) {
    std::vector<int> sperren;
    bool frei = true;
    for (const Begleiter& b : satz) {
        const int fd = BegleiterSperren(verzeichnis, b.name);
        if (fd < 0) frei = false;
        else sperren.push_back(fd);
    }
    if (frei) {
        const bool zurueck = std::any_of(satz.begin(), satz.end(), [](const Begleiter& b) { return b.art == Begleitart::Neu; });
        for (const Begleiter& b : satz) {
            if (zurueck && b.art == Begleitart::Alt) ::renameat(verzeichnis, b.name.c_str(), verzeichnis, b.ziel.c_str());
            if (zurueck && b.art == Begleitart::Leer) ::unlinkat(verzeichnis, b.ziel.c_str(), 0);
            ::unlinkat(verzeichnis, b.name.c_str(), 0);  // a renamed ".alt-" is gone already
        }
        ::fsync(verzeichnis);
    }
    for (int fd : sperren) ::close(fd);
}

void UnterbrocheneSaetzeBeenden(int verzeichnis) {
    const int kopie = ::dup(verzeichnis);
    DIR* d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!d) {
        if (kopie >= 0) ::close(kopie);
        return;
    }
    std::map<std::string, std::vector<Begleiter>> saetze;
    while (dirent* e = ::readdir(d)) {
        Begleiter b;
        std::string kennung;
        if (BegleiterErkennen(e->d_name, b, kennung)) saetze[kennung].push_back(std::move(b));
    }
    ::closedir(d);
    for (const auto& [kennung, satz] : saetze) SatzBeenden(verzeichnis, satz);
}

// One file of a set on its way to disk.
struct NeueDatei {
    std::string angegeben;    // the name as the caller gave it
    int verzeichnis = -1;     // the directory it goes into
    std::string name;         // its name in there
    bool vorhanden = false;   // an old file is there
    struct stat alt {};
    int fd = -1;              // the new contents
    std::string neu;          // the new file's name, once it has one
    std::string sicherung;    // ".alt-" or ".leer-" companion while the set is replaced
    int sicherungFd = -1;     // holds its lock
    std::string altInhalt;    // the old bytes, where the file system has no second names
    bool altImSpeicher = false;
    bool ersetzt = false;
    bool sicherungBehalten = false;  // putting back failed: the old bytes stay under the second name
};

void Schliessen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool Fehlschlag(int* fehler, int nummer) {
    if (fehler) *fehler = nummer;
    return false;
}

// Directory, name and the kind of what is there now.
bool ZielOeffnen(std::string_view dosName, NeueDatei& d, int* fehler) {
    d.angegeben = std::string(dosName);
    // An existing file keeps the spelling it has on disk.
    const std::string pfad = DateiExistiert(dosName) ? VorhandenerPfad(dosName) : NativerPfad(dosName);
    std::string ziel;
    int nummer = 0;
    if (!ZielAufloesen(pfad, ziel, nummer)) return Fehlschlag(fehler, nummer);
    const auto strich = ziel.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : ziel.substr(0, strich);
    d.name = strich == std::string::npos ? ziel : ziel.substr(strich + 1);
    if (d.name.empty()) return Fehlschlag(fehler, EISDIR);
    d.verzeichnis = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.verzeichnis < 0) return Fehlschlag(fehler, errno);
    UnterbrocheneSaetzeBeenden(d.verzeichnis);
    if (::fstatat(d.verzeichnis, d.name.c_str(), &d.alt, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || Fehlschlag(fehler, errno);
    if (S_ISDIR(d.alt.st_mode)) return Fehlschlag(fehler, EISDIR);
    if (S_ISLNK(d.alt.st_mode)) return Fehlschlag(fehler, ELOOP);  // put there since it was looked at
    if (!S_ISREG(d.alt.st_mode)) return Fehlschlag(fehler, FehlerKeineNormaleDatei);
    d.vorhanden = true;
    return true;
}

// A new file under a name nobody foresaw, never an existing one and never
// through a link; locked while the set is replaced.
int ExklusivAnlegen(int verzeichnis, const std::string& name, int* fehler) {
    const int fd = ::openat(verzeichnis, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fehlschlag(fehler, errno), -1;
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Rights (and, where allowed, owner) of the old file, else what the umask gives.
void RechteSetzen(const NeueDatei& d) {
    mode_t rechte;
    if (d.vorhanden) {
        if (::fchown(d.fd, d.alt.st_uid, d.alt.st_gid) != 0) {
            // Only root may give a file away; the user's own file stays his.
        }
        rechte = d.alt.st_mode & 0777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    ::fchmod(d.fd, rechte);
}

bool InhaltSchreiben(NeueDatei& d, std::string_view inhalt, int* fehler) {
    RechteSetzen(d);
    if (AllesSchreiben(d.fd, inhalt) && ::fsync(d.fd) == 0) return true;
    return Fehlschlag(fehler, errno);
}

// Writes and syncs the new contents. The file has no name yet where the
// file system can make one without (O_TMPFILE): killed now, nothing is left.
bool NeueDateiSchreiben(NeueDatei& d, std::string_view inhalt, const std::string& kennung, int* fehler) {
    d.fd = ::openat(d.verzeichnis, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (d.fd >= 0) {
        ::flock(d.fd, LOCK_EX | LOCK_NB);
    } else {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Fehlschlag(fehler, errno);
        d.neu = Begleitname(d.name, Begleitart::Neu, kennung);
        d.fd = ExklusivAnlegen(d.verzeichnis, d.neu, fehler);
        if (d.fd < 0) return d.neu.clear(), false;
    }
    return InhaltSchreiben(d, inhalt, fehler);
}

// The unnamed new file gets its name beside the target; where the system
// cannot link it, it is written once more under that name.
bool NeueDateiBenennen(NeueDatei& d, std::string_view inhalt, const std::string& kennung, int* fehler) {
    if (!d.neu.empty()) return true;
    const std::string neu = Begleitname(d.name, Begleitart::Neu, kennung);
    const std::string quelle = "/proc/self/fd/" + std::to_string(d.fd);
    if (::linkat(AT_FDCWD, quelle.c_str(), d.verzeichnis, neu.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno != EEXIST && ::linkat(d.fd, "", d.verzeichnis, neu.c_str(), AT_EMPTY_PATH) == 0)) {
        d.neu = neu;
        return true;
    }
    if (errno == EEXIST) return Fehlschlag(fehler, EEXIST);
    Schliessen(d.fd);
    d.fd = ExklusivAnlegen(d.verzeichnis, neu, fehler);
    if (d.fd < 0) return false;
    d.neu = neu;
    return InhaltSchreiben(d, inhalt, fehler);
}

// The old file stays reachable under a second name until the whole set is
// in place (without second names its bytes are kept); a missing one leaves
// the mark that it did not exist.
bool AltesBewahren(NeueDatei& d, const std::string& kennung, int* fehler) {
    if (!d.vorhanden) {
        d.sicherung = Begleitname(d.name, Begleitart::Leer, kennung);
        d.sicherungFd = ExklusivAnlegen(d.verzeichnis, d.sicherung, fehler);
        if (d.sicherungFd < 0) d.sicherung.clear();
        return d.sicherungFd >= 0;
    }
    const std::string sicherung = Begleitname(d.name, Begleitart::Alt, kennung);
    if (::linkat(d.verzeichnis, d.name.c_str(), d.verzeichnis, sicherung.c_str(), 0) == 0) {
        d.sicherung = sicherung;
        d.sicherungFd = ::openat(d.verzeichnis, sicherung.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (d.sicherungFd >= 0) ::flock(d.sicherungFd, LOCK_EX | LOCK_NB);
        return true;
    }
    if (errno == EEXIST) return Fehlschlag(fehler, EEXIST);
    const int fd = ::openat(d.verzeichnis, d.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fehlschlag(fehler, errno);
    char puffer[65536];
    ssize_t n;
    while ((n = ::read(fd, puffer, sizeof puffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int nummer = errno;
            ::close(fd);
            return Fehlschlag(fehler, nummer);
        }
        d.altInhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    d.altImSpeicher = true;
    return true;
}

// Puts the old state of a replaced file back; false when that fails too.
bool Zurueckholen(NeueDatei& d, const std::string& kennung) {
    if (!d.vorhanden) return ::unlinkat(d.verzeichnis, d.name.c_str(), 0) == 0;
    if (!d.altImSpeicher) {
        if (::renameat(d.verzeichnis, d.sicherung.c_str(), d.verzeichnis, d.name.c_str()) != 0) return false;
        d.sicherung.clear();
        return true;
    }
    NeueDatei alt = d;
    alt.neu = Begleitname(d.name, Begleitart::Neu, kennung + "z");
    alt.fd = ExklusivAnlegen(d.verzeichnis, alt.neu, nullptr);
    if (alt.fd < 0) return false;
    const bool geschrieben = InhaltSchreiben(alt, d.altInhalt, nullptr);
    Schliessen(alt.fd);
    if (geschrieben && ::renameat(d.verzeichnis, alt.neu.c_str(), d.verzeichnis, d.name.c_str()) == 0) return true;
    ::unlinkat(d.verzeichnis, alt.neu.c_str(), 0);
    return false;
}

// Removes every companion the set made and closes all.
void Aufraeumen(std::vector<NeueDatei>& neue) {
    for (NeueDatei& d : neue) {
        if (!d.neu.empty() && !d.ersetzt) ::unlinkat(d.verzeichnis, d.neu.c_str(), 0);
        if (!d.sicherung.empty() && !d.sicherungBehalten) ::unlinkat(d.verzeichnis, d.sicherung.c_str(), 0);
    }
    for (NeueDatei& d : neue) {
        Schliessen(d.fd);
        Schliessen(d.sicherungFd);
        Schliessen(d.verzeichnis);
    }
}

}  // namespace

void ErsetzenDurch(Umbenenner umbenenner) { ersetzenDurch = umbenenner ? umbenenner : ::renameat; }

void UnterbrocheneSicherungenBeenden(std::string_view dosName) {
    const std::string pfad = VorhandenerPfad(dosName);
    const auto strich = pfad.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
    const int fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    UnterbrocheneSaetzeBeenden(fd);
    ::close(fd);
}

bool DateienSchreibenSicher(const std::vector<DateiMitInhalt>& dateien, int* fehler, std::string* fehlerDatei,
                            std::vector<std::string>* ersetzt) {
    if (ersetzt) ersetzt->clear();
    const std::string kennung = Zufallsteil(KennungLaenge);
    std::vector<NeueDatei> neue(dateien.size());
    auto aufgeben = [&](std::size_t i) {
        Aufraeumen(neue);
        if (fehlerDatei) *fehlerDatei = dateien[i].name;
        return false;
    };
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (!ZielOeffnen(dateien[i].name, neue[i], fehler) ||
            !NeueDateiSchreiben(neue[i], dateien[i].inhalt, kennung, fehler))
            return aufgeben(i);
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (!AltesBewahren(neue[i], kennung, fehler) || !NeueDateiBenennen(neue[i], dateien[i].inhalt, kennung, fehler))
            return aufgeben(i);
    for (std::size_t i = 0; i < neue.size(); ++i) {
        NeueDatei& d = neue[i];
        if (ersetzenDurch(d.verzeichnis, d.neu.c_str(), d.verzeichnis, d.name.c_str()) == 0) {
            d.ersetzt = true;
            continue;
        }
        FehlerMerken(fehler);
        for (std::size_t k = i; k-- > 0;) {
            if (Zurueckholen(neue[k], kennung)) continue;
            neue[k].sicherungBehalten = true;
            if (ersetzt) ersetzt->push_back(dateien[k].name);
        }
        return aufgeben(i);
    }
    // The companions go first, so that an end now leaves the least behind;
    // then the renames are made durable.
    std::vector<int> verzeichnisse;  // each directory once
    for (const NeueDatei& d : neue) {
        struct stat st {};
        const bool neuesVerzeichnis =
            ::fstat(d.verzeichnis, &st) == 0 && std::none_of(verzeichnisse.begin(), verzeichnisse.end(), [&](int fd) {
                struct stat anderes {};
                return ::fstat(fd, &anderes) == 0 && anderes.st_dev == st.st_dev && anderes.st_ino == st.st_ino;
            });
        if (neuesVerzeichnis) verzeichnisse.push_back(::dup(d.verzeichnis));
    }
    Aufraeumen(neue);
    for (int fd : verzeichnisse) {
        if (fd < 0) continue;
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool DateiSchreibenSicher(std::string_view dosName, std::string_view inhalt, int* fehler) {
    return DateienSchreibenSicher({{std::string(dosName), inhalt}}, fehler);
}

std::string NotkopieSchreiben(const std::vector<DateiMitInhalt>& dateien) {
    for (const std::string& ort : {UmgebungsWert("HOME"), UmgebungsWert("TMPDIR"), std::string("/tmp")}) {
        if (ort.empty() || ort.front() != '/') continue;
        std::string verzeichnis = ort + (ort.back() == '/' ? "" : "/") + "vq-notkopie-XXXXXX";
        if (!::mkdtemp(verzeichnis.data())) continue;
        std::vector<DateiMitInhalt> kopien;
        for (const DateiMitInhalt& d : dateien) kopien.push_back({verzeichnis + "/" + d.name, d.inhalt});
        if (DateienSchreibenSicher(kopien)) return verzeichnis;
        for (const DateiMitInhalt& d : kopien) ::unlink(d.name.c_str());
        ::rmdir(verzeichnis.c_str());
    }
    return "";
}

bool DateiLoeschen(std::string_view dosName, int* fehler) {
    if (::unlink(VorhandenerPfad(dosName).c_str()) == 0) return true;
    FehlerMerken(fehler);
    return false;
}

bool DateiUmbenennen(std::string_view alt, std::string_view neu, int* fehler) {
    if (::rename(VorhandenerPfad(alt).c_str(), NativerPfad(neu).c_str()) == 0) return true;
    FehlerMerken(fehler);
    return false;
}

bool DateiExistiert(std::string_view dosName) {
    const std::string pfad = VorhandenerPfad(dosName);
    struct stat st {};
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool VerzeichnisExistiert(std::string_view dosName) {
    std::string pfad = VorhandenerPfad(dosName);
    if (pfad.empty()) pfad = ".";
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FehlerText(int fehler) {
    switch (fehler) {
        case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
        case EACCES: return "Keine Berechtigung";
        case EPERM: return "Vorgang nicht erlaubt";
        case ENOSPC: return std::string("Kein Platz mehr auf dem Datenträger"_cp);
        case EROFS: return std::string("Datenträger ist schreibgeschützt"_cp);
        case EISDIR: return "Ist ein Verzeichnis";
        case ENOTDIR: return "Ist kein Verzeichnis";
        case EIO: return "Ein-/Ausgabefehler";
        case EEXIST: return "Datei existiert bereits";
        case EMFILE: return "Zu viele offene Dateien";
        case EDQUOT: return std::string("Plattenkontingent überschritten"_cp);
        case EFBIG: return std::string("Grenze der Dateigröße überschritten"_cp);
        case ELOOP: return std::string("Symbolische Verknüpfung wird nicht verfolgt"_cp);
        case ENAMETOOLONG: return "Name zu lang";
        case ENOTEMPTY: return "Verzeichnis ist nicht leer";
        case EBUSY:
        case ETXTBSY: return "Datei oder Gerät wird gerade benutzt";
        case EXDEV: return std::string("Umbenennen über Dateisysteme hinweg nicht möglich"_cp);
        case ENFILE: return "Zu viele offene Dateien im System";
        case ENOMEM: return "Zu wenig Speicher";
        case EINVAL: return std::string("Ungültiger Name oder Vorgang"_cp);
        case ENXIO:
        case ENODEV: return "Gerät nicht vorhanden";
        case EAGAIN: return std::string("Vorübergehend nicht verfügbar"_cp);
        case EMLINK: return "Zu viele Verweise";
        case ESTALE: return std::string("Netzlaufwerk nicht mehr verfügbar"_cp);
        case FehlerKeineNormaleDatei: return "Ist keine normale Datei";
        case FehlerZuGross: return std::string("Datei ist größer, als ihr Format erlaubt"_cp);
        case FehlerFremdeVerknuepfung: return std::string("Symbolische Verknüpfung eines anderen Benutzers"_cp);
        default: return std::string("Fehler ") + std::to_string(fehler) + ": " + std::strerror(fehler);
    }
}

bool MusterPasst(std::string_view name, std::string_view muster) {
    // "*.*" and "*" match every name, with or without a full stop.
    if (muster == "*.*" || muster == "*") return true;
    // DOS semantics: a pattern "X.Y" matches name and extension apart; a
    // missing extension in the name counts as empty.
    auto teilen = [](std::string_view s, std::string_view& links, std::string_view& rechts, bool& punkt) {
        const auto p = s.rfind('.');
        punkt = p != std::string_view::npos && p != 0;
        links = punkt ? s.substr(0, p) : s;
        rechts = punkt ? s.substr(p + 1) : std::string_view{};
    };
    auto teilPasst = [](std::string_view n, std::string_view m) {
        // Glob with * and ?; a ? also matches the missing end, as in DOS.
        std::size_t i = 0, j = 0, stern = std::string_view::npos, merk = 0;
        while (i < n.size()) {
            if (j < m.size() && (m[j] == '?' || Gross(m[j]) == Gross(n[i]))) {
                ++i;
                ++j;
            } else if (j < m.size() && m[j] == '*') {
                stern = j++;
                merk = i;
            } else if (stern != std::string_view::npos) {
                j = stern + 1;
                i = ++merk;
            } else {
                return false;
            }
        }
        while (j < m.size() && (m[j] == '*' || m[j] == '?')) ++j;
        return j == m.size();
    };
    std::string_view nl, nr, ml, mr;
    bool np = false, mp = false;
    teilen(name, nl, nr, np);
    teilen(muster, ml, mr, mp);
    if (!mp) return !np ? teilPasst(nl, ml) : teilPasst(name, muster);
    return teilPasst(nl, ml) && teilPasst(nr, mr);
}

std::uint32_t DosDatumZeit(long long unixZeit) {
    const std::time_t t = static_cast<std::time_t>(unixZeit);
    std::tm tm{};
    localtime_r(&t, &tm);
    int jahr = tm.tm_year + 1900;
    if (jahr < 1980) return (0u << 25) | (1u << 21) | (1u << 16);
    if (jahr > 2107) jahr = 2107;
    const std::uint32_t datum = static_cast<std::uint32_t>(((jahr - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    const std::uint32_t zeit = static_cast<std::uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    return (datum << 16) | zeit;
}

bool Dateisuche::Erste(std::string_view muster, std::uint8_t attribute) {
    treffer_.clear();
    pos_ = 0;
    lesefehler_ = 0;
    const std::string pfad = NativerPfad(muster);
    std::string verzeichnis, maske;
    Zerlegen(pfad, verzeichnis, maske);
    if (maske.empty()) maske = "*.*";
    const std::string basis = verzeichnis.empty() ? std::string() : VorhandenerPfad(verzeichnis.substr(0, verzeichnis.size() > 1 ? verzeichnis.size() - 1 : 1));
    std::string ort = basis.empty() ? "." : basis;
    if (!verzeichnis.empty() && verzeichnis == "/") ort = "/";
    DIR* d = ::opendir(ort.c_str());
    if (!d) {
        lesefehler_ = errno;
        return false;
    }
    std::vector<std::string> namen;
    while (dirent* e = ::readdir(d)) namen.emplace_back(e->d_name);
    ::closedir(d);
    // "." and ".." come first, as a DOS search gives them.
    std::stable_partition(namen.begin(), namen.end(), [](const std::string& n) { return n == "." || n == ".."; });
    for (const std::string& n : namen) {
        if (!MusterPasst(n, maske)) continue;
        struct stat st {};
        if (::lstat((ort + "/" + n).c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) ::stat((ort + "/" + n).c_str(), &st);
        Fundeintrag f;
        f.name = n;
        if (S_ISDIR(st.st_mode)) f.attribut |= AttrVerzeichnis;
        else if (S_ISREG(st.st_mode)) f.attribut |= AttrArchiv;
        else f.attribut |= AttrSystem;
        if (!n.empty() && n[0] == '.' && n != "." && n != "..") f.attribut |= AttrVersteckt;
        if (::access((ort + "/" + n).c_str(), W_OK) != 0) f.attribut |= AttrNurLesen;
        const std::uint8_t besondere = f.attribut & (AttrVersteckt | AttrSystem | AttrVerzeichnis);
        if ((besondere & ~attribute) != 0) continue;
        f.datumZeit = DosDatumZeit(st.st_mtime);
        f.groesse = static_cast<std::int64_t>(st.st_size);
        treffer_.push_back(std::move(f));
    }
    return !treffer_.empty();
}

bool Dateisuche::Naechste() {
    if (pos_ + 1 >= treffer_.size()) return false;
    ++pos_;
    return true;
}

std::string AktuellesVerzeichnis() {
    char puffer[PATH_MAX];
    if (!::getcwd(puffer, sizeof puffer)) return ".";
    return puffer;
}

bool VerzeichnisWechseln(std::string_view dosName, int* fehler) {
    std::string pfad = VorhandenerPfad(dosName);
    if (pfad.empty()) return true;
    if (::chdir(pfad.c_str()) == 0) return true;
    FehlerMerken(fehler);
    return false;
}

bool VerzeichnisAnlegen(std::string_view dosName, int* fehler) {
    std::string pfad = NativerPfad(dosName);
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    if (pfad.empty()) return true;
    for (std::size_t p = 1; p <= pfad.size(); ++p) {
        if (p != pfad.size() && pfad[p] != '/') continue;
        const std::string teil = pfad.substr(0, p);
        if (::mkdir(teil.c_str(), 0755) != 0 && errno != EEXIST) {
            FehlerMerken(fehler);
            return false;
        }
    }
    if (VerzeichnisExistiert(dosName)) return true;
    if (fehler) *fehler = ENOTDIR;
    return false;
}

bool PlattenPlatz(std::string_view dosName, std::uint64_t& frei, std::uint64_t& gesamt) {
    std::string pfad = VorhandenerPfad(dosName);
    if (pfad.empty()) pfad = ".";
    struct statvfs sv {};
    if (::statvfs(pfad.c_str(), &sv) != 0) return false;
    frei = static_cast<std::uint64_t>(sv.f_bavail) * sv.f_frsize;
    gesamt = static_cast<std::uint64_t>(sv.f_blocks) * sv.f_frsize;
    return true;
}

std::string UmgebungsWert(std::string_view name) {
    const char* w = std::getenv(std::string(name).c_str());
    return w ? w : "";
}

std::uint32_t SpeicherFrei() {
    std::uint64_t frei = 0;
    struct sysinfo si {};
    if (::sysinfo(&si) == 0) frei = static_cast<std::uint64_t>(si.freeram) * si.mem_unit;
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) frei = std::min<std::uint64_t>(frei, rl.rlim_cur);
    return frei > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(frei);
}

}  // namespace vq
