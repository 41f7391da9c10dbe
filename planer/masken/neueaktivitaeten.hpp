#pragma once
// The new-activity entry screen (menu "Aktivitäten"): the activities of the
// open project in number order, and new ones appended row by row with
// number, name and duration. Cursor up or down in the name field switches
// to the row editing of the listed activities.

namespace vq {

struct Planer;

// The screen; runs until Esc. Every finished row is in the plan at once.
void NeueAktivitaeten(Planer& pl);

}  // namespace vq
