#include "plattform/textdatei.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace vq;

TEST(Textdatei, FormErkennen) {
    struct Fall {
        std::string bytes;
        bool utf8, bom;
        std::string_view zeilenende;
    };
    const std::vector<Fall> faelle = {
        {"", true, false, "\r\n"},                 // a new file
        {"A=1\r\nB=2\r\n", false, false, "\r\n"},  // ASCII stays as it is
        {"A=1\nB=2", false, false, "\n"},
        {"A=M\xC3\xBCller\n", true, false, "\n"},            // "Müller" in UTF-8
        {"A=M\x81ller\r\n", false, false, "\r\n"},           // "Müller" in code page 437
        {"A=\xC3\xA4\r\nB=\x84\r\n", false, false, "\r\n"},  // mixed: not UTF-8
        {"\xEF\xBB\xBF"
         "A=1\n",
         true, true, "\n"},
        {"A=1\r\nB=2\n", false, false, "\r\n"},  // any CR LF keeps CR LF
    };
    for (const Fall& f : faelle) {
        const Textform t = TextformErkennen(f.bytes);
        EXPECT_EQ(t.utf8, f.utf8) << f.bytes;
        EXPECT_EQ(t.bom, f.bom) << f.bytes;
        EXPECT_EQ(t.zeilenende, f.zeilenende) << f.bytes;
    }
}

TEST(Textdatei, GueltigesUtf8) {
    for (const char* gut : {"", "abc", "\xC3\xA4", "\xE2\x80\x93", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(GueltigesUtf8(gut)) << gut;
    for (const char* schlecht : {"\x84", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(GueltigesUtf8(schlecht)) << schlecht;
}

TEST(Textdatei, InCp437UndZurueck) {
    EXPECT_EQ(TextInCp437("M\xC3\xBCller\r\n"), "M\x81ller\r\n");
    EXPECT_EQ(TextInCp437("\xEF\xBB\xBF"
                          "A=\xE2\x82\xAC"),
              "A=?");  // no byte order mark; "€" has no CP437 byte
    EXPECT_EQ(TextInCp437("M\x81ller"), "M\x81ller");
    // Behind a byte order mark, bad sequences become "?" each; an overlong one
    // must not turn into a Ctrl-Z that would end the text.
    EXPECT_EQ(TextInCp437("\xEF\xBB\xBF"
                          "A\xC0\x9A"
                          "B\xC3"),
              "A??B?");
    Textform utf8;
    EXPECT_EQ(TextInForm("M\x81ller\r\n", utf8), "M\xC3\xBCller\r\n");
    Textform alt;
    alt.utf8 = false;
    EXPECT_EQ(TextInForm("M\x81ller\r\n", alt), "M\x81ller\r\n");
}

TEST(Textdatei, Zeilen) {
    struct Fall {
        std::string text;
        std::vector<std::string_view> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"", {}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\r\r\n\nB\r", {"A", "", "B"}},  // every CR at a line's end belongs to the line end
        {"A\rB\n", {"A\rB"}},              // one inside stays
        {"A\nB\x1A"
         "C\n",
         {"A", "B"}},  // Ctrl-Z ends the text
    };
    for (const Fall& f : faelle) EXPECT_EQ(TextZeilen(f.text), f.zeilen) << f.text;
}
