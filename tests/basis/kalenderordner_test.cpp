/*
 * Pins how a country code becomes a calendar directory: which codes have one, how the path is
 * joined and where it is cut.
 */
#include "basis/kalenderordner.hpp"

#include <gtest/gtest.h>

using namespace vq;

TEST(Kalenderordner, JedesLandHatEinenOrdner) {
    for (const char* land : {"D",   "NRW", "BAY", "BW", "RPF", "HES", "SAA", "MVP", "BRB", "TRG",
                             "SAC", "SAH", "CH",  "A",  "L",   "BER", "HB",  "HH",  "NDS", "SH"}) {
        EXPECT_TRUE(LandHatKalenderordner(land)) << land;
        // Codes also arrive padded with blanks to three columns. A code of four letters in this
        // list would make the subtraction wrap around.
        EXPECT_TRUE(LandHatKalenderordner(std::string(land) + std::string(3 - std::string(land).size(), ' '))) << land;
    }
    for (const char* land : {"", "   ", "XY", "nrw", "DE", "BAYE", "ber", " HB", "H"})
        EXPECT_FALSE(LandHatKalenderordner(land)) << land;
}

TEST(Kalenderordner, VerzeichnisWieDerPlanerEsLiest) {
    struct Fall {
        const char* kaldir;
        const char* land;
        const char* ordner;
    };
    const Fall faelle[] = {
        {"C:\\KAL\\", "NRW", "C:\\KAL\\NRW\\"},
        {"C:\\KAL\\", "D", "C:\\KAL\\D\\"},
        {"C:\\KAL\\", "D  ", "C:\\KAL\\D\\"},
        {"KALENDER\\", "CH", "KALENDER\\CH\\"},
        {"", "BAY", "BAY\\"},
        {"C:\\KAL\\", "XY", "C:\\KAL\\"},
        {"C:\\KAL\\", "", "C:\\KAL\\"},
        {"", "XY", ""},
    };
    // An unknown or empty code gives the base path back as it is.
    for (const Fall& f : faelle)
        EXPECT_EQ(KalenderordnerFuerLand(f.kaldir, f.land), f.ordner) << f.kaldir << " " << f.land;
}

TEST(Kalenderordner, HoechstensSechzigZeichen) {
    const std::string lang(58, 'K');
    // 59 characters leave room for the N of NRW alone; the closing backslash comes on top, 61 in
    // all.
    EXPECT_EQ(KalenderordnerFuerLand(lang + "\\", "NRW"), lang + "\\N\\");
    EXPECT_EQ(KalenderordnerFuerLand(std::string(70, 'K'), "XY"), std::string(60, 'K'));
}
