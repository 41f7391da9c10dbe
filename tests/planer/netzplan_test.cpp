/*
 * Exercises the plan held in memory: activities sorted by number, their links, date constraints
 * and extra texts. Links, constraints and texts name an activity by its number, while the cursors
 * and the schedule order hold positions in the activity vector. Each insertion, removal or
 * re-sorting therefore has to move the positions along, and a removal also has to take the entries
 * that name the activity. The tests build a small plan, change it, and compare activity numbers
 * and the change flags.
 */
#include "planer/kern/netzplan.hpp"

#include <gtest/gtest.h>

namespace vq {
namespace {

std::vector<std::int16_t> Nummern(const Netzplan& n) {
    std::vector<std::int16_t> v;
    for (const auto& a : n.Aktivitaeten) v.push_back(a.Nr);
    return v;
}

// Translates the positions in Terminfolge into numbers, so that the expectations do not depend on
// where an activity lies in the vector.
std::vector<std::int16_t> Terminnummern(const Netzplan& n) {
    std::vector<std::int16_t> v;
    for (int pos : n.Terminfolge) v.push_back(n.Aktivitaeten[static_cast<std::size_t>(pos)].Nr);
    return v;
}

// Only DatenGeaendert is cleared here. NeuBerechnen keeps what inserting left in it, so tests that
// watch it reset it themselves.
Netzplan Plan(std::initializer_list<std::int16_t> nummern) {
    Netzplan n;
    for (auto nr : nummern) AktivitaetEinfuegen(n, NeueAktivitaet(nr, "Akt", 1));
    n.DatenGeaendert = false;
    return n;
}

TEST(Netzplan, EinfuegenInNummernfolgeHaeltCursor) {
    Netzplan n = Plan({1, 2, 4});
    // The search also moves the current-activity cursor: to the hit, or to KeineAktivitaet when
    // the number is absent, as with 9 below. AktivitaetPosition only returns the position.
    AktivitaetSuchen(n, 4);
    n.AnzeigeAktivitaet = AktivitaetPosition(n, 2);
    AktivitaetEinfuegen(n, NeueAktivitaet(3, "Neu", 2));
    EXPECT_EQ(Nummern(n), (std::vector<std::int16_t>{1, 2, 3, 4}));
    // Activity 3 goes in at position 2 and pushes 4 from 2 to 3. The current cursor must follow
    // it, while the display cursor on 2 stays at position 1.
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Nr, 4);
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(n.AnzeigeAktivitaet)].Nr, 2);
    // A new activity joins the schedule order at its end, whatever its number, so the last by
    // number is still 4.
    EXPECT_EQ(Terminnummern(n), (std::vector<std::int16_t>{1, 2, 4, 3}));
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(LetzteAktivitaet(n))].Nr, 4);
    EXPECT_TRUE(n.DatenGeaendert);
    EXPECT_TRUE(n.NeuBerechnen);
    EXPECT_EQ(AktivitaetSuchen(n, 9), KeineAktivitaet);
    EXPECT_EQ(n.AktuelleAktivitaet, KeineAktivitaet);
}

TEST(Netzplan, EntfernenNimmtVerbindungenUndVorgabeMit) {
    Netzplan n = Plan({1, 2, 3});
    VorgaengerAnhaengen(n, 1, 2);
    VorgaengerAnhaengen(n, 2, 3);
    VorgaengerAnhaengen(n, 1, 3);
    VorgabeSetzen(n, 1, "19950102", "");
    VorgabeSetzen(n, 2, "", "19950110");
    VorgabeSetzen(n, 3, "19950103", "");
    AktivitaetSuchen(n, 3);
    AktivitaetEntfernen(n, AktivitaetPosition(n, 2));
    EXPECT_EQ(Nummern(n), (std::vector<std::int16_t>{1, 3}));
    EXPECT_EQ(Terminnummern(n), (std::vector<std::int16_t>{1, 3}));
    // Both links that touch 2 are gone, whether it was the predecessor or the successor.
    EXPECT_EQ(n.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 3}}));
    ASSERT_EQ(n.DatumVorgaben.size(), 2u);
    EXPECT_EQ(n.DatumVorgaben[1].AktivitaetNr, 3);
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Nr, 3);

    AktivitaetEntfernen(n, 0);
    // Position 0 again, because activity 3 has moved up after the first removal.
    AktivitaetEntfernen(n, 0);
    EXPECT_TRUE(n.Aktivitaeten.empty());
    EXPECT_TRUE(n.Terminfolge.empty());
    EXPECT_EQ(n.AktuelleAktivitaet, KeineAktivitaet);
    EXPECT_EQ(LetzteAktivitaet(n), KeineAktivitaet);
}

TEST(Netzplan, VerkettenNachUmnumerierung) {
    Netzplan n = Plan({1, 2, 3});
    n.Terminfolge = {2, 0, 1};  // a schedule order: 3, 1, 2
    AktivitaetSuchen(n, 1);
    // Writing the number directly leaves the vector out of order, and the activity pushed next has
    // no place in Terminfolge. AktivitaetenVerketten has to repair both.
    n.Aktivitaeten[0].Nr = 30;
    n.Aktivitaeten.push_back(NeueAktivitaet(5, "angehaengt", 1));  // linked forward only
    AktivitaetenVerketten(n);
    EXPECT_EQ(Nummern(n), (std::vector<std::int16_t>{2, 3, 5, 30}));
    // The current activity moves from position 0 to 3 with its new number 30, and the cursor goes
    // with it. The schedule order keeps 3, 30, 2 and gets the 5 at its end.
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Nr, 30);
    EXPECT_EQ(Terminnummern(n), (std::vector<std::int16_t>{3, 30, 2, 5}));
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(LetzteAktivitaet(n))].Nr, 30);
}

TEST(Netzplan, VorgaengerNeuAufbauen) {
    Netzplan n = Plan({1, 2, 3, 4});
    VorgaengerAnhaengen(n, 1, 4);
    VorgaengerAnhaengen(n, 1, 2);
    VorgaengerAnhaengen(n, 3, 4);
    n.NeuBerechnen = false;
    // The five slots are the new predecessors of 4; zeros are empty slots and are skipped. The old
    // links 1 -> 4 and 3 -> 4 are replaced, and 1 -> 2 is left alone.
    const std::int16_t raster[] = {2, 0, 0, 3, 0};
    VorgaengerNeuAufbauen(n, 4, raster);
    EXPECT_EQ(n.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 2}, {2, 4}, {3, 4}}));
    EXPECT_EQ(VorgaengerVon(n, 4), (std::vector<std::int16_t>{2, 3}));
    EXPECT_TRUE(n.NeuBerechnen);
}

TEST(Netzplan, HoechstensSiebzigNeueVorgaben) {
    Netzplan n;
    // Counting down from 71 to 2 gives 70 constraints, each of which belongs in front of the ones
    // before.
    for (std::int16_t nr = 71; nr >= 2; --nr) ASSERT_TRUE(VorgabeSetzen(n, nr, "19950102", ""));
    ASSERT_EQ(n.DatumVorgaben.size(), 70u);
    EXPECT_EQ(n.DatumVorgaben.front().AktivitaetNr, 2);  // kept in number order
    EXPECT_EQ(n.DatumVorgaben.back().AktivitaetNr, 71);
    EXPECT_FALSE(VorgabeSetzen(n, 1, "19950103", ""));
    EXPECT_EQ(n.DatumVorgaben.size(), 70u);
    EXPECT_EQ(VorgabePosition(n, 1), -1);
    EXPECT_TRUE(VorgabeSetzen(n, 5, "", "19950110"));  // an existing one can change
    // The numbers start at 2, so activity 5 is at index 3. Setting replaces both dates: the empty
    // start clears the earlier 19950102.
    EXPECT_EQ(n.DatumVorgaben[3].SpaetEnde, "19950110");
    EXPECT_EQ(n.DatumVorgaben[3].FruehAnfang, "");
    // Removing one makes room under the limit, so the constraint refused above is now accepted.
    VorgabeEntfernen(n, 5);
    EXPECT_TRUE(VorgabeSetzen(n, 1, "19950103", ""));
}

TEST(Netzplan, LoeschenLeertAlles) {
    Netzplan n = Plan({1, 2});
    VorgaengerAnhaengen(n, 1, 2);
    VorgabeSetzen(n, 1, "19950102", "");
    // Both flags are set to the opposite of what clearing must leave.
    n.BerechnungMoeglich = true;
    n.DatenGeaendert = false;
    NetzplanLoeschen(n);
    EXPECT_TRUE(n.Aktivitaeten.empty());
    EXPECT_TRUE(n.Vorgaengerliste.empty());
    EXPECT_TRUE(n.DatumVorgaben.empty());
    EXPECT_TRUE(n.DatenGeaendert);
    EXPECT_FALSE(n.BerechnungMoeglich);
}

TEST(Netzplan, ZusatztexteJeAktivitaetInNummernfolge) {
    Netzplan n = Plan({1, 2, 3});
    n.NeuBerechnen = false;
    EXPECT_TRUE(ZusatztextSetzen(n, 3, Textzeilen{"drei", "", "", "", "Ende"}));
    EXPECT_TRUE(ZusatztextSetzen(n, 1, Textzeilen{"", std::string(70, 'x'), "", "", ""}));
    ASSERT_EQ(n.Zusatztexte.size(), 2u);
    EXPECT_EQ(n.Zusatztexte[0].AktivitaetNr, 1);
    EXPECT_EQ(n.Zusatztexte[0].Zeilen[1], std::string(60, 'x'));  // a line holds 60 characters
    EXPECT_EQ(ZusatztextVon(n, 3)[4], "Ende");
    EXPECT_EQ(ZusatztextVon(n, 2), Textzeilen{});
    EXPECT_TRUE(n.DatenGeaendert);
    EXPECT_FALSE(n.NeuBerechnen);  // texts do not touch the schedule

    n.DatenGeaendert = false;
    EXPECT_FALSE(ZusatztextSetzen(n, 3, Textzeilen{"drei", "", "", "", "Ende"}));  // the same text: no change
    // An empty text for an activity without an entry changes nothing and creates nothing.
    EXPECT_FALSE(ZusatztextSetzen(n, 2, {}));
    EXPECT_FALSE(n.DatenGeaendert);
    EXPECT_TRUE(ZusatztextSetzen(n, 1, {}));  // all lines empty: the entry goes
    EXPECT_EQ(ZusatztextPosition(n, 1), -1);

    AktivitaetEntfernen(n, AktivitaetPosition(n, 3));
    EXPECT_TRUE(n.Zusatztexte.empty());
    ZusatztextSetzen(n, 2, Textzeilen{"zwei", "", "", "", ""});
    NetzplanLoeschen(n);
    EXPECT_TRUE(n.Zusatztexte.empty());
}

TEST(Netzplan, VorgabeArtUeberDreiZaehltAlsKeine) {
    Aktivitaet a;
    // Kinds above 3 have the effect of 0, while the stored value stays as it is.
    a.VorgabeArt = 5;
    EXPECT_EQ(WirksameVorgabeArt(a), 0);
    a.VorgabeArt = 3;
    EXPECT_EQ(WirksameVorgabeArt(a), 3);
    // The name is cut to 20 characters, which here ends exactly after "mit".
    EXPECT_EQ(NeueAktivitaet(1, "eine Bezeichnung mit mehr als zwanzig", 3).Bezeichnung, "eine Bezeichnung mit");
}

}  // namespace
}  // namespace vq
