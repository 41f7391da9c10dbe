// vq-plan in a real terminal (tmux): resources entered for three activities
// of the demo project (one name taken from the F2 list), then the resource
// plan printed into the print file and read back day by day.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

namespace {

namespace fs = std::filesystem;
using vq::test::DateiInhalt;

const std::string Bin = VQ_BINAERVERZEICHNIS;

struct ArbeitsmittelE2e : ::testing::Test {
    vq::test::TmuxSitzung s;
    fs::path dir;

    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
    }

    // An entry of the menu "VQ-PLAN2" (the fourth), `runter` lines below its first.
    void Vqplan2(int runter, const std::string& hilfezeile) {
        ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenuepunkt(s, 3, "Erfassen Arb.-Mittel", runter, hilfezeile));
    }
    void ProjektDemo() { ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektAngeben(s, "DEMO")); }
    // The names of one activity, each with Enter, then Enter on the empty line.
    void Namen(const std::string& nummer, const std::vector<std::string>& namen) {
        ASSERT_TRUE(s.WartenAuf("Nummer der Aktivität eingeben"));
        s.Tippen(nummer + "\r");
        ASSERT_TRUE(s.WartenAuf("Seite 1 von 1"));
        for (const std::string& n : namen) s.Tippen(n + "\r");
    }
};

// The print file's lines without their CR LF (code page 437).
std::vector<std::string> Zeilen(const std::string& b) {
    std::vector<std::string> z;
    for (std::size_t pos = 0; pos < b.size();) {
        const std::size_t ende = b.find("\r\n", pos);
        if (ende == std::string::npos) break;
        z.push_back(b.substr(pos, ende - pos));
        pos = ende + 2;
    }
    return z;
}

TEST_F(ArbeitsmittelE2e, ErfasstFuerDreiAktivitaetenUndAlsPlanungGedruckt) {
    Vqplan2(0, " Arbeitsmittel zu den Aktivitäten erfassen");
    ASSERT_NO_FATAL_FAILURE(ProjektDemo());
    ASSERT_NO_FATAL_FAILURE(Namen("11", {"Kolonne A", "Geruest"}));
    s.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(Namen("12", {"Kolonne A"}));
    s.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(Namen("15", {"Bagger"}));
    s.Taste("F2");  // the names in use: Bagger, Geruest, Kolonne A
    ASSERT_TRUE(s.WartenAuf("Arbeitsmittel wählen"));
    s.Taste("Down", 2);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenBisWeg("Arbeitsmittel wählen"));
    ASSERT_TRUE(s.WartenAuf("  2 │Kolonne A      │"));  // taken at once
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("Nummer der Aktivität eingeben"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    Vqplan2(1, " Arbeitsmittel-Planung drucken");
    ASSERT_NO_FATAL_FAILURE(ProjektDemo());  // saved and asked for again
    ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Druck Anfang bis Ende? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Es wurde eine Datei NETDEMO.DRU"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));

    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.ARB").size(), 5u * 23u);
    const std::vector<std::string> z = Zeilen(DateiInhalt(dir / "DRUCK" / "NETDEMO.DRU"));
    ASSERT_EQ(z.size(), 2u + 6u + 3u);  // company lines, header, one row per name
    for (const std::string& zeile : z) EXPECT_EQ(zeile.size(), 111u) << vq::Cp437ZuUtf8(zeile);
    EXPECT_NE(z[2].find("A R B E I T S M I T T E L - P L A N U N G"), std::string::npos) << z[2];
    EXPECT_EQ(vq::Cp437ZuUtf8(z[4].substr(0, 75)),
              "Zeichenerklärung:  *** = früheste Zeit   +++ = mehrf.Belegung  ... = Puffer");

    // The demo's schedule in working days (start, end exclusive) of the three
    // activities, counted here day by day.
    const std::map<std::string, std::vector<std::pair<int, int>>> belegt{
        {"Bagger", {{56, 66}}}, {"Geruest", {{54, 62}}}, {"Kolonne A", {{54, 62}, {54, 61}, {56, 66}}}};
    std::size_t zeile = 8;
    for (const auto& [name, zeiten] : belegt) {
        std::string tage(85, ' ');
        for (int t = 0; t < 85; ++t) {
            int n = 0;
            for (const auto& [von, bis] : zeiten) n += t >= von && t < bis ? 1 : 0;
            tage[static_cast<std::size_t>(t)] = n == 0 ? ' ' : n == 1 ? '*' : '+';
        }
        std::string titel = "     " + name;
        titel.resize(25, ' ');
        EXPECT_EQ(z[zeile], titel + "|" + tage) << name;
        ++zeile;
    }
}

}  // namespace
