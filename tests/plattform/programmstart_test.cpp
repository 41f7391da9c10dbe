/*
 * Tests how other programs are found and run. ProgrammSuchen maps a DOS program name to an
 * executable, ProgrammStarten runs it with arguments and without a shell, and KommandoAusfuehren
 * hands a line to the command interpreter. Small scripts write down the arguments they received,
 * and the headless platform counts how often the terminal was given up and taken back. PATH,
 * SHELL, COMSPEC and ZIEL are set per test because the results depend on them.
 */
#include "plattform/programmstart.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;
using vq::test::DateiInhalt;
using vq::test::Umgebungswert;

namespace {

// The execute bits must be set separately, since a file made through a stream has none and could
// not be started.
void Skript(const std::string& pfad, const std::string& rumpf) {
    std::ofstream(pfad) << "#!/bin/sh\n" << rumpf << "\n";
    ::chmod(pfad.c_str(), 0755);
}

// Writes its argument count and arguments, one per line, into the file named by $ZIEL.
const char* Aufzeichner = "echo \"$#\" > \"$ZIEL\"; for a in \"$@\"; do echo \"$a\" >> \"$ZIEL\"; done; exit 3";

// The scratch directory is declared first because bin and ziel are built from its path and members
// are initialised in the order of declaration. ziel is an absolute path, so a script finds it from
// any directory.
struct Programmstart : testing::Test {
    test::Arbeitsverzeichnis verzeichnis;
    KopflosePlattform k;
    std::string bin = verzeichnis.pfad + "/bin";
    std::string ziel = verzeichnis.pfad + "/args.txt";
    void SetUp() override { std::filesystem::create_directory(bin); }
};

}  // namespace

TEST_F(Programmstart, ParameterAnLeerzeichenGeteiltOhneShell) {
    Skript(bin + "/zeige", Aufzeichner);
    Umgebungswert pfad("PATH", bin + ":/usr/bin:/bin");
    Umgebungswert z("ZIEL", ziel);
    // Several blanks separate like one, and ";", "$HOME" and "*" arrive as plain text: six
    // arguments. Run by a shell, the line would have created the file boese.
    const Startergebnis r = ProgrammStarten(k.p, "ZEIGE.EXE", "eins   zwei; touch boese $HOME *");
    EXPECT_TRUE(r.gestartet) << r.fehler;
    EXPECT_EQ(r.exitcode, 3);
    EXPECT_EQ(DateiInhalt(ziel), "6\neins\nzwei;\ntouch\nboese\n$HOME\n*\n");
    EXPECT_FALSE(std::filesystem::exists("boese"));
    EXPECT_EQ(k.kopflos.aussetzer, 1);  // the terminal went to the child and came back
    EXPECT_EQ(k.kopflos.fortsetzer, 1);
}

TEST_F(Programmstart, EchtesProgrammUndExitcode) {
    Umgebungswert pfad("PATH", "/usr/bin:/bin");
    Startergebnis r = ProgrammStarten(k.p, "true", "");
    EXPECT_TRUE(r.gestartet);
    EXPECT_EQ(r.exitcode, 0);
    // The extension is dropped and "false" is run. Exit code 1 is the program's own result, so
    // gestartet is still true.
    r = ProgrammStarten(k.p, "false.com", "");
    EXPECT_TRUE(r.gestartet);
    EXPECT_EQ(r.exitcode, 1);
}

TEST_F(Programmstart, NichtGefundenWirdGemeldetOhneDasTerminalAbzugeben) {
    Umgebungswert pfad("PATH", bin);
    const Startergebnis r = ProgrammStarten(k.p, "GIBTESNICHT.EXE", "x");
    EXPECT_FALSE(r.gestartet);
    EXPECT_NE(r.fehler.find("Programm nicht gefunden"), std::string::npos);
    // The search comes before the terminal is given up, so a wrong name costs no screen switch.
    EXPECT_EQ(k.kopflos.aussetzer, 0);
}

TEST_F(Programmstart, UnausfuehrbaresProgrammMeldetDenGrund) {
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    std::ofstream(bin + "/kaputt") << "\x7f"
                                      "ELF kein echtes Programm";
    ::chmod((bin + "/kaputt").c_str(), 0755);
    Umgebungswert pfad("PATH", bin);
    const Startergebnis r = ProgrammStarten(k.p, "kaputt", "");
    EXPECT_FALSE(r.gestartet);
    EXPECT_NE(r.fehler.find("kann nicht gestartet werden"), std::string::npos) << r.fehler;
    // The file was found and looked executable, so the terminal had been released before the start
    // failed; it must come back all the same.
    EXPECT_EQ(k.kopflos.fortsetzer, 1);
}

TEST_F(Programmstart, SucheNurUnterDenGenauenNamen) {
    Skript(bin + "/vq-kal", "exit 0");
    std::ofstream(bin + "/daten") << "keine Ausfuehrungsrechte";
    // A missing directory and an empty entry in PATH must not keep the search from reaching bin.
    Umgebungswert pfad("PATH", "/nirgends::" + bin);
    EXPECT_EQ(ProgrammSuchen("VQ-KAL.EXE"), bin + "/vq-kal");
    EXPECT_EQ(ProgrammSuchen("vq-kal.Com"), bin + "/vq-kal");
    EXPECT_EQ(ProgrammSuchen("VQ-KAL"), bin + "/vq-kal");
    // Present, but without execute rights, so it does not count as a program.
    EXPECT_EQ(ProgrammSuchen("daten"), "");
    EXPECT_EQ(ProgrammSuchen(""), "");
    EXPECT_EQ(ProgrammSuchen(bin + "/VQ-KAL.EXE"), bin + "/vq-kal");  // with a path: only there
    EXPECT_EQ(ProgrammSuchen("/nirgends/VQ-KAL.EXE"), "");
    // Names that only differ in case are someone else's programs.
    Skript(bin + "/Vq-Verz", "exit 0");
    Skript(bin + "/vq-quer.EXE", "exit 0");
    // Apart from the name as given, the lower-case name without extension is tried: vq-verz does
    // not exist, and Vq-Verz is not taken for it.
    EXPECT_EQ(ProgrammSuchen("VQ-VERZ.EXE"), "");
    EXPECT_EQ(ProgrammSuchen("vq-verz"), "");
    EXPECT_EQ(ProgrammSuchen("VQ-QUER.EXE"), "");
    EXPECT_EQ(ProgrammSuchen("Vq-Verz"), bin + "/Vq-Verz");  // exactly as given
}

TEST_F(Programmstart, ParameterAlsEinzelneArgumente) {
    Skript(bin + "/zeige", Aufzeichner);
    Umgebungswert pfad("PATH", bin + ":/usr/bin:/bin");
    Umgebungswert z("ZIEL", ziel);
    // Given as a list, each element stays one argument: the blank is kept, and so is the empty
    // string, which shows as an empty line in the file.
    const Startergebnis r =
        ProgrammStarten(k.p, "ZEIGE.EXE", std::vector<std::string>{"D", "mein kal\\D\\", "", "$HOME"});
    EXPECT_TRUE(r.gestartet) << r.fehler;
    EXPECT_EQ(DateiInhalt(ziel), "4\nD\nmein kal\\D\\\n\n$HOME\n");
}

TEST_F(Programmstart, ErstNebenDemLaufendenProgrammDannPath) {
    const std::string eigenes = EigenesVerzeichnis();
    EXPECT_EQ(eigenes, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    // The process number keeps the name unique, because one copy is placed beside the test program
    // itself, outside the scratch directory.
    const std::string name = "vq-probe-" + std::to_string(::getpid());
    Skript(bin + "/" + name, "exit 0");
    Skript(eigenes + "/" + name, "exit 0");
    Umgebungswert pfad("PATH", bin);
    EXPECT_EQ(ProgrammSuchen(name + ".exe"), eigenes + "/" + name);
    // Removes the copy outside the scratch directory and at the same time sets up the second case,
    // where only PATH is left.
    std::filesystem::remove(eigenes + "/" + name);
    EXPECT_EQ(ProgrammSuchen(name + ".exe"), bin + "/" + name);
}

TEST_F(Programmstart, KommandoDurchDieShellMitSchraegstrichC) {
    Umgebungswert shell("SHELL", "/bin/sh");
    Umgebungswert comspec("COMSPEC", "");  // empty counts as not set
    // "/C" is cut off and the rest goes to the shell, so redirection and ";" work here, unlike
    // with ProgrammStarten.
    Startergebnis r = KommandoAusfuehren(k.p, "/C echo hallo > k.txt; exit 5");
    EXPECT_TRUE(r.gestartet) << r.fehler;
    EXPECT_EQ(r.exitcode, 5);
    EXPECT_EQ(DateiInhalt("k.txt"), "hallo\n");
    r = KommandoAusfuehren(k.p, "echo ohne > o.txt");
    EXPECT_EQ(DateiInhalt("o.txt"), "ohne\n");
}

TEST_F(Programmstart, ComspecVorShellUndLeerIstInteraktiv) {
    Skript(bin + "/meinsh", Aufzeichner);
    Umgebungswert z("ZIEL", ziel);
    // /bin/false would return 1, so the exit code 3 below proves that COMSPEC was chosen.
    Umgebungswert shell("SHELL", "/bin/false");
    Umgebungswert comspec("COMSPEC", bin + "/meinsh");
    Startergebnis r = KommandoAusfuehren(k.p, "/c dir *.KNT");
    EXPECT_EQ(r.exitcode, 3);
    // The interpreter gets "-c" and the whole command as a single argument; the wildcard is left
    // for it to expand.
    EXPECT_EQ(DateiInhalt(ziel), "2\n-c\ndir *.KNT\n");
    r = KommandoAusfuehren(k.p, "");
    EXPECT_TRUE(r.gestartet);
    EXPECT_EQ(DateiInhalt(ziel), "0\n");  // no arguments: the interactive interpreter
}

TEST_F(Programmstart, UnbrauchbaresComspecFaelltAufShellZurueck) {
    Skript(bin + "/meinsh", Aufzeichner);
    Umgebungswert z("ZIEL", ziel);
    // A DOS path names nothing that can be run here, so SHELL is used instead.
    Umgebungswert comspec("COMSPEC", "C:\\COMMAND.COM");
    Umgebungswert shell("SHELL", bin + "/meinsh");
    EXPECT_EQ(KommandoAusfuehren(k.p, "ver").exitcode, 3);
    EXPECT_EQ(DateiInhalt(ziel), "2\n-c\nver\n");
}
