#include "gemeinsam/bildschirm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {
struct BildschirmTest : ::testing::Test {
    KopflosePlattform k;
    Bildschirm b{k.p};
    Videospeicher& v = k.p.video;
};
}  // namespace

TEST_F(BildschirmTest, MonochromBildetAttributeAb) {
    k.kopflos.monochrom = true;
    BildschirmInit(b);
    ASSERT_EQ(b.Bildschirmsegment, 0xB000);
    const struct { std::uint8_t ein, aus; } faelle[] = {{0x1E, 15}, {0x70, 0x70}, {0x17, 7}, {0x75, 0x70}, {0x78, 0x7F}, {0x4F, 15}};
    for (const auto& f : faelle) {
        AttributSetzen(b, 3, 4, 2, f.ein);
        EXPECT_EQ(v.Attribut(3, 4), f.aus) << int(f.ein);
        EXPECT_EQ(v.Attribut(4, 4), f.aus) << int(f.ein);
    }
}

TEST_F(BildschirmTest, FarbeBehaeltAttributeUndSchreibtUeberDieZeileHinaus) {
    BildschirmInit(b);
    AttributSetzen(b, 80, 1, 2, 0x1E);
    EXPECT_EQ(v.Attribut(80, 1), 0x1E);
    EXPECT_EQ(v.Attribut(1, 2), 0x1E);  // video memory runs on into the next row
    TextSchreiben(b, 79, 25, 0x4F, "abcd");
    EXPECT_EQ(ZeileText(v, 25, 79, 2), "ab");  // nothing beyond the end of the screen
    v.textAttribut = 3;
    TextSchreiben(b, 1, 2, 0x4F, "x");
    EXPECT_EQ(v.textAttribut, 3);
    TextEinsetzen(b, 1, 2, "yz");
    EXPECT_EQ(v.Attribut(1, 2), 0x4F);
    EXPECT_EQ(v.Attribut(2, 2), 7);
    EXPECT_EQ(ZeileText(v, 2, 1, 2), "yz");
}

TEST_F(BildschirmTest, TasteVorhandenTrenntZeichenUndScancode) {
    EXPECT_FALSE(TasteVorhanden(b));
    k.kopflos.Drueck(tasten::F(3)).Tippen("a");
    ASSERT_TRUE(TasteVorhanden(b));
    EXPECT_EQ(b.LetztesZeichen, 0);
    EXPECT_EQ(b.LetzterScancode, 61);
    ASSERT_TRUE(TasteVorhanden(b));  // a key typed ahead is not lost
    EXPECT_EQ(b.LetztesZeichen, 'a');
    EXPECT_EQ(b.LetzterScancode, 0);
}

TEST_F(BildschirmTest, KlicksWerdenBeimTastenlesenUebergangen) {
    k.kopflos.Klick(5, 7).Drueck(tasten::Enter);
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(b, scan, zeichen);
    EXPECT_EQ(scan, 28);
    EXPECT_EQ(zeichen, 13);
    EXPECT_EQ(b.KlickSpalte, 5);
    EXPECT_EQ(b.KlickZeile, 7);
}

TEST_F(BildschirmTest, EndeAnforderungGibtEscImmerWieder) {
    k.kopflos.Ende();
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    for (int i = 0; i < 3; ++i) {
        TasteLesen(b, scan, zeichen);
        EXPECT_EQ(zeichen, 27);
    }
    EXPECT_TRUE(EndeAngefordert());
}

TEST_F(BildschirmTest, KopfzeileMitDatumUndLaufenderUhr) {
    k.uhr.zeit = {1995, 3, 4, 9, 5, 58, 6};
    b.Kopfzeile = "VQ-TEST";
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1), "VQ-TEST" + std::string(52, ' ') + " 4. 3.1995 /  9: 5:58");
    EXPECT_EQ(v.Attribut(1, 1), 0x70);
    EXPECT_EQ(v.Attribut(80, 1), 0x70);
    k.kopflos.Pause(3).Tippen("x");
    TasteMitUhr(b);
    EXPECT_EQ(b.LetztesZeichen, 'x');
    EXPECT_EQ(ZeileText(v, 1, 73, 8), " 9: 6: 1");
}

TEST_F(BildschirmTest, KopfzeilenzusatzRechtsImTitelfeld) {
    k.uhr.zeit = {1995, 3, 4, 9, 5, 58, 6};
    b.Kopfzeile = " Kalender aufbauen";
    b.KopfzeileZusatz = "Verzeichnis kal/D/";
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1), " Kalender aufbauen" + std::string(22, ' ') + "Verzeichnis kal/D/  4. 3.1995 /  9: 5:58");
    // Too long for the room: the end of the path stays, after a blank.
    b.KopfzeileZusatz = "Verzeichnis /home/anna/projekte/planung/kalender/laender/BAY/";
    KopfzeileZeigen(b);
    EXPECT_EQ(ZeileText(v, 1, 1, 59), " Kalender aufbauen ...ojekte/planung/kalender/laender/BAY/ ");
    EXPECT_EQ(v.Attribut(40, 1), 0x70);
}

TEST_F(BildschirmTest, BitteTasteVerwirftVorausGetipptes) {
    // Keys typed ahead are dropped: the prompt waits for a fresh key.
    k.kopflos.Tippen("ab");
    try {
        BitteTaste(b);
        FAIL() << "a key typed ahead ended the wait";
    } catch (const SkriptLeer&) {
        EXPECT_EQ(ZeileText(v, 25, 58, 20), "Bitte Taste drücken!");
    }
    // A key pressed after the prompt appeared is read; the line is cleared.
    k.kopflos.Pause(1).Tippen("x");
    BitteTaste(b);
    EXPECT_EQ(k.kopflos.Uebrig(), 0u);
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(v, 25)), "");
}

TEST_F(BildschirmTest, ArbeitsflaecheLoeschenLaesstStatuszeile) {
    TextSchreiben(b, 1, 10, 7, "Inhalt");
    TextSchreiben(b, 1, 25, 7, "Statuszeile");
    b.Kopfzeile = "VQ-TEST";
    Fenster(b, 10, 5, 40, 20);
    ArbeitsflaecheLoeschen(b);
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(v, 10)), "");
    EXPECT_EQ(ZeileText(v, 25, 1, 11), "Statuszeile");
    EXPECT_EQ(ZeileText(v, 1, 1, 7), "VQ-TEST");
    EXPECT_TRUE(b.KopfzeileAktiv);
    EXPECT_EQ(v.FensterX1(), 1);
    EXPECT_EQ(v.FensterY1(), 1);
    EXPECT_EQ(v.FensterX2(), 80);
    EXPECT_EQ(v.FensterY2(), 25);
}

TEST_F(BildschirmTest, StatusmeldungPiepstUndWartetNicht) {
    AttributSetzen(b, 1, 25, 80, 0x1F);
    Fehler(b, "Tag ist falsch");
    EXPECT_EQ(ZeileText(v, 25).substr(0, 24), "Fehler:   Tag ist falsch");
    EXPECT_EQ(v.Attribut(1, 25), 0x1F);
    EXPECT_EQ(v.Piepser(), 1);
    Hinweis(b, std::string(100, 'x'));
    EXPECT_EQ(ZeileText(v, 25), "Hinweis:  " + std::string(70, 'x'));
}

TEST_F(BildschirmTest, AbfrageZeigtAntwortUndStelltCursorZurueck) {
    GeheZu(b, 10, 5);
    k.kopflos.Tippen("j");
    EXPECT_EQ(Abfrage(b, "Sichern?"), 'j');
    EXPECT_EQ(ZeileText(v, 25, 1, 9), "Sichern?j");
    EXPECT_EQ(v.CursorX(), 10);
    EXPECT_EQ(v.CursorY(), 5);
}

TEST_F(BildschirmTest, MeldungsfensterGibtGrossbuchstabenUndRaeumtAuf) {
    k.kopflos.Tippen("n");
    EXPECT_EQ(Meldung(b, 2, "Erste\rZweite Zeile\rDritte"), 'N');
    // The box is gone again; during the wait it showed all three lines.
    ASSERT_NE(k.kopflos.zuletztGezeigt, nullptr);
    EXPECT_FALSE(BildschirmEnthaelt(v, "Zweite Zeile"));
}

TEST_F(BildschirmTest, MeldungsboxZeigtZeilenWaehrendSieWartet) {
    try {
        Meldung(b, 1, "Erste\rZweite Zeile\rDritte");  // the script is empty: the wait fails with the screen
        FAIL();
    } catch (const SkriptLeer& e) {
        // Each CR starts a new line: three rows one below the other.
        std::vector<std::string> zeilen;
        std::istringstream schirm(e.what());
        for (std::string z; std::getline(schirm, z);) zeilen.push_back(z);
        const auto erste = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.find("Erste") != std::string::npos; });
        ASSERT_NE(erste, zeilen.end());
        ASSERT_LT(erste + 2, zeilen.end());
        EXPECT_EQ(erste->find("Zweite"), std::string::npos);
        EXPECT_NE((erste + 1)->find("Zweite Zeile"), std::string::npos);
        EXPECT_EQ((erste + 1)->find("Dritte"), std::string::npos);
        EXPECT_NE((erste + 2)->find("Dritte"), std::string::npos);
    }
}

TEST_F(BildschirmTest, CursorVersteckenSetztIhnUnterDieLetzteZeile) {
    GeheZu(b, 20, 10);
    CursorVerstecken(b);
    EXPECT_EQ(v.HardwareY(), 26);
}

TEST_F(BildschirmTest, RahmenFensterMachtInnenraumZumFenster) {
    TextSchreiben(b, 1, 1, 7, std::string(80, 'x'));
    RahmenFenster(b, 5, 3, 75, 15);
    EXPECT_EQ(ZeileText(v, 3, 5, 3), "╔══");
    EXPECT_EQ(ZeileText(v, 15, 74, 2), "═╝");
    EXPECT_EQ(ZeileText(v, 9, 5, 2), "║ ");
    EXPECT_EQ(v.FensterX1(), 6);
    EXPECT_EQ(v.FensterY2(), 14);
    RahmenFenster(b, 1, 1, 10, 3);  // too flat: only the row inside is blanked
    EXPECT_EQ(ZeileText(v, 2, 1, 10), "║        ║");
}

TEST_F(BildschirmTest, ZahlLesenLiestZahlUmDieSpalte) {
    TextEinsetzen(b, 1, 5, " 1234 x 56 1234567");
    EXPECT_EQ(ZahlLesen(b, 4, 5), 1234);   // starts left of x, inside the number
    EXPECT_EQ(ZahlLesen(b, 2, 5), 1234);
    EXPECT_EQ(ZahlLesen(b, 9, 5), 56);
    EXPECT_EQ(ZahlLesen(b, 7, 5), 0);
    EXPECT_EQ(ZahlLesen(b, 12, 5), 0);     // 123456: more than 16 bits
}

