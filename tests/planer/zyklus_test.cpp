// The cycle check of the predecessor links, on the core alone.
#include "planer/kern/zyklus.hpp"

#include <gtest/gtest.h>

#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {
namespace {

// Records what the core says instead of showing it.
struct Aufzeichnung : Meldekanal {
    std::vector<std::string> meldungen;
    // Both kinds of message land in the same list, so an empty list proves that neither was used.
    // The fixed answer lets the caller go on without a user.
    std::uint8_t Meldung(int, std::string_view text) override {
        meldungen.emplace_back(text);
        return 'J';
    }
    void Fehler(std::string_view text) override { meldungen.emplace_back(text); }
};

// Links as pairs {predecessor, activity}.
Netzplan Plan(std::initializer_list<Vorgaenger> links) {
    // No activities are added: the search works on the links alone.
    Netzplan n;
    for (const Vorgaenger& v : links) n.Vorgaengerliste.push_back(v);
    return n;
}

using Kette = std::vector<std::int16_t>;

TEST(Zyklus, FaelleDerKette) {
    struct Fall {
        const char* was;
        Netzplan plan;
        std::int16_t nr;
        // vorschlag holds the proposed predecessors of nr. kette is the expected circle, which
        // starts and ends with nr, or is empty if there is none.
        Kette vorschlag, kette;
    };
    // In the second case 1 precedes 2 and 2 precedes 3. Making 3 a predecessor of 1 closes the
    // circle, and the chain is given in working order: 1, 2, 3, 1. With two ways from 1 to 4, the
    // direct link wins over the way through 2 and 3.
    const Fall faelle[] = {
        {"zwei im Kreis", Plan({{12, 15}}), 12, {15}, {12, 15, 12}},
        {"über zwei", Plan({{1, 2}, {2, 3}}), 1, {3}, {1, 2, 3, 1}},
        {"die eigene Nummer", Plan({}), 7, {0, 7}, {7, 7}},
        {"kein Kreis", Plan({{1, 2}, {2, 3}}), 3, {1, 2}, {}},
        {"Nullen zählen nicht", Plan({{1, 2}}), 2, {0, 0, 1}, {}},
        {"ein anderer Kreis wird nicht gemeldet", Plan({{5, 6}, {6, 5}}), 1, {5}, {}},
        // The current links of the activity are replaced by the proposal.
        {"eigene alte Links zählen nicht", Plan({{3, 1}, {1, 2}}), 1, {2}, {1, 2, 1}},
        {"Nummern ohne Aktivität zählen mit", Plan({{5, 7}}), 7, {9}, {}},
        {"eine erst später angelegte Nummer", Plan({{7, 5}}), 7, {5}, {7, 5, 7}},
        {"der kürzeste von zweien", Plan({{1, 2}, {2, 3}, {3, 4}, {1, 4}}), 1, {4}, {1, 4, 1}},
        {"von mehreren Vorschlägen", Plan({{1, 2}, {2, 3}}), 1, {9, 3, 8}, {1, 2, 3, 1}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZyklusSuchen(f.plan, f.nr, f.vorschlag), f.kette) << f.was;
}

TEST(Zyklus, TextDerKette) {
    EXPECT_EQ(ZyklusText(Kette{12, 15, 12}), "Zyklus: 12 → 15 → 12"_cp);
    // Of the eleven numbers the first four and the last four are shown; 5, 6 and 7 give way to the
    // dots.
    EXPECT_EQ(ZyklusText(Kette{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}), "Zyklus: 1 → 2 → 3 → 4 → ... → 8 → 9 → 10 → 1"_cp);
}

TEST(Zyklus, VerweigertMitHinweis) {
    Aufzeichnung kanal;
    Plandaten pl(kanal);
    pl.netz.Vorgaengerliste = {{12, 15}};
    // The proposal replaces the link from 12, and nothing leads from 15 to 3, so it is accepted
    // without a message.
    EXPECT_TRUE(VorgaengerOhneZyklus(pl, 15, Kette{3}));
    EXPECT_TRUE(kanal.meldungen.empty());
    EXPECT_FALSE(VorgaengerOhneZyklus(pl, 12, Kette{15}));
    ASSERT_EQ(kanal.meldungen.size(), 1u);
    EXPECT_EQ(kanal.meldungen[0], "Zyklus: 12 → 15 → 12"_cp);
    EXPECT_EQ(pl.netz.Vorgaengerliste.size(), 1u);  // the check changes nothing
}

// A chain through the whole of a large plan is found by the one search.
TEST(Zyklus, LangeKetteImGrossenPlan) {
    Netzplan n;
    // Each number precedes the next, which gives one chain from 1 to 9999.
    for (int nr = 2; nr <= 9999; ++nr)
        n.Vorgaengerliste.push_back({static_cast<std::int16_t>(nr - 1), static_cast<std::int16_t>(nr)});
    const Kette kette = ZyklusSuchen(n, 1, Kette{9999});
    // All 9999 numbers plus the return to 1.
    ASSERT_EQ(kette.size(), 10000u);
    EXPECT_EQ(kette.front(), 1);
    EXPECT_EQ(kette[1], 2);
    EXPECT_EQ(kette[9998], 9999);
    EXPECT_EQ(kette.back(), 1);
    // Nothing follows 9999, so no proposal can close a circle through it.
    EXPECT_TRUE(ZyklusSuchen(n, 9999, Kette{1, 5000}).empty());
}

}  // namespace
}  // namespace vq
