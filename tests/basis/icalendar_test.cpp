// iCalendar lines: folded at 75 octets without cutting a UTF-8 character,
// texts escaped, events with their dates and categories.
#include "basis/icalendar.hpp"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Icalendar, ZeilenWerdenBei75OktettenGefaltet) {
    const struct {
        std::string zeile, gefaltet;
    } faelle[] = {
        {"SUMMARY:kurz", "SUMMARY:kurz\r\n"},
        {std::string(75, 'a'), std::string(75, 'a') + "\r\n"},
        {std::string(76, 'a'), std::string(75, 'a') + "\r\n a\r\n"},
        {std::string(75 + 74 + 1, 'b'), std::string(75, 'b') + "\r\n " + std::string(74, 'b') + "\r\n b\r\n"},
        // "ä" is two octets; it would end at octet 76, so it starts the next line.
        {std::string(74, 'c') + "ä", std::string(74, 'c') + "\r\n ä\r\n"},
    };
    for (const auto& f : faelle) EXPECT_EQ(IcalZeile(f.zeile), f.gefaltet) << f.zeile;
}

TEST(Icalendar, TexteWerdenMaskiert) { EXPECT_EQ(IcalText("a;b,c\\d\ne\r"), "a\\;b\\,c\\\\d\\ne"); }

TEST(Icalendar, GanztagsterminMitDatumUndKategorie) {
    const std::string t = IcalendarSchreiben("Plan; Test", {{"u1@x", "20270104", "20270107", "Bau", "", {"Kritisch"}}},
                                             "20270104T093000Z");
    EXPECT_EQ(t.substr(0, 17), "BEGIN:VCALENDAR\r\n");
    for (const char* zeile :
         {"X-WR-CALNAME:Plan\\; Test\r\n", "UID:u1@x\r\n", "DTSTAMP:20270104T093000Z\r\n",
          "DTSTART;VALUE=DATE:20270104\r\n", "DTEND;VALUE=DATE:20270107\r\n", "CATEGORIES:Kritisch\r\n"})
        EXPECT_NE(t.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(t.substr(t.size() - 15), "END:VCALENDAR\r\n");
    EXPECT_EQ(IcalZeitstempel(0), "19700101T000000Z");
}

}  // namespace
}  // namespace vq
