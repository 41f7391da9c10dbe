#pragma once
// The bar chart on the screen (menu "Bildschirm", entry "Balken"): one or
// two rows per activity in schedule order with its number and name and, on
// a time scale of 53 columns, the bar of the earliest times, the bar of the
// latest times and the float after the earliest end. Page up and down page
// through the activities, the cursor keys move the time window.

#include "planer/masken/planer.hpp"

namespace vq {

// The screen in the mode darstellungsart (7 one column per calendar day,
// anything else one per working day), until Esc. Pages and scrolls in
// constant time: a redraw walks only the activities it shows.
void BalkenplanAnzeigen(Planer& pl, int darstellungsart);

}  // namespace vq
