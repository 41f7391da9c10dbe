#pragma once
// Files and directories. The programs build DOS-style names
// ("C:\NETZ\NETA1234.KNT"); NativerPfad maps them to this system's paths.
// Names are CP437 bytes and go to the file system unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// "\" and "/" both separate, a run of them is one; a leading drive "X:" is dropped. An empty
// text is the current directory (""). Every file or directory name shown
// to the user goes through here, so that it reads as the path it maps to.
std::string NativerPfad(std::string_view dosName);

// A directory as the user reads it: its native path, "./" for the current one.
std::string VerzeichnisAnzeige(std::string_view dosVerzeichnis);

// A path shown in at most breite characters: a longer one keeps its end
// (the part that tells most), with "..." in front.
std::string PfadGekuerzt(std::string_view pfad, std::size_t breite);

// The directory part of a file name (up to its last separator; "" for a
// name in the current directory), as the file name has it.
std::string_view VerzeichnisTeil(std::string_view dosName);

// The directory of a file name when it does not exist, as the user reads
// it ("NETZ/"); empty when it exists or is the current directory.
std::string FehlendesVerzeichnis(std::string_view dosName);

// The native path under which an existing file is found: its exact name, or
// else a case-insensitive match in its directory (files from old disks are
// often in small letters). Without any match: the exact name.
std::string VorhandenerPfad(std::string_view dosName);

// Error numbers of the file layer beside the system's errno values.
inline constexpr int FehlerKeineNormaleDatei = 1001;   // a FIFO, device or socket where a file belongs
inline constexpr int FehlerZuGross = 1002;             // more bytes than the file's format can hold
inline constexpr int FehlerFremdeVerknuepfung = 1003;  // a symbolic link of another user

// What a file is read up to when its format sets no smaller limit.
inline constexpr std::size_t StandardHoechstgroesse = 16u << 20;

// Reads a whole regular file, at most `hoechstens` bytes. A FIFO, a device
// or a socket is never read (it is opened without blocking and its kind
// checked first): FehlerKeineNormaleDatei; a directory gives EISDIR; a
// larger file FehlerZuGross. False (and the error in fehler) when it cannot
// be read.
bool DateiLesen(std::string_view dosName, std::string& inhalt, int* fehler = nullptr,
                std::size_t hoechstens = StandardHoechstgroesse);

// Writes a whole file so that a crash or a full disk never leaves it half
// written: the data go to a new file beside it, which is synced and renamed
// over the old one. False (errno in fehler) leaves the old file as it was.
//
// The new file is made in the target's directory under a name nobody can
// foresee, exclusively and without following links, and gets the old
// file's access rights (a new one those of the umask) on its own
// descriptor. While it is written it has no name at all where the file
// system allows that, so an interrupted program leaves nothing behind.
// A target that is a symbolic link of the user's own (or of root) is
// followed: the file it points to is replaced and the link stays. A link of
// another user is not followed (FehlerFremdeVerknuepfung); a target that is
// not a regular file is not replaced (FehlerKeineNormaleDatei, EISDIR).
bool DateiSchreibenSicher(std::string_view dosName, std::string_view inhalt, int* fehler = nullptr);

// Several files that belong together, written as one set: every new file is
// written and synced first; only then are they renamed over the old ones,
// each old one kept aside under a second name until the last rename is
// done. On a failure the files already replaced are put back and nothing
// of the set is left beside them; fehlerDatei names the file that failed.
// Should putting back fail too, `ersetzt` lists the names that hold the new
// contents on disk (empty: every file is as before the call); their old
// bytes are then kept beside them as ".NAME.alt-XXXXXXXXXXXX".
// A program killed in the middle of the renames leaves the set's
// companions (".NAME.neu-K", ".NAME.alt-K", ".NAME.leer-K") behind; the next
// save into that directory, or UnterbrocheneSicherungenBeenden, finishes
// such a set: the old files come back unless every new one was in place.
struct DateiMitInhalt {
    std::string name;
    std::string_view inhalt;
};
bool DateienSchreibenSicher(const std::vector<DateiMitInhalt>& dateien, int* fehler = nullptr,
                            std::string* fehlerDatei = nullptr, std::vector<std::string>* ersetzt = nullptr);

// Finishes the sets of files that a killed program left half replaced in
// the directory of the file (only the user's own, none a running program
// still works on). Readers of a set call it before they read.
void UnterbrocheneSicherungenBeenden(std::string_view dosName);

// When a save at the end fails and nobody can be asked: the files (plain
// names) written into a new directory "vq-notkopie-XXXXXX" in the user's
// home, else in the temporary directory ($TMPDIR, /tmp). Gives the native
// path of that directory; empty when none could be written.
std::string NotkopieSchreiben(const std::vector<DateiMitInhalt>& dateien);

// For tests of the failure paths: the rename that puts a new file in place
// (renameat by default).
using Umbenenner = int (*)(int altVerzeichnis, const char* alt, int neuVerzeichnis, const char* neu);
void ErsetzenDurch(Umbenenner umbenenner);

bool DateiLoeschen(std::string_view dosName, int* fehler = nullptr);
bool DateiUmbenennen(std::string_view alt, std::string_view neu, int* fehler = nullptr);
bool DateiExistiert(std::string_view dosName);  // exact or case-insensitive match
bool VerzeichnisExistiert(std::string_view dosName);

// The operating system's text for an error number, in German where we have one.
std::string FehlerText(int fehler);

// --- Directory search ------------------------------------------------------
inline constexpr std::uint8_t AttrNurLesen = 1;
inline constexpr std::uint8_t AttrVersteckt = 2;    // name begins with "."
inline constexpr std::uint8_t AttrSystem = 4;       // neither regular file nor directory
inline constexpr std::uint8_t AttrDatentraeger = 8;
inline constexpr std::uint8_t AttrVerzeichnis = 16;
inline constexpr std::uint8_t AttrArchiv = 32;      // a regular file

struct Fundeintrag {
    std::string name;
    std::uint8_t attribut = 0;
    std::uint32_t datumZeit = 0;  // DOS packed: date in the high, time in the low 16 bits, local time
    std::int64_t groesse = 0;     // size in bytes
};

// True when name matches the DOS pattern ("*", "?", "*.*" also matching
// names without a full stop, "NET7.0??"); letters compare without case.
bool MusterPasst(std::string_view name, std::string_view muster);

// First and next match of a pattern with a path ("C:\DATEN\*.KNT").
// Entries with hidden, system or directory bits are found only when the
// attribute mask asks for them; normal files always are. "." and ".." are
// given as the first two entries when directories are asked for.
class Dateisuche {
public:
    bool Erste(std::string_view muster, std::uint8_t attribute);
    bool Naechste();
    const Fundeintrag& Eintrag() const { return treffer_[pos_]; }
    // Why the directory of the last Erste could not be read (errno), else 0.
    int Lesefehler() const { return lesefehler_; }
private:
    std::vector<Fundeintrag> treffer_;
    std::size_t pos_ = 0;
    int lesefehler_ = 0;
};

std::uint32_t DosDatumZeit(long long unixZeit);  // packs a time in local time

// --- Directories and the file system --------------------------------------
std::string AktuellesVerzeichnis();  // native path, without a trailing "/"
bool VerzeichnisWechseln(std::string_view dosName, int* fehler = nullptr);
bool VerzeichnisAnlegen(std::string_view dosName, int* fehler = nullptr);  // also the parents
// Free and total bytes of the file system that holds the path.
bool PlattenPlatz(std::string_view dosName, std::uint64_t& frei, std::uint64_t& gesamt);

// An environment value; empty when not set.
std::string UmgebungsWert(std::string_view name);

// Free memory of the process's limit in bytes, capped to a 32-bit value.
std::uint32_t SpeicherFrei();

}  // namespace vq
