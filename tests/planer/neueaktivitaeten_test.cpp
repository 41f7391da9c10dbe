// The new-activity entry screen: numbering, the row's fields, the list.
#include "planer/masken/neueaktivitaeten.hpp"

#include <gtest/gtest.h>

#include "planer/rahmen/befehle.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/planer/erfassungtesthilfe.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {
namespace {

using tasten::Enter;
using tasten::Esc;
using tasten::Links;

using Neueingabe = ErfassungTest;

// The list of the plan's activities (number 2-5, name from 7, duration
// 29-32, the dates from 43 and 62), the new row and the key line.
TEST_F(Neueingabe, MaskeMitListeUndStatuszeile) {
    Plan({1, 2});
    A(2).VorgabeArt = 2;
    ASSERT_TRUE(VorgabeSetzen(netz(), 2, "", "19950310"));
    Lauf();
    EXPECT_TRUE(GoldbildGleich(video(), "planer/golden/neueingabe.txt"));
}

// The screen's title at column 19 of row 1 is written in attribute 7.
TEST_F(Neueingabe, TitelInAttributSieben) {
    Lauf();
    EXPECT_EQ(Zeile(1, 19, 23), "   Neueingabe Aktivität");
    for (int x = 19; x <= 41; ++x) EXPECT_EQ(video().Attribut(x, 1), 7) << x;
    EXPECT_EQ(video().Attribut(60, 1), 0x70);  // the header's own part keeps its attribute
}

TEST_F(Neueingabe, ZeilenWerdenMitNameUndDauerAngehaengt) {
    Plan({1, 2});
    tasten().Tippen("Fundament\r5\rDach\r12\r").Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(A(3).Bezeichnung, "Fundament");
    EXPECT_EQ(A(4).Dauer, 12);
    EXPECT_EQ(A(4).VorgabeArt, 0);
    EXPECT_TRUE(netz().DatenGeaendert);
    EXPECT_TRUE(netz().NeuBerechnen);
    EXPECT_TRUE(netz().ErfassungGeaendert);
    EXPECT_EQ(netz().Terminfolge.size(), 4u);
    EXPECT_EQ(Zeile(25).find_first_not_of(' '), std::string::npos);  // status line cleared
}

// The name and the duration of the row before are the new row's start: Enter takes them.
TEST_F(Neueingabe, NameUndDauerDerVorigenZeileBleibenStehen) {
    tasten().Tippen("Erste\r3\r\r\r").Drueck(Esc);
    Ganz();
    ASSERT_EQ(Nummern(), (std::vector<int>{1, 2}));
    EXPECT_EQ(A(2).Bezeichnung, "Erste");
    EXPECT_EQ(A(2).Dauer, 3);
}

// Typing ahead: a whole pasted block reaches the fields in order.
TEST_F(Neueingabe, EingefuegterTextLandetInDerRichtigenReihenfolge) {
    std::string block;
    for (int i = 1; i <= 25; ++i) block += "Schritt " + std::to_string(i) + "\r" + std::to_string(i % 7) + "\r";
    tasten().Tippen(block).Drueck(Esc);
    Ganz();
    ASSERT_EQ(netz().Aktivitaeten.size(), 25u);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(A(i).Bezeichnung, "Schritt " + std::to_string(i));
        EXPECT_EQ(A(i).Dauer, i % 7);
    }
}

TEST_F(Neueingabe, DieErsteAktivitaetBekommtImmerDieEins) {
    tasten().Drueck(Links).Tippen("5\rErste\r2\r");
    const std::string bild = Lauf();
    EXPECT_EQ(Nummern(), (std::vector<int>{1}));
    EXPECT_EQ(Zeile(4, 1, 12), "│   1 Erste ") << bild;
    EXPECT_EQ(Zeile(5, 1, 6), "│   2 ") << bild;
}

// 1, 2, 4 to 7 in the plan: the proposal 8 corrected to 3 puts 3 between 2
// and 4; the next proposal is 8.
TEST_F(Neueingabe, KorrigierteNummerWirdEingereiht) {
    Plan({1, 2, 4, 5, 6, 7});
    tasten().Drueck(Links).Tippen("3\rDrei\r1\r");
    const std::string bild = Lauf();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(A(3).Bezeichnung, "Drei");
    EXPECT_EQ(Zeile(10, 1, 11), "│   3 Drei ") << bild;
    EXPECT_EQ(Zeile(11, 1, 6), "│   8 ") << bild;
}

// A number in use (the first, one in the middle, the highest) gives the
// notice and the number after the highest, which the row then shows.
TEST_F(Neueingabe, VergebeneNummerNimmtDenVorschlag) {
    for (const std::string nummer : {"1", "2", "3"}) {
        for (const bool bestaetigt : {false, true}) {
            Testplaner t;
            PlanerZustandSetzen(t.pl);
            for (int nr = 1; nr <= 3; ++nr)
                AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), "A", 1));
            t.kp.kopflos.Drueck(Links).Tippen(nummer + "\rNeu\r4\r");
            if (bestaetigt) t.kp.kopflos.Drueck(Enter);
            const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
            ASSERT_EQ(t.pl.netz.Aktivitaeten.size(), 4u) << nummer;
            EXPECT_EQ(t.pl.netz.Aktivitaeten[3].Nr, 4) << nummer;
            EXPECT_EQ(t.pl.netz.Aktivitaeten[3].Bezeichnung, "Neu");
            if (!bestaetigt) {
                EXPECT_NE(bild.find("Sie haben eine Aktivitäten-Nr. gewählt,"), std::string::npos) << nummer << bild;
                EXPECT_NE(bild.find("die bereits vergeben war. Das Programm"), std::string::npos) << bild;
                EXPECT_NE(bild.find("nimmt die ursprünglich vorgeschlagene Nr."), std::string::npos) << bild;
            } else {
                EXPECT_EQ(ZeileText(t.kp.p.video, 7, 1, 10), "│   4 Neu ") << bild;
                EXPECT_EQ(ZeileText(t.kp.p.video, 8, 1, 6), "│   5 ") << bild;
            }
        }
    }
}

TEST_F(Neueingabe, NummerNurVonEinsBis9999) {
    for (const char* falsch : {"0", "-5"}) {
        Testplaner t;
        PlanerZustandSetzen(t.pl);
        AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(1, "A", 1));
        t.kp.kopflos.Drueck(Links).Tippen(std::string(falsch) + "\r");
        const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
        EXPECT_NE(bild.find("Fehler:   Aktivitäten-Nr. nur von 1 bis 9999"), std::string::npos) << falsch << bild;
        EXPECT_EQ(t.kp.p.video.CursorX(), 1) << bild;  // still in the number field
    }
}

TEST_F(Neueingabe, EscImNummernfeldBehaeltDenVorschlag) {
    Plan({1});
    tasten().Drueck(Links).Tippen("7").Drueck(Esc).Tippen("Zwei\r1\r").Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2}));
}

// Esc in the help window of a field closes the help; the entry goes on.
TEST_F(Neueingabe, EscInDerHilfeSetztDieEingabeFort) {
    Plan({1});
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Tippen("Dach").Drueck(tasten::F(1)).Drueck(Esc).Tippen("\r");
    tasten().Tippen("5").Drueck(tasten::F(1)).Drueck(Esc).Tippen("\r").Drueck(Esc);
    Ganz();
    ASSERT_EQ(Nummern(), (std::vector<int>{1, 2}));
    EXPECT_EQ(A(2).Bezeichnung, "Dach");
    EXPECT_EQ(A(2).Dauer, 5);
}

TEST_F(Neueingabe, EscInDerDauerVerwirftDieZeile) {
    Plan({1});
    tasten().Tippen("Halb\r").Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1}));
    EXPECT_TRUE(netz().ErfassungGeaendert);
    EXPECT_FALSE(netz().DatenGeaendert);
}

TEST_F(Neueingabe, DauerNurGanzeZahlenVonNullBis9999) {
    for (const char* falsch : {"-3", "-", "+"}) {
        Testplaner t;
        PlanerZustandSetzen(t.pl);
        t.kp.kopflos.Tippen(std::string("X\r") + falsch + "\r");
        const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
        EXPECT_NE(bild.find("Fehler:   Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen"), std::string::npos)
            << falsch << bild;
        EXPECT_TRUE(t.pl.netz.Aktivitaeten.empty());
    }
    tasten().Tippen("X\r-3\r0\r").Drueck(Esc);
    Ganz();
    ASSERT_EQ(Nummern(), (std::vector<int>{1}));
    EXPECT_EQ(A(1).Dauer, 0);
}

// 9 998 activities: the screen opens on the last page, the proposal is
// 9999; page up goes back a page of 19; with 9 999 the numbers are used
// up: the new row has none, and a row typed in gets the notice.
TEST_F(Neueingabe, GrosserPlanOeffnetAufDerLetztenSeite) {
    Plan(1, 9998);
    std::string bild = Lauf();
    EXPECT_EQ(Zeile(4, 1, 6), "│9980 ") << bild;
    EXPECT_EQ(Zeile(22, 1, 6), "│9998 ") << bild;
    EXPECT_EQ(Zeile(23, 1, 6), "│9999 ") << bild;
    tasten().Drueck(tasten::BildHoch);
    bild = Lauf();
    EXPECT_EQ(Zeile(4, 1, 6), "│9961 ") << bild;
    EXPECT_EQ(Zeile(22, 1, 6), "│9979 ") << bild;
    tasten().Tippen("Letzte\r1\r");
    bild = Lauf();
    EXPECT_EQ(netz().Aktivitaeten.back().Nr, 9999);
    EXPECT_EQ(Zeile(23, 1, 12), "│     Letzte") << bild;
    tasten().Tippen("Noch eine\r");
    bild = Lauf();
    EXPECT_NE(bild.find("Alle Aktivitäten-Nummern"), std::string::npos) << bild;
    EXPECT_NE(bild.find("von 1 bis 9999 sind vergeben."), std::string::npos) << bild;
    EXPECT_EQ(netz().Aktivitaeten.size(), 9999u);
}

// A full plan can still be corrected: a deleted activity frees its number
// for the new row.
TEST_F(Neueingabe, VollerPlanGibtDieNummerNachDemLoeschenFrei) {
    Plan(1, 9999);
    tasten().Drueck(tasten::Hoch).Drueck(Enter).Drueck(tasten::F(9)).Tippen("j").Drueck(Enter);
    tasten().Tippen("Ersatz\r4\r").Drueck(Esc);
    Ganz();
    ASSERT_EQ(netz().Aktivitaeten.size(), 9999u);
    EXPECT_EQ(A(9999).Bezeichnung, "Ersatz");
    EXPECT_EQ(A(9999).Dauer, 4);
}

// With 9 999 in use above gaps, a proposal past 9999 takes the lowest free number.
TEST_F(Neueingabe, NachDer9999KommtDieKleinsteFreieNummer) {
    Plan({1, 2, 4, 9999});
    tasten().Tippen("Lücke\r1\r");
    const std::string bild = Lauf();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4, 9999}));
    EXPECT_NE(bild.find("   5 Lücke"), std::string::npos) << bild;  // the next row proposes 5
}

// Menu "Aktivitäten" (103): a project command, the project is selected
// first; "Speichern" writes what was typed and the project stays open.
struct AktivitaetenBefehl : PlanerprogrammTest {};

TEST_F(AktivitaetenBefehl, ErstDasProjektDannDieNeueingabeDannSpeichern) {
    ProjektAnlegen("P1");
    Kalender(1995);
    Waehle('A', 'A');
    tasten().Tippen("P1\r").Tippen("j");  // the project number, then the calendar years as proposed
    tasten().Tippen("Vier\r6\r").Drueck(Esc);
    Waehle('A', 'S');
    const std::string bild = BildschirmDann([&] { Hauptschleife(*pp); });
    EXPECT_NE(bild.find("Hinweis:  Projekt P1 gespeichert"), std::string::npos) << bild;
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_FALSE(netz().DatenGeaendert);
    const std::string knt = Datei("NETZ/NETP1.KNT");
    ASSERT_EQ(knt.size(), 4u * AktivitaetSatzlaenge);
    const Aktivitaet vier = AktivitaetAusSatz(std::string_view(knt).substr(3 * AktivitaetSatzlaenge));
    EXPECT_EQ(vier.Nr, 4);
    EXPECT_EQ(vier.Bezeichnung, "Vier");
    EXPECT_EQ(vier.Dauer, 6);
}

}  // namespace
}  // namespace vq::test
