#pragma once
// The activity dialog of the row editing: a frame over the list with the
// activity's number, name and duration, its two date constraints and its
// predecessors, changed through the function keys F2 (name and duration),
// F3 (dates), F4 (predecessors) and F9 (delete the activity).

namespace vq {

struct Planer;

// The dialog for AktuelleAktivitaet until it is left (Esc in the function
// keys or in the name field, or F9). The screen under it comes back; the
// output window is as before.
void AktivitaetBearbeiten(Planer& pl);

}  // namespace vq
