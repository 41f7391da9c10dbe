// The menu commands of the schedule list and the protocols (201, 301, 303,
// 304, 305, 306) in the planner's command frame, headless.
#include <gtest/gtest.h>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/protokolle.hpp"
#include "planer/kern/terminliste.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {

namespace {

// Starts each test with project P1 and the calendar of 1995 in place. A test queues its keys first
// and runs the program afterwards, so the script has to hold an answer to every question up to the
// screen it wants to see.
struct Listenbefehle : PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        ProjektAnlegen("P1");
        Kalender(1995);
    }
    // Number, Enter, and J to the proposed calendar years.
    void ProjektEingeben(const std::string& nummer) { tasten().Tippen(nummer + "\r").Tippen("j"); }
    // Runs the main loop over the queued keys and returns the screen that is then showing. A test
    // may queue more keys and call it again, because the program state in pp lives on between the
    // calls.
    std::string Laufen() { return BildschirmDann([&] { Hauptschleife(*pp); }); }
};

TEST_F(Listenbefehle, TerminlisteAufDemBildschirmNachDerProjektwahl) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
    EXPECT_EQ(ZeileText(video(), 4, 2, 25), "   1 Eins                ");
    EXPECT_EQ(ZeileText(video(), 5, 2, 25), "   2 Zwei                ");
    EXPECT_EQ(ZeileText(video(), 6, 2, 25), "   3 Drei                ");
    // The menu bar stays inactive as long as the list has the keyboard; the Esc test checks that
    // it comes back.
    EXPECT_FALSE(pp->kit.leiste.aktiv);
}

TEST_F(Listenbefehle, EscFuehrtZumMenueZurueck) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    tasten().Drueck(tasten::BildRunter).Drueck(tasten::Esc);
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    EXPECT_TRUE(pp->kit.leiste.aktiv);
    EXPECT_TRUE(projekt().Geladen());
}

TEST_F(Listenbefehle, OhneMoeglicheBerechnungDieMeldungUndKeineListe) {
    DateiLoeschen("NETZ/NETP1.FIX");  // no date constraint: no schedule
    Waehle('B', 'T');
    ProjektEingeben("P1");
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_EQ(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
    // Queued only after the first run, so that the first picture still shows the message waiting
    // for its key.
    tasten().Drueck(tasten::Enter);
    const std::string danach = Laufen();
    EXPECT_NE(danach.find("[F10] oder [Alt] = Menü"), std::string::npos) << danach;
}

TEST_F(Listenbefehle, TerminlisteDruckenInDieAsciiDatei) {
    Waehle('D', 'T');
    ProjektEingeben("P1");
    tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);  // presets, heading, the notice
    Laufen();
    const std::vector<std::string> z = Textzeilen(Datei(Terminlistendateiname(pl())));
    // The three activities are the last rows, 7 to 9; what stands above them is heading.
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], "Testfirma");
    EXPECT_EQ(z[3], "Projekt-Nr.: P1    Testprojekt P1");
    EXPECT_EQ(z[7].substr(0, 9), "   1 Eins");
    EXPECT_EQ(z[9].substr(0, 9), "   3 Drei");
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

TEST_F(Listenbefehle, ProjektStammOhneProjektwahlUndOhneLaden) {
    Waehle('D', 'P');
    tasten().Tippen("P1\r").Tippen("j").Drueck(tasten::Enter);  // number, presets, the notice
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    // The number typed here serves the printout alone: the master data is printed while no project
    // is open.
    EXPECT_FALSE(projekt().Geladen());
    const std::vector<std::string> z = Textzeilen(Datei(Stammdruckdateiname(pl(), "P1")));
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[5], " Bezeichnung:       Testprojekt P1");
}

TEST_F(Listenbefehle, ProjektStammSchlaegtDasOffeneProjektVor) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    tasten().Drueck(tasten::Esc);
    Waehle('D', 'P');
    // No key follows the menu choice, so the run stops at the number field and shows what it
    // proposes.
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    EXPECT_EQ(ZeileText(video(), 11, 44, 5), "P1   ");
}

// "#Datum" shares its letter with "#Darstellung" in the print menu: the
// commands are run by their ids here.
TEST_F(Listenbefehle, ProtokolleDatumVorgaengerUndArbeitsmittelInDieDatei) {
    // Only the first command has to ask for the project. It is open afterwards, so the two later
    // commands get keys for presets and notice alone.
    ProjektEingeben("P1");
    tasten().Tippen("j").Drueck(tasten::Enter);  // presets, the notice
    BefehlAusfuehren(*pp, befehl::ProtokollDatum);
    std::vector<std::string> z = Textzeilen(Datei(Protokolldateiname(pl())));
    // Row 6 is the last one: of the three activities only number 1 is listed here.
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[6], "   1 Eins                     3          06.03.1995");
    tasten().Tippen("j").Drueck(tasten::Enter);
    BefehlAusfuehren(*pp, befehl::ProtokollVorgaenger);
    z = Textzeilen(Datei(Protokolldateiname(pl())));
    // Activity 1 has no predecessor and gets no row, which leaves 2 and 3 in rows 7 and 8.
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[7], "   2 Zwei                     4       1");
    EXPECT_EQ(z[8], "   3 Drei                     2       2");
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl()));
    ArbeitsmittelHinzufuegen(pl(), 2, "Kran");
    tasten().Tippen("j").Drueck(tasten::Enter);
    BefehlAusfuehren(*pp, befehl::ProtokollArbeitsmittel);
    z = Textzeilen(Datei(Protokolldateiname(pl())));
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[7], "   2 Zwei                     4  Kran");
    // A command that asked fewer questions than expected would leave keys behind here.
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

}  // namespace
}  // namespace vq::test
