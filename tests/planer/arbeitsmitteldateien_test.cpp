/*
 * Tests the resource files one level below the planner: a record file and two indexes, one by
 * number and one by name. Records are saved in mixed order, the files closed and reopened, and the
 * indexes then walked to see the sorted order.
 */
#include "planer/kern/arbeitsmitteldateien.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "tests/planer/projektdateientest.hpp"

namespace vq {
namespace {

using test::Bytes;
using test::Lesen;
// The resource files need nothing of the plan files' fixture but its planner and directory.
using ArbeitsmitteldateienTest = test::ProjektdateienTest;

// Builds the expected 23 bytes by hand, independently of the tested code. The number may have at
// most 4 characters and the text at most 15, or resize cuts them while the length byte still gives
// the full length.
std::string Arbeitsmittel(const char* nummer, const char* text) {
    std::string s = Bytes({0, 0, static_cast<int>(std::strlen(nummer))}) + nummer;
    s.resize(7, '\0');
    s += Bytes({static_cast<int>(std::strlen(text))}) + text;
    s.resize(23, '\0');
    return s;
}

TEST_F(ArbeitsmitteldateienTest, ArbeitsmittelMitSchluesselnInReihenfolge) {
    pl.konfiguration.NETDIR = "";
    Arbeitsmitteldateien d;
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "7", d));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0030", "Kran")));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0010", "Bagger")));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0030", "Kran gross")));  // duplicate number
    ASSERT_TRUE(ArbeitsmittelDateienSchliessen(pl, d));
    EXPECT_FALSE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0040", "zu")));  // closed
    EXPECT_EQ(Lesen("NET7.ARB").size(), 3u * 23u);
    // An index entry is the key plus four bytes: 3 * 8 = 24 here, 3 * 19 = 57 for the names.
    EXPECT_EQ(Lesen("NET7.AIN").size(), 3u * (4u + 4u));
    EXPECT_EQ(Lesen("NET7.AIA").size(), 3u * (15u + 4u));

    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "7", d));
    std::vector<std::pair<std::string, std::string>> gesehen;
    std::string schluessel;
    int ref = 0;
    // The walk starts at the smallest key; equal numbers follow in the order they were saved.
    d.nummern.Zuruecksetzen();
    while (d.nummern.Naechster(schluessel, ref))
        gesehen.emplace_back(schluessel, ArbeitsmittelText(d.saetze.Lesen(ref)));
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, std::string>>{
                           {"0010", "Bagger"}, {"0030", "Kran"}, {"0030", "Kran gross"}}));
    d.texte.Zuruecksetzen();
    ASSERT_TRUE(d.texte.Naechster(schluessel, ref));
    // Name keys are padded with blanks to 15.
    EXPECT_EQ(schluessel, "Bagger         ");
    EXPECT_EQ(ArbeitsmittelNummer(d.saetze.Lesen(ref)), "0010");
    ASSERT_TRUE(ArbeitsmittelDateienSchliessen(pl, d));
}

}  // namespace
}  // namespace vq
