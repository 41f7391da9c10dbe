// vq-quer started by hand in a real terminal (tmux): the question answered,
// the bit image that reaches DRPORT read back into the print file's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "querdruck/streifen.hpp"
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

// Esc while the bit image goes to a slow printer (a pipe that takes the
// bytes in small portions): the print stops at once, its band filled with
// blank columns, the printer is reset, and far less than the whole print
// has gone out.
TEST(QuerdruckE2e, EscHaeltDenDruckAnEinemLangsamenDrucker) {
    constexpr int Zeilen = 83, Laenge = 740;
    std::string datei;
    for (int i = 0; i < Zeilen; ++i) datei += std::string(Laenge, static_cast<char>('A' + i % 26)) + "\r\n";
    TmuxSitzung s;
    s.Datei("langsam.py",
            "import sys, time\n"
            "with open('lpt1.out', 'ab') as aus:\n"
            "    while True:\n"
            "        b = sys.stdin.buffer.read1(512)\n"
            "        if not b:\n"
            "            break\n"
            "        aus.write(b)\n"
            "        aus.flush()\n"
            "        time.sleep(0.02)\n");
    s.Datei("SYSTEM.VQ", "DRUDIR=DRUCK\\\r\nDRPORT=|/usr/bin/python3 langsam.py\r\nENDEVQ");
    s.Datei("DRUCK/NETDEMO.DRU", datei);
    ASSERT_TRUE(s.Starten("vq-quer", {"DEMO", std::to_string(Zeilen), std::to_string(Laenge), "DRUCK"}));
    ASSERT_TRUE(s.WartenAuf("Ist Drucker eingeschaltet und Papier eingelegt?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Esc = Abbruch"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde(60));
    EXPECT_EQ(s.Exitcode(), 0);

    // The bytes band by band: every band but the last with its line feed;
    // the band cut by Esc without one, then the reset; no form feed.
    const std::string bytes = vq::test::DateiInhalt(s.Verzeichnis() + "/lpt1.out");
    const std::string kopf = std::string(vq::QuerReset) + std::string(vq::QuerSeitenlaenge);
    ASSERT_TRUE(bytes.starts_with(kopf));
    const std::string bild = "\x1bK" + std::string(1, static_cast<char>(Zeilen * 9 % 256)) +
                             std::string(1, static_cast<char>(Zeilen * 9 / 256));
    std::size_t pos = kopf.size(), baender = 0;
    bool geschnitten = false;
    while (pos < bytes.size() && bytes.compare(pos, bild.size(), bild) == 0) {
        pos += bild.size() + Zeilen * 9;
        ++baender;
        if (bytes.compare(pos, vq::QuerZeilenvorschub.size(), vq::QuerZeilenvorschub) == 0) {
            pos += vq::QuerZeilenvorschub.size();
        } else {
            geschnitten = true;
            break;
        }
    }
    EXPECT_TRUE(geschnitten) << "the print stopped inside a band";
    EXPECT_GT(baender, 0u);
    EXPECT_LT(baender, static_cast<std::size_t>(Laenge) / 2) << "far less than the whole print";
    EXPECT_EQ(bytes.substr(pos), vq::QuerSchluss) << "the printer reset ends the print";
}
