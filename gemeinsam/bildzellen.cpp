/*
 * Turns absolute columns and rows into cell accesses on the platform's video. Runs of text or
 * attributes share one helper that maps linear positions back to cells, so they wrap and clip
 * alike. Single characters and frames go straight to the cell and take the current text attribute,
 * which callers therefore set first.
 */
#include "gemeinsam/bildzellen.hpp"

#include <cctype>

namespace vq {

namespace {

// Writes cells linearly from (x, y) as video memory does: past column 80 the
// next row follows. Nothing is written beyond the end of the screen.
template <typename Zelle>
void Linear(int x, int y, int anzahl, Zelle zelle) {
    // From column 79 of row 1, four cells give positions 78 to 81: columns 79 and 80, then 1 and 2
    // of row 2.
    const int start = (y - 1) * BildschirmSpalten + (x - 1);
    for (int i = 0; i < anzahl; ++i) {
        const int pos = start + i;
        if (pos < 0 || pos >= BildschirmSpalten * BildschirmZeilen) continue;
        zelle(pos % BildschirmSpalten + 1, pos / BildschirmSpalten + 1, i);
    }
}

}  // namespace

void ZeichenSchreiben(Bildschirm& b, int x, int y, std::uint8_t ch) {
    b.p.video.SetzeZelle(x, y, ch, b.p.video.textAttribut);
}

std::uint8_t ZeichenLesen(const Bildschirm& b, int x, int y) { return b.p.video.Zeichen(x, y); }

void TextSchreiben(Bildschirm& b, int x, int y, std::uint8_t attr, std::string_view text) {
    text = text.substr(0, 80);
    Linear(x, y, static_cast<int>(text.size()), [&](int sx, int sy, int i) {
        b.p.video.SetzeZelle(sx, sy, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attr);
    });
}

void TextEinsetzen(Bildschirm& b, int x, int y, std::string_view text) {
    text = text.substr(0, 80);
    Linear(x, y, static_cast<int>(text.size()), [&](int sx, int sy, int i) {
        b.p.video.SetzeZeichen(sx, sy, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
    });
}

void AttributSetzen(Bildschirm& b, int x, int y, int anzahl, std::uint8_t attr) {
    // The background is dropped below 0x70: 0x1E becomes 15, while 0x74 becomes 0x70 and 0x78 or
    // above 0x7F.
    if (Monochrom(b)) {
        if (attr < 0x70) attr = (attr % 16) < 8 ? 7 : 15;
        else if (attr <= 0x77) attr = 0x70;
        else attr = 0x7F;
    }
    Linear(x, y, anzahl, [&](int sx, int sy, int) { b.p.video.SetzeAttribut(sx, sy, attr); });
}

void RahmenFenster(Bildschirm& b, int x1, int y1, int x2, int y2) {
    ZeichenSchreiben(b, x1, y1, 0xC9);
    for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y1, 0xCD);
    ZeichenSchreiben(b, x2, y1, 0xBB);
    for (int y = y1 + 1; y <= y2 - 1; ++y) {
        ZeichenSchreiben(b, x1, y, 0xBA);
        ZeichenSchreiben(b, x2, y, 0xBA);
    }
    ZeichenSchreiben(b, x1, y2, 0xC8);
    for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y2, 0xCD);
    ZeichenSchreiben(b, x2, y2, 0xBC);
    if (x1 + 1 < x2 - 1 && y1 + 1 < y2 - 1) {
        b.p.video.Fenster(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
        b.p.video.FensterLoeschen();
    } else {
        // With one inside row, as in a frame from row 5 to 7, that row is blanked cell by cell and
        // the current window stays unchanged.
        for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y1 + 1, ' ');
    }
}

std::uint16_t ZahlLesen(const Bildschirm& b, int x, int y) {
    auto ziffer = [&](int sx) { return std::isdigit(ZeichenLesen(b, sx, y)) != 0; };
    // Starting left of x also finds a number ending just before it: with 120 in columns 10 to 12,
    // x = 12 and x = 13 both give 120.
    int pos = x - 1;
    while (pos >= 1 && ziffer(pos)) --pos;
    ++pos;
    unsigned long wert = 0;
    int n = 0;
    // Stopping after six digits keeps the value below 1000000, so it cannot overflow before the
    // 16-bit check.
    for (; pos <= 80 && n < 6 && ziffer(pos); ++pos, ++n) wert = wert * 10 + (ZeichenLesen(b, pos, y) - '0');
    return wert > 65535 ? 0 : static_cast<std::uint16_t>(wert);
}

void AttributWeiss(Bildschirm& b) { b.p.video.textAttribut = 15; }

}  // namespace vq
