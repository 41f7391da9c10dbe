// The bash completion as the build writes it: options from the program's
// "--help", project numbers from NETDIR of the SYSTEM.VQ in the current
// directory, country codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/hilfe/testhilfe.hpp"

namespace {

namespace fs = std::filesystem;

// The words the completion offers for the command line woerter, the last
// word being completed, run in the current directory.
std::vector<std::string> Vorschlaege(const std::string& woerter) {
    // With bash -c the first argument after the script becomes $0, here the directory of the built
    // programs, and the next one $1, the completion file. The words are spliced in unquoted so
    // that the shell splits them: "vq-plan --terminliste ''" gives three words, the last one
    // empty, and COMP_CWORD 2. The sort frees the expected lists from the order in COMPREPLY.
    const std::string skript = "PATH=\"$0:$PATH\"; source \"$1\"; COMP_WORDS=(" + woerter +
                               "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vq \"${COMP_WORDS[0]}\"; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    std::string aus;
    EXPECT_EQ(vq::test::Ausfuehren({"bash", "-c", skript, VQ_BINAERVERZEICHNIS,
                                    (fs::path(VQ_BAUVERZEICHNIS) / "man" / "vq.bash").string()},
                                   &aus, false, fs::current_path().string()),
              0);
    std::vector<std::string> woerterAus;
    std::istringstream zeilen(aus);
    // With an empty COMPREPLY printf still prints one blank line; dropping it makes "no proposals"
    // an empty vector.
    for (std::string z; std::getline(zeilen, z);)
        if (!z.empty()) woerterAus.push_back(z);
    return woerterAus;
}

void Datei(const fs::path& pfad, const std::string& inhalt) {
    // A bare name such as SYSTEM.VQ has an empty parent path, for which there is no directory to
    // make.
    if (pfad.has_parent_path()) fs::create_directories(pfad.parent_path());
    // Binary mode keeps the \r\n of SYSTEM.VQ as given. The temporary stream closes at the end of
    // the statement, so the content is written before bash reads it.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

}  // namespace

TEST(VervollstaendigungE2e, OptionenWieDieHilfe) {
    const vq::test::Arbeitsverzeichnis wd;
    using V = std::vector<std::string>;
    EXPECT_EQ(Vorschlaege("vq-plan --"), (V{"--csv", "--demo-projekt", "--ersetzen", "--export", "--format", "--help",
                                            "--import", "--terminliste", "--version"}));
    EXPECT_EQ(Vorschlaege("vq-kal --o"), (V{"--ohne-dialog"}));
    EXPECT_EQ(Vorschlaege("vq-arbeitsbereich --"), (V{"--demo", "--help", "--land", "--version"}));
}

TEST(VervollstaendigungE2e, ProjektnummernAusNetdirUndLaender) {
    const vq::test::Arbeitsverzeichnis wd;
    // The backslash and the trailing blanks belong to the case: the files lie in PLAENE/ALT, so
    // the numbers are found only if the value is converted and trimmed.
    Datei("SYSTEM.VQ", "FIRMA1=Probe\r\nNETDIR=PLAENE\\ALT   \r\nENDEVQ\r\n");
    // BAU1 has three files here but may be proposed only once.
    for (const char* name : {"NETBAU1.KNT", "NETB2.KNT", "NETBAU1.ZGR", "ASTBAU1.DAT"})
        Datei(fs::path("PLAENE/ALT") / name, "");
    Datei("NETFALSCH.KNT", "");  // not in NETDIR
    using V = std::vector<std::string>;
    EXPECT_EQ(Vorschlaege("vq-plan --terminliste ''"), (V{"B2", "BAU1"}));
    EXPECT_EQ(Vorschlaege("vq-plan --export B"), (V{"B2", "BAU1"}));
    EXPECT_EQ(Vorschlaege("vq-plan --export BAU1 --format m"), (V{"mspdi"}));
    EXPECT_EQ(Vorschlaege("vq-quer BA"), (V{"BAU1"}));
    EXPECT_EQ(Vorschlaege("vq-kal N"), (V{"NDS", "NRW"}));
    EXPECT_EQ(Vorschlaege("vq-arbeitsbereich --land B"), (V{"BAY", "BER", "BRB", "BW"}));
    EXPECT_EQ(Vorschlaege("vq-kal H"), (V{"HB", "HES", "HH"}));
    EXPECT_EQ(Vorschlaege("vq-druckbild --art l"), (V{"laser", "laser3"}));

    fs::remove("SYSTEM.VQ");  // without SYSTEM.VQ: the current directory
    EXPECT_EQ(Vorschlaege("vq-plan --terminliste ''"), (V{"FALSCH"}));
}
