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
};

// Afterwards the presets are in effect and Druckervariante and LaserDrucker
// are derived from them (also when nothing changed). Gives ArtVerlassen
// when the user left the printer kind list with Esc at least once.
// Uses the whole screen; rows 14 to 24 are the output window while it runs.
Vorgabenende DruckerVoreinstellung(Bildschirm& b, Konfiguration& konf);

}  // namespace vq
