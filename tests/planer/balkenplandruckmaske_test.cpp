// The printed bar chart through menu 302, headless: the dialog, the print
// file, the printer bytes at DRPORT, the start of VQ-QUER and the early ends.
#include "planer/masken/balkenplandruckmaske.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "gemeinsam/druckervorgaben.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/druckseiten.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {

namespace {

using tasten::Enter;
using tasten::Esc;

// Project P1 (from Monday 6 March 1995): 1 Eins 3 days, 2 Zwei 4 days, 3
// Drei 2 days in a chain; line length 26 + 9 = 35.
struct Balkendrucken : PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(DruckprojektOeffnen());
        pl().drucker.ZielSetzen("LPT1.OUT");
    }
    void Matrixdrucker(char papier = '1') {
        Konfiguration& k = pl().konfiguration;
        k.DruckerArt = '1', k.Papierformat = papier, k.DruckerModus = '1';
        k.Druckervariante = VarianteEpsonFx;
    }
    void Dauer(std::int16_t nr, std::int16_t dauer) {
        netz().Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(netz(), nr))].Dauer = dauer;
        netz().NeuBerechnen = true;
    }
    // The command, with the keys scripted before; fails when it waits for more.
    void Drucken() { BefehlAusfuehren(*pp, befehl::BalkenDrucken); }
    std::string Bis(const std::function<void()>& f) { return BildschirmDann(f); }

    std::vector<std::string> DateiZeilen(const std::string& name = "DRUCK/NETP1.DRU") { return DruckdateiZeilen(name); }
    std::string Text(int x, int y, int n) { return ZeileText(video(), y, x, n); }
};

// Characters of a UTF-8 text.
std::size_t Zeichen(const std::string& utf8) { return Utf8ZuCp437(utf8).size(); }

// A chart line of a narrow plan: as wide as the legend (67 characters), the text at its start.
constexpr std::size_t Legendenbreite = 67;
std::string Breit(const std::string& utf8) { return utf8 + std::string(Legendenbreite - Zeichen(utf8), ' '); }

TEST_F(Balkendrucken, AsciiDateiGanzerPlanMitKopf) {
    tasten().Tippen("j");    // presets as they are
    tasten().Tippen("j");    // from start to end
    tasten().Drueck(Enter);  // the notice on the file
    const std::string bild = Bis([&] { Drucken(); });
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 13u) << bild;
    // A plan of 35 columns: the lines are widened to the legend, the bars stay where they are.
    for (const std::string& zeile : z) EXPECT_EQ(Zeichen(zeile), Legendenbreite) << zeile;
    EXPECT_EQ(z[0], Breit("Testfirma"));
    EXPECT_EQ(z[1], Breit("14. 3.1995           G A N T T - B A L K E N P L A N"));
    EXPECT_EQ(z[2], Breit("      Projekt-Nr.: P1   Testprojekt P1"));
    EXPECT_EQ(z[3], "Zeichenerklärung:  *** = früh.Zeit   --- = spät.Zeit   ... = Puffer");
    EXPECT_EQ(z[4], std::string(Legendenbreite, ' '));
    EXPECT_EQ(z[5], " Nr. Bezeichnung         06   13   20   27   03   10   17   24   01");
    EXPECT_TRUE(z[6].starts_with("─────────────────────────┼März─┼")) << z[6];
    EXPECT_EQ(z[7], Breit("   1 Eins                |***"));
    EXPECT_EQ(z[8], Breit("                         |---"));
    EXPECT_EQ(z[9], Breit("   2 Zwei                |   ****"));
    EXPECT_EQ(z[10], Breit("                         |   ----"));
    EXPECT_EQ(z[11], Breit("   3 Drei                |       **"));
    EXPECT_EQ(z[12], Breit("                         |       --"));
    EXPECT_TRUE(aufrufe.empty());                     // no landscape print for a file of the editor
    EXPECT_EQ(pl().konfiguration.Papierformat, '0');  // the presets keep what is set
    tasten().Tippen("j");
    DruckerVoreinstellung(pl().bildschirm, pl().konfiguration);
    EXPECT_EQ(Text(10, 11, 27), "Papierformat:  0 = entfällt");
    EXPECT_EQ(Datei("LPT1.OUT"), "");  // nothing to the printer
}

TEST_F(Balkendrucken, HinweisNenntDateiUndVerzeichnisBevorSieGefuelltIst) {
    tasten().Tippen("jj");
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Es wurde eine Datei NETP1.DRU"), std::string::npos) << bild;
    EXPECT_NE(bild.find("im Verzeichnis DRUCK/ erstellt."), std::string::npos) << bild;
    EXPECT_NE(bild.find("Sie kann mit einem beliebigen Textprogramm"), std::string::npos) << bild;
    EXPECT_EQ(Datei("DRUCK/NETP1.DRU"), "");  // created, not yet filled
    EXPECT_EQ(Text(10, 2, 31), "Länge Druckzeile =   35 Zeichen");
}

TEST_F(Balkendrucken, DatumsbereichUndAktivitaetenbereich) {
    tasten().Tippen("j").Tippen("n");
    tasten().Drueck(Enter);  // from the plan's first day, 06.03.1995
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_EQ(Text(10, 4, 60), "Drucken ab Datum: 06.03.1995  bis Datum: 16.03.1995  (ENTER ") << bild;
    tasten().Tippen("j").Tippen("n").Drueck(Enter);
    tasten().Tippen("10.03.1995");         // a shorter range: 06.03. to 10.03.
    tasten().Tippen("2\r").Drueck(Enter);  // from activity 2, no upper bound
    Bis([&] { Drucken(); });               // at the notice on the file
    EXPECT_EQ(Text(29, 2, 4), "  31");
    EXPECT_EQ(Text(18, 5, 61), "ab Aktivität:    2    bis Aktivität:                         ");
    tasten().Tippen("j").Tippen("n").Drueck(Enter).Tippen("10.03.1995").Tippen("2\r").Drueck(Enter).Drueck(Enter);
    Drucken();
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 11u);
    // Widened to the legend: the bars end with the asked range, 10 March.
    EXPECT_EQ(z[7], Breit("   2 Zwei                |   **"));
    EXPECT_EQ(z[9], Breit("   3 Drei                |"));
    for (const std::string& zeile : z) EXPECT_EQ(Zeichen(zeile), Legendenbreite) << zeile;
}

TEST_F(Balkendrucken, DatumsbereichInKalenderwochenAbDemMontag) {
    pl().konfiguration.Darstellungsart = 7;
    tasten().Tippen("j").Tippen("n").Tippen("08.03.1995");
    const std::string bild = Bis([&] { Drucken(); });
    // Whole plan: Monday 6 to Friday 17 March, 12 calendar days plus one; the end proposed 11 days after the start.
    EXPECT_EQ(Text(10, 2, 31), "Länge Druckzeile =   38 Zeichen") << bild;
    EXPECT_EQ(Text(51, 4, 10), "19.03.1995");
    tasten().Tippen("j").Tippen("n").Tippen("08.03.1995").Tippen("10.03.1995").Drueck(Enter).Drueck(Enter);
    tasten().Drueck(Enter);
    Drucken();
    // From Wednesday 8 March the chart begins with its Monday, the 6th; to Friday the 10th.
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 14u);  // with the week line
    // Widened to the legend; week labels only where they fit whole.
    EXPECT_EQ(z[5], Breit("                  Woche:  11/95  12/95  13/95  14/95  15/95  16/95"));
    EXPECT_EQ(z[6].substr(0, 31), " Nr. Bezeichnung         05    ");  // the Sunday before
    // Bars only from Wednesday 8 to Friday 10 March: Eins (6 to 8) shows its last day.
    EXPECT_EQ(z[8], Breit("   1 Eins                |  *"));
    EXPECT_EQ(z[10], Breit("   2 Zwei                |   **"));
}

TEST_F(Balkendrucken, DatumMussEinArbeitstagSeinUndEndeNichtVorDemAnfang) {
    tasten().Tippen("j").Tippen("n");
    tasten().Tippen("04.03.1995");  // a Saturday: asked again
    std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("kein Arbeitstag"), std::string::npos) << bild;
    tasten().Tippen("j").Tippen("n").Tippen("08.03.1995").Tippen("07.03.1995");
    bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Das bis-Datum liegt vor dem ab-Datum"), std::string::npos) << bild;
}

TEST_F(Balkendrucken, BisAktivitaetNichtVorDerAbAktivitaet) {
    tasten().Tippen("j").Tippen("n").Drueck(Enter).Drueck(Enter);  // the whole date range
    tasten().Tippen("3\r").Tippen("2\r");                          // from 3 to 2: asked again
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Die bis-Aktivität liegt vor der ab-Aktivität"), std::string::npos) << bild;
    EXPECT_FALSE(DateiExistiert("DRUCK/NETP1.DRU"));
}

TEST_F(Balkendrucken, EscInDerFrageDrucktNichtsEscImDatumBeginntNeu) {
    tasten().Tippen("j").Drueck(Esc);
    Drucken();  // ends at once
    EXPECT_FALSE(DateiExistiert("DRUCK/NETP1.DRU"));
    tasten().Drueck(Esc);  // at "Drucker-Einstellungen OK?"
    Drucken();
    tasten().Tippen("n").Drueck(Esc);  // at "Änderung in (A/M/P/L)"
    Drucken();
    EXPECT_FALSE(DateiExistiert("DRUCK/NETP1.DRU"));
    tasten().Tippen("j").Tippen("n").Drueck(Esc);  // Esc in the start date
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Druck Anfang bis Ende? J/N"), std::string::npos) << bild;
    EXPECT_FALSE(DateiExistiert("DRUCK/NETP1.DRU"));
}

TEST_F(Balkendrucken, ZuLangFuerEinenDruck) {
    Dauer(2, 900);
    tasten().Tippen("jj");
    const std::string bild = Bis([&] { Drucken(); });  // at the notice on the file
    EXPECT_NE(bild.find("Hinweis:  Für den gesamten Netzplan sind mehr als 1 Druck erforderlich"), std::string::npos)
        << bild;
    EXPECT_EQ(Text(29, 2, 4), " 844");
    tasten().Tippen("jj").Drueck(Enter);
    Drucken();
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_GT(z.size(), 7u);
    for (const std::string& zeile : z) EXPECT_EQ(Zeichen(zeile), 844u);
}

TEST_F(Balkendrucken, DruckdateiNichtMoeglich) {
    pl().konfiguration.DRUDIR = "FEHLT\\";
    tasten().Tippen("jj");
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Datei FEHLT/NETP1.DRU"), std::string::npos) << bild;
    EXPECT_NE(bild.find(" kann nicht erstellt werden"), std::string::npos) << bild;
    tasten().Tippen("jj").Drueck(Enter);
    Drucken();                         // ends after the notice
    EXPECT_TRUE(TermineBereit(pl()));  // the failed file leaves nothing for the next screen
    EXPECT_FALSE(DateiExistiert("FEHLT/NETP1.DRU"));
}

TEST_F(Balkendrucken, MatrixdruckerDirektMitSequenzenUndSeitenvorschub) {
    Matrixdrucker();
    tasten().Tippen("jj").Tippen("j");  // presets, whole plan, printer ready
    Drucken();
    const std::string b = Datei("LPT1.OUT");
    const std::string anfang = std::string("\x1b@\x1bl\0\x1b!\0", 8);  // reset, margin 0, 10 per inch
    ASSERT_EQ(b.substr(0, anfang.size()), anfang);
    EXPECT_EQ(b.back(), '\f');
    // Widened to 79 columns: every line, header and rows.
    std::istringstream zeilen(b.substr(anfang.size(), b.size() - anfang.size() - 1));
    int anzahl = 0;
    for (std::string z; std::getline(zeilen, z);) {
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.back(), '\r');
        EXPECT_EQ(z.size(), 80u) << z;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 13);
    EXPECT_NE(b.find("   1 Eins                |***   "), std::string::npos);
}

TEST_F(Balkendrucken, DruckereinstellungJeDruckerart) {
    using namespace std::string_literals;
    struct Fall {
        char art, modus, papier;
        std::int16_t linkrd, zlzoll, dauer2;  // dauer2: duration of Zwei (4: 35 columns)
        std::string anfang;
        std::string ende = "\f";
    };
    const Fall faelle[] = {
        // LaserJet II portrait at 10 per inch; with 8 lines per inch.
        {'3', '3', '0', 0, 6, 4,
         "\x1b"
         "E\x1b&l0O\x1b&k0S"s},
        {'3', '3', '0', 0, 8, 4,
         "\x1b"
         "E\x1b&l0O\x1b&l8D\x1b&k0S"s},
        // LaserJet III: 151 columns go landscape, condensed.
        {'3', '4', '0', 0, 6, 120,
         "\x1b"
         "E\x1b&l1O\x1b&k2S"s},
        // Diablo, paper 1, 10 per inch.
        {'4', '0', '1', 0, 6, 4, "\x1b\x0dP\x1b\x1f\x0d"s},
        // Diablo with a margin: no margin sequence at the start, nothing after the form feed.
        {'4', '0', '1', 3, 6, 4, "\x1b\x0dP\x1b\x1f\x0d"s},
        // IBM Proprinter with a margin of 5: the margin after the reset, no sequence for 10 per
        // inch; the print ends with its form feed.
        {'1', '2', '1', 5, 6, 4, "\x1bl\0\x1bl\x05Testfirma"s, "\r\n\f"},
    };
    for (const Fall& f : faelle) {
        Konfiguration& k = pl().konfiguration;
        k.DruckerArt = f.art, k.DruckerModus = f.modus, k.Papierformat = f.papier;
        k.LINKRD = f.linkrd, k.ZLZOLL = f.zlzoll;
        Dauer(2, f.dauer2);
        DateiLoeschen("LPT1.OUT");
        pl().drucker.Schliessen();
        tasten().Tippen("jjj");
        Drucken();
        const std::string b = Datei("LPT1.OUT");
        EXPECT_EQ(b.substr(0, f.anfang.size()), f.anfang) << f.art << f.modus;
        ASSERT_GE(b.size(), f.ende.size());
        EXPECT_EQ(b.substr(b.size() - f.ende.size()), f.ende) << f.art << f.modus;
        EXPECT_TRUE(tasten().SkriptLeerGelaufen()) << f.art << f.modus;
    }
}

TEST_F(Balkendrucken, NeueSeiteMitKopfUndSeitennummer) {
    Matrixdrucker();
    pl().konfiguration.ZEILEN = 9;  // seven header lines, then two rows per page
    tasten().Tippen("jjj");
    Drucken();
    const auto seiten = Seiten(Datei("LPT1.OUT"));
    ASSERT_EQ(seiten.size(), 4u);  // three pages and nothing after the last form feed
    EXPECT_TRUE(seiten[3].empty());
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(seiten[i].size(), i < 2 ? 9u : 7u + 2u) << i;
        EXPECT_NE(seiten[i][0].find("Testfirma"), std::string::npos) << i;
        EXPECT_NE(seiten[i][1].find("Seite " + std::to_string(i + 1)), std::string::npos) << seiten[i][1];
        EXPECT_EQ(seiten[i][6].substr(0, 25), std::string(25, "─"_cp[0])) << i;
    }
    EXPECT_EQ(seiten[0][7].substr(0, 9), "   1 Eins");
    EXPECT_EQ(seiten[1][7].substr(0, 9), "   2 Zwei");
    EXPECT_EQ(seiten[2][7].substr(0, 9), "   3 Drei");
}

TEST_F(Balkendrucken, DruckerNichtBereitDrucktNichts) {
    Matrixdrucker();
    tasten().Tippen("jj").Tippen("n");
    Drucken();
    EXPECT_EQ(Datei("LPT1.OUT"), "");
}

TEST_F(Balkendrucken, EscWaehrendDesDrucksBrichtAb) {
    Matrixdrucker();
    tasten().Tippen("jjj").Drueck(Esc).Tippen("j");  // Esc while printing, "Druck abbrechen?" J
    Drucken();
    const std::string b = Datei("LPT1.OUT");
    EXPECT_EQ(b.find("Testfirma"), std::string::npos);
    EXPECT_EQ(b.back(), '\f');
}

TEST_F(Balkendrucken, ZuBreitFuerDenMatrixdruckerStartetVqQuer) {
    Matrixdrucker('1');
    Dauer(2, 150);  // 26 + 155 = 181 columns: wider than 130
    tasten().Tippen("jj");
    Drucken();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].programm, "VQ-QUER.EXE");
    EXPECT_EQ(aufrufe[0].parameter, (std::vector<std::string>{"P1", "50", "181", "DRUCK\\"}));
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 13u);
    for (const std::string& zeile : z) EXPECT_EQ(Zeichen(zeile), 181u);
    EXPECT_EQ(Datei("LPT1.OUT"), "");  // the tool prints, not the planner
}

TEST_F(Balkendrucken, KontrollpunkteNurMitDebug) {
    pl().konfiguration.DEBUG = '1';
    // Each step waits half a second (a pause of the script) with its number at the top left.
    tasten().Pause(0).Tippen("j").Pause(0).Tippen("j").Pause(0).Drueck(Enter).Pause(0).Pause(0);
    const std::string bild = Bis([&] { Drucken(); });  // waits at the sixth
    EXPECT_NE(bild.find(" 1|     6"), std::string::npos) << bild;
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
}

TEST_F(Balkendrucken, OhneDatumsvorgabeNurDerHinweis) {
    netz().DatumVorgaben.clear();
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"), std::string::npos)
        << bild;
}

TEST_F(Balkendrucken, BerechnungNichtMoeglich) {
    VorgaengerAnhaengen(netz(), 3, 1);  // a cycle
    const std::string bild = Bis([&] { Drucken(); });
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_NE(bild.find("Prüfen Sie Vorgängerzuordnung oder Anzahl der Aktivitäten."), std::string::npos) << bild;
}

}  // namespace
}  // namespace vq::test
