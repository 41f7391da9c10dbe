// Small text conversions: whole numbers as number fields hold them.
#include "basis/texte.hpp"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Texte, GanzzahlLesenWieEinZahlenfeld) {
    struct Fall {
        const char* text;
        bool zahl;
        int wert;
    };
    const Fall faelle[] = {
        {"12", true, 12},    {"  7 ", true, 7},  {"1.500", true, 1500}, {"-3", true, -3}, {"+4", true, 4},
        {"0", true, 0},      {"", false, 0},     {"   ", false, 0},      {"-", false, 0}, {"+", false, 0},
        {"--2", false, 0},   {"1-", false, 0},   {"x1", false, 0},      {".", false, 0},
    };
    for (const Fall& f : faelle) {
        int wert = 99;
        EXPECT_EQ(GanzzahlLesen(f.text, wert), f.zahl) << f.text;
        EXPECT_EQ(wert, f.zahl ? f.wert : 99) << f.text;  // unchanged when it is no number
    }
}

TEST(Texte, AnzahlMitDemWortInSeinerZahl) {
    EXPECT_EQ(Anzahl(1, "Datum-Vorgabe", "Datum-Vorgaben"), "1 Datum-Vorgabe");
    EXPECT_EQ(Anzahl(0, "Datum-Vorgabe", "Datum-Vorgaben"), "0 Datum-Vorgaben");
    EXPECT_EQ(Anzahl(17, "Zusatztext", "Zusatztexte"), "17 Zusatztexte");
}

}  // namespace
}  // namespace vq
