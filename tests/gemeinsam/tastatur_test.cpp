/*
 * Feeds scripted keys, clicks and an end request through the headless platform and checks what the
 * key-reading functions hand back as scan code and character.
 */
#include "gemeinsam/tastatur.hpp"

#include <gtest/gtest.h>

#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, TasteVorhandenTrenntZeichenUndScancode) {
    EXPECT_FALSE(TasteVorhanden(b));
    k.kopflos.Drueck(tasten::F(3)).Tippen("a");
    // The function key comes first, with character 0 and scan code 61; the typed letter stays
    // queued and has scan code 0.
    std::optional<Taste> t = TasteVorhanden(b);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->zeichen, 0);
    EXPECT_EQ(t->scan, 61);
    t = TasteVorhanden(b);
    ASSERT_TRUE(t);  // a key typed ahead is not lost
    EXPECT_EQ(t->zeichen, 'a');
    EXPECT_EQ(t->scan, 0);
}

TEST_F(BildschirmTest, KlicksWerdenBeimTastenlesenUebergangen) {
    k.kopflos.Klick(5, 7).Drueck(tasten::Enter);
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    // The click does not end the read, but its column and row are left in b.
    TasteLesen(b, scan, zeichen);
    EXPECT_EQ(scan, 28);
    EXPECT_EQ(zeichen, 13);
    EXPECT_EQ(b.KlickSpalte, 5);
    EXPECT_EQ(b.KlickZeile, 7);
}

TEST_F(BildschirmTest, EndeAnforderungGibtEscImmerWieder) {
    k.kopflos.Ende();
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    // One end request is enough for repeated reads; without this a nested input loop could wait
    // for a key that does not come.
    for (int i = 0; i < 3; ++i) {
        TasteLesen(b, scan, zeichen);
        EXPECT_EQ(zeichen, 27);
    }
    EXPECT_TRUE(EndeAngefordert());
}
