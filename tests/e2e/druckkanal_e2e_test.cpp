// A new workspace prints to PDF: the demo workspace as vq-arbeitsbereich sets
// it up (DRPORT=pdf:DRUCK/) with a matrix printer chosen, the schedule list
// printed from the menu, the notice naming the PDF; then DRPORT=lp: with a
// fake lp on PATH that records its arguments and its input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::PdfText;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

// Prints the schedule list from vq-plan's menu, once per output channel, and checks the notice on
// screen and the text of the PDF. Each test gets a workspace of its own from SetUp, which adjusts
// SYSTEM.VQ through Einstellen, and then calls TerminlisteDrucken. That helper returns after the
// last prompt, so that each test can wait for its own notice. Settings and environment must be
// complete before the call, since it starts the program.
const std::string Bin = VQ_BINAERVERZEICHNIS;

struct DruckkanalE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir;

    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        // Replacing the text by itself changes nothing; the call fails unless the line stands
        // there whole, with a line end on both sides.
        ASSERT_NO_FATAL_FAILURE(Einstellen("\r\nDRPORT=pdf:DRUCK/\r\n", "\r\nDRPORT=pdf:DRUCK/\r\n"))
            << "the new workspace's channel";
        ASSERT_NO_FATAL_FAILURE(Einstellen("DRUCK1=000", "DRUCK1=111"));  // a matrix printer
    }
    // One line of the workspace's SYSTEM.VQ replaced.
    void Einstellen(const std::string& alt, const std::string& neu) {
        std::string system = DateiInhalt(dir / "SYSTEM.VQ");
        const auto stelle = system.find(alt);
        ASSERT_NE(stelle, std::string::npos) << alt;
        s.Datei("SYSTEM.VQ", system.replace(stelle, alt.size(), neu));
    }
    void TerminlisteDrucken() {
        ASSERT_TRUE(s.Starten("vq-plan"));
        ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
        ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "DEMO"));
        s.Taste("M-d");
        ASSERT_TRUE(s.WartenAuf("Projekt-Stamm"));
        s.Tippen("t");
        ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
        s.Tippen("j");
        ASSERT_TRUE(s.WartenAuf("Ist Drucker eingeschaltet und Papier eingelegt?"));
        s.Tippen("j");
    }
};

TEST_F(DruckkanalE2e, TerminlisteWirdEinPdfUndDerHinweisNenntEs) {
    ASSERT_NO_FATAL_FAILURE(TerminlisteDrucken());
    ASSERT_TRUE(s.WartenAuf("Druck als PDF gespeichert:", 30));
    std::smatch m;
    std::string bild;
    // The file name holds digits known only after the run, so it is read off the screen. The group
    // leaves out DRUCK/, and m points into bild, which must stay unchanged until m[1] is read.
    for (const std::string& z : s.Zeilen()) bild += z + "\n";
    ASSERT_TRUE(std::regex_search(bild, m, std::regex("DRUCK/(DEMO-Terminliste-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.pdf)")))
        << bild;
    const fs::path pdf = dir / "DRUCK" / m[1].str();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("T E R M I N - L I S T E"), std::string::npos) << text;
    EXPECT_NE(text.find("17 Abnahme/Übergabe"), std::string::npos) << text;
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));
}

TEST_F(DruckkanalE2e, LpBekommtDasPdfUndSeinFehlerErreichtDenHinweis) {
    ASSERT_NO_FATAL_FAILURE(Einstellen("DRPORT=pdf:DRUCK/", "DRPORT=lp:Buero"));
    const fs::path werkzeuge = dir / "bin";
    fs::create_directory(werkzeuge);
    // The script writes one argument per line and copies the last one, which f still holds after
    // the empty loop. The temporary stream closes at the end of the statement, so the file is
    // complete before it is run.
    std::ofstream(werkzeuge / "lp") << "#!/bin/sh\n"
                                       "printf '%s\\n' \"$@\" > \"$HOME/lp-argumente\"\n"
                                       "for f; do :; done; cp \"$f\" \"$HOME/lp-eingabe.pdf\"\n"
                                       "echo 'lp: Error - The printer or class does not exist.' >&2; exit 1\n";
    fs::permissions(werkzeuge / "lp", fs::perms::owner_all);
    s.Umgebung("HOME", dir.string());
    // The fake's directory comes first so that it wins over an lp in /usr/bin; the script itself
    // needs cp from the system directories.
    s.Umgebung("PATH", werkzeuge.string() + ":" + Bin + ":/usr/bin:/bin");
    ASSERT_NO_FATAL_FAILURE(TerminlisteDrucken());
    ASSERT_TRUE(s.WartenAuf("lp: Error - The printer or class does not exist.", 30));
    // A dot does not match a line break, so exactly four arguments pass: option, printer, end of
    // options and one absolute path.
    EXPECT_TRUE(std::regex_match(DateiInhalt(dir / "lp-argumente"), std::regex("-d\nBuero\n--\n/.*\\.pdf\n")));
    EXPECT_NE(PdfText(dir / "lp-eingabe.pdf").find("T E R M I N - L I S T E"), std::string::npos);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));
}

}  // namespace
