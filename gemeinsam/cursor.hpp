#pragma once
// The cursor's form and visibility.

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// The normal (underline) cursor form.
void CursorNormal(Bildschirm& b);
// Moves the hardware cursor off the screen (row 26).
void CursorVerstecken(Bildschirm& b);

}  // namespace vq
