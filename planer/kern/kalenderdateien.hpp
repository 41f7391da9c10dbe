#pragma once
// The calendar files of a project's working-day calendar: the directory of
// the country's files and reading the files "KALENDER." + two year digits
// (6-byte day records) into the day tables. The year dialog that asks for
// the years is the screens' (masken/kalenderdialog.hpp).

#include <string>
#include <string_view>

namespace vq {

struct Plandaten;

// Creates both day tables with room for 2000 entries each, empty.
void KalenderTabellenAnlegen(Plandaten& pl);
// Releases the entries of both tables and the tables.
void KalenderTabellenFreigeben(Plandaten& pl);

// Kalenderverzeichnis (and AktuellesLand) from LandVorgabe: for one of the 15
// codes KALDIR + code + "\" (KalenderordnerFuerLand) and AktuellesLand :=
// the code padded to three characters; otherwise KALDIR and AktuellesLand
// unchanged; a blank LandVorgabe brings back StandardLand.
void KalenderverzeichnisBestimmen(Plandaten& pl);

// Name of the calendar file of a four-digit year text in the current
// Kalenderverzeichnis (KalenderdateiName, at most 92 characters).
std::string ProjektKalenderdatei(const Plandaten& pl, std::string_view jahr4);

enum class Jahrladen { Fertig, DateiFehlt, Unlesbar, Beschaedigt, JahrFalsch };

// Reads the files of the years von..bis (texts) into the emptied tables.
// Each file is checked first and used only when it holds the whole
// calendar of its year (basis/kalenderdatei.hpp).
// DateiFehlt: problem is the missing file's name and FehlendesKalenderjahr
// its year; Unlesbar: the file is there but cannot be read (not a regular
// file, too large, no permission); Beschaedigt: it is not the calendar of
// its year. For these two problem is the name and grund why (CP437).
// JahrFalsch: problem is the year that has no two digits.
Jahrladen KalenderjahreLesen(Plandaten& pl, int von, const std::string& bis, std::string& problem, std::string& grund);

}  // namespace vq
