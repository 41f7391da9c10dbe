// TaskJuggler: tj3 schedules the export of random plans and gives every
// activity the start and end days of this planner's schedule.
#include "austausch/taskjuggler.hpp"

#include <gtest/gtest.h>

#include "tests/austausch/austauschtesthilfe.hpp"

namespace vq {
namespace {

using test::Austauschtest;
using test::Lauf;

// "2027-03-13 00:00" -> day number and minute.
std::pair<std::int64_t, int> Zeit(const std::string& text) {
    return {*TagesnummerVonIso(text.substr(0, 10)), std::stoi(text.substr(11, 2)) * 60 + std::stoi(text.substr(14, 2))};
}

TEST_F(Austauschtest, Tj3PlantDenExportWieDerPlaner) {
    std::string version;
    if (test::Ausfuehren({"tj3", "--version"}, &version, true) != 0)
        GTEST_SKIP() << "tj3 (Debian-Paket tj3) ist nicht installiert";
    std::set<std::string> arbeitstage;
    for (const std::string& t : Arbeitstage()) arbeitstage.insert(t);
    // The first working day on or after a day.
    const auto arbeitstagAb = [&](std::int64_t tag) {
        while (!arbeitstage.count(IsoVonTagesnummer(tag))) ++tag;
        return IsoVonTagesnummer(tag);
    };
    for (unsigned saat = 21; saat <= 25; ++saat) {
        ZufallsplanSchreiben("T", saat, 70);
        const Lauf l = Starten({"--export", "T", "--format", "tjp", "-o", "t.tjp"});
        ASSERT_EQ(l.code, 0) << l.fehler;
        DateiSchreibenSicher(
            "t.tjp", test::DateiInhalt("t.tjp") +
                         "taskreport \"r\" { formats csv columns id, start, end timeformat \"%Y-%m-%d %H:%M\" }\n");
        std::string protokoll;
        ASSERT_EQ(test::Ausfuehren({"tj3", "--no-color", "t.tjp"}, &protokoll, true), 0) << protokoll;
        const auto termine = Termine("T");
        std::istringstream zeilen(test::DateiInhalt("r.csv"));
        std::string zeile;
        std::getline(zeilen, zeile);
        std::size_t verglichen = 0;
        while (std::getline(zeilen, zeile)) {
            // "a12";"2027-01-04 00:00";"2027-01-07 00:00"
            if (zeile.substr(0, 2) != "\"a") continue;
            const int nr = std::stoi(zeile.substr(2));
            const auto anfang = Zeit(zeile.substr(zeile.find(";\"") + 2, 16));
            const auto ende = Zeit(zeile.substr(zeile.rfind(";\"") + 2, 16));
            const auto& t = termine.at(nr);
            EXPECT_EQ(arbeitstagAb(anfang.first), t[0]) << "Saat " << saat << ", Aktivität " << nr;
            // A task of length ends at midnight after its last day; a milestone ends where it starts.
            if (ende.first > anfang.first || ende.second > anfang.second) {
                EXPECT_EQ(IsoVonTagesnummer(ende.second == 0 ? ende.first - 1 : ende.first), t[1])
                    << "Saat " << saat << ", Aktivität " << nr;
            }
            ++verglichen;
        }
        EXPECT_EQ(verglichen, termine.size());
    }
}

}  // namespace
}  // namespace vq
