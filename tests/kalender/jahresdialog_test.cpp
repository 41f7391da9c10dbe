/*
 * Drives the year dialog and the saving and loading of calendar files with scripted keys, then
 * checks the text on the screen and the bytes on disk. Keys are queued first and used up by the
 * next call. A call wrapped in LaeuftTrocken is expected to be still waiting when the script ends,
 * so the screen can be read at that question or notice; the same call is then often repeated with
 * the answer in the script. The later tests put a second program or foreign bytes beside the first
 * to check the lock and the protection against overwriting.
 */
#include "kalender/jahresdialog.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/kalender/kalenderfixture.hpp"

using namespace vq;
using vq::test::KalenderTest;

namespace {

// What one run of the dialog leaves behind: its return value, the text as completed by the dialog,
// and the number made from it.
struct Ergebnis {
    bool fertig;
    std::string text;
    std::int16_t jahr;
};

}  // namespace

class JahrEingebenTest : public KalenderTest {
protected:
    // The text is taken by value because JahrEingeben changes it; the edited copy goes back to the
    // test in the result.
    Ergebnis Eingeben(std::string start = "") {
        std::int16_t jahr = 0;
        const bool fertig = JahrEingeben(kp(), start, jahr);
        return {fertig, start, jahr};
    }
};

TEST_F(JahrEingebenTest, ZweiStellenWerdenErgaenzt) {
    struct Fall {
        const char* getippt;
        const char* text;
        int jahr;
    };
    // The two-digit years need Enter, while 2004 fills the field and goes on by itself. The
    // century turns at 50: 49 becomes 2049 and 50 becomes 1950.
    const Fall faelle[] = {
        {"95\r", "1995", 1995}, {"49\r", "2049", 2049}, {"50\r", "1950", 1950}, {"2004", "2004", 2004}};
    for (const Fall& f : faelle) {
        // The j answers "Eingaben OK?"; without it the call would not return.
        tasten().Tippen(f.getippt).Tippen("j");
        const Ergebnis e = Eingeben();
        EXPECT_TRUE(e.fertig);
        EXPECT_EQ(e.text, f.text);
        EXPECT_EQ(e.jahr, f.jahr);
        EXPECT_EQ(Text(48, 2, 4), f.text);
    }
    EXPECT_EQ(Text(29, 2, 18), "Kalender für Jahr ");
    EXPECT_EQ(Text(70, 2, 7), "Land: D");
}

TEST_F(JahrEingebenTest, FragtEingabenOk) {
    // No j follows here, so the dialog has to stop at its confirmation.
    tasten().Tippen("95\r");
    EXPECT_TRUE(LaeuftTrocken([&] { Eingeben(); }));
    EXPECT_TRUE(Zeigt("Eingaben OK?")) << Bild();
}

TEST_F(JahrEingebenTest, FalscheJahreWerdenAbgewiesen) {
    const std::string keinJahr = "Fehler:   Kalenderjahr falsch eingegeben";
    const std::string ausserhalb = "Fehler:   Kalenderjahr nur von 1950 bis 2049";
    // Four digits outside the limits get the range message. Three, one or no digits are not
    // completed to a year, so they get the other message and need Enter to leave the field.
    const std::pair<const char*, std::string> faelle[] = {
        {"1949", ausserhalb}, {"2050", ausserhalb}, {"1899", ausserhalb}, {"2100", ausserhalb},
        {"195\r", keinJahr},  {"5\r", keinJahr},    {"\r", keinJahr}};
    for (const auto& [falsch, meldung] : faelle) {
        tasten().Tippen(falsch).Tippen("j");
        // A rejected year does not end the call: it is waiting for new input when the keys run
        // out, and the reason stands in row 25.
        EXPECT_TRUE(LaeuftTrocken([&] { Eingeben(); })) << falsch;
        EXPECT_EQ(OhneEndLeerzeichen(Zeile(25)), meldung) << falsch;
    }
    // after the error the field is asked again and takes a good year
    tasten().Tippen("2050j");
    tasten().Tippen("2000j");  // typing over the text of the last try
    // One call uses up both tries and returns only with the second.
    const Ergebnis e = Eingeben();
    EXPECT_TRUE(e.fertig);
    EXPECT_EQ(e.jahr, 2000);
}

TEST_F(JahrEingebenTest, NeinFragtDasJahrNochEinmal) {
    tasten().Tippen("1995n");
    // Home puts the cursor on the first digit, so that 1996 replaces the year just declined.
    tasten().Drueck(tasten::Pos1).Tippen("1996j");
    const Ergebnis e = Eingeben();
    EXPECT_EQ(e.text, "1996");
}

TEST_F(JahrEingebenTest, EscBricht) {
    tasten().Drueck(tasten::Esc);
    EXPECT_FALSE(Eingeben("1995").fertig);
    tasten().Drueck(tasten::F(2));
    EXPECT_FALSE(Eingeben().fertig);
}

TEST_F(JahrEingebenTest, JahrDerKommandozeileEinmalOhneFrage) {
    kp().startjahr = "96";
    // The flag marks the year of the command line as still unused. The dialog then takes it
    // without a single key, completes 96 to 1996 like typed text and clears the flag.
    kp().startjahrOffen = true;
    const Ergebnis e = Eingeben();
    EXPECT_TRUE(e.fertig);
    EXPECT_EQ(e.text, "1996");
    EXPECT_FALSE(kp().startjahrOffen);
    // the next dialog asks
    tasten().Tippen("97\r");
    // The script lacks the j, so stopping at the question shows that the start year is not used a
    // second time.
    EXPECT_TRUE(LaeuftTrocken([&] { Eingeben(); }));
    EXPECT_TRUE(Zeigt("Eingaben OK?"));
}

// File names keep just the last two digits, so 1977 and 2077 would both be KALENDER.77. The limits
// 1950 to 2049 give each ending one year, and a year from the command line has to pass the same
// check as a typed one.
TEST_F(JahrEingebenTest, FalschesJahrDerKommandozeileWirdErfragt) {
    kp().startjahr = "2077";  // would overwrite the calendar of 1977
    kp().startjahrOffen = true;
    EXPECT_TRUE(LaeuftTrocken([&] { Eingeben(); }));
    EXPECT_TRUE(Zeile(25).starts_with("Fehler:   Kalenderjahr nur von 1950 bis 2049")) << Bild();
}

class SichernTest : public KalenderTest {};

TEST_F(SichernTest, Jahr1995In2190Bytes) {
    Gebaut(1995);
    EXPECT_TRUE(KalenderSichern(kp()));
    EXPECT_TRUE(kp().kal.Gesichert);
    const std::string bytes = Inhalt("kal/KALENDER.95");
    // Six bytes a day: 365 * 6 = 2190. The days are counted from 1, hence &Tage[1] as the start of
    // the data.
    EXPECT_EQ(bytes.size(), 2190u);
    EXPECT_EQ(bytes, KalenderdateiBytes(&kp().kal.Tage[1], 365));
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender-Datei sichern"));
    // twice without a change: the same bytes
    EXPECT_TRUE(KalenderSichern(kp()));
    EXPECT_EQ(Inhalt("kal/KALENDER.95"), bytes);
}

TEST_F(SichernTest, Jahr2000MitSchalttag) {
    Gebaut(2000);
    ASSERT_TRUE(KalenderSichern(kp()));
    const std::string bytes = Inhalt("kal/KALENDER.00");
    ASSERT_EQ(bytes.size(), 2196u);
    // Record 59 counted from 0 is day 60, and 31 + 29 = 60 makes it 29 February. Its date is month
    // * 100 + day = 229, low byte first. The casts matter because the low byte is 0xE5, which
    // would turn negative where char is signed.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[59 * 6]) | (static_cast<std::uint8_t>(bytes[59 * 6 + 1]) << 8), 229);
}

TEST_F(SichernTest, NichtErzeugbarMeldetFehlercode) {
    Gebaut(1995);
    std::filesystem::create_directories("kal/KALENDER.95");  // no file can replace a directory
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("Datei kal/KALENDER.95")) << Bild();
    EXPECT_TRUE(Zeigt("konnte nicht erzeugt werden."));
    // 21 is EISDIR on Linux, the code that belongs to the text about the directory.
    EXPECT_TRUE(Zeigt("Fehler-Code = 21"));
    EXPECT_TRUE(Zeigt("Ist ein Verzeichnis"));
    tasten().Drueck(tasten::Enter);
    // Enter closes the notice this time, so the call can return. A failed save must leave the
    // calendar marked as unsaved, or the change would later be dropped without a question.
    EXPECT_FALSE(KalenderSichern(kp()));
    EXPECT_FALSE(kp().kal.Gesichert);
}

// A device where the file belongs has no error code of the system: the
// reason is told instead of a number of the program's own.
TEST_F(SichernTest, GeraetStattDateiNenntDenGrund) {
    Gebaut(1995);
    std::filesystem::create_directories("kal");
    std::filesystem::create_symlink("/dev/null", "kal/KALENDER.95");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("konnte nicht erzeugt werden.")) << Bild();
    EXPECT_TRUE(Zeigt("Ist keine normale Datei")) << Bild();
    EXPECT_FALSE(Zeigt("Fehler-Code")) << Bild();
    // is_symlink looks at the link itself, so this fails if the save puts a regular file in its
    // place.
    EXPECT_TRUE(std::filesystem::is_symlink("kal/KALENDER.95"));
}

TEST_F(SichernTest, FehlendesVerzeichnisWirdZumAnlegenAngeboten) {
    Gebaut(1995);
    // Two missing levels, written with backslashes; messages and disk paths use slashes.
    kp().verzeichnis = "fehlt\\neu\\";
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("Verzeichnis fehlt/neu/ fehlt")) << Bild();
    EXPECT_TRUE(Zeigt("Verzeichnis anlegen? J/N"));
    tasten().Tippen("n");
    EXPECT_FALSE(KalenderSichern(kp()));
    // Declining must not leave even the upper level behind.
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
    EXPECT_FALSE(kp().kal.Gesichert);
    tasten().Tippen("j");
    EXPECT_TRUE(KalenderSichern(kp()));
    EXPECT_EQ(Inhalt("fehlt/neu/KALENDER.95").size(), 2190u);
    EXPECT_TRUE(kp().kal.Gesichert);
}

TEST_F(SichernTest, OrdnerDesLandesEntstehtBeimSichern) {
    // Without a directory parameter: the country's folder in KALDIR appears
    // without a question; a missing KALDIR itself is asked for.
    Gebaut(1995, "NRW");
    kp().verzeichnis = "kal\\NRW\\";
    // Marks the directory as the default folder of the country. With kal present, only NRW is
    // missing and is created silently; no key is scripted for an answer.
    kp().landesordner = true;
    EXPECT_TRUE(KalenderSichern(kp()));
    EXPECT_EQ(Inhalt("kal/NRW/KALENDER.95").size(), 2190u);
    EXPECT_EQ(tasten().Uebrig(), 0u);

    // Now the parent is gone too, and the flag no longer suppresses the question.
    std::filesystem::remove_all("kal");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("Verzeichnis kal/NRW/ fehlt")) << Bild();
    tasten().Tippen("j");
    EXPECT_TRUE(KalenderSichern(kp()));
    EXPECT_EQ(Inhalt("kal/NRW/KALENDER.95").size(), 2190u);
}

TEST_F(SichernTest, OhneJahrWirdErstGefragtUndOhneTageNichtsUeberschrieben) {
    // The filler has exactly the size of a real 1995 file, so only its content can show whether it
    // was overwritten.
    std::ofstream("kal/KALENDER.95", std::ios::binary) << std::string(2190, 'x');
    tasten().Tippen("95\rj");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("Kein Kalender im Speicher:")) << Bild();
    tasten().Drueck(tasten::Enter);
    EXPECT_EQ(Inhalt("kal/KALENDER.95"), std::string(2190, 'x'));
    EXPECT_EQ(kp().kal.JahrText, "");
}

class LesenTest : public KalenderTest {};

TEST_F(LesenTest, LiestDieDateiDesJahres) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1996, "SAC");
    // Makes 3 January differ from the proposal, so that equal days after loading must come from
    // the file and not from a freshly built calendar.
    k.Tage[3].TageArt = 4;
    std::ofstream("kal/KALENDER.96", std::ios::binary) << KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    tasten().Tippen("96\rj");
    ASSERT_TRUE(KalenderLesen(kp()));
    EXPECT_EQ(kp().kal.Anzahl, 366);
    EXPECT_EQ(kp().kal.JahrText, "1996");
    EXPECT_EQ(kp().kal.Jahr, 1996);
    EXPECT_EQ(kp().kal.Tage[3], k.Tage[3]);
    EXPECT_EQ(kp().kal.Tage[366], k.Tage[366]);
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender-Datei lesen"));
}

TEST_F(LesenTest, FehlendeDateiLaesstJahrUndTage) {
    Gebaut(1995);
    // An unsaved calendar would bring up "Sichern?" before the year dialog and take the first key.
    kp().kal.Gesichert = true;
    tasten().Tippen("1997j");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderLesen(kp()); }));
    EXPECT_TRUE(Zeigt("Datei kal/KALENDER.97")) << Bild();
    EXPECT_TRUE(Zeigt(" nicht gefunden"));
    tasten().Tippen("1997j").Drueck(tasten::Enter);
    EXPECT_FALSE(KalenderLesen(kp()));
    // Year and days have to change together or not at all; otherwise a later save would write the
    // days of 1995 under the name of 1997.
    EXPECT_EQ(kp().kal.JahrText, "1995");
    EXPECT_EQ(kp().kal.Jahr, 1995);
    EXPECT_EQ(kp().kal.Anzahl, 365);
}

TEST_F(LesenTest, FehlendesVerzeichnisWirdGenannt) {
    kp().verzeichnis = "kal\\BAY\\";
    tasten().Tippen("1997j");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderLesen(kp()); }));
    EXPECT_TRUE(Zeigt("Verzeichnis kal/BAY/ fehlt")) << Bild();
    // A missing directory is named as the cause, not the file that cannot exist without it.
    EXPECT_FALSE(Zeigt("nicht gefunden"));
}

TEST_F(LesenTest, BeschaedigteOderFremdeDateienWerdenNichtGeladen) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1998, "D");
    const std::string jahr1998 = KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    const std::string beschaedigt = "ist beschädigt und wird nicht geladen:";
    // One bad file: a label for the trace, the step that creates it, and the two lines expected
    // below the file name.
    struct Fall {
        const char* was;
        std::function<void()> anlegen;
        std::string zeile2, zeile3;
    };
    // The first three can be read but fail the check of their content; the other four are refused
    // before that. Opening a FIFO without a writer can block and /dev/zero has no end, so a load
    // that simply read on would hang. The cut file has ten whole records and three bytes more: 10
    // * 6 + 3 = 63.
    const Fall faelle[] = {
        {"leer", [] { std::ofstream("kal/KALENDER.98"); }, beschaedigt, "ist leer"},
        {"angeschnitten",
         [&] { std::ofstream("kal/KALENDER.98", std::ios::binary) << jahr1998.substr(0, 60) << "abc"; }, beschaedigt,
         "hat 63 Bytes statt 2190 (365 Tage des Jahres 1998)"},
        {"anderes Jahr",
         [] {
             // 1997 also has 365 days, so the size fits and only the weekdays give it away: 1
             // January was a Wednesday (3) in 1997 and is a Thursday (4) in 1998.
             Jahreskalender j;
             KalenderMitVorschlag(j, 1997, "D");
             std::ofstream("kal/KALENDER.98", std::ios::binary) << KalenderdateiBytes(&j.Tage[1], j.Anzahl);
         },
         beschaedigt, "Tag 1: Wochentag 3 statt 4"},
        {"zu gross", [&] { std::ofstream("kal/KALENDER.98", std::ios::binary) << jahr1998 << jahr1998; },
         "kann nicht gelesen werden: Datei ist größer, als ihr Format erlaubt", ""},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("kal/KALENDER.98", 0644), 0); },
         "kann nicht gelesen werden: Ist keine normale Datei", ""},
        {"Gerät", [] { std::filesystem::create_symlink("/dev/zero", "kal/KALENDER.98"); },
         "kann nicht gelesen werden: Ist keine normale Datei", ""},
        {"Verzeichnis", [] { std::filesystem::create_directory("kal/KALENDER.98"); },
         "kann nicht gelesen werden: Ist ein Verzeichnis", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Clears the file of the case before. A leftover would make mkfifo or create_symlink fail,
        // and writing to a leftover FIFO would block. For the device only the link is removed.
        std::filesystem::remove("kal/KALENDER.98");
        f.anlegen();
        // Built anew for each case, so damage done by one load cannot carry over into the next
        // check.
        Gebaut(1995);
        kp().kal.Gesichert = true;
        tasten().Tippen("1998j");
        EXPECT_TRUE(LaeuftTrocken([&] { KalenderLesen(kp()); }));
        EXPECT_TRUE(Zeigt("Datei kal/KALENDER.98")) << Bild();
        EXPECT_TRUE(Zeigt(f.zeile2)) << Bild();
        EXPECT_TRUE(Zeigt(f.zeile3)) << Bild();
        tasten().Tippen("1998j").Drueck(tasten::Enter);
        EXPECT_FALSE(KalenderLesen(kp()));
        EXPECT_EQ(kp().kal.JahrText, "1995");  // the calendar held before stays
        EXPECT_EQ(kp().kal.Anzahl, 365);
    }
}

TEST_F(LesenTest, AbgebrochenLiestNichts) {
    Gebaut(1995);
    kp().kal.Gesichert = true;
    tasten().Drueck(tasten::Esc);
    EXPECT_FALSE(KalenderLesen(kp()));
    EXPECT_EQ(kp().kal.JahrText, "1995");
}

TEST_F(LesenTest, GesichertBleibtNachDemLadenUnveraendert) {
    // Built and not saved, then another one loaded with the save declined:
    // still unsaved afterwards.
    Jahreskalender k;
    KalenderMitVorschlag(k, 1996, "D");
    std::ofstream("kal/KALENDER.96", std::ios::binary) << KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    Gebaut(1995);
    tasten().Tippen("n");  // "Sichern?"
    tasten().Tippen("1996j");
    ASSERT_TRUE(KalenderLesen(kp()));
    EXPECT_EQ(kp().kal.JahrText, "1996");
    // Loading leaves the flag as it was, so 1996 counts as unsaved although it was just read from
    // disk.
    EXPECT_FALSE(kp().kal.Gesichert);
    EXPECT_FALSE(std::filesystem::exists("kal/KALENDER.95"));
}

TEST_F(LesenTest, SicherungPruefenFragtUndSichert) {
    Gebaut(1995);
    EXPECT_TRUE(LaeuftTrocken([&] { SicherungPruefen(kp()); }));
    EXPECT_TRUE(Zeigt("Kalender 1995 nicht gesichert!")) << Bild();
    EXPECT_TRUE(Zeigt("Sichern?"));
    // Saving writes its own title into row 1; the one set here must be back afterwards.
    kp().bild.Kopfzeile = " Kalender aufbauen";
    tasten().Tippen("j");
    SicherungPruefen(kp());
    EXPECT_TRUE(kp().kal.Gesichert);
    EXPECT_EQ(Inhalt("kal/KALENDER.95").size(), 2190u);
    EXPECT_TRUE(Zeile(1).starts_with(" Kalender aufbauen")) << "title as before";
    // nothing to ask now
    SicherungPruefen(kp());
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

// Two calendar tools on one year: the second may look only, and a save
// never overwrites unasked what someone else wrote meanwhile.
class KalendersperreTest : public KalenderTest {
protected:
    // A second program on the same platform object: it shares keys, screen and files with kp() but
    // has its own calendar and state. It takes its directory from the configuration, so both work
    // on the same files.
    std::unique_ptr<Kalenderprogramm> Zweites() {
        auto b = std::make_unique<Kalenderprogramm>(pf.p);
        BildschirmInit(b->bild);
        KonfigurationLesen(b->bild, b->konf);
        b->verzeichnis = b->konf.KALDIR;
        return b;
    }
};

TEST_F(KalendersperreTest, ZweitesWerkzeugDarfNurAnsehen) {
    Gebaut(1995);
    ASSERT_TRUE(KalenderSichern(kp()));
    // The save leaves a lock file with the two digits of the year in its ending, and the first
    // program goes on holding it.
    EXPECT_TRUE(std::filesystem::exists("kal/KALENDER.L95"));
    const std::string vorher = Inhalt("kal/KALENDER.95");

    auto b = Zweites();
    tasten().Tippen("95\rj");
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderLesen(*b); }));
    EXPECT_TRUE(Zeigt("Kalender 1995 wird bearbeitet von ")) << Bild();
    EXPECT_TRUE(Zeigt("Nur ansehen?"));
    // The run before broke off at the question, so the year has to be typed again before the n.
    tasten().Tippen("95\rj").Tippen("n");
    EXPECT_FALSE(KalenderLesen(*b));
    EXPECT_EQ(b->kal.JahrText, "");

    tasten().Tippen("95\rj").Tippen("j");
    ASSERT_TRUE(KalenderLesen(*b));
    // Agreeing loads the days but marks the program as read-only, which is what stops the save
    // below.
    EXPECT_TRUE(b->nurLesen);
    b->kal.Tage[46].TageArt = 4;  // 15 February free
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(*b); }));
    EXPECT_TRUE(Zeigt("Kalender 1995 ist nur zum Ansehen geladen:")) << Bild();
    tasten().Drueck(tasten::Enter);
    EXPECT_FALSE(KalenderSichern(*b));
    EXPECT_EQ(Inhalt("kal/KALENDER.95"), vorher);
    b.reset();
    EXPECT_TRUE(std::filesystem::exists("kal/KALENDER.L95"));  // the first tool's lock stays
}

TEST_F(KalendersperreTest, KeinVerlorenesUpdate) {
    Gebaut(1995);
    ASSERT_TRUE(KalenderSichern(kp()));
    Jahreskalender fremd;
    KalenderMitVorschlag(fremd, 1995, "D");
    fremd.Tage[48].TageArt = 4;  // 17 February, set free by another program
    const std::string fremdeBytes = KalenderdateiBytes(&fremd.Tage[1], fremd.Anzahl);
    // Written straight to disk past the lock, as a program that knows nothing of it would do.
    ASSERT_TRUE(DateiSchreibenSicher("kal/KALENDER.95", fremdeBytes));

    // Day 46 is 31 + 15, so 15 February; the two sides have changed different days.
    kp().kal.Tage[46].TageArt = 4;
    EXPECT_TRUE(LaeuftTrocken([&] { KalenderSichern(kp()); }));
    EXPECT_TRUE(Zeigt("wurde seit dem Laden von anderer Seite geändert.")) << Bild();
    tasten().Tippen("n");
    EXPECT_FALSE(KalenderSichern(kp()));
    EXPECT_EQ(Inhalt("kal/KALENDER.95"), fremdeBytes);

    tasten().Tippen("j");
    EXPECT_TRUE(KalenderSichern(kp()));
    // Agreeing replaces the whole file and merges nothing: the foreign change of 17 February is
    // gone.
    EXPECT_EQ(Inhalt("kal/KALENDER.95"), KalenderdateiBytes(&kp().kal.Tage[1], kp().kal.Anzahl));
    EXPECT_TRUE(KalenderSichern(kp()));  // its own file now: no question (the script is empty)
}
