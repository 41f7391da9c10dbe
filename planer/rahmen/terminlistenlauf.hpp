#pragma once
// The schedule list for scripts, without a screen:
//     vq-plan --terminliste P [--csv]
// in a directory with its SYSTEM.VQ: loads project P and the calendar of
// its years (from its master data, else from its constraint dates),
// calculates, and writes the list to standard output in UTF-8: the lines of
// the list's text file with its heading, or with --csv one header line and
// one line per activity in schedule order.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/uhr.hpp"

namespace vq {

inline constexpr std::string_view TerminlisteSchalter = "--terminliste";
inline constexpr std::string_view CsvSchalter = "--csv";
inline constexpr std::string_view TerminlisteAufruf = "Aufruf: vq-plan --terminliste PROJEKT [--csv]";
// True when the parameters (without the program name) ask for the batch run.
bool TerminlistenAufruf(const std::vector<std::string>& parameter);

// Runs it; heute gives the date of the title line. Errors go to fehler with
// the exit code 1 (no SYSTEM.VQ, no such project, a calendar file missing,
// no schedule with its reason); a wrong call gives the usage line and 2.
// Dates outside the loaded calendar are named on fehler after the list
// (the years missing, the activities); the CSV leaves those cells empty
// and ends with 1, the text form shows the numbers and ends with 0.
int TerminlisteLaufen(const std::vector<std::string>& parameter, const Zeitpunkt& heute, std::ostream& aus,
                      std::ostream& fehler);

}  // namespace vq
