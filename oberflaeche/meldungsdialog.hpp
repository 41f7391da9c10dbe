#pragma once
// The kit's modal message dialog: a framed box with lines of text, centred
// on the screen (optionally shifted), closed by the user.

#include <cstdint>
#include <string>
#include <vector>

#include "plattform/plattform.hpp"

namespace vq {

struct Kit;

inline constexpr int MeldungFrageMitEsc = 3;

// art 1: a notice, closed with Enter or Esc (gives 'J').
// art 2: a question answered J or N (small letters accepted); Esc gives 'N'.
// art MeldungFrageMitEsc: the question of art 2 whose Esc (and an end
// request) gives 27, so that a caller can tell it from N.
// A click on the button line answers too (on "J" or "N" of a question).
// An end request gives 'N'. The screen under the box is restored
// afterwards. Lines are CP437 text (at most 21 lines of 74 characters).
// dx, dy shift the box from the centre (columns right, rows down).
//
// In the kit's palette, with the mouse cursor on while the box is open
// and the clock callback running.
std::uint8_t MeldungsDialog(Kit& kit, const std::vector<std::string>& zeilen, int art, int dx = 0, int dy = 0);
// The same without a Kit: the default palette of the display (palette 4 on
// a monochrome one), no clock callback.
std::uint8_t MeldungsDialog(Plattform& p, const std::vector<std::string>& zeilen, int art, int dx = 0, int dy = 0);

}  // namespace vq
