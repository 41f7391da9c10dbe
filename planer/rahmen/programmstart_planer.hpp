#pragma once
// How the planner starts other programs: the calendar tool, the directory
// lister and the command interpreter. Programs are started directly with
// their parameters, never through a shell; a start that fails is reported
// with the program's name and the reason.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/masken/planerprogramm.hpp"
#include "plattform/cp437.hpp"

namespace vq {

inline constexpr std::string_view KalenderProgrammdatei = "VQ-KAL.EXE";
inline constexpr std::string_view VerzeichnisProgrammdatei = "VQ-VERZ.EXE";
inline constexpr std::string_view QuerdruckProgrammdatei = "VQ-QUER.EXE";

// Runs a command line and waits for its end. Leading blanks are dropped;
// the program word is the text up to the first blank. A word with an
// extension is started directly, the rest of the line (with its leading
// blank) as its parameter text; a word without one, and the empty line (an
// interactive session), go to the command interpreter. Sets and gives
// Ausfuehrungsstatus: 0 the child ran, 2 it could not be started.
std::int16_t ProgrammAusfuehren(Planerprogramm& pp, std::string_view befehl);

// Starts program `datei` directly with its parameters, each handed over as
// one argument as it is (never split at blanks, never through a shell). A
// start that fails shows a notice with the name and the reason; false then.
bool KindprogrammStarten(Planerprogramm& pp, std::string_view datei, const std::vector<std::string>& parameter);

// The calendar tool's parameters: the current country code, the calendar
// directory (left out while none is known, so the tool takes KALDIR) and
// the year to build at once when one is given.
std::vector<std::string> KalenderParameter(const Planer& pl, std::string_view jahr = {});
bool KalenderprogrammStarten(Planerprogramm& pp, std::string_view jahr = {});
// The landscape print tool for the print file of project P: P, lines per
// strip, line length and the print directory DRUDIR (one parameter, also
// with blanks in it).
std::vector<std::string> QuerdruckParameter(const Planer& pl, int querZeilen, int querLaenge);
bool QuerdruckprogrammStarten(Planerprogramm& pp, int querZeilen, int querLaenge);
// The directory lister with the pattern "*.*".
bool VerzeichnisprogrammStarten(Planerprogramm& pp);

// The line shown above the interactive command interpreter.
inline constexpr std::string_view BetriebssystemHinweis = "Mit dem Befehl \"exit\" geht es zurück zu VQ-PLAN."_cp;

// The temporary return to the operating system: an interactive command
// interpreter with the terminal handed over, after BetriebssystemHinweis;
// afterwards the current directory is the same again and the whole screen
// is redrawn. A directory that cannot be entered again ends the program
// through the run-time error report.
void BetriebssystemAufruf(Planerprogramm& pp);

}  // namespace vq
