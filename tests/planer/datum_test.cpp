/*
 * Checks the conversions between date texts, table entries with two-digit years and day positions
 * counted from 1, and the search for the neighbouring working day. Lookups and searches read the
 * tables in pl.tage, so their tests fill these first, with whole years or with days appended by
 * hand. An answer comes back as the return value, as pl.Datumsstatus and sometimes as a message on
 * the screen, and the next call may change the last two. The second block compares the lookups
 * with a plain scan over random tables and tries limits on a calendar with holidays; the last one
 * tests ISO week numbers without a planner.
 */
#include "planer/kern/datum.hpp"

#include <gtest/gtest.h>

#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/planertesthilfe.hpp"
#include "tests/planer/pruefhilfe.hpp"

namespace vq {
namespace {

using test::JahreLaden;

class DatumTest : public ::testing::Test, public test::Testplaner {
protected:
    std::string Statuszeile() { return ZeileText(kp.p.video, 25); }
    void StatuszeileLeeren() { StatuszeileLoeschen(pl.bildschirm); }
};

TEST_F(DatumTest, SpeicherdatumPruefenNachFaellen) {
    JahreLaden(pl, 1995, 1995);
    struct Fall {
        const char* text;
        bool ergebnis;
        std::int16_t status;
        const char* meldung;  // expected in the status line, "" for none
    };
    // Status 8 stands for a well-formed text, even when the day is no working day, so result and
    // status have to be read together. Seven characters give 1, a letter among eight gives 2. The
    // empty text gives 1 as well, but without a message.
    const Fall faelle[] = {
        {"19950103", true, 8, ""},
        {"19950107", false, 8, "kein Arbeitstag"},  // a Saturday
        {"", false, 1, ""},
        {"1995013", false, 1, "Datum falsch: 1995013"},
        {"1995X103", false, 2, "Datum falsch: 1995X103"},
        {"20950103", true, 8, ""},                  // only the last two year digits count
        {"19951229", true, 8, ""},                  // the last working day of the period
        {"19960102", false, 8, "kein Arbeitstag"},  // after the period
    };
    for (const auto& f : faelle) {
        // Without this the "kein Arbeitstag" of the second case could still stand when the third
        // expects 80 blanks.
        StatuszeileLeeren();
        EXPECT_EQ(SpeicherdatumPruefen(pl, f.text), f.ergebnis) << f.text;
        EXPECT_EQ(pl.Datumsstatus, f.status) << f.text;
        if (*f.meldung) EXPECT_NE(Statuszeile().find(f.meldung), std::string::npos) << f.text << ": " << Statuszeile();
        else EXPECT_EQ(Statuszeile(), std::string(80, ' ')) << f.text;
    }
}

// The display form needs two digits for day and month: 3.1.1995 has 8 characters instead of 10 and
// gives status 1, while 03.0X.1995 has the right length and gives 2.
TEST_F(DatumTest, AnzeigedatumPruefenLiestTagMonatJahr) {
    JahreLaden(pl, 1995, 1995);
    EXPECT_TRUE(AnzeigedatumPruefen(pl, "03.01.1995"));
    EXPECT_EQ(pl.Datumsstatus, 8);
    EXPECT_FALSE(AnzeigedatumPruefen(pl, "07.01.1995"));
    EXPECT_EQ(pl.Datumsstatus, 8);
    EXPECT_FALSE(AnzeigedatumPruefen(pl, "3.1.1995"));
    EXPECT_EQ(pl.Datumsstatus, 1);
    EXPECT_NE(Statuszeile().find("Datum falsch: 3.1.1995"), std::string::npos);
    EXPECT_FALSE(AnzeigedatumPruefen(pl, "03.0X.1995"));
    EXPECT_EQ(pl.Datumsstatus, 2);
}

TEST_F(DatumTest, NummernUndTexteDerTabellen) {
    JahreLaden(pl, 1995, 1996);
    // 1995 starts on a Sunday and has 260 weekdays, the leap year 1996 starts on a Monday and has
    // 262: together 522, as only weekends are left out here. The calendar table holds 365 + 366 =
    // 731 days.
    ASSERT_EQ(pl.tage.AnzahlArbeitstage(), 522);
    ASSERT_EQ(pl.tage.AnzahlKalendertage(), 731);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950102"), 1);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "09.01.1995"), 6);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950107"), 0);  // no working day: 0, no message
    // Has to be read before the malformed texts below, which may set their own status. A Saturday
    // leaves 0 here, where SpeicherdatumPruefen leaves 8.
    EXPECT_EQ(pl.Datumsstatus, 0);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "1995"), 0);  // malformed: 0
    EXPECT_EQ(ArbeitstagnummerVon(pl, "1995X102"), 0);
    EXPECT_EQ(pl.Datumsstatus, 2);
    EXPECT_EQ(KalendertagnummerVon(pl, "07.01.1995"), 7);
    EXPECT_EQ(KalendertagnummerVon(pl, "19961231"), 731);

    EXPECT_EQ(SpeicherdatumVon(pl, 260), "19951229");
    EXPECT_EQ(SpeicherdatumVon(pl, 522), "19961231");
    EXPECT_EQ(ArbeitstagnummerVon(pl, SpeicherdatumVon(pl, 522)), 522);
    EXPECT_EQ(AnzeigedatumVon(pl, 1), "02.01.1995");
    EXPECT_EQ(KurzdatumVon(pl, 1), " 2. 1.95");
    EXPECT_EQ(KalenderSpeicherdatumVon(pl, 1), "19950101");
    EXPECT_EQ(KalenderAnzeigedatumVon(pl, 60), "01.03.1995");
}

TEST_F(DatumTest, JahrhundertwechselUndPivot) {
    JahreLaden(pl, 1999, 2000);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "20000103"), 262);  // after the 261 working days of 1999
    EXPECT_TRUE(SpeicherdatumPruefen(pl, "20000103"));
    EXPECT_EQ(KurzdatumVon(pl, 262), " 3. 1. 0");

    Planer& p = pl;
    p.tage.Leeren();
    // An entry holds the year as two digits and the date as month * 100 + day: 3 and 1009 are 9
    // October 2003. Years from 50 up belong to 19xx, lower ones to 20xx, so 49 gives 2049 and 50
    // gives 1950. The days need no date order here, as they are read by position and not searched.
    p.tage.TagAnhaengen(3, {1009, 4, 0, 41});
    p.tage.TagAnhaengen(49, {101, 5, 0, 1});
    p.tage.TagAnhaengen(50, {101, 7, 0, 1});
    EXPECT_EQ(KurzdatumVon(p, 1), " 9.10. 3");
    EXPECT_EQ(AnzeigedatumVon(p, 1), "09.10.2003");
    EXPECT_EQ(AnzeigedatumVon(p, 2), "01.01.2049");
    EXPECT_EQ(AnzeigedatumVon(p, 3), "01.01.1950");
}

TEST_F(DatumTest, PositionAusserhalbMeldetUndGibtSterne) {
    JahreLaden(pl, 1995, 1995);
    // With 260 working days in 1995, 261 is the first position past the end. The call shows its
    // message and waits for a key; none is scripted, so the helper returns the screen as it stood
    // at that wait.
    const std::string schirm = test::BildschirmBeimWarten([&] { SpeicherdatumVon(pl, 261); });
    EXPECT_NE(schirm.find("Datum außerhalb Bearbeitungszeitraum"), std::string::npos) << schirm;

    // One Enter for each of the three bad positions below: 261, calendar day 366 and 0. The valid
    // 260 after them needs no key and sets the status from 9 back to 0.
    kp.kopflos.Drueck(tasten::Enter).Drueck(tasten::Enter).Drueck(tasten::Enter);
    EXPECT_EQ(SpeicherdatumVon(pl, 261), "********");
    EXPECT_EQ(pl.Datumsstatus, 9);
    EXPECT_EQ(KalenderSpeicherdatumVon(pl, 366), "********");
    EXPECT_EQ(SpeicherdatumVon(pl, 0), "********");
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    EXPECT_EQ(SpeicherdatumVon(pl, 260), "19951229");
    EXPECT_EQ(pl.Datumsstatus, 0);
}

TEST_F(DatumTest, NaechsterUndVorigerArbeitstag) {
    JahreLaden(pl, 1995, 1996);
    const int vorher = kp.p.video.Piepser();
    EXPECT_EQ(NaechsterArbeitstag(pl, "06.01.1995"), "09.01.1995");  // Friday -> Monday
    EXPECT_EQ(kp.p.video.Piepser() - vorher, 2);                     // Saturday and Sunday
    EXPECT_NE(Statuszeile().find("kein Arbeitstag"), std::string::npos);
    EXPECT_EQ(VorigerArbeitstag(pl, "09.01.1995"), "06.01.1995");
    EXPECT_EQ(NaechsterArbeitstag(pl, "29.12.1995"), "01.01.1996");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.1996"), "29.12.1995");
    EXPECT_EQ(NaechsterArbeitstag(pl, "28.02.1996"), "29.02.1996");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.03.1995"), "28.02.1995");
    // Searches stop at the ends of the period and give the empty text.
    EXPECT_EQ(NaechsterArbeitstag(pl, "31.12.1996"), "");
    EXPECT_EQ(NaechsterArbeitstag(pl, "01.05.2010"), "");
    EXPECT_EQ(VorigerArbeitstag(pl, "02.01.1995"), "");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.1980"), "");
    // From far outside the period towards it: its first (last) working day.
    EXPECT_EQ(NaechsterArbeitstag(pl, "01.06.1990"), "02.01.1995");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.06.2030"), "31.12.1996");
    EXPECT_EQ(pl.Datumsstatus, 8);
}

TEST_F(DatumTest, SchrittregelnOhneWochenende) {
    // Every day a working day: the first day tried is the answer.
    JahreLaden(pl, 1995, 1996, false);
    // 31 December 1995 is a Sunday and counts as a working day only because of the false above.
    // The pairs cross month ends, the year end and February with 28 days in 1995 and 29 in 1996.
    EXPECT_EQ(NaechsterArbeitstag(pl, "31.12.1995"), "01.01.1996");
    EXPECT_EQ(NaechsterArbeitstag(pl, "28.02.1996"), "29.02.1996");
    EXPECT_EQ(NaechsterArbeitstag(pl, "28.02.1995"), "01.03.1995");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.03.1995"), "28.02.1995");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.03.1996"), "29.02.1996");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.1996"), "31.12.1995");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.05.1996"), "30.04.1996");
}

TEST_F(DatumTest, SucheWieDerLaufVonVorn) {
    // Days out of date order: the lookup stops at the first later day,
    // exactly as a scan from the first position does.
    pl.tage.Anlegen();
    pl.tage.TagAnhaengen(95, {105, 4, 0, 1});
    pl.tage.TagAnhaengen(95, {103, 2, 0, 1});
    pl.tage.TagAnhaengen(95, {110, 2, 0, 2});
    // For 3 January the scan meets the later 5 January at position 1 and gives up with 0, though
    // the day stands at position 2. For 10 January both entries before it are earlier, so position
    // 3 is reached. A search that relies on sorted entries could answer differently.
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950105"), 1);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950103"), 0);
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950110"), 3);
    EXPECT_EQ(NaechsterArbeitstag(pl, "09.01.1995"), "10.01.1995");
}

TEST_F(DatumTest, MonatsKuerzel) {
    EXPECT_EQ(MonatsKuerzel(1), "Jan.");
    EXPECT_EQ(MonatsKuerzel(3), std::string("März"_cp));
    EXPECT_EQ(MonatsKuerzel(5), "Mai");
    EXPECT_EQ(MonatsKuerzel(12), "Dez.");
    EXPECT_EQ(MonatsKuerzel(13), "");
}

TEST_F(DatumTest, VorgabeDatumNachArt) {
    // The last argument picks the text: 1 the first, 2 the second. Entry 5 has no first text, an
    // ordinary empty result with status 0. Number 3 has no entry at all: that takes an Enter and
    // leaves status 9.
    pl.netz.DatumVorgaben = {{2, "19950103", ""}, {5, "", "19950210"}};
    EXPECT_EQ(VorgabeDatum(pl, 2, 1), "19950103");
    EXPECT_EQ(VorgabeDatum(pl, 5, 2), "19950210");
    EXPECT_EQ(VorgabeDatum(pl, 5, 1), "");
    EXPECT_EQ(pl.Datumsstatus, 0);
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_EQ(VorgabeDatum(pl, 3, 1), "");
    EXPECT_EQ(pl.Datumsstatus, 9);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

}  // namespace
}  // namespace vq

// --- date lookups against a plain scan -----------------------------------------
namespace vq {
namespace {

using namespace pruefung;

// The day lookup as a plain scan from the first entry.
int Scan(const std::vector<Tageseintrag>& t, int j, int mt) {
    // Years have to be widened before they are compared: 0 stands for 2000 and comes after 99,
    // which the bare numbers would reverse.
    auto jahr = [](int kj) { return kj >= 50 ? 1900 + kj : 2000 + kj; };
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The first match wins, so of several equal days the lowest position counts. Positions
        // start at 1, which leaves 0 for "not found".
        if (t[i].Kurzjahr == j && t[i].Tag.Datum == mt) return static_cast<int>(i) + 1;
        if (jahr(t[i].Kurzjahr) > jahr(j) || (jahr(t[i].Kurzjahr) == jahr(j) && t[i].Tag.Datum > mt)) return 0;
    }
    return 0;
}

TEST_F(Pruefung, TagsucheWieDerLaufVonVorn) {
    // The fixed seed gives the same tables on every run with the same standard library, so the
    // round number in a failure message leads back to its table.
    std::mt19937 zufall(7);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    // 49 and 50 lie on either side of the pivot, 99 and 0 on either side of the year 2000.
    const int jahre[] = {49, 50, 99, 0, 3, 95};
    // 1301 is no date at all and 229 is none in 1995: the lookup only compares numbers with the
    // entries and does not check them against a real calendar.
    const int daten[] = {101, 102, 105, 229, 1231, 1301};
    for (int runde = 0; runde < 300; ++runde) {
        std::vector<Tageseintrag> e;
        for (int i = w(0, 25); i > 0; --i)
            e.push_back(
                {static_cast<std::int16_t>(jahre[w(0, 5)]),
                 {static_cast<std::int16_t>(daten[w(0, 5)]), 1, static_cast<std::uint8_t>(w(0, 2) == 0 ? 1 : 0), 1}});
        if (runde % 2 == 0)  // half of the tables in date order (duplicates stay)
            std::stable_sort(e.begin(), e.end(), [](const Tageseintrag& a, const Tageseintrag& b) {
                auto j = [](int kj) { return kj >= 50 ? 1900 + kj : 2000 + kj; };
                return std::pair(j(a.Kurzjahr), a.Tag.Datum) < std::pair(j(b.Kurzjahr), b.Tag.Datum);
            });
        pl.tage.Anlegen();
        for (const auto& x : e) pl.tage.TagAnhaengen(x.Kurzjahr, x.Tag);
        for (int j : jahre)
            for (int mt : daten) {
                char d[16];
                // The text says 19 even for the years 49, 0 and 3, because only the last two year
                // digits count: 19490101 looks up 1 January 2049.
                std::snprintf(d, sizeof d, "19%02d%04d", j, mt);
                const int arbeit = Scan(pl.tage.Arbeitstagtabelle(), j, mt),
                          kalender = Scan(pl.tage.Kalendertagtabelle(), j, mt);
                EXPECT_EQ(ArbeitstagnummerVon(pl, d), arbeit) << d << " Runde " << runde;
                EXPECT_EQ(KalendertagnummerVon(pl, d), kalender) << d << " Runde " << runde;
                EXPECT_EQ(SpeicherdatumPruefen(pl, d), arbeit != 0) << d;
                EXPECT_EQ(pl.Datumsstatus, 8);
            }
    }
}

TEST_F(Pruefung, DatumsgrenzenUndFehlformen) {
    // 1995 (holidays 1.1., 17.4., 1.5., 25./26.12.) and 1996 are loaded.
    const int a = pl.tage.AnzahlArbeitstage();
    struct Zahlfall {
        const char* text;
        int arbeitstag, kalendertag;
    };
    const Zahlfall zahlen[] = {
        {"19961231", a, 731},  // the last day of the period, a Tuesday
        {"31.12.1996", a, 731},
        {"19950101", 0, 1},  // a holiday: only in the calendar table
        {"", 0, 0},          // malformed: 0
        {"1995", 0, 0},
        {"1995X102", 0, 0},
        {"19951301", 0, 0},
        {"31.02.1995", 0, 0},
        {"ab.cd.efgh", 0, 0},
        {"19970102", 0, 0},  // after the period
    };
    for (const auto& f : zahlen) {
        EXPECT_EQ(ArbeitstagnummerVon(pl, f.text), f.arbeitstag) << f.text;
        EXPECT_EQ(KalendertagnummerVon(pl, f.text), f.kalendertag) << f.text;
    }
    // The last working day is found by every lookup as SpeicherdatumVon formats it.
    const std::string letzter = SpeicherdatumVon(pl, a);
    EXPECT_EQ(letzter, "19961231");
    EXPECT_TRUE(SpeicherdatumPruefen(pl, letzter));
    EXPECT_TRUE(AnzeigedatumPruefen(pl, AnzeigedatumVon(pl, a)));
    EXPECT_EQ(ArbeitstagnummerVon(pl, AnzeigedatumVon(pl, a)), a);

    struct Suchfall {
        bool vor;
        const char* von;
        const char* ergebnis;
    };
    const Suchfall suchen[] = {
        {true, "22.12.1995", "27.12.1995"},  // over a weekend and two holidays
        {false, "27.12.1995", "22.12.1995"},
        {true, "31.12.1996", ""},  // the searches stop at the ends: empty text
        {true, "30.12.1996", "31.12.1996"},
        {false, "02.01.1995", ""},  // 1 January 1995 is no working day, nor anything before
        {false, "03.01.1995", "02.01.1995"},
        {true, "31.12.1994", "02.01.1995"},
        {true, "3.1.1995", ""},  // malformed: no date
        {false, "xx.yy.zzzz", ""},
    };
    for (const auto& f : suchen) {
        const std::string r = f.vor ? NaechsterArbeitstag(pl, f.von) : VorigerArbeitstag(pl, f.von);
        EXPECT_EQ(r, f.ergebnis) << f.von;
    }
    // Only 1995: it ends with Friday 29 December; nothing follows.
    kal = KalenderLaden(pl, 1995, 1995, {101});
    EXPECT_EQ(NaechsterArbeitstag(pl, "29.12.1995"), "");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.2030"), "29.12.1995");
    // No calendar at all: nothing is found, and the searches end.
    pl.tage.Leeren();
    // Empty tables offer no first or last day to stop at, so this also checks that both directions
    // return.
    EXPECT_EQ(NaechsterArbeitstag(pl, "01.01.1995"), "");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.1995"), "");
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950102"), 0);
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// ISO 8601 weeks: week 1 holds the year's first Thursday.
TEST(IsoWoche, JahreswechselNachDerNorm) {
    struct Fall {
        int jahr, monat, tag, woche, wochenjahr;
    };
    const Fall faelle[] = {
        {2027, 1, 4, 1, 2027},  {2027, 1, 1, 53, 2026}, {2026, 12, 31, 53, 2026}, {2025, 12, 29, 1, 2026},
        {2021, 1, 3, 53, 2020}, {2021, 1, 4, 1, 2021},  {1995, 1, 1, 52, 1994},   {2027, 12, 31, 52, 2027},
    };
    for (const Fall& f : faelle) {
        Tageseintrag e;
        // 4 January 2027 becomes 27 and 104. The year in the result is the full year the week
        // belongs to, which can differ from the date's: 1 January 2027 is a Friday whose week has
        // its Thursday in 2026, so it falls in week 53 of 2026. Monday 29 December 2025 is already
        // in week 1 of 2026.
        e.Kurzjahr = static_cast<std::int16_t>(f.jahr % 100);
        e.Tag.Datum = static_cast<std::int16_t>(f.monat * 100 + f.tag);
        const Wochennummer w = IsoWoche(e);
        EXPECT_EQ(w.woche, f.woche) << f.jahr << "-" << f.monat << "-" << f.tag;
        EXPECT_EQ(w.jahr, f.wochenjahr) << f.jahr << "-" << f.monat << "-" << f.tag;
    }
}

}  // namespace
}  // namespace vq
