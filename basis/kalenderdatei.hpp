#pragma once
// What the planner and the calendar tool agree on about the file of a
// year's calendar ("KALENDER." + two year digits, 6-byte day records) before
// either trusts one: the years its name can tell apart and the check of its
// contents.

#include <cstddef>
#include <string>
#include <string_view>

#include "basis/kalendertag.hpp"

namespace vq {

// Two year digits name 1950..2049 (00-49 are 2000-2049, 50-99 1950-1999):
// a calendar year outside would share its file with another year.
inline constexpr int ErstesKalenderjahr = 1950;
inline constexpr int LetztesKalenderjahr = 2049;
inline constexpr std::string_view KalenderjahrBereichFehler = "Kalenderjahr nur von 1950 bis 2049";

inline constexpr std::size_t KalenderdateiHoechstgroesse = 366 * KalendertagGroesse;

// The year a file's two digits stand for.
int KalenderjahrAusZiffern(int kurzjahr);
// True for a year a calendar file can hold.
bool KalenderjahrErlaubt(int jahr);
// A two-character year text gets its century: "20" before texts less than
// "50", else "19" ("95" is 1995, "49" 2049). Other texts stay as they are.
std::string JahrtextErgaenzen(std::string_view text);
// Gregorian leap year, as the calendar files have them: divisible by 4 and
// not by 100, or by 400.
bool SchaltjahrGregorianisch(int jahr);

// Empty when the bytes are the whole calendar of the year: one record per
// day of the year (365 or 366), 1 January first, dates rising by one day,
// each with its weekday (1 Monday .. 7 Sunday), day kinds of the three known
// bits only, and the week row growing by one after every Sunday from 1.
// Otherwise why not, as a short German text in code page 437 ("ist leer").
std::string KalenderdateiMangel(std::string_view bytes, int jahr);

}  // namespace vq
