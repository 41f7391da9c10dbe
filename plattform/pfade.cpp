/*
 * Turns DOS-style names into paths of this system and finds the existing file a name stands for.
 * NativerPfad is the common first step for the directory display, the check for a missing
 * directory and the search that ignores case. VorhandenerPfad calls itself to settle the
 * directories before it looks for the name in the last one. No state is kept between calls.
 */
#include "plattform/pfade.hpp"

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

#include "plattform/dateien.hpp"
#include "plattform/dateihilfen.hpp"

namespace vq {

using namespace dateihilfe;

namespace {

bool Existiert(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0;
}

}  // namespace

std::string NativerPfad(std::string_view dosName) {
    if (dosName.size() >= 2 && dosName[1] == ':' &&
        ((dosName[0] >= 'A' && dosName[0] <= 'Z') || (dosName[0] >= 'a' && dosName[0] <= 'z')))
        dosName.remove_prefix(2);
    std::string pfad(dosName);
    // Must come before the unique step, which only joins neighbouring "/"; a mixed "/\" would
    // otherwise stay double.
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    // A directory written with "/" and completed with "\" ("net/\"): one separator.
    pfad.erase(std::unique(pfad.begin(), pfad.end(), [](char a, char b) { return a == '/' && b == '/'; }), pfad.end());
    return pfad;
}

std::string VerzeichnisAnzeige(std::string_view dosVerzeichnis) {
    const std::string pfad = NativerPfad(dosVerzeichnis);
    return pfad.empty() ? std::string("./") : pfad;
}

std::string PfadGekuerzt(std::string_view pfad, std::size_t breite) {
    if (pfad.size() <= breite) return std::string(pfad);
    if (breite <= 3) return std::string(pfad.substr(pfad.size() - breite));
    // With breite 10, "NETZ/ALT/A.KNT" (14 characters) keeps its last 7 and becomes "...T/A.KNT".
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
    // The recursion ends at "" or "/". For "net/alt/a.knt", "net" is settled first, then "alt"
    // inside it, then the file name.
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
    // Without a match the corrected directory is still used, so a new file lands in the existing
    // "NETZ/" even when the name said "netz/".
    return treffer.empty() ? basis + name : treffer;
}

}  // namespace vq
