#pragma once
// The predecessor screen (menu "#Vorgänger"): the predecessors of all
// activities in one list, without opening each activity's dialog.

namespace vq {

struct Planer;

// One line per activity in number order: its number, its name (the first
// 14 characters; the whole name stands in the info line) and up to twelve
// predecessor numbers, each right-aligned in four places; an activity with
// more continues on the following lines (at most 108, as in the dialog's
// grid). The cursor stands on one place of a line: typing a number there
// enters it (Enter takes it and goes on to the next place), 0 deletes it.
// A number above the highest activity number or the activity's own is
// refused, one no activity has below the highest is taken; a number that
// would close a cycle is refused at once with the chain ("Zyklus: 12 →
// 15 → 12"). Every taken number rebuilds that activity's links and sets
// DatenGeaendert, NeuBerechnen and ErfassungGeaendert.
// Up/Down move a line, PgUp/PgDn a page, Left/Right between the places of
// a line, Enter on an empty place goes to the next activity, Backspace
// deletes the number before the cursor, Esc ends. A plan without
// activities gives a notice and ends.
void VorgaengerErfassen(Planer& pl);

}  // namespace vq
