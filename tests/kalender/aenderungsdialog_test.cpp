/*
 * Drives KalenderAendern with scripted keys on a calendar for 1995 and checks what it leaves
 * behind: screen rows, the day kinds in kp().kal and the flag Gesichert. A script such as "2412aj"
 * runs through the fields in order: start day, start month, letter for the change, then an answer
 * or an end date. Most scripts finish with Esc so that the dialog returns. The ones wrapped in
 * LaeuftTrocken stop supplying keys instead, and the cursor position then shows which field the
 * dialog was still asking for. Day kinds are sums of bits: 1 weekend, 2 holiday, 4 Urlaub.
 */
#include "kalender/aenderungsdialog.hpp"

#include <gtest/gtest.h>

#include "tests/kalender/kalenderfixture.hpp"

using namespace vq;
using vq::test::KalenderTest;

class AendernTest : public KalenderTest {
protected:
    AendernTest() {
        Gebaut(1995);
        // Starting from true lets a test tell a change, which sets it to false, from a refused
        // one, which leaves it true. Tests that build the calendar again with Neu and Gebaut do
        // not set it again, so they check the day kinds instead.
        kp().kal.Gesichert = true;
    }
    // Types the script, then Esc in the next start-day field.
    void Aendern(const char* getippt) {
        // The script has to end where the next start day is asked, or Esc is taken by some other
        // field and the test checks a different way out.
        tasten().Tippen(getippt).Drueck(tasten::Esc);
        KalenderAendern(kp());
    }
    // Dates are month * 100 + day, so 1224 is 24 December. The index found is used as it is, so
    // the date must be in the calendar.
    std::uint8_t Art(std::int16_t datum) {
        return kp().kal.Tage[static_cast<std::size_t>(TagSuchen(kp().kal, datum))].TageArt;
    }
    // Row 4 holds the column heads, so Log(1) is screen row 5, the first row of the scrolling
    // area.
    std::string Log(int zeile) { return OhneEndLeerzeichen(Zeile(4 + zeile)); }
};

TEST_F(AendernTest, Kopf) {
    // With no keys but Esc, the rows below show what is drawn before any input.
    Aendern("");
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender ändern"));
    EXPECT_EQ(Text(10, 2, 26), "Kalender für das Jahr 1995");
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(4)), "Tag  Monat           Tage-Art                       Änderung: (A/F/U/W)");
    EXPECT_EQ(Text(68, 25, 10), "Esc = Ende");
    EXPECT_EQ(video().FensterY1(), 1) << "whole screen is the output area again";
    EXPECT_EQ(video().FensterY2(), 25);
}

TEST_F(AendernTest, HeiligabendArbeitstagMitJa) {
    Aendern("2412aj");
    // 24 December 1995 is a Sunday and a holiday, kind 1 + 2 = 3. After J both bits are gone,
    // although the day stays a Sunday.
    EXPECT_EQ(Art(1224), 0);
    EXPECT_FALSE(kp().kal.Gesichert);
    EXPECT_EQ(Log(1), " 24  12    Sonntag   Arbeitstag");
    EXPECT_EQ(Log(2), "");
}

TEST_F(AendernTest, ArbeitstagOhneJaBleibt) {
    Aendern("2412an");
    EXPECT_EQ(Art(1224), 3);
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_TRUE(Zeile(25).starts_with("Nicht geändert")) << Bild();
    // The row keeps the old kind on the left. Padding it to 52 columns puts the typed letter in
    // column 53, where the letter is asked.
    EXPECT_EQ(Log(1), LinksBuendig(" 24  12    Sonntag   Wochenende + Feiertag", 52) + "A");
}

TEST_F(AendernTest, ArbeitstagAufArbeitstagFragtNichtUndBleibtInDerZeile) {
    // 22 November is a working day already, so the letter a asks nothing and the next key belongs
    // to a new start day. If a question came up, it would swallow the 2 of "2412" and the rest
    // would land in the wrong fields. The second entry overwrites the first on the same row.
    Aendern("2211a2412w");
    EXPECT_EQ(Art(1122), 0);
    EXPECT_EQ(Log(1), " 24  12    Sonntag   Wochenende");
    EXPECT_EQ(Log(2), "");
}

// Any answer but J, Enter too, leaves "Nicht geändert" alone on the status
// line, nothing of the question or the key behind it.
TEST_F(AendernTest, EnterAufSindSieSicherLaesstNurNichtGeaendert) {
    for (const char* antwort : {"\r", "n", "x"}) {
        Neu();
        Gebaut(1995);
        Aendern((std::string("2412a") + antwort).c_str());
        // The 67 columns stop just before "Esc = Ende" in column 68. Comparing the whole stretch,
        // not just its beginning, also catches leftovers of a longer text.
        EXPECT_EQ(OhneEndLeerzeichen(Text(1, 25, 67)), "Nicht geändert") << int(antwort[0]);
        EXPECT_EQ(Art(1224), 3);
    }
}

TEST_F(AendernTest, HeiligabendWochenende) {
    Aendern("2412w");
    // W replaces the kind instead of adding to it: 3 becomes 1, so the holiday bit is lost. Unlike
    // A, it asks for no confirmation.
    EXPECT_EQ(Art(1224), TageArtWochenende);
    EXPECT_FALSE(kp().kal.Gesichert);
    EXPECT_EQ(Log(1), " 24  12    Sonntag   Wochenende");
}

TEST_F(AendernTest, HeiligabendFeiertagNichtGeaendert) {
    Aendern("2412f");
    // The holiday bit is part of the 3 already, so F has nothing to add.
    EXPECT_EQ(Art(1224), 3);
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_TRUE(Zeile(25).starts_with("Nicht geändert"));
    EXPECT_EQ(Log(2), "") << "the next start day on a new line";
}

TEST_F(AendernTest, FeiertagSetzen) {
    Aendern("1506f");
    EXPECT_EQ(Art(615), TageArtFeiertag);
    // The left part still shows the kind before the change; the new one is written out from column
    // 53 in place of the typed letter.
    EXPECT_EQ(Log(1), LinksBuendig(" 15  06    Donnerst. Arbeitstag", 52) + "Feiertag");
}

TEST_F(AendernTest, WochenendeAmMittwochIstEinFehler) {
    tasten().Tippen("2211w");
    // No Esc follows, so the dialog is left waiting and the cursor checks below show where it went
    // back to.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); }));
    EXPECT_TRUE(Zeile(25).starts_with("Fehler:   Nur bei Samstag/Sonntag möglich!  ")) << Zeile(25);
    EXPECT_EQ(Art(1122), 0);
    // CursorY counts from the top of the output window, AbsolutX from the edge of the screen.
    // Together they mean the start-day field in column 2 of the row just used.
    EXPECT_EQ(video().CursorY(), 1) << "same line";
    EXPECT_EQ(video().AbsolutX(), 2);
}

TEST_F(AendernTest, UrlaubZwischenDenJahren) {
    // The row typed stays as Log(1), and the five days from 27 to 31 December follow on rows 2 to
    // 6, each with its new kind. Urlaub adds 4 to what is there: the Saturday goes from 1 to 5,
    // the Sunday holiday from 3 to 7.
    Aendern("2712u3112");
    EXPECT_EQ(Log(1), " 27  12    Mittwoch  Arbeitstag                     Urlaub bis 31.12");
    EXPECT_EQ(Log(2), " 27  12    Mittwoch  Urlaub");
    EXPECT_EQ(Log(3), " 28  12    Donnerst. Urlaub");
    EXPECT_EQ(Log(4), " 29  12    Freitag   Urlaub");
    EXPECT_EQ(Log(5), " 30  12    Samstag   Wochenende + Urlaub");
    EXPECT_EQ(Log(6), " 31  12    Sonntag   Wochenende + Feiertag + Urlaub");
    EXPECT_EQ(Log(7), "");
    // The day before the start keeps its plain holiday kind, so the range does not begin too
    // early.
    EXPECT_EQ(Art(1226), 2);
    EXPECT_EQ(Art(1227), TageArtUrlaub);
    EXPECT_EQ(Art(1231), 7);
    EXPECT_FALSE(kp().kal.Gesichert);
}

// "Urlaub bis" left empty takes the start day; an empty end month the
// start day's month. The line shows the end date taken.
TEST_F(AendernTest, LeeresUrlaubsendeIstDerAnfangstag) {
    // A single Enter in the empty end-day field settles the month as well; the Esc that follows is
    // already for the next start day.
    Aendern("2712u\r");
    EXPECT_EQ(Log(1), " 27  12    Mittwoch  Arbeitstag                     Urlaub bis 27.12");
    EXPECT_EQ(Log(2), " 27  12    Mittwoch  Urlaub");
    EXPECT_EQ(Log(3), "");
    EXPECT_EQ(Art(1227), TageArtUrlaub);
    EXPECT_EQ(Art(1228), 0);
    EXPECT_FALSE(kp().kal.Gesichert);

    // The calendar is built afresh because the first half has left 27 December marked as Urlaub.
    Neu();
    Gebaut(1995);
    // Here Enter answers the end month, which becomes 12, so three days are logged on rows 2 to 4.
    Aendern("2712u29\r");
    EXPECT_EQ(Log(1), " 27  12    Mittwoch  Arbeitstag                     Urlaub bis 29.12");
    EXPECT_EQ(Log(4), " 29  12    Freitag   Urlaub");
    EXPECT_EQ(Log(5), "");
    EXPECT_EQ(Art(1229), TageArtUrlaub);
}

// F1 has no help in the calendar tool: it keeps every field open, and the
// change is made as without it.
TEST_F(AendernTest, F1BleibtImFeld) {
    const auto f1 = tasten::F(1);
    // F1 comes before the input of each field in turn, the last time in the next start-day field.
    // If it closed one of them, the digits after it would shift into the wrong field.
    tasten().Drueck(f1).Tippen("27").Drueck(f1).Tippen("12").Drueck(f1).Tippen("u");
    tasten().Drueck(f1).Tippen("31").Drueck(f1).Tippen("12").Drueck(f1).Drueck(tasten::Esc);
    KalenderAendern(kp());
    EXPECT_EQ(Log(1), " 27  12    Mittwoch  Arbeitstag                     Urlaub bis 31.12");
    EXPECT_EQ(Log(6), " 31  12    Sonntag   Wochenende + Feiertag + Urlaub");
    EXPECT_EQ(Art(1227), TageArtUrlaub);
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(AendernTest, UrlaubEinTag) {
    Aendern("1506u1506");
    EXPECT_EQ(Art(615), TageArtUrlaub);
    EXPECT_EQ(Art(614), 0);
    EXPECT_EQ(Art(616), 0);
    // The logged day has its month padded with a blank, " 6", while the entry row shows "06" as
    // typed.
    EXPECT_EQ(Log(2), " 15   6    Donnerst. Urlaub");
    EXPECT_EQ(Log(3), "");
}

TEST_F(AendernTest, UrlaubsendeVorDemAnfang) {
    tasten().Tippen("2712u2612");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "Fehler:   Ende-Datum kleiner als Anfang");
    // The letter field starts in column 53 and "Urlaub bis " takes 11 columns, which puts the end
    // day in column 64.
    EXPECT_EQ(video().AbsolutX(), 64) << "the end day is asked again";
    EXPECT_EQ(Art(1227), 0);
}

TEST_F(AendernTest, UrlaubsendeNichtImKalender) {
    // The calendar now ends with 10 January: the start on 5 January is found, while 31 December is
    // a valid date without an entry.
    kp().kal.Anzahl = 10;  // a short file
    tasten().Tippen("0501u3112");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "Fehler:   Tag nicht gefunden");
    EXPECT_EQ(video().AbsolutX(), 64);
}

TEST_F(AendernTest, EscImEndtagBeendet) {
    // One Esc in the end-day field leaves the whole dialog. It does not go back to the start day,
    // so no second Esc is needed.
    tasten().Tippen("2712u").Drueck(tasten::Esc);
    KalenderAendern(kp());
    EXPECT_EQ(Art(1227), 0);
    EXPECT_TRUE(kp().kal.Gesichert);
}

TEST_F(AendernTest, UngueltigeDatenFuehrenOhneMeldungZurueck) {
    struct Fall {
        const char* getippt;
        int spalte;  // where the next input is taken: day field 2, month field 6
    };
    // 31 April and 29 February 1995 are rejected once the month is in and go back to the day. Day
    // 32 and an empty day do not get past the day field, and month 13 repeats the month alone.
    const Fall faelle[] = {{"3104", 2}, {"2902", 2}, {"32", 2}, {"0113", 6}, {"\r", 2}};
    for (const Fall& f : faelle) {
        Neu();
        Gebaut(1995);
        tasten().Tippen(f.getippt);
        ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); })) << f.getippt;
        EXPECT_EQ(video().AbsolutX(), f.spalte) << f.getippt << "\n" << Bild();
        EXPECT_EQ(video().AbsolutY(), 5) << f.getippt;
        EXPECT_FALSE(Zeile(25).starts_with("Fehler")) << f.getippt;
        // The weekday is written from column 12 on, so blanks there mean that the date was turned
        // down before the search.
        EXPECT_EQ(Text(12, 5, 10), std::string(10, ' ')) << "no day looked up";
    }
}

TEST_F(AendernTest, SchaltjahrNimmtDen29Februar) {
    // Replaces the 1995 calendar of the constructor, where the same date is refused.
    Gebaut(1996);
    Aendern("2902u2902");
    EXPECT_EQ(Log(2), " 29   2    Donnerst. Urlaub");
}

TEST_F(AendernTest, StarttagNichtGefundenBeendet) {
    tasten().Tippen("0001");  // day 0
    // Day 0 passes the date check and fails in the search instead. The keys run out while the
    // notice is still up, so its text can be read.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); }));
    EXPECT_TRUE(Zeigt("Tag nicht gefunden")) << Bild();
    Neu();
    Gebaut(1995);
    // Enter answers the notice. No Esc is supplied, so the call returns just because a start day
    // that is not found ends the dialog.
    tasten().Tippen("0001").Drueck(tasten::Enter);
    KalenderAendern(kp());  // ends after the notice: no further key read
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(AendernTest, AndererBuchstabeUndLeereEingabe) {
    Aendern("2412x");
    EXPECT_TRUE(Zeile(25).starts_with("Nicht geändert"));
    EXPECT_EQ(Art(1224), 3);
    Neu();
    Gebaut(1995);
    // Enter leaves the letter empty, which is handled like an unknown letter.
    tasten().Tippen("2412\r").Drueck(tasten::Esc);
    KalenderAendern(kp());
    EXPECT_TRUE(Zeile(25).starts_with("Nicht geändert"));
}

TEST_F(AendernTest, ZeigtDieBuchstabenHilfe) {
    // The script stops before the letter, which holds the dialog in column 53 with the help for
    // that field on row 25.
    tasten().Tippen("2412");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAendern(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "A = Arbeitstag / F = Feiertag / U = Urlaub / W = Wochenende");
    EXPECT_EQ(video().AbsolutX(), 53);
}

TEST_F(AendernTest, ProtokollRolltUnterDemKopf) {
    std::string viele;
    // 1 January 1995 is a Sunday holiday, so each F is refused and uses up one row. The 25 entries
    // overflow rows 5 to 24, which makes the area scroll: the last entry ends on Log(19) and the
    // open start-day row on Log(20).
    for (int i = 0; i < 25; ++i) viele += "0101f";
    Aendern(viele.c_str());
    EXPECT_TRUE(Zeile(4).starts_with("Tag  Monat"));
    EXPECT_EQ(Log(19), LinksBuendig(" 01  01    Sonntag   Wochenende + Feiertag", 52) + "F");
    EXPECT_EQ(Log(20), "");
}

TEST_F(AendernTest, OhneJahrWirdErstGeladen) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1997, "D");
    // Days are stored from index 1, so the bytes start at Tage[1].
    std::ofstream("kal/KALENDER.97", std::ios::binary) << KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    Neu();
    // Gebaut is not called after Neu, so no year is loaded and these keys answer the prompts that
    // come before the first start day.
    tasten().Tippen("97\rj");
    Aendern("0101w");
    EXPECT_EQ(kp().kal.JahrText, "1997");
    EXPECT_EQ(Art(101), TageArtFeiertag) << "1 January 1997 is a Wednesday: W changes nothing";
    EXPECT_EQ(Text(10, 2, 26), "Kalender für das Jahr 1997");
}
