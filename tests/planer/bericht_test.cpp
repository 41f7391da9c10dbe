// The report writer: title line, page breaks with repeated headings, the
// company block, the end of a report and the printer sequences.
#include "planer/kern/bericht.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/druckersteuerung.hpp"
#include "planer/kern/listenbericht.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/druckseiten.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using test::Seiten;

// The report writes into senke, so senke has to be declared before d: members are built in this
// order and destroyed in reverse. The fixed date makes the title lines predictable.
struct Druck {
    Textsenke senke;
    Berichtsdruck d{senke};
    Druck(int seitenZeilen) {
        d.SeitenZeilen = seitenZeilen;
        d.Datum = " 5. 3.1995";
    }
};

TEST(TitelZeile, DatumLinksTextMittigSeiteRechts) {
    const std::string z = TitelZeile("T E R M I N - L I S T E", " 5. 3.1995", 12);
    ASSERT_EQ(z.size(), 74u);
    EXPECT_EQ(z.substr(0, 10), " 5. 3.1995");
    EXPECT_EQ(z.substr(25, 23), "T E R M I N - L I S T E");  // (74 - 23) / 2
    // The page number is set flush right: "Seite 12" has 8 characters, and 66 + 8 gives the full
    // width of 74.
    EXPECT_EQ(z.substr(66), "Seite 12");
    EXPECT_EQ(z.substr(10, 15), std::string(15, ' '));
}

TEST(Berichtsdruck, NeueSeiteMitTitelUndKopfzeilenWennDieSeiteVollIst) {
    Druck t(10);
    Seitenvorschub(t.d);
    t.d.Einzug = 6;
    std::string titel;
    BerichtTitel(t.d, titel, "T I T E L");
    t.d.Kopfzeilen = {titel, "Kopf A", "Kopf B"};
    t.d.Kopfzeilenanzahl = 3;
    BerichtKopf(t.d);
    t.d.Kopfzeilenanzahl = 2;  // the following pages repeat the title and "Kopf A"
    for (int i = 1; i <= 16; ++i) BerichtZeile(t.d, "Zeile " + std::to_string(i));
    BerichtEnde(t.d);

    const auto seiten = Seiten(t.senke.bytes);
    ASSERT_EQ(seiten.size(), 4u);  // three pages and nothing after the last form feed
    EXPECT_TRUE(seiten[3].empty());
    ASSERT_EQ(seiten[0].size(), 10u);
    EXPECT_EQ(seiten[0][0], "      " + TitelZeile("T I T E L", " 5. 3.1995", 1));
    EXPECT_EQ(seiten[0][1], "Kopf A");
    EXPECT_EQ(seiten[0][2], "Kopf B");
    EXPECT_EQ(seiten[0][3], "Zeile 1");
    EXPECT_EQ(seiten[0][9], "Zeile 7");
    ASSERT_EQ(seiten[1].size(), 10u);
    // The title was built once, yet each page shows its own number, so the title line has to be
    // renewed at every page break and not merely repeated.
    EXPECT_EQ(seiten[1][0], "      " + TitelZeile("T I T E L", " 5. 3.1995", 2));
    EXPECT_EQ(seiten[1][1], "Kopf A");
    EXPECT_EQ(seiten[1][2], "Zeile 8");
    EXPECT_EQ(seiten[1][9], "Zeile 15");
    ASSERT_EQ(seiten[2].size(), 3u);
    EXPECT_EQ(seiten[2][0], "      " + TitelZeile("T I T E L", " 5. 3.1995", 3));
    EXPECT_EQ(seiten[2][2], "Zeile 16");
    // Three pages leave the counter at 2, one below the page number in the last title.
    EXPECT_EQ(t.d.Seitenzaehler, 2);
}

TEST(Berichtsdruck, LangeZeilenGehenGanzHinaus) {
    Druck t(66);
    Seitenvorschub(t.d);
    // At 130 characters the line is far wider than a title line. It is neither wrapped nor cut and
    // gets a single line end.
    const std::string lang(130, 'x');
    BerichtZeile(t.d, lang);
    EXPECT_EQ(t.senke.bytes, lang + "\r\n");
}

TEST(Berichtsdruck, SeitenvorschubNurWennDieSeiteZeilenHat) {
    Druck t(66);
    Seitenvorschub(t.d);
    // Nothing has been printed yet, so no form feed goes out and no blank sheet is wasted. After a
    // real one the line counter is back at 0, which puts the report in the same state again.
    EXPECT_EQ(t.senke.bytes, "");
    BerichtZeile(t.d, "a");
    Seitenvorschub(t.d);
    EXPECT_EQ(t.senke.bytes, "a\r\n\f");
    EXPECT_EQ(t.d.Zeilenzaehler, 0);
}

// The form feed ends every report, with a margin too (no reset after it).
// Control characters in a line's data (a name, a company line) go out as "?".
TEST(Berichtsdruck, SteuerzeichenImTextAlsFragezeichen) {
    Druck t(66);
    t.d.Kopfzeilen = {"Firma\x1b@", "Kopf\n"};
    t.d.Kopfzeilenanzahl = 2;
    BerichtKopf(t.d);
    BerichtZeile(t.d, "   1 Bau\x1b(s3B\r\x0c");
    EXPECT_EQ(t.senke.bytes, "Firma?@\r\nKopf?\r\n   1 Bau?(s3B??\r\n");
}

TEST(Berichtsdruck, EndeIstDerSeitenvorschubAuchMitRand) {
    for (const std::uint8_t v :
         {VarianteEpsonFx, VarianteProprinter, VarianteLaserjetII, VarianteLaserjetIII, VarianteDiablo}) {
        for (const std::int16_t rand : {0, 10}) {
            Druck t(66);
            t.d.Druckervariante = v;
            t.d.LinkerRand = rand;
            BerichtEnde(t.d);
            EXPECT_EQ(t.senke.bytes, "\f") << int(v) << " " << rand;
        }
    }
}

TEST(Berichtsdruck, LaserFolgen) {
    Druck t(66);
    LaserHochformat(t.d);
    LaserQuerformat(t.d);
    LaserZeilenProZoll(t.d, 8);
    EXPECT_EQ(t.senke.bytes, "\x1b&l0O\x1b&l1O\x1b&l8D");
    EXPECT_EQ(LaserZeilenProZollFolge(12), "\x1b&l12D");
}

TEST(Berichtsdruck, ListenSeitenlaenge) {
    EXPECT_EQ(ListenSeitenZeilen(0), 66);
    // A given length is raised by one line, 60 to 61, while zero and negative values fall back to
    // 66.
    EXPECT_EQ(ListenSeitenZeilen(60), 61);
    EXPECT_EQ(ListenSeitenZeilen(-5), 66);
}

// A failed write stops the report; the flag tells the caller.
TEST(Berichtsdruck, SchreibfehlerHaeltDenBerichtAn) {
    struct Kaputt : Drucksenke {
        int aufrufe = 0;
        // Only the first call fails; any later one would succeed. The count of 1 therefore shows
        // that the second line was held back by the error flag and did not fail on its own.
        bool Schreiben(std::string_view) override { return ++aufrufe > 1 ? true : false; }
    } senke;
    Berichtsdruck d(senke);
    BerichtZeile(d, "a");
    BerichtZeile(d, "b");
    EXPECT_TRUE(d.Schreibfehler);
    EXPECT_EQ(senke.aufrufe, 1);
}

// The graphic print's page count: the header before KopfzeilenEnde is kept
// and repeated at the top of each further page.
TEST(Berichtsdruck, DruckzeileZaehlenWiederholtDenKopf) {
    Druck t(5);
    Seitenvorschub(t.d);
    auto zeile = [&](const std::string& z) {
        // Counting comes before sending, because it is the counting that starts a new page and
        // repeats the header. In the other order the line would land on the old page, above its
        // own header.
        DruckzeileZaehlen(t.d, z);
        BerichtSenden(t.d, z + "\r\n");
    };
    zeile("Kopf 1");
    zeile("Kopf 2");
    KopfzeilenEnde(t.d);
    // With 5 lines to a page, the 2 header lines leave room for 3 bars. Bars 4 and 5 follow on the
    // second page below the repeated header.
    for (int i = 1; i <= 5; ++i) zeile("Balken " + std::to_string(i));
    const auto seiten = Seiten(t.senke.bytes);
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten[0], (std::vector<std::string>{"Kopf 1", "Kopf 2", "Balken 1", "Balken 2", "Balken 3"}));
    EXPECT_EQ(seiten[1], (std::vector<std::string>{"Kopf 1", "Kopf 2", "Balken 4", "Balken 5"}));
    EXPECT_EQ(t.d.Seitenzaehler, 1);
}

// A listing on paper: company lines count on the first page, the first
// page has its own heading, the following ones the shorter one.
TEST(Listenbericht, FirmenzeilenZaehlenAufDerErstenSeite) {
    Druck t(8);
    Seitenvorschub(t.d);
    t.d.Einzug = Firmenrand;
    Listenbericht b;
    b.titel = "T";
    b.druckkopf = {"erster Kopf", "Spalten"};
    b.folgekopf = {"Spalten"};
    // With 8 lines to a page, the first holds 2 company lines, the title, 2 heading lines and z1
    // to z3. The second needs only the title and one heading line before z4 to z6.
    for (int i = 1; i <= 6; ++i) b.zeilen.push_back("z" + std::to_string(i) + "   ");
    ListenberichtDrucken(t.d, b, {"Firma A", "Firma B"});
    const auto seiten = Seiten(t.senke.bytes);
    ASSERT_EQ(seiten.size(), 3u);
    ASSERT_EQ(seiten[0].size(), 8u);
    EXPECT_EQ(seiten[0][0], "      Firma A");
    EXPECT_EQ(seiten[0][1], "      Firma B");
    EXPECT_EQ(seiten[0][2], "      " + TitelZeile("T", " 5. 3.1995", 1));
    EXPECT_EQ(seiten[0][3], "erster Kopf");
    EXPECT_EQ(seiten[0][5], "       z1");  // the print margin, no blanks at the end
    EXPECT_EQ(seiten[0][7], "       z3");
    EXPECT_EQ(seiten[1], (std::vector<std::string>{"      " + TitelZeile("T", " 5. 3.1995", 2), "Spalten", "       z4",
                                                   "       z5", "       z6"}));
    EXPECT_TRUE(seiten[2].empty());
}

TEST(Listenbericht, DateizeilenMitUndOhneUeberschrift) {
    Listenbericht b;
    b.titel = "T";
    b.dateikopf = {"Kopf"};
    b.zeilen = {"z1"};
    EXPECT_EQ(Dateizeilen(b, {"Firma"}, " 1. 1.2000"),
              (std::vector<std::string>{"Firma", TitelZeile("T", " 1. 1.2000", 1), "Kopf", "z1"}));
    EXPECT_EQ(Dateizeilen(b, {"Firma"}, " 1. 1.2000", false), (std::vector<std::string>{"z1"}));
    EXPECT_EQ(Dateitext({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(Dateitext({"Bau\x1b"
                         "E",
                         "x\ry"}),
              "Bau?E\r\nx?y\r\n");  // data carries no control character
}

// Esc while a chart prints asks whether to stop; J stops, N goes on.
TEST(DruckzeilePruefen, EscFragtNachDemAbbruch) {
    for (const char antwort : {'j', 'n'}) {
        test::Testplaner t;
        Textsenke senke;
        Berichtsdruck d(senke);
        d.KopfOffen = false;
        t.kp.kopflos.Drueck(tasten::Esc).Tippen(std::string(1, antwort));
        DruckzeilePruefen(t.pl.bildschirm, d, "Zeile");
        EXPECT_EQ(d.Druckabbruch, antwort == 'j');
        // The question comes before the counting: after J the line is no longer counted, after N
        // it counts as usual. Each answer gets a fresh planner and report, so the counter starts
        // at 0 both times.
        EXPECT_EQ(d.Zeilenzaehler, antwort == 'j' ? 0 : 1);
        EXPECT_TRUE(t.kp.kopflos.SkriptLeerGelaufen());
    }
}

TEST(DruckzeilePruefen, OhneTasteWirdNurGezaehlt) {
    test::Testplaner t;
    Textsenke senke;
    Berichtsdruck d(senke);
    // No key is queued, so the check may only look for one and must not wait.
    DruckzeilePruefen(t.pl.bildschirm, d, "Zeile");
    EXPECT_FALSE(d.Druckabbruch);
    EXPECT_EQ(d.Zeilenzaehler, 1);
    // Once the stop flag is set, a further line changes nothing and the counter stays at 1.
    d.Druckabbruch = true;
    DruckzeilePruefen(t.pl.bildschirm, d, "Zeile");
    EXPECT_EQ(d.Zeilenzaehler, 1);
}

}  // namespace
}  // namespace vq
