#include "kalender/kalenderanzeige.hpp"

#include <gtest/gtest.h>

#include "kalender/kalenderuebersicht.hpp"
#include "plattform/cp437.hpp"
#include "plattform/farbzuordnung.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/kalender/kalenderfixture.hpp"

using namespace vq;
using vq::test::KalenderTest;

class AnzeigenTest : public KalenderTest {
protected:
    // The base class has already made a program state with the configuration read, so the calendar
    // can be put straight into it without going through the year dialog.
    AnzeigenTest() {
        Gebaut(1995);
        kp().kal.Gesichert = true;
    }
    // Cell of the overview: window column/row inside the frame (columns 2-79, rows 4-23).
    std::string Tag(int x, int y) { return Text(x + 1, y + 3, 2); }
    // Reads the attribute one column further right than the start of Tag, on the second character
    // of the day number. That one is a digit even for " 1", whose first character is a blank.
    std::uint8_t Farbe(int x, int y) { return video().Attribut(x + 2, y + 3); }
};

// January to June in two rows of three months: 1 January, a Sunday and a
// holiday, in row 1 under "So"; days off light red, working days white.
TEST_F(AnzeigenTest, ErstesHalbjahr1995) {
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAnzeigen(kp(), false); }));
    EXPECT_TRUE(test::GoldbildGleich(video(), "kalender/golden/halbjahr1_1995.txt"));
}

// Without colours the days off stay apart from the working days: bright and
// underlined against normal, both of which a monochrome screen shows.
TEST_F(AnzeigenTest, EinfarbigBleibenFreieTageUnterschieden) {
    pf.kopflos.monochrom = true;
    // The flag has to be set before Neu, because Neu runs BildschirmInit for the new state. The
    // new state has an empty calendar, which is why the year is built again.
    Neu();
    Gebaut(1995);
    kp().kal.Gesichert = true;
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAnzeigen(kp(), false); }));
    const std::uint8_t frei = Farbe(19, 3), arbeit = Farbe(1, 4);  // 1 and 2 January
    EXPECT_EQ(Farbe(13, 15), frei) << "Karfreitag";
    EXPECT_EQ(Farbe(16, 4), frei) << "Saturday";
    EXPECT_EQ(Farbe(4, 8), arbeit);
    // Two different attribute values could still look the same without colours. Both are therefore
    // turned into what is drawn at Farbtiefe::Keine, and those results are compared.
    const Darstellung f = AttributDarstellung(frei, Farbtiefe::Keine);
    const Darstellung a = AttributDarstellung(arbeit, Farbtiefe::Keine);
    EXPECT_NE(f, a);
    EXPECT_TRUE(f.unterstrichen);
    EXPECT_TRUE(f.fett);
    EXPECT_FALSE(a.unterstrichen || a.fett || a.invers || a.unsichtbar);
}

TEST_F(AnzeigenTest, ZweitesHalbjahrUndZurueck) {
    tasten().Tippen("x").Drueck(tasten::BildRunter);
    // October 1995 begins on a Sunday and fills six rows; December begins on
    // a Friday and ends in row 5 with Sylvester, a Sunday.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAnzeigen(kp(), false); }));
    EXPECT_TRUE(test::GoldbildGleich(video(), "kalender/golden/halbjahr2_1995.txt"));

    Neu();
    Gebaut(1995);
    tasten().Drueck(tasten::BildRunter).Drueck(tasten::BildHoch);
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAnzeigen(kp(), false); }));
    EXPECT_EQ(Text(6, 4, 7), " Januar") << "PgUp shows the first half-year again";
    EXPECT_FALSE(Zeigt("Juli"));
}

TEST_F(AnzeigenTest, EscBeendetAufBeidenSeiten) {
    tasten().Drueck(tasten::Esc);
    KalenderAnzeigen(kp(), false);
    // On the way out the key hints in the status line are wiped. The call is made without
    // LaeuftTrocken, so a further wait for a key would let the exception through and fail the
    // test.
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "");
    EXPECT_EQ(tasten().Uebrig(), 0u);
    tasten().Drueck(tasten::BildRunter).Drueck(tasten::Esc);
    KalenderAnzeigen(kp(), false);
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "");
    // Text window edges of 1 and 80 mean that the window inside the frame was given up again;
    // otherwise later output would stay confined to it.
    EXPECT_EQ(video().FensterY1(), 1);
    EXPECT_EQ(video().FensterX2(), 80);
}

TEST_F(AnzeigenTest, BeschaedigteMonateBleibenAusserhalbDerUebersicht) {
    // A loaded file is taken without checks: the first of a month 13 or of
    // a month far beyond has no heading and no place.
    kp().kal.Tage[335].Datum = 1301;   // 1 December
    kp().kal.Tage[336].Datum = 32501;  // 2 December
    tasten().Drueck(tasten::BildRunter);
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderAnzeigen(kp(), false); }));
    EXPECT_EQ(Text(64, 14, 8), "Dezember") << "heading of the fourth quarter from 1 October";
    EXPECT_EQ(Tag(58 + 13, 13), "  ");
    EXPECT_EQ(Tag(58 + 16, 13), "  ");
    // 3 December is untouched and keeps its place under Sunday, so the two damaged days before it
    // do not shift the rest of the month.
    EXPECT_EQ(Tag(58 + 19, 13), " 3");
    // The heading lines are compared in full, because a month number that is out of range could
    // also place text over another block or over the frame.
    EXPECT_EQ(Zeile(4), "║      Juli                        August                      September       ║") << Bild();
    EXPECT_EQ(Zeile(5), "║Mo Di Mi Do Fr Sa So         Mo Di Mi Do Fr Sa So         Mo Di Mi Do Fr Sa So║");
}

TEST_F(AnzeigenTest, OhneJahrWirdErstGeladen) {
    Neu();
    // The two-digit year needs Enter to end the entry, j confirms it, and the last Enter closes
    // the notice about the file that was not found.
    tasten().Tippen("96\rj").Drueck(tasten::Enter);
    KalenderAnzeigen(kp(), false);  // no file: the notice, then nothing shown
    EXPECT_EQ(kp().kal.JahrText, "");
}

// Prints a built calendar and looks at the bytes produced. As long as Drucker is not called, the
// configuration read from SYSTEM.VQ leads the print into a file; after Drucker it goes to the
// port, which the configuration maps to lpt1.out.
class DruckenTest : public KalenderTest {
protected:
    DruckenTest() {
        Gebaut(1995);
        kp().kal.Gesichert = true;
    }
    // Sets the printer fields as the configuration would hold them. The paper format depends on
    // the kind: '3' gets '0' and the others get '1'. A linkrd of 0 means that no left margin is
    // configured.
    void Drucker(char art, char modus, int linkrd = 0) {
        kp().konf.DruckerArt = art;
        kp().konf.DruckerModus = modus;
        kp().konf.Papierformat = art == '3' ? '0' : '1';
        kp().konf.LINKRD = static_cast<std::int16_t>(linkrd);
    }
    // Counts matches that do not overlap, going on behind each hit. The text searched for must not
    // be empty, since the position would then stop moving and the loop would not end.
    static std::size_t Anzahl(const std::string& text, const std::string& was) {
        std::size_t n = 0;
        for (std::size_t p = 0; (p = text.find(was, p)) != std::string::npos; p += was.size()) ++n;
        return n;
    }
};

TEST_F(DruckenTest, AsciiDateiOhneFettdruck) {
    tasten().Tippen("j");  // presets OK
    tasten().Tippen("n");  // no bold sequences
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderDrucken(kp()); }));
    EXPECT_TRUE(Zeigt("Es wurde eine Datei dru/KALENDER.DRU erstellt.")) << Bild();
    EXPECT_TRUE(Zeigt("Sie kann mit einem beliebigen Textprogramm"));
    EXPECT_TRUE(Zeigt("weiter bearbeitet werden."));
    const std::string text = Inhalt("dru/KALENDER.DRU");
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_TRUE(text.starts_with(std::string(35, ' ') + "Kalenderjahr  1995\r\n"));
    EXPECT_EQ(text.back(), '\f');
    for (const char c : text)
        EXPECT_TRUE(c == '\r' || c == '\n' || c == '\f' || (c >= ' ' && c <= '~') || c == "ä"_cp[0]) << int(c);
    EXPECT_EQ(Anzahl(text, "\r\n"), 38u);
    EXPECT_FALSE(std::filesystem::exists("lpt1.out"));
}

// TEXTDATEIEN=UTF-8: the calendar's text file in UTF-8 with LF, its form feed kept.
TEST_F(DruckenTest, AsciiDateiInUtf8) {
    kp().konf.TextdateienUtf8 = true;
    tasten().Tippen("j").Tippen("n").Drueck(tasten::Enter);  // presets, no bold, the notice
    KalenderDrucken(kp());
    const std::string text = Inhalt("dru/KALENDER.DRU");
    EXPECT_TRUE(text.starts_with(std::string(35, ' ') + "Kalenderjahr  1995\n")) << text.substr(0, 60);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("ä"), std::string::npos);
    EXPECT_EQ(text.find("ä"_cp), std::string::npos);
    EXPECT_EQ(text.back(), '\f');
}

TEST_F(DruckenTest, FehlendesDruckverzeichnisWirdAngeboten) {
    // The fixture creates dru, so it has to go before the print. The first run stops at the
    // question without an answer, which leaves the directory missing for the second run.
    std::filesystem::remove("dru");
    tasten().Tippen("j").Tippen("n");  // presets OK, no bold
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderDrucken(kp()); }));
    EXPECT_TRUE(Zeigt("Verzeichnis dru/ fehlt")) << Bild();
    EXPECT_TRUE(Zeigt("Verzeichnis anlegen? J/N"));
    // The last Enter closes the notice that names the finished file; Uebrig then shows that no key
    // was left over.
    tasten().Tippen("j").Tippen("n").Tippen("j").Drueck(tasten::Enter);  // presets, bold, create
    KalenderDrucken(kp());
    EXPECT_FALSE(Inhalt("dru/KALENDER.DRU").empty());
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(DruckenTest, AsciiDateiMitFettdruck) {
    tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);
    KalenderDrucken(kp());
    const std::string text = Inhalt("dru/KALENDER.DRU");
    EXPECT_GT(Anzahl(text,
                     "\x1b"
                     "E"),
              0u);
    EXPECT_EQ(Anzahl(text,
                     "\x1b"
                     "E"),
              Anzahl(text,
                     "\x1b"
                     "F"));
    // the same print without the sequences
    std::string ohne = text;
    for (const std::string s : {"\x1b"
                                "E",
                                "\x1b"
                                "F"})
        for (std::size_t p; (p = ohne.find(s)) != std::string::npos;) ohne.erase(p, s.size());
    Druckeinstellung e;
    e.fettdruck = false;
    EXPECT_EQ(ohne, KalenderDruckzeilen(DruckrasterFuellen(kp().kal), "1995", e));
}

// The text of a print with Epson bold sequences, and beside it a mask with
// '*' under every character printed in bold.
std::pair<std::string, std::string> FettAufgeloest(const std::string& druck) {
    std::string text, maske;
    bool fett = false;
    for (std::size_t i = 0; i < druck.size(); ++i) {
        if (druck[i] == '\x1b' && i + 1 < druck.size() && (druck[i + 1] == 'E' || druck[i + 1] == 'F')) {
            fett = druck[++i] == 'E';
            continue;
        }
        text += druck[i];
        maske += fett ? '*' : ' ';
    }
    return {text, maske};
}

// The print of the new holidays: against the print of D of the same year,
// exactly the day of the law is bold in addition, under its month.
TEST_F(DruckenTest, NeueFeiertageFettGedruckt) {
    const struct {
        const char* land;
        const char* monat;  // heading of its month
        const char* tag;
    } faelle[] = {{"BER", "März", "8"}, {"TRG", "September", "20"}};
    for (const auto& f : faelle) {
        std::pair<std::string, std::string> druck[2];
        for (const char* land : {"D", f.land}) {
            Gebaut(2027, land);
            kp().kal.Gesichert = true;
            tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);  // presets OK, bold, notice
            KalenderDrucken(kp());
            druck[land == std::string("D") ? 0 : 1] = FettAufgeloest(Inhalt("dru/KALENDER.DRU"));
        }
        ASSERT_EQ(druck[0].first, druck[1].first) << f.land;
        const std::string& text = druck[1].first;
        std::size_t erstes = std::string::npos, letztes = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (druck[0].second[i] != druck[1].second[i]) {
                EXPECT_EQ(druck[1].second[i], '*') << f.land << " " << i;
                erstes = std::min(erstes, i);
                letztes = i;
            }
        ASSERT_NE(erstes, std::string::npos) << f.land << ": no day more in bold";
        const std::string_view tag(f.tag);
        EXPECT_EQ(text.substr(erstes, letztes - erstes + 1), std::string(3 - tag.size(), ' ') + std::string(tag))
            << f.land;
        // The cell lies under the heading of its month: the last of the quarter's three.
        const std::size_t kopf = text.rfind(Utf8ZuCp437(f.monat), erstes);
        ASSERT_NE(kopf, std::string::npos) << f.land;
        const std::size_t zeilenanfang = text.rfind('\n', kopf) + 1;
        EXPECT_GE(erstes - text.rfind('\n', erstes) - 1, kopf - zeilenanfang - 10) << f.land;
    }
}

TEST_F(DruckenTest, FragtNachDenSteuerzeichen) {
    tasten().Tippen("j");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderDrucken(kp()); }));
    EXPECT_TRUE(Zeigt("Sollen auch Steuerzeichen für Fettdruck")) << Bild();
    EXPECT_TRUE(Zeigt("an die ASCII-Datei übergeben werden?"));
}

// Esc at the presets or at the question about bold sequences: nothing is written.
TEST_F(DruckenTest, EscVorDemErstenByteSchreibtNichts) {
    const std::vector<std::vector<Taste>> faelle = {
        {tasten::Esc}, {tasten::Zeichen('n'), tasten::Esc}, {tasten::Zeichen('j'), tasten::Esc}};
    for (const auto& f : faelle) {
        for (const Taste& t : f) tasten().Drueck(t);
        KalenderDrucken(kp());  // ends without waiting for more keys
        EXPECT_TRUE(tasten().SkriptLeerGelaufen()) << f.size();
        EXPECT_FALSE(std::filesystem::exists("dru/KALENDER.DRU")) << f.size();
        EXPECT_FALSE(std::filesystem::exists("lpt1.out")) << f.size();
    }
}

TEST_F(DruckenTest, LaserjetAufDemDruckerport) {
    Drucker('3', '3', 5);
    tasten().Tippen("j");  // presets OK
    tasten().Tippen("j");  // printer on and loaded
    KalenderDrucken(kp());
    const std::string text = Inhalt("lpt1.out");
    EXPECT_TRUE(text.starts_with("\x1b&l0O   " + std::string(29, ' ') + "Kalenderjahr  1995\r\n"))
        << text.substr(0, 60);
    EXPECT_GT(Anzahl(text, "\x1b(s3B"), 0u);
    EXPECT_EQ(Anzahl(text, "\x1b(s3B"), Anzahl(text, "\x1b(s0B"));
    EXPECT_EQ(text.back(), '\f') << "the form feed ends the print, also with a margin";
    EXPECT_EQ(text.find("\x1b"
                        "E"),
              std::string::npos)
        << "no reset";
    EXPECT_EQ(kp().druckrand, 3);
    EXPECT_FALSE(std::filesystem::exists("dru/KALENDER.DRU"));
    EXPECT_TRUE(Zeile(25).starts_with("Hinweis:  Druck an lpt1.out gesendet")) << Zeile(25);  // where it went
}

TEST_F(DruckenTest, RandBleibtNachDemLaserdruck) {
    Drucker('3', '4');
    tasten().Tippen("jj");
    KalenderDrucken(kp());
    Drucker('1', '1');
    tasten().Tippen("jj");
    KalenderDrucken(kp());
    const std::string text = Inhalt("lpt1.out");
    const std::size_t zweiter = text.find('\f') + 1;
    EXPECT_EQ(text.substr(zweiter, 3 + 29 + 12), std::string(32, ' ') + "Kalenderjahr")
        << "margin 3 for the rest of the run";
    EXPECT_GT(Anzahl(text.substr(zweiter),
                     "\x1b"
                     "E"),
              0u)
        << "Epson bold";
    EXPECT_EQ(text.back(), '\f') << "no reset without a margin";
}

TEST_F(DruckenTest, AsciiDateiNachLaserjetOhneSteuerzeichen) {
    // The variant stays HP LaserJet for a print into a file: its margin of 3
    // holds, but neither file nor port gets the orientation sequence.
    kp().konf.Druckervariante = VarianteLaserjetII;
    kp().konf.LINKRD = 4;
    tasten().Tippen("jn").Drueck(tasten::Enter);
    KalenderDrucken(kp());
    const std::string text = Inhalt("dru/KALENDER.DRU");
    EXPECT_TRUE(text.starts_with(std::string(32, ' ') + "Kalenderjahr  1995\r\n")) << text.substr(0, 40);
    EXPECT_EQ(text.back(), '\f') << "no reset after the form feed";
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("lpt1.out"));
}

TEST_F(DruckenTest, DateiDanachDruckerGehtAnDenPort) {
    tasten().Tippen("jn").Drueck(tasten::Enter);
    KalenderDrucken(kp());
    const std::string datei = Inhalt("dru/KALENDER.DRU");
    Drucker('2', '2');
    tasten().Tippen("jj");
    KalenderDrucken(kp());
    EXPECT_EQ(Inhalt("dru/KALENDER.DRU"), datei);
    const std::string port = Inhalt("lpt1.out");
    EXPECT_TRUE(port.starts_with(std::string(35, ' ') + "Kalenderjahr  1995"));
    EXPECT_GT(Anzahl(port,
                     "\x1b"
                     "E"),
              0u)
        << "bold always on the printer";
}

TEST_F(DruckenTest, NichtBereitZeigtDieUebersicht) {
    Drucker('1', '1');
    kp().drucker.ZielSetzen("fehlt/lpt1");  // cannot be opened: not on line
    tasten().Tippen("j");                   // presets OK
    tasten().Tippen("j");                   // printer on?
    tasten().Tippen("n");                   // "Drucker nicht ON LINE": give up
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderDrucken(kp()); }));
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender anzeigen")) << Bild();
    EXPECT_EQ(Text(6, 4, 7), " Januar");
    tasten().Drueck(tasten::Esc);
}

TEST_F(DruckenTest, NeinZurBereitschaftZeigtDieUebersicht) {
    Drucker('1', '1');
    // The j accepts the presets and the n denies that the printer is ready. The overview then
    // opens in place of the print, and Esc leaves it.
    tasten().Tippen("jn").Drueck(tasten::Esc);
    KalenderDrucken(kp());
    EXPECT_FALSE(std::filesystem::exists("lpt1.out"));
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender anzeigen"));
}

TEST_F(DruckenTest, OhneJahrBleibtDieDateiLeer) {
    Neu();
    tasten().Tippen("j").Tippen("n");  // presets, bold
    tasten().Drueck(tasten::Esc);      // year dialog of the load
    tasten().Drueck(tasten::Enter);    // the notice about the file
    KalenderDrucken(kp());
    // The file exists although the load was given up, and it stays empty because without a year
    // there is nothing to print.
    EXPECT_TRUE(std::filesystem::exists("dru/KALENDER.DRU"));
    EXPECT_EQ(Inhalt("dru/KALENDER.DRU"), "");
}
