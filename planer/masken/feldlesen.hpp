#pragma once
// FeldLesen: one field of the list screens (the schedule list, the bar
// chart, the predecessor grid) read with the field editor at a place of
// the current window.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// For kind "F" the text becomes one blank first. The cursor goes to
// (spalte, zeile) of the current window, the field editor runs with the
// width and kind (status in: the start code, out: the exit code), and the
// text is written there again right-aligned in breite places.
void FeldLesen(Bildschirm& b, int spalte, int zeile, int breite, char art, std::string& text, std::int16_t& status);

}  // namespace vq
