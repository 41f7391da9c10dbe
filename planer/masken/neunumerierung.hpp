#pragma once
// The screen of the renumbering (menu "#neu numerieren").

namespace vq {

struct Planer;

// Asks the first new number and the step ("Neue Numerierung ab Nr.",
// "Schrittweite", proposals 10 and 10), shows the range the activities
// will get and asks "Neu numerieren?". On J the activities get the new
// numbers in their current number order, carried into links, constraints
// and texts (NummernNeuVergeben). A range beyond 9999 is refused with a
// notice before anything changes. Esc in the first field ends; a plan
// without activities gives a notice and ends.
void AktivitaetenNeuNumerieren(Planer& pl);

}  // namespace vq
