// The manual pages as the build writes them: each renders without a warning,
// every program has one, and a program's page lists the same options as its
// "--help".
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/hilfe/testhilfe.hpp"

namespace {

namespace fs = std::filesystem;

// Holds the written documentation against what the built programs and the sample configuration
// say. Options, configuration keys and country codes are pulled out of their source by regular
// expressions and then looked up in the pages, so a change on one side alone makes a test fail.
// The tests run groff and the programs themselves and read the man folder of the build directory,
// so both must have been built before.
const fs::path Seiten = fs::path(VQ_BAUVERZEICHNIS) / "man";

// The options ("--name") that a text names.
std::set<std::string> Optionen(const std::string& text) {
    // Only long options count: "--format=csv" gives "--format", while "-o" gives nothing. The set
    // drops repetitions and order, so help text and page can be compared directly.
    static const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> gefunden;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        gefunden.insert(it->str());
    return gefunden;
}

// The section OPTIONEN of a page, with "\-" as "-".
std::string OptionenAbschnitt(const std::string& seite) {
    // The leading line break ties the heading to the start of a line. The search for the next
    // heading starts one character later, or it would find this one again; the last section runs
    // to the end of the page.
    const std::size_t anfang = seite.find("\n.SH OPTIONEN\n");
    if (anfang == std::string::npos) return {};
    const std::size_t ende = seite.find("\n.SH ", anfang + 1);
    std::string abschnitt = seite.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    // Only the backslash is erased, so "\-\-help" becomes "--help", the form that Optionen
    // recognises.
    for (std::size_t p; (p = abschnitt.find("\\-")) != std::string::npos;) abschnitt.erase(p, 1);
    return abschnitt;
}

// The programs the build made: the executables vq-* beside vq-plan.
std::set<std::string> Programme() {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(VQ_BINAERVERZEICHNIS)) {
        const std::string name = e.path().filename().string();
        const bool ausfuehrbar = (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (e.is_regular_file() && ausfuehrbar && name.starts_with("vq-")) namen.insert(name);
    }
    return namen;
}

}  // namespace

TEST(HandbuchE2e, JedeSeiteOhneWarnung) {
    int seiten = 0;
    for (const auto& e : fs::directory_iterator(Seiten)) {
        if (!std::regex_match(e.path().filename().string(), std::regex(".*\\.[1-9]"))) continue;
        ++seiten;
        std::string meldungen;
        // The order of the redirections matters: standard error goes to the captured output first,
        // and only then is standard output discarded. The path arrives as $0, so it needs no
        // quoting inside the command.
        EXPECT_EQ(
            vq::test::Ausfuehren({"sh", "-c", "groff -k -ww -man -z -Tutf8 \"$0\" 2>&1 >/dev/null", e.path().string()},
                                 &meldungen),
            0);
        EXPECT_EQ(meldungen, "") << e.path();
    }
    // The lower limit keeps the test from passing when the loop found no pages.
    EXPECT_GE(seiten, 6);
}

TEST(HandbuchE2e, JedesProgrammHatSeiteMitDenOptionenSeinerHilfe) {
    const std::set<std::string> programme = Programme();
    ASSERT_GE(programme.size(), 5u);
    for (const std::string& name : programme) {
        const fs::path seite = Seiten / (name + ".1");
        ASSERT_TRUE(fs::exists(seite)) << name << " hat keine Handbuchseite man/" << name << ".1";
        std::string hilfe;
        ASSERT_EQ(vq::test::Ausfuehren({std::string(VQ_BINAERVERZEICHNIS) + "/" + name, "--help"}, &hilfe), 0);
        const std::set<std::string> ausHilfe = Optionen(hilfe);
        // Without this check a help text without options and a page without the section would give
        // two empty sets and count as equal.
        EXPECT_TRUE(ausHilfe.count("--help") && ausHilfe.count("--version")) << hilfe;
        EXPECT_EQ(Optionen(OptionenAbschnitt(vq::test::DateiInhalt(seite))), ausHilfe) << name;
    }
    EXPECT_TRUE(fs::exists(Seiten / "SYSTEM.VQ.5"));
}

// Every key of the sample SYSTEM.VQ is described in SYSTEM.VQ(5).
TEST(HandbuchE2e, SystemVqSeiteNenntJedenSchluesselDesMusters) {
    const std::string muster = vq::test::DateiInhalt(fs::path(VQ_QUELLVERZEICHNIS) / "beispiel" / "SYSTEM.VQ");
    const std::string ganz = vq::test::DateiInhalt(Seiten / "SYSTEM.VQ.5");
    // With the heading missing, find gives npos, and substr would throw. The smaller value, the
    // length, gives an empty text instead, and each key is then reported.
    const std::string seite = ganz.substr(std::min(ganz.size(), ganz.find("\n.SH SCHLÜSSEL\n")));
    static const std::regex schluessel("^([A-Z0-9]{6})=", std::regex::multiline);
    int gefunden = 0;
    for (auto it = std::sregex_iterator(muster.begin(), muster.end(), schluessel); it != std::sregex_iterator(); ++it) {
        ++gefunden;
        // The key may follow others on a .B or .BR line; the word boundary keeps DRUCK1 from
        // matching inside a longer key such as DRUCK10.
        EXPECT_TRUE(std::regex_search(seite, std::regex("\n\\.BR? ([A-Z0-9]+\\W+)*" + (*it)[1].str() + "\\b")))
            << (*it)[1];
    }
    EXPECT_GE(gefunden, 10);
}

// The country codes with their names as "vq-kal --help" lists them: the
// manual page of vq-kal names each pair, SYSTEM.VQ(5) and the page of
// vq-arbeitsbereich each code, the completion offers each code.
TEST(HandbuchE2e, LaenderWieDieHilfeVonVqKal) {
    std::string hilfe;
    ASSERT_EQ(vq::test::Ausfuehren({std::string(VQ_BINAERVERZEICHNIS) + "/vq-kal", "--help"}, &hilfe), 0);
    const std::size_t anfang = hilfe.find(":\n", hilfe.find("  LAND "));
    const std::string absatz = hilfe.substr(anfang + 2, hilfe.find("  VERZEICHNIS") - anfang - 2);
    // Help text and pages break their lines at different places, so each run of white space
    // becomes one blank before a pair is looked up.
    auto einzeilig = [](const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); };
    const std::string kal = einzeilig(vq::test::DateiInhalt(Seiten / "vq-kal.1"));
    const std::string systemvq = einzeilig(vq::test::DateiInhalt(Seiten / "SYSTEM.VQ.5"));
    const std::string arbeitsbereich = einzeilig(vq::test::DateiInhalt(Seiten / "vq-arbeitsbereich.1"));
    const std::string vervollstaendigung = vq::test::DateiInhalt(Seiten / "vq.bash");
    int anzahl = 0;
    std::string liste = einzeilig(absatz);
    if (liste.ends_with(" ")) liste.pop_back();
    std::istringstream paare(liste);
    for (std::string paar; std::getline(paare, paar, ',');) {
        ++anzahl;
        if (paar.starts_with(" ")) paar.erase(0, 1);
        const std::string code = paar.substr(0, paar.find(' '));
        EXPECT_NE(kal.find(paar), std::string::npos) << paar;
        // The code needs a delimiter on both sides, otherwise a one-letter code like D would be
        // found in almost any word.
        for (const std::string* seite : {&systemvq, &arbeitsbereich})
            EXPECT_TRUE(std::regex_search(*seite, std::regex("[ (]" + code + "[,;) ]"))) << code;
        EXPECT_TRUE(std::regex_search(vervollstaendigung, std::regex("_vq_laender=\"[A-Z ]*\\b" + code + "\\b")))
            << code;
    }
    EXPECT_EQ(anzahl, 20) << liste;
}
