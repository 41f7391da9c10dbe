// The help viewer: topics found and shown page by page, missing topics and
// a missing file, help beside a field on F1, and the planner's own help file.
#include "planer/masken/hilfe.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/feld.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "gemeinsam/eingabefeld.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {
namespace {

using tasten::Enter;
using tasten::Esc;

// Topic 2 has thirty numbered lines; the frame 10,5-70,20 holds 14.
std::string Hilfetext() {
    std::string t = "Kopfzeile ohne Marke\r\n!0001 10 05 70 20\r\nErstes Thema\r\n!0002 10 05 70 20\r\n";
    for (int i = 1; i <= 30; ++i) t += "Zeile " + std::to_string(i) + "\r\n";
    t += "!0004 50 05 79 09\r\nSchmal 1\r\nSchmal 2\r\nSchmal 3\r\nSchmal 4\r\n!9999\r\n";
    return t;
}

struct Hilfe : ::testing::Test, Testplaner {
    Arbeitsverzeichnis verzeichnis;
    void SetUp() override {
        DateiSchreibenSicher("HILFE.HLP", Hilfetext());
        HilfeZuruecksetzen(pl);
        pl.hilfe.Hilfedatei = "HILFE.HLP";
        AttributWeiss(pl.bildschirm);
    }
    Kopflos& tasten() { return kp.kopflos; }
    const Videospeicher& video() { return kp.p.video; }
    std::string Zeile(int y, int x = 1, int n = 80) { return ZeileText(video(), y, x, n); }
    std::string Zeigen(int thema) {
        HilfethemaSetzen(pl, thema);
        return BildschirmBeimWarten([&] { HilfeZeigen(pl); });
    }
};

TEST_F(Hilfe, ThemaImRahmenDerMarke) {
    HilfethemaSetzen(pl, 1);
    HilfeZeigen(pl);
    EXPECT_TRUE(pl.hilfe.HilfefensterOffen);
    EXPECT_EQ(Zeile(5, 10, 2), "╔═");
    EXPECT_EQ(Zeile(20, 70, 1), "╝");
    EXPECT_EQ(Zeile(6, 11, 12), "Erstes Thema");
    EXPECT_EQ(video().Attribut(11, 6), 0x6F);  // white on brown
    EXPECT_EQ(video().Attribut(69, 19), 0x6F);
    EXPECT_EQ(Zeile(20, 11, 5), "═════");
    // Output window, attribute and cursor as before.
    EXPECT_EQ(video().FensterX1(), 1);
    EXPECT_EQ(video().FensterY2(), 25);
    EXPECT_EQ(video().textAttribut, 15);
}

// The interior holds 14 lines; the question stands in the bottom frame from
// column 37; the next page keeps the last line of the one before at its top.
TEST_F(Hilfe, BlaetternBehaeltDieLetzteZeileOben) {
    const std::string erste = Zeigen(2);
    EXPECT_NE(erste.find("Zeile 14"), std::string::npos) << erste;
    EXPECT_EQ(erste.find("Zeile 15"), std::string::npos) << erste;
    EXPECT_EQ(Zeile(6, 11, 6), "Zeile ");
    EXPECT_EQ(Zeile(20, 37, 32), "Tastendruck = weiter; Esc = Ende");

    tasten().Tippen(" ");
    const std::string zweite = Zeigen(2);  // from the start again; one key for the second page
    EXPECT_EQ(Zeile(6, 11, 8), "Zeile 14") << zweite;
    EXPECT_EQ(Zeile(19, 11, 8), "Zeile 27") << zweite;

    tasten().Tippen("  ");
    HilfeZeigen(pl);  // two pages again, then the window scrolls on by the three lines left
    EXPECT_EQ(Zeile(6, 11, 8), "Zeile 17");
    EXPECT_EQ(Zeile(19, 11, 8), "Zeile 30");
    EXPECT_EQ(Zeile(20, 37, 5), "═════");  // the bottom frame drawn again
    EXPECT_TRUE(pl.hilfe.HilfefensterOffen);
}

TEST_F(Hilfe, EscBeiDerFrageZeigtNichtsMehrUndLaesstDasFenster) {
    tasten().Drueck(Esc);
    HilfethemaSetzen(pl, 2);
    HilfeZeigen(pl);
    EXPECT_EQ(Zeile(6, 11, 8), "Zeile 1 ");
    EXPECT_EQ(Zeile(19, 11, 8), "Zeile 14");
    EXPECT_TRUE(pl.hilfe.HilfefensterOffen);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    // The rest of the topic was read unseen: the next topic is found from here.
    HilfethemaSetzen(pl, 4);
    tasten().Tippen(" ");
    HilfeZeigen(pl);  // three lines, the key, and the fourth scrolls in
    EXPECT_EQ(Zeile(6, 51, 8), "Schmal 2");
    EXPECT_EQ(Zeile(8, 51, 8), "Schmal 4");
}

// A frame narrower than 33 columns asks on the status line.
TEST_F(Hilfe, SchmalerRahmenFragtInDerStatuszeile) {
    const std::string bild = Zeigen(4);
    EXPECT_EQ(Zeile(25, 1, 32), "Tastendruck = weiter; Esc = Ende");
    EXPECT_EQ(Zeile(6, 51, 8), "Schmal 1");
    EXPECT_EQ(Zeile(8, 51, 8), "Schmal 3");
}

TEST_F(Hilfe, FehlendesThemaZwischenZweienOhneFenster) {
    const std::string bild = Zeigen(3);
    EXPECT_NE(bild.find("Hilfe-Text nicht gefunden"), std::string::npos) << bild;
    tasten().Drueck(Enter);
    HilfeZeigen(pl);
    EXPECT_FALSE(pl.hilfe.HilfefensterOffen);
    EXPECT_EQ(Zeile(5, 10, 2), "  ");
}

// The last line of the file is never shown: a marker there has no text.
TEST_F(Hilfe, ThemaAufDerLetztenZeileGiltAlsFehlend) {
    const std::string bild = Zeigen(9999);
    EXPECT_NE(bild.find("Hilfe-Text nicht gefunden"), std::string::npos) << bild;
}

TEST_F(Hilfe, FruehereThemenWerdenVonVornGesucht) {
    tasten().Drueck(Esc);
    HilfethemaSetzen(pl, 2);
    HilfeZeigen(pl);
    HilfethemaSetzen(pl, 1);
    HilfeZeigen(pl);  // the window of topic 2 is closed first
    EXPECT_EQ(Zeile(6, 11, 12), "Erstes Thema");
    EXPECT_EQ(Zeile(7, 11, 7), "       ");
}

TEST_F(Hilfe, FehlendeDatei) {
    pl.hilfe.Hilfedatei = "GIBTESNICHT.HLP";
    const std::string bild = Zeigen(1);
    EXPECT_NE(bild.find("Hilfe-Datei nicht gefunden"), std::string::npos) << bild;
}

TEST_F(Hilfe, FehlerhafteMarkeWirdGemeldet) {
    DateiSchreibenSicher("HILFE.HLP", "!0001 xx 05 70 20\r\nText\r\n!9999\r\n");
    const std::string bild = Zeigen(1);
    EXPECT_NE(bild.find("Hilfe-Text nicht lesbar:"), std::string::npos) << bild;
    DateiSchreibenSicher("HILFE.HLP", "!0001 70 05 10 20\r\nText\r\n!9999\r\n");
    HilfeZuruecksetzen(pl);
    const std::string zweites = Zeigen(1);
    EXPECT_NE(zweites.find("Hilfe-Text nicht lesbar:"), std::string::npos) << zweites;
}

// F1 in a field shows the topic beside it; typing goes on in the same
// field; the next field closes the window and the screen below comes back.
TEST_F(Hilfe, FeldBearbeitenZeigtDasThemaNebenDemFeld) {
    TextSchreiben(pl.bildschirm, 11, 6, 0x07, "darunter");
    TextSchreiben(pl.bildschirm, 1, 25, 0x70, "Statuszeile des Feldes");
    tasten().Tippen("ab").Drueck(tasten::F(1)).Tippen("xy").Drueck(Enter);
    std::string text;
    HilfethemaSetzen(pl, 1);
    EXPECT_EQ(FeldBearbeiten(pl, {1, 1, 10, Feldart::Text}, text), Feldende::Fertig);
    EXPECT_EQ(text, "xy");
    EXPECT_EQ(Zeile(1, 1, 2), "xy");
    EXPECT_EQ(Zeile(6, 11, 12), "Erstes Thema");
    EXPECT_TRUE(pl.hilfe.HilfefensterOffen);
    EXPECT_EQ(Zeile(25, 1, 22), "Statuszeile des Feldes");  // the help cleared it; it came back

    tasten().Drueck(Enter);
    FeldBearbeiten(pl, {1, 2, 10, Feldart::Text}, text);
    EXPECT_FALSE(pl.hilfe.HilfefensterOffen);
    EXPECT_EQ(Zeile(6, 11, 8), "darunter");
    EXPECT_EQ(video().Attribut(11, 6), 0x07);
}

// While the help window is open the first Esc closes it alone: the field
// goes on, the screen below comes back; the next Esc leaves the field.
TEST_F(Hilfe, EscSchliesstZuerstNurDasHilfefenster) {
    TextSchreiben(pl.bildschirm, 11, 6, 0x07, "darunter");
    tasten().Tippen("ab").Drueck(tasten::F(1)).Drueck(Esc).Tippen("xy").Drueck(Enter);
    std::string text;
    HilfethemaSetzen(pl, 1);
    EXPECT_EQ(FeldBearbeiten(pl, {1, 1, 10, Feldart::Text}, text), Feldende::Fertig);
    EXPECT_EQ(text, "xy");
    EXPECT_FALSE(pl.hilfe.HilfefensterOffen);
    EXPECT_EQ(Zeile(6, 11, 8), "darunter");

    tasten().Drueck(tasten::F(1)).Drueck(Esc).Drueck(Esc);
    EXPECT_EQ(FeldBearbeiten(pl, {1, 1, 10, Feldart::Text}, text), Feldende::Abbruch);
    EXPECT_FALSE(pl.hilfe.HilfefensterOffen);
}

TEST_F(Hilfe, FehlendeDateiUndDasFeldGehtWeiter) {
    pl.hilfe.Hilfedatei = "GIBTESNICHT.HLP";
    tasten().Drueck(tasten::F(1)).Drueck(Enter).Tippen("7").Drueck(Enter);
    std::string text;
    HilfethemaSetzen(pl, 1);
    EXPECT_EQ(FeldBearbeiten(pl, {1, 1, 4, Feldart::Ganzzahl}, text), Feldende::Fertig);
    EXPECT_EQ(text, "7");
}

// F1 in the fields of the project selection, the master data and the
// calendar year dialog, with the planner's own help file.
struct HilfeInDenFeldern : PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        pl().hilfe.Hilfedatei = VQ_HILFEDATEI;
    }
    std::string Waehlen() {
        return BildschirmDann([&] { ProjektWaehlen(*pp); });
    }
};

TEST_F(HilfeInDenFeldern, ProjektnummerStammdatenUndKalenderjahre) {
    tasten().Drueck(tasten::F(1));
    std::string bild = Waehlen();
    EXPECT_NE(bild.find("Bis zu fünf Zeichen, Buchstaben A bis Z"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;  // the mask beside it stays

    tasten().Drueck(tasten::F(1)).Tippen("NEU\r").Tippen("j").Tippen("Brücke\r\r").Drueck(tasten::F(1));
    bild = Waehlen();
    EXPECT_NE(bild.find("Die Jahre, über die das Projekt läuft"), std::string::npos) << bild;
    EXPECT_EQ(bild.find("Bis zu fünf Zeichen"), std::string::npos) << bild;  // the earlier help is gone

    Kalender(1995);
    ProjektAnlegen("P1");
    tasten().Drueck(tasten::F(1)).Tippen("P1\r").Tippen("n").Drueck(tasten::F(1));
    bild = Waehlen();
    EXPECT_NE(bild.find("Für die Terminrechnung liest das"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Kalender für Jahr"), std::string::npos) << bild;
}

// The planner's own help file: every topic the fields ask for is there,
// in ascending order, with a frame on the screen and lines that fit it.
TEST(Hilfedatei, JedesThemaDerFelderIstDaUndPasstInSeinenRahmen) {
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(VQ_HILFEDATEI, inhalt)) << VQ_HILFEDATEI;
    const std::regex marke("!([0-9]{4}) ([0-9]{2}) ([0-9]{2}) ([0-9]{2}) ([0-9]{2})");
    std::set<int> themen;
    std::string vorige;
    int innenBreite = 80, innenHoehe = 0, zeilen = 0;
    // A topic whose last line fills a page would wait for a key with nothing more to show.
    const auto seitenPruefen = [&] {
        if (innenHoehe > 1 && zeilen >= innenHoehe) {
            EXPECT_NE((zeilen - innenHoehe) % (innenHoehe - 1), 0) << vorige << ": " << zeilen << " Zeilen";
        }
    };
    std::size_t start = 0;
    while (start < inhalt.size()) {
        const std::size_t ende = inhalt.find("\r\n", start);
        ASSERT_NE(ende, std::string::npos) << "Zeile ohne CR LF am Ende";
        const std::string zeile = inhalt.substr(start, ende - start);
        start = ende + 2;
        EXPECT_LE(zeile.size(), 80u) << zeile;
        std::smatch m;
        if (!zeile.empty() && zeile[0] == '!') {
            seitenPruefen();
            zeilen = 0;
            if (zeile.substr(0, 5) == "!9999") continue;
            ASSERT_TRUE(std::regex_search(zeile, m, marke) && m.position(0) == 0) << zeile;
            EXPECT_GT(zeile.substr(0, 5), vorige);
            vorige = zeile.substr(0, 5);
            const int x1 = std::stoi(m[2]), y1 = std::stoi(m[3]), x2 = std::stoi(m[4]), y2 = std::stoi(m[5]);
            EXPECT_TRUE(x1 >= 1 && x2 <= 80 && y1 >= 2 && y2 <= 24 && x2 > x1 + 35 && y2 > y1 + 5) << zeile;
            innenBreite = x2 - x1 - 1;
            innenHoehe = y2 - y1 - 1;
            themen.insert(std::stoi(m[1]));
        } else {
            EXPECT_LE(static_cast<int>(zeile.size()), innenBreite) << zeile;
            ++zeilen;
        }
    }
    for (const int thema : hilfethema::Alle) EXPECT_TRUE(themen.count(thema)) << thema;
    // The last line is never shown: it is a marker, so every topic is seen whole.
    const std::size_t letzte = inhalt.rfind("\r\n", inhalt.size() - 3);
    EXPECT_EQ(inhalt.substr(letzte + 2, 5), "!9999");
}

}  // namespace
}  // namespace vq::test
