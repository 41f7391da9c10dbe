/*
 * Checks the message dialog by the answer byte it returns and the cells it draws. Keys and clicks
 * are queued first, then the blocking call takes them from the script. To look at the open box, a
 * test either reads the screen in the tick callback during a pause, or lets the script run dry, so
 * that the wait throws SkriptLeer and the box stays in video memory.
 */
#include "oberflaeche/meldungsdialog.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "oberflaeche/kit.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

struct MeldungTest : ::testing::Test {
    KopflosePlattform kp;
    Kit kit{kp.p};
    Kopflos& tasten = kp.kopflos;
    // Copies the whole video memory, so the result keeps its state while the dialog draws over the
    // original.
    std::vector<std::uint8_t> Abbild() const { return {kp.p.video.Bytes(), kp.p.video.Bytes() + VideospeicherGroesse}; }
};

TEST_F(MeldungTest, AntwortenNachArt) {
    struct Fall {
        int art;
        Taste taste;
        std::uint8_t antwort;
    };
    using namespace tasten;
    const std::vector<Fall> faelle = {
        {1, Enter, 'J'},
        {1, Esc, 'J'},
        {2, Zeichen('j'), 'J'},
        {2, Zeichen('J'), 'J'},
        {2, Zeichen('n'), 'N'},
        {2, Zeichen('N'), 'N'},
        {2, Esc, 'N'},
        {MeldungFrageMitEsc, Zeichen('j'), 'J'},
        {MeldungFrageMitEsc, Zeichen('n'), 'N'},
        {MeldungFrageMitEsc, Esc, 27},
    };
    for (const auto& f : faelle) {
        // Here the name means the fixture's member; before "::" and in a using-directive, lookup
        // considers namespaces and so finds the key constants instead.
        tasten.Drueck(f.taste);
        EXPECT_EQ(MeldungsDialog(kit, {"Sichern?"}, f.art), f.antwort) << f.art << " " << int(f.taste.zeichen);
    }
    // Other keys are passed over (Enter too, in a question); an end request answers N.
    tasten.Tippen("xy").Drueck(tasten::Enter).Tippen("j");
    EXPECT_EQ(MeldungsDialog(kit, {"Frage"}, 2), 'J');
    EXPECT_TRUE(tasten.SkriptLeerGelaufen());
    tasten.Ende();
    EXPECT_EQ(MeldungsDialog(kit, {"Frage"}, 2), 'N');
    tasten.Ende();
    // The end request gives the same 27 as Esc in this kind of question, not N.
    EXPECT_EQ(MeldungsDialog(kit, {"Frage"}, MeldungFrageMitEsc), 27);
}

TEST_F(MeldungTest, PaletteVersatzUndMauszeiger) {
    kit.einstellungen.farbpalette = 2;
    MauszeigerAus(kit);
    bool zeigerWaehrend = false;
    std::string zeile;
    kit.sekundenTakt = [&] {
        zeigerWaehrend = kit.mauszeiger;
        zeile = ZeileText(kp.p.video, 19, 41, 11);
    };
    const auto vorher = Abbild();
    // The pause makes the tick callback run while the box is open; Enter then closes it.
    tasten.Pause(1).Drueck(tasten::Enter);
    // "Hallo" with the button " Enter ": 11 columns, 3 rows; centred at 35,12, shifted 6 and 6.
    EXPECT_EQ(MeldungsDialog(kit, {"Hallo"}, 1, 6, 6), 'J');
    EXPECT_TRUE(zeigerWaehrend);
    EXPECT_FALSE(kit.mauszeiger);
    // The button sets the width: 7 columns plus 4 for frame and blanks give 11, while "Hallo"
    // needs just 9.
    EXPECT_EQ(zeile, "║ Hallo   ║");
    EXPECT_EQ(Abbild(), vorher);
}

TEST_F(MeldungTest, FarbenDerPaletteUndKlickAufKnopf) {
    kit.einstellungen.farbpalette = 2;
    // "Weiter?" with " J / N ": columns 35-45, rows 12-14, the button from column 37 on row 14.
    tasten.Klick(1, 1).Klick(39, 14).Klick(42, 14);  // beside the box, on "/": nothing; on "N"
    EXPECT_EQ(MeldungsDialog(kit, {"Weiter?"}, 2), 'N');
    // J stands in column 38 and N in column 42 of the button row.
    tasten.Klick(38, 14);
    EXPECT_EQ(MeldungsDialog(kit, {"Weiter?"}, 2), 'J');
    const Palette& pal = Paletten[2];
    std::uint8_t innen = 0, rahmen = 0, knopf = 0;
    kit.sekundenTakt = [&] {
        innen = kp.p.video.Attribut(36, 13);
        rahmen = kp.p.video.Attribut(35, 12);
        knopf = kp.p.video.Attribut(38, 14);
    };
    tasten.Pause(1).Tippen("j");
    MeldungsDialog(kit, {"Weiter?"}, 2);
    EXPECT_EQ(innen, pal.dialog);
    EXPECT_EQ(rahmen, pal.rahmen);
    EXPECT_EQ(knopf, pal.markierung);
}

TEST_F(MeldungTest, OhneKitInDerStandardpaletteDerAnzeige) {
    kp.kopflos.monochrom = true;
    // This overload takes the platform without a kit, so no palette setting is at hand and the
    // display type decides.
    EXPECT_THROW(MeldungsDialog(kp.p, {"Text"}, 2), SkriptLeer);
    EXPECT_TRUE(BildschirmEnthaelt(kp.p.video, "║ Text    ║"));
    EXPECT_TRUE(BildschirmEnthaelt(kp.p.video, "═ J / N ═"));
    EXPECT_EQ(kp.p.video.Attribut(40, 13), Paletten[MonochromPalette].dialog);
}

TEST_F(MeldungTest, LangeTexteWerdenGekuerzt) {
    // 30 lines of 90 characters: 21 lines of 74 in a box of 78 x 23 from column 2, row 2.
    const std::vector<std::string> zeilen(30, std::string(90, 'x'));
    EXPECT_THROW(MeldungsDialog(kp.p, zeilen, 1), SkriptLeer);
    // 74 characters plus 4 for frame and blanks fill columns 2 to 79. 21 text rows plus 2 frame
    // rows fill rows 2 to 24, which leaves row 25 untouched.
    EXPECT_EQ(ZeileText(kp.p.video, 3, 2, 78), "║ " + std::string(74, 'x') + " ║");
    EXPECT_EQ(ZeileText(kp.p.video, 23, 2, 78), "║ " + std::string(74, 'x') + " ║");
    EXPECT_EQ(ZeileText(kp.p.video, 24, 2, 1), "╚");
    EXPECT_EQ(ZeileText(kp.p.video, 25), std::string(80, ' '));
}

}  // namespace
