/*
 * Follows the interface settings from the dialogs into VQ-OBERF.INI and back. A dialog changes
 * kit.einstellungen and marks the changed fields as bits in eigeneEinstellungen;
 * EinstellungenSpeichern writes just the marked ones into the file. At the next start KitStarten
 * applies the options first and the file second, so the file wins where it has a line. The text
 * functions are also tested alone, on strings, for bad values, comments, encodings and line ends.
 * Dialog keys are queued before each call.
 */
#include "oberflaeche/einstellungen.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

struct EinstellungenTest : ::testing::Test {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform kp;
    Kit kit{kp.p};
    Kopflos& tasten = kp.kopflos;

    std::vector<std::uint8_t> Abbild() const { return {kp.p.video.Bytes(), kp.p.video.Bytes() + VideospeicherGroesse}; }
};

TEST_F(EinstellungenTest, OptionenZuerstDannDieEigeneDatei) {
    // The user changes palette and tone in the dialogs; the file keeps only these.
    tasten.Drueck(tasten::Runter, 2).Drueck(tasten::Enter);
    ASSERT_TRUE(PaletteDialog(kit));
    // Two steps down lead past pitch and duration to the on-off field, where the blank switches
    // the tone off.
    tasten.Drueck(tasten::Runter, 2).Tippen(" ").Drueck(tasten::Enter);
    ASSERT_TRUE(WarntonDialog(kit));
    ASSERT_TRUE(EinstellungenSpeichern(kit));
    std::string inhalt;
    ASSERT_TRUE(DateiLesen("VQ-OBERF.INI", inhalt));
    const std::string kopf = "; Einstellungen der Bedienoberfläche: Maus, Warnton, Farbpalette\r\n";  // UTF-8
    // Pitch, duration and mouse were left alone, so they get no line and stay open to the options
    // of the next start.
    EXPECT_EQ(inhalt, kopf + "WARNTON=0\r\nPALETTE=2\r\n");

    // Next start: the OPTION line sets everything, the file wins where it speaks.
    KopflosePlattform kp2;
    Kit neu{kp2.p};
    KitOptionen o;
    // Each value differs from its default, so the checks below can tell an option that was applied
    // from one that was ignored.
    o.mausempfindlichkeit = 70;
    o.warntonFrequenz = 880;
    o.warntonDauer = 120;
    o.warntonEin = true;
    o.farbpalette = 3;
    ASSERT_TRUE(KitStarten(neu, o));
    EXPECT_EQ(neu.einstellungen.mausempfindlichkeit, 70);
    EXPECT_EQ(neu.einstellungen.warntonFrequenz, 880);
    EXPECT_EQ(neu.einstellungen.warntonDauer, 120);
    // The options say on and palette 3; the file says off and 2.
    EXPECT_FALSE(neu.einstellungen.warntonEin);
    EXPECT_EQ(neu.einstellungen.farbpalette, 2);
    EXPECT_EQ(kp2.kopflos.tonFrequenz, 880);  // handed to the display at start
    EXPECT_EQ(kp2.kopflos.tonDauer, 120);

    // Storing again keeps the file's own settings and adds newly changed ones.
    kp2.kopflos.Tippen("33").Drueck(tasten::Enter);
    ASSERT_TRUE(MausDialog(neu));
    ASSERT_TRUE(EinstellungenSpeichern(neu));
    ASSERT_TRUE(DateiLesen("VQ-OBERF.INI", inhalt));
    // The old lines keep their places and the new setting is added at the end.
    EXPECT_EQ(inhalt, kopf + "WARNTON=0\r\nPALETTE=2\r\nMAUS=33\r\n");
}

TEST_F(EinstellungenTest, OhneAenderungKeineDateiUndFehlendeDateiIstKeinFehler) {
    int fehler = 0;
    EXPECT_TRUE(KitStarten(kit, KitOptionen{}, &fehler));
    EXPECT_EQ(kit.eigeneEinstellungen, 0u);
    // Enter confirms the palette already in force: the dialog reports success but marks nothing,
    // so saving succeeds without creating a file.
    tasten.Drueck(tasten::Enter);  // taken unchanged
    EXPECT_TRUE(PaletteDialog(kit));
    EXPECT_TRUE(EinstellungenSpeichern(kit));
    EXPECT_FALSE(DateiExistiert("VQ-OBERF.INI"));
}

TEST_F(EinstellungenTest, OptionAusserhalbDesBereichsBleibtBeimAltenWert) {
    KitOptionen o;
    // Four values outside their ranges. They are refused, not moved to the nearest limit: 500
    // leaves the mouse at its default of 50, not at 100.
    o.mausempfindlichkeit = 500;
    o.warntonFrequenz = 10;
    o.warntonDauer = 0;
    o.farbpalette = 7;
    OptionenUebernehmen(kit, o);
    EXPECT_EQ(kit.einstellungen.mausempfindlichkeit, 50);
    EXPECT_EQ(kit.einstellungen.warntonFrequenz, 1000);
    EXPECT_EQ(kit.einstellungen.warntonDauer, 200);
    EXPECT_EQ(kit.einstellungen.farbpalette, 0);
}

TEST(Einstellungstext, ZeilenUndFehlerhafteWerte) {
    struct Fall {
        const char* text;
        // Which settings were read, one bit each; 31 is all five. A line that is refused leaves
        // its bit clear.
        unsigned bits;
    };
    const std::vector<Fall> faelle = {
        {"MAUS=10\r\nFREQUENZ=440\r\nDAUER=30\r\nWARNTON=0\r\nPALETTE=4\r\n", 31},
        {"PALETTE=3", einstellung::Palette},  // no line end at the end
        {"PALETTE=5\r\n", 0},                 // out of range
        {"MAUS=abc\r\nDAUER=12x\r\n", 0},     // not numbers
        {"WARNTON=2\r\n", 0},
        {"FARBE=1\r\n; Kommentar\r\n\r\n", 0},
        {"MAUS = 20 \n", einstellung::Maus},  // blanks and a bare LF
    };
    for (const auto& f : faelle) {
        // New for each case, so no value is carried over from the line before.
        Einstellungen e;
        EXPECT_EQ(EinstellungenAusText(f.text, e), f.bits) << f.text;
    }
    Einstellungen e;
    EinstellungenAusText("MAUS=10\r\nFREQUENZ=440\r\nDAUER=30\r\nWARNTON=0\r\nPALETTE=4\r\n", e);
    EXPECT_EQ(e.mausempfindlichkeit, 10);
    EXPECT_EQ(e.warntonFrequenz, 440);
    EXPECT_EQ(e.warntonDauer, 30);
    EXPECT_FALSE(e.warntonEin);
    EXPECT_EQ(e.farbpalette, 4);
    // With no old text, the heading is written first and the settings follow in a fixed order,
    // whatever the mask was built from.
    EXPECT_EQ(EinstellungenEinsetzen("", e, 31),
              "; Einstellungen der Bedienoberfläche: Maus, Warnton, Farbpalette\r\n"
              "MAUS=10\r\nFREQUENZ=440\r\nDAUER=30\r\nWARNTON=0\r\nPALETTE=4\r\n");
}

// A file edited by hand keeps its comments, its code page or UTF-8 and its
// line ends when the kit writes its settings into it.
TEST(Einstellungstext, EinsetzenBehaeltFormUndKommentare) {
    struct Fall {
        std::string alt, neu;
    };
    const std::string cp437 = std::string("; Farbe f") + "\x81" + "r den Bildschirm";  // "für" in code page 437
    const std::string utf8 = "; Farbe für den Bildschirm – ☺";
    // The first case changes a value in place and leaves MAUS=10 alone, because only the palette
    // is in the mask. In the second, two lines for the same setting become one and the bare LF is
    // kept. In the last, the open line is ended before the new one is added.
    const std::vector<Fall> faelle = {
        {cp437 + "\r\nPALETTE=1\r\nMAUS=10\r\n", cp437 + "\r\nPALETTE=3\r\nMAUS=10\r\n"},
        {utf8 + "\nPALETTE=1\nPALETTE=2\n", utf8 + "\nPALETTE=3\n"},
        {"\xEF\xBB\xBF"
         "PALETTE=0\r\n",
         "\xEF\xBB\xBF"
         "PALETTE=0\r\nPALETTE=3\r\n"},  // a BOM: its line is not a setting
        {"MAUS=10", "MAUS=10\r\nPALETTE=3\r\n"},
    };
    Einstellungen e;
    e.farbpalette = 3;
    for (const Fall& f : faelle) EXPECT_EQ(EinstellungenEinsetzen(f.alt, e, einstellung::Palette), f.neu) << f.alt;
}

TEST_F(EinstellungenTest, Utf8UndCodepageWerdenGelesenUndSoZurueckgeschrieben) {
    // The literal is split because a hex escape takes in as many hex digits as follow: written
    // together, the e would become part of \xE1.
    for (const std::string& kommentar : {std::string("; Gr\x94\xE1"
                                                     "e"),
                                         std::string("; Größe")}) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the kit reads it. Binary mode keeps the bare LF on each platform.
        std::ofstream("VQ-OBERF.INI", std::ios::binary) << kommentar << "\nPALETTE=2\n";
        Kit k{kp.p};
        ASSERT_TRUE(KitStarten(k, KitOptionen{}));
        EXPECT_EQ(k.einstellungen.farbpalette, 2);
        // Changed without a dialog: a setting that came from the file is written back on saving
        // all the same.
        k.einstellungen.farbpalette = 1;
        ASSERT_TRUE(EinstellungenSpeichern(k));
        EXPECT_EQ(test::DateiInhalt("VQ-OBERF.INI"), kommentar + "\nPALETTE=1\n");
    }
}

TEST_F(EinstellungenTest, WarntonDialogFelderZiffernUndProbe) {
    kp.p.video.SetzeZelle(40, 12, 'q', 0x07);
    const auto vorher = Abbild();
    // The first digit typed replaces the old number. In the second field 75 loses its 5 to the
    // backspace and the 0 makes it 70.
    tasten.Tippen("440").Drueck(tasten::Runter).Tippen("75").Drueck(tasten::Ruecktaste).Tippen("0");
    tasten.Tippen("t").Drueck(tasten::Enter);
    ASSERT_TRUE(WarntonDialog(kit));
    EXPECT_EQ(kit.einstellungen.warntonFrequenz, 440);
    EXPECT_EQ(kit.einstellungen.warntonDauer, 70);
    EXPECT_TRUE(kit.einstellungen.warntonEin);
    // The on-off field was not touched, so it is not marked, although the dialog was accepted.
    EXPECT_EQ(kit.eigeneEinstellungen, einstellung::Frequenz | einstellung::Dauer);
    // The tone may be counted by the platform or by the video memory; together it must be exactly
    // one.
    EXPECT_EQ(tasten.piepser + kp.p.video.Piepser(), 1);  // the trial tone
    EXPECT_EQ(Abbild(), vorher);
}

TEST_F(EinstellungenTest, WarntonDialogGrenzenUndAbbruch) {
    // 5 is accepted while typing and raised to 37 only when the dialog is taken; the end key sets
    // the duration to its highest value.
    tasten.Tippen("5").Drueck(tasten::Runter).Drueck(tasten::Ende).Drueck(tasten::Enter);
    ASSERT_TRUE(WarntonDialog(kit));
    EXPECT_EQ(kit.einstellungen.warntonFrequenz, 37);  // below the lowest pitch: the lowest
    EXPECT_EQ(kit.einstellungen.warntonDauer, 9999);

    // Esc drops the typed 1234, and the pitch from the first round stays.
    tasten.Tippen("1234").Drueck(tasten::Esc);
    EXPECT_FALSE(WarntonDialog(kit));
    EXPECT_EQ(kit.einstellungen.warntonFrequenz, 37);
}

TEST_F(EinstellungenTest, MausDialogSchritteUndZiffern) {
    struct Fall {
        std::vector<Taste> tasten;
        int wert;
    };
    using namespace tasten;
    // From 50, two steps right give 52; one left and a page down give 50 - 1 - 10 = 39. At 100 a
    // further step right changes nothing.
    const std::vector<Fall> faelle = {
        {{Rechts, Rechts, Enter}, 52},
        {{Links, BildRunter, Enter}, 39},
        {{Ende, Rechts, Enter}, 100},
        {{Zeichen('9'), Zeichen('9'), Zeichen('9'), Enter}, 99},  // a third digit would pass 100
        {{Zeichen('7'), Enter}, 7},
    };
    for (const auto& f : faelle) {
        // Set back for each case, because the dialog starts from the current value and the steps
        // count from there.
        kit.einstellungen.mausempfindlichkeit = 50;
        for (const Taste t : f.tasten) tasten.Drueck(t);
        ASSERT_TRUE(MausDialog(kit));
        EXPECT_EQ(kit.einstellungen.mausempfindlichkeit, f.wert);
    }
    // The end of the input gives up the dialog like Esc, so the step right is dropped and the 7 of
    // the last case stays.
    tasten.Drueck(Rechts).Ende();
    EXPECT_FALSE(MausDialog(kit));
    EXPECT_EQ(kit.einstellungen.mausempfindlichkeit, 7);
}

TEST_F(EinstellungenTest, PaletteDialogZeichnetLeisteNeuUndEscLaesstAlles) {
    MenueleisteAufbauen(kit.leiste, {{100, "#Datei", ""}, {101, "#Ende", ""}, {-1, "", ""}});
    MenueleisteAktivieren(kit);
    // The bar lies in row 1, so its first cell shows which palette it was drawn with.
    EXPECT_EQ(kp.p.video.Attribut(1, 1), Paletten[0].leiste);
    const auto vorher = Abbild();
    // The selection has moved when Esc comes, so this also checks that nothing of palette 1 is
    // left on the screen.
    tasten.Drueck(tasten::Runter).Drueck(tasten::Esc);
    EXPECT_FALSE(PaletteDialog(kit));
    EXPECT_EQ(Abbild(), vorher);
    EXPECT_EQ(kit.einstellungen.farbpalette, 0);

    // A digit selects the palette of that number directly, without the arrow keys.
    tasten.Tippen("3").Drueck(tasten::Enter);
    EXPECT_TRUE(PaletteDialog(kit));
    EXPECT_EQ(kit.einstellungen.farbpalette, 3);
    // The bar has its new colour without being activated again: the dialog redraws it.
    EXPECT_EQ(kp.p.video.Attribut(1, 1), Paletten[3].leiste);
    EXPECT_EQ(kit.eigeneEinstellungen, einstellung::Palette);
}

TEST_F(EinstellungenTest, PaletteDialogListetDieFuenfNamen) {
    tasten.Drueck(tasten::Runter);
    // The script runs out after one key, and the exception leaves the open list on the screen to
    // be read.
    EXPECT_THROW(PaletteDialog(kit), SkriptLeer);
    const char* namen[] = {"blaue Palette", "weisse Palette", "kobalt Palette", "schwarze Palette",
                           "monochrom Palette"};
    for (const char* n : namen) EXPECT_TRUE(BildschirmEnthaelt(kp.p.video, n)) << n;
}

TEST_F(EinstellungenTest, MonochromBleibtBeiPaletteVierAuchNachWahl) {
    // Set before the dialog, because the display decides which palette is in effect, whatever the
    // setting says.
    kp.kopflos.monochrom = true;
    tasten.Tippen("1").Drueck(tasten::Enter);
    ASSERT_TRUE(PaletteDialog(kit));
    EXPECT_EQ(kit.einstellungen.farbpalette, 1);                    // stored as chosen ...
    // Addresses are compared, so it must be that very entry of the table and not one with the same
    // colours.
    EXPECT_EQ(&AktuellePalette(kit), &Paletten[MonochromPalette]);  // ... but not in effect
}

}  // namespace
