#pragma once
// The modal message box of the screen unit.

#include <cstdint>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// The modal message box with the text's lines (separated by CR, at most
// 255 characters): art 1 a notice, art 2 a question. Gives the answer
// letter as a capital ('J' yes; 'N' no or Esc).
std::uint8_t Meldung(Bildschirm& b, int art, std::string_view text);
// The question box of Meldung that tells Esc from N: 'J', 'N' or 27 (Esc,
// also an end request).
std::uint8_t JaNeinFrage(Bildschirm& b, std::string_view text);

}  // namespace vq
