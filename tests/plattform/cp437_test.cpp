/*
 * Checks the conversion between UTF-8 and code page 437 for literals, whole text files and single
 * characters.
 */
#include "plattform/cp437.hpp"

#include <gtest/gtest.h>

using namespace vq;

TEST(Cp437, LiteraleWerdenBeimUebersetzenUmgewandelt) {
    constexpr std::string_view t = "äöüÄÖÜß╔═╗·"_cp;
    // Each of the eleven characters becomes one byte, although UTF-8 needs two or three.
    static_assert(t.size() == 11);
    EXPECT_EQ(t, std::string_view("\x84\x94\x81\x8E\x99\x9A\xE1\xC9\xCD\xBB\xFA"));
}

TEST(Cp437, TextdateiFormCp437OderUtf8) {
    const std::string text =
        "Gr\x94\xe1"
        "e \xb3\r\nB\x1b"
        "E\f\r\n";
    EXPECT_EQ(TextdateiForm(text, false), text);
    EXPECT_EQ(TextdateiForm(text, true),
              "Größe │\nB\x1b"
              "E\f\n");  // control characters stay
}

TEST(Cp437, HinUndZurueck) {
    for (int b = 32; b < 256; ++b) {
        const std::string cp(1, static_cast<char>(b));

        EXPECT_EQ(Utf8ZuCp437(Cp437ZuUtf8(cp)), cp) << b;
    }
    // A character that the code page lacks becomes a question mark.
    EXPECT_EQ(Utf8ZuCp437("€"), "?");
}
