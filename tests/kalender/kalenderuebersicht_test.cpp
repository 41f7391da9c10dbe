/*
 * Checks how a year's days are laid out on the two-page screen overview and in the printed
 * calendar. Calendars built for D go through UebersichtPlaetze to screen positions, or through
 * DruckrasterFuellen into a grid that KalenderDruckzeilen turns into printer text. The print tests
 * split that text at its line ends and compare whole lines, including the control sequences for
 * bold.
 */
#include "kalender/kalenderuebersicht.hpp"

#include <gtest/gtest.h>

#include <set>

#include "kalender/kern/feiertage.hpp"
#include "plattform/cp437.hpp"

using namespace vq;

namespace {

Jahreskalender Gebaut(int jahr) {
    Jahreskalender k;
    KalenderMitVorschlag(k, jahr, "D");
    return k;
}

// A missing day is reported with ADD_FAILURE, since the fatal ASSERT macros cannot be used in a
// function that returns a value; the test then goes on with an empty place.
Tagesplatz Platz(const std::vector<Tagesplatz>& plaetze, int monat, int tag) {
    for (const Tagesplatz& p : plaetze)
        if (p.monat == monat && p.tag == tag) return p;
    ADD_FAILURE() << tag << "." << monat;
    return {};
}

// What follows the last line end becomes an element of its own, so text that ends in a line end
// yields an empty last string.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t pos = 0;
    for (std::size_t ende; (ende = text.find("\r\n", pos)) != std::string::npos; pos = ende + 2)
        z.push_back(text.substr(pos, ende - pos));
    z.push_back(text.substr(pos));
    return z;
}

// Cells are three characters wide, so the seven of a week make 21.
std::string Zellen(std::initializer_list<const char*> zellen) {
    std::string s;
    for (const char* z : zellen) s += z;
    return s;
}

}  // namespace

TEST(Uebersicht, Plaetze1995) {
    const std::vector<Tagesplatz> p = UebersichtPlaetze(Gebaut(1995));
    ASSERT_EQ(p.size(), 365u);
    const Tagesplatz neujahr = Platz(p, 1, 1);
    EXPECT_EQ(neujahr.reihe, 1);
    // Weekday columns are three apart and start at 1: Sunday is 1 + 6 * 3 = 19.
    EXPECT_EQ(UebersichtSpalte(neujahr), 19);  // under "So"
    EXPECT_EQ(UebersichtZeile(neujahr), 3);
    const Tagesplatz zweiter = Platz(p, 1, 2);
    EXPECT_EQ(zweiter.reihe, 2);
    EXPECT_EQ(UebersichtSpalte(zweiter), 1);
    // 1 January is alone in row 1 and each later row starts on a Monday, so 30 and 31 January
    // reach row 6.
    EXPECT_EQ(Platz(p, 1, 31).reihe, 6);
    EXPECT_EQ(Platz(p, 10, 1).reihe, 1);
    EXPECT_EQ(Platz(p, 10, 31).reihe, 6);
    EXPECT_EQ(Platz(p, 12, 1).wochentag, 5);
    EXPECT_EQ(Platz(p, 12, 31).reihe, 5);
    // February and May: the middle block; May in the lower half.
    const Tagesplatz mai = Platz(p, 5, 1);
    // Month blocks are 29 columns apart, so the third one, with September, starts at 58.
    EXPECT_EQ(mai.versatz, 29);
    EXPECT_EQ(UebersichtSpalte(mai), 30);  // Monday of the middle block
    // The first row of the lower half is ten lines below that of the upper half, 13 against 3.
    EXPECT_EQ(UebersichtZeile(mai), 13);
    EXPECT_EQ(Platz(p, 9, 30).versatz, 58);
    EXPECT_EQ(UebersichtSeite(6), 1);
    EXPECT_EQ(UebersichtSeite(7), 2);
}

TEST(Uebersicht, JederTagHatEinenEigenenPlatzAllerJahre) {
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        std::set<std::tuple<int, int, int>> belegt;
        for (const Tagesplatz& p : UebersichtPlaetze(Gebaut(jahr))) {
            if (p.tag == 1) {
                EXPECT_EQ(p.reihe, 1);
            }
            // Six rows are enough: a month of 31 days that starts on a Sunday takes 6 + 31 = 37 of
            // the 42 cells.
            ASSERT_GE(p.reihe, 1);
            ASSERT_LE(p.reihe, 6) << jahr << " " << p.tag << "." << p.monat;
            // insert reports false in second when the place is taken. The page belongs to the key
            // because the months of both half-years use the same columns and lines.
            EXPECT_TRUE(belegt.insert({UebersichtSeite(p.monat), UebersichtSpalte(p), UebersichtZeile(p)}).second);
            EXPECT_GE(UebersichtSpalte(p), 1);
            // The day number is two characters wide, so its second digit must fit as well.
            EXPECT_LE(UebersichtSpalte(p) + 1, 78);  // inside the frame's window
            EXPECT_LE(UebersichtZeile(p), 20);
        }
    }
}

TEST(Uebersicht, DruckrasterMitBeschaedigtenTagen) {
    Jahreskalender k = Gebaut(1995);
    // Neither value fits the grid of seven weekdays and six rows. Such a day has to stay blank
    // without disturbing its neighbours.
    k.Tage[5].Wochentag = 9;
    k.Tage[6].Woche = 99;
    const Druckraster r = DruckrasterFuellen(k);
    // The indexes are month, row and weekday, each counted from 0, so 1 January 1995, a Sunday in
    // row 1, is at [0][0][6].
    EXPECT_EQ(r[0][0][6].text, " 1");
    EXPECT_EQ(r[0][0][6].tageArt, 3);
    EXPECT_EQ(r[0][1][0].text, " 2");
    EXPECT_EQ(r[0][1][2].text, " 4");
    EXPECT_EQ(r[0][1][3].text, "  ");  // 5 January: no weekday 9
    EXPECT_EQ(r[0][1][4].text, "  ");  // 6 January: no row 99
    EXPECT_EQ(r[0][1][5].text, " 7");
    EXPECT_EQ(r[11][4][6].text, "31");
    EXPECT_EQ(r[11][5][0].text, "  ");
}

TEST(Druck, OhneFettdruckNurTextUndSeitenvorschub) {
    const Jahreskalender k = Gebaut(1995);
    Druckeinstellung e;
    e.fettdruck = false;
    const std::string text = KalenderDruckzeilen(DruckrasterFuellen(k), "1995", e);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    // Fatal on failure, because the next line cuts off the last character as the form feed.
    ASSERT_EQ(text.back(), '\f');
    const std::vector<std::string> z = Zeilen(text.substr(0, text.size() - 1));
    // Two title lines, then nine lines for each of the four quarters: a blank one, month names,
    // weekday names and six rows. The last element is the empty rest after the final line end.
    ASSERT_EQ(z.size(), 2u + 4 * 9 + 1);
    EXPECT_EQ(z.back(), "");
    const std::string rand(6, ' ');
    EXPECT_EQ(z[0], rand + std::string(29, ' ') + "Kalenderjahr  1995");
    EXPECT_EQ(z[1], rand + std::string(29, ' ') + "==================");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], rand + "         Januar                    Februar                    " + std::string("März"_cp));
    EXPECT_EQ(z[4], rand + "  Mo Di Mi Do Fr Sa So      Mo Di Mi Do Fr Sa So      Mo Di Mi Do Fr Sa So");
    // January 1995 begins on a Sunday, February and March on a Wednesday.
    EXPECT_EQ(z[5], rand + " " + Zellen({"   ", "   ", "   ", "   ", "   ", "   ", "  1"}) + "     " +
                        Zellen({"   ", "   ", "  1", "  2", "  3", "  4", "  5"}) + "     " +
                        Zellen({"   ", "   ", "  1", "  2", "  3", "  4", "  5"}));
    // The sixth row is printed even where a month does not reach it, and its blanks are kept up to
    // the full width.
    EXPECT_EQ(z[10], rand + " " + Zellen({" 30", " 31", "   ", "   ", "   ", "   ", "   "}) + "     " +
                         std::string(21, ' ') + "     " + Zellen({"   ", "   ", "   ", "   ", "   ", "   ", "   "}));
    EXPECT_EQ(z[11], "");
    EXPECT_EQ(z[12], rand + "          April                     Mai                       Juni");
    EXPECT_EQ(z[21], rand + "          Juli                     August                  September");
    EXPECT_EQ(z[30], rand + "        Oktober                   November                  Dezember");
    // December 1995 ends in row 5: the sixth row of the fourth quarter holds only 30 and 31 October.
    EXPECT_EQ(z[37], rand + " " + Zellen({" 30", " 31", "   ", "   ", "   ", "   ", "   "}) + "     " +
                         std::string(21, ' ') + "     " + std::string(21, ' '));
}

TEST(Druck, FettdruckFolgtDerTageArtUeberZellenUndZeilen) {
    const Jahreskalender k = Gebaut(1995);
    Druckeinstellung e;
    e.rand = 3;
    e.variante = 0;
    const std::vector<std::string> z = Zeilen(KalenderDruckzeilen(DruckrasterFuellen(k), "1995", e));
    // The literal is split because E and F are hex digits: written in one piece, the escape would
    // take the letter as part of its number.
    const std::string ein =
                          "\x1b"
                          "E",
                      aus =
                          "\x1b"
                          "F";
    // A sequence is written only where boldness changes, directly before the cell concerned. Bold
    // therefore stays on across the five blanks between two months and goes off before the next
    // Monday cell, even an empty one.
    EXPECT_EQ(z[5], "    " + Zellen({"   ", "   ", "   ", "   ", "   ", "   "}) + ein + "  1" + "     " + aus +
                        Zellen({"   ", "   ", "  1", "  2", "  3"}) + ein + "  4" + "  5" + "     " + aus +
                        Zellen({"   ", "   ", "  1", "  2", "  3"}) + ein + "  4" + "  5");
    // bold carries into the next line and is switched off before Monday 2 January
    EXPECT_EQ(z[6].substr(0, 4 + 2), "    " + aus);
}

TEST(Druck, SteuerzeichenJeVariante) {
    struct Fall {
        int variante;
        std::string ein, aus, reset;
    };
    // Variants 0 and 1 share their sequences, as do 2 and 3.
    const Fall faelle[] = {
        {0,
         "\x1b"
         "E",
         "\x1b"
         "F",
         "\x1b"
         "@"},
        {1,
         "\x1b"
         "E",
         "\x1b"
         "F",
         "\x1b"
         "@"},
        {2, "\x1b(s3B", "\x1b(s0B",
         "\x1b"
         "E"},
        {3, "\x1b(s3B", "\x1b(s0B",
         "\x1b"
         "E"},
        {4,
         "\x1b"
         "W",
         "\x1b&",
         std::string("\x1b\x0d"
                     "P")},
    };
    const Jahreskalender k = Gebaut(1995);
    for (const Fall& f : faelle) {
        Druckeinstellung e;
        e.variante = f.variante;
        e.linkerRand = 5;
        const std::string text = KalenderDruckzeilen(DruckrasterFuellen(k), "1995", e);
        EXPECT_NE(text.find(f.ein), std::string::npos) << f.variante;
        EXPECT_NE(text.find(f.aus), std::string::npos) << f.variante;
        // A margin changes nothing at the end: the form feed ends the print.
        EXPECT_EQ(text.back(), '\f') << f.variante;
        // The search covers only the tail, the length of the reset plus three characters, so a
        // reset near the closing form feed is found while one at the start of the print would not
        // count.
        EXPECT_EQ(text.find(f.reset, text.size() - f.reset.size() - 3), std::string::npos) << f.variante;
        e.linkerRand = 0;
        EXPECT_EQ(KalenderDruckzeilen(DruckrasterFuellen(k), "1995", e).back(), '\f');
    }
    EXPECT_EQ(LaserHochformatFolge(), "\x1b&l0O");
}

TEST(Druck, FettdruckEndetInJedemQuartalAusgeschaltet) {
    // Each quarter starts with bold off and writes no bold-off sequence of its
    // own: the count of on and off sequences is the same in every year.
    for (int jahr = 1990; jahr <= 2030; ++jahr) {
        // The default settings print bold with the ESC E and ESC F sequences counted below.
        const std::string text = KalenderDruckzeilen(DruckrasterFuellen(Gebaut(jahr)), std::to_string(jahr), {});
        std::size_t ein = 0, aus = 0;
        for (std::size_t p = 0; (p = text.find("\x1b"
                                               "E",
                                               p)) != std::string::npos;
             ++p)
            ++ein;
        for (std::size_t p = 0; (p = text.find("\x1b"
                                               "F",
                                               p)) != std::string::npos;
             ++p)
            ++aus;
        // The counts match because the last cell of a quarter, the Sunday of row 6, is never
        // filled, so a bold run still open is ended before it.
        EXPECT_EQ(ein, aus) << jahr;
        // Keeps the comparison from passing with no sequences at all.
        EXPECT_GT(ein, 50u);
    }
}
