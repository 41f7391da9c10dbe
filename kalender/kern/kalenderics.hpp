#pragma once
// The days off of a calendar as iCalendar, without a screen:
//     vq-kal --ics LAND JAHR [-o DATEI]
// one all-day event per day that is not a working day, named by its
// holiday or its kind ("Wochenende", "Urlaub", ...). The days are those of
// the calendar file of that year in the country's folder of KALDIR (from
// SYSTEM.VQ in the current directory); without such a file, those of the
// calendar built with the country's proposed holidays (a notice says so).

#include <iosfwd>
#include <string>
#include <vector>

#include "basis/kalendertag.hpp"

namespace vq {

inline constexpr const char* IcsSchalter = "--ics";

// The iCalendar text of the days off of a year; the UID of an event is the
// country and the date, the same at every export; stempel the DTSTAMP.
std::string FreieTageIcs(const std::vector<Kalendertag>& tage, int jahr, const std::string& land,
                         const std::string& stempel);

// args: the parameters after the switch. Exit code 0 done, 1 the calendar
// file is damaged or the output cannot be written, 2 a wrong call.
int IcsAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler);

}  // namespace vq
