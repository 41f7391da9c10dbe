#pragma once
// Reads the printer bytes of a landscape print (vq-quer) back into text.
// The bit image is laid out on the paper as a 9-pin printer puts it: each
// band 8 pin rows high, bit 7 the top pin, the image columns from left to
// right, band under band. Then the paper is turned a quarter turn
// anticlockwise, and every cell of 8 x 9 dots is looked up in the font.
//
// The bands are laid 8 rows apart, not 7 as on the paper, so that the cells
// of neighbouring columns do not share a dot row.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq::test {

using Punktmuster = std::array<std::uint8_t, 9>;
// Entry c - 32 is the pattern of character c (byte 0 the lowest dot row).
using Schrift = std::array<Punktmuster, 224>;

struct Querbild {
    // Per strip its text lines from the top (CP437), each one character per
    // band; an empty cell is a blank.
    std::vector<std::vector<std::string>> streifen;
    // The first deviation from the expected bytes, or two characters of the
    // font sharing a pattern; empty when there was none.
    std::string fehler;
    bool mitSchluss = false;  // the print ended with the final reset
};

Querbild QuerbildLesen(std::string_view bytes, const Schrift& schrift);

}  // namespace vq::test
