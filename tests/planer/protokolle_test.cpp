// The entry protocols (dates, predecessors) and the master data listing,
// into their text files and on paper.
#include "planer/kern/protokolle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/protokolldruck.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/druckseiten.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using test::DateiInhalt;
using test::Seiten;
using test::Textzeilen;

// Each test builds a small plan in memory, runs one protocol command with its keys typed ahead,
// and compares the resulting lines in full, blanks included.
class Protokolle : public ::testing::Test, public test::Testplaner {
public:
    test::Arbeitsverzeichnis dir;

    void SetUp() override {
        // The company name in this file becomes the first line of the protocols.
        DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Firma A\r\nASTDIR=STAMM\r\nDRUDIR=DRUCK\r\nENDEVQ");
        VerzeichnisAnlegen("STAMM");
        VerzeichnisAnlegen("DRUCK");
        // A file name is put straight behind the directory, so the planner's own settings end in a
        // backslash.
        pl.konfiguration.ASTDIR = "STAMM\\";
        pl.konfiguration.DRUDIR = "DRUCK\\";
        pl.Projektnummer = "P7";
        pl.stamm.Projektbezeichnung = "Brücke"_cp;
    }
    void Akt(std::int16_t nr, const std::string& name, std::int16_t dauer, std::uint8_t art = 0) {
        Aktivitaet a = NeueAktivitaet(nr, name, dauer);
        // The kind tells which dates are set: in these tests 1 goes with an earliest start, 2 with
        // a latest end and 3 with both.
        a.VorgabeArt = art;
        AktivitaetEinfuegen(pl.netz, a);
    }
    // Into the text file: the presets as they are (DruckerArt "0"), then the notice.
    std::vector<std::string> InDatei(void (*befehl)(Planer&), const std::string& datei) {
        // The j accepts the presets and the Enter closes the notice; the check after the command
        // makes sure that the script was used up.
        kp.kopflos.Tippen("j").Tippen("\r");
        befehl(pl);
        EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
        return Textzeilen(DateiInhalt(datei));
    }
};

TEST_F(Protokolle, DatumNurAktivitaetenMitVorgabenInNummernfolge) {
    // Entered out of order on purpose: the protocol must list 1, 3 and 5 by number, and leave out
    // 2, which has no date.
    Akt(5, "Fertig", 1, 3);
    Akt(1, "Planung", 3, 1);
    Akt(2, "Ohne", 4);
    Akt(3, "Termin", 12, 2);
    ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950103", ""));
    ASSERT_TRUE(VorgabeSetzen(pl.netz, 3, "", "19950301"));
    ASSERT_TRUE(VorgabeSetzen(pl.netz, 5, "19950401", "19950428"));
    const auto z = InDatei(ProtokollDatum, "DRUCK/NETP7.PRO");
    // Six heading lines and three activities.
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[0], "Firma A");
    EXPECT_EQ(z[1], TitelZeile("Erfassungs-Protokoll Datum", "14. 3.1995", 1));
    EXPECT_EQ(z[2], std::string(74, '-'));
    EXPECT_EQ(z[3], "Projekt-Nr.: P7    Brücke"_cp);
    EXPECT_EQ(z[4], " ");
    EXPECT_EQ(z[5], " Nr. Bezeichnung          Dauer       Datum früh.Anfang  Datum spät.Ende"_cp);
    EXPECT_EQ(z[6], "   1 Planung                  3          03.01.1995");
    // With the start missing, its column stays blank, so the end date keeps its place under its
    // own heading.
    EXPECT_EQ(z[7], "   3 Termin                  12                             01.03.1995");
    EXPECT_EQ(z[8], "   5 Fertig                   1          01.04.1995         28.04.1995");
}

TEST_F(Protokolle, VorgaengerAufFolgezeilenWennSieNichtPassen) {
    Akt(1, "Eins", 1);
    Akt(20, "Sammler", 2);
    // Appended from 11 down to 1, so a protocol that sorted the predecessors would be noticed.
    for (std::int16_t v = 11; v >= 1; --v) VorgaengerAnhaengen(pl.netz, v, 20);  // chain order is kept
    VorgaengerAnhaengen(pl.netz, 99, 1);  // a number no activity has is listed too
    const auto z = InDatei(ProtokollVorgaenger, "DRUCK/NETP7.PRO");
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[1], TitelZeile("Erfassungs-Protokoll Vorgänger"_cp, "14. 3.1995", 1));
    EXPECT_EQ(z[5], " Nr. Bezeichnung          Dauer   Vorgänger"_cp);
    EXPECT_EQ(z[6], "   1 Eins                     1      99");
    // Nine numbers of five columns each fit on a line: 11 down to 3. The last two go on to the
    // next line, indented to the same columns.
    EXPECT_EQ(z[7], "  20 Sammler                  2      11   10    9    8    7    6    5    4    3");
    EXPECT_EQ(z[8], std::string(34, ' ') + "    2    1");
}

TEST_F(Protokolle, ArbeitsmittelJeAktivitaetInNummernfolge) {
    Akt(3, "Aufbau", 10);
    Akt(1, "Planung", 3);
    Akt(2, "Ohne", 4);
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    // Five entries at three to a line need a second line. Each takes 16 columns, so "Kran" is
    // followed by 12 blanks.
    for (const char* name : {"Kran", "Bagger", "Walze", "Lader", "Kolonne Meier"})
        ArbeitsmittelHinzufuegen(pl, 3, name);
    ArbeitsmittelHinzufuegen(pl, 1, "Architekt");
    ArbeitsmittelHinzufuegen(pl, 9, "verwaist");  // no activity 9: not listed
    ASSERT_TRUE(pl.arbeitsmittel.Schliessen());   // the protocol opens them itself
    const auto z = InDatei(ProtokollArbeitsmittel, "DRUCK/NETP7.PRO");
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[1], TitelZeile("Erfassungs-Protokoll Arbeitsmittel", "14. 3.1995", 1));
    EXPECT_EQ(z[5], " Nr. Bezeichnung          Dauer  Arbeitsmittel");
    EXPECT_EQ(z[6], "   1 Planung                  3  Architekt");
    // An activity without resources is still listed, unlike one without dates in the date
    // protocol.
    EXPECT_EQ(z[7], "   2 Ohne                     4");
    EXPECT_EQ(z[8], "   3 Aufbau                  10  Kran            Bagger          Walze");
    // The continuation line repeats neither number nor name and starts below the first resource,
    // after 33 blanks.
    EXPECT_EQ(z[9], std::string(33, ' ') + "Lader           Kolonne Meier");
}

TEST_F(Protokolle, AufPapierDieKoepfeAufJederSeite) {
    // Twelve activities spread over three pages as 4 + 5 + 3.
    for (std::int16_t nr = 1; nr <= 12; ++nr) Akt(nr, "A" + std::to_string(nr), 1);
    pl.konfiguration.DruckerArt = '1';
    pl.konfiguration.DruckerModus = '1';
    pl.konfiguration.Papierformat = '1';
    pl.konfiguration.ZEILEN = 9;
    // The printer output goes to a file, where the pages can be split at the form feeds.
    pl.drucker.ZielSetzen("druck.prn");
    kp.kopflos.Tippen("j").Tippen("j");
    ProtokollVorgaenger(pl);
    const auto seiten = Seiten(DateiInhalt("druck.prn"));
    // page 1: company line, title, rule, project, blank, columns, 4 activities;
    // the others: the five heading lines and 5 activities; the last form feed ends page 3.
    ASSERT_EQ(seiten.size(), 4u);
    EXPECT_EQ(seiten[0].size(), 10u);
    // Paper gets a left margin of six blanks that the text file does not have.
    EXPECT_EQ(seiten[0][0], "      Firma A");
    EXPECT_EQ(seiten[0][6], "          1 A1                       1");
    for (int s = 1; s <= 2; ++s) {
        const auto& seite = seiten[static_cast<std::size_t>(s)];
        ASSERT_GE(seite.size(), 6u);
        // The company line is left out after page 1, and the title carries the page number: index
        // 1 is page 2.
        EXPECT_EQ(seite[0], "      " + TitelZeile("Erfassungs-Protokoll Vorgänger"_cp, "14. 3.1995", s + 1));
        EXPECT_EQ(seite[1], "      " + std::string(74, '-'));
        EXPECT_EQ(seite[2], "      Projekt-Nr.: P7   Brücke"_cp);
        EXPECT_EQ(seite[3], " ");
        EXPECT_EQ(seite[4], "        Nr. Bezeichnung          Dauer   Vorgänger"_cp);
    }
    EXPECT_EQ(seiten[1].size(), 10u);
    // Five heading lines and the last three activities, 10 to 12.
    EXPECT_EQ(seiten[2].size(), 8u);
    EXPECT_EQ(seiten[2].back(), "         12 A12                      1");
    EXPECT_TRUE(seiten[3].empty());
}

TEST_F(Protokolle, StammdatenJedesFeldMitSeinerBezeichnung) {
    const Projektstamm s{"Neubau Halle", "BAY", "1995", "1996", Cp437Text("M. Müller"_cp), "19950110"};
    // Q1 is not the planner's current project, P7, so its values can come only from this file.
    DateiSchreibenSicher("STAMM/ASTQ1.DAT", StammBytes(s));
    kp.kopflos.Tippen("j").Tippen("\r");
    ProjektStammDrucken(pl, "Q1");
    // The output is named after the number that was asked for, not after the current project.
    const auto z = Textzeilen(DateiInhalt("DRUCK/ASTQ1.PRO"));
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], "Firma A");
    EXPECT_EQ(z[1], TitelZeile("P R O J E K T - S T A M M D A T E N", "14. 3.1995", 1));
    EXPECT_EQ(z[2], std::string(74, '-'));
    EXPECT_EQ(z[3], " ");
    EXPECT_EQ(z[4], " Projekt-Nr.:       Q1");
    EXPECT_EQ(z[5], " Bezeichnung:       Neubau Halle");
    EXPECT_EQ(z[6], " Land:              BAY");
    EXPECT_EQ(z[7], " Kalender von Jahr: 1995   bis Jahr: 1996");
    EXPECT_EQ(z[8], " Projektleiter:     M. Müller"_cp);
    // The stored 19950110 is printed with a leading zero in the month, while the title line pads
    // its date with a blank.
    EXPECT_EQ(z[9], " Angelegt am:       10.01.1995");
}

TEST_F(Protokolle, StammdatenOhneDateiEinHinweis) {
    // Without keys the command stops at its notice, which can then be read from the screen.
    const std::string bild = test::BildschirmBeimWarten([&] { ProjektStammDrucken(pl, "X9"); });
    EXPECT_NE(bild.find("Projekt X9: keine Stammdaten vorhanden"), std::string::npos) << bild;
    EXPECT_NE(bild.find("(Datei STAMM/ASTX9.DAT)"), std::string::npos) << bild;
    kp.kopflos.Tippen("\r");
    // Run again with the Enter that closes the notice, the command must return without leaving an
    // empty protocol behind.
    ProjektStammDrucken(pl, "X9");
    EXPECT_FALSE(DateiExistiert("DRUCK/ASTX9.PRO"));
}

}  // namespace
}  // namespace vq
