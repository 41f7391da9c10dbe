// The sample project of the demo workspace.
#include "planer/kern/demoprojekt.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {

namespace {

TEST(Demoprojekt, IstEinBerechenbarerPlanMitStartdatum) {
    Testplaner t;
    Planer& pl = t.pl;
    pl.netz = DemoNetzplan(2026);
    // The dates are worked out on the loaded calendar, so the years, from the plan's start in 2026
    // on, have to be loaded before TermineBerechnen.
    JahreLaden(pl, 2026, 2027);
    EXPECT_GE(pl.netz.Aktivitaeten.size(), 15u);
    ASSERT_EQ(pl.netz.DatumVorgaben.size(), 1u);
    EXPECT_EQ(pl.netz.DatumVorgaben[0].FruehAnfang, "20260302");  // the first Monday of March 2026
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    int kritisch = 0;
    for (const auto& a : pl.netz.Aktivitaeten) kritisch += Kritisch(a, 0) ? 1 : 0;
    EXPECT_GT(kritisch, 0);
    EXPECT_LT(kritisch, static_cast<int>(pl.netz.Aktivitaeten.size()));  // parallel paths have float
}

TEST(Demoprojekt, WirdInDieVerzeichnisseDerKonfigurationGeschriebenUndNieUeberschrieben) {
    Arbeitsverzeichnis dir;
    // Has to be written before the call, which takes the target directories from it. The test
    // itself creates neither NETZ nor STAMM.
    DateiSchreibenSicher("SYSTEM.VQ", "NETDIR=NETZ\r\nASTDIR=STAMM\r\nENDEVQ");
    std::ostringstream aus, fehler;
    const Zeitpunkt heute{2026, 12, 24, 10, 0, 0, 4};
    ASSERT_EQ(DemoprojektAnlegen(heute, aus, fehler), 0) << fehler.str();
    std::string stamm, knt;
    ASSERT_TRUE(DateiLesen("STAMM/ASTDEMO.DAT", stamm));
    ASSERT_TRUE(DateiLesen("NETZ/NETDEMO.KNT", knt));
    EXPECT_EQ(StammAusSatz(stamm).VonJahr, "2026");
    EXPECT_EQ(StammAusSatz(stamm).Erstellungsdatum, "20261224");
    // The records have a fixed length with no header or separator, so the file size is exactly the
    // number of activities times the record length.
    EXPECT_EQ(knt.size(), DemoNetzplan(2026).Aktivitaeten.size() * AktivitaetSatzlaenge);
    // Compared before the second run, which gets the same streams.
    EXPECT_EQ(aus.str(), "NETZ/NETDEMO.KNT\nNETZ/NETDEMO.ZGR\nNETZ/NETDEMO.FIX\nSTAMM/ASTDEMO.DAT\n");

    // Even an emptied file has to stay as it is: what counts is that it exists, not what it holds,
    // and the second run still returns 0.
    DateiSchreibenSicher("NETZ/NETDEMO.KNT", "");  // the user's own changes
    ASSERT_EQ(DemoprojektAnlegen(heute, aus, fehler), 0);
    ASSERT_TRUE(DateiLesen("NETZ/NETDEMO.KNT", knt));
    EXPECT_EQ(knt, "");
}

TEST(Demoprojekt, OhneSystemVqEinFehler) {
    Arbeitsverzeichnis dir;
    std::ostringstream aus, fehler;
    EXPECT_EQ(DemoprojektAnlegen(Zeitpunkt{}, aus, fehler), 1);
    EXPECT_NE(fehler.str().find("SYSTEM.VQ"), std::string::npos);
}

TEST(Demoprojekt, UnlesbareSystemVqNenntDenGrundUndLegtNichtsAn) {
    Arbeitsverzeichnis dir;
    // A directory of this name exists but cannot be read as a file. That sets the case apart from
    // a missing configuration, so the message has to give the reason as well as the name.
    ASSERT_TRUE(VerzeichnisAnlegen("SYSTEM.VQ"));
    std::ostringstream aus, fehler;
    EXPECT_EQ(DemoprojektAnlegen(Zeitpunkt{}, aus, fehler), 1);
    EXPECT_EQ(fehler.str(), "Datei SYSTEM.VQ nicht lesbar: Ist ein Verzeichnis\n");
    EXPECT_FALSE(DateiExistiert("NETDEMO.KNT"));
}

}  // namespace

}  // namespace vq::test
