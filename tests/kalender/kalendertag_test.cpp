/*
 * Checks the calendar file format, in which each day is a six-byte record, and the names for file,
 * weekday and day kind. The tests fill a Jahreskalender with KalenderMitVorschlag, hand its days
 * from index 1 on to KalenderdateiBytes, and compare the bytes with separately computed values or
 * read them back with KalenderdateiTage.
 */
#include "basis/kalendertag.hpp"

#include <gtest/gtest.h>

#include <set>

#include "kalender/kern/feiertage.hpp"
#include "tests/kalender/referenz.hpp"

using namespace vq;
using namespace std::chrono;

namespace {

// The low byte comes first, and the cast to 16 bits restores the sign, so FF FF reads as -1.
// Without uint8_t a low byte from 80 hex up could spread its sign over the high byte.
int Wort(const std::string& b, std::size_t pos) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[pos]) | (static_cast<std::uint8_t>(b[pos + 1]) << 8));
}

}  // namespace

// Every byte of the 1995 file for D against a reference built independently:
// date and weekday from the standard calendar, week row = 1 + Sundays before
// the day, day kind from the weekend and the holiday dates of D in 1995.
TEST(Kalenderdatei, Jahr1995DeutschlandByteFuerByte) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1995, "D");
    const std::string bytes = KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    ASSERT_EQ(bytes.size(), 2190u);
    // Month * 100 + day. Easter Sunday is 416, so Ascension falls 39 days later on 525 and Whit
    // Sunday 49 days later on 604.
    const std::set<int> feiertage = {101, 414, 416, 417, 501, 525, 604, 605, 1003, 1224, 1225, 1226, 1231};
    int sonntage = 0;
    sys_days d = test::Tag(1995, 1, 1);
    for (std::size_t i = 0; i < 365; ++i, d += days{1}) {
        const std::size_t pos = i * 6;
        const int datum = test::AlsDatum(d);
        const int wt = test::IsoWochentag(d);
        const int art = (wt >= 6 ? 1 : 0) | (feiertage.count(datum) ? 2 : 0);
        EXPECT_EQ(Wort(bytes, pos), datum) << i;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[pos + 2]), wt) << datum;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[pos + 3]), art) << datum;
        EXPECT_EQ(Wort(bytes, pos + 4), 1 + sonntage) << datum;
        // Counted after the row check, because a Sunday still belongs to the row it closes: 1
        // January is in row 1, 2 January in row 2.
        if (wt == 7) ++sonntage;
    }
    // 1 January: 101 = 65 hex, Sunday, weekend + holiday, row 1.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x65\x00\x07\x03\x01\x00\x66\x00\x01\x00\x02\x00", 12));
    EXPECT_EQ(Wort(bytes, 364 * 6 + 4), 53);
}

TEST(Kalenderdatei, Jahr2000HatSchalttag) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 2000, "D");
    const std::string bytes = KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    ASSERT_EQ(bytes.size(), 2196u);
    // 31 + 28 = 59 records lie before 29 February.
    EXPECT_EQ(Wort(bytes, 59 * 6), 229);  // record 60
}

TEST(Kalenderdatei, LesenGibtDieGeschriebenenTage) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1996, "SAC");
    k.Tage[10].TageArt = 7;
    const std::vector<Kalendertag> gelesen = KalenderdateiTage(KalenderdateiBytes(&k.Tage[1], k.Anzahl));
    ASSERT_EQ(gelesen.size(), 366u);
    for (int i = 1; i <= 366; ++i)
        EXPECT_EQ(gelesen[static_cast<std::size_t>(i - 1)], k.Tage[static_cast<std::size_t>(i)]) << i;
}

TEST(Kalenderdatei, LesenNimmtDieDatensaetzeWieSieSind) {
    // The reader must not correct anything: -2 and -1 need signed words, 300 needs both week
    // bytes, and 9 is no weekday.
    const Kalendertag fremd[] = {{-2, 9, 255, 300}, {1231, 7, 0, -1}};
    const std::vector<Kalendertag> gelesen = KalenderdateiTage(KalenderdateiBytes(fremd, 2));
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0], fremd[0]);
    EXPECT_EQ(gelesen[1], fremd[1]);
}

TEST(Kalenderdatei, LesenEndetAmLetztenGanzenSatzUndAnDerKapazitaet) {
    struct Fall {
        std::size_t laenge, saetze;
    };
    // An incomplete last record is dropped, so 2195 = 365 * 6 + 5 bytes give 365 days; past 732
    // records the rest is ignored.
    const Fall faelle[] = {{0, 0}, {5, 0}, {6, 1}, {2195, 365}, {2196, 366}, {732 * 6, 732}, {800 * 6 + 3, 732}};
    for (const Fall& f : faelle)
        EXPECT_EQ(KalenderdateiTage(std::string(f.laenge, '\x01')).size(), f.saetze) << f.laenge;
}

TEST(Kalenderdatei, Dateiname) {
    EXPECT_EQ(KalenderdateiName("C:\\KAL\\", "1995"), "C:\\KAL\\KALENDER.95");
    EXPECT_EQ(KalenderdateiName("", "2004"), "KALENDER.04");
    EXPECT_EQ(KalenderdateiName("D:\\", "2100"), "D:\\KALENDER.00");
}

TEST(Kalendertag, Namen) {
    const char* namen[] = {"Arbeitstag", "Wochenende",          "Feiertag",          "Wochenende + Feiertag",
                           "Urlaub",     "Wochenende + Urlaub", "Feiertag + Urlaub", "Wochenende + Feiertag + Urlaub"};
    // The index is a bit sum of 1 weekend, 2 holiday and 4 vacation, so 5 is Wochenende + Urlaub.
    for (int art = 0; art < 8; ++art) EXPECT_EQ(TageArtName(static_cast<std::uint8_t>(art)), namen[art]);
    EXPECT_EQ(WochentagName(4), "Donnerst.");
    EXPECT_EQ(WochentagName(7), "Sonntag");
    EXPECT_EQ(WochentagName(0), "");
}
