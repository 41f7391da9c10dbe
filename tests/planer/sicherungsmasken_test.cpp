// The backup screens and the time-shift report, headless: creating and
// deleting backups, the report on the screen with its pauses and on the
// printer with its pages.
#include "planer/masken/sicherungsmasken.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "planer/kern/bericht.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/zeitverschiebungen.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/pfade.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/planer/druckseiten.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"
#include "tests/planer/sicherungtesthilfe.hpp"

namespace vq::test {
namespace {

// Times of the backup files: 14:07 on 5 March 1995 and 9:05 on 1 March 1995.
const long long ZeitNeu = Ortszeit(1995, 3, 5, 14, 7, 0);
// Both minutes are below ten, so the expected texts show the blank-padded form, "14: 7" for the
// newer time and " 9: 5" for this one. Tests that need an older and a newer backup give them these
// two times.
const long long ZeitAlt = Ortszeit(1995, 3, 1, 9, 5, 0);

// Fixture around the planner program. A test puts backup files in place, queues the keys and then
// runs a command, because the command reads its keys from the script while it runs. With a key for
// each wait it returns normally; without one it ends in SkriptLeer, and the screen can be read as
// it stood at that wait.
struct Sicherungsmasken : PlanerprogrammTest {
    // Makes project P1 with the 1995 calendar and opens it through the real project choice: the
    // keys answer the number prompt with P1 and then give a j. They must be queued before
    // ProjektWaehlen, which consumes them.
    void Oeffnen() {
        ProjektAnlegen("P1");
        Kalender(1995);
        tasten().Tippen("P1\r").Tippen("j");
        ProjektWaehlen(*pp);
        ASSERT_TRUE(projekt().Bereit());
    }

    static std::string Name(int nummer) {
        char name[32];
        std::snprintf(name, sizeof name, "NETZ/NETP1.%03d", nummer);
        return name;
    }
    // Writes the file first and sets its time afterwards, since writing would set the time to now.
    // An empty record list gives a file of zero bytes, enough for tests in which only the name
    // counts.
    static void Sicherung(int nummer, const std::vector<Sicherungssatz>& saetze, long long zeit) {
        ASSERT_TRUE(DateiSchreibenSicher(Name(nummer), Sicherungsbytes(saetze)));
        DateizeitSetzen(Name(nummer), zeit);
    }

    std::string Zeile(int y) { return ZeileText(video(), y); }
    // As many cells from the start of row y as the expected text has characters.
    std::string Vorn(int y, std::string_view erwartet) { return ZeileText(video(), y, 1, Zellen(erwartet)); }
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top two bits and are
    // left out, so "ü" with its two bytes counts as one cell. Vorn and Voll need this to cut and
    // pad rows that hold umlauts.
    static int Zellen(std::string_view utf8) {
        int n = 0;
        for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }
    // A whole row of 80 cells with this text at its start.
    static std::string Voll(std::string_view utf8) { return std::string(utf8) + std::string(80 - Zellen(utf8), ' '); }
    // Runs f until it waits with the script used up.
    template <typename F>
    void BisZumWarten(F&& f) {
        // The exception leaves f in the middle of its wait, so nothing after the wait has run: the
        // checks that follow see the screen and the files of that moment. A return without such a
        // wait fails the test.
        EXPECT_THROW(f(), SkriptLeer);
    }
    // A matrix printer instead of the ASCII file of the test configuration.
    void Matrixdrucker() {
        // Changes the configuration in place, so it must run before the report. Without it the
        // report goes to a text file and LPT1.PRN stays empty, as AsciiDateiStattDrucker shows.
        Konfiguration& k = pl().konfiguration;
        k.DruckerArt = '1', k.Papierformat = '1', k.DruckerModus = '1';
    }
    // A key that a later wait gets (BitteTaste empties the keyboard first).
    void Taste() { tasten().Pause(0).Tippen(" "); }
};

// --- create -----------------------------------------------------------------------------

TEST_F(Sicherungsmasken, ErsteSicherungMitBerechnetenTerminen) {
    Oeffnen();
    // The plan must still be waiting for its calculation here; otherwise the later check that the
    // flag is cleared would not show that SicherungErstellen calculated.
    ASSERT_TRUE(netz().NeuBerechnen);
    BisZumWarten([&] { SicherungErstellen(pl()); });
    EXPECT_EQ(Vorn(1, "Erstellen einer Sicherung"), "Erstellen einer Sicherung");
    EXPECT_EQ(Zeile(5), Voll("Keine alte Sicherung gefunden."));
    EXPECT_EQ(Zeile(6), std::string(80, ' '));
    EXPECT_EQ(Zeile(7), Voll("Die neue Sicherung erhält den Namen NETZ/NETP1.001"));
    EXPECT_EQ(ZeileText(video(), 25, 58, 20), "Bitte Taste drücken!");
    // The backup holds the schedule calculated just before.
    EXPECT_FALSE(netz().NeuBerechnen);
    const std::string bytes = Datei("NETZ/NETP1.001");
    // The expected bytes are made from the plan in memory after the command, so this holds only if
    // the calculation came before the writing.
    EXPECT_EQ(bytes, SicherungBytes(netz()));
    const auto saetze = SicherungssaetzeAus(bytes);
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[0].FAZTag, ArbeitstagnummerVon(pl(), "19950306"));
    EXPECT_EQ(saetze[2].FEZTag, saetze[0].FAZTag + 9);  // 3 + 4 + 2 working days
}

TEST_F(Sicherungsmasken, NaechsteNummerUeberDerHoechstenAuchNach099) {
    Oeffnen();
    // The gaps at 3 and 4 stay unused: the next number comes from the highest one, 99 + 1 = 100,
    // and needs no leading zero any more.
    for (int n : {1, 2, 5, 99}) Sicherung(n, {}, ZeitAlt);
    // The ending 0A1 is not a number of three digits, so this file must neither count as a backup
    // nor be overwritten.
    ASSERT_TRUE(DateiSchreibenSicher("NETZ/NETP1.0A1", "von Hand"));
    // Answers the wait at the end of the command, which therefore returns instead of throwing; the
    // last check of the test confirms that the key was used.
    Taste();
    SicherungErstellen(pl());
    EXPECT_EQ(Zeile(5), Voll("Die letzte Sicherung hat den Namen NETZ/NETP1.099"));
    EXPECT_EQ(Zeile(7), Voll("Die neue Sicherung erhält den Namen NETZ/NETP1.100"));
    EXPECT_EQ(Datei("NETZ/NETP1.100"), SicherungBytes(netz()));
    EXPECT_EQ(Datei("NETZ/NETP1.0A1"), "von Hand");
    EXPECT_EQ(Datei("NETZ/NETP1.099"), "");
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

TEST_F(Sicherungsmasken, NachDer999KeineNeueSicherung) {
    Oeffnen();
    // 999 is the last number that three digits can hold, so there is no next one. The command must
    // refuse and leave the existing file alone instead of starting again at a low number.
    Sicherung(999, {}, ZeitAlt);
    const std::string bild = BildschirmDann([&] { SicherungErstellen(pl()); });
    EXPECT_NE(bild.find("Es gibt schon eine Sicherung mit der höchsten Nummer 999."), std::string::npos) << bild;
    EXPECT_EQ(Zeile(5), Voll("Die letzte Sicherung hat den Namen NETZ/NETP1.999"));
    EXPECT_EQ(SicherungenSuchen(pl(), "P1").size(), 1u);
    EXPECT_EQ(Datei("NETZ/NETP1.999"), "");
}

TEST_F(Sicherungsmasken, OhneDatumVorgabeKeineSicherung) {
    Oeffnen();
    netz().DatumVorgaben.clear();
    BisZumWarten([&] { SicherungErstellen(pl()); });
    EXPECT_EQ(Vorn(25, "Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"),
              "Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!");
    EXPECT_TRUE(SicherungenSuchen(pl(), "P1").empty());
}

TEST_F(Sicherungsmasken, OhneBerechenbareTermineKeineSicherung) {
    Oeffnen();
    VorgaengerAnhaengen(netz(), 3, 1);  // 1 -> 2 -> 3 -> 1
    netz().NeuBerechnen = true;
    const std::string bild = BildschirmDann([&] { SicherungErstellen(pl()); });
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_TRUE(SicherungenSuchen(pl(), "P1").empty());
}

// --- delete -------------------------------------------------------------------------------

TEST_F(Sicherungsmasken, GewaehlteSicherungLoeschenMitKleinemJ) {
    Oeffnen();
    for (int n = 1; n <= 5; ++n) Sicherung(n, {}, n == 3 ? ZeitNeu : ZeitAlt);
    // The list starts on 001, so two steps down reach 003. Enter chooses it and the j confirms the
    // deletion. The script then runs dry at the final wait, where the screen is read.
    tasten().Drueck(tasten::Runter, 2).Drueck(tasten::Enter).Tippen("j");
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_EQ(Vorn(5, "Name der zu löschenden Sicherungsdatei: NETP1.003"),
              "Name der zu löschenden Sicherungsdatei: NETP1.003");
    EXPECT_EQ(Vorn(6, "Erstellt am 5.3.1995 um 14: 7 Uhr "), "Erstellt am 5.3.1995 um 14: 7 Uhr ");
    EXPECT_EQ(Vorn(25, "Achtung!  Datei wird   g e l ö s c h t ! "), "Achtung!  Datei wird   g e l ö s c h t ! ");
    EXPECT_EQ(ZeileText(video(), 25, 58, 20), "Bitte Taste drücken!");
    EXPECT_FALSE(DateiExistiert("NETZ/NETP1.003"));
    // The freed number is not the highest: the next backup is still 006.
    Taste();
    SicherungErstellen(pl());
    EXPECT_TRUE(DateiExistiert("NETZ/NETP1.006"));
}

TEST_F(Sicherungsmasken, AndereAntwortLoeschtNicht) {
    Oeffnen();
    Sicherung(1, {}, ZeitAlt);
    tasten().Drueck(tasten::Enter).Tippen("x");
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_EQ(Vorn(25, "Achtung!  Datei wird   n i c h t   gelöscht! "),
              "Achtung!  Datei wird   n i c h t   gelöscht! ");
    EXPECT_TRUE(DateiExistiert("NETZ/NETP1.001"));
}

TEST_F(Sicherungsmasken, NichtsGefundenOderNichtsGewaehlt) {
    Oeffnen();
    // The deletion list leaves a directory out even when its name fits a backup. The time-shift
    // report does take such a directory for a backup and names it as unreadable, as
    // UnlesbareSicherungBeimDruckMitSeitenvorschub shows.
    ASSERT_TRUE(VerzeichnisAnlegen("NETZ/NETP1.002"));  // no file to choose
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_EQ(Vorn(5, "Keine Sicherungsdatei gefunden "), "Keine Sicherungsdatei gefunden ");
    Sicherung(1, {}, ZeitAlt);
    tasten().Drueck(tasten::Esc);
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_EQ(Vorn(5, "Keine Datei ausgewählt "), "Keine Datei ausgewählt ");
    EXPECT_TRUE(DateiExistiert("NETZ/NETP1.001"));
}

// Without a project number chosen so far the command asks for one, checks
// it and keeps it; Esc leaves without anything done.
TEST_F(Sicherungsmasken, OhneProjektnummerWirdSieErfragt) {
    Sicherung(1, {}, ZeitAlt);
    ASSERT_TRUE(pl().Projektnummer.empty());
    tasten().Drueck(tasten::Esc);
    // Called without BisZumWarten: after Esc at the number prompt the command returns at once and
    // waits for no further key.
    SicherungLoeschen(*pp);
    EXPECT_TRUE(pl().Projektnummer.empty());
    EXPECT_TRUE(DateiExistiert("NETZ/NETP1.001"));

    tasten().Tippen("p-\r");
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_NE(Zeile(25).find("Falsches Zeichen"), std::string::npos) << Zeile(25);

    // The number typed in small letters is kept as P1, and the capital J confirms as well as the
    // small one used in other tests.
    tasten().Tippen("p1\r").Drueck(tasten::Enter).Tippen("J");
    BisZumWarten([&] { SicherungLoeschen(*pp); });
    EXPECT_EQ(pl().Projektnummer, "P1");
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_FALSE(DateiExistiert("NETZ/NETP1.001"));
}

// The menu runs 407 without asking for a project.
TEST_F(Sicherungsmasken, LoeschenAusDemMenueOhneProjektwahl) {
    pl().Projektnummer = "P1";
    Sicherung(1, {}, ZeitAlt);
    tasten().Drueck(tasten::Enter).Tippen("j");
    // The command's last wait needs a key of its own, or BefehlAusfuehren would end in SkriptLeer
    // and the menu bar could not be checked as active again.
    Taste();
    BefehlAusfuehren(*pp, befehl::SicherungLoeschen);
    EXPECT_FALSE(DateiExistiert("NETZ/NETP1.001"));
    EXPECT_TRUE(pp->kit.leiste.aktiv);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

// --- the report on the screen ---------------------------------------------------------------

const std::vector<Sicherungssatz> Stand = {Satz(1, "Eins", 10, 13, 10, 13, 0), Satz(2, "Zwei", 13, 17, 13, 17, 0),
                                           Satz(3, "Drei", 17, 19, 17, 19, 0)};

TEST_F(Sicherungsmasken, GleicherStandNurKopfzeilen) {
    Oeffnen();
    Sicherung(1, Stand, ZeitAlt);
    Sicherung(2, Stand, ZeitNeu);
    // The two headings and the column titles, no difference line, the wait.
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_TRUE(GoldbildGleich(video(), "planer/golden/zeitverschiebungen_gleich.txt"));
}

// 001, 002 and 003 made in the order 002, 003, 001: 003 is compared with
// 002; an added, a removed and a shifted activity.
TEST_F(Sicherungsmasken, DieZweiNeuestenUnabhaengigVonDerReihenfolge) {
    Oeffnen();
    // Against Stand, activity 2 moves from 13-17 to 16-20, three days later in all four dates, and
    // its float falls from 0 to -3. Activity 3 is missing and 4 is new, so each kind of difference
    // line appears; activity 1 is unchanged and must not.
    std::vector<Sicherungssatz> neu = {Satz(1, "Eins", 10, 13, 10, 13, 0), Satz(2, "Zwei", 16, 20, 16, 20, -3),
                                       Satz(4, "Vier", 20, 21, 20, 21, 0)};
    Sicherung(2, Stand, ZeitAlt);
    Sicherung(3, neu, ZeitNeu);
    // Written last but dated 1 February, the oldest of the three. If the order of writing counted,
    // activity 9 would turn up in the report.
    Sicherung(1, {Satz(9, "Alt", 1, 2, 1, 2, 0)}, Ortszeit(1995, 2, 1, 8, 0, 0));
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_TRUE(GoldbildGleich(video(), "planer/golden/zeitverschiebungen.txt"));
}

// 40 difference lines: pauses after lines 19 and 38, and at the end.
TEST_F(Sicherungsmasken, BildschirmseitenZu19Zeilen) {
    Oeffnen();
    std::vector<Sicherungssatz> alt, neu;
    for (int i = 1; i <= 40; ++i) {
        const auto nr = static_cast<std::int16_t>(i);
        alt.push_back(Satz(nr, "A" + std::to_string(i), nr, nr, nr, nr, 0));
        // Only FAZ differs, by one day, so that every activity gives one line with the shift 1, 0,
        // 0, 0, 0 that the lambda below expects.
        neu.push_back(Satz(nr, "A" + std::to_string(i), static_cast<std::int16_t>(nr + 1), nr, nr, nr, 0));
    }
    Sicherung(1, alt, ZeitAlt);
    Sicherung(2, neu, ZeitNeu);
    auto zeile = [](int i) {
        return Bildschirmzeile(
            {Verschiebung::Art::Verschoben, static_cast<std::int16_t>(i), "A" + std::to_string(i), {1, 0, 0, 0, 0}});
    };
    struct Fall {
        int tasten, erste;  // keys given, line shown at row 5 at the wait the script runs dry
    };
    for (const Fall f : {Fall{0, 1}, Fall{1, 20}, Fall{2, 22}}) {
        for (int i = 0; i < f.tasten; ++i) Taste();
        BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
        for (int y = 5; y <= 23; ++y) EXPECT_EQ(Zeile(y), Voll(zeile(f.erste + y - 5))) << f.tasten << " " << y;
        EXPECT_EQ(Zeile(24), std::string(80, ' '));
        EXPECT_EQ(ZeileText(video(), 25, 58, 20), "Bitte Taste drücken!");
    }
    // Two pauses and the wait at the end take one key each, so three keys let the report run to
    // its end.
    for (int i = 0; i < 3; ++i) Taste();
    ZeitverschiebungenZeigen(pl(), AusgabeBildschirm);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    EXPECT_EQ(Zeile(23), Voll(zeile(40)));
}

TEST_F(Sicherungsmasken, KeineOderNurEineSicherung) {
    Oeffnen();
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_EQ(Vorn(25, "Fehler:   Keine Sicherungsdatei gefunden"), "Fehler:   Keine Sicherungsdatei gefunden");
    Sicherung(7, Stand, ZeitNeu);
    // No key is queued, yet the error line comes up: the number of backups is checked before the
    // output asks anything, and nothing is printed.
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeDrucker); });
    EXPECT_EQ(Vorn(25, "Fehler:   Nur eine Sicherungsdatei gefunden: NETP1.007 vom 5.3.1995"),
              "Fehler:   Nur eine Sicherungsdatei gefunden: NETP1.007 vom 5.3.1995");
    EXPECT_EQ(Datei("LPT1.PRN"), "");
}

// Backup 100 and beyond are compared too.
TEST_F(Sicherungsmasken, SicherungHundertMitNeunundneunzig) {
    Oeffnen();
    Sicherung(99, Stand, ZeitAlt);
    Sicherung(100, {Stand[0], Stand[1]}, ZeitNeu);
    // 012 has the same time as 099, so the time alone cannot settle which is the older partner. An
    // empty 012 in its place would make activities 1 and 2 appear as new, and row 5 would not name
    // activity 3.
    Sicherung(12, {}, ZeitAlt);
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_EQ(Zeile(5), Voll("   3 Drei                fehlt im neuen Sicherungsstand"));
}

TEST_F(Sicherungsmasken, ProjektbefehlAusDemMenue) {
    Oeffnen();
    Sicherung(1, Stand, ZeitAlt);
    Sicherung(2, {Stand[0]}, ZeitNeu);
    BisZumWarten([&] { BefehlAusfuehren(*pp, befehl::VerschiebungAnzeigen); });
    EXPECT_EQ(Zeile(5), Voll("   2 Zwei                fehlt im neuen Sicherungsstand"));
    Taste();
    BefehlAusfuehren(*pp, befehl::VerschiebungAnzeigen);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

// --- the printed report ----------------------------------------------------------------------

// 70 lines: 62 on the first page under its 6 heading lines, the rest on the
// second under the same heading with its page number; a form feed at the end.
TEST_F(Sicherungsmasken, GedruckterBerichtMitSeitenwechsel) {
    Oeffnen();
    Matrixdrucker();
    pl().stamm.Projektbezeichnung = "Testprojekt P1";
    std::vector<Sicherungssatz> alt, neu;
    for (int i = 1; i <= 70; ++i) {
        const auto nr = static_cast<std::int16_t>(i);
        // The float drops from 5 to 4 while the dates stay, which gives 70 lines that are alike
        // but for number and name, each with -1 in the last column.
        alt.push_back(Satz(nr, "B" + std::to_string(i), nr, nr, nr, nr, 5));
        neu.push_back(Satz(nr, "B" + std::to_string(i), nr, nr, nr, nr, 4));
    }
    Sicherung(1, alt, ZeitAlt);
    Sicherung(2, neu, ZeitNeu);
    tasten().Tippen("j");
    ZeitverschiebungenZeigen(pl(), AusgabeDrucker);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());

    const std::string datum = DatumHeute(pl().bildschirm);
    const std::vector<std::string> kopf = {" " + std::string(74, '-'), "      Projekt-Nr.: P1  Testprojekt P1",
                                           "      Vergleich Sicherungsstand vom 5.3.1995 / 14: 7",
                                           "            mit Sicherungsstand vom 1.3.1995 /  9: 5",
                                           "       Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"};
    const auto seiten = Seiten(Datei("LPT1.PRN"));
    // Two form feeds, one between the pages and one at the end, split the output into three parts,
    // the last of them empty. The first page has 6 + 62 = 68 lines, the second 6 + 8 = 14.
    ASSERT_EQ(seiten.size(), 3u);
    ASSERT_EQ(seiten[0].size(), 68u);
    EXPECT_EQ(seiten[0][0], "      " + TitelZeile("Protokoll Zeitverschiebungen", datum, 1));
    EXPECT_EQ(std::vector<std::string>(seiten[0].begin() + 1, seiten[0].begin() + 6), kopf);
    EXPECT_EQ(seiten[0][6], "         1 B1                      0   0    0   0    -1");
    EXPECT_EQ(seiten[0][67], Druckzeile({Verschiebung::Art::Verschoben, 62, "B62", {0, 0, 0, 0, -1}}));
    ASSERT_EQ(seiten[1].size(), 14u);
    EXPECT_EQ(seiten[1][0], "      " + TitelZeile("Protokoll Zeitverschiebungen", datum, 2));
    EXPECT_EQ(std::vector<std::string>(seiten[1].begin() + 1, seiten[1].begin() + 6), kopf);
    EXPECT_EQ(seiten[1][13], Druckzeile({Verschiebung::Art::Verschoben, 70, "B70", {0, 0, 0, 0, -1}}));
    EXPECT_TRUE(seiten[2].empty());
}

TEST_F(Sicherungsmasken, GleicherStandGedrucktNurKopf) {
    Oeffnen();
    Matrixdrucker();
    Sicherung(1, Stand, ZeitAlt);
    Sicherung(2, Stand, ZeitNeu);
    tasten().Tippen("j");
    ZeitverschiebungenZeigen(pl(), AusgabeDrucker);
    const auto seiten = Seiten(Datei("LPT1.PRN"));
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten[0].size(), 6u);
    EXPECT_TRUE(seiten[1].empty());
    // The print says where it went: the printer channel on the status line.
    EXPECT_EQ(Vorn(25, "Hinweis:  Druck an LPT1.PRN gesendet"), "Hinweis:  Druck an LPT1.PRN gesendet");
}

TEST_F(Sicherungsmasken, DruckerNichtBereitDruecktNichts) {
    Oeffnen();
    Matrixdrucker();
    Sicherung(1, Stand, ZeitAlt);
    Sicherung(2, {}, ZeitNeu);
    tasten().Tippen("n");
    ZeitverschiebungenZeigen(pl(), AusgabeDrucker);
    EXPECT_EQ(Datei("LPT1.PRN"), "");
}

// Printer kind "0": the report goes into a text file, and the printer gets nothing.
TEST_F(Sicherungsmasken, AsciiDateiStattDrucker) {
    Oeffnen();
    pl().stamm.Projektbezeichnung = "Testprojekt P1";
    Sicherung(1, {Satz(1, "Eins", 1, 2, 3, 4, 2)}, ZeitAlt);
    // Activity 1 starts and ends three days later (1 to 4, 2 to 5), its latest dates stay, and its
    // float goes from 2 to -1: the line must read 3, 3, 0, 0, -3.
    Sicherung(2, {Satz(1, "Eins", 4, 5, 3, 4, -1), Satz(2, "Neu", 1, 2, 1, 2, 0)}, ZeitNeu);
    const std::string bild = BildschirmDann([&] { ZeitverschiebungenZeigen(pl(), AusgabeDrucker); });
    EXPECT_NE(bild.find("Es wird eine Datei mit Namen " + NativerPfad(Verschiebungsdateiname(pl())) + " erstellt"),
              std::string::npos)
        << bild;
    tasten().Drueck(tasten::Enter);
    ZeitverschiebungenZeigen(pl(), AusgabeDrucker);
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    const std::vector<std::string> z = Textzeilen(Datei(Verschiebungsdateiname(pl())));
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[0], TitelZeile("Protokoll Zeitverschiebungen", DatumHeute(pl().bildschirm), 1));
    EXPECT_EQ(z[1], std::string(74, '-'));
    EXPECT_EQ(z[2], "Projekt-Nr.: P1    Testprojekt P1");
    EXPECT_EQ(z[3], "Vergleich Sicherungsstand vom 5.3.1995 / 14: 7");
    EXPECT_EQ(z[5], " Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer");
    EXPECT_EQ(z[6], "   1 Eins                   3   3    0   0    -3");
    EXPECT_EQ(z[7], "   2 Neu                 fehlt im alten Sicherungsstand");
    EXPECT_EQ(Datei("LPT1.PRN"), "");
}

// The newest backup cannot be read: the heading went out, a form feed ends
// the page, and the error line says so.
TEST_F(Sicherungsmasken, UnlesbareSicherungBeimDruckMitSeitenvorschub) {
    Oeffnen();
    Matrixdrucker();
    Sicherung(1, Stand, ZeitAlt);
    ASSERT_TRUE(VerzeichnisAnlegen("NETZ/NETP1.002"));
    DateizeitSetzen("NETZ/NETP1.002", ZeitNeu);
    tasten().Tippen("j");
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeDrucker); });
    EXPECT_EQ(Vorn(25, "Fehler:   Sicherungsdatei NETP1.002: Ist ein Verzeichnis"),
              "Fehler:   Sicherungsdatei NETP1.002: Ist ein Verzeichnis");
    const auto seiten = Seiten(Datei("LPT1.PRN"));
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten[0].size(), 6u);
    EXPECT_TRUE(seiten[1].empty());
}

// A backup that cannot be read is named with its reason: a directory, a
// FIFO, a file larger than a project's backup can be, one gone meanwhile.
TEST_F(Sicherungsmasken, UnlesbareSicherungAufDemBildschirm) {
    struct Fall {
        const char* art;
        std::function<void()> anlegen;
        const char* fehler;
    };
    // Opening a FIFO for reading normally waits for a writer, so the type of the file has to be
    // settled without a blocking open; otherwise this case would hang. The file that is too large
    // has one record more than HoechstensAktivitaeten allows.
    const Fall faelle[] = {
        {"Verzeichnis", [] { ASSERT_TRUE(VerzeichnisAnlegen("NETZ/NETP1.002")); },
         "Sicherungsdatei NETP1.002: Ist ein Verzeichnis"},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("NETZ/NETP1.002", 0600), 0); },
         "Sicherungsdatei NETP1.002: Ist keine normale Datei"},
        {"zu groß",
         [] {
             ASSERT_TRUE(DateiSchreibenSicher(
                 Name(2), std::string(HoechstensAktivitaeten * SicherungSatzlaenge + SicherungSatzlaenge, 'x')));
         },
         "Sicherungsdatei NETP1.002: Datei ist größer, als ihr Format erlaubt"},
    };
    Oeffnen();
    Sicherung(1, Stand, ZeitAlt);
    for (const Fall& f : faelle) {
        // The cases use the same name, and neither a directory nor a FIFO can be made over
        // something that exists. remove_all also takes away a directory.
        std::filesystem::remove_all("NETZ/NETP1.002");
        // The new 002 keeps the present as its time, so it is newer than 001 from 1995 without
        // DateizeitSetzen.
        f.anlegen();
        BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
        EXPECT_EQ(Vorn(4, " Nr."), " Nr.") << f.art;
        EXPECT_EQ(Vorn(25, std::string("Fehler:   ") + f.fehler), std::string("Fehler:   ") + f.fehler) << f.art;
        Fenster(pl().bildschirm, 1, 1, 80, 25);  // as the report leaves it after the key it waited for
    }
}

// A file cut short (made by hand): the whole records are compared, a notice names the file.
TEST_F(Sicherungsmasken, UnvollstaendigerSatzWirdGemeldet) {
    Oeffnen();
    Sicherung(1, Stand, ZeitAlt);
    // Two whole records and 10 bytes of the third. The rest is dropped, so activity 3 counts as
    // missing in the new state.
    ASSERT_TRUE(DateiSchreibenSicher(Name(2), Sicherungsbytes(Stand).substr(0, 2 * SicherungSatzlaenge + 10)));
    const std::string bild = BildschirmDann([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_NE(bild.find("NETZ/NETP1.002"), std::string::npos) << bild;
    EXPECT_NE(bild.find("unvollständigen Datensatz"), std::string::npos) << bild;
    tasten().Drueck(tasten::Enter);
    BisZumWarten([&] { ZeitverschiebungenZeigen(pl(), AusgabeBildschirm); });
    EXPECT_EQ(Zeile(5), Voll("   3 Drei                fehlt im neuen Sicherungsstand"));
}

}  // namespace
}  // namespace vq::test
