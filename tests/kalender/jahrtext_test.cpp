#include "kalender/jahrtext.hpp"

#include <gtest/gtest.h>

using namespace vq;

TEST(Jahrtext, ZweiStellenBekommenIhrJahrhundert) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {{"95", "1995"}, {"49", "2049"}, {"50", "1950"}, {"00", "2000"},
                           {"1995", "1995"}, {"5", "5"}, {"123", "123"}, {"", ""}};
    for (const Fall& f : faelle) EXPECT_EQ(JahrtextErgaenzen(f.ein), f.aus) << f.ein;
}

TEST(Jahrtext, NurVierZiffernVon1900Bis2100) {
    struct Fall {
        const char* text;
        bool gueltig;
        int jahr;
    };
    const Fall faelle[] = {{"1900", true, 1900}, {"2100", true, 2100}, {"1995", true, 1995},
                           {"1899", false, 0},  {"2101", false, 0},  {"195", false, 0},
                           {"5", false, 0},     {"", false, 0},      {"-995", false, 0},
                           {"19 5", false, 0},  {"20-5", false, 0},  {"01995", false, 0}};
    for (const Fall& f : faelle) {
        std::int16_t jahr = -1;
        EXPECT_EQ(JahrtextGueltig(f.text, jahr), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_EQ(jahr, f.jahr);
        } else {
            EXPECT_EQ(jahr, -1) << "unchanged on failure";
        }
    }
}
