#include "plattform/farbzuordnung.hpp"

namespace vq {

int TerminalFarbe(int pcFarbe) {
    // PC: black, blue, green, cyan, red, magenta, brown, light grey.
    static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[pcFarbe & 7] + ((pcFarbe & 8) != 0 ? 8 : 0);
}

namespace {
// As a monochrome adapter: reverse for a light background or black on any
// background, bold for intensity, underline for "blue" on black, nothing
// for black on black.
Darstellung Einfarbig(std::uint8_t a) {
    Darstellung d;
    const int vorne = a & 7;
    const int hinten = (a >> 4) & 7;
    d.unsichtbar = vorne == 0 && hinten == 0;
    d.invers = hinten == 7 || (hinten != 0 && vorne == 0);
    d.fett = (a & 8) != 0;
    d.unterstrichen = vorne == 1 && hinten == 0;
    return d;
}
}  // namespace

Darstellung AttributDarstellung(std::uint8_t a, Farbtiefe tiefe) {
    if (tiefe == Farbtiefe::Keine) return Einfarbig(a);
    Darstellung d;
    const bool hellerHintergrund = (a & 0x80) != 0;  // the blink bit
    if (tiefe == Farbtiefe::Sechzehn) {
        d.vordergrund = TerminalFarbe(a & 15);
        d.hintergrund = TerminalFarbe(((a >> 4) & 7) | (hellerHintergrund ? 8 : 0));
    } else {
        d.vordergrund = TerminalFarbe(a & 7);
        d.hintergrund = TerminalFarbe((a >> 4) & 7);
        d.fett = (a & 8) != 0;
    }
    return d;
}

}  // namespace vq
