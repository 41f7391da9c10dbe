/*
 * Checks the two steps from typed text to a calendar year: JahrtextErgaenzen adds the century to
 * two digits, and JahrtextFehler accepts four digits within the limits and hands out the number.
 */
#include "kalender/kern/jahrtext.hpp"

#include <gtest/gtest.h>

using namespace vq;

TEST(Jahrtext, ZweiStellenBekommenIhrJahrhundert) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // The century turns between 49 and 50. Text of any other length comes back unchanged and is
    // left to JahrtextFehler.
    const Fall faelle[] = {{"95", "1995"},   {"49", "2049"}, {"50", "1950"}, {"00", "2000"},
                           {"1995", "1995"}, {"5", "5"},     {"123", "123"}, {"", ""}};
    for (const Fall& f : faelle) EXPECT_EQ(JahrtextErgaenzen(f.ein), f.aus) << f.ein;
}

TEST(Jahrtext, NurVierZiffernVon1950Bis2049) {
    const std::string_view keinJahr = "Kalenderjahr falsch eingegeben";
    struct Fall {
        const char* text;
        std::string_view fehler;
        int jahr;
    };
    // Form comes before range: 01995 fails for its five characters, -995 for its sign.
    const Fall faelle[] = {{"1950", "", 1950},
                           {"2049", "", 2049},
                           {"1995", "", 1995},
                           {"1949", KalenderjahrBereichFehler, 0},
                           {"2050", KalenderjahrBereichFehler, 0},
                           {"1900", KalenderjahrBereichFehler, 0},
                           {"2100", KalenderjahrBereichFehler, 0},
                           {"195", keinJahr, 0},
                           {"5", keinJahr, 0},
                           {"", keinJahr, 0},
                           {"-995", keinJahr, 0},
                           {"19 5", keinJahr, 0},
                           {"20-5", keinJahr, 0},
                           {"01995", keinJahr, 0}};
    for (const Fall& f : faelle) {
        // No accepted year is -1, so a write on failure would show.
        std::int16_t jahr = -1;
        EXPECT_EQ(JahrtextFehler(f.text, jahr), f.fehler) << f.text;
        EXPECT_EQ(jahr, f.fehler.empty() ? f.jahr : -1) << f.text;  // unchanged on failure
    }
}
