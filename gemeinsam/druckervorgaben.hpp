#pragma once
// The printer presets dialog run before each print and from the planner's
// menu: shows kind, mode, paper format and left margin of the printer, lets
// the user change them and store them as the standard in SYSTEM.VQ.

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildschirm.hpp"

namespace vq {

// How the presets dialog ended.
enum class Vorgabenende {
    Bestaetigt,    // the presets were confirmed
    ArtVerlassen,  // ... after the printer kind list was left with Esc
    Abgebrochen,   // Esc at "Drucker-Einstellungen OK?" or at "Änderung in": the print is given up
};

// Whether a print goes on after the dialog: only when nothing was left with Esc.
inline bool DruckFortsetzen(Vorgabenende e) { return e == Vorgabenende::Bestaetigt; }

// Afterwards the presets are in effect and Druckervariante and LaserDrucker
// are derived from them (also when nothing changed). Gives ArtVerlassen
// when the user left the printer kind list with Esc at least once, and
// Abgebrochen when Esc answered one of the two questions (the presets are
// then in effect as far as they were changed; nothing is stored).
// Uses the whole screen; rows 14 to 24 are the output window while it runs.
Vorgabenende DruckerVoreinstellung(Bildschirm& b, Konfiguration& konf);

}  // namespace vq
