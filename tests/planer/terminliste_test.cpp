// The schedule list: its date cells and critical marks, the screen with its
// paging, the text file line by line, and the printed pages.
#include "planer/kern/terminliste.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planer/kern/termine.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/druckseiten.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using test::DateiInhalt;
using test::Seiten;
using test::Textzeilen;

// Checks a project's schedule from the single date cell through the formatted line to the screen,
// the text file and the printer output. Tests first build a network with Akt and FruehAnfang, or
// through Bauplan and Kette. Those that read dates or lines directly then call Berechnen, while
// the screen, file and print functions are called on the uncalculated network. Dialogs are driven
// by keys queued beforehand, so the keys must match the questions in number and order.
// TerminlisteDruck adds printer settings and an output file to the same fixture.
class Terminliste : public ::testing::Test, public test::Testplaner {
public:
    // googletest builds a new fixture object for each test, so files checked as absent later
    // cannot come from an earlier test's object.
    test::Arbeitsverzeichnis dir;

    void SetUp() override {
        // FIRMA1 and FIRMA2 come back as the first two lines of the text file and of the first
        // printed page, so changing them here breaks those expectations.
        DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Firma A\r\nFIRMA2=Zweite Zeile\r\nNETDIR=\r\nENDEVQ");
        test::JahreLaden(pl, 1995, 1995);  // 260 working days, 2 January = 1
        pl.Projektnummer = "P1";
        pl.stamm.Projektbezeichnung = "Testbau";
    }

    // Predecessors are given by number and hung on after the activity itself is inserted. A
    // predecessor may be named before it exists, which the cycle test uses.
    void Akt(std::int16_t nr, const std::string& name, std::int16_t dauer,
             std::initializer_list<std::int16_t> vor = {}) {
        AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, name, dauer));
        for (std::int16_t v : vor) VorgaengerAnhaengen(pl.netz, v, nr);
    }
    // The activity must already be inserted, because its position is looked up by number.
    // ASSERT_TRUE needs a void function and leaves only this helper on failure; the calling test
    // runs on.
    void FruehAnfang(std::int16_t nr, const std::string& datum) {
        ASSERT_TRUE(VorgabeSetzen(pl.netz, nr, datum, ""));
        pl.netz.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(pl.netz, nr))].VorgabeArt = 1;
    }
    // 1 -> 2, 1 -> 3, 2 and 3 -> 4 (a milestone); 3 has two days of float.
    void Bauplan() {
        // Day numbers with 2 January = 1: activity 1 takes days 2 to 4, activity 2 days 5 to 8,
        // activity 3 days 5 and 6. The milestone falls on day 9, 12 January. Activity 3 may slip
        // to days 7 and 8, hence its float of 2.
        Akt(1, "Planung", 3);
        Akt(2, "Rohbau", 4, {1});
        Akt(3, "Elektrik", 2, {1});
        Akt(4, "Abnahme", 0, {2, 3});
        FruehAnfang(1, "19950103");
    }
    // A chain of n activities of one day each.
    void Kette(int n) {
        // Each activity after the first follows the one before, so activity n falls on working day
        // n. There is a single path and no float, which makes every line critical.
        for (int nr = 1; nr <= n; ++nr) {
            if (nr == 1) Akt(1, "K1", 1);
            else Akt(static_cast<std::int16_t>(nr), "K" + std::to_string(nr), 1, {static_cast<std::int16_t>(nr - 1)});
        }
        FruehAnfang(1, "19950102");
    }
    // Needed before a test reads day numbers or floats, or formats lines itself. The flag is
    // checked because a network with a cycle yields no dates.
    void Berechnen() {
        TermineBerechnen(pl);
        ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    }
    // Returns a reference into the network's list, so do not keep it across a later Akt, which may
    // move the entries.
    const Aktivitaet& A(std::int16_t nr) {
        return pl.netz.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(pl.netz, nr))];
    }
    // Row and column count from 1: column 80 holds the right-hand frame. The text comes from the
    // fixture's own screen, not from that of a planner created inside a test.
    std::string Bild(int y, int x, int n) { return ZeileText(kp.p.video, y, x, n); }
    // Shares its name with the namespace of the key constants. Lookup before :: ignores functions,
    // so tasten::Esc still means the key.
    Kopflos& tasten() { return kp.kopflos; }
};

// --- the cells -------------------------------------------------------------------

TEST_F(Terminliste, DatumszellenImUndHinterDerTabelle) {
    // An end value is the day after the last working day, so the cell shows the value minus one:
    // end value 5 gives day 4, 5 January. Values outside the table of 1 to 260 appear as plain
    // numbers. End value 261 is therefore printed as 260, although day 260 itself has a date.
    struct Fall {
        bool ende;
        std::int32_t wert;
        std::string text;
    };
    const Fall faelle[] = {
        {false, 1, " 2. 1.95"},
        {false, 260, "29.12.95"},
        {false, 261, "261"},
        {false, 0, "0"},
        {false, -3, "-3"},
        {true, 5, " 5. 1.95"},
        {true, 260, "28.12.95"},  // the range test uses the end value
                                  // itself:
        {true, 261, "260"},
        {true, 300, "299"},
        {true, 1, "0"},
        {true, 0, "-1"},
    };
    for (const Fall& f : faelle) {
        const Tageszelle z = f.ende ? Endzelle(pl, f.wert) : Anfangszelle(pl, f.wert);
        EXPECT_EQ(Zellentext(pl, z), f.text) << f.ende << " " << f.wert;
    }
    EXPECT_EQ(IsoZellentext(pl, Anfangszelle(pl, 1)), "1995-01-02");
    EXPECT_EQ(IsoZellentext(pl, Endzelle(pl, 260)), "1995-12-28");
    // The CSV writes the day whenever it is in the table, else nothing.
    EXPECT_EQ(IsoZellentext(pl, Endzelle(pl, 261)), "1995-12-29");
    // After the subtraction the end values 262 and 1 stand for days 261 and 0, both just outside
    // the table, like the start values 261 and 0.
    for (const Tageszelle& z : {Endzelle(pl, 262), Endzelle(pl, 1), Anfangszelle(pl, 261), Anfangszelle(pl, 0)})
        EXPECT_EQ(IsoZellentext(pl, z), "") << z.wert;
}

// An activity is critical when its float is not above KritischerPuffer. A float of 2 is not
// critical at the limit 0 but is at the limit 2, and a negative float of -4 is critical even at 0.
TEST_F(Terminliste, KritischeAktivitaetenNachKritag) {
    Bauplan();
    Berechnen();
    ASSERT_EQ(A(3).Puffer, 2);
    EXPECT_TRUE(TerminzeileVon(pl, A(1)).Kritisch);
    EXPECT_FALSE(TerminzeileVon(pl, A(3)).Kritisch);
    pl.konfiguration.KritischerPuffer = 2;
    EXPECT_TRUE(TerminzeileVon(pl, A(3)).Kritisch);
    // Works on a copy, so the calculated network keeps its float of 2.
    Aktivitaet negativ = A(3);
    negativ.Puffer = -4;
    pl.konfiguration.KritischerPuffer = 0;
    EXPECT_TRUE(TerminzeileVon(pl, negativ).Kritisch);
}

// substr counts from 0, the positions in the remarks from 1. The line has a fixed width of 96
// characters, with blanks filling the place of the critical mark and the twelve columns after it.
TEST_F(Terminliste, DateizeileAnIhrenPositionen) {
    Bauplan();
    Berechnen();
    const std::string z1 = Listenzeile(pl, TerminzeileVon(pl, A(1)));
    ASSERT_EQ(z1.size(), 96u);
    EXPECT_EQ(z1.substr(0, 4), "   1");
    EXPECT_EQ(z1.substr(4, 1), " ");
    EXPECT_EQ(z1.substr(5, 20), "Planung             ");
    EXPECT_EQ(z1.substr(25, 6), "     3");
    EXPECT_EQ(z1.substr(31, 3), "   ");
    EXPECT_EQ(z1.substr(34, 8), " 3. 1.95");  // FAZ at 35
    EXPECT_EQ(z1.substr(43, 8), " 5. 1.95");  // FEZ at 44: the last working day
    EXPECT_EQ(z1.substr(54, 8), " 3. 1.95");  // SAZ at 55
    EXPECT_EQ(z1.substr(63, 8), " 5. 1.95");  // SEZ at 64
    EXPECT_EQ(z1.substr(72, 8), "       0");  // Puffer at 73
    EXPECT_EQ(z1.substr(80, 4), " !!!");
    EXPECT_EQ(z1.substr(84), std::string(12, ' '));
    // Only activity 3 has late dates that differ from its early ones, so it shows that the SAZ and
    // SEZ columns are not filled from FAZ and FEZ.
    const std::string z3 = Listenzeile(pl, TerminzeileVon(pl, A(3)));
    EXPECT_EQ(z3.substr(54, 8), "10. 1.95");
    EXPECT_EQ(z3.substr(63, 8), "11. 1.95");
    EXPECT_EQ(z3.substr(72, 8), "       2");
    EXPECT_EQ(z3.substr(80), std::string(16, ' '));
}

TEST_F(Terminliste, EndeHinterDemKalenderAlsZahlRechtsbuendig) {
    // 300 days from day 1 give the end value 301. The last working day is 300, beyond the 260
    // loaded days, so the number itself stands right-aligned in the eight columns of the date.
    Akt(1, "Lang", 300);
    FruehAnfang(1, "19950102");
    Berechnen();
    ASSERT_EQ(A(1).FEZTag, 301);
    const std::string z = Listenzeile(pl, TerminzeileVon(pl, A(1)));
    EXPECT_EQ(z.substr(34, 8), " 2. 1.95");
    EXPECT_EQ(z.substr(43, 8), "     300");
    EXPECT_EQ(z.substr(63, 8), "     300");
}

// The semicolon separates the fields, so a field containing one is put in quotes, as is one with a
// quote or a leading blank. Quotes inside are doubled. The last column is 1 for critical and 0
// otherwise.
TEST_F(Terminliste, CsvZeileUndQuoting) {
    Bauplan();
    Berechnen();
    EXPECT_EQ(CsvZeile(pl, TerminzeileVon(pl, A(3))), "3;Elektrik;2;1995-01-06;1995-01-09;1995-01-10;1995-01-11;2;0");
    // A milestone ends on its start day (the list shows the day before it).
    EXPECT_EQ(CsvZeile(pl, TerminzeileVon(pl, A(4))), "4;Abnahme;0;1995-01-12;1995-01-12;1995-01-12;1995-01-12;0;1");
    EXPECT_EQ(CsvFeld("a;b"), "\"a;b\"");
    EXPECT_EQ(CsvFeld("Tür \"7\""), "\"Tür \"\"7\"\"\"");
    EXPECT_EQ(CsvFeld(" vorn"), "\" vorn\"");
    EXPECT_EQ(CsvFeld("schlicht"), "schlicht");
}

// --- the screen ------------------------------------------------------------------

// Frame, heading, the four activities (critical names inverse) and the
// legend with its attributes.
TEST_F(Terminliste, BildschirmMitRahmenTextenUndAttributen) {
    Bauplan();
    test::BildschirmBeimWarten([&] { TerminlisteAnzeigen(pl); });
    EXPECT_TRUE(test::GoldbildGleich(kp.p.video, "planer/golden/terminliste.txt"));
}

// A page holds 17 activities in rows 4 to 20, so 40 activities fill the pages 1 to 17, 18 to 34
// and 35 to 40. Page down wraps round from the last page, whereas Page up stops at the first.
TEST_F(Terminliste, BlaetternVorUndZurueck) {
    Kette(40);
    struct Fall {
        std::vector<Taste> tasten;
        std::string erste, letzte;  // rows 4 and 20, columns 2-5
    };
    using namespace tasten;
    const Fall faelle[] = {
        {{}, "   1", "  17"},
        {{BildRunter}, "  18", "  34"},
        {{BildRunter, BildRunter}, "  35", "    "},              // six left, the rest of the page blank
        {{BildRunter, BildRunter, BildRunter}, "   1", "  17"},  // after the last page the first again
        {{BildHoch}, "   1", "  17"},                            // Page up at the start stays
        {{BildRunter, BildHoch}, "   1", "  17"},
        {{BildRunter, BildRunter, BildHoch}, "  18", "  34"},
        {{BildRunter, Runter, Taste{0, 'x'}, BildRunter}, "  35", "    "},  // other keys do nothing
    };
    for (const Fall& f : faelle) {
        // Each case gets its own planner with its own keys and screen, so no page position carries
        // over. The calendar belongs to the planner and must be loaded again; only the network is
        // copied.
        test::Testplaner t;
        test::JahreLaden(t.pl, 1995, 1995);
        t.pl.netz = pl.netz;
        for (const Taste& k : f.tasten) t.kp.kopflos.Drueck(k);
        test::BildschirmBeimWarten([&] { TerminlisteAnzeigen(t.pl); });
        EXPECT_EQ(ZeileText(t.kp.p.video, 4, 2, 4), f.erste) << f.tasten.size();
        EXPECT_EQ(ZeileText(t.kp.p.video, 20, 2, 4), f.letzte) << f.tasten.size();
    }
}

// A number wider than its cell (here from a damaged file) stays inside the frame.
TEST_F(Terminliste, BreiteZahlenLaufenNichtUeberDenRahmen) {
    // The number has six characters and is cut to the five columns 2 to 6. Without the cut it
    // would push the name and the right-hand frame out of place.
    Akt(-32000, "Negativ", 1);
    FruehAnfang(-32000, "19950102");
    test::BildschirmBeimWarten([&] { TerminlisteAnzeigen(pl); });
    EXPECT_EQ(Bild(4, 2, 5), "-3200");  // the name begins at column 7 all the same
    EXPECT_EQ(Bild(4, 7, 7), "Negativ");
    EXPECT_EQ(Bild(4, 79, 2), " │");
}

TEST_F(Terminliste, SechzehnAufDerLetztenSeiteLassenZeile20Leer) {
    Kette(33);
    Berechnen();
    // The start is an index from 0, so 17 means activity 18. The 16 activities left fill rows 4 to
    // 19, and the return value 33 is the index after the last one shown.
    EXPECT_EQ(TerminlisteSeiteZeigen(pl, 17), 33u);
    EXPECT_EQ(Bild(19, 2, 4), "  33");
    EXPECT_EQ(Bild(20, 2, 78), std::string(78, ' '));
}

TEST_F(Terminliste, EscEndetDenBildschirm) {
    Bauplan();
    // The screen is left by Esc itself here, so the function returns normally. The used-up script
    // shows that both keys were read.
    tasten().Drueck(tasten::BildRunter).Drueck(tasten::Esc);
    TerminlisteAnzeigen(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
}

TEST_F(Terminliste, OhneBerechnungDieMeldung) {
    Akt(1, "Eins", 1, {2});
    Akt(2, "Zwei", 1, {1});  // a cycle
    FruehAnfang(1, "19950102");
    const std::string bild = test::BildschirmBeimWarten([&] { TerminlisteAnzeigen(pl); });
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_NE(bild.find("Prüfen Sie Vorgängerzuordnung"), std::string::npos) << bild;
    EXPECT_NE(bild.find("oder Anzahl der Aktivitäten."), std::string::npos) << bild;
    // The list's title must be missing: the message takes the place of the list instead of lying
    // over it.
    EXPECT_EQ(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
}

// After the calculation row 25 says when the schedule runs past the
// calendar, and which years are missing; a schedule inside says nothing.
TEST_F(Terminliste, TermineHinterDemKalenderImStatus) {
    struct Fall {
        std::string beginn, status;
    };
    const Fall faelle[] = {
        {"19951227", "Achtung!  Termine nach dem Kalenderende 1995: Kalender bis 1996 laden"},
        {"19951201", ""},
    };
    for (const Fall& f : faelle) {
        test::Testplaner t;
        test::JahreLaden(t.pl, 1995, 1995);
        AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(1, "Eins", 3));
        AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(2, "Zwei", 4));
        VorgaengerAnhaengen(t.pl.netz, 1, 2);
        ASSERT_TRUE(VorgabeSetzen(t.pl.netz, 1, f.beginn, ""));
        t.pl.netz.Aktivitaeten[0].VorgabeArt = 1;
        const std::string bild = test::BildschirmBeimWarten([&] { TerminlisteAnzeigen(t.pl); });
        EXPECT_EQ(OhneEndLeerzeichen(ZeileText(t.kp.p.video, 25)), f.status) << bild;
        EXPECT_EQ(ZeileText(t.kp.p.video, 4, 2, 4), "   1") << bild;
    }
}

// --- the text file -------------------------------------------------------------------

TEST_F(Terminliste, DateiMitUeberschriftZeileFuerZeile) {
    Bauplan();
    // Answers the question about the heading. The script then ends, so the picture is taken at the
    // closing notice, when the file already has its content.
    tasten().Tippen("j");
    const std::string bild = test::BildschirmBeimWarten([&] { TerminlisteDatei(pl); });
    EXPECT_NE(bild.find("Es wird eine Datei mit Namen NETP1.TER erstellt"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Sie können diese Datei mit jedem Textprogramm beauskunften,"), std::string::npos) << bild;
    const std::vector<std::string> z = Textzeilen(DateiInhalt("NETP1.TER"));
    // Eight heading lines, two of them the company lines, and one line for each of the four
    // activities.
    ASSERT_EQ(z.size(), 12u);
    EXPECT_EQ(z[0], "Firma A");
    EXPECT_EQ(z[1], "Zweite Zeile");
    EXPECT_EQ(z[2], TitelZeile("T E R M I N - L I S T E", "14. 3.1995", 1));
    EXPECT_EQ(z[3], std::string(74, '-'));
    EXPECT_EQ(z[4], "Projekt-Nr.: P1    Testbau");
    EXPECT_EQ(z[5], " ");
    EXPECT_EQ(z[6], " Erklärung: FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp);
    EXPECT_EQ(z[7], " Nr. Bezeichnung          Dauer      FAZ      FEZ        SAZ      SEZ      Puffer");
    EXPECT_EQ(z[8], Listenzeile(pl, TerminzeileVon(pl, A(1))));
    EXPECT_EQ(z[9].substr(0, 4), "   2");
    EXPECT_EQ(z[10].substr(0, 4), "   3");
    // The milestone has no duration, so its end cell, one day before the end value, shows 11
    // January, the day before its start. The blanks at the end belong to the fixed line width.
    EXPECT_EQ(z[11],
              "   4 Abnahme                  0   12. 1.95 11. 1.95   12. 1.95 11. 1.95        0 !!!            ");
}

TEST_F(Terminliste, DateiOhneUeberschriftNurDieAktivitaeten) {
    Bauplan();
    // The first key declines the heading, the second closes the notice, so the call returns
    // without a waiting screen.
    tasten().Tippen("n").Tippen("\r");
    TerminlisteDatei(pl);
    const std::vector<std::string> z = Textzeilen(DateiInhalt("NETP1.TER"));
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].substr(0, 12), "   1 Planung");
    EXPECT_EQ(z[3].substr(0, 12), "   4 Abnahme");
}

// --- the print -------------------------------------------------------------------------

class TerminlisteDruck : public Terminliste {
public:
    void SetUp() override {
        // The base must run first: it writes SYSTEM.VQ and loads the calendar and project data
        // that the print needs.
        Terminliste::SetUp();
        pl.drucker.ZielSetzen("druck.prn");
        pl.konfiguration.DruckerArt = '1';
        pl.konfiguration.Papierformat = '3';  // 13.2 inches: the list fits at 10 per inch
        pl.konfiguration.DruckerModus = '1';
    }
    // The presets as they are, the printer ready.
    void Drucken() {
        // The first j accepts the presets, the second confirms that the printer is ready.
        tasten().Tippen("j").Tippen("j");
        TerminlisteDrucken(pl);
        EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    }
    std::string Gedruckt() { return DateiInhalt("druck.prn"); }
};

TEST_F(TerminlisteDruck, SeitenMitKopfUndSeitenlaenge) {
    Kette(20);
    pl.konfiguration.ZEILEN = 9;  // 10 lines a page
    Drucken();
    const auto seiten = Seiten(Gedruckt());
    // 2 company lines + 6 heading lines + 2 activities, then 5 heading lines + 5 activities.
    ASSERT_EQ(seiten.size(), 6u);
    EXPECT_TRUE(seiten[5].empty());
    const auto& s1 = seiten[0];
    ASSERT_EQ(s1.size(), 10u);
    EXPECT_EQ(s1[0], "      Firma A");
    EXPECT_EQ(s1[1], "      Zweite Zeile");
    EXPECT_EQ(s1[2], "      " + TitelZeile("T E R M I N - L I S T E", "14. 3.1995", 1));
    EXPECT_EQ(s1[3], "      " + std::string(74, '-'));
    EXPECT_EQ(s1[4], "      Projekt-Nr.: P1   Testbau");
    EXPECT_EQ(s1[5], " ");
    EXPECT_EQ(s1[6],
              "       Erklärung:  FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp);
    EXPECT_EQ(s1[7], "        Nr. Bezeichnung          Dauer      FAZ      FEZ        SAZ      SEZ      Puffer");
    // An activity at the positions 8, 13, 33, 42, 51, 62, 71, 80 and 88.
    EXPECT_EQ(s1[8], "          1 K1                       1    2. 1.95  2. 1.95    2. 1.95  2. 1.95        0 !!!");
    EXPECT_EQ(s1[9].substr(7, 4), "   2");
    // The index s is one below the page number. The first activity on it is 3 + 5 * (s - 1), so
    // page 5 (s = 4) begins with 18 and has 5 + 3 = 8 lines.
    for (std::size_t s = 1; s < 5; ++s) {
        const auto& seite = seiten[s];
        ASSERT_EQ(seite.size(), s < 4 ? 10u : 8u) << s;
        EXPECT_EQ(seite[0], "      " + TitelZeile("T E R M I N - L I S T E", "14. 3.1995", static_cast<int>(s) + 1));
        EXPECT_EQ(seite[1], s1[3]);
        EXPECT_EQ(seite[2], s1[4]);
        EXPECT_EQ(seite[3], " ");
        EXPECT_EQ(seite[4], s1[7]);
        EXPECT_EQ(seite[5].substr(7, 4), RechtsBuendig(std::to_string(3 + 5 * (s - 1)), 4)) << s;
    }
    EXPECT_EQ(seiten[4].back().substr(7, 4), "  20");
}

TEST_F(TerminlisteDruck, OhneZeilenSechsundsechzigZeilenJeSeite) {
    Kette(70);
    Drucken();
    const auto seiten = Seiten(Gedruckt());
    // With 66 lines a page the first takes 8 heading lines and 58 activities, the second 5 heading
    // lines and the other 12. The third entry is the empty rest after the last form feed.
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[0].size(), 66u);
    EXPECT_EQ(seiten[1].size(), 5u + 70 - 58);
}

TEST_F(TerminlisteDruck, DruckerartenUndIhreFolgen) {
    using namespace std::string_literals;
    struct Fall {
        char art, modus, papier;
        std::int16_t rand;
        std::string anfang, ende;
    };
    // The list is 93 columns wide: with the margin it gets the pitch for
    // that width, set back before the form feed that ends the print.
    const Fall faelle[] = {
        {'1', '1', '1', 0, "\x1b!\x01      Firma A", "\x1b!\0\f"s},  // 12 per inch
        {'1', '1', '3', 0, "      Firma A", "\f"},                   // wide paper: 10 per inch, nothing sent
        {'1', '1', '1', 4, "\x1b!\x04      Firma A", "\x1b!\0\f"s},  // 97 columns: condensed
        {'2', '2', '1', 3, "\x1b:      Firma A", "\x12\f"},          // IBM at 12, DC2 ends it
        {'3', '3', '0', 0, "\x1b&l0O\x1b(s12H      Firma A", "\x1b&k0S\f"},
        {'3', '4', '0', 5, "\x1b&l0O\x1b&k2S      Firma A", "\x1b&k0S\f"},  // 98 columns: condensed
        {'4', '0', '1', 2, "\x1b\x1f\x09      Firma A", "\x1b\x1f\x0d\f"},  // the Diablo's 15 per inch
    };
    for (const Fall& f : faelle) {
        // The output of the previous case must go, and the network is emptied because Bauplan
        // inserts activities 1 to 4 anew. NeuBerechnen marks the rebuilt network for calculation.
        DateiLoeschen("druck.prn");
        pl.netz = Netzplan{};
        pl.netz.NeuBerechnen = true;
        Bauplan();
        pl.konfiguration.DruckerArt = f.art;
        pl.konfiguration.DruckerModus = f.modus;
        pl.konfiguration.Papierformat = f.papier;
        pl.konfiguration.LINKRD = f.rand;
        tasten().Tippen("j").Tippen("j");
        TerminlisteDrucken(pl);
        const std::string b = Gedruckt();
        EXPECT_TRUE(b.starts_with(f.anfang)) << f.art << f.modus << f.rand;
        // The last line belongs to the critical milestone. In print it ends right after the mark,
        // without the trailing blanks of the text file.
        EXPECT_TRUE(b.ends_with("!!!\r\n" + f.ende)) << f.art << f.modus << f.rand;
        EXPECT_EQ(std::count(b.begin(), b.end(), '\f'), 1) << f.art << f.modus;
    }
}

// Printer kind 0 leads to the text file, with its question about the heading in place of the one
// about the printer. The print target set in SetUp stays unused.
TEST_F(TerminlisteDruck, AsciiDateiStattDrucker) {
    Bauplan();
    pl.konfiguration.DruckerArt = '0';
    tasten().Tippen("j").Tippen("j").Tippen("\r");  // presets, heading, the notice
    TerminlisteDrucken(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Textzeilen(DateiInhalt("NETP1.TER")).size(), 12u);
    EXPECT_FALSE(DateiExistiert("druck.prn"));
}

TEST_F(TerminlisteDruck, AbbruchInDenVorgabenOderDruckerNichtBereit) {
    Bauplan();
    // Esc in the printer kind list, then OK and not stored as the standard.
    tasten().Tippen("n").Tippen("a").Drueck(tasten::Esc).Tippen("j").Tippen("n");
    TerminlisteDrucken(pl);
    EXPECT_TRUE(TermineBereit(pl));    // nothing of the Esc is left for the next screen
    tasten().Tippen("j").Tippen("n");  // not ready
    TerminlisteDrucken(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    // Checked once for both runs, since neither the Esc nor the printer that is not ready may
    // create the file.
    EXPECT_FALSE(DateiExistiert("druck.prn"));
}

// Esc at any question before the first byte: no print, no file, whatever the kind.
TEST_F(TerminlisteDruck, EscVorDemErstenByteSchreibtNichts) {
    struct Fall {
        char art;
        std::vector<Taste> tasten;
    };
    using namespace tasten;
    const Fall faelle[] = {
        {'1', {Esc}},                                                          // Drucker-Einstellungen OK?
        {'1', {Zeichen('n'), Esc}},                                            // Änderung in (A/M/P/L)
        {'0', {Zeichen('n'), Zeichen('a'), Esc, Zeichen('j'), Zeichen('n')}},  // the kind list, OK, not stored
        {'0', {Zeichen('j'), Esc}},                                            // Mit Überschrift-Zeile?
        {'1', {Zeichen('j'), Esc}},                                            // Ist Drucker eingeschaltet?
    };
    // Built once, outside the loop: the cases differ only in printer kind and keys.
    Bauplan();
    for (const Fall& f : faelle) {
        pl.konfiguration.DruckerArt = f.art;
        for (const Taste& t : f.tasten) tasten().Drueck(t);
        TerminlisteDrucken(pl);
        EXPECT_TRUE(tasten().SkriptLeerGelaufen()) << f.art << f.tasten.size();
        // Both names are checked for every case because kind 1 would write to the print target and
        // kind 0 to the text file.
        EXPECT_FALSE(DateiExistiert("druck.prn")) << f.art << f.tasten.size();
        EXPECT_FALSE(DateiExistiert("NETP1.TER")) << f.art << f.tasten.size();
    }
}

TEST_F(TerminlisteDruck, OhneDatumsvorgabeDerHinweisInZeile25) {
    // No FruehAnfang here, so the calculation has no date to start from. The first call stops at
    // the notice; the second gets a key to dismiss it and must return without writing anything.
    Akt(1, "Eins", 1);
    const std::string bild = test::BildschirmBeimWarten([&] { TerminlisteDrucken(pl); });
    EXPECT_EQ(ZeileText(kp.p.video, 25, 1, 67), "Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!")
        << bild;
    tasten().Tippen(" ");
    TerminlisteDrucken(pl);
    EXPECT_FALSE(DateiExistiert("druck.prn"));
    EXPECT_FALSE(DateiExistiert("NETP1.TER"));
}

}  // namespace
}  // namespace vq
