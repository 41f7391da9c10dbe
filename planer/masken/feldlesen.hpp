#pragma once
// One field of the planner's screens read at a place of the output window:
// the field editor (with help on F1 where the planner's state is at hand),
// and the result written back right-aligned. Kind "F" makes it the key
// reader of the list screens.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/eingabefeld.hpp"

namespace vq {

struct Planer;

// For kind "F" the text becomes one blank first. The field at column x,
// row y of the output window is edited (FeldBearbeiten, help topic as set);
// then the cursor goes back there and the text is written right-aligned in
// breite places. Gives how the field was left.
Feldende FeldLesen(Planer& pl, int x, int y, int breite, Feldart art, std::string& text,
                   Feldstart start = Feldstart::Normal);
// The same without help (the screens that offer none; F1 leaves the field).
Feldende FeldLesen(Bildschirm& b, int x, int y, int breite, Feldart art, std::string& text,
                   Feldstart start = Feldstart::Normal);

}  // namespace vq
