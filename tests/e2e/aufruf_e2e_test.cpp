// How the programs answer their command line, without a terminal (standard
// input is /dev/null), and how a start that fails ends in a real terminal:
// the reason stays readable on it after the screen is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

struct Lauf {
    int exitcode = -1;
    std::string ausgabe;  // standard output only
    std::string alles;    // standard output and standard error
};

Lauf Programm(const std::string& name, const std::vector<std::string>& argumente) {
    std::vector<std::string> aufruf{std::string(VQ_BINAERVERZEICHNIS) + "/" + name};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    Lauf lauf;
    lauf.exitcode = vq::test::Ausfuehren(aufruf, &lauf.ausgabe);
    EXPECT_EQ(vq::test::Ausfuehren(aufruf, &lauf.alles, true), lauf.exitcode);
    return lauf;
}

const char* const Programme[] = {"vq-plan", "vq-kal", "vq-verz"};

}  // namespace

TEST(AufrufE2e, HilfeUndVersionOhneTerminal) {
    const vq::test::Arbeitsverzeichnis wd;
    for (const std::string name : Programme) {
        const Lauf hilfe = Programm(name, {"--help"});
        EXPECT_EQ(hilfe.exitcode, 0) << name;
        EXPECT_TRUE(hilfe.ausgabe.starts_with("Aufruf: " + name)) << hilfe.ausgabe;
        EXPECT_NE(hilfe.ausgabe.find("--version"), std::string::npos) << hilfe.ausgabe;
        EXPECT_EQ(hilfe.alles, hilfe.ausgabe) << name << ": nothing on standard error";

        const Lauf version = Programm(name, {"--version"});
        EXPECT_EQ(version.exitcode, 0) << name;
        EXPECT_EQ(version.ausgabe, name + " (VQ) 3.2\n");
    }
    // The landscape print tool in the same form.
    const Lauf quer = Programm("vq-quer", {"--version"});
    EXPECT_EQ(quer.exitcode, 0);
    EXPECT_EQ(quer.ausgabe, "vq-quer (VQ) 3.2\n");
    EXPECT_TRUE(fs::is_empty(".")) << "no file and no directory written";
}

// An unknown option is never a country code, a mask or a project: usage on
// standard error, exit code 2, nothing created.
TEST(AufrufE2e, UnbekannteOptionGibtAufrufUndCode2) {
    const vq::test::Arbeitsverzeichnis wd;
    const std::vector<std::vector<std::string>> faelle = {
        {"vq-plan", "--projekt=DEMO"},   {"vq-plan", "DEMO"},
        {"vq-kal", "--land", "neu/"},    {"vq-kal", "D", "neu/", "-5"},
        {"vq-kal", "D", "neu/", "2o26"}, {"vq-verz", "-la"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = Programm(fall[0], {fall.begin() + 1, fall.end()});
        EXPECT_EQ(lauf.exitcode, 2) << fall[1];
        EXPECT_EQ(lauf.ausgabe, "") << fall[1];
        EXPECT_TRUE(lauf.alles.starts_with(fall[0] + ": ")) << lauf.alles;
        EXPECT_NE(lauf.alles.find("\nAufruf: " + fall[0]), std::string::npos) << lauf.alles;
    }
    EXPECT_TRUE(fs::is_empty(".")) << "no directory created";
}

TEST(AufrufE2e, OhneTerminalCode1) {
    const vq::test::Arbeitsverzeichnis wd;
    for (const std::string name : Programme) {
        const Lauf lauf = Programm(name, {});
        EXPECT_EQ(lauf.exitcode, 1) << name;
        EXPECT_NE(lauf.alles.find("braucht ein Terminal"), std::string::npos) << lauf.alles;
    }
}

namespace {

// Starts a program in a terminal, waits for its end and gives the last screen.
struct Fehlstart {
    const char* programm;
    std::vector<std::string> argumente;
    const char* term;  // TERM for the program; nullptr: as tmux sets it
    bool systemVqAlsVerzeichnis;
    const char* meldung;  // the line on the terminal after the end
};

}  // namespace

TEST(AufrufE2e, StartfehlerBleibtNachDemBildschirmLesbar) {
    const Fehlstart faelle[] = {
        {"vq-plan", {}, nullptr, false, "vq-plan: Datei SYSTEM.VQ nicht gefunden"},
        {"vq-kal", {"D", "neu/", "2026"}, nullptr, true, "vq-kal: Datei SYSTEM.VQ nicht lesbar: Ist ein Verzeichnis"},
        {"vq-verz", {}, "dumb", false, "Das Terminal \"dumb\" kann keinen ganzen Bildschirm zeigen (Variable TERM)."},
        {"vq-plan", {}, "vq-unbekannt", false, "Das Terminal \"vq-unbekannt\" ist unbekannt"},
    };
    for (const Fehlstart& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TmuxSitzung s;
        if (f.term) s.Umgebung("TERM", f.term);
        if (f.systemVqAlsVerzeichnis) s.Unterverzeichnis("SYSTEM.VQ");
        ASSERT_TRUE(s.Starten(f.programm, f.argumente));
        ASSERT_TRUE(s.WartenAufEnde());
        EXPECT_EQ(s.Exitcode(), 1);
        ASSERT_TRUE(s.WartenAuf(f.meldung));
        EXPECT_FALSE(fs::exists(fs::path(s.Verzeichnis()) / "neu")) << "no directory for a start that failed";
    }
}
