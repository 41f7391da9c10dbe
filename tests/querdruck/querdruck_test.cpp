/*
 * Runs the print dialogue on a headless platform: scripted keys answer the questions, q.status
 * plays the printer, and the bytes sent land in a file in the working directory. A normal run asks
 * first, then sends the set-up, the strips and the end sequence. The expected strips come from
 * StreifenDruck writing to memory, so these tests cover the dialogue, the order of the parts and
 * the ways to stop. Keys must be scripted in the order the run reads them, because waiting for a
 * key after the script has run out throws SkriptLeer.
 */
#include "querdruck/querdruck.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plattform/kopflos.hpp"
#include "querdruck/streifen.hpp"
#include "querdruck/zeichensatz.hpp"
#include "tests/hilfe/querbild.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

const std::string Anfang = std::string(QuerReset) + std::string(QuerSeitenlaenge);
// Three lines of exactly 15 characters, the length set in the fixture. With 2 lines per strip they
// make two strips, the second holding only one line.
const std::string Datei = "Nr. Bezeichnung\r\n  1 Planung ***\r\n  2 Bau      -*\r\n";
const Taste J = tasten::Zeichen('J');

// Binary mode keeps CR LF as written, and the temporary stream closes at the end of the statement,
// so the content is on disk before the run reads it.
void Schreiben(const std::string& name, const std::string& inhalt) { std::ofstream(name, std::ios::binary) << inhalt; }

std::string Muster(char c) {
    const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
    return {m.begin(), m.end()};
}

// The order of the members matters: wd sets the current directory, b uses k.p and q uses b. They
// are constructed before SetUp writes SYSTEM.VQ, so the settings can only be read during the run.
struct QuerdruckTest : ::testing::Test {
    test::Arbeitsverzeichnis wd;
    KopflosePlattform k;
    Bildschirm b{k.p};
    Querdruck q{b, {"A1", 2, 15, "DRUCK\\"}};

    void SetUp() override {
        Schreiben("SYSTEM.VQ", "FIRMA1=Test\r\nDRPORT=lpt1.out\r\nENDEVQ");
        std::filesystem::create_directory("DRUCK");
        Schreiben("DRUCK/NETA1.DRU", Datei);
    }
    std::string Gedruckt() const { return test::DateiInhalt("lpt1.out"); }
    // What a whole print of the file sends between the set-up and the end.
    static std::string Streifen(const std::string& datei, int zeilen, int laenge) {
        Speicherausgabe aus;
        StreifenDruck(datei, zeilen, laenge, aus);
        return aus.bytes;
    }
};

}  // namespace

TEST_F(QuerdruckTest, DruckNachDerFrage) {
    std::string gezeigt;
    int gefragt = 0;
    q.status = [&] {
        // The first status check belongs to the question; the second comes just before the first
        // character, when the print screen must already be visible.
        if (++gefragt == 2) gezeigt = BildschirmText(*k.kopflos.zuletztGezeigt);  // the first character
        return DruckerBereitStatus;
    };
    k.kopflos.Drueck(J);
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_EQ(q.fehler, "");
    // "Esc = Abbruch" has 13 characters, and 13 + 67 blanks fill the 80 columns between the bars.
    EXPECT_NE(gezeigt.find("|Esc = Abbruch" + std::string(67, ' ') + "|"), std::string::npos) << gezeigt;
    EXPECT_EQ(gezeigt.find("Ist Drucker"), std::string::npos) << "the question is gone while it prints";
    const std::string bytes = Gedruckt();
    EXPECT_EQ(bytes, Anfang + Streifen(Datei, 2, 15) + std::string(QuerSchluss));
    const test::Querbild bild = test::QuerbildLesen(bytes, Querzeichensatz());
    EXPECT_EQ(bild.fehler, "");
    EXPECT_TRUE(bild.mitSchluss);
    ASSERT_EQ(bild.streifen.size(), 2u);
    EXPECT_EQ(bild.streifen[0], (std::vector<std::string>{"Nr. Bezeichnung", "  1 Planung ***"}));
    EXPECT_EQ(bild.streifen[1][0], "  2 Bau      -*");
    EXPECT_EQ(ZeileText(k.p.video, 25), std::string(80, ' '));  // the screen is cleared at the end
}

TEST_F(QuerdruckTest, DieFrageMitNeinDrucktNichts) {
    k.kopflos.Tippen("n");
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    // The output file is not even created, so the printer port is opened only after the question
    // is answered with yes.
    EXPECT_FALSE(std::filesystem::exists("lpt1.out"));
}

TEST_F(QuerdruckTest, OhneSystemVqGehtDerDruckNachLpt1Prn) {
    std::filesystem::remove("SYSTEM.VQ");
    k.kopflos.Drueck(J);
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_EQ(test::DateiInhalt("LPT1.PRN"), Anfang + Streifen(Datei, 2, 15) + std::string(QuerSchluss));
}

TEST_F(QuerdruckTest, FehlendeDateiWirdMitNamenGemeldet) {
    q.par.projektnummer = "ZZ";
    k.kopflos.Drueck(J);
    std::string schirm;
    try {
        QuerdruckAusfuehren(q);
    } catch (const SkriptLeer& e) {
        schirm = e.what();  // it waits for a key
    }
    EXPECT_NE(schirm.find("Fehler:   Datei DRUCK/NETZZ.DRU nicht gefunden - Taste drücken"), std::string::npos)
        << schirm;

    // A fresh platform with a new script repeats the run, this time with Enter to acknowledge the
    // message. The parameters are copied, so the number is still "ZZ".
    KopflosePlattform k2;
    Bildschirm b2{k2.p};
    Querdruck q2{b2, q.par};
    std::filesystem::remove("lpt1.out");
    k2.kopflos.Drueck(J).Drueck(tasten::Enter);
    EXPECT_EQ(QuerdruckAusfuehren(q2), 1);
    EXPECT_TRUE(k2.kopflos.SkriptLeerGelaufen());
    EXPECT_EQ(q2.fehler, "Datei DRUCK/NETZZ.DRU nicht gefunden");
    // The set-up goes out before the missing file is noticed, and the end sequence still follows,
    // although the run returns 1.
    EXPECT_EQ(Gedruckt(), Anfang + std::string(QuerSchluss));
}

TEST_F(QuerdruckTest, WenigerAlsDreiBytesDruckenNichts) {
    // The last two bytes of a print file are never read, so two bytes leave no strip and no form
    // feed either.
    Schreiben("DRUCK/NETA1.DRU", "\r\n");
    k.kopflos.Drueck(J);
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_EQ(Gedruckt(), Anfang + std::string(QuerSchluss));
}

TEST_F(QuerdruckTest, EscBeendetDenDruckMitReset) {
    k.kopflos.Drueck(J).Drueck(tasten::Esc);
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    // The header announces 2 lines * 9 = 18 bytes (0x12). Column 1 starts with the lower line,
    // whose first character is a blank; Esc then fills the other 9 bytes with zeros, so the
    // printer gets the full count before the end sequence.
    const std::string band = "\x1bK\x12" + std::string(1, '\0') + Muster(' ') + std::string(9, '\0');
    EXPECT_EQ(Gedruckt(), Anfang + band + std::string(QuerSchluss));
    EXPECT_EQ(ZeileText(k.p.video, 25), std::string(80, ' '));
}

TEST_F(QuerdruckTest, EineAndereTasteTutNichts) {
    k.kopflos.Drueck(J).Tippen("x");
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());
    EXPECT_EQ(Gedruckt(), Anfang + Streifen(Datei, 2, 15) + std::string(QuerSchluss));
}

TEST_F(QuerdruckTest, AufgebenImDruckEndetOhneSeitenvorschubUndReset) {
    Schreiben("DRUCK/NETA1.DRU", "AB\r\nCD\r\n");
    q.par.laenge = 2;
    int gefragt = 0;
    // The question's check, the two characters of column 1, then the printer goes off.
    q.status = [&] { return ++gefragt <= 3 ? DruckerBereitStatus : std::uint8_t{0x48}; };
    // The pause keeps the "n" from the look for Esc after each character.
    k.kopflos.Drueck(J).Pause(0).Tippen("n");
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_TRUE(q.DruckerAbbruch);
    const std::string kopf = "\x1bK\x12" + std::string(1, '\0');
    // Column 1 is complete and the header of column 2 is already sent when the check before "D"
    // fails. Giving up sends nothing more, not even the end sequence.
    EXPECT_EQ(Gedruckt(), Anfang + kopf + Muster('C') + Muster('A') +
                              "\x1b"
                              "3\x15\r\n" +
                              kopf);
}

TEST_F(QuerdruckTest, NachDerPapiermeldungGehtDerDruckWeiter) {
    Schreiben("DRUCK/NETA1.DRU", "ABX\r\nCDY\r\n");
    q.par.laenge = 3;
    int gefragt = 0;
    std::string gezeigt;
    // The question's check, column 1, then out of paper once in column 2.
    q.status = [&] {
        // Check 1 is the question, 2 and 3 are "C" and "A", 4 reports no paper before "D", 5
        // repeats it after Enter, 6 is "B" and 7 starts column 3.
        ++gefragt;
        if (gefragt == 7) gezeigt = BildschirmText(*k.kopflos.zuletztGezeigt);  // column 3
        return gefragt == 4 ? std::uint8_t{0x28} : DruckerBereitStatus;
    };
    k.kopflos.Drueck(J).Pause(0).Drueck(tasten::Enter);
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());
    // The same bytes as an undisturbed print: the character held up by the message is neither lost
    // nor sent twice.
    EXPECT_EQ(Gedruckt(), Anfang + Streifen("ABX\r\nCDY\r\n", 2, 3) + std::string(QuerSchluss));
    EXPECT_EQ(gezeigt.find("Papier"), std::string::npos) << gezeigt;
    EXPECT_NE(gezeigt.find("|Esc = Abbruch "), std::string::npos) << gezeigt;
}

TEST_F(QuerdruckTest, DruckerAusVorDemDruck) {
    q.status = [] { return DruckerNichtVerbunden; };
    k.kopflos.Drueck(J).Tippen("n");  // the question, then "Drucker nicht angeschlossen!"
    EXPECT_EQ(QuerdruckAusfuehren(q), 0);
    EXPECT_FALSE(std::filesystem::exists("lpt1.out"));
}
