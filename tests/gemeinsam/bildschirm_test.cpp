/*
 * Checks how colour attributes turn into monochrome ones: the headless platform must be set to
 * monochrome before BildschirmInit, then each attribute written through AttributSetzen is read
 * back from both cells it covers.
 */
#include "gemeinsam/bildschirm.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/bildzellen.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, MonochromBildetAttributeAb) {
    k.kopflos.monochrom = true;
    BildschirmInit(b);
    ASSERT_EQ(b.Bildschirmsegment, 0xB000);
    const struct {
        std::uint8_t ein, aus;
    } faelle[] = {{0x1E, 15}, {0x70, 0x70}, {0x17, 7}, {0x75, 0x70}, {0x78, 0x7F}, {0x4F, 15}};
    for (const auto& f : faelle) {
        AttributSetzen(b, 3, 4, 2, f.ein);
        EXPECT_EQ(v.Attribut(3, 4), f.aus) << int(f.ein);
        EXPECT_EQ(v.Attribut(4, 4), f.aus) << int(f.ein);
    }
}
