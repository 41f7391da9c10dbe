// Schedule dates outside the loaded calendar: which activities, which
// years are missing, and the notice.
#include "planer/kern/kalenderueberschreitung.hpp"

#include <gtest/gtest.h>

#include "planer/kern/termine.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

class Ueberschreitung : public ::testing::Test, public test::Testplaner {
public:
    // Activity 1 with the given table values (ends exclusive).
    void Werte(std::int16_t nr, std::int32_t faz, std::int32_t fez, std::int32_t saz, std::int32_t sez) {
        Aktivitaet a = NeueAktivitaet(nr, "A", 1);
        a.FAZTag = faz;
        a.FEZTag = fez;
        a.SAZTag = saz;
        a.SEZTag = sez;
        AktivitaetEinfuegen(pl.netz, a);
    }
};

TEST_F(Ueberschreitung, TageUndJahreJeFall) {
    struct Fall {
        std::int32_t faz, fez, saz, sez;
        std::string text;  // "" nothing outside
    };
    // 1995-1996 loaded: 522 working days. The last working day of the
    // table is inside, the one after it is not; 261 days beyond are a year.
    const Fall faelle[] = {
        {1, 523, 1, 523, ""},
        {1, 524, 1, 524, "Termine nach dem Kalenderende 1996: Kalender bis 1997 laden"},
        {600, 700, 600, 700, "Termine nach dem Kalenderende 1996: Kalender bis 1997 laden"},
        {10, 20, 10, 800, "Termine nach dem Kalenderende 1996: Kalender bis 1998 laden"},
        {1, 1, 1, 1, "Termine vor dem Kalenderbeginn 1995: Kalender ab 1994 laden"},  // ends before day 1
        {10, 20, -300, 5, "Termine vor dem Kalenderbeginn 1995: Kalender ab 1993 laden"},
        {10, 600, -3, 5, "Termine außerhalb des Kalenders 1995-1996: Kalender 1994-1997 laden"},
    };
    test::JahreLaden(pl, 1995, 1996);
    ASSERT_EQ(pl.tage.AnzahlArbeitstage(), 522);
    for (const Fall& f : faelle) {
        NetzplanLoeschen(pl.netz);
        Werte(3, 1, 2, 1, 2);
        Werte(7, f.faz, f.fez, f.saz, f.sez);
        const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
        SCOPED_TRACE(f.text);
        ASSERT_EQ(u.Vorhanden(), !f.text.empty());
        if (!u.Vorhanden()) continue;
        EXPECT_EQ(u.Aktivitaeten, (std::vector<std::int16_t>{7}));
        EXPECT_EQ(Cp437ZuUtf8(UeberschreitungText(u)), f.text);
        EXPECT_LE(UeberschreitungText(u).size(), 70u);
    }
}

TEST_F(Ueberschreitung, VolleTabellenUndOhneKalender) {
    Werte(1, 1, 3000, 1, 3000);
    EXPECT_FALSE(UeberschreitungPruefen(pl).Vorhanden());  // no calendar loaded
    test::JahreLaden(pl, 1995, 2001);                      // cut at 2000 calendar days, in 2000
    const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
    ASSERT_TRUE(u.Vorhanden());
    EXPECT_TRUE(u.Voll);
    EXPECT_EQ(UeberschreitungText(u), "Termine nach dem Kalenderende 2000: mehr als 2000 Tage passen nicht");
}

TEST_F(Ueberschreitung, AktivitaetenAufsteigendUndGekuerzt) {
    test::JahreLaden(pl, 1995, 1995);
    for (std::int16_t nr : {9, 2, 5}) Werte(nr, 300, 301, 300, 301);
    Werte(4, 1, 2, 1, 2);
    Aktivitaet meilenstein = NeueAktivitaet(6, "M", 0);  // on day 1: it ends there
    meilenstein.FAZTag = meilenstein.FEZTag = meilenstein.SAZTag = meilenstein.SEZTag = 1;
    AktivitaetEinfuegen(pl.netz, meilenstein);
    const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
    EXPECT_EQ(u.Aktivitaeten, (std::vector<std::int16_t>{2, 5, 9}));
    EXPECT_EQ(Cp437ZuUtf8(UeberschreitungAktivitaeten(u)), "Aktivitäten 2, 5, 9");
    EXPECT_EQ(Cp437ZuUtf8(UeberschreitungAktivitaeten(u, 2)), "Aktivitäten 2, 5 und 1 weitere");
    Kalenderueberschreitung eine;
    eine.Aktivitaeten = {7};
    EXPECT_EQ(Cp437ZuUtf8(UeberschreitungAktivitaeten(eine)), "Aktivität 7");
}

}  // namespace
}  // namespace vq
