/*
 * Draws on the text screen and manages areas that cover others for a time. Work windows and dialog
 * boxes rest on the same pair: BereichSichern copies the cells beneath before anything is drawn,
 * and BereichZurueckschreiben puts them back. A work window also takes over the output window and
 * can be hidden and shown again, while a box keeps the hardware cursor and its shape instead.
 * Since each one restores the screen it found, overlapping ones must be removed in the reverse
 * order of their opening.
 */
#include "oberflaeche/bereich.hpp"

#include <algorithm>

namespace vq {

Bildausschnitt BereichSichern(const Videospeicher& v, int x1, int y1, int x2, int y2) {
    Bildausschnitt b;
    b.x1 = std::max(x1, 1);
    b.y1 = std::max(y1, 1);
    b.x2 = std::min(x2, BildschirmSpalten);
    b.y2 = std::min(y2, BildschirmZeilen);
    // A rectangle wholly off the screen gives an empty area, which writing back ignores.
    if (b.x1 > b.x2 || b.y1 > b.y2) return Bildausschnitt{};
    b.zellen.reserve(static_cast<std::size_t>((b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1)));
    // Attribute 0x1F and character 0x41 are packed as 0x1F41. BereichZurueckschreiben walks the
    // cells in the same order, row by row, so the two loops must be changed together.
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x)
            b.zellen.push_back(static_cast<std::uint16_t>(v.Attribut(x, y) << 8 | v.Zeichen(x, y)));
    return b;
}

void BereichZurueckschreiben(Videospeicher& v, const Bildausschnitt& b) {
    if (b.Leer()) return;
    std::size_t i = 0;
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x, ++i)
            v.SetzeZelle(x, y, static_cast<std::uint8_t>(b.zellen[i] & 0xFF),
                         static_cast<std::uint8_t>(b.zellen[i] >> 8));
}

void FlaecheFuellen(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut, std::uint8_t zeichen) {
    for (int y = std::max(y1, 1); y <= std::min(y2, BildschirmZeilen); ++y)
        for (int x = std::max(x1, 1); x <= std::min(x2, BildschirmSpalten); ++x) v.SetzeZelle(x, y, zeichen, attribut);
}

void TextAusgeben(Videospeicher& v, int x, int y, std::string_view text, std::uint8_t attribut) {
    // Text starting at column 78 shows its first three characters, in columns 78 to 80.
    for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) <= BildschirmSpalten; ++i)
        v.SetzeZelle(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attribut);
}

void RahmenZeichnen(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut, bool doppelt) {
    // CP437 box characters: horizontal, vertical, the four corners.
    const std::uint8_t wa = doppelt ? 0xCD : 0xC4, se = doppelt ? 0xBA : 0xB3;
    const std::uint8_t lo = doppelt ? 0xC9 : 0xDA, ro = doppelt ? 0xBB : 0xBF;
    const std::uint8_t lu = doppelt ? 0xC8 : 0xC0, ru = doppelt ? 0xBC : 0xD9;
    // Both loops leave out the corners, which get their own characters at the end.
    for (int x = x1 + 1; x < x2; ++x) {
        v.SetzeZelle(x, y1, wa, attribut);
        v.SetzeZelle(x, y2, wa, attribut);
    }
    for (int y = y1 + 1; y < y2; ++y) {
        v.SetzeZelle(x1, y, se, attribut);
        v.SetzeZelle(x2, y, se, attribut);
    }
    v.SetzeZelle(x1, y1, lo, attribut);
    v.SetzeZelle(x2, y1, ro, attribut);
    v.SetzeZelle(x1, y2, lu, attribut);
    v.SetzeZelle(x2, y2, ru, attribut);
}

void RahmenMitTitel(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut, std::string_view titel,
                    bool doppelt) {
    RahmenZeichnen(v, x1, y1, x2, y2, attribut, doppelt);
    if (titel.empty()) return;
    // platz counts the cells between the corners. With x1 = 10, x2 = 29 and the title "Info",
    // platz is 18 and laenge 6 with the two blanks, so x is 17: the text stands in columns 18 to
    // 21, with six line cells left on either side.
    const int platz = x2 - x1 - 1;
    std::string_view t = titel.substr(0, static_cast<std::size_t>(std::max(platz - 2, 0)));
    const int laenge = static_cast<int>(t.size()) + 2;
    const int x = x1 + 1 + (platz - laenge) / 2;
    TextAusgeben(v, x, y1, " ", attribut);
    TextAusgeben(v, x + 1, y1, t, attribut);
    TextAusgeben(v, x + laenge - 1, y1, " ", attribut);
}

namespace {
// Remembers the current output window in f before replacing it, so that AusgabefensterZurueck can
// bring it back.
void AlsAusgabefenster(Videospeicher& v, Arbeitsfenster& f) {
    f.vorherX1 = v.FensterX1();
    f.vorherY1 = v.FensterY1();
    f.vorherX2 = v.FensterX2();
    f.vorherY2 = v.FensterY2();
    v.Fenster(f.x1, f.y1, f.x2, f.y2);
}

void AusgabefensterZurueck(Videospeicher& v, const Arbeitsfenster& f) {
    v.Fenster(f.vorherX1, f.vorherY1, f.vorherX2, f.vorherY2);
}
}  // namespace

bool FensterOeffnen(Videospeicher& v, Arbeitsfenster& f, int x1, int y1, int x2, int y2, std::uint8_t attribut) {
    // Tested before anything changes, so a refused call leaves the screen and a window already
    // open in f as they were.
    if (x1 < 1 || y1 < 1 || x2 > BildschirmSpalten || y2 > BildschirmZeilen || x1 > x2 || y1 > y2) return false;
    // A window still shown is removed first; otherwise its own contents would be saved as the
    // screen beneath. A hidden one is not on the screen and is simply dropped by the reset that
    // follows.
    if (f.sichtbar) FensterSchliessen(v, f);
    f = Arbeitsfenster{};
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.attribut = attribut;
    f.darunter = BereichSichern(v, x1, y1, x2, y2);
    // sichtbar and the output window must be set before FensterLeeren, which does nothing for a
    // window not shown and moves the cursor only in the current output window.
    f.offen = f.sichtbar = true;
    AlsAusgabefenster(v, f);
    FensterLeeren(v, f);
    return true;
}

void FensterLeeren(Videospeicher& v, Arbeitsfenster& f) {
    if (!f.sichtbar) return;
    FlaecheFuellen(v, f.x1, f.y1, f.x2, f.y2, f.attribut);
    // The cursor belongs to the output window, so it is moved only if that has exactly this
    // window's bounds; clearing a window lying under another leaves the other's cursor alone.
    if (v.FensterX1() == f.x1 && v.FensterY1() == f.y1 && v.FensterX2() == f.x2 && v.FensterY2() == f.y2)
        v.GeheZu(1, 1);
}

void FensterVerstecken(Videospeicher& v, Arbeitsfenster& f) {
    if (!f.offen || !f.sichtbar) return;
    // Contents and cursor must be read first, because the next steps overwrite the cells and
    // switch the output window.
    f.inhalt = BereichSichern(v, f.x1, f.y1, f.x2, f.y2);
    f.cursorX = v.CursorX();
    f.cursorY = v.CursorY();
    BereichZurueckschreiben(v, f.darunter);
    AusgabefensterZurueck(v, f);
    f.sichtbar = false;
}

void FensterZeigen(Videospeicher& v, Arbeitsfenster& f) {
    if (!f.offen || f.sichtbar) return;
    // The screen beneath is saved anew, as it may have changed while the window was hidden. The
    // output window is set before the cursor, whose position counts from that window's corner.
    f.darunter = BereichSichern(v, f.x1, f.y1, f.x2, f.y2);
    BereichZurueckschreiben(v, f.inhalt);
    AlsAusgabefenster(v, f);
    v.GeheZu(f.cursorX, f.cursorY);
    f.sichtbar = true;
}

void FensterSchliessen(Videospeicher& v, Arbeitsfenster& f) {
    if (!f.offen) return;
    // A hidden window has already given back its screen and output window; restoring again would
    // overwrite what was drawn since.
    if (f.sichtbar) {
        BereichZurueckschreiben(v, f.darunter);
        AusgabefensterZurueck(v, f);
    }
    f.offen = f.sichtbar = false;
}

}  // namespace vq

namespace vq {

Dialogkasten KastenOeffnen(Videospeicher& v, int breite, int hoehe, int dx, int dy, std::uint8_t innen,
                           std::uint8_t rahmen, std::string_view titel) {
    // At least 3 leaves one cell inside the frame; at most the screen size keeps the lower limit
    // of the clamps below from exceeding the upper one, which std::clamp requires.
    breite = std::clamp(breite, 3, BildschirmSpalten);
    hoehe = std::clamp(hoehe, 3, BildschirmZeilen);
    Dialogkasten k;
    // A width of 40 without shift gives columns 21 to 60. With dx = 30 the start would be 51 and
    // is held at 41, so the box ends at column 80.
    k.x1 = std::clamp((BildschirmSpalten - breite) / 2 + 1 + dx, 1, BildschirmSpalten + 1 - breite);
    k.y1 = std::clamp((BildschirmZeilen - hoehe) / 2 + 1 + dy, 1, BildschirmZeilen + 1 - hoehe);
    k.x2 = k.x1 + breite - 1;
    k.y2 = k.y1 + hoehe - 1;
    k.darunter = BereichSichern(v, k.x1, k.y1, k.x2, k.y2);
    // Shape and position are read before the cursor is hidden, or closing the box would restore a
    // hidden cursor.
    k.form = v.cursorform;
    k.cursorX = v.HardwareX();
    k.cursorY = v.HardwareY();
    v.cursorform = Cursorform::Versteckt;
    FlaecheFuellen(v, k.x1, k.y1, k.x2, k.y2, innen);
    RahmenMitTitel(v, k.x1, k.y1, k.x2, k.y2, rahmen, titel, true);
    return k;
}

void KastenSchliessen(Videospeicher& v, const Dialogkasten& k) {
    BereichZurueckschreiben(v, k.darunter);
    v.cursorform = k.form;
    v.HardwareCursor(k.cursorX, k.cursorY);
}

std::uint8_t Grossbuchstabe(std::uint8_t z) {
    if (z >= 'a' && z <= 'z') return static_cast<std::uint8_t>(z - 'a' + 'A');
    // The accented letters of CP437 have no fixed distance to their capitals (0x84 to 0x8E is 10,
    // 0x94 to 0x99 only 5), so each pair is listed.
    switch (z) {
        case 0x84: return 0x8E;  // ä
        case 0x94: return 0x99;  // ö
        case 0x81: return 0x9A;  // ü
        case 0x82: return 0x90;  // é
        case 0x86: return 0x8F;  // å
        case 0x87: return 0x80;  // ç
        case 0x91: return 0x92;  // æ
        case 0xA4: return 0xA5;  // ñ
        default: return z;
    }
}

}  // namespace vq
