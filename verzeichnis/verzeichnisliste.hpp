#pragma once
// The directory lister's data: the entries of one directory as the file
// search gives them, sorted while they are read, the settings of the
// listing (search pattern, path, mask, sort order), the row format of the
// list and the paging rules. No screen work here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gemeinsam/eingabefeld.hpp"
#include "plattform/dateisuche.hpp"

namespace vq {

inline constexpr int ListenKapazitaet = 500;  // further directory entries are not read
inline constexpr int SeitenZeilen = 20;       // list rows on one page
inline constexpr int Seitenschritt = 18;      // PgUp / PgDn
inline constexpr int ZeilenBreite = 66;       // characters of one list row

struct Verzeichniseintrag {
    std::uint8_t attribut = 0;    // AttrNurLesen, AttrVersteckt, ... as the search gives them
    std::uint32_t datumZeit = 0;  // packed DOS date (high 16 bits) and time (low 16 bits)
    std::int64_t groesse = 0;
    std::string name;        // the whole name; the list row cuts it
    std::string schluessel;  // sort key, formed while reading
};

struct Verzeichnisliste {
    std::vector<Verzeichniseintrag> eintraege;  // at most ListenKapazitaet
    // Total of the sizes of the entries read. Wider than the 32 bits of old,
    // so that a directory of large files gives the true total.
    std::uint64_t summe = 0;
    bool verzeichnisFehlt = false;  // the pattern's directory does not exist
    int lesefehler = 0;             // why an existing directory could not be read (errno)
    int obersteZeile = 1;           // number of the entry in the first list row
    int gewuenschteZeile = 1;       // wanted top line while scrolling
    bool ende = false;
    int Anzahl() const { return static_cast<int>(eintraege.size()); }
};

struct Verzeichniseinstellungen {
    std::string suchmuster;   // path followed by mask
    std::string pfad;         // full native path, ending with "/"
    std::string name;         // name part of the mask
    std::string erweiterung;  // extension part of the mask, with its full stop
    std::string maske;        // mask edited in the dialog (up to 12 characters)
    char sortierfolge = 0;    // N, E, D, G; anything else unsorted
};

// The search pattern from the program's arguments (without the program
// name): exactly one argument is the pattern; an existing directory
// ("plaene", "plaene/", "/srv/plaene") gives that directory with "*.*",
// another argument without a full stop gets ".*" appended. Otherwise "*.*".
std::string SuchmusterAusKommandozeile(const std::vector<std::string>& argumente);

// A mask as the dialog takes it: trailing blanks removed, empty gives
// "*.*", without a full stop ".*" is appended.
std::string MaskeBereinigen(std::string_view maske);

// A path as the dialog takes it: trailing blanks removed, a separator
// appended when it does not end with one.
std::string PfadBereinigen(std::string_view pfad);

// Expands the search pattern to a full path (a drive letter is dropped,
// the current directory filled in, "." and ".." resolved) and splits it
// into path, name and extension.
void SuchmusterZerlegen(Verzeichniseinstellungen& e);

// The sort key of an entry for a sort order (see VerzeichnisLesen).
std::string Sortierschluessel(const Fundeintrag& f, char sortierfolge);

// Fills the list from the search pattern: every match (read-only, hidden,
// system, directory and archive entries; not volume labels) except "." and
// "..", sorted by insertion while reading; equal keys keep the search's
// order. Stops at ListenKapazitaet entries. A failing search gives an empty
// list; verzeichnisFehlt tells when its directory does not exist, lesefehler
// why one that exists could not be read.
void VerzeichnisLesen(Verzeichnisliste& liste, std::string_view suchmuster, char sortierfolge);

// --- row format --------------------------------------------------------------
// A name or path as it is shown: a name in UTF-8 (as this system's file
// names usually are) converted to CP437, control characters as "?".
std::string AnzeigeText(std::string_view name);
// The other way: a name or path typed on the screen (CP437) in the form of
// the file system (UTF-8). A text that still reads as AnzeigeText(bisher)
// gives bisher back, so that a name the screen cannot show exactly is kept.
std::string NativerText(std::string_view text, std::string_view bisher);
// The name as shown: CP437, 12 characters; a longer name is its first 11
// characters and "~". A name in UTF-8 is shown converted.
std::string NamensSpalte(std::string_view name);
// The letters R, H, S, D, A of the set bits and five blanks; "<DIR>" for a
// plain directory.
std::string AttributText(std::uint8_t attribut);
std::string DatumText(std::uint32_t datumZeit);  // 05.03.1995
std::string ZeitText(std::uint32_t datumZeit);   // 09:05:00
// A size in at most `breite` characters: the number of bytes when it fits,
// else rounded in the first of the units K, M, G, T (1024 each) that fits
// ("976563 K"); never cut.
std::string GroesseText(std::uint64_t bytes, int breite);
// A size with its digits grouped by thousands: "270.553.174.016".
std::string TausenderText(std::uint64_t bytes);
// Path and mask of the listing as the heading shows them (CP437), in at
// most `breite` characters: a longer path is cut in front ("..."), so that
// the mask as typed stays whole as long as it fits.
std::string UeberschriftPfad(const Verzeichniseinstellungen& e, std::size_t breite);
// One list row of ZeilenBreite characters; the size in 12 places.
std::string EintragsZeile(const Verzeichniseintrag& e);

// "Name", "Extension", "Datum", "Größe" or "unsortiert", padded to 11.
std::string Sortierbezeichnung(char sortierfolge);

// --- paging -------------------------------------------------------------------
// The wanted top line limited to at most anzahl - 19 and then at least 1.
int ObersteZeileBegrenzen(int gewuenscht, int anzahl);
// Applies a key's exit code (208/204 up, 202 down, 209 PgUp, 203 PgDn) to the
// wanted top line and limits it. True when the top line changed (the page
// must be drawn again).
bool Blaettern(Verzeichnisliste& liste, Feldende code);

}  // namespace vq
