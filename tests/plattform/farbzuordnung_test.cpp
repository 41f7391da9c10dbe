/*
 * Checks how PC text attributes become terminal colours and styles. TerminalFarbe renumbers a
 * single colour, and AttributDarstellung splits an attribute byte into foreground and background
 * and fits them to 16 colours, 8 colours or none.
 */
#include "plattform/farbzuordnung.hpp"

#include <gtest/gtest.h>

using namespace vq;

// PC numbers have blue in bit 0 and red in bit 2, the terminal the reverse. So 1 and 4 swap, 3 and
// 6 swap, and the bright bit 8 stays.
TEST(Farbzuordnung, PcFarbenInTerminalReihenfolge) {
    // PC: black, blue, green, cyan, red, magenta, brown, light grey, then bright.
    const int erwartet[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(TerminalFarbe(i), erwartet[i]) << i;
}

TEST(Farbzuordnung, SechzehnFarben) {
    struct Fall {
        std::uint8_t attr;
        int vorne, hinten;
    };
    // The low four bits are the foreground, the high four the background: 0x1E gives 14 -> 11 and
    // 1 -> 4. The top bit means a bright background here: 0x9F gives 9 -> 12.
    for (const Fall& f : {Fall{0x07, 7, 0}, Fall{0x0F, 15, 0}, Fall{0x1E, 11, 4}, Fall{0x70, 0, 7}, Fall{0x4F, 15, 1},
                          Fall{0x9F, 15, 12}, Fall{0xF0, 0, 15}}) {
        const Darstellung d = AttributDarstellung(f.attr, Farbtiefe::Sechzehn);
        EXPECT_EQ(d.vordergrund, f.vorne) << int(f.attr);
        EXPECT_EQ(d.hintergrund, f.hinten) << int(f.attr);
        EXPECT_FALSE(d.fett || d.invers || d.unsichtbar);
    }
}

TEST(Farbzuordnung, AchtFarbenHellAlsFett) {
    const Darstellung d = AttributDarstellung(0x9E, Farbtiefe::Acht);  // yellow on blue, blink
    // Foreground 14 becomes 11, shown as 3 plus bold; background 9 becomes 12, shown as plain 4.
    EXPECT_EQ(d.vordergrund, 3);
    EXPECT_EQ(d.hintergrund, 4);
    EXPECT_TRUE(d.fett);
    EXPECT_FALSE(AttributDarstellung(0x17, Farbtiefe::Acht).fett);
}

TEST(Farbzuordnung, Einfarbig) {
    struct Fall {
        std::uint8_t attr;
        bool fett, invers, unterstrichen, unsichtbar;
    };
    // Without colours 0x01 turns into underlining and 0x00 into invisible text. A background alone
    // does not decide on inverse: 0x1E stays bold only.
    for (const Fall& f : {Fall{0x07, false, false, false, false}, Fall{0x0F, true, false, false, false},
                          Fall{0x70, false, true, false, false}, Fall{0x7F, true, true, false, false},
                          Fall{0x01, false, false, true, false}, Fall{0x00, false, false, false, true},
                          Fall{0x1E, true, false, false, false}, Fall{0x40, false, true, false, false}}) {
        const Darstellung d = AttributDarstellung(f.attr, Farbtiefe::Keine);
        EXPECT_EQ(d.fett, f.fett) << int(f.attr);
        EXPECT_EQ(d.invers, f.invers) << int(f.attr);
        EXPECT_EQ(d.unterstrichen, f.unterstrichen) << int(f.attr);
        EXPECT_EQ(d.unsichtbar, f.unsichtbar) << int(f.attr);
    }
}
