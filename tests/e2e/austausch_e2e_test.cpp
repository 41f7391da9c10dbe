// A plan from another program: a colleague's CSV imported by the real
// vq-plan, opened in the planner with its schedule list, and the demo
// project sent on in every format.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

const std::string Bin = VQ_BINAERVERZEICHNIS;

TEST(AustauschE2e, EingelesenerPlanImPlanerUndAusfuhrJedesFormats) {
    TmuxSitzung s;
    const fs::path dir = s.Verzeichnis();
    ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
    s.Datei("kollege.csv",
            "Nr;Bezeichnung;Dauer;Vorgaenger;FruehesterBeginn;SpaetestesEnde;Zusatztext;Arbeitsmittel\r\n"
            "1;Vermessung;2;;" +
                vq::test::DemoStart() + ";;;\r\n2;\"Gründung; Teil A\";4;1;;;Bodengutachten abwarten;Bagger\r\n");
    std::string aus;
    ASSERT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--import", "kollege.csv", "K1"}, &aus, true, dir.string()), 0)
        << aus;
    EXPECT_EQ(aus, "vq-plan: Projekt K1: 2 Aktivitäten, 1 Vorgänger, 1 Datumsvorgaben eingelesen\n");
    // A second import without --ersetzen is refused and leaves the project.
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--import", "kollege.csv", "K1"}, &aus, true, dir.string()), 1);
    EXPECT_NE(aus.find("Projekt K1 gibt es schon (--ersetzen ersetzt es)"), std::string::npos);

    // The planner opens the imported project like any other.
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
    s.Taste("M-b");
    ASSERT_TRUE(s.WartenAuf(" Auflistung der frühesten/spätesten Termine"));
    s.Tippen("t");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektAngeben(s, "K1"));
    ASSERT_TRUE(s.WartenAuf("Termin-Liste anzeigen"));
    EXPECT_EQ(s.Text(2, 4, 25), "   1 Vermessung          ");
    EXPECT_EQ(s.Text(2, 5, 25), "   2 Gründung; Teil A    ");
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    // The demo project in every format, each a file of its own.
    for (const char* format : {"csv", "mspdi", "tjp", "ics", "html"}) {
        const std::string datei = std::string("demo.") + format;
        EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--export", "DEMO", "--format", format, "-o", datei}, &aus,
                                       true, dir.string()),
                  0)
            << format << ": " << aus;
        EXPECT_FALSE(DateiInhalt(dir / datei).empty()) << format;
    }
    EXPECT_NE(DateiInhalt(dir / "demo.csv").find("17;Abnahme/Übergabe;1;15,16;;;;\r\n"), std::string::npos);
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-kal", "--ics", "D", "2030", "-o", "frei.ics"}, &aus, true, dir.string()),
              0)
        << aus;
    EXPECT_NE(DateiInhalt(dir / "frei.ics").find("SUMMARY:Neujahr\r\n"), std::string::npos);
}

}  // namespace
