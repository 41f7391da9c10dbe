#pragma once
// The modal message box of the screen unit.

#include <cstdint>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// The modal message box with Meldungstext: art 1 a notice, art 2 a question.
// Gives the answer letter as a capital ('J' yes; 'N' no or Esc).
std::uint8_t Meldungsfenster(Bildschirm& b, int art);
// The same with a text of its own (lines separated by CR).
std::uint8_t Meldung(Bildschirm& b, int art, std::string_view text);

}  // namespace vq
