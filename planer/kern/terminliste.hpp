#pragma once
// The schedule list ("Termin-Liste"): one row per activity in schedule
// order with its number, name, duration, the four schedule dates and its
// float, critical activities marked. The row is built once (TerminzeileVon,
// with the cell rules of the dates) and laid out for the screen, the text
// file, the printer and the batch run's CSV.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/listenbericht.hpp"
#include "planer/kern/netzplan.hpp"

namespace vq {

struct Plandaten;

// A date cell: the working-day position to write and whether it is shown as
// a date (a position of the loaded table) or as the number itself.
struct Tageszelle {
    std::int32_t wert = 0;
    bool datum = false;
};
// A start value v: the date of v when 0 < v <= AnzahlArbeitstage.
Tageszelle Anfangszelle(const Plandaten& pl, std::int32_t v);
// An end value v (exclusive): the activity's last working day v - 1, a date
// when 0 < v <= AnzahlArbeitstage (and v - 1 is a day of the table).
Tageszelle Endzelle(const Plandaten& pl, std::int32_t v);
// The Kurzdatum of a date cell, else its number.
std::string Zellentext(const Plandaten& pl, const Tageszelle& z);
// YYYY-MM-DD of the day a cell writes whenever it lies in the loaded table
// (an end cell too when only the value after it lies beyond), else empty:
// the CSV carries no numbers in its date columns.
std::string IsoZellentext(const Plandaten& pl, const Tageszelle& z);

struct Terminzeile {
    std::int16_t Nr = 0;
    std::string Bezeichnung;  // padded with blanks to 20 characters
    std::int16_t Dauer = 0;
    Tageszelle FAZ, FEZ, SAZ, SEZ;
    std::int32_t Puffer = 0;
    bool Kritisch = false;  // Puffer <= KritischerPuffer
};
Terminzeile TerminzeileVon(const Plandaten& pl, const Aktivitaet& a);
// The row of position k of the Terminfolge. Pre: k < Terminfolge.size().
Terminzeile TerminzeileAn(const Plandaten& pl, std::size_t k);

// The text file's line: 96 characters with Nr right-aligned in 4 at 1, the
// name at 6, Dauer right-aligned in 6 at 26, the date cells (right-aligned
// in 8) at 35, 44, 55 and 64, Puffer right-aligned in 8 at 73 and " !!!" at
// 81 for a critical activity. (The printer's line is this one after the
// print margin of 7 blanks: the positions 8, 13, 33, 42, 51, 62, 71, 80, 88.)
std::string Listenzeile(const Plandaten& pl, const Terminzeile& z);
// The screen row from column 2 (77 characters): Nr in 4, 18 blanks, Dauer in
// 8, the date cells in 11, 9, 11 and 9, Puffer in 7. The name goes over it
// at column 7.
std::string Bildschirmzeile(const Plandaten& pl, const Terminzeile& z);
inline constexpr int BildschirmNamenspalte = 7;

// The CSV form of the batch run: Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch,
// the dates as IsoZellentext writes them; a milestone (Dauer 0) ends on its start day.
inline constexpr std::string_view CsvKopf = "Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch";
std::string CsvZeile(const Plandaten& pl, const Terminzeile& z);
// A CSV field: quoted (inner quotes doubled) when it holds ";", a quote, a
// line end or blanks at either end.
std::string CsvFeld(std::string_view text);

// Every line of the Terminfolge appended to utf8 in UTF-8, each ending in
// LF: the text file's lines, or with csv the CSV lines. Nothing is made per
// line but the line itself (the batch run writes tens of thousands).
void TerminzeilenAnhaengen(std::string& utf8, const Plandaten& pl, bool csv);

// The heading of the listing below (title and the heading lines), without lines.
Listenbericht Terminlistenkopf(const Plandaten& pl);
// The whole list as a listing: title "T E R M I N - L I S T E", the
// headings of file and paper and one line per activity of the Terminfolge.
// Pre: the schedule values are valid.
Listenbericht Terminlistenbericht(const Plandaten& pl);

// The text file of project P: DRUDIR + "NET" + P + ".TER".
std::string Terminlistendateiname(const Plandaten& pl);

}  // namespace vq
