/*
 * Checks the header in row 1, with title, optional addition, date and clock, and the clearing of
 * the work area below it. The tests set fields of the screen object, call the drawing function and
 * compare the cells with a clock held at a fixed time.
 */
#include "gemeinsam/kopfzeile.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, KopfzeileMitDatumUndLaufenderUhr) {
    k.uhr.zeit = {1995, 3, 4, 9, 5, 58, 6};
    b.Kopfzeile = "VQ-TEST";
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1), "VQ-TEST" + std::string(52, ' ') + " 4. 3.1995 /  9: 5:58");
    EXPECT_EQ(v.Attribut(1, 1), 0x70);
    EXPECT_EQ(v.Attribut(80, 1), 0x70);
    // Three seconds pass before the key arrives, so the clock must move on during the wait:
    // 9:05:58 becomes 9:06:01, shown with blanks instead of leading zeros.
    k.kopflos.Pause(3).Tippen("x");
    const std::optional<Taste> t = TasteMitUhr(b);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->zeichen, 'x');
    EXPECT_EQ(ZeileText(v, 1, 73, 8), " 9: 6: 1");
}

TEST_F(BildschirmTest, KopfzeilenzusatzRechtsImTitelfeld) {
    k.uhr.zeit = {1995, 3, 4, 9, 5, 58, 6};
    b.Kopfzeile = " Kalender aufbauen";
    b.KopfzeileZusatz = "Verzeichnis kal/D/";
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1),
              " Kalender aufbauen" + std::string(22, ' ') + "Verzeichnis kal/D/  4. 3.1995 /  9: 5:58");
    // Too long for the room: the end of the path stays, after a blank.
    b.KopfzeileZusatz = "Verzeichnis /home/anna/projekte/planung/kalender/laender/BAY/";
    // Title and addition share columns 1 to 59. The title with its blank takes 19 and the closing
    // blank one, which leaves 39: three dots and the last 36 characters of the path.
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1, 1, 59), " Kalender aufbauen ...ojekte/planung/kalender/laender/BAY/ ");
    EXPECT_EQ(v.Attribut(40, 1), 0x70);
}

TEST_F(BildschirmTest, ArbeitsflaecheLoeschenLaesstStatuszeile) {
    TextSchreiben(b, 1, 10, 7, "Inhalt");
    TextSchreiben(b, 1, 25, 7, "Statuszeile");
    b.Kopfzeile = "VQ-TEST";
    // Row 10 has its text at column 1, outside this window. Clearing must reach it all the same
    // and set the window back to the full 80 by 25.
    Fenster(b, 10, 5, 40, 20);
    ArbeitsflaecheLoeschen(b);
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(v, 10)), "");
    EXPECT_EQ(ZeileText(v, 25, 1, 11), "Statuszeile");
    EXPECT_EQ(ZeileText(v, 1, 1, 7), "VQ-TEST");
    EXPECT_TRUE(b.KopfzeileAktiv);
    EXPECT_EQ(v.FensterX1(), 1);
    EXPECT_EQ(v.FensterY1(), 1);
    EXPECT_EQ(v.FensterX2(), 80);
    EXPECT_EQ(v.FensterY2(), 25);
}
