// vq-kal --ohne-dialog as a script runs it: the files it writes against the
// independent reference calendar, byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/hilfe/testhilfe.hpp"
#include "tests/kalender/kalenderreferenz.hpp"

namespace ref = vq::test::referenz;

namespace {

struct Lauf {
    // Starts at -1, which matches neither exit code the tests expect (0 or 2), so a Lauf that was
    // never filled in cannot pass for a good run.
    int exitcode = -1;
    std::string ausgabe;
};

// Runs vq-kal of this build with the arguments (no shell); standard output
// is collected, standard error goes to the test's log.
Lauf VqKal(const std::vector<std::string>& argumente) {
    std::vector<std::string> aufruf{std::string(VQ_BINAERVERZEICHNIS) + "/vq-kal"};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    Lauf lauf;
    lauf.exitcode = vq::test::Ausfuehren(aufruf, &lauf.ausgabe);
    return lauf;
}

}  // namespace

TEST(KalenderOhneDialogE2e, DateienWieReferenz) {
    const vq::test::Arbeitsverzeichnis wd;
    const struct {
        const char* land;  // as typed, lower case taken as capitals
        const char* von;
        const char* bis;
        // What the run must make of the typed values: "bay" becomes BAY, and the two-digit years
        // 95 and 05 become 1995 and 2005, a range across the century.
        const char* sollLand;
        int sollVon, sollBis;
    } faelle[] = {
        {"D", "1995", "1996", "D", 1995, 1996},     {"bay", "1950", "1953", "BAY", 1950, 1953},
        {"SAC", "2046", "2049", "SAC", 2046, 2049}, {"CH", "2008", "2008", "CH", 2008, 2008},
        {"A", "95", "05", "A", 1995, 2005},         {"L", "2044", "2044", "L", 2044, 2044},
        {"MVP", "2017", "2018", "MVP", 2017, 2018}, {"ber", "2018", "2027", "BER", 2018, 2027},
        {"NDS", "2016", "2019", "NDS", 2016, 2019},
    };
    for (const auto& f : faelle) {
        // Each row has a different sollLand, so no run finds files left by an earlier one.
        const std::string verzeichnis = std::string("kal_") + f.sollLand;
        const Lauf lauf = VqKal({"--ohne-dialog", f.land, verzeichnis, f.von, f.bis});
        ASSERT_EQ(lauf.exitcode, 0) << f.land << " " << f.von << " " << f.bis;
        // Expected standard output: one line with the path per year, ascending, and nothing else.
        std::string sollAusgabe;
        for (int jahr = f.sollVon; jahr <= f.sollBis; ++jahr) {
            const std::string name = verzeichnis + "/" + ref::Dateiname(jahr);
            sollAusgabe += name + "\n";
            const std::string inhalt = vq::test::DateiInhalt(name);
            const std::string soll = ref::Dateiinhalt(ref::Kalender(jahr, f.sollLand));
            // Equal files are done; the rest only locates the first difference for the message.
            if (inhalt == soll) continue;
            std::size_t i = 0;
            while (i < inhalt.size() && i < soll.size() && inhalt[i] == soll[i]) ++i;
            // Records are 6 bytes long: a difference at i = 13 lies in index 2, reported as Satz
            // 3, Byte 1. If the file merely runs on past the reference, i equals soll.size(), and
            // the minimum keeps the index on the last reference record, whose date is looked up
            // below. This needs at least one record in soll.
            const std::size_t satz = std::min(i / 6, soll.size() / 6 - 1);
            ADD_FAILURE() << f.sollLand << " " << jahr << ", " << name << ": " << inhalt.size() << " Bytes, Referenz "
                          << soll.size() << "; erste Abweichung in Satz " << satz + 1 << " ("
                          << ref::DatumText(jahr, ref::Kalender(jahr, f.sollLand)[satz].datum) << "), Byte " << i % 6;
        }
        EXPECT_EQ(lauf.ausgabe, sollAusgabe) << f.land;
    }
}

TEST(KalenderOhneDialogE2e, FalscheAngabenSchreibenNichts) {
    const vq::test::Arbeitsverzeichnis wd;
    // In turn: a bad country, a bad year, a range that ends before it begins, and no year at all.
    const std::vector<std::vector<std::string>> faelle = {
        {"--ohne-dialog", "XY", "kal", "1995"},
        {"--ohne-dialog", "D", "kal", "1899"},
        {"--ohne-dialog", "D", "kal", "1995", "1994"},
        {"--ohne-dialog", "D", "kal"},
    };
    for (const auto& argumente : faelle) {
        const Lauf lauf = VqKal(argumente);
        // EXPECT rather than ASSERT, so one failing case does not hide the others.
        EXPECT_EQ(lauf.exitcode, 2) << argumente[1] << " " << argumente.back();
        EXPECT_EQ(lauf.ausgabe, "");
        EXPECT_FALSE(std::filesystem::exists("kal/KALENDER.95")) << argumente.back();
    }
}
