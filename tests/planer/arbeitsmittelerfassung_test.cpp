// The resource entry screen (401) on the scripted keyboard: entering,
// changing and deleting names, the pages of twelve lines, the F2 list.
#include "planer/masken/arbeitsmittelerfassung.hpp"
#include "planer/kern/projektdateien.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {
namespace {

using tasten::Enter;
using tasten::Esc;

// Runs the entry screen against a loaded project P1 whose activities 1 to 3 the tests use. A test
// scripts its keys first and then calls Lauf or Ganz, which differ in how the screen is expected
// to end.
struct Arbeitsmittelmaske : PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        ProjektAnlegen("P1");
        ASSERT_TRUE(ProjektLaden(pl(), "P1"));
        pl().projekt.Bereitgestellt();
    }
    std::vector<std::string> Namen(std::int16_t nr) {
        std::vector<std::string> v;
        for (const auto& e : ArbeitsmittelVon(pl().arbeitsmittel, nr)) v.push_back(e.name);
        return v;
    }
    // Enters names without the screen and clears the change flag afterwards, so that a flag set
    // later comes from the screen. It can be called again for another activity; earlier names
    // stay.
    void Vorher(std::int16_t nr, const std::vector<std::string>& namen) {
        ASSERT_TRUE(ArbeitsmittelBereitstellen(pl()));
        for (const auto& n : namen) ArbeitsmittelHinzufuegen(pl(), nr, n);
        netz().DatenGeaendert = false;
    }
    // For scripts that stop in the middle: returns the picture at the moment the screen waits for
    // a key that is not there. The next call starts the screen afresh, so its script begins with
    // the activity number again, while names already stored remain.
    std::string Lauf() {
        return BildschirmBeimWarten([&] { ArbeitsmittelErfassen(*pp); });
    }
    // For scripts that also leave the screen. Keys left over fail the test, as they mean that the
    // screen ended too early.
    void Ganz() {
        ArbeitsmittelErfassen(*pp);
        EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    }
    // Takes the row before the column, whereas video().Attribut takes the column first: the text
    // in Zeile(7, 10) belongs to Attribut(10, 7).
    std::string Zeile(int y, int x = 1, int n = 80) { return ZeileText(video(), y, x, n); }
};

TEST_F(Arbeitsmittelmaske, MaskeUndNamenEinerAktivitaet) {
    Vorher(2, {"Kran", "Bagger"});
    tasten().Tippen("2\r");
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(1, 19, 33), " Arbeitsmittel zu den Aktivitäten") << bild;
    EXPECT_EQ(Zeile(3, 3, 34), "Aktivitäten-Nr.:    2  Zwei       ");
    // The frame is 17 wide for the fifteen characters a name can have. Rows 7 to 18 hold the
    // twelve lines, with the lower edge in row 19.
    EXPECT_EQ(Zeile(6, 9, 17), "┌───────────────┐");
    EXPECT_EQ(Zeile(7, 5, 21), "  1 │Kran           │");
    EXPECT_EQ(Zeile(8, 5, 21), "  2 │Bagger         │");
    EXPECT_EQ(Zeile(9, 5, 21), "  3 │               │");  // the line for a new one
    // Numbers stop at the first free line, so with two names row 10 has none.
    EXPECT_EQ(Zeile(10, 5, 4), "    ");
    EXPECT_EQ(Zeile(19, 9, 17), "└───────────────┘");
    EXPECT_EQ(Zeile(21, 10, 13), "Seite 1 von 1");
    EXPECT_EQ(video().Attribut(10, 7), 0x70);  // the first line is being edited
    EXPECT_NE(Zeile(25).find("F2 Auswahl"), std::string::npos);
    EXPECT_FALSE(netz().DatenGeaendert);
}

TEST_F(Arbeitsmittelmaske, NamenErfassenBisZurLeerenZeile) {
    // Enter on the empty line after Bagger leads back to the activity number, where 3 is typed.
    // The blanks around Walze must be gone when it is stored. From the name lines it takes two Esc
    // to end the screen.
    tasten().Tippen("2\rKran\rBagger\r\r3\r Walze  \r").Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(Namen(2), (std::vector<std::string>{"Kran", "Bagger"}));
    EXPECT_EQ(Namen(3), (std::vector<std::string>{"Walze"}));
    EXPECT_TRUE(Namen(1).empty());
    EXPECT_TRUE(netz().DatenGeaendert);
    ASSERT_TRUE(ProjektSichern(pl()));  // written with the project
    EXPECT_EQ(Datei("NETZ/NETP1.ARB").size(), 3u * 23u);
}

TEST_F(Arbeitsmittelmaske, AendernUndLoeschen) {
    Vorher(2, {"Kran", "Bagger", "Walze", "Lader"});
    // Bagger becomes Raupe; Walze is emptied (a blank, Enter cuts there);
    // Lader goes with F9.
    tasten().Tippen("2\r").Drueck(tasten::Runter).Tippen("Raupe\r").Tippen(" \r").Drueck(tasten::F(9));
    tasten().Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(Namen(2), (std::vector<std::string>{"Kran", "Raupe"}));
    EXPECT_EQ(ArbeitsmittelNamen(pl().arbeitsmittel), (std::vector<std::string>{"Kran", "Raupe"}));
    EXPECT_TRUE(netz().DatenGeaendert);
}

TEST_F(Arbeitsmittelmaske, ZwoelfZeilenJeSeite) {
    std::vector<std::string> namen;
    for (int i = 1; i <= 14; ++i) namen.push_back("Geraet " + std::to_string(i));
    Vorher(1, namen);
    tasten().Tippen("1\r").Drueck(tasten::BildRunter);
    std::string bild = Lauf();
    EXPECT_EQ(Zeile(7, 5, 21), " 13 │Geraet 13      │") << bild;
    EXPECT_EQ(Zeile(8, 5, 21), " 14 │Geraet 14      │");
    EXPECT_EQ(Zeile(9, 5, 21), " 15 │               │");
    EXPECT_EQ(Zeile(10, 5, 21), "    │               │");
    EXPECT_EQ(Zeile(21, 10, 13), "Seite 2 von 2");
    EXPECT_EQ(video().Attribut(10, 7), 0x70);

    // Up from line 13 goes back to line 12 on the first page; a name typed
    // on the new line of page 2 is added.
    tasten().Tippen("1\r").Drueck(tasten::BildRunter).Drueck(tasten::Hoch);
    bild = Lauf();
    EXPECT_EQ(Zeile(18, 5, 21), " 12 │Geraet 12      │") << bild;
    EXPECT_EQ(video().Attribut(10, 18), 0x70);
    tasten()
        .Tippen("1\r")
        .Drueck(tasten::BildRunter)
        .Drueck(tasten::Runter, 2)
        .Tippen("Kran\r")
        .Drueck(Esc)
        .Drueck(Esc);
    Ganz();
    ASSERT_EQ(Namen(1).size(), 15u);
    EXPECT_EQ(Namen(1).back(), "Kran");
}

TEST_F(Arbeitsmittelmaske, F2NimmtEinenErfasstenNamenInsFeld) {
    Vorher(1, {"Kran"});
    Vorher(3, {"Bagger"});
    // Activity 2 has no names of its own; the list offers those of the other activities, here 1
    // and 3.
    tasten().Tippen("2\r").Drueck(tasten::F(2));
    std::string bild = Lauf();
    EXPECT_NE(bild.find("Arbeitsmittel wählen"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Bagger"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Kran"), std::string::npos) << bild;

    // The list is in name order: Down chooses Kran. The choice is taken, and
    // the next name typed goes on the next line instead of over it.
    tasten().Tippen("2\r").Drueck(tasten::F(2)).Drueck(tasten::Runter).Drueck(Enter).Tippen("Walze");
    bild = Lauf();
    EXPECT_EQ(Zeile(7, 10, 15), "Kran           ") << bild;
    EXPECT_EQ(Zeile(8, 10, 15), "Walze          ") << bild;
    // Kran is stored as soon as it is chosen, while Walze, typed without Enter, is only on the
    // screen.
    EXPECT_EQ(Namen(2), (std::vector<std::string>{"Kran"}));

    // Esc in the list keeps what was typed.
    tasten().Tippen("3\r").Drueck(tasten::Runter).Tippen("Wal").Drueck(tasten::F(2)).Drueck(Esc);
    bild = Lauf();
    EXPECT_EQ(Zeile(8, 10, 15), "Wal            ") << bild;
}

// ArbeitsmittelHinzufuegen itself accepts a name twice, so the refusal has to come from the
// screen, for a typed name as well as for one from the list. As nothing is stored, the second pass
// starts from the same names as the first.
TEST_F(Arbeitsmittelmaske, DasselbeArbeitsmittelZweimalWirdAbgelehnt) {
    Vorher(2, {"Kran"});
    Vorher(3, {"Bagger"});
    for (const bool liste : {false, true}) {
        tasten().Tippen("2\r").Drueck(tasten::Runter);
        if (liste) tasten().Drueck(tasten::F(2)).Drueck(tasten::Runter).Drueck(Enter);  // Kran from the list
        else tasten().Tippen("Kran\r");
        const std::string bild = Lauf();
        EXPECT_EQ(Zeile(25, 1, 66), "Fehler:   Das Arbeitsmittel ist bei dieser Aktivität schon erfaßt.") << bild;
        EXPECT_EQ(Zeile(8, 10, 15), "Kran           ") << bild;  // in the field, to be changed
        EXPECT_EQ(Namen(2), (std::vector<std::string>{"Kran"}));
    }
}

// With no names at all, F2 has to answer with a message instead of an empty list.
TEST_F(Arbeitsmittelmaske, F2OhneErfassteNamenSagtEs) {
    tasten().Tippen("2\r").Drueck(tasten::F(2));
    const std::string bild = Lauf();
    EXPECT_NE(bild.find("Es sind noch keine Arbeitsmittel erfaßt."), std::string::npos) << bild;
}

TEST_F(Arbeitsmittelmaske, UnlesbareDateienBeendenDieMaske) {
    // A directory in place of the record file makes opening fail before any activity can be
    // chosen, so no keys are scripted for the first run.
    ASSERT_TRUE(VerzeichnisAnlegen("NETZ/NETP1.ARB"));
    const std::string bild = Lauf();
    EXPECT_NE(bild.find("NETP1.ARB"), std::string::npos) << bild;
    // Enter only dismisses the message. The script has no Esc, so Ganz also shows that the screen
    // returns by itself.
    tasten().Drueck(Enter);
    Ganz();
    EXPECT_FALSE(pl().arbeitsmittel.Offen());
}

}  // namespace
}  // namespace vq::test
