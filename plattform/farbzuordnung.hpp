#pragma once
// How a PC text attribute looks on a terminal: the 16 PC colours in the
// order of the terminal's colour numbers, the blink bit as a bright
// background, and on a monochrome terminal normal, bold, reverse or
// underlined text as a monochrome adapter shows it.

#include <cstdint>

namespace vq {

enum class Farbtiefe {
    Keine,     // monochrome: a terminal without colours, or NO_COLOR set
    Acht,      // 8 colours: bright foreground as bold, no bright background
    Sechzehn,  // 16 colours or more
};

struct Darstellung {
    // Terminal colour numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue,
    // 5 magenta, 6 cyan, 7 white; 8-15 the bright ones). Unused when monochrome.
    int vordergrund = 7, hintergrund = 0;
    bool fett = false, invers = false, unterstrichen = false;
    bool unsichtbar = false;  // shown as blanks
    friend bool operator==(const Darstellung&, const Darstellung&) = default;
};

// Terminal colour number of PC colour 0-15 (PC 1 blue, 4 red, 6 brown).
int TerminalFarbe(int pcFarbe);

// Pre: none; every byte is a valid attribute.
Darstellung AttributDarstellung(std::uint8_t attribut, Farbtiefe tiefe);

}  // namespace vq
