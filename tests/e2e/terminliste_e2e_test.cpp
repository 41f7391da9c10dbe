// The schedule list of the demo project in a real terminal: shown and
// paged, printed through DRPORT into a file, and written by the batch run
// "vq-plan --terminliste DEMO --csv".
#include <gtest/gtest.h>

#include <algorithm>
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

std::vector<std::string> Zeilen(const std::string& text, const std::string& ende) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (std::size_t p = text.find(ende); p != std::string::npos; p = text.find(ende, anfang)) {
        z.push_back(text.substr(anfang, p - anfang));
        anfang = p + ende.size();
    }
    if (anfang < text.size()) z.push_back(text.substr(anfang));
    return z;
}

std::vector<std::string> Felder(const std::string& zeile) { return Zeilen(zeile + ";", ";"); }

struct TerminlisteE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir;

    // The demo workspace as "make run" prepares it, the printer a matrix
    // printer whose port DRPORT aims at a file.
    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        std::string system = DateiInhalt(dir / "SYSTEM.VQ");
        system.replace(system.find("DRUCK1=000"), 10, "DRUCK1=111");
        system.replace(system.find("DRPORT=pdf:DRUCK/"), 17, "DRPORT=DRUCK/drucker.prn");
        s.Datei("SYSTEM.VQ", system);
    }

    // Alt and the menu's letter, then the entry's letter once the menu shows.
    void Menue(const std::string& alt, const std::string& merkmal, const std::string& eintrag) {
        s.Taste("M-" + alt);
        ASSERT_TRUE(s.WartenAuf(merkmal));
        s.Tippen(eintrag);
    }

    int Csv(std::string& ausgabe) {
        return vq::test::Ausfuehren({Bin + "/vq-plan", "--terminliste", "DEMO", "--csv"}, &ausgabe, false,
                                    dir.string());
    }
};

TEST_F(TerminlisteE2e, ListeZeigenBlaetternUndDrucken) {
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
    Menue("b", " Auflistung der frühesten/spätesten Termine", "t");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektAngeben(s, "DEMO"));
    ASSERT_TRUE(s.WartenAuf("Termin-Liste anzeigen"));
    EXPECT_EQ(s.Text(1, 2, 80), "│ Nr. Bezeichnung         Dauer      FAZ      FEZ        SAZ      SEZ    Puffer│");
    EXPECT_EQ(s.Text(2, 4, 25), "   1 Baugenehmigung      ");
    EXPECT_EQ(s.Text(2, 20, 25), "  17 Abnahme/Übergabe    ");
    EXPECT_EQ(s.Text(1, 24, 9), "Aktivität");
    const std::string erste = s.Zeile(4);
    // One page: Page down shows the first page again, Page up stays on it.
    s.Taste("NPage");
    s.Taste("PPage");
    ASSERT_TRUE(s.WartenAuf("Termin-Liste anzeigen"));
    EXPECT_EQ(s.Zeile(4), erste);
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    // Print: the presets as they are, the printer ready.
    Menue("d", "Projekt-Stamm", "t");
    ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Ist Drucker eingeschaltet und Papier eingelegt?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    const std::string bytes = DateiInhalt(dir / "DRUCK" / "drucker.prn");
    ASSERT_FALSE(bytes.empty());
    // 93 columns on paper 1: 12 characters per inch, set back before the form feed that ends the print.
    const std::string ein = "\x1b!\x01", aus = std::string("\x1b!\0\f", 4);
    ASSERT_TRUE(bytes.starts_with(ein) && bytes.ends_with(aus)) << bytes;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 1);  // 25 lines: one page
    const std::vector<std::string> z = Zeilen(bytes.substr(ein.size(), bytes.size() - ein.size() - aus.size()), "\r\n");
    ASSERT_EQ(z.size(), 25u);
    // The company lines of the workspace's SYSTEM.VQ (code page 437), after six blanks.
    const std::vector<std::string> system = Zeilen(DateiInhalt(dir / "SYSTEM.VQ"), "\r\n");
    ASSERT_GE(system.size(), 2u);
    ASSERT_EQ(system[0].substr(0, 5), "FIRMA");
    EXPECT_EQ(z[0], "      " + system[0].substr(7));
    EXPECT_EQ(z[1], "      " + system[1].substr(7));
    EXPECT_NE(z[2].find("T E R M I N - L I S T E"), std::string::npos);
    EXPECT_EQ(z[2].substr(z[2].size() - 7), "Seite 1");
    EXPECT_EQ(z[4], "      Projekt-Nr.: DEMO   Neubau Einfamilienhaus");
    EXPECT_EQ(z[8].substr(0, 31), "          1 Baugenehmigung     ");
    EXPECT_EQ(z[8].substr(87), " !!!");  // critical

    // The batch run in the same workspace agrees with the printed list.
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));
    std::string csv;
    ASSERT_EQ(Csv(csv), 0);
    const std::vector<std::string> c = Zeilen(csv, "\n");
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[0], "Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch");
    for (std::size_t i = 1; i < c.size(); ++i) {
        const std::vector<std::string> f = Felder(c[i]);
        ASSERT_EQ(f.size(), 9u) << c[i];
        const std::string& druck = z[7 + i];
        EXPECT_EQ(std::stoi(druck.substr(7, 4)), std::stoi(f[0])) << i;  // the same schedule order
        EXPECT_EQ(std::stoi(druck.substr(79, 8)), std::stoi(f[7])) << i;
        // the printed short date " D. M.YY" and the ISO date name the same day
        const std::string kurz = druck.substr(41, 8);
        EXPECT_EQ(std::stoi(kurz.substr(0, 2)), std::stoi(f[3].substr(8, 2))) << i;
        EXPECT_EQ(std::stoi(kurz.substr(3, 2)), std::stoi(f[3].substr(5, 2))) << i;
        EXPECT_EQ(f[8], druck.size() > 87 ? "1" : "0") << i;
    }
    EXPECT_EQ(c[1], "1;Baugenehmigung;10;" + vq::test::DemoStart() + ";" + Felder(c[1])[4] + ";" +
                        vq::test::DemoStart() + ";" + Felder(c[1])[6] + ";0;1");
}

TEST_F(TerminlisteE2e, StapellaufFehlerUndAufruf) {
    std::string aus;
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--terminliste", "FEHLT"}, &aus, true, dir.string()), 1);
    EXPECT_EQ(aus, "vq-plan: Projekt FEHLT nicht gefunden (NETZ/ASTFEHLT.DAT, NETZ/NETFEHLT.KNT)\n");
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--terminliste"}, &aus, true, dir.string()), 2);
    EXPECT_EQ(aus, "Aufruf: vq-plan --terminliste PROJEKT [--csv]\n");
    // Outside a workspace: where SYSTEM.VQ was looked for, and how to make one.
    const fs::path leer = dir / "leer";
    fs::create_directory(leer);
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--terminliste", "DEMO"}, &aus, true, leer.string()), 1);
    EXPECT_EQ(aus, "vq-plan: Datei SYSTEM.VQ nicht gefunden (gesucht in " + fs::canonical(leer).string() +
                       ")\nEinen Arbeitsbereich mit SYSTEM.VQ legt \"vq-arbeitsbereich VERZEICHNIS\" an.\n");
    EXPECT_EQ(vq::test::Ausfuehren({Bin + "/vq-plan", "--terminliste", "DEMO"}, &aus, false, dir.string()), 0);
    // the first company line of SYSTEM.VQ (plain ASCII in the sample) heads the list
    EXPECT_EQ(aus.substr(0, aus.find('\n')), Zeilen(DateiInhalt(dir / "SYSTEM.VQ"), "\r\n")[0].substr(7));
    EXPECT_NE(aus.find("Projekt-Nr.: DEMO    Neubau Einfamilienhaus\n"), std::string::npos);
}

}  // namespace
