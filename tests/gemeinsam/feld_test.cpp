// A mask's field: its place on the screen whatever the output window, its
// text shown padded to its width, and the editor run there.
#include "gemeinsam/feld.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/textfenster.hpp"
#include "plattform/kopflos.hpp"

namespace vq {
namespace {

struct FeldTest : ::testing::Test {
    KopflosePlattform k;
    Bildschirm b{k.p};
};

TEST_F(FeldTest, ImFensterGibtDenPlatzAufDemBildschirm) {
    Fenster(b, 11, 6, 60, 20);
    const Feld f = FeldImFenster(b, 3, 2, 4, Feldart::Ganzzahl, 7);
    EXPECT_EQ(f.x, 13);
    EXPECT_EQ(f.y, 7);
    EXPECT_EQ(f.breite, 4);
    EXPECT_EQ(f.art, Feldart::Ganzzahl);
    EXPECT_EQ(f.hilfethema, 7);
}

TEST_F(FeldTest, ZeigenFuelltAufUndSchneidetAb) {
    constexpr Feld f{20, 3, 5, Feldart::Text};
    FeldZeigen(b, f, 0x70, "abcdefg");
    EXPECT_EQ(ZeileText(k.p.video, 3, 20, 6), "abcde ");
    FeldZeigen(b, f, 0x0F, "xy");
    EXPECT_EQ(ZeileText(k.p.video, 3, 20, 5), "xy   ");
    EXPECT_EQ(k.p.video.Attribut(24, 3), 0x0F);
}

// The field is edited at its screen place also inside a smaller window;
// F1 leaves it (no help at this level).
TEST_F(FeldTest, BearbeitenAmPlatzImFenster) {
    Fenster(b, 11, 6, 60, 20);
    constexpr Feld f{30, 10, 6, Feldart::Gross};
    k.kopflos.Tippen("abc").Drueck(tasten::F(1));
    std::string text;
    EXPECT_EQ(FeldBearbeiten(b, f, text), Feldende::F1);
    EXPECT_EQ(ZeileText(k.p.video, 10, 30, 3), "ABC");
    k.kopflos.Tippen("z").Drueck(tasten::Tab);
    EXPECT_EQ(FeldBearbeiten(b, f, text), Feldende::Fertig);
    EXPECT_EQ(text.substr(0, 1), "Z");
    EXPECT_EQ(ZeileText(k.p.video, 10, 30, 1), "Z");
}

}  // namespace
}  // namespace vq
