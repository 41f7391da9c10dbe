/*
 * Tests the reading and writing of fixed binary fields inside a string: 16-bit words with the low
 * byte first, and text fields made of a length byte and a padded text. Each is written at a
 * position or appended and then read back.
 */
#include "basis/binaerfelder.hpp"

#include <gtest/gtest.h>

using namespace vq;

TEST(Wort16, NiedrigesByteZuerstUndMitVorzeichen) {
    struct Fall {
        int wert;
        std::string bytes;
        std::int16_t gelesen;
    };
    // Strings with a zero byte need their explicit length, or they would end at it. Of 0x12345
    // only the low 16 bits are kept, giving 0x2345.
    const Fall faelle[] = {
        {0, std::string("\x00\x00", 2), 0},
        {0x1234, "\x34\x12", 0x1234},
        {-1, "\xFF\xFF", -1},
        {0xFFFF, "\xFF\xFF", -1},
        {-32768, std::string("\x00\x80", 2), -32768},
        {0x12345, std::string("\x45\x23", 2), 0x2345},
    };
    for (const Fall& f : faelle) {
        std::string s = "ab";
        Wort16Schreiben(s, 1, f.wert);
        EXPECT_EQ(s, "a" + f.bytes) << f.wert;  // the second byte is overwritten, one is appended
        EXPECT_EQ(Wort16Lesen(s, 1), f.gelesen) << f.wert;
    }
    std::string angehaengt;
    Wort16Schreiben(angehaengt, 0, 0x0102);
    Wort16Schreiben(angehaengt, angehaengt.size(), 0x0304);
    EXPECT_EQ(angehaengt, "\x02\x01\x04\x03");
}

TEST(Textfeld, LaengenbyteTextUndNullbytes) {
    std::string s;
    TextfeldAnhaengen(s, "abc", 5);
    TextfeldAnhaengen(s, "zu lang", 3);
    // The literals are split because "abc" would otherwise be read as further hex digits of \x03.
    EXPECT_EQ(s, std::string("\x03"
                             "abc\0\0"
                             "\x03"
                             "zu ",
                             10));
    EXPECT_EQ(TextfeldLesen(s, 0, 5), "abc");
    // The first field takes 1 + 5 bytes, so the second starts at 6.
    EXPECT_EQ(TextfeldLesen(s, 6, 3), "zu ");
    // A length byte beyond the field reads the field only.
    EXPECT_EQ(TextfeldLesen(std::string("\x09"
                                        "xyz",
                                        4),
                            0, 3),
              "xyz");
}
