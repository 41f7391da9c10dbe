#include "plattform/dateien.hpp"

#include <dirent.h>
#include <fcntl.h>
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

bool DateiLesen(std::string_view dosName, std::string& inhalt, int* fehler) {
    const std::string pfad = VorhandenerPfad(dosName);
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FehlerMerken(fehler);
        return false;
    }
    inhalt.clear();
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            FehlerMerken(fehler);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

namespace {

struct NeueDatei {
    std::string ziel, neu;
};

// Writes and syncs the new file beside its target; nothing is replaced yet.
bool NeueDateiSchreiben(std::string_view dosName, std::string_view inhalt, NeueDatei& d, int* fehler) {
    // An existing file keeps the spelling it has on disk.
    d.ziel = DateiExistiert(dosName) ? VorhandenerPfad(dosName) : NativerPfad(dosName);
    d.neu = d.ziel + ".vq-neu";
    const int fd = ::open(d.neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        FehlerMerken(fehler);
        return false;
    }
    // The replacement keeps the access rights of the file it replaces.
    struct stat alt {};
    if (::stat(d.ziel.c_str(), &alt) == 0) ::fchmod(fd, alt.st_mode & 07777);
    const bool geschrieben = AllesSchreiben(fd, inhalt) && ::fsync(fd) == 0;
    if (!geschrieben) FehlerMerken(fehler);
    if (::close(fd) != 0 && geschrieben) {
        FehlerMerken(fehler);
        ::unlink(d.neu.c_str());
        return false;
    }
    if (!geschrieben) ::unlink(d.neu.c_str());
    return geschrieben;
}

// Makes the renames themselves durable.
void VerzeichnisSynchronisieren(const std::string& ziel) {
    const auto strich = ziel.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : ziel.substr(0, strich);
    const int fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool DateienSchreibenSicher(const std::vector<DateiMitInhalt>& dateien, int* fehler, std::string* fehlerDatei) {
    std::vector<NeueDatei> neue(dateien.size());
    auto aufgeben = [&](std::size_t bis, const std::string& name) {
        for (std::size_t k = 0; k < bis; ++k) ::unlink(neue[k].neu.c_str());
        if (fehlerDatei) *fehlerDatei = name;
        return false;
    };
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (!NeueDateiSchreiben(dateien[i].name, dateien[i].inhalt, neue[i], fehler)) return aufgeben(i, dateien[i].name);
    for (std::size_t i = 0; i < neue.size(); ++i) {
        if (::rename(neue[i].neu.c_str(), neue[i].ziel.c_str()) != 0) {
            FehlerMerken(fehler);
            for (std::size_t k = i; k < neue.size(); ++k) ::unlink(neue[k].neu.c_str());
            if (fehlerDatei) *fehlerDatei = dateien[i].name;
            return false;
        }
    }
    for (const auto& d : neue) VerzeichnisSynchronisieren(d.ziel);
    return true;
}

bool DateiSchreibenSicher(std::string_view dosName, std::string_view inhalt, int* fehler) {
    return DateienSchreibenSicher({{std::string(dosName), inhalt}}, fehler);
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
        case EACCES: return "Zugriff verweigert";
        case EPERM: return "Vorgang nicht erlaubt";
        case ENOSPC: return std::string("Kein Platz mehr auf dem Datenträger"_cp);
        case EROFS: return std::string("Datenträger ist schreibgeschützt"_cp);
        case EISDIR: return "Ist ein Verzeichnis";
        case ENOTDIR: return "Ist kein Verzeichnis";
        case EIO: return "Ein-/Ausgabefehler";
        case EEXIST: return "Datei existiert bereits";
        case EMFILE: return "Zu viele offene Dateien";
        case EDQUOT: return std::string("Plattenkontingent überschritten"_cp);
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
    const std::string pfad = NativerPfad(muster);
    std::string verzeichnis, maske;
    Zerlegen(pfad, verzeichnis, maske);
    if (maske.empty()) maske = "*.*";
    const std::string basis = verzeichnis.empty() ? std::string() : VorhandenerPfad(verzeichnis.substr(0, verzeichnis.size() > 1 ? verzeichnis.size() - 1 : 1));
    std::string ort = basis.empty() ? "." : basis;
    if (!verzeichnis.empty() && verzeichnis == "/") ort = "/";
    DIR* d = ::opendir(ort.c_str());
    if (!d) return false;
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
        if (n.size() > 0 && n[0] == '.' && n != "." && n != "..") f.attribut |= AttrVersteckt;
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
