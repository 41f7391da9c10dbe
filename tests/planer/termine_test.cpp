/*
 * Checks how TermineBerechnen turns durations, links and date constraints into earliest and latest
 * dates, float, start offset and schedule order, and how working days convert to calendar days and
 * back. FAZ, FEZ, SAZ and SEZ count from 0 at the project start, an end is the day after the last
 * one worked, and adding ArbeitstagVersatz gives the working day. Small plans are compared with
 * fixed values, random and edited plans with Unabhaengig or, in the later part, with the reference
 * behind Vergleichen. NetzplanLoeschen empties the plan between rounds, or activities of the last
 * one would mix in.
 */
#include "planer/kern/termine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "planer/masken/planer.hpp"
#include "tests/planer/planertesthilfe.hpp"
#include "tests/planer/pruefhilfe.hpp"

namespace vq {
namespace {

// Fixture that is itself a planner, with short helpers that edit pl.netz directly. The kind in
// VorgabeArt decides which dates of an entry count: 1 the earliest start, 2 the latest end, 3
// both, 0 none. Akt and Vorgabe are separate, so a test can make the two disagree.
class TermineTest : public ::testing::Test, public test::Testplaner {
public:
    // Both years are loaded, with weekends as the days off. 1 January 1995 is a Sunday, so working
    // day 1 is Monday the 2nd, and the 6th is day 5.
    void SetUp() override { test::JahreLaden(pl, 1995, 1996); }

    void Akt(std::int16_t nr, std::int16_t dauer, std::uint8_t art = 0) {
        Aktivitaet a = NeueAktivitaet(nr, "A" + std::to_string(nr), dauer);
        a.VorgabeArt = art;
        AktivitaetEinfuegen(pl.netz, a);
    }
    void Link(std::int16_t von, std::int16_t nach) { VorgaengerAnhaengen(pl.netz, von, nach); }
    void Vorgabe(std::int16_t nr, const std::string& frueh, const std::string& spaet) {
        ASSERT_TRUE(VorgabeSetzen(pl.netz, nr, frueh, spaet));
    }
    // The number must exist in the plan. AktivitaetPosition gives a negative position for a
    // missing one, and the cast would turn that into an index far outside the list.
    const Aktivitaet& A(std::int16_t nr) {
        return pl.netz.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(pl.netz, nr))];
    }
    // Terminfolge holds positions in Aktivitaeten, not numbers, and they fit only the order that
    // list had at the calculation. Translated to numbers, a test can state the order it expects.
    std::vector<std::int16_t> Folge() {
        std::vector<std::int16_t> f;
        for (int pos : pl.netz.Terminfolge) f.push_back(pl.netz.Aktivitaeten[static_cast<std::size_t>(pos)].Nr);
        return f;
    }
    // FAZ FEZ SAZ SEZ Puffer of an activity.
    std::vector<std::int32_t> Werte(std::int16_t nr) {
        const auto& a = A(nr);
        return {a.FAZ, a.FEZ, a.SAZ, a.SEZ, a.Puffer};
    }
};

TEST_F(TermineTest, KetteAbFruehemAnfang) {
    Akt(1, 3, 1);
    Akt(2, 2);
    Akt(3, 4);
    Link(1, 2);
    Link(2, 3);
    Vorgabe(1, "19950103", "");  // working day 2
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_FALSE(pl.netz.NeuBerechnen);
    // The offset is the working day of the earliest constraint, here 3 January = day 2. Activity 1
    // therefore starts at 0, and 3 with FAZ 5 and FEZ 9 gets FAZTag 5 + 2 = 7 and FEZTag 9 + 2 =
    // 11; its last day worked is 10.
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, 2);
    EXPECT_EQ(Werte(1), (std::vector<std::int32_t>{0, 3, 0, 3, 0}));
    EXPECT_EQ(Werte(2), (std::vector<std::int32_t>{3, 5, 3, 5, 0}));
    EXPECT_EQ(Werte(3), (std::vector<std::int32_t>{5, 9, 5, 9, 0}));
    EXPECT_EQ(A(3).FAZTag, 7);
    EXPECT_EQ(A(3).FEZTag, 11);
    EXPECT_EQ(A(3).SEZTag, 11);
    EXPECT_EQ(pl.Druckzeilenlaenge, 26 + 9);
}

TEST_F(TermineTest, ParallelePfadeUndTerminfolge) {
    // 1 -> 5 (5 days) -> 9, 1 -> 4 (2 days) -> 9; 7 free-standing.
    Akt(1, 2, 1);
    Akt(4, 2);
    Akt(5, 5);
    Akt(7, 1);
    Akt(9, 1);
    Link(1, 5);
    Link(1, 4);
    Link(5, 9);
    Link(4, 9);
    Vorgabe(1, "19950102", "");
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_EQ(Werte(5), (std::vector<std::int32_t>{2, 7, 2, 7, 0}));
    // 4 is done at day 4, but 9 waits for 5 until day 7. So 4 may end as late as 7 and start as
    // late as 5, which leaves a float of 3.
    EXPECT_EQ(Werte(4), (std::vector<std::int32_t>{2, 4, 5, 7, 3}));
    EXPECT_EQ(Werte(9), (std::vector<std::int32_t>{7, 8, 7, 8, 0}));
    EXPECT_EQ(Werte(7), (std::vector<std::int32_t>{0, 1, 7, 8, 7}));
    EXPECT_EQ(Folge(), (std::vector<std::int16_t>{1, 7, 4, 5, 9}));  // FAZTag, then Nr
    EXPECT_TRUE(Kritisch(A(5), 0));
    EXPECT_FALSE(Kritisch(A(4), 0));
    EXPECT_TRUE(Kritisch(A(4), 3));  // float equal to KRITAG counts as critical
}

TEST_F(TermineTest, NurSpaetesteEnden) {
    Akt(1, 3);
    Akt(2, 2, 2);
    Link(1, 2);
    Vorgabe(2, "", "19950120");  // working day 15
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    // Without an earliest start the offset is counted back from the latest end: the end after day
    // 15 is 16, less 2 days for activity 2 and 3 for activity 1.
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, 11);  // 16 - 2 - 3
    EXPECT_EQ(Werte(1), (std::vector<std::int32_t>{0, 3, 0, 3, 0}));
    EXPECT_EQ(Werte(2), (std::vector<std::int32_t>{3, 5, 3, 5, 0}));
    EXPECT_EQ(A(2).SEZTag - 1, 15);  // the last day is the latest end
}

TEST_F(TermineTest, BeideVorgabenUndWiderspruchGibtNegativenPuffer) {
    Akt(1, 5, 3);
    Akt(2, 4, 0);
    Akt(3, 2, 2);
    Link(1, 3);
    Vorgabe(1, "19950102", "19950106");  // 5 days fit exactly: days 1-5
    Vorgabe(3, "", "19950106");          // but 3 must end by day 5 as well
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, 1);
    // The latest end of 3 is day 5, so its end as the day after is 6, less the offset 1 = 5, and
    // its latest start is 3. That pulls the latest end of 1 from its own 5 down to 3, two days
    // before it can be done: float -2.
    EXPECT_EQ(Werte(1), (std::vector<std::int32_t>{0, 5, -2, 3, -2}));
    EXPECT_EQ(Werte(3), (std::vector<std::int32_t>{5, 7, 3, 5, -2}));
    EXPECT_EQ(Werte(2), (std::vector<std::int32_t>{0, 4, 3, 7, 3}));  // bound by the project end 7
    EXPECT_TRUE(Kritisch(A(1), 0));
    EXPECT_EQ(pl.Druckzeilenlaenge, 26 + 7);
}

TEST_F(TermineTest, SpaeterFrueherAnfangSchiebtNachfolger) {
    Akt(1, 2, 1);
    Akt(2, 1, 1);
    Akt(3, 1);
    Link(1, 3);
    Link(2, 3);
    Vorgabe(1, "19950102", "");
    Vorgabe(2, "19950110", "");  // working day 7
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    // The project starts with the earlier constraint, day 1; day 7 is then 7 - 1 = 6. Activity 3
    // has to wait for 2 until 7, which gives activity 1 five days of float.
    EXPECT_EQ(Werte(2), (std::vector<std::int32_t>{6, 7, 6, 7, 0}));
    EXPECT_EQ(Werte(3), (std::vector<std::int32_t>{7, 8, 7, 8, 0}));
    EXPECT_EQ(Werte(1), (std::vector<std::int32_t>{0, 2, 5, 7, 5}));
}

TEST_F(TermineTest, KeineBerechnung) {
    struct Fall {
        const char* name;
        std::function<void(TermineTest&)> aufbau;
    };
    const Fall faelle[] = {
        {"leerer Plan", [](TermineTest&) {}},
        {"ohne Vorgaben",
         [](TermineTest& t) {
             t.Akt(1, 2);
             t.Akt(2, 2);
             t.Link(1, 2);
         }},
        {"Zyklus",
         [](TermineTest& t) {
             t.Akt(1, 2, 1);
             t.Akt(2, 2);
             t.Akt(3, 2);
             t.Link(1, 2);
             t.Link(2, 3);
             t.Link(3, 2);
             t.Vorgabe(1, "19950102", "");
         }},
        {"Selbstbezug",
         [](TermineTest& t) {
             t.Akt(1, 2, 1);
             t.Link(1, 1);
             t.Vorgabe(1, "19950102", "");
         }},
        {"VorgabeArt ueber 3",
         [](TermineTest& t) {
             t.Akt(1, 2, 7);
             t.Vorgabe(1, "19950102", "");
         }},
        {"Eintrag ohne Art",
         [](TermineTest& t) {
             t.Akt(1, 2, 0);
             t.Vorgabe(1, "19950102", "19950110");
         }},
    };
    for (const auto& f : faelle) {
        TermineTest& t = *this;
        NetzplanLoeschen(t.pl.netz);
        f.aufbau(t);
        // Set by hand so that the last check has a meaning: a calculation that fails must leave
        // the flag standing, so that the plan is still due after a correction.
        t.pl.netz.NeuBerechnen = true;
        TermineBerechnen(t.pl);
        EXPECT_FALSE(t.pl.netz.BerechnungMoeglich) << f.name;
        EXPECT_TRUE(t.pl.netz.NeuBerechnen) << f.name;
    }
}

TEST_F(TermineTest, FehlendeAktivitaetenWerdenUebergangen) {
    Akt(1, 2, 1);
    Akt(2, 3);
    Link(1, 2);
    // This link and the next point to missing activities, one at each end. The calculation passes
    // over them, so 2 still starts at 2 after activity 1, while the list keeps all three links.
    Link(99, 2);  // no activity 99
    Link(2, 77);
    Vorgabe(1, "19950102", "");
    Vorgabe(50, "19950101", "");  // constraint of a missing activity, not even a working day
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_EQ(Werte(2), (std::vector<std::int32_t>{2, 5, 2, 5, 0}));
    EXPECT_EQ(pl.netz.Vorgaengerliste.size(), 3u);  // the links stay in the plan
}

TEST_F(TermineTest, VorgabedatumKeinArbeitstagNenntAktivitaetUndDatum) {
    Akt(1, 2, 1);
    Akt(2, 2, 2);
    Vorgabe(1, "19950102", "");
    Vorgabe(2, "", "19950107");  // a Saturday
    // The script is empty, so the run stops at the message and its screen can be read. The second
    // run below gets Enter and goes on to the end, where one bad date has prevented the whole
    // schedule although activity 1 has a good one.
    const std::string schirm = test::BildschirmBeimWarten([&] { TermineBerechnen(pl); });
    EXPECT_NE(schirm.find("Aktivität 2: Datum 07.01.1995"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("ist kein Arbeitstag"), std::string::npos) << schirm;

    kp.kopflos.Drueck(tasten::Enter);
    TermineBerechnen(pl);
    EXPECT_FALSE(pl.netz.BerechnungMoeglich);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

TEST_F(TermineTest, OhneKalenderKeineBerechnung) {
    pl.tage.Leeren();
    Akt(1, 2, 1);
    Vorgabe(1, "19950102", "");
    const std::string schirm = test::BildschirmBeimWarten([&] { TermineBerechnen(pl); });
    EXPECT_NE(schirm.find("Aktivität 1: Datum 02.01.1995"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("Kein Arbeitskalender geladen"), std::string::npos) << schirm;
}

TEST_F(TermineTest, ArbeitstagUndKalendertag) {
    pl.tage.Leeren();
    test::JahreLaden(pl, 1995, 1995);
    const auto& t = pl.tage;
    ASSERT_EQ(t.AnzahlArbeitstage(), 260);
    ASSERT_EQ(t.AnzahlKalendertage(), 365);
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 0), 0);
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 1), 2);  // Monday 2 January
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 6), 9);
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 260), 363);  // Friday 29 December
    // Past the table both counts run on in step, as if every further day were worked: 263 is 3
    // beyond 260, so 365 + 3 = 368. Backwards, 367 is 2 beyond 365, so 260 + 2 = 262.
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 263), 368);  // beyond: last calendar day + excess
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 0), 0);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 1), 1);  // Sunday: the following Monday
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 7), 6);  // Saturday
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 9), 6);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 364), 261);  // weekend at the end: the day after the last
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 367), 262);  // beyond: last working day + excess
    // The way there and back holds from working days only. From calendar day 7, a Saturday, it
    // leads to working day 6 and on to calendar day 9. Up to 270 the loop also passes the end of
    // the table.
    for (int n = 1; n <= 270; ++n) EXPECT_EQ(KalendertagZuArbeitstag(pl, ArbeitstagZuKalendertag(pl, n)), n);
}

// --- an independent evaluation -------------------------------------------------
// Longest paths by repeated relaxation over all links (no topological order),
// the project start by the definition, on small random plans.
struct Erwartet {
    bool moeglich = false;
    std::map<int, std::vector<std::int64_t>> werte;  // Nr -> FAZ FEZ SAZ SEZ Puffer
    std::int64_t versatz = 0;
};

// Works out the expected schedule. It drops links to missing activities, gives up on a cycle or
// when no usable constraint exists, then relaxes the starts forwards and the latest ends
// backwards. With an earliest start given, the smallest one is the offset; otherwise the offset is
// counted back from the latest ends.
Erwartet Unabhaengig(const Netzplan& n, const Tagestabellen& t) {
    Erwartet e;
    const auto& akt = n.Aktivitaeten;
    const int k = static_cast<int>(akt.size());
    if (k == 0) return e;
    std::map<int, int> pos;
    for (int i = 0; i < k; ++i) pos[akt[static_cast<std::size_t>(i)].Nr] = i;
    std::vector<std::pair<int, int>> kanten;
    for (const auto& z : n.Vorgaengerliste)
        if (pos.count(z.VorgaengerNr) && pos.count(z.AktivitaetNr))
            kanten.emplace_back(pos[z.VorgaengerNr], pos[z.AktivitaetNr]);
    // A cycle: some node reaches itself.
    std::vector<std::vector<bool>> erreicht(static_cast<std::size_t>(k),
                                            std::vector<bool>(static_cast<std::size_t>(k), false));
    for (auto [a, b] : kanten) erreicht[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
    // The middle node m has to be the outermost loop: after round m, erreicht knows every path
    // whose inner nodes are among the first m + 1. In another order longer paths could be missed.
    // A link from an activity to itself has already set its own field.
    for (int m = 0; m < k; ++m)
        for (int i = 0; i < k; ++i)
            for (int j = 0; j < k; ++j)
                if (erreicht[static_cast<std::size_t>(i)][static_cast<std::size_t>(m)] &&
                    erreicht[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)])
                    erreicht[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
    for (int i = 0; i < k; ++i)
        if (erreicht[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)]) return e;

    // Stands for no constraint, as -kein in es and kein in le. It is far above any day number
    // here, and small sums with it stay well inside 64 bits.
    const std::int64_t kein = 1LL << 40;
    std::vector<std::int64_t> es(static_cast<std::size_t>(k), -kein), le(static_cast<std::size_t>(k), kein);
    bool eine = false, frueh = false;
    for (const auto& v : n.DatumVorgaben) {
        if (!pos.count(v.AktivitaetNr)) continue;
        const int i = pos[v.AktivitaetNr];
        const int art = akt[static_cast<std::size_t>(i)].VorgabeArt;
        if ((art == 1 || art == 3) && !v.FruehAnfang.empty()) {
            es[static_cast<std::size_t>(i)] = ArbeitstagStill(t, v.FruehAnfang);
            eine = frueh = true;
        }
        if ((art == 2 || art == 3) && !v.SpaetEnde.empty()) {
            // Latest ends are kept as the day after, like SEZ: 20 January, day 15, becomes 16.
            le[static_cast<std::size_t>(i)] = ArbeitstagStill(t, v.SpaetEnde) + 1;
            eine = true;
        }
    }
    if (!eine) return e;
    auto d = [&](int i) { return static_cast<std::int64_t>(akt[static_cast<std::size_t>(i)].Dauer); };

    // Earliest starts in absolute days with the start at the earliest constraint (or 0 for now).
    std::int64_t v0 = 0;
    // The earliest of the constraints becomes the project start. With latest ends only, v0 stays 0
    // for now: the starts in faz are relative and do not depend on it, and the real offset is
    // found further down.
    if (frueh) {
        v0 = kein;
        for (auto x : es)
            if (x != -kein) v0 = std::min(v0, x);
    }
    std::vector<std::int64_t> faz(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        faz[static_cast<std::size_t>(i)] = std::max<std::int64_t>(
            0, es[static_cast<std::size_t>(i)] == -kein ? 0 : es[static_cast<std::size_t>(i)] - v0);
    // Without a cycle a path has at most k - 1 links, so k rounds over all links are enough for
    // the longest one, whatever order the links are in.
    for (int r = 0; r < k; ++r)
        for (auto [a, b] : kanten)
            faz[static_cast<std::size_t>(b)] =
                std::max(faz[static_cast<std::size_t>(b)], faz[static_cast<std::size_t>(a)] + d(a));
    std::int64_t ende = -kein;
    for (int i = 0; i < k; ++i) ende = std::max(ende, faz[static_cast<std::size_t>(i)] + d(i));

    if (!frueh) {
        // Latest ends only: the project ends with the latest of them, and
        // every activity ends by then. Start: the earliest latest start
        // that this forces, but not before the first working day.
        std::int64_t projektende = -kein;
        for (auto x : le)
            if (x != kein) projektende = std::max(projektende, x);
        // Activities without a latest end of their own get that of the project. Otherwise one
        // without links would have no limit, and a long one could not pull the start forward.
        for (auto& x : le)
            if (x == kein) x = projektende;
        std::vector<std::int64_t> sez(le);
        for (int r = 0; r < k; ++r)
            for (auto [a, b] : kanten)
                if (sez[static_cast<std::size_t>(b)] < kein)
                    sez[static_cast<std::size_t>(a)] =
                        std::min(sez[static_cast<std::size_t>(a)], sez[static_cast<std::size_t>(b)] - d(b));
        // Smallest latest start over all activities: 16 - 2 - 3 = 11 for the chain in
        // NurSpaetesteEnden. The floor of 1 matters when the ends come too soon: 5 days up to day
        // 2 would start at 3 - 5 = -2, so the start becomes 1 and the float negative.
        v0 = kein;
        for (int i = 0; i < k; ++i)
            if (sez[static_cast<std::size_t>(i)] < kein) v0 = std::min(v0, sez[static_cast<std::size_t>(i)] - d(i));
        v0 = std::max<std::int64_t>(v0, 1);
        ende = kein;  // every activity has its own latest end now
    }
    std::vector<std::int64_t> sez(static_cast<std::size_t>(k));
    // le holds absolute working days and is brought to the project start here. Where an activity
    // has no limit of its own, the project end holds; where it has one, the smaller of the two.
    for (int i = 0; i < k; ++i)
        sez[static_cast<std::size_t>(i)] =
            std::min(ende, le[static_cast<std::size_t>(i)] == kein ? kein : le[static_cast<std::size_t>(i)] - v0);
    for (int r = 0; r < k; ++r)
        for (auto [a, b] : kanten)
            sez[static_cast<std::size_t>(a)] =
                std::min(sez[static_cast<std::size_t>(a)], sez[static_cast<std::size_t>(b)] - d(b));
    e.moeglich = true;
    e.versatz = v0;
    for (int i = 0; i < k; ++i) {
        const auto f = faz[static_cast<std::size_t>(i)], s = sez[static_cast<std::size_t>(i)];
        e.werte[akt[static_cast<std::size_t>(i)].Nr] = {f, f + d(i), s - d(i), s, s - d(i) - f};
    }
    return e;
}

// Calculates the plan and compares with the independent calculation; says
// whether a schedule came out.
bool MitUnabhaengigerVergleichen(Planer& pl, const std::string& wo) {
    const Erwartet e = Unabhaengig(pl.netz, pl.tage);
    // The callers change fields of the plan directly, so the need for a calculation is set here
    // and not left to the edits.
    pl.netz.NeuBerechnen = true;
    TermineBerechnen(pl);
    EXPECT_EQ(pl.netz.BerechnungMoeglich, e.moeglich) << wo;
    if (!e.moeglich || !pl.netz.BerechnungMoeglich) return false;
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, e.versatz) << wo;
    // Takes both FEZ and SEZ, because with negative float the earliest end lies behind the latest
    // one and is the one the chart must reach.
    std::int64_t ende = 0;
    for (const auto& a : pl.netz.Aktivitaeten) {
        const std::vector<std::int64_t> ist = {a.FAZ, a.FEZ, a.SAZ, a.SEZ, a.Puffer};
        EXPECT_EQ(ist, e.werte.at(a.Nr)) << wo << " Nr " << a.Nr;
        EXPECT_EQ(a.FAZTag, a.FAZ + e.versatz);
        EXPECT_EQ(a.SEZTag, a.SEZ + e.versatz);
        ende = std::max<std::int64_t>({ende, a.FEZ, a.SEZ});
    }
    EXPECT_EQ(pl.Druckzeilenlaenge, 26 + ende) << wo;  // the chart reaches the end of every bar
    // Schedule order: ascending FAZTag, then Nr, every activity once.
    const auto& n = pl.netz;
    EXPECT_EQ(n.Terminfolge.size(), n.Aktivitaeten.size()) << wo;
    // Counts how often each position occurs, so that a missing one and a double one both show;
    // at() throws on a position outside the list.
    std::vector<int> gesehen(n.Aktivitaeten.size(), 0);
    for (int p : n.Terminfolge) ++gesehen.at(static_cast<std::size_t>(p));
    EXPECT_TRUE(std::all_of(gesehen.begin(), gesehen.end(), [](int g) { return g == 1; })) << wo;
    for (std::size_t i = 1; i < n.Terminfolge.size(); ++i) {
        const auto &x = n.Aktivitaeten[static_cast<std::size_t>(n.Terminfolge[i - 1])],
                   &y = n.Aktivitaeten[static_cast<std::size_t>(n.Terminfolge[i])];
        EXPECT_TRUE(x.FAZTag < y.FAZTag || (x.FAZTag == y.FAZTag && x.Nr < y.Nr)) << wo;
    }
    return true;
}

TEST_F(TermineTest, StimmtMitUnabhaengigerRechnungUeberein) {
    // The fixed seed repeats the same plans in each run, so the round named in a failure can be
    // found again. How the distribution turns the generator's numbers into a range is left to the
    // standard library, so another library may give other plans.
    std::mt19937 zufall(4711);
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int berechnet = 0, unmoeglich = 0;
    for (int runde = 0; runde < 400; ++runde) {
        NetzplanLoeschen(pl.netz);
        const int k = wuerfel(1, 9);
        std::vector<std::int16_t> nummern;
        for (int i = 0; i < k; ++i) nummern.push_back(static_cast<std::int16_t>(wuerfel(1, 40)));
        std::sort(nummern.begin(), nummern.end());
        nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
        for (auto nr : nummern)
            Akt(nr, static_cast<std::int16_t>(wuerfel(0, 6)), static_cast<std::uint8_t>(wuerfel(0, 3)));
        const int links = wuerfel(0, 2 * k);
        for (int l = 0; l < links; ++l) {
            const auto a = nummern[static_cast<std::size_t>(wuerfel(0, static_cast<int>(nummern.size()) - 1))];
            const auto b = nummern[static_cast<std::size_t>(wuerfel(0, static_cast<int>(nummern.size()) - 1))];
            // A link from a smaller to a larger number can never close a cycle. In about one draw
            // of 21 the condition is dropped, and b may then be smaller than a or equal to it.
            if (a < b || wuerfel(0, 20) == 0) Link(a, b);  // now and then a link backwards: maybe a cycle
        }
        if (wuerfel(0, 10) == 0) Link(99, nummern.front());  // a missing activity
        for (const auto& a : pl.netz.Aktivitaeten) {
            if (a.VorgabeArt == 0 || wuerfel(0, 3) == 0) continue;
            auto tag = [&] { return SpeicherdatumVon(pl, wuerfel(1, 40)); };
            Vorgabe(a.Nr, (a.VorgabeArt & 1) ? tag() : "", (a.VorgabeArt & 2) ? tag() : "");
        }
        if (MitUnabhaengigerVergleichen(pl, "Runde " + std::to_string(runde))) ++berechnet;
        else ++unmoeglich;
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(berechnet, 150);  // the sample covers both outcomes
    EXPECT_GT(unmoeglich, 20);
}

// One plan edited step by step, calculated after every step: durations and
// constraints (the order stays), links added, removed and changed in place,
// activities inserted, removed and renumbered (the order is rebuilt).
TEST_F(TermineTest, StimmtNachKettenVonAenderungenUeberein) {
    std::mt19937 zufall(815);
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int berechnet = 0, unmoeglich = 0;
    for (int plan = 0; plan < 40; ++plan) {
        NetzplanLoeschen(pl.netz);
        for (std::int16_t nr = 1; nr <= 8; ++nr) Akt(nr, static_cast<std::int16_t>(wuerfel(0, 6)));
        // Each activity from 2 on gets one predecessor with a smaller number, so the plan starts
        // as a tree below activity 1 and has no cycle.
        for (std::int16_t nr = 2; nr <= 8; ++nr) Link(static_cast<std::int16_t>(wuerfel(1, nr - 1)), nr);
        Vorgabe(1, SpeicherdatumVon(pl, wuerfel(1, 10)), "");
        pl.netz.Aktivitaeten[0].VorgabeArt = 1;
        auto zufallsNr = [&] {
            const auto& akt = pl.netz.Aktivitaeten;
            return akt.empty() ? std::int16_t{1}
                               : akt[static_cast<std::size_t>(wuerfel(0, static_cast<int>(akt.size()) - 1))].Nr;
        };
        for (int schritt = 0; schritt < 30; ++schritt) {
            auto& n = pl.netz;
            switch (wuerfel(0, 7)) {
                case 0:
                    if (!n.Aktivitaeten.empty())
                        n.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(n, zufallsNr()))].Dauer =
                            static_cast<std::int16_t>(wuerfel(0, 9));
                    break;
                case 1: {
                    const std::int16_t nr = zufallsNr();
                    const int pos = AktivitaetPosition(n, nr);
                    if (pos < 0) break;
                    const auto art = static_cast<std::uint8_t>(wuerfel(0, 3));
                    n.Aktivitaeten[static_cast<std::size_t>(pos)].VorgabeArt = art;
                    // Kind 0 takes the entry away; the others write it with the dates their bits
                    // ask for. The range for latest ends, 5 to 60, overlaps that for starts, 1 to
                    // 30, so contradictions and negative float can turn up.
                    if (art == 0) VorgabeEntfernen(n, nr);
                    else
                        VorgabeSetzen(n, nr, (art & 1) ? SpeicherdatumVon(pl, wuerfel(1, 30)) : "",
                                      (art & 2) ? SpeicherdatumVon(pl, wuerfel(5, 60)) : "");
                    break;
                }
                case 2: {
                    const auto a = zufallsNr(), b = zufallsNr();
                    if (a < b || wuerfel(0, 8) == 0) Link(a, b);  // now and then backwards: maybe a cycle
                    break;
                }
                case 3:
                    if (!n.Vorgaengerliste.empty())
                        n.Vorgaengerliste.erase(n.Vorgaengerliste.begin() +
                                                wuerfel(0, static_cast<int>(n.Vorgaengerliste.size()) - 1));
                    break;
                case 4:
                    // The count of links stays the same, so an order kept from the step before
                    // cannot be recognised as outdated by size alone. The new predecessor may be
                    // the activity itself or close a cycle.
                    if (!n.Vorgaengerliste.empty())  // changed in place: as many links as before
                        n.Vorgaengerliste[static_cast<std::size_t>(
                                              wuerfel(0, static_cast<int>(n.Vorgaengerliste.size()) - 1))]
                            .VorgaengerNr = zufallsNr();
                    break;
                case 5: {
                    const auto nr = static_cast<std::int16_t>(wuerfel(1, 30));
                    if (AktivitaetPosition(n, nr) < 0) Akt(nr, static_cast<std::int16_t>(wuerfel(0, 6)));
                    break;
                }
                case 6:
                    if (n.Aktivitaeten.size() > 1) AktivitaetEntfernen(n, AktivitaetPosition(n, zufallsNr()));
                    break;
                default: {
                    const auto nr = static_cast<std::int16_t>(wuerfel(1, 30));
                    if (n.Aktivitaeten.empty() || AktivitaetPosition(n, nr) >= 0) break;
                    const std::int16_t alt = zufallsNr();
                    n.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(n, alt))].Nr =
                        nr;  // its links now dangle
                    // The constraint moves with its activity to the new number, and the sorting
                    // below keeps the entries in ascending order of number. The links stay at the
                    // old number.
                    if (const int v = VorgabePosition(n, alt); v >= 0)
                        n.DatumVorgaben[static_cast<std::size_t>(v)].AktivitaetNr = nr;
                    std::stable_sort(
                        n.DatumVorgaben.begin(), n.DatumVorgaben.end(),
                        [](const DatumVorgabe& x, const DatumVorgabe& y) { return x.AktivitaetNr < y.AktivitaetNr; });
                    AktivitaetenVerketten(n);
                }
            }
            if (MitUnabhaengigerVergleichen(pl, "Plan " + std::to_string(plan) + " Schritt " + std::to_string(schritt)))
                ++berechnet;
            else ++unmoeglich;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(berechnet, 300);  // the chains run through both outcomes
    EXPECT_GT(unmoeglich, 30);
}

}  // namespace
}  // namespace vq

// --- checked against a reference calculation of their own ----------------------
namespace vq {
namespace {

using namespace pruefung;

TEST_F(Pruefung, TermineWieDieReferenzAufZufaelligenPlaenen) {
    std::mt19937 zufall(20240517);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::vector<std::string> gute;
    for (const auto& [d, n] : kal.arbeitstag)
        if (n <= 60) gute.push_back(d);  // close together, so that constraints meet and conflict
    const std::vector<std::string> schlechte = {"19950107", "19950101", "19951225", "19940103", "19970102",
                                                "1995013",  "1995X103", "19951301", "abcdefgh"};
    auto datum = [&] {
        if (w(0, 60) == 0) return schlechte[static_cast<std::size_t>(w(0, static_cast<int>(schlechte.size()) - 1))];
        return gute[static_cast<std::size_t>(w(0, static_cast<int>(gute.size()) - 1))];
    };
    int berechnet = 0, negativ = 0, nurSpaet = 0, zyklen = 0, gemeldet = 0, ohneVorgabe = 0, ohneKalender = 0;
    for (int runde = 0; runde < 4000; ++runde) {
        NetzplanLoeschen(pl.netz);
        const bool keinKalender = w(0, 40) == 0;
        if (keinKalender) pl.tage.Leeren();
        const int k = w(0, 12) == 0 ? w(30, 80) : w(1, 14);
        std::set<int> nummern;
        while (static_cast<int>(nummern.size()) < k) nummern.insert(w(0, 8) == 0 ? w(30000, 32767) : w(1, 3 * k + 5));
        std::vector<int> folge(nummern.begin(), nummern.end());
        // Most links later run from an earlier to a later place in this shuffled order. Those are
        // free of cycles, while the numbers along a path go up and down, so working through the
        // activities by number would be wrong.
        std::shuffle(folge.begin(), folge.end(), zufall);  // the order the links follow
        const bool spaetOnly = w(0, 3) == 0;
        std::vector<DatumVorgabe> vorgaben;
        for (int nr : folge) {
            const int dauer = w(0, 3) == 0 ? 0 : w(1, 9);
            int art = w(0, 3);
            if (w(0, 25) == 0) art = w(4, 255);
            // Keeps bit 2 alone, so 3 becomes 2 and 1 becomes 0: the plan has latest ends and no
            // earliest start that counts.
            if (spaetOnly) art &= 2;
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "A", static_cast<std::int16_t>(dauer));
            a.VorgabeArt = static_cast<std::uint8_t>(art);
            AktivitaetEinfuegen(pl.netz, a);
            if (w(0, 2) == 0) continue;
            // The entry's dates mostly agree with the kind; now and then not.
            const bool f = w(0, 9) == 0 ? true : (art & 1) != 0, s = w(0, 9) == 0 ? true : (art & 2) != 0;
            if (f || s) vorgaben.push_back({static_cast<std::int16_t>(nr), f ? datum() : "", s ? datum() : ""});
        }
        // Their numbers lie from -5 to 0, where no activity is, and their dates are bad, yet they
        // must not be reported. Being appended last, they need the sorting below to come first.
        for (int m = w(0, 2); m > 0; --m)  // constraints of activities that do not exist
            vorgaben.push_back({static_cast<std::int16_t>(w(-5, 0)), schlechte[0], schlechte[1]});
        std::stable_sort(vorgaben.begin(), vorgaben.end(),
                         [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; });
        pl.netz.DatumVorgaben = vorgaben;
        const int links = w(0, 3 * k);
        for (int l = 0; l < links && k > 1; ++l) {
            int a = w(0, k - 1), b = w(0, k - 1);
            if (a == b) continue;
            if (a > b) std::swap(a, b);
            // Out of 101 values, 2 give a backward link, 1 a link of an activity to itself, 5 a
            // missing successor and 4 a missing predecessor. The remaining 89 give a proper link,
            // and the values 12 to 19 enter it twice.
            const int r = w(0, 100);
            auto nr = [&](int i) { return static_cast<std::int16_t>(folge[static_cast<std::size_t>(i)]); };
            if (r < 2) VorgaengerAnhaengen(pl.netz, nr(b), nr(a));  // backwards: perhaps a cycle
            else if (r < 3) VorgaengerAnhaengen(pl.netz, nr(a), nr(a));
            else if (r < 8) VorgaengerAnhaengen(pl.netz, nr(a), static_cast<std::int16_t>(-100 - w(0, 5)));
            else if (r < 12) VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(-100 - w(0, 5)), nr(b));
            else {
                VorgaengerAnhaengen(pl.netz, nr(a), nr(b));
                if (r < 20) VorgaengerAnhaengen(pl.netz, nr(a), nr(b));  // twice
            }
        }
        const Referenz ref = Referenzrechnung(pl.netz, keinKalender ? std::map<std::string, W>{} : kal.arbeitstag).r;
        // kal has to match the tables of the plan while Vergleichen runs. When those were emptied,
        // kal is emptied too, and it is put back after the round.
        const auto gemerkt = kal;
        if (keinKalender) kal.arbeitstag.clear();
        Vergleichen("Runde " + std::to_string(runde) + "\n" + Beschreibung());
        if (HasFatalFailure()) return;
        if (!keinKalender) {
            // Then a chain of edits on the same plan, each calculated: durations
            // and constraints (the order is kept), links removed or changed in place.
            std::mt19937 aendern(static_cast<unsigned>(runde));
            auto a = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(aendern); };
            for (int schritt = 0; schritt < 4 && !pl.netz.Aktivitaeten.empty(); ++schritt) {
                auto& n = pl.netz;
                Aktivitaet& akt =
                    n.Aktivitaeten[static_cast<std::size_t>(a(0, static_cast<int>(n.Aktivitaeten.size()) - 1))];
                // Where a kind of edit finds nothing to change, the choice falls through to the
                // last branch, which bends a link to a chosen activity. That can close a cycle, so
                // the later steps also cover plans that stop being calculable.
                const int art = a(0, 3);
                if (art == 0) akt.Dauer = static_cast<std::int16_t>(a(0, 9));
                else if (art == 1 && !n.DatumVorgaben.empty())
                    n.DatumVorgaben[static_cast<std::size_t>(a(0, static_cast<int>(n.DatumVorgaben.size()) - 1))]
                        .FruehAnfang = datum();
                else if (art == 2 && !n.Vorgaengerliste.empty())
                    n.Vorgaengerliste.erase(n.Vorgaengerliste.begin() +
                                            a(0, static_cast<int>(n.Vorgaengerliste.size()) - 1));
                else if (!n.Vorgaengerliste.empty())
                    n.Vorgaengerliste[static_cast<std::size_t>(a(0, static_cast<int>(n.Vorgaengerliste.size()) - 1))]
                        .AktivitaetNr = akt.Nr;
                Vergleichen("Runde " + std::to_string(runde) + " Schritt " + std::to_string(schritt) + "\n" +
                            Beschreibung());
                if (HasFatalFailure()) return;
            }
        }
        kal = gemerkt;
        if (keinKalender) kal = KalenderLaden(pl, 1995, 1996, {101, 417, 501, 1225, 1226});
        // Counted from the plan as it was before the edits. What is neither calculable nor cyclic
        // and has no bad date must lack a usable constraint.
        if (ref.moeglich) {
            ++berechnet;
            if (std::any_of(ref.werte.begin(), ref.werte.end(), [](const auto& e) { return e.second.Puffer < 0; }))
                ++negativ;
            if (spaetOnly) ++nurSpaet;
        }
        if (ref.zyklus) ++zyklen;
        if (!ref.schlechteDaten.empty()) ++gemeldet;
        if (keinKalender && !ref.schlechteDaten.empty()) ++ohneKalender;
        if (!ref.moeglich && !ref.zyklus && ref.schlechteDaten.empty()) ++ohneVorgabe;
    }
    // The sample holds every kind of plan.
    EXPECT_GT(berechnet, 1500);
    EXPECT_GT(negativ, 200);
    EXPECT_GT(nurSpaet, 200);
    EXPECT_GT(zyklen, 50);
    EXPECT_GT(gemeldet, 50);
    EXPECT_GT(ohneKalender, 10);
    EXPECT_GT(ohneVorgabe, 50);
}

TEST_F(Pruefung, HandgerechneteFaelle) {
    // Small plans whose values are worked out by hand from the rules.
    // Working days of January 1995 (1 January is a holiday and a Sunday):
    // 2.1. = 1, 3.1. = 2, ... 6.1. = 5, 9.1. = 6, 10.1. = 7, 13.1. = 10.
    struct Akt {
        std::int16_t nr, dauer;
        std::uint8_t art;
        const char *frueh, *spaet;
    };
    struct Fall {
        const char* name;
        std::vector<Akt> akt;
        std::vector<Vorgaenger> links;
        W versatz;
        // Order of the nine values: FAZ, FEZ, SAZ, SEZ, float, then FAZTag, FEZTag, SAZTag,
        // SEZTag, each of these last four being the relative value plus versatz.
        std::vector<std::pair<int, Werte>> erwartet;
        std::vector<int> folge;
    };
    // In the second case the latest end, 6 January = day 5, counts as 6, and 6 - 7 = -1 from the
    // project start. Two days of work put the latest start at -3 and the float at -3. In the last
    // case 9 January is day 6, so activity 5 starts at 6 - 2 = 4 and pushes 8 to 5, which leaves 3
    // a float of 3.
    const Fall faelle[] = {
        {"only a latest end, chain 1 -> 2",
         {{1, 3, 0, "", ""}, {2, 2, 2, "", "19950113"}},
         {{1, 2}},
         6,  // 2 must end on day 10: starts 9, 1 starts 6
         {{1, {0, 3, 0, 3, 0, 6, 9, 6, 9}}, {2, {3, 5, 3, 5, 0, 9, 11, 9, 11}}},
         {1, 2}},
        {"latest end before the earliest start: negative float",
         {{1, 2, 3, "19950110", "19950106"}},
         {},
         7,
         {{1, {0, 2, -3, -1, -3, 7, 9, 4, 6}}},
         {1}},
        {"zero durations and a missing predecessor",
         {{1, 0, 1, "19950103", ""}, {2, 0, 0, "", ""}, {3, 4, 0, "", ""}},
         {{1, 2}, {99, 2}, {2, 3}, {2, 3}},
         2,
         {{1, {0, 0, 0, 0, 0, 2, 2, 2, 2}}, {2, {0, 0, 0, 0, 0, 2, 2, 2, 2}}, {3, {0, 4, 0, 4, 0, 2, 6, 2, 6}}},
         {1, 2, 3}},
        {"a latest end earlier than the calendar allows: start on day 1, negative float",
         {{1, 5, 2, "", "19950103"}},
         {},
         1,
         {{1, {0, 5, -3, 2, -3, 1, 6, -2, 3}}},
         {1}},
        {"latest ends only: an activity without links also ends by the latest of them",
         {{1, 10, 0, "", ""}, {2, 1, 2, "", "19950127"}},
         {},
         11,  // 27 January is day 20: 1 runs days 11-20
         {{1, {0, 10, 0, 10, 0, 11, 21, 11, 21}}, {2, {0, 1, 9, 10, 9, 11, 12, 20, 21}}},
         {1, 2}},
        {"two starts: the earlier is the project start, the later pushes",
         {{5, 1, 1, "19950109", ""}, {3, 2, 1, "19950103", ""}, {8, 1, 0, "", ""}},
         {{5, 8}, {3, 8}},
         2,
         {{3, {0, 2, 3, 5, 3, 2, 4, 5, 7}}, {5, {4, 5, 4, 5, 0, 6, 7, 6, 7}}, {8, {5, 6, 5, 6, 0, 7, 8, 7, 8}}},
         {3, 5, 8}},
    };
    for (const auto& f : faelle) {
        NetzplanLoeschen(pl.netz);
        for (const auto& a : f.akt) {
            Aktivitaet x = NeueAktivitaet(a.nr, "x", a.dauer);
            x.VorgabeArt = a.art;
            AktivitaetEinfuegen(pl.netz, x);
            if (*a.frueh || *a.spaet) {
                ASSERT_TRUE(VorgabeSetzen(pl.netz, a.nr, a.frueh, a.spaet));
            }
        }
        for (const auto& z : f.links) VorgaengerAnhaengen(pl.netz, z.VorgaengerNr, z.AktivitaetNr);
        TermineBerechnen(pl);
        ASSERT_TRUE(pl.netz.BerechnungMoeglich) << f.name;
        EXPECT_EQ(pl.netz.ArbeitstagVersatz, f.versatz) << f.name;
        for (const auto& [nr, werte] : f.erwartet)
            EXPECT_EQ(Ist(pl.netz.Aktivitaeten[static_cast<std::size_t>(
                          AktivitaetPosition(pl.netz, static_cast<std::int16_t>(nr)))]),
                      werte)
                << f.name << " Nr " << nr;
        EXPECT_EQ(IstFolge(pl.netz), f.folge) << f.name;
        Vergleichen(f.name);  // and the reference agrees with the hand
    }
}

TEST_F(Pruefung, DoppelterVorgabeeintragZaehltWieErAngezeigtWird) {
    // A file may hold two constraint entries of one activity. The screens
    // show the first (VorgabeDatum); the calculation must use the same one
    // and not take the earliest start of the second.
    Aktivitaet a = NeueAktivitaet(1, "a", 2);
    a.VorgabeArt = 3;
    AktivitaetEinfuegen(pl.netz, a);
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "b", 1));
    // Written into the list directly so that activity 1 has two entries. Had the second one
    // counted, its 3 January would set the offset to 2 instead of 9.
    pl.netz.DatumVorgaben = {{1, "", "19950113"}, {1, "19950103", "19950120"}};
    EXPECT_EQ(VorgabeDatum(pl, 1, 1), "");
    EXPECT_EQ(VorgabeDatum(pl, 1, 2), "19950113");
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, 9);  // a must end on day 10 (13 January): it starts on day 9
    EXPECT_EQ(Ist(pl.netz.Aktivitaeten[0]), (Werte{0, 2, 0, 2, 0, 9, 11, 9, 11}));
    Vergleichen("two entries of activity 1");
}

TEST_F(Pruefung, LangeKetteUndBreiterPlan) {
    // 3000 activities in one chain with a latest end only, then 3000 in
    // parallel; both against the reference.
    for (int form = 0; form < 2; ++form) {
        NetzplanLoeschen(pl.netz);
        for (int i = 1; i <= 3000; ++i) {
            // Durations repeat as 1, 2, 0, so the chain adds up to 3000 days. The latest end on 1
            // March leaves far fewer, so the start is held at day 1 and the float is strongly
            // negative.
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(i), "K", static_cast<std::int16_t>(i % 3));
            AktivitaetEinfuegen(pl.netz, a);
            if (form == 0 && i > 1)
                VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(i));
        }
        pl.netz.Aktivitaeten.back().VorgabeArt = 2;
        ASSERT_TRUE(VorgabeSetzen(pl.netz, 3000, "", "19950301"));
        // The numbers went in ascending, so front() is 1 and back() is 3000. In the parallel plan
        // 1 starts on 1 June, three months after the latest end of 3000, which again gives
        // negative float.
        pl.netz.Aktivitaeten.front().VorgabeArt = form == 1 ? 1 : 0;
        if (form == 1) {
            ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950601", ""));
        }
        Vergleichen(form == 0 ? "chain" : "parallel");
        EXPECT_TRUE(pl.netz.BerechnungMoeglich);
    }
}

TEST_F(Pruefung, ArbeitstagUndKalendertagWieDieTabellen) {
    struct Fall {
        const char* name;
        int von, bis;
        bool wochenende;
    };
    // 1995 begins with a Sunday and a holiday and ends with a weekend; 1996
    // ends on a Tuesday; a calendar without any working day; none loaded.
    const Fall faelle[] = {{"1995-1996", 1995, 1996, true}, {"1996", 1996, 1996, true}, {"leer", 1, 0, true}};
    // In the last case the years from 1 to 0 are an empty range, so no day is loaded and both
    // counts are 0; each value is then beyond the table and comes back unchanged.
    for (const auto& f : faelle) {
        const Referenzkalender k = KalenderLaden(pl, f.von, f.bis, {101, 1225, 1226}, f.wochenende);
        const W a = static_cast<W>(k.kalenderposition.size()), kt = k.kalendertage;
        ASSERT_EQ(pl.tage.AnzahlArbeitstage(), a);
        for (W n = 0; n <= a + 40; ++n) {
            const W erwartet = n == 0 ? 0 : n <= a ? k.kalenderposition[static_cast<std::size_t>(n - 1)] : kt + (n - a);
            EXPECT_EQ(ArbeitstagZuKalendertag(pl, static_cast<std::int32_t>(n)), erwartet) << f.name << " n " << n;
        }
        for (W c = 0; c <= kt + 40; ++c) {
            W erwartet = 0;
            if (c > kt) erwartet = a + (c - kt);
            else if (c > 0) {  // the first working day on or after c; the one after the table when none follows
                erwartet = a + 1;
                for (W n = 1; n <= a; ++n)
                    if (k.kalenderposition[static_cast<std::size_t>(n - 1)] >= c) {
                        erwartet = n;
                        break;
                    }
            }
            EXPECT_EQ(KalendertagZuArbeitstag(pl, static_cast<std::int32_t>(c)), erwartet) << f.name << " k " << c;
        }
    }
    // Every day off, a year long.
    pl.tage.Anlegen();
    for (const Kalendertag& s : test::Jahrestage(1995)) {
        Kalendertag t = s;
        t.TageArt = 2;
        pl.tage.TagAnhaengen(95, t);
    }
    // The table now has 365 calendar days and 0 working days. Working day 1 is 1 beyond the table,
    // so 365 + 1 = 366. Calendar day 1 finds no working day after it and gives 0 + 1, and day 370
    // gives 0 + 5.
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 1), 366);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 1), 1);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 370), 5);
}

}  // namespace
}  // namespace vq
