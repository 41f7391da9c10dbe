// The predecessor screen over all activities.
#include "planer/masken/vorgaengererfassung.hpp"

#include <gtest/gtest.h>

#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using tasten::Enter;
using tasten::Esc;
using tasten::Hoch;
using tasten::Links;
using tasten::Rechts;
using tasten::Runter;

class VorgaengerMaske : public ::testing::Test, public test::Testplaner {
protected:
    // Activities 1, 2, 3, 5 (4 is missing) with the links 1 -> 2 and 2 -> 3.
    void SetUp() override {
        PlanerZustandSetzen(pl);
        for (std::int16_t nr : {1, 2, 3, 5}) Anlegen(nr);
        VorgaengerAnhaengen(pl.netz, 1, 2);
        VorgaengerAnhaengen(pl.netz, 2, 3);
        pl.netz.DatenGeaendert = pl.netz.NeuBerechnen = false;
    }
    void Anlegen(std::int16_t nr) {
        AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, std::string("Aktivität Nummer "_cp) + std::to_string(nr), 1));
    }
    Kopflos& tasten() { return kp.kopflos; }
    std::string Zeile(int y, int x = 1, int n = 80) { return ZeileText(kp.p.video, y, x, n); }
    std::string Bild() {
        return test::BildschirmBeimWarten([&] { VorgaengerErfassen(pl); });
    }
    void Laufen() {
        VorgaengerErfassen(pl);
        EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    }
    std::vector<std::int16_t> Von(std::int16_t nr) { return VorgaengerVon(pl.netz, nr); }
};

// One row per activity: the whole name fits before the places of the
// predecessors; the cursor's place highlighted; the current activity in
// row 24.
TEST_F(VorgaengerMaske, EineZeileJeAktivitaetMitIhrenVorgaengern) {
    Bild();
    EXPECT_TRUE(test::GoldbildGleich(kp.p.video, "planer/golden/vorgaenger.txt"));
}

TEST_F(VorgaengerMaske, NummernEintippenBautDieVerbindungenNeu) {
    tasten().Drueck(Runter, 2).Drueck(Rechts).Tippen("5\r1\r");  // activity 3: 2, then 5 and 1
    tasten().Drueck(Enter);                                      // empty place: activity 5
    tasten().Tippen("1\r");
    Bild();
    EXPECT_EQ(Zeile(6, 27, 14), "   2    5    1");
    EXPECT_EQ(Zeile(7, 27, 9), "   1     ");
    EXPECT_EQ(Von(3), (std::vector<std::int16_t>{2, 5, 1}));
    EXPECT_EQ(Von(5), (std::vector<std::int16_t>{1}));
    EXPECT_EQ(pl.netz.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 2}, {2, 3}, {5, 3}, {1, 3}, {1, 5}}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.NeuBerechnen);
    EXPECT_TRUE(pl.netz.ErfassungGeaendert);
    EXPECT_EQ(kp.p.video.Attribut(32, 7), 0x70);  // on the empty place after them
}

TEST_F(VorgaengerMaske, ZahlenWerdenGeprueftWieImRaster) {
    struct Fall {
        const char* tippen;
        std::vector<std::int16_t> vorgaenger;  // of activity 3 afterwards
        const char* status;                    // start of row 25
    };
    const Fall faelle[] = {
        {"3\r", {2}, "Fehler:   Eine Aktivität kann nicht ihr eigener Vorgänger sein."},
        {"6\r", {2}, "Fehler:   Nr. 6 liegt über der höchsten Aktivitäten-Nummer 5."},
        {"4\r", {2, 4}, " ↑↓"},  // not there yet, but below the highest: taken
        {"-2\r", {2}, "Fehler:   Falsche Nummer: -2"},
        {"0\r", {2}, " ↑↓"},  // on the empty place: nothing to delete
    };
    for (const Fall& f : faelle) {
        pl.netz = Netzplan{};
        SetUp();
        tasten().Drueck(Runter, 2).Drueck(Rechts).Tippen(f.tippen);
        Bild();
        EXPECT_EQ(Von(3), f.vorgaenger) << f.tippen;
        EXPECT_EQ(Zeile(25).substr(0, std::string(f.status).size()), f.status) << f.tippen;
    }
}

TEST_F(VorgaengerMaske, UnbekannteNummerStehtAlsNochNichtAngelegtInDerInfozeile) {
    // Down three times reaches activity 5. After the 4 is taken the cursor stands behind it, and
    // Left goes back so that the info line speaks of it.
    tasten().Drueck(Runter, 3).Tippen("4").Drueck(Enter).Drueck(Links);
    Bild();
    EXPECT_EQ(Zeile(24, 38, 36), "Vorgänger    4 (noch nicht angelegt)");
}

TEST_F(VorgaengerMaske, EinZyklusWirdSofortMitDerKetteAbgewiesen) {
    tasten().Tippen("3\r");  // activity 1 after 3: 1 -> 2 -> 3 -> 1
    // The link is refused before it enters the list: activity 1 stays without predecessors and the
    // change flag stays clear.
    const std::string bild = Bild();
    EXPECT_NE(bild.find("Zyklus: 1 → 2 → 3 → 1"), std::string::npos) << bild;
    EXPECT_TRUE(Von(1).empty());
    EXPECT_FALSE(pl.netz.DatenGeaendert);

    // The first 3 brings the same refusal again in this second run, Enter closes the notice, and
    // Esc at the end leaves the screen.
    tasten().Tippen("3\r").Drueck(Enter).Tippen("5\r").Drueck(Esc);  // after the notice the place takes 5
    Laufen();
    EXPECT_EQ(Von(1), (std::vector<std::int16_t>{5}));
}

TEST_F(VorgaengerMaske, NullUndRuecktasteLoeschen) {
    pl.netz.Vorgaengerliste = {{1, 5}, {2, 5}, {3, 5}};
    tasten().Drueck(Runter, 3).Drueck(Rechts).Tippen("0\r");  // 2 goes, the cursor stays on what follows
    tasten().Drueck(Rechts).Drueck(tasten::Ruecktaste);       // the number before the cursor: 3
    tasten().Drueck(Esc);
    Laufen();
    EXPECT_EQ(Von(5), (std::vector<std::int16_t>{1}));
    EXPECT_EQ(Zeile(7, 27, 10), "   1      ");
}

TEST_F(VorgaengerMaske, EscImZahlfeldVerwirftDieEingabe) {
    // The first Esc drops the typed 35, the second leaves the screen.
    tasten().Drueck(Runter).Tippen("35").Drueck(Esc).Drueck(Esc);
    Laufen();
    EXPECT_EQ(Von(2), (std::vector<std::int16_t>{1}));
    EXPECT_FALSE(pl.netz.DatenGeaendert);
}

TEST_F(VorgaengerMaske, MehrAlsZehnVorgaengerGehenInDieFolgezeile) {
    for (std::int16_t nr = 6; nr <= 20; ++nr) Anlegen(nr);
    pl.netz.Vorgaengerliste.clear();
    for (std::int16_t nr = 1; nr <= 12; ++nr) VorgaengerAnhaengen(pl.netz, nr == 5 ? 13 : nr, 20);
    // Activity 20 is the last: on the last page its line is row 21; the
    // eleventh and twelfth stand in its second line, then the empty place.
    tasten().Drueck(tasten::BildRunter).Drueck(Rechts, 12);
    tasten().Tippen("14\r16\r");
    Bild();
    EXPECT_EQ(Zeile(21, 1, 4), "  20");
    EXPECT_EQ(Zeile(21, 27, 49), "   1    2    3    4   13    6    7    8    9   10");
    EXPECT_EQ(Zeile(22, 1, 45), std::string(26, ' ') + "  11   12   14   16");
    EXPECT_EQ(Von(20).size(), 14u);
    EXPECT_EQ(Von(20).back(), 16);

    // Up and Down go line by line; Left on the first place of the second
    // line goes back to the tenth place of the first.
    pl.netz.Vorgaengerliste.resize(11);
    tasten().Drueck(tasten::BildRunter).Drueck(Rechts, 10).Drueck(Rechts);
    tasten().Drueck(Hoch).Drueck(Runter).Drueck(Links, 2);
    Bild();
    EXPECT_EQ(kp.p.video.Attribut(72, 21), 0x70);
    EXPECT_EQ(Zeile(24, 38, 14), "Vorgänger   10");
}

TEST_F(VorgaengerMaske, BildRunterUndHochBlaettern) {
    for (std::int16_t nr = 6; nr <= 45; ++nr) Anlegen(nr);  // 44 activities
    struct Fall {
        std::vector<Taste> tasten;
        const char* oben;     // the first line shown
        const char* aktuell;  // the info line
    };
    const Fall faelle[] = {
        {{tasten::BildRunter}, "  21", "Aktivität   21"},
        {{tasten::BildRunter, tasten::BildRunter, tasten::BildRunter, Runter}, "  27", "Aktivität   45"},
        {{tasten::BildRunter, tasten::BildRunter, tasten::BildRunter, tasten::BildHoch}, "   8", "Aktivität   26"},
        {{tasten::BildHoch, Hoch}, "   1", "Aktivität    1"},
    };
    for (const Fall& f : faelle) {
        for (Taste t : f.tasten) tasten().Drueck(t);
        Bild();
        EXPECT_EQ(Zeile(4, 1, 4), f.oben) << f.aktuell;
        EXPECT_EQ(Zeile(24, 1, 14), f.aktuell);
    }
}

TEST_F(VorgaengerMaske, HilfeAufF1AuchImZahlfeld) {
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(tasten::F(1));
    std::string bild = Bild();
    EXPECT_NE(bild.find("Jede Zeile zeigt eine Aktivität mit ihren Vorgängern"), std::string::npos) << bild;
    EXPECT_NE(bild.find("   1 Aktivität Numm"), std::string::npos) << bild;  // the list beside it stays

    // Enter has two effects here: it closes the help and still ends the number field, so 5 becomes
    // a predecessor of activity 1.
    tasten().Tippen("5").Drueck(tasten::F(1)).Tippen("\r");  // the number is taken after the help
    bild = Bild();
    EXPECT_EQ(bild.find("Jede Zeile zeigt"), std::string::npos) << bild;  // closed with the next key
    EXPECT_EQ(Von(1), (std::vector<std::int16_t>{5}));
}

TEST_F(VorgaengerMaske, NachDerHilfeStehtDieNeueSeiteNichtDieAlte) {
    for (std::int16_t nr = 6; nr <= 45; ++nr) Anlegen(nr);
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(tasten::F(1)).Drueck(tasten::BildRunter);
    Bild();
    // The new page starts with 21 in row 4, so row 15 holds 21 + 11 = 32 and row 22 holds 39.
    EXPECT_EQ(Zeile(15, 1, 4), "  32");
    EXPECT_EQ(Zeile(22, 1, 4), "  39");
    EXPECT_EQ(Zeile(24, 1, 14), "Aktivität   21");
    EXPECT_FALSE(pl.hilfe.HilfefensterOffen);
}

TEST_F(VorgaengerMaske, OhneAktivitaetenEinHinweis) {
    pl.netz = Netzplan{};
    const std::string bild = Bild();
    EXPECT_NE(bild.find("Das Projekt hat noch keine Aktivitäten."), std::string::npos) << bild;
    // Enter closes the notice and the screen returns without having shown a list.
    tasten().Drueck(Enter);
    Laufen();
}

}  // namespace
}  // namespace vq
