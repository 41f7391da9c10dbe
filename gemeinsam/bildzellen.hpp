#pragma once
// Direct access to the cells of the screen in absolute coordinates (column
// 1-80, row 1-25); text runs on into the next row past column 80, as video
// memory does.

#include <cstdint>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// One character with the current text attribute.
void ZeichenSchreiben(Bildschirm& b, int x, int y, std::uint8_t ch);
// The character of a cell.
std::uint8_t ZeichenLesen(const Bildschirm& b, int x, int y);
// Text (at most 80 characters) with an attribute.
void TextSchreiben(Bildschirm& b, int x, int y, std::uint8_t attr, std::string_view text);
// Text (at most 80 characters) keeping the cells' attributes.
void TextEinsetzen(Bildschirm& b, int x, int y, std::string_view text);
// The attribute of `anzahl` cells; a monochrome display gets its nearest one.
void AttributSetzen(Bildschirm& b, int x, int y, int anzahl, std::uint8_t attr);
// A double frame; its inside becomes the current window, cleared.
void RahmenFenster(Bildschirm& b, int x1, int y1, int x2, int y2);
// The number (up to 16 bits) of the digits around column x of row y; 0 for none.
std::uint16_t ZahlLesen(const Bildschirm& b, int x, int y);
// Bright white as the current text attribute.
void AttributWeiss(Bildschirm& b);

}  // namespace vq
