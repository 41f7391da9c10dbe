#pragma once
// Plans to and from other programs, without a screen:
//     vq-plan --export P --format csv|mspdi|tjp|ics|html [-o DATEI]
//     vq-plan --import DATEI P [--format csv|mspdi] [--ersetzen]
// in a directory with its SYSTEM.VQ. The export writes to standard output
// without -o, else the file (through a new file renamed over the old). The
// import writes the whole project, and only when all of the file was read
// and found good; an existing project only with --ersetzen.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/uhr.hpp"

namespace vq {

inline constexpr std::string_view ExportSchalter = "--export";
inline constexpr std::string_view ImportSchalter = "--import";
inline constexpr std::string_view FormatSchalter = "--format";
inline constexpr std::string_view AusgabeSchalter = "-o";
inline constexpr std::string_view ErsetzenSchalter = "--ersetzen";
inline constexpr std::string_view AustauschAufruf =
    "Aufruf: vq-plan --export PROJEKT --format csv|mspdi|tjp|ics|html [-o DATEI]\n"
    "        vq-plan --import DATEI PROJEKT [--format csv|mspdi] [--ersetzen]";

// True when the parameters (without the program name) ask for an export or import.
bool AustauschAufrufGewuenscht(const std::vector<std::string>& parameter);

// Runs it; heute gives the dates of the outputs and of a new project.
// Exit codes: 0 done, 1 failed (the reason on fehler: no SYSTEM.VQ, no
// such project, no schedule, the line or element of the import file and
// why, the file that could not be written), 2 a wrong call (usage).
int AustauschLaufen(const std::vector<std::string>& parameter, const Zeitpunkt& heute, std::ostream& aus,
                    std::ostream& fehler);

}  // namespace vq
