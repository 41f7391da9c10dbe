#include "gemeinsam/meldungsfenster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, MeldungsfensterGibtGrossbuchstabenUndRaeumtAuf) {
    k.kopflos.Tippen("n");
    EXPECT_EQ(Meldung(b, 2, "Erste\rZweite Zeile\rDritte"), 'N');
    // The box is gone again; during the wait it showed all three lines.
    ASSERT_NE(k.kopflos.zuletztGezeigt, nullptr);
    EXPECT_FALSE(BildschirmEnthaelt(v, "Zweite Zeile"));
}

TEST_F(BildschirmTest, MeldungsboxZeigtZeilenWaehrendSieWartet) {
    try {
        Meldung(b, 1, "Erste\rZweite Zeile\rDritte");  // the script is empty: the wait fails with the screen
        FAIL();
    } catch (const SkriptLeer& e) {
        // Each CR starts a new line: three rows one below the other.
        std::vector<std::string> zeilen;
        std::istringstream schirm(e.what());
        for (std::string z; std::getline(schirm, z);) zeilen.push_back(z);
        const auto erste = std::find_if(zeilen.begin(), zeilen.end(),
                                        [](const std::string& z) { return z.find("Erste") != std::string::npos; });
        ASSERT_NE(erste, zeilen.end());
        ASSERT_LT(erste + 2, zeilen.end());
        EXPECT_EQ(erste->find("Zweite"), std::string::npos);
        EXPECT_NE((erste + 1)->find("Zweite Zeile"), std::string::npos);
        EXPECT_EQ((erste + 1)->find("Dritte"), std::string::npos);
        EXPECT_NE((erste + 2)->find("Dritte"), std::string::npos);
    }
}
