#include "gemeinsam/bildzellen.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, FarbeBehaeltAttributeUndSchreibtUeberDieZeileHinaus) {
    BildschirmInit(b);
    AttributSetzen(b, 80, 1, 2, 0x1E);
    EXPECT_EQ(v.Attribut(80, 1), 0x1E);
    EXPECT_EQ(v.Attribut(1, 2), 0x1E);  // video memory runs on into the next row
    TextSchreiben(b, 79, 25, 0x4F, "abcd");
    EXPECT_EQ(ZeileText(v, 25, 79, 2), "ab");  // nothing beyond the end of the screen
    v.textAttribut = 3;
    TextSchreiben(b, 1, 2, 0x4F, "x");
    EXPECT_EQ(v.textAttribut, 3);
    TextEinsetzen(b, 1, 2, "yz");
    EXPECT_EQ(v.Attribut(1, 2), 0x4F);
    EXPECT_EQ(v.Attribut(2, 2), 7);
    EXPECT_EQ(ZeileText(v, 2, 1, 2), "yz");
}

TEST_F(BildschirmTest, RahmenFensterMachtInnenraumZumFenster) {
    TextSchreiben(b, 1, 1, 7, std::string(80, 'x'));
    RahmenFenster(b, 5, 3, 75, 15);
    EXPECT_EQ(ZeileText(v, 3, 5, 3), "╔══");
    EXPECT_EQ(ZeileText(v, 15, 74, 2), "═╝");
    EXPECT_EQ(ZeileText(v, 9, 5, 2), "║ ");
    EXPECT_EQ(v.FensterX1(), 6);
    EXPECT_EQ(v.FensterY2(), 14);
    RahmenFenster(b, 1, 1, 10, 3);  // too flat: only the row inside is blanked
    EXPECT_EQ(ZeileText(v, 2, 1, 10), "║        ║");
}

TEST_F(BildschirmTest, ZahlLesenLiestZahlUmDieSpalte) {
    TextEinsetzen(b, 1, 5, " 1234 x 56 1234567");
    EXPECT_EQ(ZahlLesen(b, 4, 5), 1234);  // starts left of x, inside the number
    EXPECT_EQ(ZahlLesen(b, 2, 5), 1234);
    EXPECT_EQ(ZahlLesen(b, 9, 5), 56);
    EXPECT_EQ(ZahlLesen(b, 7, 5), 0);
    EXPECT_EQ(ZahlLesen(b, 12, 5), 0);  // 123456: more than 16 bits
}
