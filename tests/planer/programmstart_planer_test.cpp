// Starting the calendar tool, the directory lister and the command interpreter.
#include "planer/rahmen/programmstart_planer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "planer/rahmen/befehle.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {

namespace {

// Adds the second recorder to the base fixture: the base starter fills `aufrufe` when a program is
// started directly, this one fills `kommandos` and `hinweise` when a line goes to the command
// interpreter. Which list grew tells a test which way a command took.
struct Programmstart : PlanerprogrammTest {
    std::vector<std::string> kommandos, hinweise;
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        // The base SetUp has to run first, because it creates the program object this starter is
        // hung on. The two views are copied into strings so that the lists don't depend on the
        // caller's buffers after the call.
        pp->kommandoStarter = [this](Plattform&, std::string_view k, std::string_view h) {
            kommandos.emplace_back(k);
            hinweise.emplace_back(h);
            Startergebnis e;
            e.gestartet = true;
            return e;
        };
    }
};

TEST_F(Programmstart, BefehlszeilenWerdenDirektOderVomInterpreterAusgefuehrt) {
    struct Fall {
        const char* befehl;
        const char* programm;  // direct start, or empty
        std::vector<std::string> parameter;
        const char* kommando;  // interpreter, or null
    };
    // Leading blanks and runs of blanks only separate words, so "   VQ-KAL.EXE D  KAL\D\" gives
    // two parameters and no empty one. A program name in small letters is passed on as typed. "DIR
    // /W" and the empty line go to the interpreter unchanged.
    const Fall faelle[] = {
        {"VQ-VERZ.EXE *.*", "VQ-VERZ.EXE", {"*.*"}, nullptr},
        {"   VQ-KAL.EXE D  KAL\\D\\", "VQ-KAL.EXE", {"D", "KAL\\D\\"}, nullptr},
        {"vq-quer.exe", "vq-quer.exe", {}, nullptr},
        {"DIR /W", "", {}, "DIR /W"},
        {"", "", {}, ""},
    };
    // Both lists grow with each start, so they are emptied per case; otherwise the size checks for
    // exactly one entry would count earlier cases.
    for (const Fall& f : faelle) {
        aufrufe.clear();
        kommandos.clear();
        EXPECT_EQ(ProgrammAusfuehren(*pp, f.befehl), 0) << f.befehl;
        if (f.kommando) {
            EXPECT_TRUE(aufrufe.empty()) << f.befehl;
            ASSERT_EQ(kommandos.size(), 1u) << f.befehl;
            EXPECT_EQ(kommandos[0], f.kommando);
        } else {
            EXPECT_TRUE(kommandos.empty()) << f.befehl;
            ASSERT_EQ(aufrufe.size(), 1u) << f.befehl;
            EXPECT_EQ(aufrufe[0].programm, f.programm);
            EXPECT_EQ(aufrufe[0].parameter, f.parameter);
        }
    }
}

TEST_F(Programmstart, EinBenanntesProgrammGehtNieAnDenInterpreter) {
    startGelingt = false;
    // The failed direct start gives status 2 and stays failed: the line is not handed on to the
    // interpreter, for which the ";" would begin a second command.
    EXPECT_EQ(ProgrammAusfuehren(*pp, "VQ-KAL.EXE D ; rm -rf x"), 2);
    EXPECT_EQ(pp->Ausfuehrungsstatus, 2);
    EXPECT_TRUE(kommandos.empty());
}

TEST_F(Programmstart, FehlgeschlagenerStartNenntProgrammUndGrund) {
    startGelingt = false;
    // This one Enter answers the notice of the calendar start. The lister start below then finds
    // the script empty at its own notice, which is how its screen is obtained.
    tasten().Drueck(tasten::Enter);
    EXPECT_FALSE(KalenderprogrammStarten(*pp));
    startGelingt = false;
    const std::string bild = BildschirmDann([&] { VerzeichnisprogrammStarten(*pp); });
    EXPECT_NE(bild.find("Das Programm VQ-VERZ.EXE"), std::string::npos) << bild;
    EXPECT_NE(bild.find("kann nicht gestartet werden:"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Programm nicht gefunden: VQ-VERZ.EXE"), std::string::npos) << bild;
}

TEST_F(Programmstart, KalenderParameterAusLandVerzeichnisUndJahr) {
    struct Fall {
        const char* land;
        const char* verzeichnis;
        const char* jahr;
        std::vector<std::string> parameter;
    };
    // Blanks after the country are cut off, and empty values at the end are dropped: no directory
    // and no year leaves just {"D"}. An empty directory before a year is kept, {"D", "", "1996"},
    // so that the year stays the third parameter. A blank inside the directory does not split it.
    for (const Fall& f : {Fall{"D", "", "", {"D"}}, Fall{"D  ", "KALENDER\\D\\", "", {"D", "KALENDER\\D\\"}},
                          Fall{"NRW", "C:\\KAL\\NRW\\", "1996", {"NRW", "C:\\KAL\\NRW\\", "1996"}},
                          Fall{"D", "", "1996", {"D", "", "1996"}},
                          Fall{"BAY", "Meine Kalender\\BAY\\", "", {"BAY", "Meine Kalender\\BAY\\"}}}) {
        pl().konfiguration.AktuellesLand = f.land;
        pl().Kalenderverzeichnis = f.verzeichnis;
        EXPECT_EQ(KalenderParameter(pl(), f.jahr), f.parameter) << f.verzeichnis;
    }
}

TEST_F(Programmstart, BetriebssystemAufrufMitHinweisUndZurueckInsVerzeichnis) {
    const std::string vorher = AktuellesVerzeichnis();
    std::string bildImInterpreter;
    // Replaces the fixture's recorder by one that also keeps the screen as it is while the
    // interpreter runs and changes the directory, so that the return to the old one can be
    // checked.
    pp->kommandoStarter = [&](Plattform&, std::string_view k, std::string_view h) {
        kommandos.emplace_back(k);
        hinweise.emplace_back(h);
        bildImInterpreter = BildschirmText(video());
        VerzeichnisWechseln("NETZ");  // the user moved elsewhere in the shell
        Startergebnis e;
        e.gestartet = true;
        return e;
    };
    // The keys are scripted before the main loop runs. Once they are used up and the command has
    // returned, the loop waits again with an empty script, which ends it and gives the final
    // screen.
    Waehle('S', 'B');
    const std::string bild = BildschirmDann([&] { Hauptschleife(*pp); });
    ASSERT_EQ(kommandos.size(), 1u);
    EXPECT_EQ(kommandos[0], "");  // the interactive interpreter
    EXPECT_EQ(hinweise[0], "Mit dem Befehl \"exit\" geht es zurück zu VQ-PLAN."_cp);
    EXPECT_EQ(AktuellesVerzeichnis(), vorher);
    EXPECT_TRUE(aufrufe.empty());
    // Back in the menu loop with the screen as it was.
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Anlegen  Bildschirm"), std::string::npos) << bild;
    EXPECT_NE(bildImInterpreter.find("Anlegen  Bildschirm"), std::string::npos) << bildImInterpreter;
}

TEST_F(Programmstart, BetriebssystemAufrufGibtDasTerminalAbUndZeigtDenHinweis) {
    // With no recorder set, the real start runs. /bin/true as the shell ends at once, so the test
    // does not wait for input, and status 0 is its exit code.
    pp->kommandoStarter = nullptr;
    const Umgebungswert comspec("COMSPEC", "");
    const Umgebungswert shell("SHELL", "/bin/true");
    BetriebssystemAufruf(*pp);
    EXPECT_EQ(pp->Ausfuehrungsstatus, 0);
    EXPECT_EQ(kp.kopflos.aussetzer, 1);
    EXPECT_EQ(kp.kopflos.fortsetzer, 1);
    EXPECT_EQ(kp.kopflos.ausgaben, std::vector<std::string>{std::string(BetriebssystemHinweis)});
}

// The real start: a program "vq-kal" found along PATH gets the parameters
// as separate words, without a shell.
TEST_F(Programmstart, EchterStartUeberDenSuchpfad) {
    VerzeichnisAnlegen("bin");
    const std::string ziel = AktuellesVerzeichnis() + "/aufruf.txt";
    // The script writes each argument in brackets on its own line, so the file shows where one
    // parameter ends and the next begins.
    DateiSchreibenSicher("bin/vq-kal", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" + ziel + "'\n");
    ::chmod("bin/vq-kal", 0755);
    const char* altPfad = std::getenv("PATH");
    // The new directory stands first in PATH, so this "vq-kal" is found before any other. A PATH
    // that was not set counts as empty, since a null pointer must not reach the string.
    const Umgebungswert pfad("PATH", AktuellesVerzeichnis() + "/bin:" + (altPfad ? altPfad : ""));
    pp->programmStarter = nullptr;
    pl().Kalenderverzeichnis = "MEINE KALENDER\\D\\";  // a blank stays inside the parameter
    const bool gestartet = KalenderprogrammStarten(*pp, "1996");
    EXPECT_TRUE(gestartet);
    EXPECT_EQ(Datei("aufruf.txt"), "[D]\n[MEINE KALENDER\\D\\]\n[1996]\n");
    EXPECT_EQ(kp.kopflos.aussetzer, 1);
    EXPECT_EQ(kp.kopflos.fortsetzer, 1);
}

}  // namespace

}  // namespace vq::test
