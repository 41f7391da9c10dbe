/*
 * Asks the system for working directory, disk space, environment values and free memory, and
 * changes or creates directories. DOS names become native paths before a system call sees them.
 * Nothing is cached, so each call asks afresh; the working directory changed here belongs to the
 * whole process.
 */
#include "plattform/umgebung.hpp"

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
#include "plattform/pfade.hpp"

namespace vq {

using namespace dateihilfe;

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
    // Creates one level at a time, parents first: "/a/b" gives "/a" at p = 2, then "/a/b" at p =
    // 4. Starting at 1 skips a leading slash.
    for (std::size_t p = 1; p <= pfad.size(); ++p) {
        if (p != pfad.size() && pfad[p] != '/') continue;
        const std::string teil = pfad.substr(0, p);
        if (::mkdir(teil.c_str(), 0755) != 0 && errno != EEXIST) {
            FehlerMerken(fehler);
            return false;
        }
    }
    // EEXIST also comes from a plain file of that name, so the result must be checked to be a
    // directory.
    if (VerzeichnisExistiert(dosName)) return true;
    if (fehler) *fehler = ENOTDIR;
    return false;
}

bool PlattenPlatz(std::string_view dosName, std::uint64_t& frei, std::uint64_t& gesamt) {
    std::string pfad = VorhandenerPfad(dosName);
    if (pfad.empty()) pfad = ".";
    struct statvfs sv {};
    // On failure frei and gesamt keep the caller's values.
    if (::statvfs(pfad.c_str(), &sv) != 0) return false;
    frei = static_cast<std::uint64_t>(sv.f_bavail) * sv.f_frsize;
    gesamt = static_cast<std::uint64_t>(sv.f_blocks) * sv.f_frsize;
    return true;
}

std::string UmgebungsWert(std::string_view name) {
    // getenv needs a terminating NUL, which a string_view does not guarantee.
    const char* w = std::getenv(std::string(name).c_str());
    return w ? w : "";
}

std::uint32_t SpeicherFrei() {
    std::uint64_t frei = 0;
    struct sysinfo si {};
    if (::sysinfo(&si) == 0) frei = static_cast<std::uint64_t>(si.freeram) * si.mem_unit;
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
        frei = std::min<std::uint64_t>(frei, rl.rlim_cur);
    // Saturates instead of wrapping: 8 GiB would otherwise become 0.
    return frei > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(frei);
}

}  // namespace vq
