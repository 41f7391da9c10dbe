#pragma once
// The kit's modal message dialog: a framed box with lines of text, centred
// on the screen (optionally shifted), closed by the user.

#include <cstdint>
#include <string>
#include <vector>

#include "plattform/plattform.hpp"

namespace vq {

// art 1: a notice, closed with Enter or Esc (gives 'J').
// art 2: a question answered J or N (small letters accepted); Esc gives 'N'.
// The screen under the box is restored afterwards. Lines are CP437 text.
// dx, dy shift the box from the centre (columns right, rows down).
std::uint8_t MeldungsDialog(Plattform& p, const std::vector<std::string>& zeilen, int art, int dx = 0, int dy = 0);

}  // namespace vq
