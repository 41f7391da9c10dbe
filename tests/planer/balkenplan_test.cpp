// The bar chart's time axis and bars, without a screen.
#include "planer/kern/balkenplan.hpp"

#include <gtest/gtest.h>

#include "planer/kern/netzplan.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

class BalkenplanTest : public ::testing::Test, public test::Testplaner {
public:
    // 1995: 1 January is a Sunday, so working day 1 is Monday 2 January
    // (calendar position 2); weekends are off.
    void SetUp() override { test::JahreLaden(pl, 1995, 1995); }

    std::string Balken(const Zeitachse& achse, std::int32_t von, std::int32_t bis) {
        std::string tage(static_cast<std::size_t>(achse.Spalten), ' ');
        BalkenSetzen(tage, achse, pl.tage, von, bis, '*');
        return tage;
    }
};

TEST_F(BalkenplanTest, ArbeitstageEineSpalteJeTagAbgeschnittenAmFenster) {
    const Zeitachse achse{Arbeitstagmodus, 10, 8};  // working days 10..17
    EXPECT_EQ(Balken(achse, 11, 14), " ***    ");
    EXPECT_EQ(Balken(achse, 5, 12), "**      ");   // begins before the window
    EXPECT_EQ(Balken(achse, 16, 40), "      **");  // ends after it
    EXPECT_EQ(Balken(achse, 2, 10), "        ");   // ends where the window begins
    EXPECT_EQ(Balken(achse, 18, 20), "        ");  // begins after it
    EXPECT_EQ(Balken(achse, 12, 12), "        ");  // no duration
}

TEST_F(BalkenplanTest, KalendertageLassenWochenendenLeer) {
    // From Monday 2 January (calendar position 2), two weeks.
    const Zeitachse achse{Kalendertagmodus, 2, 14};
    // Working days 4..8: Thursday 5 January to Wednesday 11 January.
    EXPECT_EQ(Balken(achse, 4, 9), "   **  ***    ");
    // Working days before the window and beyond it are cut.
    EXPECT_EQ(Balken(achse, -3, 2), "*             ");
    EXPECT_EQ(Balken(achse, 9, 400), "          **  ");
}

TEST_F(BalkenplanTest, WochenanfangIstDerMontagDerWoche) {
    // Working day 3 is Wednesday 4 January (calendar position 4): Monday is position 2.
    EXPECT_EQ(Wochenanfang(pl.tage, 3), 2);
    // Working day 6 is Monday 9 January itself (position 9).
    EXPECT_EQ(Wochenanfang(pl.tage, 6), 9);
    EXPECT_EQ(Wochenanfang(pl.tage, 1), 2);
    // A period that begins on a Wednesday: its first week starts at its first day.
    pl.tage.Leeren();
    for (const auto& s : test::Jahrestage(1995))
        if (s.Datum >= 104) pl.tage.TagAnhaengen(95, s);  // from Wednesday 4 January
    EXPECT_EQ(Wochenanfang(pl.tage, 2), 1);
}

TEST_F(BalkenplanTest, FruehzeileMitPufferUndSpaetzeile) {
    Aktivitaet a = NeueAktivitaet(7, "Sieben", 3);
    a.FAZ = 1, a.FEZ = 4, a.SAZ = 3, a.SEZ = 6, a.Puffer = 2;
    const Balkenzeiten z = BalkenzeitenVon(a, 10);
    EXPECT_EQ(z.FAZ, 11);
    EXPECT_EQ(z.SEZ, 16);
    const Zeitachse achse{Arbeitstagmodus, 10, 8};
    const Balkenzeichen c{'#', '=', ':'};
    std::string oben(8, ' '), unten(8, ' ');
    FruehzeileSetzen(oben, achse, pl.tage, z, c);
    SpaetzeileSetzen(unten, achse, pl.tage, z, c);
    EXPECT_EQ(oben, " ###::  ");
    EXPECT_EQ(unten, "   ===  ");
    a.Puffer = -2;  // a conflict of constraints: no float bar
    oben.assign(8, ' ');
    FruehzeileSetzen(oben, achse, pl.tage, BalkenzeitenVon(a, 10), c);
    EXPECT_EQ(oben, " ###    ");
}

TEST_F(BalkenplanTest, ZeilentitelUndAusgelasseneNamen) {
    EXPECT_EQ(Zeilentitel(NeueAktivitaet(12, "Rohbau", 1)), "  12 Rohbau              ");
    EXPECT_EQ(Zeilentitel(NeueAktivitaet(9999, "Zwanzig Zeichen lang", 1)).size(), 25u);
    EXPECT_TRUE(ImBalkenplan(NeueAktivitaet(1, "Rohbau (alt)", 1)));
    EXPECT_TRUE(ImBalkenplan(NeueAktivitaet(1, "", 1)));
    EXPECT_FALSE(ImBalkenplan(NeueAktivitaet(1, "(Notiz)", 1)));
}

}  // namespace
}  // namespace vq
