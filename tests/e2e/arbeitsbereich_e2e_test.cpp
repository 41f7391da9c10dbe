// The suite installed into a prefix and used from there, as a new user
// would: vq-arbeitsbereich sets up an empty directory, the planner starts
// there, opens the demo project, saves it and starts the calendar tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::TmuxSitzung;

namespace fs = std::filesystem;

TEST(ArbeitsbereichE2e, InstalliertEinrichtenUndDenPlanerDortStarten) {
    const vq::test::Arbeitsverzeichnis wd;
    const fs::path prefix = fs::path(wd.pfad) / "prefix";
    std::string ausgabe;
    ASSERT_EQ(
        vq::test::Ausfuehren({VQ_CMAKE, "--install", VQ_BAUVERZEICHNIS, "--prefix", prefix.string()}, &ausgabe, true),
        0)
        << ausgabe;
    for (const char* datei : {"bin/vq-plan", "bin/vq-kal", "bin/vq-verz", "bin/vq-quer", "bin/vq-arbeitsbereich",
                              "share/vq/SYSTEM.VQ", "share/doc/vq/README.md"})
        EXPECT_TRUE(fs::exists(prefix / datei)) << datei;
    const fs::path bin = prefix / "bin";

    TmuxSitzung s;
    const fs::path ws = s.Verzeichnis();
    ASSERT_TRUE(fs::is_empty(ws));
    ASSERT_EQ(vq::test::Ausfuehren({(bin / "vq-arbeitsbereich").string(), "--demo", ws.string()}, &ausgabe, true, "/"),
              0)
        << ausgabe;
    EXPECT_NE(ausgabe.find("der Planer startet dort mit: cd " + ws.string() + " && vq-plan"), std::string::npos)
        << ausgabe;
    EXPECT_EQ(vq::test::DateiInhalt(ws / "SYSTEM.VQ"), vq::test::DateiInhalt(prefix / "share/vq/SYSTEM.VQ"));

    ASSERT_TRUE(s.StartenPfad((bin / "vq-plan").string()));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "demo"));
    // Speichern: the outcome in the status line.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("S");
    ASSERT_TRUE(s.WartenAuf("Hinweis:  Projekt DEMO gespeichert"));
    // The calendar tool, found beside the installed planner.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf(" VQ-KAL: Kalender anlegen / ändern / drucken"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Land: D"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf(" Kalender neu anlegen"));
    s.Tippen("E");
    ASSERT_TRUE(s.WartenAuf("V Q - P L A N"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));
}
