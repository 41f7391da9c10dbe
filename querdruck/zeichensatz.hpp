#pragma once
// The font of the landscape print: a dot pattern 8 dots wide and 9 dots high
// for every character 32 to 255 of code page 437, as the 9-pin printer
// prints it sideways.

#include <array>
#include <cstdint>

namespace vq {

// One character in reading orientation. Byte k (0 to 8) is dot row 8 - k
// counted from the top (byte 0 the lowest row, byte 8 the top row); in each
// byte bit 7 is the leftmost dot. Printed, byte k is the k-th image column
// of the character, so bit 7 drives the top pin.
//
// Rows 0 to 6 carry capitals and digits, rows 7 and 8 the descenders.
// Line-drawing characters reach the cell edges: horizontal lines fill all 8
// dots of their row, vertical ones rows 0 to 7, because the printed bands
// overlap by one dot.
using Quermuster = std::array<std::uint8_t, 9>;

inline constexpr int QuerErstesZeichen = 32;
inline constexpr int QuerZeichenAnzahl = 224;

// Entry c - 32 is the pattern of character c.
const std::array<Quermuster, QuerZeichenAnzahl>& Querzeichensatz();

// The pattern of a character; a control character (below 32) is nine zero
// bytes, a blank cell.
const Quermuster& QuerMuster(std::uint8_t zeichen);

}  // namespace vq
