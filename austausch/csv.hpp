#pragma once
// Plans as CSV (UTF-8, ";" between fields, CR LF between rows, quoting as
// RFC 4180): the header Nr;Bezeichnung;Dauer;Vorgaenger;FruehesterBeginn;
// SpaetestesEnde;Zusatztext;Arbeitsmittel, then one row per activity in
// number order; predecessors and resources separated by ",", dates
// YYYY-MM-DD, the lines of the additional text joined by " | ".

#include <string>
#include <string_view>

#include "austausch/austauschplan.hpp"

namespace vq {

inline constexpr std::string_view AustauschCsvKopf =
    "Nr;Bezeichnung;Dauer;Vorgaenger;FruehesterBeginn;SpaetestesEnde;Zusatztext;Arbeitsmittel";
inline constexpr std::string_view TextzeilenTrenner = " | ";

std::string CsvSchreiben(const Austauschplan& plan);

// Reads the rows into plan.aktivitaeten in file order (each with its
// "Zeile N"); the values are checked by the import. False with the line and
// the reason in fehler when the text is no such file: not UTF-8, another
// header, a row without its eight fields, a number or date that is none,
// an open quote, more than 9 999 rows.
bool CsvLesen(std::string_view text, Austauschplan& plan, std::string& fehler);

}  // namespace vq
