// One workspace, two people: two planners on one plan, two calendar tools on
// one year, a planner and a merge into its plan. Whatever the order of
// their saves, what one saved is never lost to the other.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

namespace {

namespace fs = std::filesystem;
using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

const std::string Bin = VQ_BINAERVERZEICHNIS;

// The activity numbers of a .KNT, in file order.
std::vector<int> Nummern(const std::string& knt) {
    std::vector<int> n;
    for (std::size_t i = 0; i + 26 <= knt.size(); i += 26) n.push_back(vq::test::ZahlAus(knt, i));
    return n;
}

struct MehrbenutzerE2e : ::testing::Test {
    TmuxSitzung a, b;  // two terminals; both programs run in a's directory
    fs::path dir;

    void SetUp() override {
        dir = a.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
    }
    // A program of this build in the shared workspace, from terminal b.
    ::testing::AssertionResult ZweitesStarten(const std::string& programm, const std::string& argumente = "") {
        return b.StartenPfad("/bin/sh",
                             {"-c", "cd '" + dir.string() + "' && exec '" + Bin + "/" + programm + "' " + argumente});
    }
    static void Menue(TmuxSitzung& s, const std::string& buchstabe) {
        s.Taste("F10");
        ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
        s.Tippen(buchstabe);
    }
    // "Anlegen / Neu numerieren" from `ab` in steps of `schritt`, confirmed.
    static void Neunumerieren(TmuxSitzung& s, const std::string& ab, const std::string& schritt) {
        ASSERT_NO_FATAL_FAILURE(Menue(s, "n"));
        ASSERT_TRUE(s.WartenAuf("Neue Numerierung ab Nr."));
        s.Tippen(ab + "\r" + schritt + "\r");
        ASSERT_TRUE(s.WartenAuf("Neu numerieren?"));
        s.Tippen("j");
        ASSERT_TRUE(s.WartenAuf("Die Aktivitäten wurden neu numeriert."));
        s.Taste("Enter");
        ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    }
};

TEST_F(MehrbenutzerE2e, ZweiPlanerAufEinemPlan) {
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(a));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(a, "DEMO"));
    EXPECT_TRUE(fs::exists(dir / "NETZ" / "NETDEMO.LCK"));

    // The second is told who works on the plan and opens it to look only.
    ASSERT_TRUE(ZweitesStarten("vq-plan"));
    ASSERT_TRUE(b.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektWechseln(b));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektnummerWaehlen(b, "DEMO", false));
    ASSERT_TRUE(b.WartenAuf("Projekt DEMO wird bearbeitet von "));
    ASSERT_TRUE(b.WartenAuf("Nur ansehen?"));
    b.Tippen("j");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerKalenderBestaetigen(b));
    EXPECT_TRUE(b.WartenAuf("Projekt DEMO nur lesen"));

    // Both renumber, the second saves first: it writes nothing.
    ASSERT_NO_FATAL_FAILURE(Neunumerieren(b, "500", "1"));
    ASSERT_NO_FATAL_FAILURE(Menue(b, "S"));
    ASSERT_TRUE(b.WartenAuf("ist nur zum Ansehen geöffnet:"));
    b.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(Neunumerieren(a, "10", "10"));
    ASSERT_NO_FATAL_FAILURE(Menue(a, "S"));
    ASSERT_TRUE(a.WartenAuf("Hinweis:  Projekt DEMO gespeichert"));

    // The second ends first, then the first: the first's plan is on disk.
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(b));
    EXPECT_TRUE(fs::exists(dir / "NETZ" / "NETDEMO.LCK"));  // still the first's
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(a));
    std::vector<int> erwartet;
    for (int nr = 10; nr <= 170; nr += 10) erwartet.push_back(nr);
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETDEMO.KNT")), erwartet);
    EXPECT_FALSE(fs::exists(dir / "NETZ" / "NETDEMO.LCK"));
}

// "Kalender / Laden" of the year, confirmed.
void KalenderLaden(TmuxSitzung& s, const std::string& jahr) {
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen("l");
    ASSERT_TRUE(s.WartenAuf("Kalender für Jahr"));
    s.Tippen(jahr);
    ASSERT_TRUE(s.WartenAuf("Eingaben OK?"));
    s.Tippen("j");
}

void KalenderMenue(TmuxSitzung& s, const std::string& buchstabe) {
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen(buchstabe);
}

TEST_F(MehrbenutzerE2e, ZweiKalenderwerkzeugeAufEinemJahr) {
    using namespace std::chrono;
    const std::string jahr = std::to_string(static_cast<int>(year_month_day(floor<days>(system_clock::now())).year()));
    const fs::path datei = dir / "KALENDER" / "D" / ("KALENDER." + jahr.substr(2));
    ASSERT_TRUE(fs::exists(datei));
    const std::string vorher = DateiInhalt(datei);
    ASSERT_TRUE(a.Starten("vq-kal"));
    ASSERT_NO_FATAL_FAILURE(KalenderLaden(a, jahr));
    ASSERT_TRUE(a.WartenAuf("Hinweis:  Kalender " + jahr + " geladen"));

    ASSERT_TRUE(ZweitesStarten("vq-kal"));
    ASSERT_NO_FATAL_FAILURE(KalenderLaden(b, jahr));
    ASSERT_TRUE(b.WartenAuf("Kalender " + jahr + " wird bearbeitet von "));
    b.Tippen("j");  // look only
    ASSERT_TRUE(b.WartenAuf("Hinweis:  Kalender " + jahr + " geladen"));
    ASSERT_NO_FATAL_FAILURE(KalenderMenue(b, "s"));
    ASSERT_TRUE(b.WartenAuf("ist nur zum Ansehen geladen:"));
    b.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(KalenderMenue(b, "e"));
    ASSERT_TRUE(b.WartenAufEnde());
    EXPECT_EQ(DateiInhalt(datei), vorher);

    ASSERT_NO_FATAL_FAILURE(KalenderMenue(a, "s"));
    ASSERT_TRUE(a.WartenAuf("Hinweis:  Kalender " + jahr + " gespeichert"));
    ASSERT_NO_FATAL_FAILURE(KalenderMenue(a, "e"));
    ASSERT_TRUE(a.WartenAufEnde());
    EXPECT_FALSE(fs::exists(dir / "KALENDER" / "D" / ("KALENDER.L" + jahr.substr(2))));
}

// "VQ-PLAN2 / Zusammenfassung" of DEMO into HALLE with offset 100, up to
// the merge itself.
void DemoInHalle(TmuxSitzung& s) {
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Taste("Right", 3);
    ASSERT_TRUE(s.WartenAuf(" Arbeitsmittel zu den Aktivitäten erfassen"));
    s.Taste("Down", 2);
    ASSERT_TRUE(s.WartenAuf(" Zusammenfassen von 2 Netzplänen"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Esc = Abbruch"));
    s.Tippen("DEMO");
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Esc = \"von Projekt\""));
    s.Tippen("HALLE");
    ASSERT_TRUE(s.WartenAuf("Esc = \"in Projekt\""));
    s.Tippen("100");
    s.Taste("Enter");
}

TEST_F(MehrbenutzerE2e, PlanerUndZusammenfassungInSeinenPlan) {
    // A second project HALLE of three activities, open in the first planner.
    std::string knt;
    for (int nr = 1; nr <= 3; ++nr)
        knt += vq::test::Zahl(nr) + vq::test::Text("Halle " + std::to_string(nr), 20) + vq::test::Zahl(2) + '\0';
    using namespace std::chrono;
    const int j = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
    const std::string jahr = std::to_string(j);
    a.Datei("NETZ/ASTHALLE.DAT", vq::test::Text("Lagerhalle", 30) + vq::test::Text("D", 3) + vq::test::Text(jahr, 4) +
                                     vq::test::Text(std::to_string(j + 1), 4) + vq::test::Text("Bauleitung", 20) +
                                     vq::test::Text(jahr + "0102", 8));
    a.Datei("NETZ/NETHALLE.KNT", knt);
    a.Datei("NETZ/NETHALLE.ZGR", vq::test::Zahl(1) + vq::test::Zahl(2) + vq::test::Zahl(2) + vq::test::Zahl(3));
    a.Datei("NETZ/NETHALLE.FIX", DateiInhalt(dir / "NETZ" / "NETDEMO.FIX").substr(0, 20));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(a));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(a, "HALLE"));

    // The merge of the second planner into HALLE is refused while HALLE is open.
    ASSERT_TRUE(ZweitesStarten("vq-plan"));
    ASSERT_TRUE(b.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(b, "DEMO"));
    ASSERT_NO_FATAL_FAILURE(DemoInHalle(b));
    ASSERT_TRUE(b.WartenAuf("Projekt HALLE wird bearbeitet von "));
    ASSERT_TRUE(b.WartenAuf("die Zusammenfassung ist nicht möglich."));
    b.Taste("Enter");
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETHALLE.KNT")), (std::vector<int>{1, 2, 3}));

    // The first renumbers, saves at its end; then the merge goes through.
    ASSERT_NO_FATAL_FAILURE(Neunumerieren(a, "10", "10"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(a));
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETHALLE.KNT")), (std::vector<int>{10, 20, 30}));
    ASSERT_TRUE(b.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(b, "DEMO"));
    ASSERT_NO_FATAL_FAILURE(DemoInHalle(b));
    ASSERT_TRUE(b.WartenAuf("Projekt DEMO ist in Projekt HALLE übernommen"));
    b.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(b));
    std::vector<int> erwartet{10, 20, 30};
    for (int nr = 101; nr <= 117; ++nr) erwartet.push_back(nr);
    EXPECT_EQ(Nummern(DateiInhalt(dir / "NETZ" / "NETHALLE.KNT")), erwartet);
}

}  // namespace
