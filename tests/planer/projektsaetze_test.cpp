/*
 * Compares the records of the project files byte for byte with records put together by hand, then
 * reads a master data record back and expects the same values.
 */
#include "planer/kern/projektsaetze.hpp"

#include <gtest/gtest.h>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/projektdateientest.hpp"

namespace vq {
namespace {

using test::AktSatz;
using test::Bytes;
using test::ProjektdateienTest;

TEST_F(ProjektdateienTest, SatzformateByteGenau) {
    Aktivitaet a = NeueAktivitaet(7, "Fräsen"_cp, 12);
    a.VorgabeArt = 1;
    EXPECT_EQ(AktivitaetenBytes({a}), AktSatz(7, "Fräsen"_cp, 12, 1));
    EXPECT_EQ(AktivitaetenBytes({NeueAktivitaet(-2, "", 300)}), AktSatz(-2, "", 300, 0));
    // Numbers take two bytes, low byte first: -1 becomes FF FF, and 258 (0x0102) becomes 02 01.
    EXPECT_EQ(VorgaengerBytes({{3, 7}, {-1, 258}}), Bytes({3, 0, 7, 0, 0xFF, 0xFF, 2, 1}));
    // An empty date keeps its place: length byte 0 and eight zero bytes, so the record stays 2 + 9
    // + 9 = 20 bytes long.
    std::string fix = Bytes({7, 0, 8}) + "19950103" + Bytes({0}) + std::string(8, '\0');
    EXPECT_EQ(VorgabenBytes({{7, "19950103", ""}}), fix);
    Projektstamm s{"", "NRW", "1995", "1996", "Meier", "19950314"};
    s.Projektbezeichnung = std::string("Brücke"_cp);
    const std::string stamm = StammBytes(s);
    // Each text has a length byte before its fixed room: 31 + 4 + 5 + 5 + 21 + 9 = 75.
    ASSERT_EQ(stamm.size(), 75u);
    EXPECT_EQ(stamm.substr(0, 7), Bytes({6}) + std::string("Brücke"_cp));
    EXPECT_EQ(stamm.substr(31, 4), Bytes({3}) + "NRW");
    EXPECT_EQ(stamm.substr(35, 5), Bytes({4}) + "1995");
    EXPECT_EQ(stamm.substr(40, 5), Bytes({4}) + "1996");
    EXPECT_EQ(stamm.substr(45, 6), Bytes({5}) + "Meier");
    EXPECT_EQ(stamm.substr(66, 9), Bytes({8}) + "19950314");
    EXPECT_EQ(StammAusSatz(stamm), s);
}

}  // namespace
}  // namespace vq
