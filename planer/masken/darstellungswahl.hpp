#pragma once
// The choice of the bar chart's time axis (Darstellungsart): 5, one column
// per working day in blocks of five, or 7, one column per calendar day.

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// A small box over the work window shows the current mode and takes "5" or
// "7"; Esc (or Enter, or an end request) keeps the mode.
void DarstellungWaehlen(Planerprogramm& pp);

}  // namespace vq
