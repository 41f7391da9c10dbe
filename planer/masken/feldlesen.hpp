#pragma once
// One field of a list or entry screen read at a given place: the field
// editor at column and row, its text written back there afterwards.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// For kind "F" (the key reader) the text becomes one blank first. The
// cursor goes to spalte, zeile (window coordinates), Eingabefeld runs with
// breite and art, and the resulting text is written there right-aligned in
// breite places. status: start code in, exit code out.
void FeldLesen(Bildschirm& b, int spalte, int zeile, int breite, char art, std::string& text, std::int16_t& status);

}  // namespace vq
