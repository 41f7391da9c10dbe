/*
 * Takes the workspace set-up from an argument list to the files on disk and compares the result
 * with the sample SYSTEM.VQ and freshly computed calendars. The fixture's Laufen passes the
 * arguments through AufrufLesen, ArbeitsbereichAuftrag and ArbeitsbereichEinrichten with a fixed
 * date and collects output and errors in two streams, which the tests then compare along with the
 * directory tree. The streams belong to the fixture and add up over several runs within one test.
 * Tests without the fixture cover what needs no workspace: the template, wrong calls and the help
 * texts.
 */
#include "arbeitsbereich/arbeitsbereich.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "basis/kalendertag.hpp"
#include "basis/konfiguration.hpp"
#include "basis/landcodes.hpp"
#include "basis/texte.hpp"
#include "kalender/kern/feiertage.hpp"
#include "plattform/cp437.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;

namespace {

const Zeitpunkt Heute{2026, 12, 24, 10, 0, 0, 4};

struct Einrichten : ::testing::Test {
    test::Arbeitsverzeichnis dir;
    std::ostringstream aus, fehler;

    // The kind of call is checked only after ArbeitsbereichAuftrag, because reading the order can
    // still turn the call into a wrong one. The check is an EXPECT, since an ASSERT cannot be used
    // in a function that returns a value.
    int Laufen(const std::vector<std::string>& argumente) {
        Aufruf a = AufrufLesen(ArbeitsbereichBeschreibung, argumente);
        const Arbeitsbereichauftrag auftrag = ArbeitsbereichAuftrag(a);
        EXPECT_EQ(a.art, Aufruf::Art::Programm) << a.fehler;
        const int code = ArbeitsbereichEinrichten(auftrag, Heute, aus, fehler);
        // The tests name their files relative to the test directory, and a second Laufen does the
        // same with its argument, so the process must stand there again after each run.
        fs::current_path(dir.pfad);
        return code;
    }
    // A calendar file as vq-kal --ohne-dialog writes it.
    static std::string Kalender(int jahr, const char* land) {
        // The days count from index 1, so the bytes start at Tage[1] and cover Anzahl days. At 6
        // bytes a day, 2026 with its 365 days gives 2190 bytes.
        Jahreskalender k;
        KalenderMitVorschlag(k, jahr, land);
        return KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    }
};

}  // namespace

// The sample is the one of beispiel/, byte for byte, and it is a working
// SYSTEM.VQ: company lines first, the directories of the workspace, the end marker.
TEST(SystemVqVorlage, IstDasMusterUndGilt) {
    EXPECT_EQ(SystemVqVorlage, test::DateiInhalt(fs::path(VQ_QUELLVERZEICHNIS) / "beispiel" / "SYSTEM.VQ"));
    EXPECT_EQ(FirmenzeilenAuswerten(SystemVqVorlage),
              (std::vector<std::string>{"Muster Bau GmbH, Projektplanung", "Musterweg 1, 12345 Musterstadt"}));
    Konfiguration k;
    // Evaluates the template with NRW put in as the country, so the check on AktuellesLand below
    // shows that the replacement reaches the FTLAND setting.
    KonfigurationAuswerten(k, SystemVqFuer("NRW"), false);
    EXPECT_EQ(k.NETDIR, "NETZ\\");
    EXPECT_EQ(k.KALDIR, "KALENDER\\");
    EXPECT_EQ(k.DRUDIR, "DRUCK\\");
    EXPECT_EQ(k.AktuellesLand, "NRW");
    EXPECT_EQ(k.DRPORT, "pdf:DRUCK/") << "a new user's prints become PDFs beside the print files";
    EXPECT_TRUE(k.TextdateienUtf8) << "a new workspace writes its text files in UTF-8";
    EXPECT_TRUE(k.IsoWochen) << "a new workspace labels the chart print's weeks by ISO 8601";
    // The end marker is the very end of the text, with no line break after it.
    EXPECT_TRUE(SystemVqVorlage.ends_with("\r\nENDEVQ"));
}

TEST_F(Einrichten, LeeresVerzeichnisWirdArbeitsbereichMitDemo) {
    ASSERT_EQ(Laufen({"--demo", "ws"}), 0) << fehler.str();
    EXPECT_EQ(test::DateiInhalt("ws/SYSTEM.VQ"), SystemVqVorlage);
    for (const char* d : {"ws/NETZ", "ws/KALENDER/D", "ws/DRUCK"}) EXPECT_TRUE(fs::is_directory(d)) << d;
    // The extension is the year modulo 100, so 2026 gives KALENDER.26. No country is passed, and
    // the calendars land under D.
    for (int jahr : {2026, 2027, 2028})
        EXPECT_EQ(test::DateiInhalt("ws/KALENDER/D/KALENDER." + std::to_string(jahr % 100)), Kalender(jahr, "D"))
            << jahr;
    EXPECT_FALSE(fs::exists("ws/KALENDER/D/KALENDER.29"));
    EXPECT_TRUE(fs::exists("ws/NETZ/NETDEMO.KNT"));
    EXPECT_TRUE(fs::exists("ws/NETZ/ASTDEMO.DAT"));
    EXPECT_EQ(fehler.str(), "");
    // The paths in the output are relative to the new workspace, so the line has no ws/ in front.
    EXPECT_NE(aus.str().find("KALENDER/D/KALENDER.26\n"), std::string::npos) << aus.str();
    EXPECT_TRUE(aus.str().ends_with("Arbeitsbereich ws bereit; der Planer startet dort mit: cd ws && vq-plan\n"))
        << aus.str();
}

// The command at the end can be copied into a shell as it stands, also for
// a directory with blanks or quotes in its name.
TEST_F(Einrichten, BefehlAmEndeTaugtFuerDieShell) {
    struct Fall {
        std::string verzeichnis, befehl;
    };
    // Umlauts, slashes and hyphens need no quoting, a blank puts the whole name in single quotes.
    // A quote within the name closes the quoted part, follows as \' and opens it again: Karl's
    // becomes 'Karl'\''s. The $ stays literal because it is inside single quotes.
    for (const Fall& f :
         {Fall{"Pläne/ä-1", "cd Pläne/ä-1 && vq-plan"}, Fall{"Meine Pläne", "cd 'Meine Pläne' && vq-plan"},
          Fall{"Karl's $Bau", "cd 'Karl'\\''s $Bau' && vq-plan"}}) {
        // Empties the collected output, so that a failure message shows the run of this case
        // alone.
        aus.str("");
        ASSERT_EQ(Laufen({f.verzeichnis}), 0) << fehler.str();
        EXPECT_TRUE(aus.str().ends_with("mit: " + f.befehl + "\n")) << aus.str();
        EXPECT_TRUE(fs::exists(f.verzeichnis + "/SYSTEM.VQ")) << f.verzeichnis;
    }
}

TEST_F(Einrichten, LandOhneDemoNurDessenKalender) {
    // The country is given in lower case and must arrive as BAY both in SYSTEM.VQ and as the
    // folder name.
    ASSERT_EQ(Laufen({"--land", "bay", "ws"}), 0) << fehler.str();
    Konfiguration k;
    KonfigurationAuswerten(k, test::DateiInhalt("ws/SYSTEM.VQ"), false);
    EXPECT_EQ(k.AktuellesLand, "BAY");
    EXPECT_EQ(test::DateiInhalt("ws/KALENDER/BAY/KALENDER.26"), Kalender(2026, "BAY"));
    EXPECT_FALSE(fs::exists("ws/KALENDER/D"));
    EXPECT_FALSE(fs::exists("ws/NETZ/NETDEMO.KNT"));
    // The demo project's country is D: with --demo its calendars come too.
    ASSERT_EQ(Laufen({"--land", "BAY", "--demo", "ws"}), 0) << fehler.str();
    // The second run works on the workspace left by the first, so this also shows that the demo
    // can be added to an existing workspace.
    EXPECT_TRUE(fs::exists("ws/KALENDER/D/KALENDER.26"));
    EXPECT_TRUE(fs::exists("ws/NETZ/NETDEMO.KNT"));
}

// The user's SYSTEM.VQ, a changed calendar and a project stay; the
// directories and the country come from that SYSTEM.VQ.
TEST_F(Einrichten, VorhandenesBleibt) {
    fs::create_directories("ws/KAL/NRW");
    const std::string eigene = "FIRMA1=Eigene\r\nNETDIR=PLAENE\r\nKALDIR=KAL\r\nFTLAND=NRW\r\nENDEVQ";
    std::ofstream("ws/SYSTEM.VQ", std::ios::binary) << eigene;
    // The D calendar stands in for a changed one: its bytes differ from those computed for NRW, so
    // overwriting the file would show in the comparison below.
    const std::string geaendert = Kalender(2027, "D");  // without the NRW holidays
    std::ofstream("ws/KAL/NRW/KALENDER.27", std::ios::binary) << geaendert;
    ASSERT_EQ(Laufen({"ws"}), 0) << fehler.str();
    EXPECT_EQ(test::DateiInhalt("ws/SYSTEM.VQ"), eigene);
    EXPECT_EQ(test::DateiInhalt("ws/KAL/NRW/KALENDER.27"), geaendert);
    // Only the missing years are filled in, and with the holidays of NRW, the country named in the
    // user's file.
    EXPECT_EQ(test::DateiInhalt("ws/KAL/NRW/KALENDER.26"), Kalender(2026, "NRW"));
    EXPECT_TRUE(fs::is_directory("ws/PLAENE"));
    // NETZ and DRUCK are directories of the template. This SYSTEM.VQ names PLAENE instead and has
    // no DRUDIR line, so neither may appear.
    EXPECT_FALSE(fs::exists("ws/NETZ"));
    EXPECT_FALSE(fs::exists("ws/DRUCK"));
}

// A calendar that is there but damaged or no file is left as it is, and
// said: the workspace is not ready until it is mended.
TEST_F(Einrichten, BeschaedigterKalenderWirdGenanntUndBleibt) {
    fs::create_directories("ws/KALENDER/D");
    std::ofstream("ws/KALENDER/D/KALENDER.26", std::ios::binary) << "Unsinn";
    // /dev/zero never ends, so reading it whole would never return. The link has to be recognised
    // as no normal file before its contents are read.
    fs::create_symlink("/dev/zero", "ws/KALENDER/D/KALENDER.27");
    // An EXPECT, so that the checks on the messages and on the untouched files still run if the
    // code differs.
    EXPECT_EQ(Laufen({"ws"}), 1);
    EXPECT_EQ(fehler.str(),
              "vq-arbeitsbereich: Kalender-Datei KALENDER/D/KALENDER.26 ist beschädigt: hat 6 Bytes statt 2190 "
              "(365 Tage des Jahres 2026); sie bleibt, wie sie ist\n"
              "vq-arbeitsbereich: Kalender-Datei KALENDER/D/KALENDER.27 kann nicht gelesen werden: Ist keine "
              "normale Datei; sie bleibt, wie sie ist\n");
    EXPECT_EQ(test::DateiInhalt("ws/KALENDER/D/KALENDER.26"), "Unsinn");
    EXPECT_TRUE(fs::is_symlink("ws/KALENDER/D/KALENDER.27"));
    // The two bad years do not stop the run: the calendar of 2028 is still written.
    EXPECT_EQ(test::DateiInhalt("ws/KALENDER/D/KALENDER.28"), Kalender(2028, "D"));
    EXPECT_EQ(aus.str().find("bereit"), std::string::npos) << aus.str();
}

TEST_F(Einrichten, VerzeichnisNichtAnlegbar) {
    // An ordinary file stands where the parent directory would have to be, so creating datei/ws
    // must fail, whatever rights the user has.
    std::ofstream("datei") << "x";
    ASSERT_EQ(Laufen({"datei/ws"}), 1);
    EXPECT_EQ(fehler.str(),
              "vq-arbeitsbereich: Verzeichnis datei/ws kann nicht angelegt werden: Ist kein Verzeichnis\n");
    EXPECT_EQ(aus.str(), "");
}

TEST(ArbeitsbereichAuftrag, FalscheAufrufe) {
    // Each row pairs an argument list with the exact message. An empty argument counts as a
    // missing directory, and an option with its value joined by = is unknown.
    const struct {
        std::vector<std::string> argumente;
        const char* fehler;
    } faelle[] = {
        {{}, "VERZEICHNIS fehlt"},
        {{""}, "VERZEICHNIS fehlt"},
        {{"a", "b"}, "nur ein VERZEICHNIS, nicht \"b\""},
        {{"--land"}, "--land ohne LAND"},
        {{"--land", "XY", "ws"}, "unbekanntes Land \"XY\""},
        {{"--land=BAY", "ws"}, "unbekannte Option \"--land=BAY\""},
    };
    for (const auto& f : faelle) {
        Aufruf a = AufrufLesen(ArbeitsbereichBeschreibung, f.argumente);
        // The returned order is of no interest here, the outcome is read from the call itself. A
        // message must come through both steps unchanged, whichever of them found the fault.
        ArbeitsbereichAuftrag(a);
        EXPECT_EQ(a.art, Aufruf::Art::Falsch) << f.fehler;
        EXPECT_EQ(a.fehler, f.fehler);
    }
    // The directory may come before the options, and the country in lower case is returned as SAC.
    Aufruf gut = AufrufLesen(ArbeitsbereichBeschreibung, {"ws", "--demo", "--land", "sac"});
    const Arbeitsbereichauftrag auftrag = ArbeitsbereichAuftrag(gut);
    EXPECT_EQ(gut.art, Aufruf::Art::Programm);
    EXPECT_EQ(auftrag.verzeichnis, "ws");
    EXPECT_EQ(auftrag.land, "SAC");
    EXPECT_TRUE(auftrag.demo);
}

// Every code of the calendars is taken by --land and ends up in FTLAND and
// as the folder of its calendars.
TEST_F(Einrichten, JedesLandWirdGenommen) {
    for (const Landcode& l : Landcodes) {
        // The code goes in as capitals and must come back just as the table spells it. This loop
        // only reads arguments, the run with BER below takes one code through to the files.
        Aufruf a = AufrufLesen(ArbeitsbereichBeschreibung, {"--land", Grossbuchstaben(std::string(l.code)), "x"});
        EXPECT_EQ(ArbeitsbereichAuftrag(a).land, l.code);
        EXPECT_EQ(a.art, Aufruf::Art::Programm) << l.code << ": " << a.fehler;
    }
    ASSERT_EQ(Laufen({"--land", "ber", "ws"}), 0) << fehler.str();
    Konfiguration k;
    KonfigurationAuswerten(k, test::DateiInhalt("ws/SYSTEM.VQ"), false);
    EXPECT_EQ(k.AktuellesLand, "BER");
    EXPECT_EQ(test::DateiInhalt("ws/KALENDER/BER/KALENDER.27"), Kalender(2027, "BER"));
}

// The help texts name every code: the planner's help on the field "Land"
// and the README with its name, vq-arbeitsbereich --help the code.
TEST(Landcodes, AlleHilfetexteNennenJedesLand) {
    const std::string readme = test::DateiInhalt(fs::path(VQ_QUELLVERZEICHNIS) / "README.md");
    // The planner's help is stored in code page 437, so it is converted first. Otherwise umlauts
    // in the country names would not match.
    const std::string hilfe = Cp437ZuUtf8(test::DateiInhalt(fs::path(VQ_QUELLVERZEICHNIS) / "daten" / "VQ-PLAN.HLP"));
    const std::string_view ab = ArbeitsbereichBeschreibung.hilfe;
    const std::size_t absatz = ab.find("--land LAND");
    // Cuts out the paragraph on --land. The two blanks after --demo are part of the search text,
    // so a mention of --demo followed by a single blank does not end the paragraph early.
    const std::string arbeitsbereich(ab.substr(absatz, ab.find("--demo  ") - absatz));
    for (const Landcode& l : Landcodes) {
        const std::string code(l.code), name(l.name);
        EXPECT_NE(hilfe.find(code + " " + name), std::string::npos) << code;
        EXPECT_NE(readme.find("| `" + code + "` | " + name + " |"), std::string::npos) << code;
        // The code must stand between blanks or commas. A plain search for D would already succeed
        // on the word LAND at the start of the paragraph.
        EXPECT_TRUE(std::regex_search(arbeitsbereich, std::regex("[ ,]" + code + "[ ,]"))) << code;
    }
}
