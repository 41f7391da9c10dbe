#include "oberflaeche/palette.hpp"

#include "plattform/cp437.hpp"

namespace vq {

// Frames, pull-downs and dialogs of one palette share their background, so a
// frame drawn in `rahmen` fits around an inside drawn in `pulldown` or `dialog`.
const std::array<Palette, PalettenAnzahl> Paletten = {{
    {"blaue Palette"_cp, 0x1F, 0x1E, 0x1F, 0x1E, 0x70, 0x74, 0x70, 0x1F, 0x1B},
    {"weisse Palette"_cp, 0x70, 0x74, 0x70, 0x74, 0x0F, 0x0E, 0x70, 0x70, 0x70},
    {"kobalt Palette"_cp, 0x30, 0x3F, 0x30, 0x3F, 0x1F, 0x1E, 0x30, 0x30, 0x3F},
    {"schwarze Palette"_cp, 0x07, 0x0E, 0x07, 0x0E, 0x70, 0x74, 0x70, 0x07, 0x0F},
    // Only the four attributes an MDA shows: normal, bright, inverse, bright inverse.
    // The bar is normal so that the open title stands out in inverse.
    {"monochrom Palette"_cp, 0x07, 0x0F, 0x07, 0x0F, 0x70, 0x7F, 0x70, 0x07, 0x0F},
}};

const Palette& PaletteNummer(int nummer) {
    if (nummer < 0 || nummer >= PalettenAnzahl) nummer = BlauePalette;
    return Paletten[static_cast<std::size_t>(nummer)];
}

int WirksamePalette(int gewaehlt, bool monochrom) {
    if (monochrom) return MonochromPalette;
    return gewaehlt >= 0 && gewaehlt < PalettenAnzahl ? gewaehlt : BlauePalette;
}

}  // namespace vq
