#pragma once
// A listing of the planner (the schedule list, the entry protocols, the
// master data) in its two forms: the text file (company lines, title line,
// headings, lines) and the printed report (the same on pages, through the
// report writer, with the heading repeated on every page). A listing is
// built once, in the file form of its lines; the printer gets each line
// with the print margin in front.

#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/bericht.hpp"

namespace vq {

struct Plandaten;

inline constexpr int Firmenrand = 6;  // blanks before company lines, rule and project line on paper
inline constexpr int Druckrand = 7;   // blanks before the lines of a listing on paper

struct Listenbericht {
    std::string titel;                   // "T E R M I N - L I S T E"
    std::vector<std::string> dateikopf;  // text file: the heading lines after the title line
    std::vector<std::string> druckkopf;  // paper, first page: the heading lines after the title line
    std::vector<std::string> folgekopf;  // paper, every further page: the same
    std::vector<std::string> zeilen;     // the lines, file form
};

// The rule under the title line: 74 "-" (on paper after six blanks).
std::string Trennlinie(bool papier);
// "Projekt-Nr.: " + number + four blanks + project name; on paper
// "      Projekt-Nr.: " + number + three blanks + name.
std::string Projektzeile(const Plandaten& pl, bool papier);
// A line of a listing as the printer gets it: the print margin in front,
// no blanks at the end.
std::string Druckform(std::string_view zeile);

// The widest line of the printed listing (headings and lines in print
// form, the title line; not the company lines).
std::int32_t Druckbreite(const Listenbericht& b);

// The text file's lines: the company lines, the title line (page 1) and
// the file headings, then the lines; without heading only the lines.
std::vector<std::string> Dateizeilen(const Listenbericht& b, const std::vector<std::string>& firmen,
                                     std::string_view datum, bool mitUeberschrift = true);
// The text file's bytes: CP437 lines ending in CR LF, control characters as "?".
std::string Dateitext(const std::vector<std::string>& zeilen);

// Prints the listing through the report writer: the company lines (with the
// company margin), the first page's heading, the lines in print form, and
// the end of the report. Pre: Seitenvorschub has run, SeitenZeilen, Datum
// and Einzug are set.
void ListenberichtDrucken(Berichtsdruck& d, const Listenbericht& b, const std::vector<std::string>& firmen);

}  // namespace vq
