/*
 * Runs the calendar program as a whole, from the command line through the menu to its end, with
 * scripted keys on a headless screen. KalenderprogrammVorbereiten reads the configuration and
 * settles country and directory; KalenderprogrammAusfuehren then runs the menu until the end is
 * chosen or requested. A script that runs dry leaves the program state as it was at that point, so
 * a test can inspect it, queue more keys and run the menu again. The tests share the rule that an
 * unsaved calendar is not lost silently.
 */
#include "kalender/kalenderprogramm.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "tests/kalender/kalenderfixture.hpp"

using namespace vq;
using vq::test::KalenderTest;

// The base class has already written SYSTEM.VQ and prepared a program. That program is replaced by
// an untouched one here, so reading the configuration and setting up the screen is left to the
// start under test.
class StartTest : public KalenderTest {
protected:
    StartTest() { prog = std::make_unique<Kalenderprogramm>(pf.p); }
    bool Starten(std::vector<std::string> werte) { return KalenderprogrammVorbereiten(kp(), {std::move(werte)}); }
};

TEST_F(StartTest, OhneParameter) {
    ASSERT_TRUE(Starten({}));
    EXPECT_EQ(kp().kal.Land, "D");
    EXPECT_EQ(kp().verzeichnis, "kal\\D\\") << "the folder where the planner reads the calendars of D";
    // The stored path has backslashes, the shown one slashes. Ten characters of title, 51 blanks
    // and 18 of directory end at column 79.
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(1)), "  Kalender" + std::string(51, ' ') + "Verzeichnis kal/D/");
    EXPECT_EQ(kp().kal.Anzahl, 0);
    EXPECT_EQ(kp().kal.JahrText, "");
    // An empty calendar counts as saved; otherwise leaving the program right after the start would
    // ask about saving nothing.
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_EQ(Text(70, 2, 7), "Land: D");
    EXPECT_TRUE(kp().kit.leiste.aktiv);
    EXPECT_EQ(Text(3, 1, 8), "Kalender");
    ASSERT_EQ(kp().kit.leiste.menues.size(), 1u);
    EXPECT_EQ(kp().kit.leiste.menues[0].eintraege.size(), 9u);
    EXPECT_EQ(kp().bild.Kopfzeile, std::string(59, ' '));
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(StartTest, LandVerzeichnisUndJahr) {
    tasten().Tippen("j");  // "In Ordnung?" only: no "Eingaben OK?" for the year of the command line
    // The code is put into capitals, 96 becomes 1996, and a directory given on the command line is
    // used as it stands, with no country folder added.
    ASSERT_TRUE(Starten({"sac", "neu\\kal\\", "96"}));
    EXPECT_EQ(kp().kal.Land, "SAC");
    EXPECT_EQ(kp().verzeichnis, "neu\\kal\\");
    EXPECT_TRUE(std::filesystem::is_directory("neu/kal"));
    EXPECT_EQ(kp().kal.JahrText, "1996");
    EXPECT_EQ(kp().kal.Anzahl, 366);
    EXPECT_FALSE(kp().kal.Gesichert);
    EXPECT_EQ(tasten().Uebrig(), 0u);
    Jahreskalender erwartet;
    KalenderMitVorschlag(erwartet, 1996, "SAC");
    EXPECT_EQ(kp().kal.Tage, erwartet.Tage);
    EXPECT_TRUE(kp().kit.leiste.aktiv);
    EXPECT_EQ(Text(3, 1, 8), "Kalender") << "the menu bar with its title after the build";
    // the next "Neu" asks the year again
    tasten().Tippen("n");  // "Sichern?"
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderbefehlAusfuehren(kp(), kalenderbefehl::Neu); }));
    // The cursor stands in the year field, so the year of the command line served for the first
    // build only.
    EXPECT_EQ(video().AbsolutX(), 48) << Bild();
    EXPECT_EQ(video().AbsolutY(), 2);
}

TEST_F(StartTest, LandcodesMitUndOhneVerzeichnis) {
    struct Fall {
        std::vector<std::string> werte;
        const char* land;
        const char* verzeichnis;
    };
    // A known code without a directory gets its own folder below KALDIR, while a given directory
    // is left alone. The unknown "XY" stays as it is when alone, with no folder of its own, but
    // becomes "D" when a directory is given.
    const Fall faelle[] = {
        {{"XY", "k2\\"}, "D", "k2\\"}, {{"XY"}, "XY", "kal\\"},        {{"nrw"}, "NRW", "kal\\NRW\\"},
        {{"bw"}, "BW", "kal\\BW\\"},   {{"ch", "k4\\"}, "CH", "k4\\"}, {{"ber", "k5\\"}, "BER", "k5\\"},
        {{"sh"}, "SH", "kal\\SH\\"},
    };
    for (const Fall& f : faelle) {
        // A new program for each case, so that country and directory of the previous one cannot
        // carry over.
        prog = std::make_unique<Kalenderprogramm>(pf.p);
        ASSERT_TRUE(Starten(f.werte));
        EXPECT_EQ(kp().verzeichnis, f.verzeichnis) << f.werte[0];
        EXPECT_EQ(kp().kal.Land, f.land) << f.werte[0];
    }
}

// KALDIR written with "/" at its end: the paths shown have one separator.
TEST_F(StartTest, PfadeOhneDoppelteTrenner) {
    // Has to be written before the start, which is when the configuration is read.
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "KALDIR=kal/\r\nDRUDIR=dru/\r\nENDEVQ";
    ASSERT_TRUE(Starten({}));
    EXPECT_EQ(VerzeichnisKopf(kp()), "Verzeichnis kal/D/");
    std::filesystem::create_directories("kal/D");
    tasten().Tippen("1995j");
    // The folder exists but holds no calendar, so loading stops at a message that names the full
    // path, with 1995 shortened to 95.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderbefehlAusfuehren(kp(), kalenderbefehl::Laden); }));
    EXPECT_TRUE(Zeigt("Datei kal/D/KALENDER.95")) << Bild();
}

TEST_F(StartTest, LandWirdAufDreiZeichenGekuerzt) {
    ASSERT_TRUE(Starten({"bayern", "k3"}));
    EXPECT_EQ(kp().kal.Land, "BAY");
    // The separator missing from the argument is added, since file names are appended to this
    // path.
    EXPECT_EQ(kp().verzeichnis, "k3\\");
    EXPECT_TRUE(std::filesystem::is_directory("k3"));
}

TEST_F(StartTest, VerzeichnisNichtAnlegbar) {
    // An ordinary file takes the name of the parent directory, so creating "kal" below it must
    // fail.
    std::ofstream("datei") << "x";
    ASSERT_TRUE(LaeuftTrocken([&] { Starten({"D", "datei\\kal\\"}); }));
    EXPECT_TRUE(Zeigt("datei/kal/ kann nicht erzeugt werden")) << Bild();
    prog = std::make_unique<Kalenderprogramm>(pf.p);
    tasten().Tippen("x");
    ASSERT_TRUE(Starten({"D", "datei\\kal\\"}));  // a key, and the start goes on
    EXPECT_EQ(kp().verzeichnis, "datei\\kal\\");
}

// The reason goes out past the screen; the directory of the command line
// is not created for a start that ends.
TEST_F(StartTest, OhneSystemVqEndetDerStart) {
    std::filesystem::remove("SYSTEM.VQ");
    // No keys are queued, so a start that waited for one would throw SkriptLeer here and could not
    // return false.
    EXPECT_FALSE(Starten({"D", "neu\\", "2026"}));
    EXPECT_TRUE(pf.p.startfehler.starts_with("Datei SYSTEM.VQ nicht gefunden")) << pf.p.startfehler;
    EXPECT_FALSE(std::filesystem::exists("neu"));
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

// Every entry of the menu reaches its command; labels and hotkey letters
// are unique; only the end runs outside work mode.
TEST(Kalenderbefehle, JedeIdErreichtIhrenBefehl) {
    std::set<std::string_view> texte;
    std::set<std::uint8_t> buchstaben;
    int eintraege = 0;
    for (const Menuepunkt& m : KalenderMenue()) {
        // Titles, separators and the end mark are no commands and have no line in the command
        // table.
        if (m.Nummer == 100 || m.Nummer == MenueTrennlinie || m.Nummer == MenueEnde) continue;
        ++eintraege;
        const Kalenderbefehlszeile* z = KalenderBefehl(m.Nummer);
        ASSERT_NE(z, nullptr) << m.Nummer;
        EXPECT_NE(z->aktion, nullptr) << m.Nummer;
        // The label exists in the menu and in the command table, and the two must stay the same.
        EXPECT_EQ(z->text, m.Text);
        EXPECT_EQ(z->arbeitsmodus, m.Nummer != kalenderbefehl::Ende) << m.Nummer;
        EXPECT_TRUE(texte.insert(z->text).second) << z->text;
        // The insert reports false when the letter is already taken; two entries with one letter
        // could not both be reached by it.
        EXPECT_TRUE(buchstaben.insert(Kennbuchstabe(z->text)).second) << z->text;
    }
    // As the labels are unique, equal counts also show that the table holds no command that the
    // menu leaves out.
    EXPECT_EQ(eintraege, static_cast<int>(KalenderBefehlstabelle().size()));
    for (int id : {0, 100, 108}) EXPECT_EQ(KalenderBefehl(id), nullptr) << id;
}

// Starts the program in the constructor, so each test begins at the menu with country D and no
// calendar. EXPECT is used because the ASSERT macros return from the function, which a constructor
// does not allow.
class MenueTest : public StartTest {
protected:
    MenueTest() { EXPECT_TRUE(Starten({})); }
};

TEST_F(MenueTest, EndeOhneKalender) {
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "");
    tasten().Drueck(tasten::F(10)).Tippen("e");
    KalenderprogrammAusfuehren(kp());
    // At the end the screen is handed back blank, with its normal colours and cursor.
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(OhneEndLeerzeichen(Zeile(y)), "") << y;
        EXPECT_EQ(video().Attribut(40, y), 0x07) << y;
    }
    EXPECT_EQ(video().cursorform, Cursorform::Normal);
    EXPECT_FALSE(kp().kit.leiste.aktiv);
}

TEST_F(MenueTest, HinweisInDerStatuszeile) {
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "[F10] oder [Alt] = Menü");
}

// A save and a load that went through say so on the status line, until the
// next key; one that did not says nothing there.
TEST_F(MenueTest, SpeichernUndLadenBestaetigen) {
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("2027j").Tippen("j");  // Neu
    tasten().Drueck(tasten::Alt('k')).Tippen("s");                              // Speichern
    // The save returns to the menu, and the run stops there at the next key, with the confirmation
    // still on the screen.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "Hinweis:  Kalender 2027 gespeichert") << Bild();
    EXPECT_TRUE(std::filesystem::exists("kal/D/KALENDER.27"));

    // No "Sichern?" has to be answered before loading, because the calendar was saved just before.
    tasten().Drueck(tasten::Alt('k')).Tippen("l").Tippen("2027j");  // Laden
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "Hinweis:  Kalender 2027 geladen") << Bild();

    tasten().Drueck(tasten::Rechts);  // any key: the menu line again
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "[F10] oder [Alt] = Menü") << Bild();

    // The final Enter closes the notice about the missing file. The failed load leaves 2027 in
    // memory and sets no confirmation.
    tasten().Drueck(tasten::Alt('k')).Tippen("l").Tippen("2026j").Drueck(tasten::Enter);  // no file of 2026
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "[F10] oder [Alt] = Menü") << Bild();
    EXPECT_EQ(kp().kal.JahrText, "2027");
}

TEST_F(MenueTest, EndeMitUngesichertemKalenderFragtSichern) {
    tasten().Drueck(tasten::Alt('k')).Tippen("n");  // Neu
    tasten().Tippen("1995j").Tippen("j");           // year, In Ordnung?
    tasten().Drueck(tasten::F(10)).Tippen("e");     // Ende
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_TRUE(Zeigt("Kalender 1995 nicht gesichert!")) << Bild();
    EXPECT_TRUE(Zeigt("Sichern?"));

    // N ends without saving
    prog = std::make_unique<Kalenderprogramm>(pf.p);
    // The first program was left at its open question, so a new one has to go through the whole
    // sequence again.
    ASSERT_TRUE(Starten({}));
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("1995j").Tippen("j");
    tasten().Drueck(tasten::F(10)).Tippen("e").Tippen("n");
    KalenderprogrammAusfuehren(kp());
    EXPECT_FALSE(std::filesystem::exists("kal/D/KALENDER.95"));
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(MenueTest, EndeMitJaSichert) {
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("1995j").Tippen("j");
    tasten().Drueck(tasten::F(10)).Tippen("e").Tippen("j");
    KalenderprogrammAusfuehren(kp());
    // Six bytes for each day: 365 times 6 is 2190.
    EXPECT_EQ(Inhalt("kal/D/KALENDER.95").size(), 2190u) << "the country's folder is created by the save";
}

TEST_F(MenueTest, EndeNachMisslungenemSichernFragtTrotzdemBeenden) {
    std::filesystem::create_directories("kal/D/KALENDER.95");  // no file can replace a directory
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("1995j").Tippen("j");
    // The "j" answers "Sichern?", and Enter closes the notice of the failed save, which leads to
    // the second question.
    tasten().Drueck(tasten::F(10)).Tippen("e").Tippen("j").Drueck(tasten::Enter);  // save fails: notice
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_TRUE(Zeigt("Trotzdem beenden?")) << Bild();
    tasten().Tippen("n");  // stays, with the calendar still in memory
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_TRUE(kp().kit.leiste.aktiv);
    EXPECT_FALSE(kp().kal.Gesichert);
    EXPECT_EQ(kp().kal.JahrText, "1995");

    // The same path once more, with a last "j" for "Trotzdem beenden?". The program now ends
    // although the save failed.
    tasten().Drueck(tasten::F(10)).Tippen("e").Tippen("j").Drueck(tasten::Enter).Tippen("j");
    KalenderprogrammAusfuehren(kp());
    EXPECT_FALSE(kp().kit.leiste.aktiv);
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(MenueTest, EndeAnforderungSichertOhneFrage) {
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("1995j").Tippen("j");
    // Stops at the menu with an unsaved calendar in memory, which is the state the end request has
    // to deal with.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    ASSERT_FALSE(kp().kal.Gesichert);
    EndeAnfordern();  // SIGTERM or SIGHUP
    // The key script is empty, so any question would throw SkriptLeer and fail the test: the
    // calendar has to be saved unasked.
    KalenderprogrammAusfuehren(kp());
    EXPECT_EQ(Inhalt("kal/D/KALENDER.95"), KalenderdateiBytes(&kp().kal.Tage[1], 365));
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_FALSE(EndfehlerGemeldet());
}

TEST_F(MenueTest, EndeAnforderungMitVollerPlatteHinterlaesstEineKopie) {
    std::string heim = "/tmp/vq-heim-XXXXXX";
    // Replaces the X characters in place, so the string holds the real directory name afterwards.
    // As it is new and empty, whatever is found in it later comes from the program.
    ASSERT_NE(::mkdtemp(heim.data()), nullptr);
    const test::Umgebungswert home("HOME", heim);
    // The failure is made with a directory in place of the file, which needs no full disk.
    std::filesystem::create_directories("kal/D/KALENDER.95");  // no file can replace it
    tasten().Drueck(tasten::Alt('k')).Tippen("n").Tippen("1995j").Tippen("j");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EndeAnfordern();
    KalenderprogrammAusfuehren(kp());
    EXPECT_TRUE(EndfehlerGemeldet());
    std::vector<std::filesystem::path> kopien;
    for (const auto& e : std::filesystem::directory_iterator(heim)) kopien.push_back(e.path());
    // The emergency copy is a single folder in the home directory, and the calendar lies in it
    // under its usual file name.
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_TRUE(kopien[0].filename().string().starts_with("vq-notkopie-"));
    EXPECT_EQ(Inhalt(kopien[0].string() + "/KALENDER.95"), KalenderdateiBytes(&kp().kal.Tage[1], 365));
    std::filesystem::remove_all(heim);
}

TEST_F(MenueTest, BefehleImArbeitsmodus) {
    // Neu, Speichern, Zeigen (Esc), Laden, Ende: the menu bar comes back after each.
    tasten().Drueck(tasten::F(10)).Drueck(tasten::Enter).Tippen("2000j").Tippen("j");
    tasten().Drueck(tasten::Alt('k')).Tippen("s");
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    // The year 2000 gives the ending 00 and is a leap year, so the file has 366 times 6, or 2196
    // bytes.
    EXPECT_EQ(Inhalt("kal/D/KALENDER.00").size(), 2196u);
    EXPECT_TRUE(kp().kit.leiste.aktiv);
    EXPECT_FALSE(kp().kit.leiste.menues.empty());
    EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), "Hinweis:  Kalender 2000 gespeichert");
    EXPECT_EQ(video().cursorform, Cursorform::Versteckt);

    // Zeigen and back with Esc, then Ende
    tasten().Drueck(tasten::Alt('k')).Tippen("z").Drueck(tasten::Esc);
    // Showing the calendar leaves it marked as saved, so the end follows without a question.
    tasten().Drueck(tasten::F(10)).Tippen("e");
    KalenderprogrammAusfuehren(kp());
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(MenueTest, ArbeitsmodusWaehrendEinesBefehls) {
    tasten().Drueck(tasten::Alt('k')).Tippen("z");
    // The script runs dry inside the command, so the state checked below is the one that holds
    // while a command works: no menu bar, no mouse pointer, the work window open.
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender-Datei lesen")) << "no year yet: Zeigen loads first";
    EXPECT_EQ(Text(41, 1, 19), "Verzeichnis kal/D/ ") << "the header line names the directory";
    EXPECT_FALSE(kp().kit.leiste.aktiv);
    EXPECT_FALSE(kp().kit.mauszeiger);
    EXPECT_TRUE(kp().arbeitsfenster.offen);
}

TEST_F(MenueTest, MausWaehltAusDemMenue) {
    // One column further in, so that the click falls inside the title.
    const int titelSpalte = kp().kit.leiste.menues[0].spalte + 1;  // the program is made anew below
    tasten().Klick(titelSpalte, 1);
    ASSERT_TRUE(LaeuftTrocken([&] { KalenderprogrammAusfuehren(kp()); }));
    int endeZeile = 0;
    // The row of "Ende" is read from the opened menu, so the test does not depend on the number of
    // entries above it.
    for (int y = 2; y <= 24; ++y)
        if (Zeile(y).find("Ende") != std::string::npos) endeZeile = y;
    ASSERT_GT(endeZeile, 0) << Bild();
    const int endeSpalte = static_cast<int>(Zeile(endeZeile).find("Ende")) + 1;
    // The first run ended with the menu open; a new program starts with it closed, and both clicks
    // can be played in order.
    prog = std::make_unique<Kalenderprogramm>(pf.p);
    ASSERT_TRUE(Starten({}));
    tasten().Klick(titelSpalte, 1).Klick(endeSpalte, endeZeile);
    KalenderprogrammAusfuehren(kp());
    EXPECT_FALSE(kp().kit.leiste.aktiv);
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(MenueTest, EndeAnforderungBeendet) {
    // Here the end request comes through the key script. With no calendar built there is nothing
    // to save, and the program simply leaves.
    tasten().Ende();
    KalenderprogrammAusfuehren(kp());
    EXPECT_FALSE(kp().kit.leiste.aktiv);
}
