/*
 * Checks the two halves of the sideways print: StreifenLesen cuts a print file into strips of
 * lines held in a Druckraster, and StreifenDruck turns the strips into printer graphics. A strip
 * goes out column by column, and within a column from the last line to the first, so the text
 * reads correctly once the paper is turned. Expected bytes are put together from Bandkopf, Muster
 * and Vorschub, or the output is read back into text with Lesen. Unterbrechung stops a print at a
 * chosen character.
 */
#include "querdruck/streifen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "querdruck/zeichensatz.hpp"
#include "tests/hilfe/querbild.hpp"

using namespace vq;

namespace {

using Streifen = std::vector<std::string>;

// The used lines of every strip read from a file, without trailing blanks
// and without the empty lines at a strip's end.
std::vector<Streifen> AlleStreifen(std::string_view datei, int zeilen, int laenge) {
    std::vector<Streifen> alle;
    // The reader lives across the strips because it keeps the place in the file. The grid is
    // reused too, so a short last strip also shows that old lines are cleared: "L3" must not be
    // followed by the earlier "L2".
    Streifenleser leser(datei);
    Druckraster raster;
    while (!leser.dateiEnde && StreifenLesen(leser, raster, zeilen, laenge)) {
        Streifen s;
        for (int z = 1; z <= zeilen; ++z) {
            // Lines and columns count from 1. For a blank line find_last_not_of gives npos, and
            // npos + 1 is 0, so the line becomes empty.
            std::string zeile;
            for (int sp = 1; sp <= laenge; ++sp) zeile += static_cast<char>(raster.Zeichen(z, sp));
            s.push_back(zeile.substr(0, zeile.find_last_not_of(' ') + 1));
        }
        while (!s.empty() && s.back().empty()) s.pop_back();
        alle.push_back(s);
    }
    return alle;
}

// The print file as the planner writes it: lines of equal length, CR LF.
std::string Druckdatei(const std::vector<std::string>& zeilen) {
    std::string d;
    for (const std::string& z : zeilen) d += z + "\r\n";
    return d;
}

std::string Muster(char c) {
    // Built from iterators, so zero bytes in the pattern are kept.
    const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
    return {m.begin(), m.end()};
}

std::string Bandkopf(int zeilen) {
    // Each line takes 9 bytes across the band, and the count is sent low byte first: 50 lines give
    // 450 = 1 * 256 + 194, so the bytes are 0xC2 and 0x01.
    const int n = zeilen * 9;
    return {'\x1b', 'K', static_cast<char>(n % 256), static_cast<char>(n / 256)};
}

// The literal is split after \x1b because a hex escape takes in all hex digits that follow, and
// the "3" would become part of it.
const std::string Vorschub =
    "\x1b"
    "3\x15\r\n";

test::Querbild Lesen(const std::string& bildbytes) {
    // The reader expects a whole print, so the set-up and the end are put around the strips.
    const std::string ganz =
        std::string(QuerReset) + std::string(QuerSeitenlaenge) + bildbytes + std::string(QuerSchluss);
    return test::QuerbildLesen(ganz, Querzeichensatz());
}

// Stops as told after a number of characters.
class Unterbrechung : public Speicherausgabe {
public:
    // The counters start at 0 and only rise, so -1 never matches and that kind of stop stays off.
    int escNach = -1, aufgebenBei = -1;
    // Asked before a character is sent; false means the user gives up.
    bool DruckerPruefen() override { return ++geprueft != aufgebenBei; }
    // Asked after a character has been sent.
    bool EscGedrueckt() override { return ++gefragt == escNach; }
    int geprueft = 0, gefragt = 0;
};

}  // namespace

TEST(StreifenLesen, Leseregeln) {
    struct Fall {
        const char* was;
        std::string datei;
        int zeilen, laenge;
        std::vector<Streifen> erwartet;
    };
    // Two rules explain most results. The last two bytes are left out, so "ABC\nDE\n" loses "E\n"
    // and ends in "D". A line that reaches the full length is cut, and a line end right behind the
    // cut belongs to it: with length 3, "ABC\r\n\r\nD\r\n" gives "ABC", one empty line and "D".
    // That also holds when the cut falls on the last line of a strip.
    const Fall faelle[] = {
        {"CR LF ends one line", "AB\r\nCD\r\n", 5, 10, {{"AB", "CD"}}},
        {"the last two bytes are never read", "AB\r\nCDE", 5, 10, {{"AB", "C"}}},
        {"a long line goes on in the next", "ABCDE\r\nF\r\n", 5, 3, {{"ABC", "DE", "F"}}},
        {"CR LF right after the cut adds no line", "ABC\r\nDEF\r\nG\r\n", 5, 3, {{"ABC", "DEF", "G"}}},
        {"LF alone after the cut adds no line", "ABC\nDE\n", 5, 3, {{"ABC", "D"}}},
        {"Ctrl-Z ends the file",
         "AB\r\nC\x1a"
         "D\r\nEF\r\n",
         5,
         10,
         {{"AB", "C"}}},
        {"empty lines stay", "A\r\n\r\n\r\nB\r\n", 5, 10, {{"A", "", "", "B"}}},
        {"an empty line after a cut stays", "ABC\r\n\r\nD\r\n", 5, 3, {{"ABC", "", "D"}}},
        {"LF alone and CR alone end lines", "A\nB\rC\r\n", 5, 10, {{"A", "B", "C"}}},
        {"strips of two lines", "L1\r\nL2\r\nL3\r\n", 2, 10, {{"L1", "L2"}, {"L3"}}},
        {"a cut at the end of a strip: its CR LF in the next", "AB\r\nCD\r\n", 1, 2, {{"AB"}, {"CD"}}},
        {"nothing left for a further strip", "AB\r\nCD", 1, 10, {{"AB"}}},
        {"three bytes: one is read", "A\r\n", 5, 10, {{"A"}}},
        {"two bytes: nothing", "AB", 5, 10, {}},
        {"empty file", "", 5, 10, {}},
        {"Ctrl-Z first",
         "\x1a"
         "AB\r\n",
         5,
         10,
         {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(AlleStreifen(f.datei, f.zeilen, f.laenge), f.erwartet) << f.was;
}

TEST(StreifenLesen, SteuerzeichenWerdenGespeichert) {
    Streifenleser leser("A\tB\x01\r\n");
    Druckraster raster;
    ASSERT_TRUE(StreifenLesen(leser, raster, 3, 10));
    // A tab takes one cell and is not expanded, so "B" stays in column 3.
    EXPECT_EQ(raster.Zeichen(1, 2), '\t');
    EXPECT_EQ(raster.Zeichen(1, 4), 1);
    // The arguments are the column and the number of lines. The control character alone makes
    // column 2 count as used.
    EXPECT_TRUE(raster.SpalteBelegt(2, 3));
    EXPECT_FALSE(raster.SpalteBelegt(5, 3));
}

TEST(StreifenDrucken, BandFuerBandVonDerLetztenZeileZurErsten) {
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck("AB\r\nC\r\n", 2, 3, aus), Druckstopp::Keiner);
    const std::string erwartet = Bandkopf(2) + Muster('C') + Muster('A') + Vorschub +  // column 1
                                 Bandkopf(2) + Muster(' ') + Muster('B') + Vorschub +  // column 2
                                 Vorschub +                                            // column 3: blank
                                 "\f";
    EXPECT_EQ(aus.bytes, erwartet);
}

TEST(StreifenDrucken, FuenfzigZeilenMalHundertzwanzig) {
    const std::vector<std::string> zeilen(50, std::string(120, 'x'));
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck(Druckdatei(zeilen), 50, 120, aus), Druckstopp::Keiner);
    // 120 bands of 4 header bytes, 50 * 9 = 450 pattern bytes and the feed, plus one form feed for
    // the strip. The lines are exactly 120 long, so an extra empty line after each cut would show
    // up here as a second strip.
    EXPECT_EQ(aus.bytes.size(), 120 * (4 + 450 + Vorschub.size()) + 1);
    EXPECT_EQ(Bandkopf(50), std::string("\x1bK\xc2\x01"));
    EXPECT_EQ(std::count(aus.bytes.begin(), aus.bytes.end(), '\f'), 1);
    EXPECT_EQ(aus.bytes.back(), '\f');
    const test::Querbild bild = Lesen(aus.bytes);
    EXPECT_EQ(bild.fehler, "");
    ASSERT_EQ(bild.streifen.size(), 1u);
    EXPECT_EQ(bild.streifen[0], zeilen);
}

TEST(StreifenDrucken, DieEinundfuenfzigsteZeileAmRechtenRandDesZweitenStreifens) {
    std::vector<std::string> zeilen(51, std::string(4, 'x'));
    zeilen[50] = "LAST";
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck(Druckdatei(zeilen), 50, 4, aus), Druckstopp::Keiner);
    const std::size_t bandLaenge = 4 + 450 + Vorschub.size();
    // Skips the four bands of the first strip and its form feed.
    const std::string zweiter = aus.bytes.substr(4 * bandLaenge + 1);
    ASSERT_EQ(zweiter.size(), 4 * bandLaenge + 1);
    for (int s = 0; s < 4; ++s) {
        const std::string band = zweiter.substr(static_cast<std::size_t>(s) * bandLaenge, bandLaenge);
        EXPECT_EQ(band, Bandkopf(50) + std::string(49 * 9, '\0') + Muster("LAST"[s]) + Vorschub) << s;
    }
    const test::Querbild bild = Lesen(aus.bytes);
    ASSERT_EQ(bild.streifen.size(), 2u);
    EXPECT_EQ(bild.streifen[1][0], "LAST");
    // Unused lines of a strip come back as blanks in full length, not as empty strings.
    EXPECT_EQ(bild.streifen[1][1], "    ");
}

TEST(StreifenDrucken, GedrehtStehtDieErsteZeileOben) {
    const std::vector<std::string> zeilen = {"Nr. Bezeichnung   |", "  1 Planung  ****.|", "  2 Bau       --**|"};
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck(Druckdatei(zeilen), 2, 19, aus), Druckstopp::Keiner);
    const test::Querbild bild = Lesen(aus.bytes);
    EXPECT_EQ(bild.fehler, "");
    EXPECT_TRUE(bild.mitSchluss);
    ASSERT_EQ(bild.streifen.size(), 2u);
    EXPECT_EQ(bild.streifen[0], (Streifen{zeilen[0], zeilen[1]}));
    EXPECT_EQ(bild.streifen[1], (Streifen{zeilen[2], std::string(19, ' ')}));
}

TEST(StreifenDrucken, JedesDruckbareZeichenKommtAlsEsSelbstZurueck) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (int c = 32; c <= 255; ++c) {
        // 127 and 255 are replaced by blanks, which keeps the count at 224 characters, or 7 full
        // lines of 32.
        zeile += static_cast<char>(c == 127 || c == 255 ? ' ' : c);
        // exchange hands over the full line and leaves an empty one for the next 32 characters.
        if (zeile.size() == 32) zeilen.push_back(std::exchange(zeile, {}));
    }
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck(Druckdatei(zeilen), 7, 32, aus), Druckstopp::Keiner);
    const test::Querbild bild = Lesen(aus.bytes);
    EXPECT_EQ(bild.fehler, "");
    ASSERT_EQ(bild.streifen.size(), 1u);
    EXPECT_EQ(bild.streifen[0], zeilen);
}

TEST(StreifenDrucken, EineGroesseUeberDasRasterHinausDrucktNichts) {
    // One below and one above each limit. Such a size sends no bytes at all, not even a form feed,
    // and still ends with Keiner.
    for (const auto& [zeilen, laenge] : {std::pair{0, 10}, std::pair{84, 10}, std::pair{5, 0}, std::pair{5, 845}}) {
        Speicherausgabe aus;
        EXPECT_EQ(StreifenDruck("AB\r\nCD\r\n", zeilen, laenge, aus), Druckstopp::Keiner);
        EXPECT_EQ(aus.bytes, "") << zeilen << " x " << laenge;
    }
    Speicherausgabe aus;
    StreifenDruck(std::string(844, 'x') + "\r\n\r\n", 83, 844, aus);
    // The largest size works: one line of text, but every band still has the full height of 83 * 9
    // = 747 bytes.
    EXPECT_EQ(aus.bytes.size(), 844 * (4 + 83 * 9 + Vorschub.size()) + 1);
}

TEST(StreifenDrucken, SteuerzeichenDruckenLeereZellen) {
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck("\t\r\n\r\n", 1, 2, aus), Druckstopp::Keiner);
    // Column 1 counts as used because of the tab, so it gets a full band of zeros; the empty
    // column 2 gets only the feed.
    EXPECT_EQ(aus.bytes, Bandkopf(1) + std::string(9, '\0') + Vorschub + Vorschub + "\f");
}

TEST(StreifenDrucken, EscFuelltDasBandMitLeerenSpaltenUndEndet) {
    Unterbrechung aus;
    aus.escNach = 2;
    EXPECT_EQ(StreifenDruck("AB\r\nCD\r\nEF\r\n", 3, 2, aus), Druckstopp::Esc);
    // Esc is seen after "E" and "C". The 9 zeros stand for "A", completing the 27 bytes announced;
    // neither the line feed nor the form feed follows.
    EXPECT_EQ(aus.bytes, Bandkopf(3) + Muster('E') + Muster('C') + std::string(9, '\0'));
}

TEST(StreifenDrucken, AufgebenEndetSofortOhneSeitenvorschub) {
    Unterbrechung aus;
    aus.aufgebenBei = 5;
    EXPECT_EQ(StreifenDruck("ABX\r\nCDY\r\n", 2, 3, aus), Druckstopp::Aufgegeben);
    // Checks 1 to 4 let "C", "A", "D" and "B" through, and the fifth stops before "Y". The third
    // header is already out by then, and unlike with Esc its 18 bytes are not filled up.
    EXPECT_EQ(aus.bytes, Bandkopf(2) + Muster('C') + Muster('A') + Vorschub + Bandkopf(2) + Muster('D') + Muster('B') +
                             Vorschub + Bandkopf(2));
    EXPECT_EQ(aus.geprueft, 5);
}
