#pragma once
// Menu command "Neu": the calendar of a year built from nothing, with the
// holidays of the country proposed on a selection screen.

#include "kalender/kalenderprogramm.hpp"

namespace vq {

// Asks the year, shows the proposed holidays under "Arbeitsfrei sind:",
// lets the user switch them until "In Ordnung?" is answered J, and replaces
// the calendar in memory (then unsaved). A cancelled year dialog, or an end
// request, leaves the calendar as it was.
void KalenderAufbauen(Kalenderprogramm& kp);

}  // namespace vq
