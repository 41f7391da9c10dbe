/*
 * Tests the menu bar from its flat record table to the command a user's choice produces. A table
 * is split into titles and pull-downs, and activating the bar draws it in row 1. From then on the
 * kit's event call handles the menu itself: it opens pull-downs, moves the highlight, and returns
 * either a menu command or, once the menu has closed without one, the next ordinary event. Tests
 * therefore queue the whole key or click sequence before a single call. An open menu is inspected
 * by letting the script run dry, since the exception leaves it on the screen.
 */
#include "oberflaeche/menue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

// Builds one table record; text and help default to empty, which is all the marker records with
// negative numbers need.
Menuepunkt P(std::int16_t n, std::string_view text = {}, std::string_view hilfe = {}) {
    return {n, std::string(text), std::string(hilfe)};
}

// Four pull-downs in the planner's way of laying out its table.
Menuetabelle Planertabelle() {
    // The first record of each group is the title and the rest are its entries; -2 draws a
    // separator line and -1 ends the group. The "#" stands before the letter that selects the
    // item. A chosen record's number comes back as the command, so the numbers here are the ones
    // expected below. Title numbers in these tables are divisible by 100, entry numbers are not.
    return {
        P(100, "#Anlegen"_cp, " Erfassen und Ändern der Daten"_cp),
        P(101, "#Kalender"_cp, " VQ-KAL: Kalender anlegen / ändern / drucken"_cp),
        P(-2),
        P(102, "#Projekt wechseln"_cp, " Andere Projekt-Nummer eingeben"_cp),
        P(-1),
        P(200, "#Bildschirm"_cp, " Bildschirm-Anzeige"_cp),
        P(201, "#Terminliste"_cp, " Auflistung der frühesten/spätesten Termine"_cp),
        P(202, "#Balken"_cp, " Grafische Ausgabe des GANTT-Balkenplanes"_cp),
        P(-2),
        P(203, "#Darstellung"_cp, " Darstellungsart: Woche oder 5 Tage"_cp),
        P(-1),
        P(400, "#VQ-PLAN2"_cp, " Programmerweiterung VQ-PLAN2"_cp),
        P(401, "#Erfassen Arb.-Mittel"_cp, " Arbeitsmittel zu den Aktivitäten erfassen"_cp),
        P(-1),
        P(32000, "#Ende"_cp, " Programm-Ende"_cp),
        P(32001, "#Ende"_cp, " Programm-Ende"_cp),
        P(-1),
    };
}

// The calendar tool's one pull-down, ended by a single -1.
Menuetabelle Kalendertabelle() {
    // Separators take a row of their own. With entries starting on row 3, Neu is on row 3, Ändern
    // on 4, the first separator on 7, Ende on 11 and the lower frame on 12.
    return {
        P(100, "#Kalender"_cp, " Kalender bearbeiten"_cp),
        P(101, "#Neu"_cp, " Kalender neu anlegen"_cp),
        P(102, "#Ändern"_cp, " Kalender ändern"_cp),
        P(103, "#Laden"_cp, " Bereits vorhandenen Kalender einlesen"_cp),
        P(104, "#Speichern"_cp, " Speichert den Kalender auf Platte"_cp),
        P(-2),
        P(105, "#Zeigen"_cp, " Zeigt eine Kalender-Übersicht"_cp),
        P(106, "#Drucken"_cp, " Druckt eine Kalender-Übersicht"_cp),
        P(-2),
        P(107, "#Ende"_cp, " Beendet das Programm."_cp),
        P(-1),
    };
}

struct MenueTest : ::testing::Test {
    KopflosePlattform kp;
    Kit kit{kp.p};
    Kopflos& tasten = kp.kopflos;
    Videospeicher& video = kp.p.video;

    // Activation draws the bar, so the table, the info text and the display settings have to be in
    // place before it.
    void Aufbauen(const Menuetabelle& t) {
        MenueleisteAufbauen(kit.leiste, t);
        MenueleisteAktivieren(kit);
    }
    // Screen as it stands while a menu is open: the script runs dry there.
    void BisSkriptLeer() { EXPECT_THROW(NaechstesKitEreignis(kit), SkriptLeer); }
};

TEST_F(MenueTest, LeisteZeigtTitelOhneRauteMitMarkiertenKennbuchstaben) {
    Aufbauen(Planertabelle());
    EXPECT_EQ(ZeileText(video, 1, 1, 40), "  Anlegen  Bildschirm  VQ-PLAN2  Ende   ");
    const Palette& pal = Paletten[BlauePalette];
    // Each title takes its length plus 2 columns, beginning at column 2, with its text one column
    // further in. "Anlegen" covers 2-10, so "Bildschirm" begins at 11 and its B is in column 12;
    // the next areas begin at 23 and 33.
    const std::vector<int> kennspalten = {3, 12, 24, 34};  // A, B, V, E
    for (int x = 1; x <= 80; ++x) {
        const bool kenn = std::find(kennspalten.begin(), kennspalten.end(), x) != kennspalten.end();
        EXPECT_EQ(video.Attribut(x, 1), kenn ? pal.leisteKennung : pal.leiste) << "Spalte " << x;
    }
}

TEST_F(MenueTest, InfotextRechtsInDerLeiste) {
    kit.leiste.info = "Verzeichnis KALENDER/D/";
    Aufbauen(Planertabelle());
    // 23 characters end in column 79, and column 80 stays blank.
    EXPECT_EQ(ZeileText(video, 1, 57, 24), "Verzeichnis KALENDER/D/ ");
    EXPECT_EQ(video.Attribut(60, 1), Paletten[BlauePalette].leiste);
    // A long path keeps its end and leaves a blank after the last title.
    kit.leiste.info = "Verzeichnis /home/anna/projekte/planung/kalender/laender/BAY/";
    MenueleisteZeichnen(kit);
    // The last title's area ends at column 38 and column 39 is the blank. That leaves columns 40
    // to 79 for the text: three dots and its last 37 characters.
    EXPECT_EQ(ZeileText(video, 1, 35, 46), "nde  ...rojekte/planung/kalender/laender/BAY/ ");
}

TEST_F(MenueTest, DeaktivierenStelltZeileEinsWiederHer) {
    // Fills row 1 before the bar is drawn, because activation has to keep this content for the
    // later restore.
    for (int x = 1; x <= 80; ++x) video.SetzeZelle(x, 1, 'k', 0x4E);
    Aufbauen(Planertabelle());
    MenueleisteDeaktivieren(kit);
    EXPECT_EQ(ZeileText(video, 1), std::string(80, 'k'));
    EXPECT_EQ(video.Attribut(40, 1), 0x4E);
    EXPECT_FALSE(kit.leiste.aktiv);
    // The menus survive deactivation, so the bar comes back without being built again.
    MenueleisteAktivieren(kit);
    EXPECT_EQ(ZeileText(video, 1, 3, 7), "Anlegen");
}

struct Tastenfall {
    const char* name;
    std::vector<Taste> tasten;
    int kommando;
};

TEST_F(MenueTest, TastenWaehlenEintraegeUndUeberspringenTrennlinien) {
    using namespace tasten;
    // F10 opens the first pull-down with 101 highlighted. Down steps over the separator to 102,
    // and another Down wraps to 101. In the second pull-down Ende goes to 203, and Hoch passes the
    // separator to 202. Left from the first title wraps to the last one, hence 32001. The two
    // letter cases carry no Enter, as a letter that occurs once selects at once.
    const std::vector<Tastenfall> faelle = {
        {"F10 Enter", {F(10), Enter}, 101},
        {"ueber Trennlinie", {F(10), Runter, Enter}, 102},
        {"rund nach oben", {F(10), Hoch, Enter}, 102},
        {"rund nach unten", {F(10), Runter, Runter, Enter}, 101},
        {"rechts", {F(10), Rechts, Runter, Enter}, 202},
        {"zweimal ueber Trennlinie", {F(10), Rechts, Runter, Runter, Enter}, 203},
        {"hoch ueber Trennlinie", {F(10), Rechts, Ende, Hoch, Enter}, 202},
        {"links rund", {F(10), Links, Enter}, 32001},
        {"Pos1", {F(10), Rechts, Ende, Pos1, Enter}, 201},
        {"Kennbuchstabe klein", {F(10), Rechts, Zeichen('d')}, 203},
        {"Kennbuchstabe gross", {F(10), Zeichen('P')}, 102},
        {"Alt oeffnet direkt", {Alt('b'), Enter}, 201},
        {"Alt V", {Alt('v'), Enter}, 401},
        {"Alt wechselt im Menue", {F(10), Alt('e'), Enter}, 32001},
    };
    for (const auto& f : faelle) {
        // Each case gets its own platform and kit, so a key left over or a menu left open by one
        // case cannot affect the next.
        KopflosePlattform kp2;
        Kit k{kp2.p};
        MenueleisteAufbauen(k.leiste, Planertabelle());
        MenueleisteAktivieren(k);
        for (const Taste t : f.tasten) kp2.kopflos.Drueck(t);
        const Ereignis e = NaechstesKitEreignis(k);
        EXPECT_EQ(e.art, Ereignis::Art::Menuebefehl) << f.name;
        EXPECT_EQ(e.kommando, f.kommando) << f.name;
        // Shows that the command came on the last key and not before it.
        EXPECT_TRUE(kp2.kopflos.SkriptLeerGelaufen()) << f.name;
    }
}

TEST_F(MenueTest, KennbuchstabeUmlautKleinOderGross) {
    Aufbauen(Kalendertabelle());
    // Folding upper and lower case has to cover the umlauts as well, not just A to Z.
    tasten.Drueck(tasten::F(10)).Tippen("ä");
    EXPECT_EQ(NaechstesKitEreignis(kit).kommando, 102);
    tasten.Drueck(tasten::F(10)).Tippen("Ä");
    EXPECT_EQ(NaechstesKitEreignis(kit).kommando, 102);
}

TEST(Menuekennbuchstaben, MehrfachVergebenerBuchstabeWandertStattZuWaehlen) {
    // The planner's add-on menu: E and D each stand before two entries.
    const Menuetabelle tabelle = {
        P(400, "#VQ-PLAN2"),
        P(401, "#Erfassen Arb.-Mittel"),
        P(402, "#Drucken Arb.-Mittel"),
        P(-2),
        P(403, "#Zusammenfassung"),
        P(-2),
        P(404, "#Erstellen Vergl.-Datei"),
        P(405, "#Anzeigen"),
        P(406, "#Drucken"),
        P(407, "#Löschen Vergl.-Datei"_cp),
        P(-1),
    };
    using namespace tasten;
    // The search starts behind the highlighted entry and wraps. From 401 the letter d reaches 402,
    // then 406, then 402 again. The letter e pressed on 401 goes to 404, although 401 has that
    // letter itself; from the last entry, 407, it wraps to 401. A repeated letter just moves the
    // highlight, so Enter is needed to select.
    const std::vector<Tastenfall> faelle = {
        {"d zum ersten D", {F(10), Zeichen('d'), Enter}, 402},
        {"d zweimal", {F(10), Zeichen('d'), Zeichen('D'), Enter}, 406},
        {"d dreimal rund", {F(10), Zeichen('d'), Zeichen('d'), Zeichen('d'), Enter}, 402},
        {"e ab dem ersten E", {F(10), Zeichen('e'), Enter}, 404},
        {"e ab dem Ende rund", {F(10), Ende, Zeichen('e'), Enter}, 401},
        {"e ab der Mitte", {F(10), Runter, Runter, Zeichen('e'), Enter}, 404},
        {"einmaliger Buchstabe waehlt sofort", {F(10), Zeichen('z')}, 403},
        {"einmaliger nach Wandern", {F(10), Zeichen('d'), Zeichen('a')}, 405},
    };
    for (const auto& f : faelle) {
        KopflosePlattform kp;
        Kit kit{kp.p};
        MenueleisteAufbauen(kit.leiste, tabelle);
        MenueleisteAktivieren(kit);
        for (const Taste t : f.tasten) kp.kopflos.Drueck(t);
        const Ereignis e = NaechstesKitEreignis(kit);
        EXPECT_EQ(e.art, Ereignis::Art::Menuebefehl) << f.name;
        EXPECT_EQ(e.kommando, f.kommando) << f.name;
        EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen()) << f.name;
    }
}

TEST(Menuepaletten, MarkierungUndKennbuchstabenInJederPaletteSichtbar) {
    // Runs over the palette table itself, so a palette added there is checked too. Equal
    // attributes would make the highlight or the selecting letter impossible to see.
    for (const Palette& pal : Paletten) {
        EXPECT_NE(pal.markierung, pal.leiste) << pal.name;  // the open title on the bar
        EXPECT_NE(pal.markierung, pal.pulldown) << pal.name;
        EXPECT_NE(pal.leisteKennung, pal.leiste) << pal.name;
        EXPECT_NE(pal.pulldownKennung, pal.pulldown) << pal.name;
        EXPECT_NE(pal.markierungKennung, pal.markierung) << pal.name;
    }
}

TEST_F(MenueTest, OffenesMenueZeigtKastenMarkierungUndHilfezeile) {
    Aufbauen(Kalendertabelle());
    StatuszeileFuellen(kit);
    tasten.Drueck(tasten::F(10)).Drueck(tasten::Runter);
    BisSkriptLeer();
    const Palette& pal = Paletten[BlauePalette];
    // Box from column 2: frame, blank, label, blank, frame (widest label "Speichern").
    EXPECT_EQ(ZeileText(video, 2, 2, 13), "┌───────────┐");
    EXPECT_EQ(ZeileText(video, 3, 2, 13), "│ Neu       │");
    EXPECT_EQ(ZeileText(video, 4, 2, 13), "│ Ändern    │");
    EXPECT_EQ(ZeileText(video, 7, 2, 13), "├───────────┤");
    EXPECT_EQ(ZeileText(video, 11, 2, 13), "│ Ende      │");
    EXPECT_EQ(ZeileText(video, 12, 2, 13), "└───────────┘");
    EXPECT_EQ(video.Attribut(5, 4), pal.markierung);
    EXPECT_EQ(video.Attribut(4, 4), pal.markierungKennung);  // the Ä
    EXPECT_EQ(video.Attribut(4, 3), pal.pulldownKennung);
    EXPECT_EQ(video.Attribut(5, 3), pal.pulldown);
    EXPECT_EQ(video.Attribut(2, 2), pal.rahmen);
    EXPECT_EQ(video.Attribut(3, 1), pal.markierungKennung);  // title highlighted
    // The highlighted entry's help text replaces the status line: 16 characters padded with 64
    // blanks to the full 80.
    EXPECT_EQ(ZeileText(video, 25), " Kalender ändern" + std::string(64, ' '));
    EXPECT_EQ(video.Attribut(70, 25), pal.statuszeile);
}

TEST_F(MenueTest, EscSchliesstUndStelltDenBildschirmWiederHer) {
    // The pattern gives neighbouring cells different characters, so a background restored in the
    // wrong place would show up in the comparison.
    for (int y = 2; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) video.SetzeZelle(x, y, static_cast<std::uint8_t>('a' + (x + y) % 26), 0x17);
    Aufbauen(Kalendertabelle());
    // Taken after the bar is drawn, because the bar stays on the screen when the menu closes.
    const std::vector<std::uint8_t> vorher(video.Bytes(), video.Bytes() + VideospeicherGroesse);
    tasten.Drueck(tasten::F(10)).Drueck(tasten::Runter).Drueck(tasten::Esc).Tippen("q");
    const Ereignis e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.art, Ereignis::Art::Taste);  // the menu gave no command; the next key comes through
    EXPECT_EQ(e.taste.zeichen, 'q');
    EXPECT_EQ(std::vector<std::uint8_t>(video.Bytes(), video.Bytes() + VideospeicherGroesse), vorher);
}

TEST_F(MenueTest, KlickAufTitelUndEintrag) {
    Aufbauen(Planertabelle());
    // "Bildschirm" covers columns 11-22; its box starts at column 11, entries from row 3.
    tasten.Klick(15, 1).Klick(14, 4);
    Ereignis e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.art, Ereignis::Art::Menuebefehl);
    EXPECT_EQ(e.kommando, 202);
    // A click on the separator line does nothing; one outside closes.
    tasten.Klick(15, 1).Klick(14, 5).Klick(60, 15).Tippen("x");
    e = NaechstesKitEreignis(kit);
    // The click that closes the menu is used up by it: the next event is the key, not a mouse
    // event.
    EXPECT_EQ(e.art, Ereignis::Art::Taste);
    EXPECT_TRUE(tasten.SkriptLeerGelaufen());
    // A click on another title changes the pull-down.
    tasten.Drueck(tasten::F(10)).Klick(34, 1).Drueck(tasten::Enter);
    EXPECT_EQ(NaechstesKitEreignis(kit).kommando, 32001);
}

TEST_F(MenueTest, KlickNebenDieTitelUndTastenOhneLeisteKommenDurch) {
    Aufbauen(Planertabelle());
    // Column 70 is in the bar's row but right of the last title, so the click is passed on with
    // its position. The third argument of the second click is the button.
    tasten.Klick(70, 1).Klick(5, 12, 3);
    Ereignis e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.art, Ereignis::Art::Maus);
    EXPECT_EQ(e.spalte, 70);
    EXPECT_EQ(e.zeile, 1);
    e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.spalte, 5);
    EXPECT_EQ(e.zeile, 12);
    EXPECT_EQ(e.knopf, 3);

    MenueleisteDeaktivieren(kit);
    // Without an active bar, F10 and Alt with a title's letter are ordinary keys.
    tasten.Drueck(tasten::F(10)).Drueck(tasten::Alt('a'));
    e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.art, Ereignis::Art::Taste);
    EXPECT_EQ(e.taste, tasten::F(10));
    EXPECT_EQ(NaechstesKitEreignis(kit).taste, tasten::Alt('a'));
}

TEST_F(MenueTest, EndeImMenueGibtEndeUndRaeumtAuf) {
    Aufbauen(Kalendertabelle());
    const std::string zeile2 = ZeileText(video, 2);
    tasten.Drueck(tasten::F(10)).Ende();
    EXPECT_EQ(NaechstesKitEreignis(kit).art, Ereignis::Art::Ende);
    // The top frame of the box was drawn in row 2, so this row shows whether the menu was removed
    // before the end event was returned.
    EXPECT_EQ(ZeileText(video, 2), zeile2);
}

TEST_F(MenueTest, MonochromeAnzeigeZeichnetInPaletteVier) {
    kp.kopflos.monochrom = true;
    // A colour palette is chosen on purpose: on a monochrome display this setting must have no
    // effect.
    kit.einstellungen.farbpalette = 2;
    Aufbauen(Kalendertabelle());
    EXPECT_EQ(AktuellePalette(kit).name, "monochrom Palette"_cp);
    EXPECT_EQ(video.Attribut(1, 1), Paletten[MonochromPalette].leiste);
    EXPECT_EQ(video.Attribut(3, 1), Paletten[MonochromPalette].leisteKennung);
}

TEST_F(MenueTest, TitelOhneEintraegeWirdSelbstGewaehlt) {
    Aufbauen({P(100, "#Datei"_cp, " Dateien"_cp), P(101, "#Neu"_cp), P(-1),
              P(900, "#Hilfe"_cp, " Hilfe zum Programm"_cp), P(-1)});
    tasten.Drueck(tasten::Alt('h'));
    BisSkriptLeer();
    EXPECT_EQ(ZeileText(video, 25, 1, 20), " Hilfe zum Programm ");
    // "Datei" covers columns 2-8, so a box for "Hilfe" would begin in column 9.
    EXPECT_EQ(ZeileText(video, 2, 9, 5), "     ");  // no box
    // The exception above ended the earlier menu call, so the title has to be opened again. With
    // no entries to choose from, Enter returns the title's own number, 900.
    tasten.Drueck(tasten::Alt('h')).Drueck(tasten::Enter);
    EXPECT_EQ(NaechstesKitEreignis(kit).kommando, 900);
}

TEST(Menueanmeldung, TitelEintraegeUndGrenzen) {
    Menueleiste l;
    const Menuetabelle t = Planertabelle();
    EXPECT_FALSE(MenueAnmelden(l, t, 1));  // an entry is no title
    // Positions count from 0, so 5 is the record with number 200. Its entries are 201, 202, the
    // separator and 203.
    EXPECT_TRUE(MenueAnmelden(l, t, 5));
    ASSERT_EQ(l.menues.size(), 1u);
    EXPECT_EQ(l.menues[0].titel.Nummer, 200);
    EXPECT_EQ(l.menues[0].eintraege.size(), 4u);  // up to the end record, separator included
    EXPECT_EQ(l.menues[0].spalte, 2);

    // Without end records the next title ends a pull-down; separators at the
    // edges are dropped; long labels are cut at 40.
    const Menuetabelle ohneEnde = {P(100, "#Eins"), P(-2),           P(101, std::string(50, 'x')),
                                   P(-2),           P(200, "#Zwei"), P(201, "#a")};
    // Building replaces what was registered before: the result is 2 menus, not 3. Record 200
    // follows a separator just as 101 does, yet it opens a new menu while 101 stays an entry.
    MenueleisteAufbauen(l, ohneEnde);
    ASSERT_EQ(l.menues.size(), 2u);
    ASSERT_EQ(l.menues[0].eintraege.size(), 1u);
    EXPECT_EQ(l.menues[0].eintraege[0].Text.size(), 40u);
    EXPECT_EQ(l.menues[1].eintraege.size(), 1u);
    // "Eins" takes 4 + 2 columns from column 2, so the second title begins at 8.
    EXPECT_EQ(l.menues[1].spalte, 2 + 6);
}

TEST(Menuetext, RauteUndKennbuchstabe) {
    EXPECT_EQ(MenueText("#Ende"), "Ende");
    EXPECT_EQ(MenueText("V#Q"), "VQ");
    EXPECT_EQ(MenueText("ohne"), "ohne");
    EXPECT_EQ(Kennbuchstabe("#Ende"), 'E');
    EXPECT_EQ(Kennbuchstabe("V#Q"), 'Q');
    // 0 stands for no letter, both without a "#" and when nothing follows it.
    EXPECT_EQ(Kennbuchstabe("ohne"), 0);
    EXPECT_EQ(Kennbuchstabe("kaputt#"), 0);
}

}  // namespace
