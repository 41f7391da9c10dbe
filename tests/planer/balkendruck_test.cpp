// The printed bar chart without a screen: output decision, line length,
// printer sequences, header lines and chart rows.
#include "planer/kern/balkendruck.hpp"

#include <gtest/gtest.h>

#include "planer/kern/datum.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

struct Entscheidungsfall {
    char art, papier;
    int linkrd;
    std::int32_t laenge;
    Druckweg weg;
    int dichte;
    std::int32_t ergebnis;  // Druckzeilenlaenge afterwards
    bool quer = false;
    int seitenZeilen = 0;  // 0: not checked
};

TEST(Ausgabeentscheidung, FuerJedeDruckerartPapierUndBreite) {
    using enum Druckweg;
    const Entscheidungsfall faelle[] = {
        // Matrix printer, paper 1, no margin: 10 up to 80, 12 up to 96, condensed up to 130, then VQ-QUER.
        {'1', '1', 0, 80, Matrix, 10, 80, false, 68},
        {'1', '1', 0, 81, Matrix, 12, 81},
        {'1', '1', 0, 96, Matrix, 12, 96},
        {'1', '1', 0, 97, Matrix, 17, 97},
        {'1', '1', 0, 130, Matrix, 17, 130},
        {'1', '1', 0, 131, Querdruck, 10, 131, false, 49},
        {'1', '1', 10, 75, Matrix, 12, 75},  // the margin counts into the width
        {'2', '2', 0, 138, Matrix, 12, 138, false, 44},
        {'2', '2', 0, 139, Matrix, 17, 139},
        {'2', '2', 0, 189, Querdruck, 10, 189, false, 71},
        {'1', '3', 0, 216, Matrix, 17, 216},
        {'1', '3', 0, 217, Querdruck, 10, 217, false, 81},
        {'1', '7', 0, 216, Matrix, 17, 216},  // an unknown paper: the widest, 3
        {'1', '7', 0, 217, Querdruck, 10, 217, false, 81},
        // Laser: portrait up to 129 with the margin, then landscape, cut at 190 minus the margin.
        {'3', '0', 0, 77, Laser, 10, 79, false, 66},
        {'3', '0', 0, 93, Laser, 12, 93},
        {'3', '0', 0, 94, Laser, 17, 94},
        {'3', '0', 0, 129, Laser, 17, 129},
        {'3', '0', 0, 130, Laser, 12, 130, true, 43},
        {'3', '0', 0, 136, Laser, 12, 136, true},
        {'3', '0', 0, 137, Laser, 17, 137, true},
        {'3', '0', 5, 300, Laser, 17, 185, true},
        {'3', '0', 4, 126, Laser, 12, 126, true},
        // Diablo: paper 1 cut at 116 minus the margin, paper 2 at 168; other papers count as 2.
        {'4', '1', 0, 77, Diablo, 10, 79},
        {'4', '1', 0, 93, Diablo, 12, 93},
        {'4', '1', 0, 120, Diablo, 15, 116, false, 68},
        {'4', '1', 6, 120, Diablo, 15, 110},
        {'4', '2', 0, 136, Diablo, 12, 136, false, 44},
        {'4', '2', 0, 137, Diablo, 15, 137},
        {'4', '2', 0, 200, Diablo, 15, 168},
        {'4', '3', 0, 200, Diablo, 15, 168},
        // Every printer widens a narrow chart to 79 minus the margin; the file does not.
        {'1', '1', 0, 40, Matrix, 10, 79},
        {'1', '1', 9, 40, Matrix, 10, 70},
        {'0', '0', 0, 40, Datei, 10, 40, false, 71},
        {'0', '0', 0, 844, Datei, 10, 844},
    };
    for (const auto& f : faelle) {
        Konfiguration k;
        k.DruckerArt = f.art;
        k.Papierformat = f.papier;
        k.LINKRD = static_cast<std::int16_t>(f.linkrd);
        const Balkendruckausgabe a = Ausgabeentscheidung(k, f.laenge);
        const std::string fall = std::string(1, f.art) + f.papier + " Rand " + std::to_string(f.linkrd) + " Länge " +
                                 std::to_string(f.laenge);
        EXPECT_EQ(a.weg, f.weg) << fall;
        EXPECT_EQ(a.Direktdruck, f.weg != Datei && f.weg != Querdruck) << fall;
        if (a.Direktdruck) {
            EXPECT_EQ(a.Zeichendichte, f.dichte) << fall;
        }
        EXPECT_EQ(a.Druckzeilenlaenge, f.ergebnis) << fall;
        EXPECT_EQ(a.Kuerzung, std::max<std::int32_t>(0, f.laenge - f.ergebnis)) << fall;
        EXPECT_EQ(a.Querformat, f.quer) << fall;
        if (f.seitenZeilen) {
            EXPECT_EQ(a.SeitenZeilen, f.seitenZeilen) << fall;
        }
    }
}

TEST(Ausgabeentscheidung, DruckdateiFuerVqQuerUndAsciiDatei) {
    Konfiguration k;
    k.DruckerArt = '1';
    k.Papierformat = '1';
    Balkendruckausgabe a = Ausgabeentscheidung(k, 400);
    EXPECT_EQ(a.QuerZeilen, 50);
    EXPECT_EQ(a.QuerLaenge, 400);
    k.Papierformat = '2';
    EXPECT_EQ(Ausgabeentscheidung(k, 400).QuerZeilen, 72);
    k.Papierformat = '3';
    EXPECT_EQ(Ausgabeentscheidung(k, 400).QuerZeilen, 82);
    k.DruckerArt = '0';
    a = Ausgabeentscheidung(k, 400);
    EXPECT_EQ(a.Papierformat, '2');  // ASCII output is taken as paper 2
    EXPECT_EQ(a.weg, Druckweg::Datei);
}

TEST(Ausgabeentscheidung, SeitenZeilenNachZeilenUndZeilenProZoll) {
    Konfiguration k;
    k.DruckerArt = '1';
    k.Papierformat = '1';
    k.ZEILEN = 60;
    EXPECT_EQ(Ausgabeentscheidung(k, 80).SeitenZeilen, 60);
    k.ZEILEN = -5;  // no page length: the paper's
    EXPECT_EQ(Ausgabeentscheidung(k, 80).SeitenZeilen, 68);
    k.DruckerArt = '3';
    k.ZLZOLL = 8;
    Balkendruckausgabe a = Ausgabeentscheidung(k, 80);
    EXPECT_EQ(a.SeitenZeilen, 88);
    EXPECT_TRUE(a.LaserZeilenProZollSetzen);
    EXPECT_EQ(Ausgabeentscheidung(k, 150).SeitenZeilen, 57);  // landscape: 43 * 8 / 6
    k.ZLZOLL = 6;
    EXPECT_FALSE(Ausgabeentscheidung(k, 80).LaserZeilenProZollSetzen);
}

TEST(Grundlaenge, EinsMehrBeiDreiUeberFuenf) {
    EXPECT_EQ(Grundlaenge(29), 30);
    EXPECT_EQ(Grundlaenge(34), 35);
    EXPECT_EQ(Grundlaenge(30), 30);
    EXPECT_EQ(Grundlaenge(31), 31);
    EXPECT_EQ(Grundlaenge(28), 28);
}

TEST(Druckersequenzen, NachDruckervariante) {
    using namespace std::string_literals;
    const std::string e = "\x1b";
    const std::string d10[] = {e + "!\0"s, "", e + "&k0S", e + "&k0S", e + "\x1f\x0d"};
    const std::string d12[] = {e + "!\x01", e + ":", e + "(s12H", e + "&k4S", e + "\x1f\x0b"};
    const std::string d15[] = {"", "", "", "", e + "\x1f\x09"};
    const std::string d17[] = {e + "!\x04", "\x0f", e + "&k2S", e + "&k2S", ""};
    // Lasers and the Diablo never get a margin, so their reset sets none.
    const std::string grund[] = {e + "@" + e + "l\0"s, e + "l\0"s, e + "E", e + "E", e + "\x0dP"};
    for (std::uint8_t v = 0; v < 5; ++v) {
        EXPECT_EQ(Zeichendichte(v, 10), d10[v]) << int(v);
        EXPECT_EQ(Zeichendichte(v, 12), d12[v]) << int(v);
        EXPECT_EQ(Zeichendichte(v, 15), d15[v]) << int(v);
        EXPECT_EQ(Zeichendichte(v, 17), d17[v]) << int(v);
        EXPECT_EQ(DruckerGrundstellung(v), grund[v]) << int(v);
    }
    EXPECT_EQ(LinkerRandSetzen(12), e + "l\x0c");
}

TEST(Legende, VariantenNachLaengeSpaeterZeitUndBalkenart) {
    Konfiguration k;
    EXPECT_EQ(Legende(k, 1, 75),
              std::string("Zeichenerklärung:  *** = früheste Zeit   --- = späteste Zeit   ... = Puffer"_cp));
    EXPECT_EQ(Legende(k, 1, 74), std::string("Zeichenerklärung:  *** = früh.Zeit   --- = spät.Zeit   ... = Puffer"_cp));
    k.DRSPAE = ' ';
    EXPECT_EQ(Legende(k, 1, 80), std::string("Zeichenerklärung:  *** = früheste Zeit   ... = Puffer"_cp));
    EXPECT_EQ(Legende(k, 2, 80),
              std::string("Zeichenerklärung:  *** = früheste Zeit   +++ = mehrf.Belegung  ... = Puffer"_cp));
}

// 1995, weekends off: working day 1 is Monday 2 January (calendar position 2).
class BalkendruckTest : public ::testing::Test, public test::Testplaner {
public:
    void SetUp() override {
        test::JahreLaden(pl, 1995, 1995);
        pl.netz.ArbeitstagVersatz = 3;  // the plan begins on Wednesday 4 January
    }
    std::string Puffer(int n) { return Cp437ZuUtf8(d.Zeile(n)); }
    Balkendruck d;
};

TEST_F(BalkendruckTest, SkalaInFuenftagesBloecken) {
    d.Druckzeilenlaenge = 80;
    KalenderskalaSetzen(pl, d);
    // Twelve blocks; cross marks at 26 and every five columns from 32 to 77.
    EXPECT_EQ(Puffer(4), "─────────────────────────┼Jan.─┼────┼────┼───Feb.──┼────┼────┼───März──┼────┼───");
    // Day numbers every five columns from column 26: 4, 11, 18 January ...
    EXPECT_EQ(Puffer(3), " Nr. Bezeichnung         04   11   18   25   01   08   15   22   01   08   15   ");
    EXPECT_EQ(d.Zeile(3).size(), 80u);
}

TEST_F(BalkendruckTest, SkalaFuerLaserMitStrichen) {
    pl.konfiguration.DruckerArt = '3';
    d.Druckzeilenlaenge = 40;
    KalenderskalaSetzen(pl, d);
    EXPECT_EQ(Puffer(4), "_________________________|Jan._|____|___");
}

TEST_F(BalkendruckTest, MonatswechselMitMai) {
    d.Druckbeginn = ArbeitstagnummerVon(pl, "19950424") - pl.netz.ArbeitstagVersatz;  // Monday 24 April
    d.Druckzeilenlaenge = 50;
    KalenderskalaSetzen(pl, d);
    EXPECT_EQ(Puffer(4), "─────────────────────────┼Apr.Mai───┼────┼────┼───");
    EXPECT_EQ(Puffer(3), " Nr. Bezeichnung         24   01   08   15   22   ");
}

TEST_F(BalkendruckTest, WochenzeileBeginntMitDemMontag) {
    d.Darstellungsart = 7;
    d.Druckbeginn = 5;  // Wednesday 11 January; its week began on Monday 9 January (week row 3)
    d.Druckzeilenlaenge = 60;
    KalenderskalaSetzen(pl, d);
    EXPECT_EQ(Puffer(5), "                  Woche:   3/95   4/95   5/95   6/95   7/95 ");
    // The date line labels the Sundays at the cross marks: 8, 15, 22 January ...
    EXPECT_EQ(Puffer(3), " Nr. Bezeichnung         08     15     22     29     05     ");
    EXPECT_EQ(Puffer(4), "─────────────────────────┼Jan.──┼──────┼──────┼──────Feb.───");
}

// A week label that the line end would cut is left out; a line is at least as wide as its legend.
TEST_F(BalkendruckTest, WochenlabelGanzOderGarNichtUndZeileSoBreitWieDieLegende) {
    d.Darstellungsart = 7;
    d.Druckbeginn = 5;
    d.Druckzeilenlaenge = 58;
    KalenderskalaSetzen(pl, d);
    EXPECT_EQ(d.Zeile(5), "                  Woche:   3/95   4/95   5/95   6/95      ");
    EXPECT_EQ(MitLegendenbreite(pl.konfiguration, 1, 35), 67);
    EXPECT_EQ(MitLegendenbreite(pl.konfiguration, 2, 35), 71);
    EXPECT_EQ(MitLegendenbreite(pl.konfiguration, 1, 90), 90);
}

// With WOCHE=ISO the same weeks carry their ISO 8601 numbers: 2 January
// 1995 began week 1.
TEST_F(BalkendruckTest, WochenzeileNachIso) {
    pl.konfiguration.IsoWochen = true;
    d.Darstellungsart = 7;
    d.Druckbeginn = 5;
    d.Druckzeilenlaenge = 60;
    KalenderskalaSetzen(pl, d);
    EXPECT_EQ(Puffer(5), "                  Woche:   2/95   3/95   4/95   5/95   6/95 ");
}

TEST_F(BalkendruckTest, ZeilenEinerAktivitaet) {
    Aktivitaet a = NeueAktivitaet(12, "Rohbau", 6);
    a.FAZ = 1, a.FEZ = 7, a.SAZ = 3, a.SEZ = 9, a.Puffer = 2;  // Thursday 5 to Thursday 12 January
    d.Druckzeilenlaenge = 26 + 12;
    std::vector<std::string> z = Aktivitaetszeilen(pl, d, a);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "  12 Rohbau              | ******..   ");
    EXPECT_EQ(z[1], "                         |   ------   ");
    // Calendar weeks from Monday 2 January: the weekend of the 7th and 8th stays blank.
    d.Darstellungsart = 7;
    z = Aktivitaetszeilen(pl, d, a);
    EXPECT_EQ(z[0], "  12 Rohbau              |   **  ****.");
    EXPECT_EQ(z[1], "                         |       -----");
    // A later start cuts the bars; without latest times one row.
    d.Darstellungsart = 5;
    d.Druckbeginn = 4;
    pl.konfiguration.DRSPAE = ' ';
    pl.konfiguration.DRFRUE = '#';
    z = Aktivitaetszeilen(pl, d, a);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], "  12 Rohbau              |###..       ");
    EXPECT_EQ(z[0].size(), 38u);
    // The asked range ends with column 4: the rest of a wider line stays blank.
    d.LetzteBalkenspalte = 4;
    z = Aktivitaetszeilen(pl, d, a);
    EXPECT_EQ(z[0], "  12 Rohbau              |###..       ");
    d.LetzteBalkenspalte = 2;
    z = Aktivitaetszeilen(pl, d, a);
    EXPECT_EQ(z[0], "  12 Rohbau              |###         ");
}

TEST_F(BalkendruckTest, SteuerzeichenImNamenAlsFragezeichen) {
    d.Druckzeilenlaenge = 40;
    d.Setzen(1,
             "  12 Roh\x1b"
             "E\rbau");
    EXPECT_EQ(d.Zeile(1), "  12 Roh?E?bau" + std::string(26, ' '));
}

TEST_F(BalkendruckTest, AktivitaetsgrenzenUndNotizen) {
    d.AbAktivitaet = 5;
    d.BisAktivitaet = 9;
    EXPECT_FALSE(ImDruck(d, NeueAktivitaet(4, "A", 1)));
    EXPECT_TRUE(ImDruck(d, NeueAktivitaet(5, "A", 1)));
    EXPECT_TRUE(ImDruck(d, NeueAktivitaet(9, "A", 1)));
    EXPECT_FALSE(ImDruck(d, NeueAktivitaet(10, "A", 1)));
    EXPECT_FALSE(ImDruck(d, NeueAktivitaet(6, "(Notiz)", 1)));
    d.BisAktivitaet = 0;
    EXPECT_TRUE(ImDruck(d, NeueAktivitaet(900, "A", 1)));
}

TEST_F(BalkendruckTest, KalenderlaengeAbDemMontag) {
    // 30 working days from Wednesday 4 January end on Tuesday 14 February;
    // the day after, Wednesday the 15th, is calendar position 46; the
    // Monday of the first week is position 2.
    EXPECT_EQ(Kalenderlaenge(pl, 26 + 30), 46 - 2 + 27);
}

}  // namespace
}  // namespace vq
