/*
 * Checks how a year is built and how its holidays are chosen. TageAufbauen fills the days with
 * date, weekday and row number, AuswahlVorschlagen proposes dates and J/N switches for a country
 * code, and AuswahlAnwenden marks the days; KalenderMitVorschlag gives the finished calendar in
 * one call. Expected values come from std::chrono, a separate Easter rule and tables written by
 * hand, so that the code is not compared with itself. The last tests cover the places of the
 * switches on the form and the order in which days are marked.
 */
#include "kalender/kern/feiertage.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "plattform/cp437.hpp"
#include "tests/kalender/referenz.hpp"

using namespace vq;
using namespace std::chrono;
using vq::test::AlsDatum;
using vq::test::IsoWochentag;
using vq::test::OsternMeeus;
using vq::test::Tag;

namespace {

// Collects the dates with the holiday bit, whatever other bits they have, so a holiday on a Sunday
// counts too. Entries run from 1 to Anzahl.
std::set<std::int16_t> Feiertage(const Jahreskalender& k) {
    std::set<std::int16_t> s;
    for (int i = 1; i <= k.Anzahl; ++i)
        if (k.Tage[i].TageArt & TageArtFeiertag) s.insert(k.Tage[i].Datum);
    return s;
}

const Kalendertag& TagVon(const Jahreskalender& k, std::int16_t datum) {
    const int i = TagSuchen(k, datum);
    // A found day has an index of at least 1, since Tage is filled from 1. The check names the
    // date, as the caller's own message would not tell that the search failed.
    EXPECT_GT(i, 0) << datum;
    return k.Tage[static_cast<std::size_t>(i)];
}

Jahreskalender Gebaut(int jahr, std::string_view land) {
    Jahreskalender k;
    KalenderMitVorschlag(k, jahr, land);
    return k;
}

}  // namespace

TEST(Kalenderaufbau, SchaltjahrRegel) {
    for (int j = 1900; j <= 2100; ++j) {
        const bool erwartet = year{j}.is_leap();
        EXPECT_EQ(SchaltjahrGregorianisch(j), erwartet) << j;
    }
    // The two century years are named on their own: 1900 is divisible by 100 but not by 400, 2000
    // by both.
    EXPECT_FALSE(SchaltjahrGregorianisch(1900));
    EXPECT_TRUE(SchaltjahrGregorianisch(2000));
}

TEST(Kalenderaufbau, TageWochentageUndWochenreihenAllerJahre) {
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        Jahreskalender k;
        TageAufbauen(k, jahr);
        ASSERT_EQ(k.Anzahl, SchaltjahrGregorianisch(jahr) ? 366 : 365) << jahr;
        int sonntageDavor = 0;
        sys_days d = Tag(jahr, 1, 1);
        for (int i = 1; i <= k.Anzahl; ++i, d += days{1}) {
            const Kalendertag& t = k.Tage[static_cast<std::size_t>(i)];
            ASSERT_EQ(t.Datum, AlsDatum(d)) << jahr << " Tag " << i;
            ASSERT_EQ(t.Wochentag, IsoWochentag(d)) << jahr << " " << t.Datum;
            // Woche numbers the rows of a calendar sheet that start on Monday; it is not the ISO
            // week. The row containing 1 January is row 1, however short it is.
            ASSERT_EQ(t.Woche, 1 + sonntageDavor) << jahr << " " << t.Datum;
            // Building leaves even Saturdays and Sundays at 0; the weekend bit comes later, with
            // the selection.
            ASSERT_EQ(t.TageArt, 0);
            // Counted after the checks, because a Sunday still belongs to the row it closes.
            if (IsoWochentag(d) == 7) ++sonntageDavor;
        }
        // Row 54 needs a leap year that starts on a Sunday: 1 January fills row 1 alone, and the
        // other 365 days take 52 full rows and one day more.
        EXPECT_LE(k.Tage[static_cast<std::size_t>(k.Anzahl)].Woche, 54);
    }
}

TEST(Kalenderaufbau, Neujahr1995IstSonntagUndZweiterJanuarBeginntReihe2) {
    Jahreskalender k;
    TageAufbauen(k, 1995);
    EXPECT_EQ(k.Tage[1].Wochentag, 7);
    EXPECT_EQ(k.Tage[1].Woche, 1);
    EXPECT_EQ(k.Tage[2].Wochentag, 1);
    EXPECT_EQ(k.Tage[2].Woche, 2);
    // After 1 January 364 days are left, exactly 52 rows, so the year ends in row 1 + 52 = 53.
    EXPECT_EQ(k.Tage[365].Woche, 53);
    EXPECT_EQ(WochentagNeujahr(1900), 1);
}

TEST(Ostern, GleichDerUnabhaengigenRegel1900Bis2100) {
    for (int jahr = 1900; jahr <= 2100; ++jahr) EXPECT_EQ(Osterdatum(jahr), AlsDatum(OsternMeeus(jahr))) << jahr;
}

TEST(Ostern, BekannteDatenUndSonderfaelle) {
    // 1954, 1981 and 2049 are the exceptions of Gauss's Easter formula, which without its
    // correction gives a Sunday one week too late, such as 26 instead of 19 April 1981. 25 April,
    // in 1943 and 2038, is the latest date Easter can have.
    const std::map<int, std::int16_t> bekannt = {
        {1995, 416}, {1981, 419}, {1954, 418}, {2049, 418}, {2022, 417}, {2044, 417},
        {2000, 423}, {2008, 323}, {1913, 323}, {2038, 425}, {1943, 425}, {2024, 331},
    };
    for (const auto& [jahr, datum] : bekannt) EXPECT_EQ(Osterdatum(jahr), datum) << jahr;
}

TEST(Feiertage, AbgeleiteteDatenAllerJahreGleichDerReferenz) {
    // Days counted from Easter Sunday. In 1995 Easter is 16 April, so -48 gives 27 February, +39
    // gives 25 May and +60 gives 15 June.
    const std::map<Feiertag, int> abstand = {
        {Rosenmontag, -48},       {Karfreitag, -2},     {Ostersonntag, 0},   {Ostermontag, 1},
        {ChristiHimmelfahrt, 39}, {Pfingstsonntag, 49}, {Pfingstmontag, 50}, {Fronleichnam, 60},
    };
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        Jahreskalender k;
        TageAufbauen(k, jahr);
        // The dates are filled in even for holidays that D leaves switched off, such as
        // Rosenmontag, so one code is enough to check them.
        const Feiertagsauswahl a = AuswahlVorschlagen(k, jahr, "D");
        for (const auto& [f, n] : abstand)
            EXPECT_EQ(a.datum[f], AlsDatum(OsternMeeus(jahr) + days{n})) << jahr << " " << f;
        // Buss- und Bettag: the last Wednesday before 23 November.
        sys_days buss = Tag(jahr, 11, 22);
        while (IsoWochentag(buss) != 3) buss -= days{1};
        // The search goes back from 22 November, so the result lies between the 16th and the 22nd.
        // In 1995 the 22nd is itself a Wednesday.
        EXPECT_EQ(a.datum[BussUndBettag], AlsDatum(buss)) << jahr;
    }
}

TEST(Feiertage, RosenmontagUeberDasMonatsende) {
    Jahreskalender k;
    TageAufbauen(k, 2022);
    // Easter is 17 April in both 2022 and 2044. Going back 48 days uses up 17 days of April and 31
    // of March and so lands on the last day of February, the 28th or, in the leap year 2044, the
    // 29th.
    EXPECT_EQ(AuswahlVorschlagen(k, 2022, "D").datum[Rosenmontag], 228);
    TageAufbauen(k, 2044);
    EXPECT_EQ(AuswahlVorschlagen(k, 2044, "D").datum[Rosenmontag], 229);
    TageAufbauen(k, 2000);
    const Feiertagsauswahl a = AuswahlVorschlagen(k, 2000, "D");
    EXPECT_EQ(a.datum[Ostersonntag], 423);
    // 39 days from 23 April: 7 to the end of April, 31 for May, and 1 more gives 1 June.
    EXPECT_EQ(a.datum[ChristiHimmelfahrt], 601);
    EXPECT_EQ(a.datum[Fronleichnam], 622);
}

TEST(Feiertage, Jahr1995DeutschlandTageArten) {
    const Jahreskalender k = Gebaut(1995, "D");
    struct Fall {
        std::int16_t datum;
        std::uint8_t art;
    };
    // Kind 1 is a weekend, 2 a holiday on a weekday, 3 a holiday on a weekend. 15 June, 31 October
    // and 22 November are 0 because the plain code D does not keep the holidays on them in 1995.
    const Fall faelle[] = {
        {101, 3},  {102, 0},  {106, 0},  {107, 1},  {227, 0},  {414, 2},  {415, 1},  {416, 3},
        {417, 2},  {501, 2},  {525, 2},  {604, 3},  {605, 2},  {615, 0},  {1003, 2}, {1031, 0},
        {1101, 0}, {1122, 0}, {1224, 3}, {1225, 2}, {1226, 2}, {1230, 1}, {1231, 3},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TagVon(k, f.datum).TageArt, f.art) << f.datum;
    // Every weekday that is no holiday is a working day, every weekend day has bit 0.
    for (int i = 1; i <= k.Anzahl; ++i) {
        const Kalendertag& t = k.Tage[static_cast<std::size_t>(i)];
        EXPECT_EQ((t.TageArt & TageArtWochenende) != 0, t.Wochentag >= 6) << t.Datum;
        EXPECT_EQ(t.TageArt & TageArtUrlaub, 0);
    }
    // A newly built calendar counts as not yet saved.
    EXPECT_FALSE(k.Gesichert);
}

// The holidays of 1995 for every code, written out by hand from the holiday rules.
TEST(Feiertage, LaenderUndIhreFeiertage1995) {
    // What D has in 1995 and the German states build on. An unknown code such as XY gets the same
    // set.
    const std::set<std::int16_t> d = {101, 414, 416, 417, 501, 525, 604, 605, 1003, 1224, 1225, 1226, 1231};
    // Takes the extra days by value, so the set can be filled up with d and returned without
    // touching d.
    auto mit = [&](std::set<std::int16_t> plus) {
        plus.insert(d.begin(), d.end());
        return plus;
    };
    // CH, A and L are written out in full because they lack days that are in d, such as 3 October,
    // and so cannot be described as additions to it.
    const std::map<std::string, std::set<std::int16_t>> erwartet = {
        {"D", d},
        {"XY", d},
        {"BAY", mit({106, 615, 815, 1101})},
        {"BW", mit({106, 615, 1101})},
        {"NRW", mit({615, 1101})},
        {"RPF", mit({615, 1101})},
        {"HES", mit({615})},
        {"SAA", mit({615, 815, 1101})},
        {"MVP", mit({1031})},
        {"BRB", mit({1031})},
        {"SAH", mit({106, 1031})},
        {"TRG", mit({1031})},
        {"SAC", mit({1031, 1122})},
        {"CH", {101, 414, 416, 417, 501, 525, 604, 605, 615, 801, 815, 1101, 1208, 1224, 1225, 1226, 1231}},
        {"A", {101, 106, 416, 417, 501, 525, 604, 605, 615, 815, 1026, 1101, 1208, 1224, 1225, 1226, 1231}},
        {"L", {101, 227, 416, 417, 501, 525, 604, 605, 623, 815, 1101, 1224, 1225, 1226, 1231}},
    };
    for (const auto& [land, tage] : erwartet) EXPECT_EQ(Feiertage(Gebaut(1995, land)), tage) << land;
}

TEST(Feiertage, ZwanzigBekannteCodes) {
    for (const char* land : {"D",   "A",   "CH",  "L",   "BAY", "BW",  "RPF", "HES", "SAA", "NRW",
                             "MVP", "SAH", "SAC", "TRG", "BRB", "BER", "HB",  "HH",  "NDS", "SH"})
        EXPECT_TRUE(LandBekannt(land)) << land;
    // Codes have to match exactly: lower case, a shortened code such as BE and a longer one such
    // as SACH are all refused.
    for (const char* land : {"", "XY", "d", "BA", "DE", "SACH", "ber", "H", "BE"})
        EXPECT_FALSE(LandBekannt(land)) << land;
    // The order is part of the check: D first, then the German states, then CH, A and L.
    EXPECT_EQ(LandcodeListe(),
              "D, BAY, BW, BER, BRB, HB, HH, HES, MVP, NDS, NRW, RPF, SAA, SAC, SAH, SH, TRG, CH, A, L");
}

// The holidays of the laws made after the selection table, day by day: the
// year a law took effect, the year before, 2027 and 2049 (and the years
// around a holiday declared for one year only).
TEST(Feiertage, GesetzeNachCodeUndJahr) {
    struct Fall {
        const char* land;
        std::int16_t datum;
        // Each pair is a case of its own. A year with false guards against a holiday that starts
        // too early or is not taken back after its one year.
        std::vector<std::pair<int, bool>> jahre;  // year, day off
    };
    const std::vector<std::pair<int, bool>> ab2019 = {{2018, false}, {2019, true}, {2027, true}, {2049, true}};
    const std::vector<std::pair<int, bool>> nur2017 = {
        {2016, false}, {2017, true}, {2018, false}, {2027, false}, {2049, false}};
    const std::vector<std::pair<int, bool>> ab2017 = {
        {2016, false}, {2017, true}, {2018, true}, {2027, true}, {2049, true}};
    const std::vector<std::pair<int, bool>> nie = {
        {2017, false}, {2019, false}, {2023, false}, {2027, false}, {2049, false}};
    // For BER, 8 May is a day off in 2020 and 2025 alone, so the years next to both are listed as
    // well.
    std::vector<Fall> faelle = {
        {"BER", 308, ab2019},
        {"MVP", 308, {{2022, false}, {2023, true}, {2027, true}, {2049, true}}},
        {"D", 308, nie},
        {"BRB", 308, nie},
        {"TRG", 920, ab2019},
        {"SAC", 920, nie},
        {"D", 920, nie},
        {"L", 509, ab2019},
        {"D", 509, nie},
        {"A", 509, nie},
        {"BER",
         508,
         {{2019, false},
          {2020, true},
          {2021, false},
          {2024, false},
          {2025, true},
          {2026, false},
          {2027, false},
          {2049, false}}},
        {"D", 508, nie},
        {"SAH", 106, {{1950, true}, {1995, true}, {2017, true}, {2027, true}, {2049, true}}},
        {"MVP", 1031, {{1950, true}, {2016, true}, {2027, true}}},
        {"CH", 1031, nie},
        {"A", 1031, nie},
        {"L", 1031, nie},
    };
    // Reformationstag: from 2018 in the four northern states (2017 was a holiday everywhere in Germany) ...
    for (const char* land : {"HB", "HH", "NDS", "SH"}) faelle.push_back({land, 1031, ab2017});
    // ... and in 2017 alone in the states that do not keep it.
    for (const char* land : {"D", "BAY", "BW", "NRW", "RPF", "HES", "SAA", "BER", "XY"})
        faelle.push_back({land, 1031, nur2017});
    for (const Fall& f : faelle) {
        for (const auto& [jahr, frei] : f.jahre) {
            const Jahreskalender k = Gebaut(jahr, f.land);
            // Looks at the holiday bit alone, since the date may also fall on a weekend: 9 May
            // 2027 is a Sunday and has the weekend bit too.
            EXPECT_EQ((TagVon(k, f.datum).TageArt & TageArtFeiertag) != 0, frei)
                << f.land << " " << jahr << " " << f.datum;
        }
    }
}

TEST(Feiertage, HimmelfahrtAmErstenMai2008EinmalFeiertag) {
    const Jahreskalender k = Gebaut(2008, "D");
    // Easter 2008 is 23 March, and 39 days later is 1 May, the date of TagDerArbeit as well.
    EXPECT_EQ(AuswahlVorschlagen(k, 2008, "D").datum[ChristiHimmelfahrt], 501);
    // Two switches mark the same day, yet the kind stays 2. Adding the value twice would give 4,
    // which means Urlaub.
    EXPECT_EQ(TagVon(k, 501).TageArt, TageArtFeiertag);
}

TEST(Feiertage, OstersonntagMitUndOhneAlleSonntage) {
    Jahreskalender k;
    TageAufbauen(k, 1995);
    Feiertagsauswahl a = AuswahlVorschlagen(k, 1995, "D");
    AuswahlAnwenden(k, a);
    EXPECT_EQ(TagVon(k, 416).TageArt, 3);

    // Building the days again clears the marks of the first run; otherwise the weekend bits would
    // still be there with the switches off.
    TageAufbauen(k, 1995);
    a.schalter[AlleSonntage] = 'N';
    a.schalter[AlleSamstage] = 'N';
    AuswahlAnwenden(k, a);
    // With AlleSonntage off, Easter Sunday is marked for being a holiday and no longer for being a
    // Sunday: 2 instead of 3.
    EXPECT_EQ(TagVon(k, 416).TageArt, 2);
    for (int i = 1; i <= k.Anzahl; ++i) {
        const Kalendertag& t = k.Tage[static_cast<std::size_t>(i)];
        if (t.Wochentag == 6) {
            EXPECT_EQ(t.TageArt, 0) << t.Datum;  // no Saturday holiday in 1995 for D
        }
    }
}

TEST(Feiertage, RechteZeilenNachLand) {
    struct Fall {
        std::string land;
        Feiertag zeile6, zeile7, zeile10;
    };
    // Rows 6, 7 and 10 hold a different holiday depending on the country, and the remaining rows
    // are checked by their number. For L the national holiday in June comes before 15 August, so
    // MariaeHimmelfahrt moves down to row 7.
    const Fall faelle[] = {
        {"CH", Bundesfeier, MariaeHimmelfahrt, MariaeEmpfaengnis},
        {"A", MariaeHimmelfahrt, NationalfeiertagOesterreich, MariaeEmpfaengnis},
        {"L", NationalfeiertagLuxemburg, MariaeHimmelfahrt, MariaeEmpfaengnis},
        {"D", MariaeHimmelfahrt, TagDerDeutschenEinheit, BussUndBettag},
        {"SAC", MariaeHimmelfahrt, TagDerDeutschenEinheit, BussUndBettag},
        {"XY", MariaeHimmelfahrt, TagDerDeutschenEinheit, BussUndBettag},
        {"BER", MariaeHimmelfahrt, TagDerDeutschenEinheit, BussUndBettag},
        {"TRG", MariaeHimmelfahrt, TagDerDeutschenEinheit, BussUndBettag},
    };
    // Rows 15 and 16 below Sylvester: the switches of the later laws.
    const std::map<std::string, std::vector<Feiertag>> unten = {
        {"BER", {Frauentag, TagDerBefreiung}}, {"TRG", {Weltkindertag}}, {"L", {Europatag}}};
    for (const Fall& f : faelle) {
        std::map<int, std::vector<Feiertag>> rechts;
        // From Bundesfeier on, the enumerators belong to the right-hand column, which the check on
        // links confirms for each of them.
        for (int i = Bundesfeier; i < FeiertagAnzahl; ++i) {
            const Auswahlplatz p = FeiertagPlatz(static_cast<Feiertag>(i), f.land);
            EXPECT_FALSE(p.links);
            // Row 0 means that the holiday has no place on the form for this country. Collecting
            // lists per row brings out two holidays that claim the same one.
            if (p.zeile != 0) rechts[p.zeile].push_back(static_cast<Feiertag>(i));
        }
        const auto u = unten.find(f.land);
        const std::vector<Feiertag> sollUnten = u == unten.end() ? std::vector<Feiertag>{} : u->second;
        for (std::size_t i = 0; i < sollUnten.size(); ++i) {
            EXPECT_EQ(rechts[15 + static_cast<int>(i)], std::vector<Feiertag>{sollUnten[i]}) << f.land;
            // Rows 15 and 16 are taken out once checked, so the count below is 9 for every
            // country. A row left over here would make it fail.
            rechts.erase(15 + static_cast<int>(i));
        }
        // one entry per shown row, rows 6 to 14
        ASSERT_EQ(rechts.size(), 9u) << f.land;
        for (const auto& [zeile, eintraege] : rechts) EXPECT_EQ(eintraege.size(), 1u) << f.land << zeile;
        EXPECT_EQ(rechts[6][0], f.zeile6) << f.land;
        EXPECT_EQ(rechts[7][0], f.zeile7) << f.land;
        EXPECT_EQ(rechts[10][0], f.zeile10) << f.land;
        EXPECT_EQ(rechts[14][0], Sylvester);
    }
}

TEST(Feiertage, NichtGezeigteSchalterBleibenN) {
    for (const char* land : {"D", "CH", "A", "L", "SAC"}) {
        Jahreskalender k;
        TageAufbauen(k, 1995);
        const Feiertagsauswahl a = AuswahlVorschlagen(k, 1995, land);
        for (int i = 0; i < FeiertagAnzahl; ++i)
            if (FeiertagPlatz(static_cast<Feiertag>(i), land).zeile == 0) {
                // A switch without a row cannot be seen or turned off on the form, so a J there
                // would mark a day with no way to undo it.
                EXPECT_EQ(a.schalter[i], 'N') << land << i;
            }
    }
}

TEST(Feiertage, BearbeitungsreihenfolgeLinksDannRechts) {
    const std::vector<Feiertag> d = Bearbeitungsreihenfolge("D");
    // 13 entries on the left, index 0 to 12, and 9 on the right for rows 6 to 14.
    ASSERT_EQ(d.size(), 22u);
    EXPECT_EQ(d.front(), AlleSamstage);
    EXPECT_EQ(d[12], Fronleichnam);
    const std::vector<Feiertag> rechtsD(d.begin() + 13, d.end());
    EXPECT_EQ(rechtsD, (std::vector<Feiertag>{MariaeHimmelfahrt, TagDerDeutschenEinheit, Reformationstag, Allerheiligen,
                                              BussUndBettag, Heiligabend, Weihnachtstag1, Weihnachtstag2, Sylvester}));
    const std::vector<Feiertag> l = Bearbeitungsreihenfolge("L");
    // The right-hand column starts at index 13 with row 6, so row 7 is index 14 and row 10 is
    // index 17.
    EXPECT_EQ(l[13], NationalfeiertagLuxemburg);
    EXPECT_EQ(l[14], MariaeHimmelfahrt);
    EXPECT_EQ(l[17], MariaeEmpfaengnis);
}

TEST(Feiertage, BezeichnungenInCodepage437) {
    // The names are held in code page 437 while this source is UTF-8, so the expected text has to
    // be converted before comparing.
    EXPECT_EQ(FeiertagBezeichnung(HeiligeDreiKoenige), "Hl. 3 Könige"_cp);
    EXPECT_EQ(FeiertagBezeichnung(BussUndBettag), "Buß- und Bettag"_cp);
    EXPECT_EQ(FeiertagBezeichnung(NationalfeiertagOesterreich), FeiertagBezeichnung(NationalfeiertagLuxemburg));
    // Day and month are each padded to two places, so that the text has the same width for all
    // dates: 106 is day 6 of month 1.
    EXPECT_EQ(AuswahlDatumText(106), "( 6. 1.)");
    EXPECT_EQ(AuswahlDatumText(1224), "(24.12.)");
}

TEST(FeiertagMarkieren, SetztBitNurEinmalUndMeldetUngueltigeTage) {
    Jahreskalender k;
    TageAufbauen(k, 1995);
    EXPECT_EQ(FeiertagMarkieren(k, 1224), Markierung::Markiert);
    // Marking a day twice reports success both times, and the kind below is still 2.
    EXPECT_EQ(FeiertagMarkieren(k, 1224), Markierung::Markiert);
    EXPECT_EQ(TagVon(k, 1224).TageArt, TageArtFeiertag);
    // 1995 has no 29 February: the date falls into the gap between 228 and 301. This is told apart
    // from 1232, which lies behind the last day.
    EXPECT_EQ(FeiertagMarkieren(k, 229), Markierung::KeinGueltigerTag);
    EXPECT_EQ(FeiertagMarkieren(k, 1232), Markierung::NachLetztemTag);
    // The day after the gap must not be marked in place of the missing one.
    EXPECT_EQ(TagVon(k, 301).TageArt, 0);
}

TEST(FeiertagMarkieren, Markierfolge) {
    // A calendar whose first day lies after every holiday: each switched-on
    // holiday is reported as no valid day, in the order they are marked.
    Jahreskalender k;
    TageAufbauen(k, 1995);
    // The selection is made while the days still have their real dates; they are overwritten just
    // below.
    Feiertagsauswahl a = AuswahlVorschlagen(k, 1995, "D");
    // Switches on the holidays of all countries at once, so that the whole marking order shows.
    // AlleSamstage and AlleSonntage are on too, but they add nothing to the list.
    a.schalter.fill('J');
    for (int i = 1; i <= k.Anzahl; ++i) k.Tage[static_cast<std::size_t>(i)].Datum = 1300;
    // The result lists the dates that could not be marked, in the order they were tried, which
    // makes that order visible from outside.
    const std::vector<std::int16_t> folge = AuswahlAnwenden(k, a);
    const Feiertag reihenfolge[] = {Neujahr,
                                    HeiligeDreiKoenige,
                                    Karfreitag,
                                    Rosenmontag,
                                    Ostersonntag,
                                    Ostermontag,
                                    ChristiHimmelfahrt,
                                    Pfingstsonntag,
                                    Pfingstmontag,
                                    Fronleichnam,
                                    TagDerArbeit,
                                    Reformationstag,
                                    Allerheiligen,
                                    Heiligabend,
                                    Weihnachtstag1,
                                    Weihnachtstag2,
                                    Sylvester,
                                    TagDerDeutschenEinheit,
                                    BussUndBettag,
                                    MariaeHimmelfahrt,
                                    MariaeEmpfaengnis,
                                    NationalfeiertagOesterreich,
                                    NationalfeiertagLuxemburg,
                                    Bundesfeier,
                                    Frauentag,
                                    TagDerBefreiung,
                                    Europatag,
                                    Weltkindertag};
    std::vector<std::int16_t> erwartet;
    // Comparing dates shows a wrong order because no two of these holidays share a date in 1995.
    for (const Feiertag f : reihenfolge) erwartet.push_back(a.datum[f]);
    EXPECT_EQ(folge, erwartet);
    EXPECT_EQ(erwartet[3], 227);  // Rosenmontag after Karfreitag
}
