#pragma once
// The printer presets dialog run before each print and from the planner's
// menu: shows kind, mode, paper format and left margin of the printer, lets
// the user change them and store them as the standard in SYSTEM.VQ.

#include <cstdint>

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Afterwards the presets are in effect and Druckervariante and LaserDrucker
// are derived from them (also when nothing changed). eingabestatus is 99
// when the user left the printer kind list with Esc, else 0.
// Uses the whole screen; rows 14 to 24 are the output window while it runs.
void DruckerVoreinstellung(Bildschirm& b, Konfiguration& konf, std::int16_t& eingabestatus);

}  // namespace vq
