/*
 * Checks that whatever is drawn over the text screen can be taken away again without a trace. The
 * tests fill a Videospeicher with a pattern, take a byte copy, open or hide a window or box over
 * it and compare the bytes afterwards. Rows and columns count from 1 on a screen of 80 by 25, and
 * each cell takes two bytes, character then attribute. A window saves its background afresh when
 * it is shown again, so the order of hiding, drawing and showing decides what closing brings back.
 */
#include "oberflaeche/bereich.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

std::vector<std::uint8_t> Abbild(const Videospeicher& v) { return {v.Bytes(), v.Bytes() + VideospeicherGroesse}; }

// Letters step by 7 from column to column and by 1 from row to row, so a copy shifted by one cell
// differs from the original.
void Muster(Videospeicher& v) {
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            v.SetzeZelle(x, y, static_cast<std::uint8_t>('A' + (x * 7 + y) % 26), static_cast<std::uint8_t>(x + y));
}

TEST(Bildausschnitt, SichernUndZurueckschreibenAuchAmRand) {
    Videospeicher v;
    Muster(v);
    const auto vorher = Abbild(v);
    const Bildausschnitt b = BereichSichern(v, 75, 23, 90, 30);  // cut to 75-80, 23-25
    EXPECT_EQ(b.x2, 80);
    EXPECT_EQ(b.y2, 25);
    EXPECT_EQ(b.zellen.size(), 6u * 3u);
    // Wipes the screen, so that what is read below can only come from the saved area.
    FlaecheFuellen(v, 1, 1, 80, 25, 0x07);
    BereichZurueckschreiben(v, b);
    // Byte index of a cell: row less 1 times 80, plus column less 1, times 2. Column 78 in row 24
    // gives 23 * 80 + 77; the attribute is one byte further on.
    EXPECT_EQ(v.Zeichen(78, 24), vorher[(23 * 80 + 77) * 2]);
    EXPECT_EQ(v.Attribut(80, 25), vorher[(24 * 80 + 79) * 2 + 1]);
    EXPECT_EQ(v.Zeichen(74, 24), ' ');  // outside the area: untouched
    EXPECT_TRUE(BereichSichern(v, 10, 10, 5, 5).Leer());
}

TEST(Arbeitsfenster, OeffnenVersteckenZeigenSchliessen) {
    Videospeicher v;
    Muster(v);
    const auto anfang = Abbild(v);
    Arbeitsfenster f;
    // Rows 1 and 25 stay outside the window, and output is confined to rows 2 to 24.
    ASSERT_TRUE(FensterOeffnen(v, f, 1, 2, 80, 24, 0x0F));
    EXPECT_EQ(v.FensterY1(), 2);
    EXPECT_EQ(v.FensterY2(), 24);
    EXPECT_EQ(ZeileText(v, 2), std::string(80, ' '));
    EXPECT_EQ(v.Attribut(40, 12), 0x0F);
    EXPECT_EQ(v.Zeichen(1, 1), anfang[0]);  // row 1 stays
    v.Schreiben("Version 3.2");
    const auto mitText = Abbild(v);

    FensterVerstecken(v, f);
    EXPECT_EQ(Abbild(v), anfang);
    EXPECT_EQ(v.FensterY1(), 1);
    EXPECT_EQ(v.FensterY2(), 25);
    FlaecheFuellen(v, 1, 1, 80, 25, 0x70, '#');  // a command draws over everything
    const auto befehl = Abbild(v);

    FensterZeigen(v, f);
    // Showing brings back text and cursor: the text has 11 characters, so the cursor stands in
    // column 12.
    EXPECT_EQ(ZeileText(v, 2, 1, 11), "Version 3.2");
    EXPECT_EQ(v.CursorX(), 12);
    EXPECT_EQ(ZeileText(v, 1), std::string(80, '#'));
    const auto gezeigt = Abbild(v);
    // A row is 160 bytes, so this span is rows 2 to 24, the window without the rows around it.
    EXPECT_EQ(std::vector<std::uint8_t>(gezeigt.begin() + 160, gezeigt.begin() + 24 * 160),
              std::vector<std::uint8_t>(mitText.begin() + 160, mitText.begin() + 24 * 160));

    FensterLeeren(v, f);
    EXPECT_EQ(ZeileText(v, 2), std::string(80, ' '));
    FensterSchliessen(v, f);
    EXPECT_EQ(Abbild(v), befehl);  // what lay under it when it was shown again
    EXPECT_FALSE(f.offen);
}

TEST(Arbeitsfenster, UngueltigesRechteckWirdAbgelehnt) {
    Videospeicher v;
    Arbeitsfenster f;
    // Column 0 is off the screen; in the next call the right edge lies left of the left one.
    EXPECT_FALSE(FensterOeffnen(v, f, 0, 2, 80, 24, 7));
    EXPECT_FALSE(FensterOeffnen(v, f, 10, 5, 9, 6, 7));
    EXPECT_FALSE(f.offen);
}

TEST(Dialogkasten, MitteVersatzUndRand) {
    Videospeicher v;
    const auto vorher = Abbild(v);
    Dialogkasten k = KastenOeffnen(v, 11, 3, 6, 6, 0x1F, 0x1B, "T");
    // Eleven columns centred in 80 start at 35, and three rows in 25 start at 12; the offset of 6
    // moves both.
    EXPECT_EQ(k.x1, 41);
    EXPECT_EQ(k.y1, 18);
    EXPECT_EQ(ZeileText(v, 18, 41, 11), "╔═══ T ═══╗");
    EXPECT_EQ(v.cursorform, Cursorform::Versteckt);
    KastenSchliessen(v, k);
    EXPECT_EQ(Abbild(v), vorher);
    EXPECT_EQ(v.cursorform, Cursorform::Normal);
    k = KastenOeffnen(v, 20, 5, 100, 100, 0x1F, 0x1B);  // pushed to the bottom right corner
    EXPECT_EQ(k.x2, 80);
    EXPECT_EQ(k.y2, 25);
}

TEST(Grossbuchstabe, BuchstabenUndUmlaute) {
    EXPECT_EQ(Grossbuchstabe('a'), 'A');
    EXPECT_EQ(Grossbuchstabe('Z'), 'Z');
    // Code page 437 keeps its umlauts away from the ASCII letters, so each has its own pair: ä, ö
    // and ü to Ä, Ö and Ü.
    EXPECT_EQ(Grossbuchstabe(0x84), 0x8E);
    EXPECT_EQ(Grossbuchstabe(0x94), 0x99);
    EXPECT_EQ(Grossbuchstabe(0x81), 0x9A);
    EXPECT_EQ(Grossbuchstabe('1'), '1');
}

}  // namespace
