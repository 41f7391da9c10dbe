/*
 * Checks the calendar tool's run without a dialog, which takes a state code, a directory and one
 * or two years and writes a file per year. Starten calls OhneDialogAusfuehren in the test process
 * with string streams, and the tests compare exit code, both outputs and the files left on disk.
 */
#include "kalender/kern/ohnedialog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kalender/kern/feiertage.hpp"
#include "plattform/dateien.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

struct Lauf {
    int code;
    std::string aus, fehler;
};

Lauf Starten(const std::vector<std::string>& args) {
    std::ostringstream aus, fehler;
    const int code = OhneDialogAusfuehren(args, aus, fehler);
    return {code, aus.str(), fehler.str()};
}

std::string Inhalt(const std::string& pfad) {
    std::string s;
    EXPECT_TRUE(DateiLesen(pfad, s)) << pfad;
    return s;
}

}  // namespace

TEST(OhneDialog, SchreibtDieJahreInsNeueVerzeichnis) {
    test::Arbeitsverzeichnis wd;
    // The code may be in lower case, and the two years are the ends of a range, so 1996 is written
    // too.
    const Lauf l = Starten({"sac", "kal/sachsen", "1995", "1997"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus, "kal/sachsen/KALENDER.95\nkal/sachsen/KALENDER.96\nkal/sachsen/KALENDER.97\n");
    EXPECT_EQ(l.fehler, "");
    for (int jahr = 1995; jahr <= 1997; ++jahr) {
        Jahreskalender k;
        KalenderMitVorschlag(k, jahr, "SAC");
        // The file name keeps only the last two digits of the year, 1996 becoming 96.
        EXPECT_EQ(Inhalt("kal/sachsen/KALENDER." + std::to_string(jahr).substr(2)),
                  KalenderdateiBytes(&k.Tage[1], k.Anzahl));
    }
    EXPECT_EQ(Inhalt("kal/sachsen/KALENDER.96").size(), 2196u);
}

TEST(OhneDialog, EinJahrMitTrennerUndZweistelligemJahr) {
    test::Arbeitsverzeichnis wd;
    // The separator at the end of the directory must not be doubled, and 95 means 1995.
    const Lauf l = Starten({"D", "kal/", "95"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus, "kal/KALENDER.95\n");
    EXPECT_EQ(Inhalt("kal/KALENDER.95").size(), 2190u);
}

TEST(OhneDialog, FalscheArgumente) {
    test::Arbeitsverzeichnis wd;
    // Wrong argument counts, an unknown code, years out of range or not numeric, and ranges that
    // run backwards or too far.
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {"D", "kal"},
        {"D", "kal", "1995", "1996", "1997"},
        {"XY", "kal", "1995"},
        {"D", "kal", "1899"},
        {"D", "kal", "2101"},
        {"D", "kal", "2050"},  // would be read back as 1950
        {"D", "kal", "1949"},
        {"D", "kal", "abc"},
        {"D", "kal", "1996", "1995"},
        {"D", "kal", "1950", "2050"},  // 1950 and 2050 would share KALENDER.50
    };
    for (const auto& args : faelle) {
        const Lauf l = Starten(args);
        EXPECT_EQ(l.code, 2) << testing::PrintToString(args);
        EXPECT_EQ(l.aus, "");
        EXPECT_NE(l.fehler, "");
    }
    // Arguments are checked before anything is created, so no rejected call may leave the
    // directory behind.
    EXPECT_FALSE(std::filesystem::exists("kal"));
}

TEST(OhneDialog, VerzeichnisNichtAnlegbar) {
    test::Arbeitsverzeichnis wd;
    // The temporary stream closes at the end of the statement, so a plain file now stands where
    // the run needs a parent directory.
    std::ofstream("datei") << "x";
    const Lauf l = Starten({"D", "datei/kal", "1995"});
    // Code 1 is a failure while running, as opposed to 2 for wrong arguments.
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.fehler.find("datei/kal"), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
}
