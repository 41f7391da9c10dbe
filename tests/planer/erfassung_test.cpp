// What the entry screens do to the plan, on the core alone.
#include "planer/kern/erfassung.hpp"

#include <gtest/gtest.h>

#include "planer/kern/plandaten.hpp"

namespace vq {
namespace {

// Collects notices and errors in one list, in the order they arrive, and answers 'J' to each
// question so that no test waits for a key.
struct Stumm : Meldekanal {
    std::vector<std::string> meldungen;
    std::uint8_t Meldung(int, std::string_view text) override {
        meldungen.emplace_back(text);
        return 'J';
    }
    void Fehler(std::string_view text) override { meldungen.emplace_back(text); }
};

// Builds a plan through AktivitaetEinfuegen, so the date order is kept along with the activities.
// Each activity is called "A" and has duration 1.
Netzplan Mit(std::initializer_list<int> nummern) {
    Netzplan n;
    for (const int nr : nummern) AktivitaetEinfuegen(n, NeueAktivitaet(static_cast<std::int16_t>(nr), "A", 1));
    return n;
}

// The proposal is the highest number plus 1, and gaps are left alone: 5 and 20 give 21. Once 9999
// is taken, the lowest free number is proposed instead, so 1, 3, 9999 give 2. A full plan gives 0,
// which is no valid number.
TEST(Erfassung, NummerVorschlagen) {
    EXPECT_EQ(NummerVorschlagen(Mit({})), 1);
    EXPECT_EQ(NummerVorschlagen(Mit({1, 2, 3})), 4);
    EXPECT_EQ(NummerVorschlagen(Mit({5, 20})), 21);
    EXPECT_EQ(NummerVorschlagen(Mit({1, 3, 9999})), 2);
    EXPECT_EQ(NummerVorschlagen(Mit({2, 9999})), 1);
    // Filled directly, in ascending order, without going through AktivitaetEinfuegen for 9999
    // activities.
    Netzplan voll;
    for (int nr = 1; nr <= 9999; ++nr)
        voll.Aktivitaeten.push_back(NeueAktivitaet(static_cast<std::int16_t>(nr), "", 0));
    EXPECT_EQ(NummerVorschlagen(voll), 0);
}

TEST(Erfassung, AnlegenNachDenNummernregeln) {
    Netzplan leer;
    // In an empty plan the wanted number 7 is ignored and numbering starts at 1.
    EXPECT_EQ(AktivitaetAnlegen(leer, 7, "X", 1).nr, 1);
    Netzplan n = Mit({1, 2, 4});
    const Neuanlage frei = AktivitaetAnlegen(n, 3, "Drei", 5);
    EXPECT_EQ(frei.nr, 3);
    // Positions count from 0: number 3 goes between 2 and 4, at index 2.
    EXPECT_EQ(frei.pos, 2);
    EXPECT_FALSE(frei.vergeben);
    // Number 2 is taken, so the activity is still created, but under the highest number plus 1,
    // here 4 + 1 = 5, and it lands at the end. The caller learns of this through vergeben.
    const Neuanlage belegt = AktivitaetAnlegen(n, 2, "Zwei", 5);
    EXPECT_TRUE(belegt.vergeben);
    EXPECT_EQ(belegt.nr, 5);
    EXPECT_EQ(n.Aktivitaeten.back().Bezeichnung, "Zwei");
    // Three activities from the start plus the two created here.
    EXPECT_EQ(n.Terminfolge.size(), 5u);
    EXPECT_TRUE(n.NeuBerechnen);
}

TEST(Erfassung, VorgabenSpeichernHaeltEinenEintragJeAktivitaet) {
    Stumm kanal;
    Plandaten pl(kanal);
    pl.netz = Mit({1, 2});
    // The reference points into the activity vector, so it holds only while no activity is added
    // or removed.
    Aktivitaet& a = pl.netz.Aktivitaeten[1];
    Vorgabenstand stand{2, 0, false};
    EXPECT_EQ(VorgabenSpeichern(pl, a, stand, "", ""), Vorgabenspeicherung::Unveraendert);
    // The changed kind alone is enough to trigger saving, as datumGeaendert is still false. The
    // typed dates DD.MM.YYYY are stored as YYYYMMDD.
    a.VorgabeArt = 3;
    EXPECT_EQ(VorgabenSpeichern(pl, a, stand, "06.03.1995", "31.03.1995"), Vorgabenspeicherung::Gespeichert);
    EXPECT_EQ(pl.netz.DatumVorgaben, (std::vector<DatumVorgabe>{{2, "19950306", "19950331"}}));
    EXPECT_EQ(stand.gespeicherteArt, 3);
    a.VorgabeArt = 2;
    stand.datumGeaendert = true;
    VorgabenSpeichern(pl, a, stand, "", "31.03.1995");
    // The old entry is replaced, not joined by a second one, and the start date left blank is
    // cleared.
    EXPECT_EQ(pl.netz.DatumVorgaben, (std::vector<DatumVorgabe>{{2, "", "19950331"}}));
    // Kind 0 means no constraint, so the entry is removed rather than kept with blank dates.
    a.VorgabeArt = 0;
    VorgabenSpeichern(pl, a, stand, "", "");
    EXPECT_TRUE(pl.netz.DatumVorgaben.empty());
    EXPECT_TRUE(kanal.meldungen.empty());
}

// The predecessor's end is the activity's provisional start; a predecessor
// starting after it is taken with the warning.
TEST(Erfassung, VorgaengerPruefenSetztDenVorlaeufigenAnfang) {
    Stumm kanal;
    Plandaten pl(kanal);
    pl.netz = Mit({1, 2, 3});
    auto& akt = pl.netz.Aktivitaeten;
    akt[0].FAZ = 0, akt[0].FEZ = 4;
    akt[1].FAZ = 6, akt[1].FEZ = 9;
    akt[2].Dauer = 2;
    // The arguments are the position of the activity (2, counted from 0), the number of the
    // predecessor and the activity's own number. The predecessor ends at 4, so the activity runs
    // from 4 to 4 + 2 = 6.
    EXPECT_EQ(VorgaengerPruefen(pl, 2, 1, 3), Vorgaengerpruefung::Angenommen);
    EXPECT_EQ(akt[2].FAZ, 4);
    EXPECT_EQ(akt[2].FEZ, 6);
    // Builds on the call before: predecessor 2 starts at 6, after the start 4 set there, hence the
    // warning. The dates are still moved, to 9 and 9 + 2 = 11.
    EXPECT_EQ(VorgaengerPruefen(pl, 2, 2, 3), Vorgaengerpruefung::Ueberpruefen);
    EXPECT_EQ(akt[2].FAZ, 9);
    EXPECT_EQ(akt[2].FEZ, 11);
    // The activity itself, an unknown number and a negative one are refused alike.
    EXPECT_EQ(VorgaengerPruefen(pl, 2, 3, 3), Vorgaengerpruefung::Null);
    EXPECT_EQ(VorgaengerPruefen(pl, 2, 4, 3), Vorgaengerpruefung::Null);
    EXPECT_EQ(VorgaengerPruefen(pl, 2, -1, 3), Vorgaengerpruefung::Null);
    EXPECT_TRUE(pl.netz.Vorgaengerliste.empty());  // the check does not link
}

}  // namespace
}  // namespace vq
