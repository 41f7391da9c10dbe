#pragma once
// The screen of the additional texts (menu "#Zusatztexte"): per activity up
// to five lines of 60 characters, asked by the activity's number.

namespace vq {

struct Planer;

// Asks an activity number (Esc ends; a number no activity has gives a
// notice), shows number and name and edits the five lines (Up/Down between
// them; Enter goes to the next line, on the last one it stores like Esc).
// Esc stores the lines and asks the next number. A changed text sets
// DatenGeaendert and ErfassungGeaendert. A plan without activities gives a
// notice and ends.
void ZusatztexteErfassen(Planer& pl);

}  // namespace vq
