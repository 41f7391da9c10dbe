#pragma once
// The entry of the resources (menu "#Erfassen Arb.-Mittel"): per activity
// its resources, one name of up to 15 characters a line, twelve lines a
// page, asked by the activity's number.

namespace vq {

struct Planerprogramm;

// Asks an activity number (Esc ends; a number no activity has gives a
// notice), shows number, name and the activity's resources, and edits them
// line by line below the last one an empty line for a new resource:
// Enter takes the line and goes on (Enter on the empty line, or Esc, ends
// the activity and asks the next number), Up/Down and PgUp/PgDn move, an
// emptied line or F9 deletes the resource, F2 offers the names already in
// use in a list and puts the chosen one into the field. Every change goes
// into the resource files at once and sets DatenGeaendert. A plan without
// activities, or resource files that cannot be read, give a notice and end.
void ArbeitsmittelErfassen(Planerprogramm& pp);

}  // namespace vq
