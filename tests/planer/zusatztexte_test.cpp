// The screen of the additional texts.
#include "planer/masken/zusatztexte.hpp"

#include <gtest/gtest.h>
#include <iostream>

#include "planer/masken/planer.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using tasten::Enter;
using tasten::Esc;

// Each test queues its keys first and then runs ZusatztexteErfassen on them. Keys go into
// kp.kopflos, and the picture can be read back from kp.p.video. BildschirmBeimWarten returns the
// screen once the input waits with no keys left; a direct call needs a script that leads out of
// the screen again.
class ZusatztexteTest : public ::testing::Test, public test::Testplaner {
protected:
    void SetUp() override {
        PlanerZustandSetzen(pl);
        for (std::int16_t nr : {1, 2, 5})
            AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, "Akt " + std::to_string(nr), 1));
        // Activity 5 starts with two filled lines, while 1 and 2 have no text, so the tests can
        // cover showing, deleting and first entry.
        ZusatztextSetzen(pl.netz, 5, Textzeilen{"alt eins", "alt zwei", "", "", ""});
        // Cleared last, so that a flag found set in a test comes from the screen and not from
        // building the project.
        pl.netz.DatenGeaendert = pl.netz.NeuBerechnen = false;
    }
    Kopflos& tasten() { return kp.kopflos; }
    // The row comes before the column, both counted from 1, and n counts screen cells, not bytes:
    // the frame character │ is one cell although UTF-8 needs three bytes for it.
    std::string Zeile(int y, int x, int n) { return ZeileText(kp.p.video, y, x, n); }
};

TEST_F(ZusatztexteTest, FalscheEingabeStehtInDerStatuszeile) {
    tasten().Tippen("+").Drueck(Enter);
    test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_EQ(Zeile(25, 1, 27), "Fehler:   Falsche Eingabe: ");
}

TEST_F(ZusatztexteTest, UnbekannteNummerGibtEinenHinweis) {
    tasten().Tippen("7").Drueck(Enter);
    const std::string schirm = test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_NE(schirm.find("Die Aktivität Nr. 7"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("gibt es in diesem Projekt nicht."), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("Zusätzlicher Text zu den Aktivitäten"), std::string::npos) << schirm;
}

TEST_F(ZusatztexteTest, FuenfZeilenMitPfeiltastenBearbeitenUndMitEscSpeichern) {
    auto skript = [&] {
        tasten().Tippen("7").Drueck(Enter).Drueck(Enter);  // unknown: the notice, then the number again
        tasten().Tippen("2").Drueck(Enter);
        tasten().Tippen("Kran bestellen").Drueck(Enter);  // line 1, Enter goes on
        tasten().Drueck(tasten::Runter).Drueck(tasten::Runter);
        tasten().Tippen("vierte Zeile").Drueck(tasten::Hoch).Drueck(tasten::Hoch);
        tasten().Tippen("Zwei");  // line 2
    };
    skript();
    const std::string schirm = test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_NE(schirm.find("Akt 2"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("│Kran bestellen"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("│Zwei"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("│vierte Zeile"), std::string::npos) << schirm;

    // The first run used up the keys while waiting, so the same script is queued again for the run
    // that stores.
    skript();
    tasten().Drueck(Esc).Drueck(Esc);  // stored, then the number field ends the screen
    ZusatztexteErfassen(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(ZusatztextVon(pl.netz, 2), (Textzeilen{"Kran bestellen", "Zwei", "", "vierte Zeile", ""}));
    // Storing the text of activity 2 must leave that of activity 5 alone.
    EXPECT_EQ(ZusatztextVon(pl.netz, 5)[0], "alt eins");
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.ErfassungGeaendert);
    // A text changes the project data but no computed result, so no new calculation is requested.
    EXPECT_FALSE(pl.netz.NeuBerechnen);
}

TEST_F(ZusatztexteTest, VorhandenerTextWirdGezeigtUndGeloescht) {
    tasten().Tippen("5").Drueck(Enter).Drueck(tasten::Runter);
    std::cout << test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_EQ(Zeile(3, 20, 12), "   5  Akt 5 ");
    EXPECT_EQ(Zeile(7, 9, 12), "│alt eins   ");
    EXPECT_EQ(Zeile(8, 10, 8), "alt zwei");
    EXPECT_EQ(Zeile(25, 1, 19), " ↑↓ Zeile wechseln ");

    // Emptied lines remove the text; Enter on the last line stores too.
    tasten().Tippen("5").Drueck(Enter).Drueck(tasten::Entf, 8).Drueck(tasten::Runter).Drueck(tasten::Entf, 8);
    // Both filled lines have eight characters, so eight deletions empty each. Page down reaches
    // the last line, where Enter stores and returns to the number field, leaving one Esc to end
    // the screen.
    tasten().Drueck(tasten::BildRunter).Drueck(Enter).Drueck(Esc);
    ZusatztexteErfassen(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_TRUE(pl.netz.Zusatztexte.empty());
    EXPECT_TRUE(pl.netz.DatenGeaendert);
}

TEST_F(ZusatztexteTest, OhneAenderungBleibtDasProjektUnveraendert) {
    // The first Esc leaves the five lines, the second the number field. Storing unchanged lines
    // must not mark the project as changed.
    tasten().Tippen("1").Drueck(Enter).Drueck(Esc).Drueck(Esc);
    ZusatztexteErfassen(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_FALSE(pl.netz.ErfassungGeaendert);
}

TEST_F(ZusatztexteTest, HilfeAufF1ZurNummerUndZuDenZeilen) {
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(tasten::F(1));
    std::string schirm = test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_NE(schirm.find("Zusatztext: Nummer der Aktivität"), std::string::npos) << schirm;
    // The carriage return in the typed text acts as Enter, so F1 is pressed in the lines and not
    // in the number field.
    tasten().Tippen("5\r").Drueck(tasten::F(1));
    schirm = test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_NE(schirm.find("Zusatztext: die fünf Zeilen"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("│alt eins"), std::string::npos) << schirm;
}

TEST_F(ZusatztexteTest, OhneAktivitaetenEinHinweis) {
    // A fresh plan drops both the activities and the text made in SetUp.
    pl.netz = Netzplan{};
    const std::string schirm = test::BildschirmBeimWarten([&] { ZusatztexteErfassen(pl); });
    EXPECT_NE(schirm.find("Das Projekt hat noch keine Aktivitäten."), std::string::npos) << schirm;
    // One Enter confirms the notice and ends the screen; no number is asked for.
    tasten().Drueck(Enter);
    ZusatztexteErfassen(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
}

}  // namespace
}  // namespace vq
