// The time-shift report's walk over two backups and its line layouts.
#include "planer/kern/zeitverschiebungen.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "planer/kern/plandaten.hpp"
#include "tests/planer/sicherungtesthilfe.hpp"

namespace vq {
namespace {

using test::Satz;
using Art = Verschiebung::Art;

// B has early and late days that differ and a float of 2, yet gives no line: what counts is the
// difference between the two backups, not the slack inside one. Two empty lists are valid input
// and give an empty result.
TEST(Zeitverschiebungen, GleicherStandGibtKeineZeile) {
    const std::vector<Sicherungssatz> s = {Satz(1, "A", 1, 4, 1, 4, 0), Satz(2, "B", 4, 8, 6, 10, 2)};
    EXPECT_TRUE(ZeitverschiebungenErmitteln(s, s).empty());
    EXPECT_TRUE(ZeitverschiebungenErmitteln({}, {}).empty());
}

// Added, removed and shifted activities, each in number order; the start
// moved 3 days later and the float shrank by 3: 3, 3, 0, 0, -3.
TEST(Zeitverschiebungen, HinzugekommenEntferntVerschoben) {
    // Both lists are in ascending Nr. Activity 1 differs only in its name and 7 not at all, so
    // neither may appear in the result.
    const std::vector<Sicherungssatz> alt = {Satz(1, "Alt eins", 1, 4, 1, 4, 0), Satz(3, "Entfernt", 4, 6, 4, 6, 0),
                                             Satz(5, "Fuenf", 5, 8, 8, 11, 3), Satz(7, "Bleibt", 2, 3, 2, 3, 0)};
    const std::vector<Sicherungssatz> neu = {Satz(1, "Neu eins", 1, 4, 1, 4, 0), Satz(2, "Dazu", 4, 5, 4, 5, 0),
                                             Satz(5, "Fuenf", 8, 11, 8, 11, 0), Satz(7, "Bleibt", 2, 3, 2, 3, 0),
                                             Satz(8, "Am Ende", 3, 4, 3, 4, 0)};
    // An activity missing on one side carries no differences, so its five values stay zero. Number
    // 8 comes after the old list has ended at 7, so the rest of the new list must still be
    // reported.
    const std::vector<Verschiebung> erwartet = {{Art::FehltImAlten, 2, "Dazu", {}},
                                                {Art::FehltImNeuen, 3, "Entfernt", {}},
                                                {Art::Verschoben, 5, "Fuenf", {3, 3, 0, 0, -3}},
                                                {Art::FehltImAlten, 8, "Am Ende", {}}};
    // The newer backup is the first argument and the older one the second.
    EXPECT_EQ(ZeitverschiebungenErmitteln(neu, alt), erwartet);
    // The other way round the two kinds swap.
    const std::vector<Verschiebung> rueckwaerts = ZeitverschiebungenErmitteln(alt, neu);
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(rueckwaerts.size(), 4u);
    EXPECT_EQ(rueckwaerts[0].art, Art::FehltImNeuen);
    // Values are first argument minus second, so swapping them flips each sign: 5 - 8 = -3 for
    // FAZ, and 3 - 0 = 3 for the float.
    EXPECT_EQ(rueckwaerts[2].werte, (std::array<int, 5>{-3, -3, 0, 0, 3}));
}

// The name of a shifted activity is the newest one.
TEST(Zeitverschiebungen, NameAusDemNeuenStand) {
    // All four days move by 1, so the activity is reported as shifted; had only the name changed
    // there would be no entry to take a name from.
    const auto z = ZeitverschiebungenErmitteln(std::vector{Satz(4, "Neuer Name", 2, 3, 2, 3, 0)},
                                               std::vector{Satz(4, "Alter Name", 1, 2, 1, 2, 0)});
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Bezeichnung, "Neuer Name");
}

// Activity 9999 is an activity like any other, at the end of a file and
// on its own.
TEST(Zeitverschiebungen, Nummer9999WirdVerglichen) {
    // FAZ 5 - 4 and FEZ 6 - 5 give 1 each, SAZ and SEZ are equal, and the float goes from 1 to 0,
    // hence 1, 1, 0, 0, -1.
    const auto verschoben =
        ZeitverschiebungenErmitteln(std::vector{Satz(1, "A", 1, 2, 1, 2, 0), Satz(9999, "Letzte", 5, 6, 5, 6, 0)},
                                    std::vector{Satz(1, "A", 1, 2, 1, 2, 0), Satz(9999, "Letzte", 4, 5, 5, 6, 1)});
    EXPECT_EQ(verschoben, (std::vector<Verschiebung>{{Art::Verschoben, 9999, "Letzte", {1, 1, 0, 0, -1}}}));
    // The empty list needs its element type written out, since there is no element to deduce it
    // from.
    const auto dazu =
        ZeitverschiebungenErmitteln(std::vector{Satz(9999, "Neu", 1, 2, 1, 2, 0)}, std::vector<Sicherungssatz>{});
    EXPECT_EQ(dazu, (std::vector<Verschiebung>{{Art::FehltImAlten, 9999, "Neu", {}}}));
    // Both lists are level at 3; 9999 is then left over in the old one alone.
    const auto weg =
        ZeitverschiebungenErmitteln(std::vector{Satz(3, "X", 1, 2, 1, 2, 0)},
                                    std::vector{Satz(3, "X", 1, 2, 1, 2, 0), Satz(9999, "Weg", 1, 2, 1, 2, 0)});
    EXPECT_EQ(weg, (std::vector<Verschiebung>{{Art::FehltImNeuen, 9999, "Weg", {}}}));
}

// Differences beyond the 16-bit range are not wrapped.
TEST(Zeitverschiebungen, GrosseUnterschiedeOhneUeberlauf) {
    // 32767 - (-32768) is 65535, which cut down to 16 bits would read as -1; the difference
    // therefore has to be formed and kept as int.
    const auto z = ZeitverschiebungenErmitteln(std::vector{Satz(1, "A", 32767, 0, 0, 0, 0)},
                                               std::vector{Satz(1, "A", -32768, 0, 0, 0, 0)});
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].werte[0], 65535);
}

// 9 999 activities, every third shifted, every seventh only in the old and
// every eleventh only in the new backup: the walk gives the lines a lookup
// by number gives.
TEST(Zeitverschiebungen, GrosserPlanWieNachschlagenNachNummer) {
    std::vector<Sicherungssatz> neu, alt;
    // Multiples of 77 are missing from both lists and must give no line at all.
    for (int nr = 1; nr <= 9999; ++nr) {
        const auto n = static_cast<std::int16_t>(nr);
        const auto v = static_cast<std::int16_t>(nr % 3 == 0 ? 2 : 0);
        const std::string name = "A" + std::to_string(nr);
        if (nr % 11 != 0) alt.push_back(Satz(n, name, n, static_cast<std::int16_t>(n + 1), n, n, 0));
        // Only FAZ and the float move, both by v: activity 3 has FAZ 3 and float 0 in the old
        // list, FAZ 5 and float 2 in the new one.
        if (nr % 7 != 0)
            neu.push_back(Satz(n, name, static_cast<std::int16_t>(n + v), static_cast<std::int16_t>(n + 1), n, n, v));
    }
    // The expected result is built independently of the walk, by looking up each new activity in a
    // map of the old ones.
    std::map<int, Sicherungssatz> altNachNr;
    for (const auto& s : alt) altNachNr[s.Nr] = s;
    std::map<int, Verschiebung> erwartet;
    for (const auto& s : neu) {
        const auto a = altNachNr.find(s.Nr);
        if (a == altNachNr.end()) {
            erwartet[s.Nr] = {Art::FehltImAlten, s.Nr, s.Bezeichnung, {}};
        } else if (s.FAZTag != a->second.FAZTag || s.Puffer != a->second.Puffer) {
            // FEZ, SAZ and SEZ are generated alike on both sides, so their differences can be
            // written as 0.
            erwartet[s.Nr] = {Art::Verschoben,
                              s.Nr,
                              s.Bezeichnung,
                              {s.FAZTag - a->second.FAZTag, 0, 0, 0, s.Puffer - a->second.Puffer}};
        }
        // Matched activities leave the map, so what remains after the loop is exactly what the new
        // backup lacks.
        if (a != altNachNr.end()) altNachNr.erase(a);
    }
    for (const auto& [nr, s] : altNachNr) erwartet[nr] = {Art::FehltImNeuen, s.Nr, s.Bezeichnung, {}};
    // The map hands the entries out in ascending number, the order the walk must also produce.
    std::vector<Verschiebung> liste;
    for (const auto& [nr, v] : erwartet) liste.push_back(v);
    EXPECT_EQ(ZeitverschiebungenErmitteln(neu, alt), liste);
    // Guards against two short lists agreeing by accident. The rules above give 1299 only in the
    // old, 780 only in the new and 2597 shifted activities, 4676 lines.
    EXPECT_GT(liste.size(), 4000u);
}

// The five values are right-aligned in fields of 4, 4, 5, 4 and 6 characters. On screen they start
// in column 26; on paper a margin of six and a name field one wider move them to column 33.
TEST(Zeitverschiebungen, ZeilenAufBildschirmUndPapier) {
    const Verschiebung v{Art::Verschoben, 12, "Fundament", {3, 3, 0, -12, -345}};
    const Verschiebung dazu{Art::FehltImAlten, 7, "Zwanzig Zeichen Name", {}};
    const Verschiebung weg{Art::FehltImNeuen, 9999, "X", {}};
    EXPECT_EQ(Bildschirmzeile(v), "  12 Fundament              3   3    0 -12  -345");
    EXPECT_EQ(Bildschirmzeile(dazu), "   7 Zwanzig Zeichen Name fehlt im alten Sicherungsstand");
    EXPECT_EQ(Bildschirmzeile({Art::Verschoben, 8, "Zwanzig Zeichen Name", {3, 0, 0, 0, 0}}),
              "   8 Zwanzig Zeichen Name   3   0    0   0     0");  // values keep their columns
    EXPECT_EQ(Bildschirmzeile(weg), "9999 X                   fehlt im neuen Sicherungsstand");
    EXPECT_EQ(Druckzeile(v), "        12 Fundament               3   3    0 -12  -345");
    EXPECT_EQ(Druckzeile(dazu), "         7 Zwanzig Zeichen Name fehlt im alten Sicherungsstand");
    EXPECT_EQ(Druckzeile(weg).substr(6), "9999 X                    fehlt im neuen Sicherungsstand");
    // Columns of the printed line: Nr 7-10, name from 12, values ending in 36, 40, 45, 49 and 55.
    const std::string d = Druckzeile(v);
    // Positions in substr count from 0, so column 7 is index 6.
    EXPECT_EQ(d.substr(6, 4), "  12");
    EXPECT_EQ(d.substr(11, 9), "Fundament");
    EXPECT_EQ(d.substr(32, 4), "   3");
    EXPECT_EQ(d.substr(45, 4), " -12");
    EXPECT_EQ(d.substr(49, 6), "  -345");
}

// A difference as wide as its field or wider keeps a blank before it.
TEST(Zeitverschiebungen, BreiteUnterschiedeBleibenGetrennt) {
    struct Fall {
        std::array<int, 5> werte;
        const char* rest;  // from the screen's text column 26 on
    };
    // The first two rows hold values that fill or exceed their field: -30000 has six characters in
    // a field of six and pushes the line one column wider. The last row holds the widest positive
    // numbers that still leave a blank inside the field, 999 in 4 and 99999 in 6.
    const Fall faelle[] = {
        {{-12, -1000, 5, 32000, -30000}, " -12 -1000    5 32000 -30000"},
        {{1000, 1000, 10000, 1000, 100000}, " 1000 1000 10000 1000 100000"},
        {{999, 999, 9999, 999, 99999}, " 999 999 9999 999 99999"},
    };
    for (const Fall& f : faelle) {
        const Verschiebung v{Art::Verschoben, 1, "A", f.werte};
        // The values start at index 25 on screen and 32 on paper, and from there both lines must
        // read the same.
        EXPECT_EQ(Bildschirmzeile(v).substr(25), f.rest);
        EXPECT_EQ(Druckzeile(v).substr(32), f.rest);
    }
}

TEST(Zeitverschiebungen, Kopfzeilen) {
    // The first stamp belongs to the newer backup, as in the comparison itself. Stamps are printed
    // as handed in, with their inner blanks.
    EXPECT_EQ(VerschiebungBildschirmkopf("5.3.1995 / 14: 7", "1.3.1995 /  9: 5"),
              (std::vector<std::string>{"Vergleich Sicherungsstand vom 5.3.1995 / 14: 7",
                                        "      mit Sicherungsstand vom 1.3.1995 /  9: 5",
                                        " Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"}));
    test::Meldungsprotokoll kanal;
    // The printed heading takes only the project number and name from the plan data; nothing is
    // loaded.
    Plandaten pl(kanal);
    pl.Projektnummer = "P1";
    pl.stamm.Projektbezeichnung = "Brücke";
    const auto kopf = VerschiebungDruckkopf(pl, "5.3.1995 / 14: 7", "1.3.1995 /  9: 5");
    ASSERT_EQ(kopf.size(), 5u);
    EXPECT_EQ(kopf[0], " " + std::string(74, '-'));
    EXPECT_EQ(kopf[1], "      Projekt-Nr.: P1  Brücke");
    // From here on the heading repeats the three screen lines, each moved six columns to the right
    // for the margin.
    EXPECT_EQ(kopf[2], "      Vergleich Sicherungsstand vom 5.3.1995 / 14: 7");
    EXPECT_EQ(kopf[3], "            mit Sicherungsstand vom 1.3.1995 /  9: 5");
    EXPECT_EQ(kopf[4], "       Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer");
}

}  // namespace
}  // namespace vq
