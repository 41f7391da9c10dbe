#pragma once
// The kit's colour palettes: the attributes of menu bar, pull-down,
// highlighted entry, status line, dialogs and frames. A monochrome display
// always uses the monochrome palette.

#include <array>
#include <cstdint>
#include <string_view>

namespace vq {

struct Palette {
    std::string_view name;           // CP437, as the palette dialog lists it
    std::uint8_t leiste;             // menu bar
    std::uint8_t leisteKennung;      // hotkey letter on the menu bar
    std::uint8_t pulldown;           // entries of an open pull-down, lists
    std::uint8_t pulldownKennung;    // hotkey letter of an entry
    std::uint8_t markierung;         // highlighted title, entry or list line
    std::uint8_t markierungKennung;  // hotkey letter of the highlighted entry
    std::uint8_t statuszeile;        // row 25 and the help lines
    std::uint8_t dialog;             // inside of dialogs and message boxes
    std::uint8_t rahmen;             // frames of pull-downs, dialogs and lists
};

inline constexpr int PalettenAnzahl = 5;
inline constexpr int BlauePalette = 0;
inline constexpr int MonochromPalette = 4;

// The five palettes in the order of their numbers 0-4.
extern const std::array<Palette, PalettenAnzahl> Paletten;

// Palette of a number; numbers outside 0-4 give palette 0.
const Palette& PaletteNummer(int nummer);

// The palette a display shows for a chosen number: palette 4 on a
// monochrome display, whatever was chosen.
int WirksamePalette(int gewaehlt, bool monochrom);

}  // namespace vq
