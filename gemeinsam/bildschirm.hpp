#pragma once
// The screen unit's state that every program shares: one Bildschirm per
// program on its platform. Its services are in their own headers: keys
// (tastatur), cursor, cells (bildzellen), window output (textfenster),
// header line and clock (kopfzeile), status line (statuszeile) and the
// message box (meldungsfenster). Screen coordinates are absolute (column
// 1-80, row 1-25) unless a routine says "window".

#include <cstdint>
#include <string>
#include <string_view>

#include "basis/texte.hpp"
#include "plattform/plattform.hpp"

namespace vq {

struct Kit;

// The unit's state: one per program, owned by its main (tests build their own).
struct Bildschirm {
    explicit Bildschirm(Plattform& plattform) : p(plattform) {}
    Plattform& p;
    std::uint16_t Bildschirmsegment = 0xB800;  // B000 on a monochrome display
    std::uint8_t Startattribut = 7;
    std::string Kopfzeile;  // up to 59 characters
    // Shown right-aligned in the header text's 59 columns (a path keeps its
    // end when room is short), e.g. the directory a program works in.
    std::string KopfzeileZusatz;
    bool KopfzeileAktiv = false;
    std::int16_t Bildschirmstatus = 0;
    // The last mouse click that a key read passed over (column, row; 0 none).
    int KlickSpalte = 0, KlickZeile = 0;
    // The program's UI kit, when it has one: message boxes then use its
    // palette, and status-line beeps follow its warning-tone setting.
    Kit* kit = nullptr;
};

// Unit start: monochrome test and start attribute.
void BildschirmInit(Bildschirm& b);
// True on a monochrome display (segment B000).
bool Monochrom(const Bildschirm& b);

}  // namespace vq
