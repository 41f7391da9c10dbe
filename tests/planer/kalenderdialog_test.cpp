/*
 * Runs the calendar dialog headless with scripted keys and checks its result code, the day tables
 * it fills and the text left in video memory. A test's planner, tables and screen persist between
 * calls, so a second call starts the dialog from the top with whatever the first left behind. To
 * read a notice, the tests run the dialog until it waits for a key the script does not hold, then
 * run it again with the keys that answer it. Calendar files, country and proposed years must be in
 * place before the call. The last test puts damaged or unreadable files in the place of one year
 * and expects empty tables.
 */
#include "planer/masken/kalenderdialog.hpp"
#include "planer/kern/kalenderdateien.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "gemeinsam/statuszeile.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/pfade.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"
#include "tests/planer/pruefhilfe.hpp"

namespace vq {
namespace {

using tasten::Enter;
using tasten::Esc;

// GoogleTest builds a new object for each test, so the planner state and key script inherited from
// Testplaner never leak from one test into the next. Inside a test they do persist, which the
// tests with several dialog calls have to allow for.
class KalenderladenTest : public ::testing::Test, public test::Testplaner {
protected:
    test::Arbeitsverzeichnis verzeichnis;

    void SetUp() override {
        PlanerZustandSetzen(pl);
        KalenderTabellenAnlegen(pl);
        // Marks the project as loaded. Without this the later check that Geladen() still holds
        // after giving up the calendar would prove nothing.
        pl.projekt.Gelesen();
    }
    // Writes one calendar file per year, both ends included. The directory is given in DOS form
    // with its closing backslash, because it is used as a prefix; NativerPfad turns it into a host
    // path before the directory is created.
    void Jahre(int von, int bis, const std::string& dir = "") {
        if (!dir.empty()) std::filesystem::create_directories(NativerPfad(dir));
        for (int j = von; j <= bis; ++j) test::KalenderdateiAnlegen(dir, j);
    }
    // Sets the years the dialog offers. If it accepts them, its first question is a yes or no, so
    // the script must begin with J or N; otherwise the first keys go into the from-year field.
    void Vorschlag(const char* von, const char* bis) {
        pl.VonJahrVorschlag = von;
        pl.BisJahrVorschlag = bis;
    }
    Kopflos& Skript() { return kp.kopflos; }
    std::string Zeile(int y, int x, int n) { return ZeileText(kp.p.video, y, x, n); }
};

TEST_F(KalenderladenTest, KalenderverzeichnisNachLand) {
    struct Fall {
        const char* kaldir;
        const char* land;
        const char* verzeichnis;
        const char* aktuell;
    };
    // The current country is stored padded to three characters, but the directory uses it without
    // the blanks: "D" gives "D  " and C:\KAL\D\. An unknown or blank country adds no subdirectory.
    const Fall faelle[] = {
        {"C:\\KAL\\", "NRW", "C:\\KAL\\NRW\\", "NRW"},
        {"C:\\KAL\\", "D", "C:\\KAL\\D\\", "D  "},
        {"C:\\KAL\\", "XY", "C:\\KAL\\", "BAY"},  // not a country of the list: unchanged
        {"C:\\KAL\\", "", "C:\\KAL\\", "CH"},     // blank: the standard country
        {"", "SAH", "SAH\\", "SAH"},
        {"C:\\KAL\\", "BER", "C:\\KAL\\BER\\", "BER"},  // the states added later like the others
        {"C:\\KAL\\", "HB ", "C:\\KAL\\HB\\", "HB "},
        {"", "SH", "SH\\", "SH "},
    };
    // BAY and CH are set again in each round because the call overwrites the current country. They
    // differ so that "left unchanged" (BAY) and "standard country taken" (CH) can be told apart.
    for (const auto& f : faelle) {
        pl.konfiguration.KALDIR = f.kaldir;
        pl.konfiguration.AktuellesLand = "BAY";
        pl.StandardLand = "CH";
        pl.LandVorgabe = f.land;
        KalenderverzeichnisBestimmen(pl);
        EXPECT_EQ(pl.Kalenderverzeichnis, f.verzeichnis) << f.land;
        EXPECT_EQ(pl.konfiguration.AktuellesLand, f.aktuell) << f.land;
    }
}

TEST_F(KalenderladenTest, VorschlagBestaetigtLiestDieJahre) {
    pl.konfiguration.KALDIR = "kal\\";
    pl.LandVorgabe = "NRW";
    Jahre(1995, 1996, "kal\\NRW\\");
    Vorschlag("1995", "1996");
    Skript().Tippen("j").Pause(1);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    EXPECT_TRUE(Skript().SkriptLeerGelaufen());
    // 365 days of 1995 plus 366 of the leap year 1996. Without weekends that leaves 260 and 262
    // working days, hence 522.
    EXPECT_EQ(pl.tage.AnzahlKalendertage(), 731);
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 522);
    EXPECT_EQ(pl.konfiguration.AktuellesLand, "NRW");
    EXPECT_EQ(Zeile(9, 44, 31), "Kalender-Datei lesen, Land: NRW");
    EXPECT_EQ(Zeile(11, 42, 36), "Kalender für Jahr 1995 bis Jahr 1996");
    EXPECT_EQ(Zeile(13, 42, 24), "Anzahl Arbeits-Tage: 522");
    EXPECT_EQ(ZeileText(kp.p.video, 8, 40, 1), "╔");
    EXPECT_EQ(ZeileText(kp.p.video, 15, 79, 1), "╝");
    EXPECT_EQ(kp.p.video.FensterX1(), 1);  // the output window as before
    EXPECT_EQ(kp.p.video.FensterY2(), 25);
}

TEST_F(KalenderladenTest, JahreEingebenMitErgaenzung) {
    Jahre(1995, 1996);
    Vorschlag("1900", "1996");  // 1900 is not strictly inside: the fields are asked
    const std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Kalender für Jahr ···· bis Jahr ····"), std::string::npos) << schirm;

    // The run above ended while waiting in the from-year field, so these keys answer a fresh call.
    // Two digits are enough: 95 and 96 are completed to 1995 and 1996, as the screen checks show.
    Skript().Tippen("95").Drueck(Enter).Tippen("96").Drueck(Enter).Tippen("J").Pause(1);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    EXPECT_EQ(Zeile(11, 60, 4), "1995");
    EXPECT_EQ(Zeile(11, 74, 4), "1996");
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 522);
}

TEST_F(KalenderladenTest, ZweistelligeJahreUndFalscheEingaben) {
    struct Fall {
        const char* getippt;
        const char* feld;  // the from-year field afterwards
    };
    // The century changes between 49 and 50: 49 becomes 2049, 50 becomes 1950.
    for (const Fall f : {Fall{"49", "2049"}, Fall{"50", "1950"}, Fall{"95", "1995"}}) {
        // Enter moves on to the to-year, the first Esc goes back to the from-year, the second
        // leaves the input, and J answers "Trotzdem weiter?". The completed year is still on the
        // screen then and can be read there.
        Skript().Tippen(f.getippt).Drueck(Enter).Drueck(Esc).Drueck(Esc).Tippen("J");
        EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Aufgegeben) << f.getippt;
        EXPECT_EQ(Zeile(11, 60, 4), f.feld) << f.getippt;
    }
    // Three digits are neither a short nor a full year, so the input is refused.
    Skript().Tippen("195").Drueck(Enter);
    std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Fehler:   Falsche Eingabe"), std::string::npos) << schirm;

    // Each year is valid alone; only the order, 1995 to 1994, is refused, and that shows once the
    // second field is finished.
    Skript().Tippen("95").Drueck(Enter).Tippen("94").Drueck(Enter);
    schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Fehler:    \"bis-Jahr\" ist kleiner"), std::string::npos) << schirm;
}

TEST_F(KalenderladenTest, ZurueckZumVonJahrUndNeinZurEingabe) {
    Jahre(1995, 1997);
    Vorschlag("1995", "1996");
    // Proposals refused; the from-year edited to 96; the to-year left with
    // Esc (back to the from-year); then 95 to 97, "Eingabe richtig?" N, and
    // the years confirmed unchanged.
    Skript()
        .Tippen("N")
        .Tippen("96")
        .Drueck(Enter)
        .Drueck(Esc)
        .Tippen("95")
        .Drueck(Enter)
        .Tippen("97")
        .Drueck(Enter)
        .Tippen("N")
        .Drueck(Enter)
        .Drueck(Enter)
        .Tippen("J")
        .Pause(1);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    // An empty script proves that every key was asked for. A skipped question would leave keys
    // over even if the years came out right.
    EXPECT_TRUE(Skript().SkriptLeerGelaufen());
    EXPECT_EQ(pl.tage.AnzahlKalendertage(), 365 + 366 + 365);
}

// The day table takes 2000 entries. A longer range is cut there and still counts as loaded, not as
// an error.
TEST_F(KalenderladenTest, SiebenJahreEndenBeiZweitausendTagen) {
    Jahre(1995, 2001);
    Vorschlag("1995", "2001");
    Skript().Tippen("J").Pause(1);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    ASSERT_EQ(pl.tage.AnzahlKalendertage(), 2000);
    // Entries count from 1, so 2000 is the last. 1995 to 1999 fill 1826 of them, which leaves 174
    // days of 2000, and day 174 of that leap year is 22 June. Datum holds month times 100 plus
    // day; Kurzjahr holds the year's last two digits.
    const auto& letzter = pl.tage.Kalendertag(2000);
    EXPECT_EQ(letzter.Kurzjahr, 0);
    EXPECT_EQ(letzter.Tag.Datum, 622);  // 22 June 2000
    // Counts the expected working days independently of the dialog. gezaehlt goes up for every
    // day, working or not, so the limit falls on the same calendar day as in the table. The loop
    // can stop at 2000, since 2001 lies wholly beyond the limit.
    int arbeitstage = 0, gezaehlt = 0;
    for (int j = 1995; j <= 2000; ++j)
        for (const auto& t : test::Jahrestage(j))
            if (gezaehlt++ < 2000 && t.TageArt == 0) ++arbeitstage;
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), arbeitstage);
    EXPECT_EQ(Zeile(13, 42, 25), "Anzahl Arbeits-Tage: " + std::to_string(arbeitstage));
}

TEST_F(KalenderladenTest, FehlendeDateiLeertDieTabellen) {
    Jahre(1995, 1995);
    Vorschlag("1995", "1996");
    Skript().Tippen("J");
    const std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Datei KALENDER.96"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find(" nicht gefunden"), std::string::npos) << schirm;

    Skript().Tippen("J").Drueck(Enter);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::DateiFehlt);
    // 1995 could be read, but its days must not remain: a calendar with a missing year is dropped
    // as a whole.
    EXPECT_EQ(pl.tage.AnzahlKalendertage(), 0);
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 0);
}

// The notice names the file as its native path, and a missing directory as such.
TEST_F(KalenderladenTest, FehlendeDateiUndFehlendesVerzeichnisAlsPfad) {
    pl.konfiguration.KALDIR = "KALENDER\\";
    pl.LandVorgabe = "D";
    // Only the directory for D is created. The later switch to NRW therefore meets a missing
    // directory, while D has the directory but lacks the file for 1996.
    Jahre(1995, 1995, "KALENDER\\D\\");
    Vorschlag("1995", "1996");
    Skript().Tippen("J");
    std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Datei KALENDER/D/KALENDER.96"), std::string::npos) << schirm;
    EXPECT_EQ(schirm.find('\\'), std::string::npos) << schirm;

    pl.LandVorgabe = "NRW";
    Skript().Tippen("J");
    schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
    EXPECT_NE(schirm.find("Verzeichnis KALENDER/NRW/ fehlt"), std::string::npos) << schirm;
    // The two notices exclude each other: with the directory missing, the file is not reported as
    // well.
    EXPECT_EQ(schirm.find("nicht gefunden"), std::string::npos) << schirm;
    Skript().Tippen("J").Drueck(Enter);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::DateiFehlt);
}

TEST_F(KalenderladenTest, FeiertagNurInDerKalendertagtabelle) {
    // 106 is 6 January, a Friday in 1995, so the holiday costs one working day: 259 instead of
    // 260.
    test::KalenderdateiAnlegen("", 1995, true, {106});
    Vorschlag("1995", "1995");
    Skript().Tippen("J").Pause(1);
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    EXPECT_EQ(pl.tage.AnzahlKalendertage(), 365);
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 259);
    EXPECT_EQ(pl.tage.Kalendertag(6).Tag.TageArt, 2);
    // The working days start with Monday 2 January. Days 2 to 5 are entries 1 to 4, and after the
    // holiday and the weekend entry 5 is Monday 9 January.
    EXPECT_EQ(pl.tage.Arbeitstag(5).Tag.Datum, 109);  // 6 January is passed over
}

TEST_F(KalenderladenTest, AufgebenUndTrotzdemWeiter) {
    Jahre(1995, 1995);
    // Fills the tables first, so that the zero counts below show a real clearing and not merely
    // tables that were empty from the start.
    test::JahreLaden(pl, 1995, 1995);  // an earlier calendar is dropped
    pl.netz.DatumVorgaben = {{1, "19950102", ""}};
    const std::string schirm = test::BildschirmBeimWarten([&] {
        Skript().Drueck(Esc);
        ArbeitskalenderEinlesen(pl);
    });
    EXPECT_NE(schirm.find("Arbeitskalender nicht eingelesen,"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("keine Verarbeitung möglich!"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("Trotzdem weiter?"), std::string::npos) << schirm;

    Skript().Drueck(Esc).Tippen("J");
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Aufgegeben);
    EXPECT_TRUE(pl.projekt.Geladen());  // goes on without calendar
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 0);
    EXPECT_EQ(pl.netz.DatumVorgaben.size(), 1u);  // the constraints are not lost
    EXPECT_FALSE(EndeAngefordert());

    // The choice to end is the dialog's result; the project and the end are
    // left to its caller, and no end request is raised.
    Skript().Drueck(Esc).Tippen("N");
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Beenden);
    EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 0);
    EXPECT_FALSE(EndeAngefordert());
}

TEST_F(KalenderladenTest, TasteBeendetDieWartezeitUndBleibt) {
    Jahre(1995, 1995);
    Vorschlag("1995", "1995");
    pl.konfiguration.WARTEN = 300;
    Skript().Tippen("J").Tippen("x");
    EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::Geladen);
    // The key that cuts the wait short is not consumed; it stays in the keyboard buffer for
    // whatever reads next.
    ASSERT_EQ(kp.p.puffer.size(), 1u);
    EXPECT_EQ(kp.p.puffer.front().taste.zeichen, 'x');
}

}  // namespace
}  // namespace vq

// --- damaged or unreadable calendar files --------------------------------------
namespace vq {
namespace {

using namespace pruefung;

TEST_F(Laden, BeschaedigteOderUnlesbareKalenderdateienWerdenNichtGenommen) {
    // Each is reported with its name and why; nothing of the years is loaded
    // and no new calendar is offered over the user's file.
    const std::string jahr96 = test::Kalenderbytes(test::Jahrestage(1996));
    // Has the right size and valid records, so only the comparison of each date with the expected
    // day can reject it: the first record is 31 December (1231) where 101 is due.
    std::vector<Kalendertag> rueckwaerts = test::Jahrestage(1996);
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    const std::string beschaedigt = "ist beschädigt und wird nicht geladen:";
    const std::string unlesbar = "kann nicht gelesen werden: ";
    struct Fall {
        const char* name;
        std::string inhalt;  // of KALENDER.96; Verzeichnis for a directory, Rohr for a FIFO, Geraet for /dev/zero
        std::string zeile2, zeile3;
    };
    // A record has 6 bytes, so 1996 needs 366 * 6 = 2196. The first row keeps 365 whole records
    // (2190) and adds 4 stray bytes, giving 2194; a file for 1997 is one record short. The FIFO
    // and the device must be refused by their file type before reading: a FIFO without a writer
    // would block, and /dev/zero never ends.
    const Fall faelle[] = {
        {"partial last record", jahr96.substr(0, 2190) + "abcd", beschaedigt,
         "hat 2194 Bytes statt 2196 (366 Tage des Jahres 1996)"},
        {"zero length", "", beschaedigt, "ist leer"},
        {"days out of order", test::Kalenderbytes(rueckwaerts), beschaedigt, "Tag 1: Datum 1231 statt 101"},
        {"the year 1997", test::Kalenderbytes(test::Jahrestage(1997)), beschaedigt,
         "hat 2190 Bytes statt 2196 (366 Tage des Jahres 1996)"},
        {"too large", jahr96 + jahr96, unlesbar + "Datei ist größer, als ihr Format erlaubt", ""},
        {"a directory", Verzeichnis, unlesbar + "Ist ein Verzeichnis", ""},
        {"a FIFO", "Rohr", unlesbar + "Ist keine normale Datei", ""},
        {"a device", "Geraet", unlesbar + "Ist keine normale Datei", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Deletes everything in the current directory, since mkfifo and create_symlink fail if the
        // previous row's KALENDER.96 still exists.
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        test::KalenderdateiAnlegen("", 1995);
        if (f.inhalt == "Rohr") ASSERT_EQ(::mkfifo("KALENDER.96", 0644), 0);
        else if (f.inhalt == "Geraet") std::filesystem::create_symlink("/dev/zero", "KALENDER.96");
        else Anlegen("KALENDER.96", f.inhalt);
        pl.VonJahrVorschlag = "1995";
        pl.BisJahrVorschlag = "1996";
        pl.konfiguration.WARTEN = 0;
        kp.kopflos.Tippen("J");
        const std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
        EXPECT_NE(schirm.find("Datei KALENDER.96"), std::string::npos) << schirm;
        EXPECT_NE(schirm.find(f.zeile2), std::string::npos) << schirm;
        EXPECT_NE(schirm.find(f.zeile3), std::string::npos) << schirm;
        EXPECT_EQ(schirm.find("nicht gefunden"), std::string::npos) << schirm;
        kp.kopflos.Tippen("J").Drueck(tasten::Enter);
        // Differs from DateiFehlt, so the caller can tell a file that is there but unusable from
        // one that is absent.
        EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::DateiUnbrauchbar);
        EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
        // The intact file for 1995 must leave nothing behind either.
        EXPECT_EQ(pl.tage.AnzahlKalendertage(), 0);
        EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 0);
    }
}

}  // namespace
}  // namespace vq
