// iCalendar of a plan: Python's icalendar reads it, one all-day event per
// activity from its earliest start to the day after its earliest end, the
// critical ones in their category, UIDs the same at every export.
#include "austausch/icalendar.hpp"

#include <gtest/gtest.h>

#include "tests/austausch/austauschtesthilfe.hpp"

namespace vq {
namespace {

using test::Austauschtest;
using test::Lauf;

// Python's icalendar reads the file and prints one line per event:
// UID, DTSTART, DTEND, SUMMARY, CATEGORIES separated by tabs, after the
// calendar's name.
constexpr const char* IcsLeser = R"(
import sys, icalendar
k = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(k.get('X-WR-CALNAME'))
for e in k.walk('VEVENT'):
    kat = e.get('CATEGORIES')
    kat = ','.join(str(c) for c in kat.cats) if kat is not None else ''
    print('\t'.join([str(e['UID']), e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat(), str(e['SUMMARY']), kat]))
)";

bool PythonIcalendarDa() {
    std::string aus;
    return test::Ausfuehren({"/usr/bin/python3", "-c", "import icalendar"}, &aus, true) == 0;
}

TEST_F(Austauschtest, PythonIcalendarLiestDenPlan) {
    if (!PythonIcalendarDa()) GTEST_SKIP() << "Python icalendar (Debian-Paket python3-icalendar) ist nicht installiert";
    ZufallsplanSchreiben("I", 31, 40);
    DateiSchreibenSicher("NETZ/ASTI.DAT", StammBytes({Cp437Text("Sehr langer Projektname mit Ä"_cp), "D", "2027",
                                                      "2028", "", "20270104"}));
    ASSERT_EQ(Starten({"--export", "I", "--format", "ics", "-o", "i.ics"}).code, 0);
    const std::string ics = test::DateiInhalt("i.ics");
    // CR LF everywhere, no line above 75 octets.
    std::size_t anfang = 0, zeilen = 0;
    for (std::size_t e = ics.find("\r\n"); e != std::string::npos;
         anfang = e + 2, e = ics.find("\r\n", anfang), ++zeilen)
        EXPECT_LE(e - anfang, 75u) << ics.substr(anfang, e - anfang);
    EXPECT_EQ(anfang, ics.size());
    EXPECT_EQ(ics.find('\n'), ics.find("\r\n") + 1);

    std::string aus;
    ASSERT_EQ(test::Ausfuehren({"/usr/bin/python3", "-c", IcsLeser, "i.ics"}, &aus, true), 0) << aus;
    std::istringstream leser(aus);
    std::string zeile;
    std::getline(leser, zeile);
    EXPECT_EQ(zeile, "Projekt I Sehr langer Projektname mit Ä");
    const auto termine = Termine("I");
    std::size_t ereignisse = 0, kritische = 0;
    while (std::getline(leser, zeile)) {
        std::vector<std::string> f;
        for (std::size_t a = 0, e; (e = zeile.find('\t', a)) != std::string::npos || a <= zeile.size(); a = e + 1) {
            f.push_back(zeile.substr(a, e == std::string::npos ? std::string::npos : e - a));
            if (e == std::string::npos) break;
        }
        ASSERT_EQ(f.size(), 5u) << zeile;
        const int nr = std::stoi(f[3]);
        EXPECT_EQ(f[0], "vq-I-" + std::to_string(nr) + "@vq-plan");
        EXPECT_EQ(f[1], termine.at(nr)[0]);
        // The list's end of a milestone is the day before its start; its event lasts its start day.
        const std::int64_t letzter =
            std::max(*TagesnummerVonIso(termine.at(nr)[0]), *TagesnummerVonIso(termine.at(nr)[1]));
        EXPECT_EQ(f[2], IsoVonTagesnummer(letzter + 1)) << zeile;
        kritische += f[4] == "Kritisch";
        ++ereignisse;
    }
    EXPECT_EQ(ereignisse, termine.size());
    EXPECT_GT(kritische, 0u);
    // The same UIDs in a second export.
    ZufallsplanSchreiben("I", 31, 40);
    const std::string wieder = Starten({"--export", "I", "--format", "ics"}).aus;
    const auto uids = [](const std::string& t) {
        std::vector<std::string> u;
        for (std::size_t p = t.find("\r\nUID:"); p != std::string::npos; p = t.find("\r\nUID:", p + 1))
            u.push_back(t.substr(p, t.find("\r\n", p + 2) - p));
        return u;
    };
    EXPECT_EQ(uids(wieder), uids(ics));
}

}  // namespace
}  // namespace vq
