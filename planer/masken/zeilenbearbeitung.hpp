#pragma once
// The row editing of the new-activity screen: a highlight bar over the
// listed activities; Enter opens the highlighted one in the activity
// dialog, Esc goes back to the new row.

#include "gemeinsam/eingabefeld.hpp"

namespace vq {

struct Planer;
class Listennummern;

// Entered from the name field with the exit code that brought the user
// here (202 down or 208 up), which moves the bar first; the line's activity
// is the one `nummern` says the list shows there. Afterwards the
// page of the list is shown again as it stood (the activity edited on its
// line; SeiteWiederZeigen), the "Korrektur" status line stands in
// row 25 and output window and cursor are those of the list; DatenGeaendert
// and ErfassungGeaendert are set.
void ZeileBearbeiten(Planer& pl, Listennummern& nummern, Feldende eingangscode);

}  // namespace vq
