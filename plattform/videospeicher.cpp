/*
 * Keeps the text screen as one byte array, character and attribute alternating, and writes text
 * through a window with its own cursor. Schreiben, Rollen and the two clearing methods all go
 * through SetzeZelle, whose setters drop cells off the screen. Cells are addressed from the
 * screen's corner, the cursor from the window's, and AbsolutX and AbsolutY convert between them.
 * Cell changes and cursor moves made here raise geaendert.
 */
#include "plattform/videospeicher.hpp"

namespace vq {

namespace {
bool AufBildschirm(int x, int y) { return x >= 1 && x <= BildschirmSpalten && y >= 1 && y <= BildschirmZeilen; }
// Column 80 of row 25 gives 24 * 160 + 79 * 2 = 3998; its attribute at 3999 is the array's last
// byte.
int Versatz(int x, int y) { return (y - 1) * 160 + (x - 1) * 2; }
}  // namespace

Videospeicher::Videospeicher() {
    for (int i = 0; i < VideospeicherGroesse; i += 2) {
        speicher_[static_cast<std::size_t>(i)] = ' ';
        speicher_[static_cast<std::size_t>(i) + 1] = 7;
    }
}

std::uint8_t Videospeicher::Zeichen(int x, int y) const {
    return AufBildschirm(x, y) ? speicher_[static_cast<std::size_t>(Versatz(x, y))] : ' ';
}

std::uint8_t Videospeicher::Attribut(int x, int y) const {
    return AufBildschirm(x, y) ? speicher_[static_cast<std::size_t>(Versatz(x, y)) + 1] : 0;
}

void Videospeicher::SetzeZeichen(int x, int y, std::uint8_t zeichen) {
    if (!AufBildschirm(x, y)) return;
    speicher_[static_cast<std::size_t>(Versatz(x, y))] = zeichen;
    geaendert = true;
}

void Videospeicher::SetzeAttribut(int x, int y, std::uint8_t attribut) {
    if (!AufBildschirm(x, y)) return;
    speicher_[static_cast<std::size_t>(Versatz(x, y)) + 1] = attribut;
    geaendert = true;
}

void Videospeicher::SetzeZelle(int x, int y, std::uint8_t zeichen, std::uint8_t attribut) {
    SetzeZeichen(x, y, zeichen);
    SetzeAttribut(x, y, attribut);
}

void Videospeicher::Fenster(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > BildschirmSpalten || y2 > BildschirmZeilen || x1 > x2 || y1 > y2) return;
    fx1_ = x1;
    fy1_ = y1;
    fx2_ = x2;
    fy2_ = y2;
    // Comes after the corners are stored: GeheZu checks against them and derives the hardware
    // cursor from them.
    GeheZu(1, 1);
}

void Videospeicher::GeheZu(int x, int y) {
    if (x < 1 || y < 1 || x > fx2_ - fx1_ + 1 || y > fy2_ - fy1_ + 1) return;
    cx_ = x;
    cy_ = y;
    hx_ = AbsolutX();
    hy_ = AbsolutY();
    geaendert = true;
}

void Videospeicher::HardwareCursor(int x, int y) {
    hx_ = x;
    hy_ = y;
    geaendert = true;
}

void Videospeicher::Rollen() {
    // Top row first, so that each row is copied up before the next pass overwrites it.
    for (int y = fy1_; y < fy2_; ++y)
        for (int x = fx1_; x <= fx2_; ++x) SetzeZelle(x, y, Zeichen(x, y + 1), Attribut(x, y + 1));
    for (int x = fx1_; x <= fx2_; ++x) SetzeZelle(x, fy2_, ' ', textAttribut);
}

void Videospeicher::Schreiben(std::string_view text) {
    const int breite = fx2_ - fx1_ + 1;
    const int hoehe = fy2_ - fy1_ + 1;
    for (const char c : text) {
        const auto ch = static_cast<std::uint8_t>(c);
        if (ch == 13) {
            cx_ = 1;
        } else if (ch == 10) {
            ++cy_;
        } else if (ch == 8) {
            if (cx_ > 1) --cx_;
        } else if (ch == 7) {
            Piepen();
        } else {
            SetzeZelle(AbsolutX(), AbsolutY(), ch, textAttribut);
            ++cx_;
            // The wrap happens at once, not at the next character: in the full window a character
            // at 80,25 sets cx_ to 1 and cy_ to 26, which scrolls below and puts cy_ back to 25.
            if (cx_ > breite) {
                cx_ = 1;
                ++cy_;
            }
        }
        if (cy_ > hoehe) {
            Rollen();
            cy_ = hoehe;
        }
    }
    hx_ = AbsolutX();
    hy_ = AbsolutY();
    geaendert = true;
}

void Videospeicher::FensterLoeschen() {
    for (int y = fy1_; y <= fy2_; ++y)
        for (int x = fx1_; x <= fx2_; ++x) SetzeZelle(x, y, ' ', textAttribut);
    GeheZu(1, 1);
}

void Videospeicher::ZeilenendeLoeschen() {
    for (int x = AbsolutX(); x <= fx2_; ++x) SetzeZelle(x, AbsolutY(), ' ', textAttribut);
}

}  // namespace vq
