#include "plattform/sicheresschreiben.hpp"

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
#include <set>

#include "plattform/dateien.hpp"
#include "plattform/dateihilfen.hpp"
#include "plattform/pfade.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

using namespace dateihilfe;

namespace {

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

namespace {

Umbenenner ersetzenDurch = ::renameat;
Umbenenner zuruecklegenDurch = ::renameat;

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

// A Kennung exactly as Zufallsteil makes it.
bool KennungGueltig(std::string_view kennung) {
    return kennung.size() == KennungLaenge && std::all_of(kennung.begin(), kennung.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// ".NAME.art-K" taken apart; false for any other name.
bool BegleiterErkennen(const std::string& eintrag, Begleiter& b, std::string& kennung) {
    if (eintrag.size() < KennungLaenge + 8 || eintrag[0] != '.') return false;
    const std::size_t strich = eintrag.size() - KennungLaenge - 1;
    if (eintrag[strich] != '-' || !KennungGueltig(std::string_view(eintrag).substr(strich + 1))) return false;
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

// One target of an interrupted set: its companions and what is there now.
struct Satzziel {
    const Begleiter* neu = nullptr;
    const Begleiter* alt = nullptr;  // ".alt-" or ".leer-"
    bool da = false;
    struct stat st {
    }, altSt{};
};

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool NichtAelter(const struct stat& a, const struct stat& b) {
    return a.st_ctim.tv_sec != b.st_ctim.tv_sec ? a.st_ctim.tv_sec > b.st_ctim.tv_sec
                                                : a.st_ctim.tv_nsec >= b.st_ctim.tv_nsec;
}

// Whether a target is as a save leaves it: before its rename (with or
// without its new file named yet) the old file and its ".alt-" are one
// file (or a ".leer-" marks that there is none);
// after it the target is a newer regular file of the user's own than its
// companion (an empty ".leer-" or another file as ".alt-").
bool ZielStimmig(const Satzziel& z) {
    const bool leer = z.alt->art == Begleitart::Leer;
    const bool unveraendert = leer ? !z.da : z.da && GleicheDatei(z.st, z.altSt);
    if (z.neu) return unveraendert;
    // Killed after the old file was kept and before the new one got its
    // name: nothing was renamed for this target.
    if (unveraendert) return true;
    if (!z.da || !S_ISREG(z.st.st_mode) || z.st.st_uid != ::geteuid() || !NichtAelter(z.st, z.altSt)) return false;
    return leer ? z.altSt.st_size == 0 : !GleicheDatei(z.st, z.altSt);
}

// The targets of a set, or false when its companions cannot be a save's:
// a kind twice for one target, or a target not as a save leaves it.
bool SatzzieleErmitteln(int verzeichnis, const std::vector<Begleiter>& satz, std::map<std::string, Satzziel>& ziele) {
    for (const Begleiter& b : satz) {
        Satzziel& z = ziele[b.ziel];
        const Begleiter*& platz = b.art == Begleitart::Neu ? z.neu : z.alt;
        if (platz) return false;
        platz = &b;
        if (b.art != Begleitart::Neu && ::fstatat(verzeichnis, b.name.c_str(), &z.altSt, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
    }
    for (auto& [ziel, z] : ziele) z.da = ::fstatat(verzeichnis, ziel.c_str(), &z.st, AT_SYMLINK_NOFOLLOW) == 0;
    return true;
}

// What finishing a set may do: only remove its companions (before any
// rename, or after the last), or put the old files back; false for a set
// whose companions do not fit together (planted, or of another kind).
bool SatzPruefen(int verzeichnis, const std::vector<Begleiter>& satz, bool& zurueck) {
    std::map<std::string, Satzziel> ziele;
    if (!SatzzieleErmitteln(verzeichnis, satz, ziele)) return false;
    const bool alleBewahrt = std::all_of(ziele.begin(), ziele.end(), [](const auto& z) { return z.second.alt; });
    zurueck = alleBewahrt && std::any_of(ziele.begin(), ziele.end(), [](const auto& z) { return z.second.neu; });
    for (const auto& [ziel, z] : ziele) {
        if (!z.alt) continue;  // its old file was not yet kept: no rename was made
        if (!ZielStimmig(z) || (!alleBewahrt && !z.neu)) return false;
    }
    return true;
}

bool NeuDa(const std::vector<Begleiter>& satz, const std::string& ziel) {
    return std::any_of(satz.begin(), satz.end(),
                       [&](const Begleiter& b) { return b.art == Begleitart::Neu && b.ziel == ziel; });
}

// Finishes one interrupted set as its companions tell; the names of the
// files whose old state could not be put back go into `neuGeblieben` (their
// companions then stay for the next try).
void SatzBeenden(int verzeichnis, const std::vector<Begleiter>& satz, std::vector<std::string>& neuGeblieben) {
    std::vector<int> sperren;
    bool frei = true;
    for (const Begleiter& b : satz) {
        const int fd = BegleiterSperren(verzeichnis, b.name);
        if (fd < 0) frei = false;
        else sperren.push_back(fd);
    }
    bool zurueck = false;
    if (frei && SatzPruefen(verzeichnis, satz, zurueck)) {
        std::vector<std::string> geblieben;
        std::set<std::string> geloescht;  // renamed targets that did not exist before, removed again
        for (const Begleiter& b : satz) {
            if (!zurueck || NeuDa(satz, b.ziel)) continue;  // not yet renamed: the old file is in place
            if (b.art == Begleitart::Alt &&
                zuruecklegenDurch(verzeichnis, b.name.c_str(), verzeichnis, b.ziel.c_str()) != 0)
                geblieben.push_back(b.ziel);
            if (b.art == Begleitart::Leer) {
                if (::unlinkat(verzeichnis, b.ziel.c_str(), 0) == 0 || errno == ENOENT) geloescht.insert(b.name);
                else geblieben.push_back(b.ziel);
            }
        }
        // Should a file stay new, the rest stays as it fits together for the
        // next try: only the mark of a file removed again goes.
        for (const Begleiter& b : satz)
            if (geblieben.empty() || geloescht.count(b.name))
                ::unlinkat(verzeichnis, b.name.c_str(), 0);  // a renamed ".alt-" is gone already
        neuGeblieben.insert(neuGeblieben.end(), geblieben.begin(), geblieben.end());
        ::fsync(verzeichnis);
    }
    for (int fd : sperren) ::close(fd);
}

std::vector<std::string> UnterbrocheneSaetzeBeenden(int verzeichnis) {
    std::vector<std::string> neuGeblieben;
    const int kopie = ::dup(verzeichnis);
    DIR* d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!d) {
        if (kopie >= 0) ::close(kopie);
        return neuGeblieben;
    }
    std::map<std::string, std::vector<Begleiter>> saetze;
    while (dirent* e = ::readdir(d)) {
        Begleiter b;
        std::string kennung;
        if (BegleiterErkennen(e->d_name, b, kennung)) saetze[kennung].push_back(std::move(b));
    }
    ::closedir(d);
    for (const auto& [kennung, satz] : saetze) SatzBeenden(verzeichnis, satz, neuGeblieben);
    return neuGeblieben;
}

// One file of a set on its way to disk.
struct NeueDatei {
    std::string angegeben;   // the name as the caller gave it
    int verzeichnis = -1;    // the directory it goes into
    std::string name;        // its name in there
    bool vorhanden = false;  // an old file is there
    struct stat alt {};
    int fd = -1;            // the new contents
    std::string neu;        // the new file's name, once it has one
    std::string sicherung;  // ".alt-" or ".leer-" companion while the set is replaced
    int sicherungFd = -1;   // holds its lock
    std::string altInhalt;  // the old bytes, where the file system has no second names
    bool altImSpeicher = false;
    bool ersetzt = false;
    bool sicherungBehalten = false;  // putting back failed: the old bytes stay under the second name
    bool neuBehalten = false;        // ... and the new file not yet in place stays as its companion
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
    // A set that could not be finished yet keeps the only copy of the old
    // file: a second set on top of it would lose that copy.
    const std::vector<std::string> geblieben = UnterbrocheneSaetzeBeenden(d.verzeichnis);
    if (std::find(geblieben.begin(), geblieben.end(), d.name) != geblieben.end())
        return Fehlschlag(fehler, FehlerSicherungOffen);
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
        if (zuruecklegenDurch(d.verzeichnis, d.sicherung.c_str(), d.verzeichnis, d.name.c_str()) != 0) return false;
        d.sicherung.clear();
        return true;
    }
    NeueDatei alt = d;
    alt.neu = Begleitname(d.name, Begleitart::Neu, kennung + "z");
    alt.fd = ExklusivAnlegen(d.verzeichnis, alt.neu, nullptr);
    if (alt.fd < 0) return false;
    const bool geschrieben = InhaltSchreiben(alt, d.altInhalt, nullptr);
    Schliessen(alt.fd);
    if (geschrieben && zuruecklegenDurch(d.verzeichnis, alt.neu.c_str(), d.verzeichnis, d.name.c_str()) == 0)
        return true;
    ::unlinkat(d.verzeichnis, alt.neu.c_str(), 0);
    return false;
}

// Puts back the files renamed before the one that failed; false when one
// of them stays new (`ersetzt` names those).
bool AlleZurueckholen(std::vector<NeueDatei>& neue, std::size_t gescheitert, const std::string& kennung,
                      const std::vector<DateiMitInhalt>& dateien, std::vector<std::string>* ersetzt) {
    bool alle = true;
    for (std::size_t k = gescheitert; k-- > 0;) {
        if (Zurueckholen(neue[k], kennung)) continue;
        neue[k].sicherungBehalten = true;
        alle = false;
        if (ersetzt) ersetzt->push_back(dateien[k].name);
    }
    return alle;
}

// The set stays as a killed save would leave it: the companions of the
// files not yet renamed stay beside the kept old ones, so that the next
// save or read into the directory puts the old files back.
void BegleiterBehalten(std::vector<NeueDatei>& neue, std::size_t gescheitert) {
    for (std::size_t j = gescheitert; j < neue.size(); ++j) {
        neue[j].sicherungBehalten = true;
        neue[j].neuBehalten = true;
    }
}

// Removes every companion the set made and closes all.
void Aufraeumen(std::vector<NeueDatei>& neue) {
    for (NeueDatei& d : neue) {
        if (!d.neu.empty() && !d.ersetzt && !d.neuBehalten) ::unlinkat(d.verzeichnis, d.neu.c_str(), 0);
        if (!d.sicherung.empty() && !d.sicherungBehalten) ::unlinkat(d.verzeichnis, d.sicherung.c_str(), 0);
    }
    for (NeueDatei& d : neue) {
        Schliessen(d.fd);
        Schliessen(d.sicherungFd);
        Schliessen(d.verzeichnis);
    }
}

}  // namespace

// The path a save goes to: symbolic links of the user's own (or of root)
// are followed to the file they name; another user's link is not.
bool dateihilfe::ZielAufloesen(std::string pfad, std::string& ergebnis, int& fehler) {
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

void ErsetzenDurch(Umbenenner umbenenner) { ersetzenDurch = umbenenner ? umbenenner : ::renameat; }

void ZuruecklegenDurch(Umbenenner umbenenner) { zuruecklegenDurch = umbenenner ? umbenenner : ::renameat; }

std::vector<std::string> UnterbrocheneSicherungenBeenden(std::string_view dosName) {
    const std::string pfad = VorhandenerPfad(dosName);
    const auto strich = pfad.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
    const int fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    std::vector<std::string> neuGeblieben = UnterbrocheneSaetzeBeenden(fd);
    ::close(fd);
    return neuGeblieben;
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
        if (!AlleZurueckholen(neue, i, kennung, dateien, ersetzt)) BegleiterBehalten(neue, i);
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

Dateistand DateistandVon(std::string_view dosName) {
    Dateistand d;
    struct stat st {};
    const std::string pfad = VorhandenerPfad(dosName);
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return d;
    d.vorhanden = true;
    d.normal = S_ISREG(st.st_mode);
    d.geraet = st.st_dev;
    d.knoten = st.st_ino;
    d.groesse = static_cast<long long>(st.st_size);
    d.sekunden = st.st_mtim.tv_sec;
    d.nanosekunden = st.st_mtim.tv_nsec;
    return d;
}

bool SicherungImGange(const std::vector<std::string>& dosNamen) {
    std::map<std::string, std::set<std::string>> nachVerzeichnis;  // directory -> names in it
    for (const std::string& n : dosNamen) {
        const std::string pfad = DateiExistiert(n) ? VorhandenerPfad(n) : NativerPfad(n);
        const auto strich = pfad.rfind('/');
        const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
        nachVerzeichnis[verzeichnis].insert(strich == std::string::npos ? pfad : pfad.substr(strich + 1));
    }
    for (const auto& [verzeichnis, namen] : nachVerzeichnis) {
        DIR* d = ::opendir(verzeichnis.c_str());
        if (!d) continue;
        bool imGange = false;
        while (const dirent* e = ::readdir(d)) {
            Begleiter b;
            std::string kennung;
            if (!BegleiterErkennen(e->d_name, b, kennung) || !namen.count(b.ziel)) continue;
            // A running save holds its companions locked; a killed one's are free.
            const int fd = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) imGange = true;
            ::close(fd);
            if (imGange) break;
        }
        ::closedir(d);
        if (imGange) return true;
    }
    return false;
}

}  // namespace vq
