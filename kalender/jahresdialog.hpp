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

}  // namespace vq
