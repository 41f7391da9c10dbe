/*
 * Checks how resource names are kept per activity number, from the bytes of one record up to a
 * printed line showing how often a resource is in use on a day. Several tests enter names through
 * Erfassen, change them and then call NeuOeffnen, so that the second look comes from the files and
 * not from memory. The planner pl is the shared state: its resource store has to be provided
 * before names are added, and saving the project closes it again. The tests of daily use work
 * without the files, from FAZ and FEZ set directly on the activities.
 */
#include "planer/kern/arbeitsmittel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/balkendruck.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using Eintraege = std::vector<Arbeitsmitteleintrag>;

class ArbeitsmittelTest : public ::testing::Test, public test::Testplaner {
protected:
    test::Arbeitsverzeichnis verzeichnis;

    // The change flag is cleared last, so that a test finding it set knows that its own entries
    // did it.
    void SetUp() override {
        pl.Projektnummer = "A";
        ProjektdateinamenSetzen(pl);
        for (int nr : {10, 20, 30}) AktivitaetEinfuegen(pl.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), "T", 2));
        pl.projekt.Gelesen();
        pl.netz.DatenGeaendert = false;
    }
    std::vector<std::string> Namen(std::int16_t nr) {
        std::vector<std::string> n;
        for (const auto& e : ArbeitsmittelVon(pl.arbeitsmittel, nr)) n.push_back(e.name);
        return n;
    }
    // The map hands out the numbers in ascending order whatever order a test writes them in, which
    // also fixes the order in which records are created. ASSERT_TRUE only leaves this helper: the
    // test itself runs on after a failure here.
    void Erfassen(const std::map<int, std::vector<std::string>>& je) {
        ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
        for (const auto& [nr, namen] : je)
            for (const auto& name : namen) ArbeitsmittelHinzufuegen(pl, static_cast<std::int16_t>(nr), name);
    }
    // Saved and opened again from the files.
    void NeuOeffnen() {
        // Saving has to leave the resource store closed. Otherwise the last call would find it
        // open, and the test would compare memory with itself instead of reading the files.
        ASSERT_TRUE(ProjektSichern(pl));
        pl.projekt.Gelesen();
        ASSERT_FALSE(pl.arbeitsmittel.Offen());
        ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    }
};

// A record is 23 bytes: two zero bytes, a length byte with four characters of number, and a length
// byte with fifteen of name. The name loses its outer blanks and is cut at fifteen, so "Ein sehr
// langer Name" ends after "langer".
TEST_F(ArbeitsmittelTest, SatzMitVierstelligerNummerUndName) {
    const std::string s = ArbeitsmittelSatz(7, "  Kran  ");
    // The literal is split after \x04 because a hex escape would otherwise swallow the digits of
    // 0007. The explicit 23 is needed since the string contains zero bytes.
    EXPECT_EQ(s, std::string("\0\0\x04"
                             "0007\x04"
                             "Kran\0\0\0\0\0\0\0\0\0\0\0",
                             23));
    EXPECT_EQ(ArbeitsmittelNummerWert(s), 7);
    EXPECT_EQ(ArbeitsmittelName(s), "Kran");
    EXPECT_EQ(ArbeitsmittelName(ArbeitsmittelSatz(1, "Ein sehr langer Name")), "Ein sehr langer");
    std::string fremd = s;
    // Overwrites the length byte and the four number characters. The text " 7" of length 2 still
    // reads as 7, while "7a" below gives -1: a number text counts as a whole or not at all.
    fremd.replace(2, 5, std::string("\x02 7\0\0", 5));
    EXPECT_EQ(ArbeitsmittelNummerWert(fremd), 7);
    fremd.replace(2, 5,
                  std::string("\x02"
                              "7a\0\0",
                              5));
    EXPECT_EQ(ArbeitsmittelNummerWert(fremd), -1);
}

TEST_F(ArbeitsmittelTest, ErfassenAendernLoeschenUndWiederLesen) {
    Erfassen({{20, {"Kran", "Bagger", "Kran"}}, {10, {"Walze"}}});
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_EQ(Namen(20), (std::vector<std::string>{"Kran", "Bagger", "Kran"}));  // as entered
    // This copy keeps the record references from before the changes. They stay usable because
    // renaming and deleting do not move other records.
    const Eintraege e = ArbeitsmittelVon(pl.arbeitsmittel, 20);
    ArbeitsmittelUmbenennen(pl, e[1].ref, "Lader");
    ArbeitsmittelLoeschen(pl, e[0].ref);
    EXPECT_EQ(Namen(20), (std::vector<std::string>{"Lader", "Kran"}));
    EXPECT_EQ(ArbeitsmittelNamen(pl.arbeitsmittel), (std::vector<std::string>{"Kran", "Lader", "Walze"}));
    ArbeitsmittelHinzufuegen(pl, 30, "Bagger");  // takes the freed record
    EXPECT_EQ(ArbeitsmittelVon(pl.arbeitsmittel, 30), (Eintraege{{e[0].ref, "Bagger"}}));

    NeuOeffnen();
    EXPECT_EQ(Namen(10), (std::vector<std::string>{"Walze"}));
    EXPECT_EQ(Namen(20), (std::vector<std::string>{"Lader", "Kran"}));
    EXPECT_EQ(Namen(30), (std::vector<std::string>{"Bagger"}));
    EXPECT_TRUE(Namen(40).empty());
    // Opening compares the stored indexes with the records; an unchanged store shows that nothing
    // had to be rebuilt or rewritten.
    EXPECT_FALSE(pl.arbeitsmittel.Geaendert());
}

// Writes raw records past the planner's own functions, then lets ArbeitsmittelBereitstellen read
// them. The number " 7" becomes "0007" in the record itself, so a search for activity 7 finds it.
TEST_F(ArbeitsmittelTest, FremdeNummerntexteWerdenVierstellig) {
    Arbeitsmitteldateien d;
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "A", d));
    std::string s = ArbeitsmittelSatz(0, "Kran");
    s.replace(2, 5, std::string("\x02 7\0\0", 5));
    ASSERT_TRUE(ArbeitsmittelSpeichern(d, s));
    s.replace(2, 5,
              std::string("\x01"
                          "x\0\0\0",
                          5));  // no number: left as it is
    ASSERT_TRUE(ArbeitsmittelSpeichern(d, s));
    ASSERT_TRUE(ArbeitsmittelDateienSchliessen(pl, d));

    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    EXPECT_EQ(Namen(7), (std::vector<std::string>{"Kran"}));
    EXPECT_EQ(pl.arbeitsmittel.saetze.Lesen(0).substr(2, 5),
              "\x04"
              "0007");
    // Only the length byte and its one character are compared; an unreadable number must not stop
    // the opening or cost the record.
    EXPECT_EQ(pl.arbeitsmittel.saetze.Lesen(1).substr(2, 2), "\x01x");
}

// Kran is entered for 20 and for 30, so removing by name instead of by number would show up here.
// Of four records two remain, Walze of 10 and Kran of 30.
TEST_F(ArbeitsmittelTest, EntfernenNimmtNurDieDerAktivitaet) {
    Erfassen({{10, {"Walze"}}, {20, {"Kran", "Bagger"}}, {30, {"Kran"}}});
    NeuOeffnen();
    pl.arbeitsmittel.Verwerfen();  // not open: removing opens them
    ASSERT_TRUE(ArbeitsmittelEntfernen(pl, 20));
    EXPECT_TRUE(Namen(20).empty());
    EXPECT_EQ(ArbeitsmittelNamen(pl.arbeitsmittel), (std::vector<std::string>{"Kran", "Walze"}));
    NeuOeffnen();
    // Counted after reopening, so the removal must have reached the file and not just the list in
    // memory.
    EXPECT_EQ(pl.arbeitsmittel.saetze.Belegte(), 2);
    ASSERT_TRUE(AlleArbeitsmittelEntfernen(pl));
    EXPECT_TRUE(ArbeitsmittelNamen(pl.arbeitsmittel).empty());
    NeuOeffnen();
    EXPECT_EQ(pl.arbeitsmittel.saetze.Belegte(), 0);
}

TEST_F(ArbeitsmittelTest, UmnumerierenTraegtDieNummernMit) {
    Erfassen({{10, {"Walze", "Kran"}}, {20, {"Kran"}}, {30, {"Bagger"}}, {99, {"verwaist"}}});
    const std::map<std::int16_t, std::int16_t> neu{{10, 100}, {20, 110}, {30, 120}};
    // The callback changes the number in place and returns true to keep the entry; false removes
    // it and adds to the returned count. Number 99 is not in the map, so "verwaist" goes and the
    // result is 1.
    const int entfernt = ArbeitsmittelUmnumerieren(pl, [&](std::int16_t& nr) {
        const auto it = neu.find(nr);
        if (it == neu.end()) return false;
        nr = it->second;
        return true;
    });
    EXPECT_EQ(entfernt, 1);
    EXPECT_EQ(Namen(100), (std::vector<std::string>{"Walze", "Kran"}));  // order kept
    EXPECT_EQ(Namen(110), (std::vector<std::string>{"Kran"}));
    EXPECT_EQ(Namen(120), (std::vector<std::string>{"Bagger"}));
    EXPECT_TRUE(Namen(10).empty());
    EXPECT_EQ(ArbeitsmittelNamen(pl.arbeitsmittel), (std::vector<std::string>{"Bagger", "Kran", "Walze"}));
    NeuOeffnen();
    EXPECT_FALSE(pl.arbeitsmittel.Geaendert());  // the stored indexes agree
    EXPECT_EQ(Namen(100), (std::vector<std::string>{"Walze", "Kran"}));
}

// Names come out sorted, each with its activity numbers ascending and without repeats: Kran is
// entered twice for 10 and once for 30, which gives {10, 30}.
TEST_F(ArbeitsmittelTest, BelegungenJeNameMitIhrenAktivitaeten) {
    Erfassen({{30, {"Kran"}}, {10, {"Kran", "Walze", "Kran"}}, {20, {"Bagger"}}});
    EXPECT_EQ(ArbeitsmittelBelegungen(pl.arbeitsmittel),
              (std::vector<Arbeitsmittelbelegung>{{"Bagger", {20}}, {"Kran", {10, 30}}, {"Walze", {10}}}));
}

// A day counts for an activity when FAZ <= day < FEZ, and both ends of the requested range are
// included. On day 3 activity 10 has ended, while 20 and 30 still run, so the third case expects 2
// there.
TEST_F(ArbeitsmittelTest, MehrfacheBelegungJeTag) {
    // Activity: FAZ, FEZ (exclusive).
    const std::map<int, std::pair<int, int>> termine{{10, {0, 3}}, {20, {2, 5}}, {30, {2, 4}}, {40, {6, 6}}};
    // The activities from SetUp use the same numbers 10 to 30 and have to go first.
    pl.netz.Aktivitaeten.clear();
    for (const auto& [nr, t] : termine) {
        Aktivitaet a =
            NeueAktivitaet(static_cast<std::int16_t>(nr), "T", static_cast<std::int16_t>(t.second - t.first));
        a.FAZ = t.first;
        a.FEZ = t.second;
        AktivitaetEinfuegen(pl.netz, a);
    }
    struct Fall {
        const char* name;
        std::vector<std::int16_t> aktivitaeten;
        int von, bis;
        std::vector<int> zahlen;
    };
    const Fall faelle[] = {
        {"one activity", {10}, 0, 4, {1, 1, 1, 0, 0}},
        {"overlap of two on day 2", {10, 20}, 0, 5, {1, 1, 2, 1, 1, 0}},
        {"three on day 2", {10, 20, 30}, 0, 5, {1, 1, 3, 2, 1, 0}},
        {"a range inside the plan", {10, 20, 30}, 2, 3, {3, 2}},
        {"no duration, no day", {40}, 5, 7, {0, 0, 0}},
        {"a number without activity", {10, 77}, 0, 2, {1, 1, 1}},
        {"a range before the plan", {10}, -2, 0, {0, 0, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Belegungszahlen(pl.netz, f.aktivitaeten, f.von, f.bis), f.zahlen);
    }
    // A range that ends before it begins gives no counts at all, not an error.
    EXPECT_TRUE(Belegungszahlen(pl.netz, std::vector<std::int16_t>{10}, 3, 2).empty());
}

TEST_F(ArbeitsmittelTest, DruckzeileMitMehrfacherBelegung) {
    test::JahreLaden(pl, 1995, 1995);
    pl.netz.ArbeitstagVersatz = 1;  // the plan begins on Monday 2 January
    pl.netz.Aktivitaeten.clear();
    // Activity: FAZ, FEZ (relative working days, end exclusive).
    for (const auto& [nr, faz, fez] : {std::tuple{10, 0, 3}, {20, 2, 5}, {30, 7, 8}, {40, 1, 9}}) {
        Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "T", static_cast<std::int16_t>(fez - faz));
        a.FAZ = faz;
        a.FEZ = fez;
        AktivitaetEinfuegen(pl.netz, a);
    }
    // Activity 40 runs from day 1 to 8 but is not in this list, so it must leave no mark in the
    // lines below.
    const Arbeitsmittelbelegung kran{"Kran", {10, 20, 30, 77}};  // 77: no such activity
    Balkendruck d;
    // The label takes 26 columns: five blanks, twenty for the name and the bar. What is left holds
    // the days, here 0 to 9, with + on day 2 where 10 and 20 overlap.
    d.Druckzeilenlaenge = 26 + 10;
    EXPECT_EQ(Arbeitsmittelzeile(pl, d, kran), "     Kran                |**+**  *  ");
    // Only the activities in the print's range count.
    d.AbAktivitaet = 20;
    EXPECT_EQ(Arbeitsmittelzeile(pl, d, kran), "     Kran                |  ***  *  ");
    d.AbAktivitaet = 0;
    // Calendar weeks: Monday 2 January on; the weekend stays blank, day 7 is Wednesday 11.
    d.Darstellungsart = 7;
    d.Druckzeilenlaenge = 26 + 14;
    EXPECT_EQ(Arbeitsmittelzeile(pl, d, kran), "     Kran                |**+**    *    ");
    // A later start, other characters.
    d.Darstellungsart = 5;
    // The first column is now day 2, the overlap, followed by days 3 and 4 with one activity each
    // and the free day 5.
    d.Druckbeginn = 2;
    d.Druckzeilenlaenge = 26 + 4;
    pl.konfiguration.DRFRUE = '#';
    pl.konfiguration.DRMEHR = 'X';
    EXPECT_EQ(Arbeitsmittelzeile(pl, d, kran), "     Kran                |X## ");
    EXPECT_EQ(Arbeitsmittelzeile(pl, d, {"leer", {}}), "     leer                |    ");
}

TEST_F(ArbeitsmittelTest, DieEinesAnderenProjektsGehenInDessenDateien) {
    Erfassen({{10, {"Kran"}}});
    pl.Projektnummer = "B";
    // Only the project number has changed, yet this call must write out A's open store before it
    // opens B's. NETA.ARB then holds exactly one record of 23 bytes.
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    EXPECT_TRUE(Namen(10).empty());
    EXPECT_EQ(test::DateiInhalt("NETA.ARB").size(), 23u);
    EXPECT_EQ(pl.arbeitsmittel.saetze.Name(), "NETB.ARB");
}

TEST_F(ArbeitsmittelTest, UnlesbareDateiWirdGemeldet) {
    // A directory under the name of an index file makes opening it fail.
    ASSERT_TRUE(VerzeichnisAnlegen("NETA.AIN"));
    const std::string schirm = test::BildschirmBeimWarten([&] { ArbeitsmittelEntfernen(pl, 10); });
    EXPECT_NE(schirm.find("Datei NETA.AIN"), std::string::npos) << schirm;
    EXPECT_FALSE(pl.arbeitsmittel.Offen());
    // The key is queued beforehand, because the second call stops at the same message and would
    // otherwise find no input.
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ArbeitsmittelEntfernen(pl, 10));
}

}  // namespace
}  // namespace vq
