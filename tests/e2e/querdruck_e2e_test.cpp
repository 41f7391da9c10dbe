// vq-quer started by hand in a real terminal (tmux): the question answered,
// the bit image that reaches DRPORT read back into the print file's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "querdruck/zeichensatz.hpp"
#include "tests/hilfe/querbild.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::TmuxSitzung;

// Sends a small table through vq-quer and back: the rows go out as a code page 437 print file, and
// the bytes written to lpt1.out are decoded with vq::Querzeichensatz() and compared as UTF-8 text.
TEST(QuerdruckE2e, DruckdateiGedrehtAnDrport) {
    // Every row is 35 characters wide, trailing blanks included, because the comparison at the end
    // trims nothing.
    const std::vector<std::string> zeilen = {
        "Nr. Bezeichnung         │Jän  Feb  ",
        "  1 Planung             │*****.... ",
        "  2 Bauüberwachung      │  ----**  ",
        "  3 Übergabe            │       ** ",
    };
    std::string datei;
    for (const std::string& z : zeilen) datei += vq::Utf8ZuCp437(z) + "\r\n";
    TmuxSitzung s;
    s.Datei("SYSTEM.VQ", "FIRMA1=Testfirma\r\nDRUDIR=DRUCK\\\r\nDRPORT=lpt1.out\r\nENDEVQ");
    s.Datei("DRUCK/NETDEMO.DRU", datei);
    // Counted after conversion, where each character is one byte: 35 here, while the UTF-8 string
    // has 38 because of "│" and "ä".
    const std::size_t laenge = vq::Utf8ZuCp437(zeilen[0]).size();
    ASSERT_TRUE(s.Starten("vq-quer", {"DEMO", "3", std::to_string(laenge), "DRUCK"}));
    ASSERT_TRUE(s.WartenAuf("Ist Drucker eingeschaltet und Papier eingelegt?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);

    const std::string bytes = vq::test::DateiInhalt(s.Verzeichnis() + "/lpt1.out");
    const vq::test::Querbild bild = vq::test::QuerbildLesen(bytes, vq::Querzeichensatz());
    EXPECT_EQ(bild.fehler, "");
    EXPECT_TRUE(bild.mitSchluss);
    ASSERT_EQ(bild.streifen.size(), 2u) << bytes.size() << " Bytes";
    std::vector<std::string> gelesen;
    for (const auto& streifen : bild.streifen)
        for (const std::string& zeile : streifen) gelesen.push_back(vq::Cp437ZuUtf8(zeile));
    // Two strips of three rows each; this also guards the fixed indexes below. The fourth table
    // row opens the second strip, so rows 4 and 5 are blank at full width.
    ASSERT_EQ(gelesen.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(gelesen.begin(), gelesen.begin() + 4), zeilen);
    EXPECT_EQ(gelesen[4], std::string(laenge, ' '));  // the second strip has one line
    EXPECT_EQ(gelesen[5], std::string(laenge, ' '));
}
