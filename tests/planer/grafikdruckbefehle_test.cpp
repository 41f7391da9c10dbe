// The resource plan (menu 402) into the print file, headless: one row per
// resource name, single and multiple occupation per day, both time modes,
// the save and the new project selection before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/balkenplan.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/grafikdruckbefehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {
namespace {

using tasten::Enter;

// Project P1 from Monday 6 March 1995: 1 (3 days) and 2 (4 days) side by
// side, 3 (2 days) after both: working days 0-2, 0-3 and 4-5.
struct Arbeitsmitteldruck : PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(DruckprojektOeffnen({{1, 3}, {2, 3}}));
        ASSERT_TRUE(ArbeitsmittelBereitstellen(pl()));
        for (const auto& [nr, name] : {std::pair{1, "Kran"}, {2, "Kran"}, {2, "Bagger"}, {3, "Bagger"}, {3, "Walze"}})
            ArbeitsmittelHinzufuegen(pl(), static_cast<std::int16_t>(nr), name);
    }
    std::vector<std::string> DateiZeilen() { return DruckdateiZeilen(); }
    // Presets as they are, the whole plan, the notice on the file.
    void GanzInDieDatei() { tasten().Tippen("j").Tippen("j").Drueck(Enter); }
};

TEST_F(Arbeitsmitteldruck, EineZeileJeArbeitsmittelInNamensfolge) {
    GanzInDieDatei();
    ArbeitsmittelDrucken(*pp, Arbeitstagmodus);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 10u);
    EXPECT_NE(z[1].find("A R B E I T S M"), std::string::npos) << z[1];  // the title line, cut to the chart
    // The lines are as wide as the legend of multiple occupation (71 characters).
    for (const std::string& zeile : z) EXPECT_EQ(Utf8ZuCp437(zeile).size(), 71u) << zeile;
    EXPECT_EQ(z[2].substr(0, 38), "      Projekt-Nr.: P1   Testprojekt P1");
    EXPECT_EQ(z[5].substr(0, 32), " Nr. Bezeichnung         06   13");
    EXPECT_EQ(OhneEndLeerzeichen(z[7]), "     Bagger              |******");
    EXPECT_EQ(OhneEndLeerzeichen(z[8]), "     Kran                |+++*");  // 1 and 2 both on the first three days
    EXPECT_EQ(OhneEndLeerzeichen(z[9]), "     Walze               |    **");
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Arbeitsmitteldruck, InKalenderwochenBleibtDasWochenendeFrei) {
    GanzInDieDatei();
    ArbeitsmittelDrucken(*pp, Kalendertagmodus);
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 11u);  // with the week line
    EXPECT_EQ(z[5].substr(0, 24), "                  Woche:");
    // Monday 6 to Monday 13 March: working days 0-4, the weekend, day 5.
    EXPECT_EQ(z[8].substr(0, 34), "     Bagger              |*****  *");
    EXPECT_EQ(z[9].substr(0, 34), "     Kran                |+++*    ");
    EXPECT_EQ(z[10].substr(0, 34), "     Walze               |    *  *");
}

TEST_F(Arbeitsmitteldruck, MenueSichertWaehltNeuUndDrucktMitLegende) {
    // Activity 3 longer: a line of 75 columns or more has the legend's long form.
    netz().Aktivitaeten[2].Dauer = 60;
    netz().NeuBerechnen = netz().DatenGeaendert = true;
    tasten().Tippen("P1\r").Tippen("j");  // the project is asked for again
    GanzInDieDatei();
    BefehlAusfuehren(*pp, befehl::ArbeitsmittelDrucken);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Datei("NETZ/NETP1.ARB").size(), 5u * 23u);  // saved before the print
    EXPECT_TRUE(projekt().Geladen());
    const std::vector<std::string> z = DateiZeilen();
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(Utf8ZuCp437(z[3]).substr(0, 75),
              Utf8ZuCp437("Zeichenerklärung:  *** = früheste Zeit   +++ = mehrf.Belegung  ... = Puffer"));
    EXPECT_EQ(z[9].substr(0, 34), "     Walze               |    ****");
    EXPECT_EQ(z[9].substr(26), "    " + std::string(60, '*'));
}

TEST_F(Arbeitsmitteldruck, OhneArbeitsmittelNurEinHinweis) {
    ASSERT_TRUE(AlleArbeitsmittelEntfernen(pl()));
    const std::string bild = BildschirmDann([&] { ArbeitsmittelDrucken(*pp, Arbeitstagmodus); });
    EXPECT_NE(bild.find("Es sind keine Arbeitsmittel erfaßt."), std::string::npos) << bild;
    EXPECT_FALSE(DateiExistiert("DRUCK/NETP1.DRU"));
}

}  // namespace
}  // namespace vq::test
