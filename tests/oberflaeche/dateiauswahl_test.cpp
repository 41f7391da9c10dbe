/*
 * Drives the file selection list with scripted keys and clicks and checks the name it returns.
 * Each test creates files in a working directory, queues its input and then calls DateiAuswahl,
 * which reads the queue until a name is chosen or the choice is given up; the answer is then "?".
 * Input has to be queued before the call. If it runs out while the list is open, SkriptLeer is
 * thrown and the list stays on the screen, which one test uses to look at it.
 */
#include "oberflaeche/dateiauswahl.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "oberflaeche/kit.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

struct DateiauswahlTest : ::testing::Test {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform kp;
    // Declared after kp, because it is built on that platform and members are initialised in order
    // of declaration.
    Kit kit{kp.p};
    // Shares its name with the namespace tasten. Before :: only namespaces, types and templates
    // are looked up, so tasten::Enter still finds the key.
    Kopflos& tasten = kp.kopflos;

    void Anlegen(const std::string& name) { ASSERT_TRUE(DateiSchreibenSicher(name, "x")); }
    // Twenty backups NET7.001 .. NET7.020 and a file that does not match.
    void Sicherungen() {
        // Created in descending order, so a sorted result cannot come from the order of creation.
        for (int i = 20; i >= 1; --i) {
            char name[16];
            std::snprintf(name, sizeof name, "NET7.%03d", i);
            Anlegen(name);
        }
        Anlegen("NET7.KNT");
    }
    std::vector<std::uint8_t> Abbild() const { return {kp.p.video.Bytes(), kp.p.video.Bytes() + VideospeicherGroesse}; }
};

TEST_F(DateiauswahlTest, PassendeDateienSortiertOhneAndere) {
    Sicherungen();
    ASSERT_TRUE(VerzeichnisAnlegen("NET7.099"));  // a directory is no choice
    // Each ? stands for one character, so NET7.020 fits, while NET7.KNT already fails at the 0.
    const auto namen = PassendeDateien("NET7.0??");
    ASSERT_EQ(namen.size(), 20u);
    EXPECT_EQ(namen.front(), "NET7.001");
    EXPECT_EQ(namen.back(), "NET7.020");
}

TEST_F(DateiauswahlTest, TastenBewegenDieAuswahl) {
    Sicherungen();
    struct Fall {
        const char* name;
        std::vector<Taste> tasten;
        const char* ergebnis;
    };
    using namespace tasten;
    // The list starts on the first of 20 names and stops at both ends. A page down goes from 1 to
    // 16 and a second one stops at 20; a page up from 20 gives 5.
    const std::vector<Fall> faelle = {
        {"Enter", {Enter}, "NET7.001"},
        {"Runter", {Runter, Runter, Enter}, "NET7.003"},
        {"Hoch am Anfang", {Hoch, Enter}, "NET7.001"},
        {"Ende", {Ende, Enter}, "NET7.020"},
        {"Runter am Ende", {Ende, Runter, Enter}, "NET7.020"},
        {"Bild runter", {BildRunter, Enter}, "NET7.016"},  // 15 lines per page
        {"Bild runter am Ende", {BildRunter, BildRunter, Enter}, "NET7.020"},
        {"Bild hoch", {Ende, BildHoch, Enter}, "NET7.005"},
        {"Pos1", {Ende, Pos1, Enter}, "NET7.001"},
    };
    for (const auto& f : faelle) {
        // Each case must use up its keys, or the rest would steer the next one.
        for (const Taste t : f.tasten) tasten.Drueck(t);
        EXPECT_EQ(DateiAuswahl(kit, "NET7.0??"), f.ergebnis) << f.name;
    }
}

TEST_F(DateiauswahlTest, EscGibtFragezeichenUndStelltBildschirmWiederHer) {
    Sicherungen();
    // One mark in a corner and one in the middle, where the list is drawn, so an area not restored
    // shows up.
    kp.p.video.SetzeZelle(1, 25, 'S', 0x70);
    kp.p.video.SetzeZelle(40, 12, 'M', 0x07);
    const auto vorher = Abbild();
    tasten.Drueck(tasten::Runter).Drueck(tasten::Esc);
    EXPECT_EQ(DateiAuswahl(kit, "NET7.0??"), "?");
    EXPECT_EQ(Abbild(), vorher);
    // Without an Esc, the end of the input must also give up the choice.
    tasten.Ende();
    EXPECT_EQ(DateiAuswahl(kit, "NET7.0??"), "?");
}

TEST_F(DateiauswahlTest, OhneTrefferSofortFragezeichen) {
    // No key is scripted: the list must not wait.
    EXPECT_EQ(DateiAuswahl(kit, "NET9.0??"), "?");
}

TEST_F(DateiauswahlTest, ListeGerahmtMitTitelUndRollt) {
    Sicherungen();
    tasten.Drueck(tasten::Ende);
    EXPECT_THROW(DateiAuswahl(kit, "NET7.0??", "Sicherung"), SkriptLeer);
    const Videospeicher& v = kp.p.video;
    EXPECT_TRUE(BildschirmEnthaelt(v, "═ Sicherung ═"));
    EXPECT_TRUE(BildschirmEnthaelt(v, "NET7.020"));
    // With the last name selected, the 15 lines show 006 to 020.
    EXPECT_TRUE(BildschirmEnthaelt(v, "NET7.006"));
    EXPECT_FALSE(BildschirmEnthaelt(v, "NET7.005"));  // scrolled out at the top
    EXPECT_TRUE(BildschirmEnthaelt(v, "↑"));
    EXPECT_TRUE(BildschirmEnthaelt(v, "Esc: Abbruch"));
}

TEST_F(DateiauswahlTest, BuchstabeSpringtUndKlickWaehlt) {
    ASSERT_TRUE(VerzeichnisAnlegen("DATEN"));
    for (const char* n : {"ALPHA.KNT", "BETA.KNT", "BRAVO.KNT", "DELTA.KNT"}) Anlegen(std::string("DATEN/") + n);
    // A letter goes to the next name that begins with it, in either case: the first b finds BETA,
    // the second BRAVO.
    tasten.Tippen("bb").Drueck(tasten::Enter);
    // The pattern may carry a drive and a directory; the answer is the bare name.
    EXPECT_EQ(DateiAuswahl(kit, "C:DATEN\\*.KNT"), "BRAVO.KNT");
    tasten.Tippen("B").Drueck(tasten::Enter);
    EXPECT_EQ(DateiAuswahl(kit, "DATEN\\*.KNT"), "BETA.KNT");
    // Four names in a box of six rows centred on the screen: rows 10-15, names from row 11.
    tasten.Klick(40, 14);
    EXPECT_EQ(DateiAuswahl(kit, "DATEN\\*.KNT"), "DELTA.KNT");
}

// Names the caller found: shown in its order, no file needed.
TEST_F(DateiauswahlTest, NamenDesAufrufersInSeinerReihenfolge) {
    // Neither sorted nor in one case, so sorting or raising the letters would change the answers
    // below.
    const std::vector<std::string> namen = {"NET7.100", "NET7.009", "net7.050"};
    tasten.Drueck(tasten::Runter).Drueck(tasten::Enter);
    EXPECT_EQ(DateiAuswahl(kit, namen), "NET7.009");
    tasten.Drueck(tasten::Ende).Drueck(tasten::Enter);
    EXPECT_EQ(DateiAuswahl(kit, namen), "net7.050");
    // The type is written out so that the call picks the overload for names; an empty list answers
    // without reading a key.
    EXPECT_EQ(DateiAuswahl(kit, std::vector<std::string>{}), "?");
}

}  // namespace
