// Small text conversions: whole numbers as number fields hold them.
#include "basis/texte.hpp"

#include <gtest/gtest.h>

#include "plattform/cp437.hpp"

namespace vq {
namespace {

// Surrounding blanks and the dots between thousands are skipped, and one leading sign is accepted.
// At least one digit is required, so a sign or a dot alone is no number.
TEST(Texte, GanzzahlLesenWieEinZahlenfeld) {
    struct Fall {
        const char* text;
        bool zahl;
        int wert;
    };
    const Fall faelle[] = {
        {"12", true, 12},  {"  7 ", true, 7}, {"1.500", true, 1500}, {"-3", true, -3}, {"+4", true, 4},
        {"0", true, 0},    {"", false, 0},    {"   ", false, 0},     {"-", false, 0},  {"+", false, 0},
        {"--2", false, 0}, {"1-", false, 0},  {"x1", false, 0},      {".", false, 0},
    };
    for (const Fall& f : faelle) {
        // 99 appears in no case, so a value written despite a failure would be noticed.
        int wert = 99;
        EXPECT_EQ(GanzzahlLesen(f.text, wert), f.zahl) << f.text;
        EXPECT_EQ(wert, f.zahl ? f.wert : 99) << f.text;  // unchanged when it is no number
    }
}

TEST(Texte, AnzahlMitDemWortInSeinerZahl) {
    EXPECT_EQ(Anzahl(1, "Datum-Vorgabe", "Datum-Vorgaben"), "1 Datum-Vorgabe");
    // Zero takes the plural; only 1 takes the singular.
    EXPECT_EQ(Anzahl(0, "Datum-Vorgabe", "Datum-Vorgaben"), "0 Datum-Vorgaben");
    EXPECT_EQ(Anzahl(17, "Zusatztext", "Zusatztexte"), "17 Zusatztexte");
}

TEST(Texte, Umwandlungen) {
    // An empty date keeps its two separators, as a blank date field shows them.
    EXPECT_EQ(DatumAnzeige(""), "..");
    EXPECT_EQ(DatumAnzeige("19950302"), "02.03.1995");
    EXPECT_EQ(DatumSpeicher("02.03.1995"), "19950302");
    // A negative count gives an empty string instead of a huge length.
    EXPECT_EQ(Zeichenkette(-1, 'x'), "");
    EXPECT_EQ(Zeichenkette(3, 'x'), "xxx");
    EXPECT_EQ(Grossbuchstaben("aäöüz1"_cp), std::string("AÄÖÜZ1"_cp));
}

TEST(Texte, DruckbarMachtSteuerzeichenZuFragezeichen) {
    // The literal is split so that E does not extend the hex escape.
    EXPECT_EQ(Druckbar("A\x1b"
                       "E\rB\nC\x7f\f\t"),
              "A?E?B?C???");
    // The length is passed because the text would otherwise end at the zero byte.
    EXPECT_EQ(Druckbar(std::string("x\0y", 3)), "x?y");
    const std::string cp437 =
        "Gr\x94\xe1"
        "e \xc4 \xb3\xc4";  // code page 437 stays
    EXPECT_EQ(Druckbar(cp437), cp437);
}

// Stricter than GanzzahlLesen: blanks, signs and dots are refused, and so is empty text.
TEST(Texte, NurZiffern) {
    const struct {
        const char* text;
        bool ziffern;
    } faelle[] = {
        {"", false},    {"0", true},   {"1995", true}, {" 12", false},
        {"12 ", false}, {"-1", false}, {"1.5", false}, {"x9", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(NurZiffern(f.text), f.ziffern) << '"' << f.text << '"';
}

}  // namespace
}  // namespace vq
