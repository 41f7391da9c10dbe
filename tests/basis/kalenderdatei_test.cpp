/*
 * Tests the check of a year's calendar file. Intact files come from the reference calendar and
 * must pass; damaged copies must each yield the exact text of their fault. The mapping of
 * two-digit years to full ones is tested as well.
 */
#include "basis/kalenderdatei.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/kalender/kalenderreferenz.hpp"

using namespace vq;
namespace ref = vq::test::referenz;

namespace {

std::string Datei(int jahr) { return ref::Dateiinhalt(ref::Kalender(jahr, "BAY")); }

}  // namespace

TEST(Kalenderdatei, ZweiZiffernNennen1950Bis2049) {
    EXPECT_EQ(KalenderjahrAusZiffern(0), 2000);
    EXPECT_EQ(KalenderjahrAusZiffern(49), 2049);
    EXPECT_EQ(KalenderjahrAusZiffern(50), 1950);
    EXPECT_EQ(KalenderjahrAusZiffern(99), 1999);
    EXPECT_TRUE(KalenderjahrErlaubt(1950));
    EXPECT_TRUE(KalenderjahrErlaubt(2049));
    EXPECT_FALSE(KalenderjahrErlaubt(1949));
    EXPECT_FALSE(KalenderjahrErlaubt(2050));
}

TEST(Kalenderdatei, JederGanzeJahrgangIstInOrdnung) {
    for (int jahr = ErstesKalenderjahr; jahr <= LetztesKalenderjahr; ++jahr)
        EXPECT_EQ(KalenderdateiMangel(Datei(jahr), jahr), "") << jahr;
}

TEST(Kalenderdatei, BeschaedigteDateienWerdenErkannt) {
    const std::string jahr1995 = Datei(1995);  // 1 January a Sunday
    // Works on a copy, so every case starts from the intact year.
    auto geaendert = [&](std::size_t pos, char wert) {
        std::string b = jahr1995;
        b[pos] = wert;
        return b;
    };
    // Each day takes 6 bytes, so offset 60 is day 11. It changes places with day 12, and the check
    // finds date 112 where 111, 11 January, belongs.
    std::string vertauscht = jahr1995;
    std::swap_ranges(vertauscht.begin() + 60, vertauscht.begin() + 66, vertauscht.begin() + 66);
    struct Fall {
        const char* was;
        std::string bytes;
        int jahr;
        std::string mangel;
    };
    // The length is checked against the year first: 365 * 6 = 2190 bytes, 366 * 6 = 2196. In the
    // single-byte cases 6 * (day - 1) leads to the day's record, where byte 2 holds the weekday,
    // byte 3 the kind of day and byte 4 the week.
    const Fall faelle[] = {
        {"leer", "", 1995, "ist leer"},
        {"ein Byte zu wenig", jahr1995.substr(0, jahr1995.size() - 1), 1995,
         "hat 2189 Bytes statt 2190 (365 Tage des Jahres 1995)"},
        {"kein Schaltjahr", jahr1995, 2000, "hat 2190 Bytes statt 2196 (366 Tage des Jahres 2000)"},
        {"Schaltjahr zu lang", Datei(1996), 1995, "hat 2196 Bytes statt 2190 (365 Tage des Jahres 1995)"},
        {"ein anderes Jahr", jahr1995, 1997, "Tag 1: Wochentag 7 statt 3"},
        {"Tage vertauscht", vertauscht, 1995, "Tag 11: Datum 112 statt 111"},
        {"Wochentag", geaendert(6 * 99 + 2, 2), 1995, "Tag 100: Wochentag 2 statt 1"},  // 10 April, a Monday
        {"Tagesart", geaendert(6 * 9 + 3, 8), 1995, "Tag 10: unbekannte Tagesart 8"},
        {"Woche", geaendert(6 * 364 + 4, 52), 1995, "Tag 365: Woche 52 statt 53"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(KalenderdateiMangel(f.bytes, f.jahr), f.mangel) << f.was;
}
