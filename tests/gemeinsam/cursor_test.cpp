/*
 * Checks that hiding the cursor parks the hardware cursor on row 26, just below the 25 rows of the
 * screen.
 */
#include "gemeinsam/cursor.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, CursorVersteckenSetztIhnUnterDieLetzteZeile) {
    GeheZu(b, 20, 10);
    CursorVerstecken(b);
    EXPECT_EQ(v.HardwareY(), 26);
}
