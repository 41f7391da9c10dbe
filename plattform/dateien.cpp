/*
 * Reads whole files up to a size limit, deletes, renames and tests them, and puts error numbers
 * into German. Each function that takes a DOS-style name first turns it into a native path:
 * VorhandenerPfad serves names that should exist already, NativerPfad the new name of a rename. A
 * failure leaves an errno value or one of the layer's own numbers in fehler, and FehlerText knows
 * both kinds.
 */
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
#include "plattform/dateihilfen.hpp"
#include "plattform/pfade.hpp"

namespace vq {

using namespace dateihilfe;

bool DateiLesen(std::string_view dosName, std::string& inhalt, int* fehler, std::size_t hoechstens) {
    // Links are followed as a save follows them: never one of another user.
    std::string pfad;
    int nummer = 0;
    if (!ZielAufloesen(VorhandenerPfad(dosName), pfad, nummer)) {
        if (fehler) *fehler = nummer;
        return false;
    }
    // Without O_NONBLOCK a FIFO would hold the program at the open.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        FehlerMerken(fehler);
        return false;
    }
    // The error number is passed by value, so the close that follows cannot change it even when it
    // came from errno.
    auto aufgeben = [&](int nummer) {
        if (fehler) *fehler = nummer;
        ::close(fd);
        return false;
    };
    struct stat st {};
    // The kind and size are asked of the open descriptor, not of the path, so they belong to the
    // very file that is read, even if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0) return aufgeben(errno);
    if (S_ISDIR(st.st_mode)) return aufgeben(EISDIR);
    if (!S_ISREG(st.st_mode)) return aufgeben(FehlerKeineNormaleDatei);
    if (static_cast<std::uint64_t>(st.st_size) > hoechstens) return aufgeben(FehlerZuGross);
    // Up to here a failure leaves the caller's string as it was; a failure while reading leaves
    // the part read so far in it.
    inhalt.clear();
    inhalt.reserve(static_cast<std::size_t>(st.st_size));
    char puffer[65536];
    for (;;) {
        // One byte more than allowed tells a file that grew meanwhile.
        const std::size_t rest = hoechstens + 1 - inhalt.size();
        // rest is at least 1, so a result of 0 can only mean the end of the file. With a limit of
        // 10 and 10 bytes read, one more byte is asked for; if it comes, the size is 11 and the
        // file is too large.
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

bool DateiLoeschen(std::string_view dosName, int* fehler) {
    if (::unlink(VorhandenerPfad(dosName).c_str()) == 0) return true;
    FehlerMerken(fehler);
    return false;
}

bool DateiUmbenennen(std::string_view alt, std::string_view neu, int* fehler) {
    // The new name need not exist yet, so it is not looked up as an existing file.
    if (::rename(VorhandenerPfad(alt).c_str(), NativerPfad(neu).c_str()) == 0) return true;
    FehlerMerken(fehler);
    return false;
}

bool DateiExistiert(std::string_view dosName) {
    const std::string pfad = VorhandenerPfad(dosName);
    struct stat st {};
    // stat follows links, so a link that leads nowhere counts as missing, while a device or FIFO
    // counts as existing.
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool VerzeichnisExistiert(std::string_view dosName) {
    std::string pfad = VorhandenerPfad(dosName);
    // An empty path means the current directory here, whereas DateiExistiert answers false for it.
    if (pfad.empty()) pfad = ".";
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Texts with letters outside ASCII carry the _cp suffix; pure ASCII texts go without it. A new
// entry must keep to this.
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
        case ETXTBSY: return std::string("Datei oder Gerät wird gerade benutzt"_cp);
        case EXDEV: return std::string("Umbenennen über Dateisysteme hinweg nicht möglich"_cp);
        case ENFILE: return "Zu viele offene Dateien im System";
        case ENOMEM: return "Zu wenig Speicher";
        case EINVAL: return std::string("Ungültiger Name oder Vorgang"_cp);
        case ENXIO:
        case ENODEV: return std::string("Gerät nicht vorhanden"_cp);
        case EAGAIN: return std::string("Vorübergehend nicht verfügbar"_cp);
        case EMLINK: return "Zu viele Verweise";
        case ESTALE: return std::string("Netzlaufwerk nicht mehr verfügbar"_cp);
        case FehlerKeineNormaleDatei: return "Ist keine normale Datei";
        case FehlerZuGross: return std::string("Datei ist größer, als ihr Format erlaubt"_cp);
        case FehlerFremdeVerknuepfung: return std::string("Symbolische Verknüpfung eines anderen Benutzers"_cp);
        case FehlerSicherungOffen:
            return std::string(
                "Eine frühere Sicherung ließ sich noch nicht abschließen (Datenträger schreibgeschützt?)"_cp);
        // A number without a text of its own stays visible in front of the system's wording.
        default: return std::string("Fehler ") + std::to_string(fehler) + ": " + std::strerror(fehler);
    }
}

}  // namespace vq
