/*
 * Checks reading company lines and settings from SYSTEM.VQ and writing the printer defaults back.
 * Tests work on real files in a test::Arbeitsverzeichnis with a headless screen, so expected
 * values cover file bytes, screen text and return values. The failure paths differ: Firmenzeilen
 * waits in a message box, KonfigurationLesen leaves its reason in startfehler, and
 * DruckvorgabenSpeichern reports on row 25. The directory object is created before any file is
 * written, since the names are relative.
 */
#include "gemeinsam/konfigurationsmeldungen.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

std::string Dateiinhalt(const std::string& name) {
    std::string s;
    EXPECT_TRUE(DateiLesen(name, s)) << name;
    return s;
}

// The temporary stream closes at the end of the statement, so the content is on disk before the
// next call reads it. Binary mode keeps CR LF and LF as given, and an existing file is replaced.
void DateiAnlegen(const std::string& name, std::string_view inhalt) { std::ofstream(name, std::ios::binary) << inhalt; }

// The text needs at least three characters, one for each printer field: "112" gives '1', '1' and
// '2', which are saved as DRUCK1=112.
Konfiguration Vorgaben(const char* drei, std::int16_t rand) {
    Konfiguration k;
    k.DruckerArt = drei[0];
    k.Papierformat = drei[1];
    k.DruckerModus = drei[2];
    k.LINKRD = rand;
    return k;
}

}  // namespace

TEST(Firmenzeilen, AusDerDatei) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    // The name is in lower case here, yet the file must still be found. ENDEVQ has no line end and
    // must not turn up among the company lines.
    DateiAnlegen("system.vq", "FIRMA1=A\r\nFIRMA2=B\r\nENDEVQ");
    bool gefunden = false;
    EXPECT_EQ(Firmenzeilen(b, gefunden), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(gefunden);
}

TEST(Firmenzeilen, FehlendeDateiImMeldungsfenster) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    // Starts at true, so the false checked at the end has to come from Firmenzeilen itself.
    bool gefunden = true;
    try {
        Firmenzeilen(b, gefunden);  // the box waits: the empty script shows the screen
        FAIL() << "kein Meldungsfenster";
    } catch (const SkriptLeer& e) {
        EXPECT_NE(std::string(e.what()).find("Datei SYSTEM.VQ nicht gefunden"), std::string::npos) << e.what();
    }
    // One Enter closes the box on the second call, which then returns an empty list. An empty
    // script afterwards shows that the key was used up.
    k.kopflos.Drueck(tasten::Enter);
    EXPECT_TRUE(Firmenzeilen(b, gefunden).empty());
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());
}

// The reason is kept for standard error: nothing is drawn that the end of
// the screen would wipe, and nothing is waited for.
TEST(KonfigurationLesen, FehlendeOderUnlesbareDateiWirdStartfehler) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    Konfiguration konf;
    EXPECT_FALSE(KonfigurationLesen(b, konf));
    EXPECT_EQ(k.p.startfehler, "Datei SYSTEM.VQ nicht gefunden (gesucht in " + AktuellesVerzeichnis() +
                                   ")\nEinen Arbeitsbereich mit SYSTEM.VQ legt \"vq-arbeitsbereich VERZEICHNIS\" an.");
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(k.p.video, 25)), "");

    // A directory now holds the name, so the file exists but cannot be read. The comparison with
    // the whole text shows that the second reason replaces the first and is not appended.
    std::filesystem::create_directory("SYSTEM.VQ");
    EXPECT_FALSE(KonfigurationLesen(b, konf));
    EXPECT_EQ(k.p.startfehler, "Datei SYSTEM.VQ nicht lesbar: Ist ein Verzeichnis");
}

TEST(KonfigurationLesen, FifoHaeltDenStartNichtAuf) {
    test::Arbeitsverzeichnis dir;
    ASSERT_EQ(::mkfifo("SYSTEM.VQ", 0644), 0);  // would hold a blocking reader for good
    KopflosePlattform k;
    Bildschirm b(k.p);
    Konfiguration konf;
    EXPECT_FALSE(KonfigurationLesen(b, konf));
    EXPECT_EQ(k.p.startfehler, "Datei SYSTEM.VQ nicht lesbar: Ist keine normale Datei");
}

TEST(KonfigurationLesen, TempGibtDasDruckverzeichnisVor) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    // The monochrome flag is set before the screen is set up, because the palette is checked for
    // it after reading.
    k.kopflos.monochrom = true;
    Bildschirm b(k.p);
    BildschirmInit(b);
    test::Umgebungswert temp("TEMP", "/var/tmp");
    DateiAnlegen("SYSTEM.VQ", "NETDIR=NETZ\r\nOPTION=   60  2000   300 0     2\r\nENDEVQ");
    Konfiguration konf;
    ASSERT_TRUE(KonfigurationLesen(b, konf));
    // Without a DRUDIR line, TEMP supplies the print directory. A backslash is added to this value
    // as well as to NETDIR: "NETZ" becomes "NETZ\".
    EXPECT_EQ(konf.DRUDIR, "/var/tmp\\");
    EXPECT_EQ(konf.NETDIR, "NETZ\\");
    EXPECT_EQ(konf.Farbpalette, MonochromFarbpalette);

    DateiAnlegen("SYSTEM.VQ", "DRUDIR=DRUCK\r\n");
    // TEMP is still /var/tmp, but the DRUDIR line in the file wins. A fresh Konfiguration is used
    // for each read, so no value from an earlier one can satisfy the check.
    Konfiguration eigene;
    ASSERT_TRUE(KonfigurationLesen(b, eigene));
    EXPECT_EQ(eigene.DRUDIR, "DRUCK\\");

    test::Umgebungswert leer("TEMP", "");
    Konfiguration ohne;
    ASSERT_TRUE(KonfigurationLesen(b, ohne));
    EXPECT_EQ(ohne.DRUDIR, "DRUCK\\");
    DateiAnlegen("SYSTEM.VQ", "ZEILEN=60\r\n");
    Konfiguration ohneTemp;
    ASSERT_TRUE(KonfigurationLesen(b, ohneTemp));
    EXPECT_EQ(ohneTemp.DRUDIR, "");
}

TEST(DruckvorgabenSpeichern, Utf8DateiBleibtUtf8) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    DateiAnlegen("SYSTEM.VQ", "FIRMA1=Bäckerei Öztürk\nKALDIR=Kalender\nDRUCK1=000\nENDEVQ\n");
    Konfiguration konf;
    ASSERT_TRUE(KonfigurationLesen(b, konf));
    EXPECT_EQ(FirmenzeilenAuswerten(Dateiinhalt("SYSTEM.VQ"))[0], std::string("Bäckerei Öztürk"_cp));
    // Only the first printer character changes, so 000 becomes 100. The other lines must keep
    // their UTF-8 bytes and LF ends, though the company line is given out in CP437; just the line
    // end after ENDEVQ is dropped.
    konf.DruckerArt = '1';
    ASSERT_TRUE(DruckvorgabenSpeichern(b, konf));
    EXPECT_EQ(Dateiinhalt("SYSTEM.VQ"), "FIRMA1=Bäckerei Öztürk\nKALDIR=Kalender\nDRUCK1=100\nENDEVQ");
}

TEST(DruckvorgabenSpeichern, ErsetztSystemVqUeberSystemNeu) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    DateiAnlegen("system.vq", "NETDIR=N\r\nDRUCK1=000\r\nENDEVQ");
    DateiAnlegen("SYSTEM.NEU", "alter Rest");
    ASSERT_TRUE(DruckvorgabenSpeichern(b, Vorgaben("112", 0)));
    // The existing spelling is replaced; no second file appears.
    EXPECT_EQ(Dateiinhalt("system.vq"), "NETDIR=N\r\nDRUCK1=112\r\nENDEVQ");
    // Needs a file system that tells upper from lower case; otherwise system.vq would also answer
    // to this name.
    EXPECT_FALSE(std::filesystem::exists("SYSTEM.VQ"));
    EXPECT_FALSE(std::filesystem::exists("SYSTEM.NEU"));
}

TEST(DruckvorgabenSpeichern, FehlendeDateiBeendetDasProgramm) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    // With no file to update, saving fails, asks for the program to end and creates no new
    // SYSTEM.VQ.
    EXPECT_FALSE(DruckvorgabenSpeichern(b, Vorgaben("112", 0)));
    EXPECT_TRUE(EndeAngefordert());
    EXPECT_EQ(OhneEndLeerzeichen(Utf8ZuCp437(ZeileText(k.p.video, 25))), "Fehler:   Datei SYSTEM.VQ nicht gefunden");
    EXPECT_FALSE(DateiExistiert("SYSTEM.VQ"));
}

TEST(DruckvorgabenSpeichern, SchreibfehlerLaesstDieDateiUnveraendert) {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    Bildschirm b(k.p);
    DateiAnlegen("SYSTEM.VQ", "DRUCK1=000\r\nENDEVQ");
    // A directory in the way makes opening for writing fail whatever rights the test runs with.
    // Unlike a missing file, this failure lets the program go on and leaves the old content whole.
    std::filesystem::create_directory("SYSTEM.NEU");  // SYSTEM.NEU cannot become a file
    EXPECT_FALSE(DruckvorgabenSpeichern(b, Vorgaben("112", 0)));
    EXPECT_FALSE(EndeAngefordert());
    EXPECT_EQ(Dateiinhalt("SYSTEM.VQ"), "DRUCK1=000\r\nENDEVQ");
    EXPECT_NE(ZeileText(k.p.video, 25).find("Fehler:   Datei SYSTEM.VQ nicht gespeichert"), std::string::npos);
}
