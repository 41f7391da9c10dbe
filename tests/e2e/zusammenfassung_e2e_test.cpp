// vq-plan in a real terminal (tmux): the demo project merged into a second
// project through "VQ-PLAN2 / Zusammenfassung", with an offset that is
// refused first and the proposed one taken; the merged project then opens
// in the planner, and its files hold both plans.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

const std::string Bin = VQ_BINAERVERZEICHNIS;

using vq::test::Text;
using vq::test::Zahl;
using vq::test::ZahlAus;

// The activity numbers of a .KNT, in file order.
std::vector<int> Nummern(const std::string& knt) {
    std::vector<int> n;
    for (std::size_t i = 0; i + 26 <= knt.size(); i += 26) n.push_back(ZahlAus(knt, i));
    return n;
}

struct ZusammenfassungE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir;
    std::string jahr;

    // The demo workspace, and a project HALLE of three activities 1 -> 2 -> 3
    // over this year and the next.
    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        using namespace std::chrono;
        const int j = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
        jahr = std::to_string(j);
        s.Datei("NETZ/ASTHALLE.DAT", Text("Lagerhalle", 30) + Text("D", 3) + Text(jahr, 4) +
                                         Text(std::to_string(j + 1), 4) + Text("Bauleitung", 20) +
                                         Text(jahr + "0102", 8));
        std::string knt;
        for (int nr = 1; nr <= 3; ++nr) knt += Zahl(nr) + Text("Halle " + std::to_string(nr), 20) + Zahl(2) + '\0';
        s.Datei("NETZ/NETHALLE.KNT", knt);
        s.Datei("NETZ/NETHALLE.ZGR", Zahl(1) + Zahl(2) + Zahl(2) + Zahl(3));
    }
};

TEST_F(ZusammenfassungE2e, DemoprojektInEinZweitesProjektUebernommen) {
    const std::string demoVorher = DateiInhalt(dir / "NETZ" / "NETDEMO.KNT") +
                                   DateiInhalt(dir / "NETZ" / "NETDEMO.ZGR") +
                                   DateiInhalt(dir / "NETZ" / "NETDEMO.FIX");
    ASSERT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETDEMO.KNT")).size(), 17u);
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "DEMO"));

    // "VQ-PLAN2 / Zusammenfassung": the open project is saved and closed, the dialog asks.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Taste("Right", 3);
    ASSERT_TRUE(s.WartenAuf(" Arbeitsmittel zu den Aktivitäten erfassen"));
    s.Taste("Down", 2);
    ASSERT_TRUE(s.WartenAuf(" Zusammenfassen von 2 Netzplänen"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Zusammenfassung versch. Netzpläne"));
    ASSERT_TRUE(s.WartenAuf("Esc = Abbruch"));
    EXPECT_EQ(s.Text(1, 5, 25), "Übernahme von Projekt-Nr.");
    EXPECT_EQ(s.Text(12, 6, 14), "in Projekt-Nr.");
    EXPECT_EQ(s.Text(1, 8, 23), "Neue Numerierung ab Nr.");

    s.Tippen("demo");  // typed in small letters, taken as capitals
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Esc = \"von Projekt\""));
    EXPECT_EQ(s.Text(27, 5, 5), "DEMO ");
    EXPECT_TRUE(s.Enthaelt("Achtung!  Datei NETZ/NETDEMO.ZUS nicht gefunden"));  // the demo has no texts

    s.Tippen("DEMO");
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Fehler:   Die Projekt-Nummern dürfen nicht gleich sein!"));
    s.Taste("Home");
    s.Tippen("HALLE");
    ASSERT_TRUE(s.WartenAuf("Esc = \"in Projekt\""));
    EXPECT_TRUE(s.Enthaelt("Achtung!  Datei NETZ/NETHALLE.FIX nicht gefunden, wird angelegt"));

    // Offset 1 would give the demo's 2 and 3 the numbers of HALLE's own.
    s.Tippen("1");
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Fehler:   Aktivitäten-Nr. 2 ist im Projekt HALLE schon vergeben; Vorschlag: 100"));
    EXPECT_EQ(s.Text(25, 8, 4), "100 ");
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETHALLE.KNT")), (std::vector<int>{1, 2, 3}));  // nothing written yet
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Projekt DEMO ist in Projekt HALLE übernommen"));
    EXPECT_TRUE(s.Enthaelt("(Versatz der Nummern: 100):"));
    EXPECT_TRUE(s.Enthaelt("17 Aktivitäten, 18 Vorgänger, 1 Datum-Vorgabe,"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    // The merged project opens like any other and holds both plans.
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "HALLE"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAuf("20 Aktivitäten, jetzt Nr. 1 bis 117"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));

    std::vector<int> erwartet{1, 2, 3};
    for (int nr = 101; nr <= 117; ++nr) erwartet.push_back(nr);
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETHALLE.KNT")), erwartet);
    const std::string zgr = DateiInhalt(dir / "NETZ" / "NETHALLE.ZGR");
    const std::string demoZgr = DateiInhalt(dir / "NETZ" / "NETDEMO.ZGR");
    ASSERT_EQ(zgr.size(), 8u + demoZgr.size());
    for (std::size_t i = 0; i < demoZgr.size(); i += 2) EXPECT_EQ(ZahlAus(zgr, 8 + i), ZahlAus(demoZgr, i) + 100) << i;
    const std::string fix = DateiInhalt(dir / "NETZ" / "NETHALLE.FIX");
    ASSERT_EQ(fix.size(), 20u);
    EXPECT_EQ(ZahlAus(fix, 0), 101);
    EXPECT_EQ(fix.substr(2), DateiInhalt(dir / "NETZ" / "NETDEMO.FIX").substr(2));
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.KNT") + DateiInhalt(dir / "NETZ" / "NETDEMO.ZGR") +
                  DateiInhalt(dir / "NETZ" / "NETDEMO.FIX"),
              demoVorher);
}

}  // namespace
