#pragma once
// The year dialog every calendar operation starts with, the check for an
// unsaved calendar, and saving and loading the file of a year.

#include <cstdint>
#include <string>

#include "kalender/kalenderprogramm.hpp"

namespace vq {

// Offers to save an unsaved calendar ("Kalender 1995 nicht gesichert!").
// False only when the user asked to save and the save failed: the calendar
// in memory is then the only copy of the changes.
bool SicherungPruefen(Kalenderprogramm& kp);

// Asks the year (row 2, column 48); the year of the command line is taken
// once without asking. jahrText/jahr get the four-digit year. False when the
// dialog was cancelled (Esc or another exit key of the field).
// Pre: jahrText holds the text the field starts with.
bool JahrEingeben(Kalenderprogramm& kp, std::string& jahrText, std::int16_t& jahr);

// Writes the days held to the file of the year. Without a year built or
// loaded the year is asked first; with no days held nothing is written over
// a file. True when the file was written (the calendar is then saved).
bool KalenderSichern(Kalenderprogramm& kp);

// The country's folder in KALDIR (kp.landesordner), created without asking
// when KALDIR exists; true when it is there then.
bool LandesordnerAnlegen(Kalenderprogramm& kp);

// Asks the year and reads its file. The year and the days change together,
// only when the file was read and holds the whole calendar of that year; a
// file that cannot be read or is damaged is reported with its name and the
// reason and not used. True when found.
bool KalenderLesen(Kalenderprogramm& kp);

// Takes the lock of the year's calendar file ("KALENDER.L" + two year
// digits beside it) before it is loaded or built; another tool working on
// the year is named and the year may be looked at only. False when the
// user chose not to. The lock of the year in memory stays until
// JahrUebernehmen.
bool JahrSperren(Kalenderprogramm& kp, const std::string& jahrText, Jahrzugang& zugang);
// The year is the one in memory now: its lock replaces the one held before,
// and its file is remembered as it is now.
void JahrUebernehmen(Kalenderprogramm& kp, const std::string& jahrText, Jahrzugang& zugang);

// The message of a file that could not be written: its name, "konnte nicht
// erzeugt werden.", the system's error code and the reason; for a fault
// the system gives no code for (a device where the file belongs, a foreign
// link) the reason alone.
std::string NichtErzeugtText(std::string_view name, int fehler);

}  // namespace vq
