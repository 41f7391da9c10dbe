/*
 * Drives the dialog that builds a year's calendar with a scripted keyboard and checks two kinds of
 * result: what stands on the screen at a question, and which days end up marked as off. A script
 * that stops short leaves the dialog waiting, and LaeuftTrocken turns that into a screen to read.
 * A complete script lets the build return, and the day records are read instead. Country and keys
 * must be set before KalenderAufbauen is called. Independent runs within one test are separated by
 * Neu(), which replaces the program state but not the keyboard.
 */
#include "kalender/kalenderaufbau.hpp"

#include <gtest/gtest.h>

#include "oberflaeche/meldungsdialog.hpp"
#include "plattform/cp437.hpp"
#include "tests/kalender/kalenderfixture.hpp"

using namespace vq;
using vq::test::KalenderTest;

namespace {

// Column and row of the first appearance of a text on the screen (0, 0 when none).
std::pair<int, int> Stelle(const Videospeicher& v, const std::string& utf8) {
    for (int y = 1; y <= 25; ++y) {
        const std::string z = ZeileText(v, y);
        const std::size_t pos = z.find(utf8);
        // The match is a byte offset in UTF-8, while the screen counts cells, so the text before
        // it is converted to CP437, one byte per cell. With "║ " in front the offset is 4, the
        // converted length 2 and the column 3.
        if (pos != std::string::npos) return {static_cast<int>(Utf8ZuCp437(z.substr(0, pos)).size()) + 1, y};
    }
    return {0, 0};
}

}  // namespace

class AufbauTest : public KalenderTest {
protected:
    // Builds with the year typed and the proposal taken as it is.
    void Bauen(const char* jahr, const char* land = "D") {
        // The first "j" accepts the typed year, the second answers "In Ordnung?". The country is
        // set beforehand because the proposed holidays depend on it.
        kp().kal.Land = land;
        tasten().Tippen(jahr).Tippen("j").Tippen("j");
        KalenderAufbauen(kp());
    }
    // Dates are month times 100 plus day, so 1122 is 22 November. The result of TagSuchen is used
    // directly as an index, so the date must exist in a calendar that is already built.
    std::uint8_t Art(std::int16_t datum) {
        return kp().kal.Tage[static_cast<std::size_t>(TagSuchen(kp().kal, datum))].TageArt;
    }
};

TEST_F(AufbauTest, AuswahlbildschirmFuerD1995) {
    kp().kal.Land = "D";
    // Only the year is accepted; with no second answer the build stops at "In Ordnung?" and the
    // whole selection stays on the screen.
    tasten().Tippen("1995j");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAufbauen(kp()); }));
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender aufbauen"));
    EXPECT_EQ(Text(33, 4, 17), "Arbeitsfrei sind:");
    EXPECT_EQ(Text(1, 3, 2), "╔═");
    EXPECT_EQ(Text(79, 24, 2), "═╝");
    struct Eintrag {
        int x, y;
        const char* text;
    };
    // A row is 30 cells: 19 for the name, 8 for the date in brackets, two blanks and the switch.
    // The blocks at columns 3 and 43 therefore have their switches at columns 32 and 72. Movable
    // dates follow Easter, 16 April 1995: Karfreitag is two days earlier, Fronleichnam 60 days
    // later on 15 June.
    const Eintrag eintraege[] = {
        {3, 6, "alle Samstage                J"},   {3, 7, "alle Sonntage                J"},
        {3, 8, "Neujahr            ( 1. 1.)  J"},   {3, 9, "Hl. 3 Könige       ( 6. 1.)  N"},
        {3, 10, "Rosenmontag        (27. 2.)  N"},  {3, 11, "Karfreitag         (14. 4.)  J"},
        {3, 12, "1. Ostertag        (16. 4.)  J"},  {3, 15, "Christi Himmelfahrt(25. 5.)  J"},
        {3, 16, "1. Pfingsttag      ( 4. 6.)  J"},  {3, 18, "Fronleichnam       (15. 6.)  N"},
        {43, 6, "Mariä Himmelfahrt  (15. 8.)  N"},  {43, 7, "Tag der dt. Einheit( 3.10.)  J"},
        {43, 8, "Reformationstag    (31.10.)  N"},  {43, 9, "Allerheiligen      ( 1.11.)  N"},
        {43, 10, "Buß- und Bettag    (22.11.)  N"}, {43, 11, "Heiligabend        (24.12.)  J"},
        {43, 14, "Sylvester          (31.12.)  J"},
    };
    for (const Eintrag& e : eintraege) EXPECT_EQ(Text(e.x, e.y, 30), e.text) << e.y << "\n" << Bild();
}

TEST_F(AufbauTest, RechteZeilenNachLand) {
    struct Fall {
        const char* land;
        const char* zeile6;
        const char* zeile7;
        const char* zeile10;
    };
    // The country decides which holidays fill the first rows of the right block, so the same row
    // is compared with a different name in each case. "XY" has to end up with the German rows.
    const Fall faelle[] = {
        {"CH", "Bundesfeier        ( 1. 8.)  J", "Mariä Himmelfahrt  (15. 8.)  J", "Mariä Empfängnis   ( 8.12.)  J"},
        {"A", "Mariä Himmelfahrt  (15. 8.)  J", "Nationalfeiertag   (26.10.)  J", "Mariä Empfängnis   ( 8.12.)  J"},
        {"L", "Nationalfeiertag   (23. 6.)  J", "Mariä Himmelfahrt  (15. 8.)  J", "Mariä Empfängnis   ( 8.12.)  N"},
        {"XY", "Mariä Himmelfahrt  (15. 8.)  N", "Tag der dt. Einheit( 3.10.)  J", "Buß- und Bettag    (22.11.)  N"},
    };
    for (const Fall& f : faelle) {
        Neu();
        kp().kal.Land = f.land;
        tasten().Tippen("1995j");
        ASSERT_TRUE(LaeuftTrocken([&] { KalenderAufbauen(kp()); }));
        EXPECT_EQ(Text(43, 6, 30), f.zeile6) << f.land;
        EXPECT_EQ(Text(43, 7, 30), f.zeile7) << f.land;
        EXPECT_EQ(Text(43, 10, 30), f.zeile10) << f.land;
        // Padding to nine cells also checks the cells behind a short code: "Land: A" has seven
        // characters, so two blanks must follow.
        EXPECT_EQ(Text(70, 2, 9), LinksBuendig(std::string("Land: ") + f.land, 9)) << f.land;
    }
}

// The switches of the later laws on the free rows below "Sylvester", only
// for the codes they concern, proposed by the year.
TEST_F(AufbauTest, NeueZeilenUnterSylvester) {
    // The years lie on both sides of each change in the law. The eighth of May in Berlin is
    // proposed for 2025 but not for 2018 or 2027, so it belongs to a single year and has no
    // starting year.
    const struct {
        const char* land;
        const char* jahr;
        const char* zeile15;
        const char* zeile16;
    } faelle[] = {
        {"BER", "2027", "Frauentag          ( 8. 3.)  J", "Tag der Befreiung  ( 8. 5.)  N"},
        {"BER", "2025", "Frauentag          ( 8. 3.)  J", "Tag der Befreiung  ( 8. 5.)  J"},
        {"BER", "2018", "Frauentag          ( 8. 3.)  N", "Tag der Befreiung  ( 8. 5.)  N"},
        {"TRG", "2027", "Weltkindertag      (20. 9.)  J", ""},
        {"TRG", "2018", "Weltkindertag      (20. 9.)  N", ""},
        {"MVP", "2023", "Frauentag          ( 8. 3.)  J", ""},
        {"L", "2027", "Europatag          ( 9. 5.)  J", ""},
        {"D", "2027", "", ""},
        {"HH", "2027", "", ""},
    };
    for (const auto& f : faelle) {
        Neu();
        kp().kal.Land = f.land;
        tasten().Tippen(f.jahr).Tippen("j");
        ASSERT_TRUE(LaeuftTrocken([&] { KalenderAufbauen(kp()); }));
        // Shows that the keys led to the final question; the rows would prove little if the run
        // had stopped earlier.
        EXPECT_TRUE(Zeigt("In Ordnung?"));
        EXPECT_EQ(Text(43, 14, 30), "Sylvester          (31.12.)  J") << f.land << " " << f.jahr;
        EXPECT_EQ(Text(43, 15, 30), LinksBuendig(f.zeile15, 30)) << f.land << " " << f.jahr << "\n" << Bild();
        EXPECT_EQ(Text(43, 16, 30), LinksBuendig(f.zeile16, 30)) << f.land << " " << f.jahr << "\n" << Bild();
    }
}

// The new switches are edited after "Sylvester" and mark their day.
TEST_F(AufbauTest, NeueSchalterWerdenZuletztBearbeitet) {
    kp().kal.Land = "BER";
    tasten().Tippen("2027j").Tippen("n");
    // The counts are rows of the selection: 6 to 18 on the left make 13, 6 to 14 on the right make
    // 9. A new row in either block shifts every later answer of the script.
    tasten().Drueck(tasten::Enter, 13 + 9);  // left block, right block down to Sylvester: kept
    tasten().Tippen("N").Tippen("J");        // Frauentag off, Tag der Befreiung on
    tasten().Tippen("j");
    KalenderAufbauen(kp());
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_EQ(Art(308), 0) << "Frauentag, a Monday";
    EXPECT_EQ(Art(508), 3) << "Tag der Befreiung, a Saturday";
    EXPECT_EQ(Art(1031), 1) << "Reformationstag, a Sunday, no holiday in Berlin";
}

TEST_F(AufbauTest, InOrdnungStehtSechsSpaltenRechtsUndSechsZeilenTiefer) {
    ASSERT_TRUE(LaeuftTrocken([&] { MeldungsDialog(kp().kit, {"In Ordnung?"}, 2); }));
    const auto mitte = Stelle(video(), "In Ordnung?");
    Neu();
    tasten().Tippen("1995j");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAufbauen(kp()); }));
    const auto verschoben = Stelle(video(), "In Ordnung?");
    // Stelle gives column 0 for a text it does not find, which would be no usable reference for
    // the offset.
    ASSERT_NE(mitte.first, 0);
    EXPECT_EQ(verschoben.first, mitte.first + 6) << Bild();
    EXPECT_EQ(verschoben.second, mitte.second + 6);
}

TEST_F(AufbauTest, JaBautDenKalender) {
    Bauen("1995");
    EXPECT_EQ(kp().kal.Anzahl, 365);
    EXPECT_EQ(kp().kal.JahrText, "1995");
    EXPECT_EQ(kp().kal.Jahr, 1995);
    EXPECT_FALSE(kp().kal.Gesichert);
    // The kind of day is a set of bits: 1 for a weekend, 2 for a holiday. New Year 1995 is a
    // Sunday and gives 3, Karfreitag gives 2, Saturday 30 December gives 1 and a working day 0.
    EXPECT_EQ(Art(101), 3);
    EXPECT_EQ(Art(414), 2);
    EXPECT_EQ(Art(615), 0);
    EXPECT_EQ(Art(1122), 0);
    EXPECT_EQ(Art(1230), 1);
    Jahreskalender erwartet;
    KalenderMitVorschlag(erwartet, 1995, "D");
    for (int i = 1; i <= 365; ++i)
        EXPECT_EQ(kp().kal.Tage[static_cast<std::size_t>(i)], erwartet.Tage[static_cast<std::size_t>(i)]) << i;
}

TEST_F(AufbauTest, SchalterBearbeiten) {
    kp().kal.Land = "SAC";
    tasten().Tippen("1995j");
    tasten().Tippen("n");                // "In Ordnung?"
    tasten().Tippen("x").Tippen("N");    // alle Samstage: x is asked again, then N
    // At a switch Esc only keeps the value and moves on, unlike at the year field, where it
    // abandons the build.
    tasten().Drueck(tasten::Esc);        // alle Sonntage: kept
    tasten().Drueck(tasten::Enter, 10);  // Neujahr .. 2. Pfingsttag: kept
    tasten().Tippen("j");                // Fronleichnam: on
    tasten().Drueck(tasten::Enter, 4);   // Mariae Himmelfahrt .. Allerheiligen
    tasten().Tippen("n");                // Buss- und Bettag: off (SAC proposes J)
    tasten().Drueck(tasten::Enter, 4);   // Heiligabend .. Sylvester
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAufbauen(kp()); }));
    EXPECT_TRUE(Zeigt("In Ordnung?")) << "asked again after the switches";
    EXPECT_EQ(Text(32, 6, 1), "N");
    EXPECT_EQ(Text(32, 18, 1), "J");
    EXPECT_EQ(Text(72, 10, 1), "N");

    Neu();
    kp().kal.Land = "SAC";
    tasten().Tippen("1995j").Tippen("n").Tippen("N");
    // The same choices as above, with Enter in place of Esc: N for row 6, eleven rows kept up to
    // row 17, J for row 18, then four kept, N for row 10 and four kept. The last "j" accepts, so
    // this run really builds.
    tasten().Drueck(tasten::Enter, 11).Tippen("J").Drueck(tasten::Enter, 4).Tippen("N").Drueck(tasten::Enter, 4);
    tasten().Tippen("j");
    KalenderAufbauen(kp());
    EXPECT_EQ(Art(610), 0) << "Saturday";
    EXPECT_EQ(Art(611), 1) << "Sunday";
    EXPECT_EQ(Art(615), 2) << "Fronleichnam";
    EXPECT_EQ(Art(1031), 2) << "Reformationstag";
    EXPECT_EQ(Art(1122), 0) << "Buss- und Bettag";
    for (int i = 1; i <= kp().kal.Anzahl; ++i)
        if (kp().kal.Tage[static_cast<std::size_t>(i)].Wochentag == 6) {
            // Only the weekend bit is tested, because a Saturday may still be a holiday in its own
            // right.
            EXPECT_EQ(kp().kal.Tage[static_cast<std::size_t>(i)].TageArt & TageArtWochenende, 0);
        }
}

// F1 keeps the year field and every switch open; the build goes on as without it.
TEST_F(AufbauTest, F1BleibtImFeld) {
    kp().kal.Land = "SAC";
    tasten().Drueck(tasten::F(1)).Tippen("1995j").Tippen("n");
    tasten().Drueck(tasten::F(1)).Tippen("N");  // alle Samstage: off after F1
    // Twelve and not thirteen on the left: "N" has already answered the first switch, and F1 uses
    // up none.
    tasten().Drueck(tasten::Enter, 12 + 9).Tippen("j");
    KalenderAufbauen(kp());
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_EQ(kp().kal.JahrText, "1995");
    EXPECT_EQ(Art(610), 0) << "Saturday";
    EXPECT_EQ(Art(611), 1) << "Sunday";
}

TEST_F(AufbauTest, AbbruchLaesstDenKalender) {
    Gebaut(1996);
    kp().kal.Gesichert = true;
    const Jahreskalender vorher = kp().kal;
    tasten().Drueck(tasten::Esc);
    KalenderAufbauen(kp());
    EXPECT_EQ(kp().kal.JahrText, "1996");
    EXPECT_EQ(kp().kal.Anzahl, 366);
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_EQ(kp().kal.Tage, vorher.Tage);

    // The end request follows the accepted year and so arrives while the selection waits for its
    // answer.
    tasten().Tippen("1995j").Ende();
    KalenderAufbauen(kp());
    EXPECT_EQ(kp().kal.JahrText, "1996") << "an end request at the selection builds nothing";
    EXPECT_EQ(kp().kal.Tage, vorher.Tage);
}
