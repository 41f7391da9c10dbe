#pragma once
// Menu command "Ändern": single days and ranges of days changed to working
// day, weekend, holiday or holiday off, each change logged on its own line.

#include "kalender/kalenderprogramm.hpp"

namespace vq {

// Loads a calendar first when no year was chosen in this run. Ends on an
// exit key in the start-day or change-letter field, or when a start day is
// not in the calendar.
void KalenderAendern(Kalenderprogramm& kp);

}  // namespace vq
