// The bar chart screen, headless: layouts, scales, bars, paging and scrolling.
#include "planer/masken/balkenplananzeige.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/hilfe/goldbild.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using tasten::BildHoch;
using tasten::BildRunter;
using tasten::Enter;
using tasten::Esc;
using tasten::Links;
using tasten::Rechts;

// 1995 with weekends off: working day 1 is Monday 2 January (calendar
// position 2), working day 3 is Wednesday 4 January, working day 260 is
// Friday 29 December.
class BalkenplanAnzeigeTest : public ::testing::Test, public test::Testplaner {
public:
    void SetUp() override {
        test::JahreLaden(pl, 1995, 1995);
        pl.projekt.Gelesen();
    }

    void Akt(std::int16_t nr, const std::string& name, std::int16_t dauer) {
        AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, name, dauer));
    }
    void Link(std::int16_t von, std::int16_t nach) { VorgaengerAnhaengen(pl.netz, von, nach); }
    void Anfang(std::int16_t nr, const std::string& datum) {
        ASSERT_TRUE(VorgabeSetzen(pl.netz, nr, datum, ""));
        pl.netz.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(pl.netz, nr))].VorgabeArt = 1;
    }

    // From Wednesday 4 January (ArbeitstagVersatz 3):
    //   1 Eins  days 0-2, critical;  2 Zwei days 3-8, critical;
    //   3 Drei  days 3-4, float 4 (latest 7-8);  4 "(Notiz)", never shown.
    void Beispiel() {
        Akt(1, "Eins", 3);
        Akt(2, "Zwei", 6);
        Akt(3, "Drei", 2);
        Akt(4, "(Notiz)", 1);
        Link(1, 2);
        Link(1, 3);
        Link(1, 4);
        Anfang(1, "19950104");
    }

    // A chain of n activities of one day each, from Monday 2 January.
    void Kette(int n) {
        for (int i = 1; i <= n; ++i) {
            Akt(static_cast<std::int16_t>(i), "A" + std::to_string(i), 1);
            if (i > 1) Link(static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(i));
        }
        Anfang(1, "19950102");
    }

    Kopflos& Tasten() { return kp.kopflos; }
    // Shows the chart with the keys scripted so far and stops at the next
    // key wait (the screen stays for the test to read).
    void ZeigenBisWarten(int art) {
        test::BildschirmBeimWarten([&] { BalkenplanAnzeigen(pl, art); });
    }
    std::string Text(int x, int y, int n) { return ZeileText(kp.p.video, y, x, n); }
    std::string Bild() { return BildschirmText(kp.p.video); }
};

// The five-day mode: header, scale (labels end over the day they name),
// two rows per activity ("(Notiz)" left out), critical names inverse, the
// legend with the late times.
TEST_F(BalkenplanAnzeigeTest, FuenftageModusMitSkalaBalkenUndLegende) {
    Beispiel();
    ZeigenBisWarten(5);
    EXPECT_TRUE(test::GoldbildGleich(kp.p.video, "planer/golden/balkenplan_fuenftage.txt"));
    EXPECT_EQ(pl.netz.Aktivitaeten[static_cast<std::size_t>(pl.netz.AktuelleAktivitaet)].Nr, 1);
}

// Calendar weeks: column 27 is Monday 2 January, the marks fall on the
// Sundays; Zwei runs Monday 9 to Monday 16 January over the weekend, which
// stays blank.
TEST_F(BalkenplanAnzeigeTest, KalenderwochenLassenNichtArbeitstageLeer) {
    Beispiel();
    ZeigenBisWarten(7);
    EXPECT_TRUE(test::GoldbildGleich(kp.p.video, "planer/golden/balkenplan_wochen.txt"));
}

// Without late times one row per activity, and the legend without them.
TEST_F(BalkenplanAnzeigeTest, OhneSpaeteZeitenEineZeileJeAktivitaet) {
    Beispiel();
    pl.konfiguration.BSSPAE = ' ';
    pl.konfiguration.BSFRUE = '#';
    ZeigenBisWarten(5);
    EXPECT_TRUE(test::GoldbildGleich(kp.p.video, "planer/golden/balkenplan_ohne_spaete.txt"));
}

TEST_F(BalkenplanAnzeigeTest, AchtzehnAktivitaetenInEinerZeileNeunInZweien) {
    Kette(20);
    ZeigenBisWarten(5);
    EXPECT_EQ(Text(1, 20, 6), "   9 A");
    EXPECT_EQ(Text(1, 21, 4), "    ");
    pl.konfiguration.BSSPAE = ' ';
    ZeigenBisWarten(5);
    for (int y = 4; y <= 21; ++y) EXPECT_EQ(Text(1, y, 4), RechtsBuendig(std::to_string(y - 3), 4)) << y;
}

TEST_F(BalkenplanAnzeigeTest, BlaetternUmNeunAktivitaeten) {
    struct Fall {
        int runter, hoch;
        const char* erste;  // number in row 4 afterwards
        const char* zeile8;
    };
    const Fall faelle[] = {
        {1, 0, "  10", "  12 A12"}, {2, 0, "  19", "     "},     // the last page: rows below the last activity blank
        {3, 0, "  19", "     "},                                 // no further page: nothing changes
        {3, 1, "  10", "  12 A12"}, {2, 3, "   1", "   3 A3 "},  // Page up stops at the first activity
    };
    for (const Fall& f : faelle) {
        pl.netz = Netzplan{};
        pl.projekt.Gelesen();
        Kette(20);
        Tasten().Drueck(BildRunter, f.runter);
        if (f.hoch) Tasten().Drueck(BildHoch, f.hoch);
        ZeigenBisWarten(5);
        EXPECT_EQ(Text(1, 4, 4), f.erste) << f.runter << "/" << f.hoch << "\n" << Bild();
        EXPECT_EQ(Text(1, 8, static_cast<int>(std::string(f.zeile8).size())), f.zeile8) << f.runter << "/" << f.hoch;
    }
    // The first activity shown on the last page is the current one for other screens.
    EXPECT_EQ(pl.netz.Aktivitaeten[static_cast<std::size_t>(pl.netz.AktuelleAktivitaet)].Nr, 1);
}

TEST_F(BalkenplanAnzeigeTest, ZeitBlaetternImFuenftageModus) {
    struct Fall {
        std::vector<Taste> tasten;
        const char* erstesDatum;  // label in column 26
        const char* zeile6;       // Zwei from column 27
    };
    const Fall faelle[] = {
        {{Links}, "04", "   ****** |"},    // not before the plan's start
        {{Rechts}, "11", "**** |    | "},  // five working days on; the marks move along
        {{Links, Rechts, Rechts}, "18", "     |    |"},
        {{Rechts, Rechts, Links}, "11", "**** |    | "},
    };
    for (const Fall& f : faelle) {
        pl.netz = Netzplan{};
        pl.projekt.Gelesen();
        Beispiel();
        for (const Taste& t : f.tasten) Tasten().Drueck(t);
        ZeigenBisWarten(5);
        EXPECT_EQ(Text(26, 2, 2), f.erstesDatum) << f.erstesDatum;
        EXPECT_EQ(Text(27, 6, static_cast<int>(std::string(f.zeile6).size())), f.zeile6) << f.erstesDatum;
    }
}

TEST_F(BalkenplanAnzeigeTest, RechtsAmEndeDesKalendersBleibenDieLetzten53TageStehen) {
    Beispiel();
    Tasten().Drueck(Rechts, 60);
    ZeigenBisWarten(5);
    // The last column (79) is the last working day, Friday 29 December:
    // the window starts 52 working days earlier, on Wednesday 18 October.
    EXPECT_EQ(Text(26, 2, 4), "18  ");
    EXPECT_EQ(Text(26, 3, 4), "Okt.");
    EXPECT_EQ(Text(76, 2, 2), "27");
    EXPECT_EQ(Text(79, 4, 1), " ");
}

TEST_F(BalkenplanAnzeigeTest, ZeitBlaetternInKalenderwochen) {
    Beispiel();
    Tasten().Drueck(Rechts, 1);
    ZeigenBisWarten(7);
    EXPECT_EQ(Text(26, 2, 2), "09");  // Monday 9 January
    EXPECT_EQ(Text(26, 6, 9), "│***** |*");
    Tasten().Drueck(Rechts, 60);
    ZeigenBisWarten(7);
    // The last 53 calendar days: Thursday 9 November to Sunday 31 December.
    EXPECT_EQ(Text(26, 2, 2), "09");
    EXPECT_EQ(Text(26, 3, 4), "Nov.");
    EXPECT_EQ(Text(74, 2, 2), "27");
    Tasten().Drueck(Links, 3);
    ZeigenBisWarten(7);
    EXPECT_EQ(Text(26, 2, 2), "02");  // not before the Monday of the plan's first week
    EXPECT_EQ(Text(26, 4, 6), "│  ***");
}

// A plan in the calendar's last weeks: the first window reaches past the
// table, the scale stops at its end and the activity lines are drawn.
TEST_F(BalkenplanAnzeigeTest, FensterUeberDasKalenderendeZeigtDieSkalaBisDahinUndDieBalken) {
    pl.tage.Leeren();
    for (const auto& s : test::Jahrestage(1995))
        if (s.Datum < 200) pl.tage.TagAnhaengen(95, s);  // January only: 22 working days
    Beispiel();
    Tasten().Drueck(Enter);  // the notice "Datum außerhalb Bearbeitungszeitraum"
    ZeigenBisWarten(5);
    EXPECT_EQ(Text(26, 2, 25), "04   11   18   25        ");  // day 20 is working day 23, beyond the table
    EXPECT_EQ(Text(1, 4, 32), "   1 Eins                │***  |");
    EXPECT_EQ(Text(1, 6, 41), "   2 Zwei                │   ****** |    ");
    EXPECT_EQ(Text(1, 10, 30), "                         │    ");  // below the last activity the grid
    EXPECT_TRUE(Tasten().SkriptLeerGelaufen());
}

// The title at column 19 of row 1 is written in attribute 15.
TEST_F(BalkenplanAnzeigeTest, TitelInAttributFuenfzehn) {
    Beispiel();
    ZeigenBisWarten(5);
    EXPECT_EQ(Text(19, 1, 19), "   Anzeigen Graphik");
    for (int x = 19; x <= 37; ++x) EXPECT_EQ(kp.p.video.Attribut(x, 1), 15) << x;
}

TEST_F(BalkenplanAnzeigeTest, OhneDatumsvorgabeNurDerHinweis) {
    Akt(1, "Eins", 3);
    const std::string bild = test::BildschirmBeimWarten([&] { BalkenplanAnzeigen(pl, 5); });
    EXPECT_NE(bild.find("Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"), std::string::npos)
        << bild;
    EXPECT_EQ(Text(1, 2, 25), std::string(25, ' '));  // nothing of the chart
    Tasten().Drueck(Enter);
    BalkenplanAnzeigen(pl, 5);  // ends after the key
    EXPECT_TRUE(Tasten().SkriptLeerGelaufen());
}

TEST_F(BalkenplanAnzeigeTest, BerechnungNichtMoeglich) {
    Beispiel();
    Link(2, 1);  // a cycle
    const std::string bild = test::BildschirmBeimWarten([&] { BalkenplanAnzeigen(pl, 5); });
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_NE(bild.find("Prüfen Sie Vorgängerzuordnung"), std::string::npos);
    Tasten().Drueck(Enter);
    BalkenplanAnzeigen(pl, 5);  // ends after the notice
    EXPECT_TRUE(Tasten().SkriptLeerGelaufen());
}

}  // namespace
}  // namespace vq
