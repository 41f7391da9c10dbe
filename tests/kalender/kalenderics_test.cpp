// vq-kal --ics LAND JAHR: the days off of a calendar as iCalendar, from the
// workspace's file or, without one, from the proposed holidays.
#include "kalender/kern/kalenderics.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "basis/kalendertag.hpp"
#include "kalender/kern/feiertage.hpp"
#include "kalender/kern/jahreskalender.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"

namespace vq {
namespace {

struct Lauf {
    int code = -1;
    std::string aus, fehler;
};

// Runs the export inside the test process with both streams captured, so exit code, output and
// messages can be compared together.
Lauf Starten(const std::vector<std::string>& args) {
    std::ostringstream aus, fehler;
    Lauf l;
    l.code = IcsAusfuehren(args, aus, fehler);
    l.aus = aus.str();
    l.fehler = fehler.str();
    return l;
}

std::size_t Anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

TEST(KalenderIcs, FreieTageAusDerKalenderdateiDesArbeitsbereichs) {
    test::Arbeitsverzeichnis dir;
    DateiSchreibenSicher("SYSTEM.VQ", "KALDIR=KAL\r\nENDEVQ");
    Jahreskalender k;
    KalenderMitVorschlag(k, 2027, "NRW");
    // Index 50 is 31 days of January plus 19. The bit is added to the existing ones, and this day
    // differs from the proposal, which proves that the file was read.
    k.Tage[50].TageArt |= TageArtUrlaub;  // 19 February, a Friday, off
    VerzeichnisAnlegen("KAL/NRW");
    // The file name ends in the last two digits of the year, and the records start at index 1, the
    // first of January.
    DateiSchreibenSicher("KAL/NRW/KALENDER.27", KalenderdateiBytes(&k.Tage[1], k.Anzahl));
    int frei = 0;
    // A day counts once however many bits it has, since a holiday on a Sunday is still one event.
    for (int i = 1; i <= k.Anzahl; ++i) frei += k.Tage[i].TageArt != 0;

    // The code is given in lower case here, yet calendar name and UID must show it in capitals.
    const Lauf l = Starten({"nrw", "2027"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(Anzahl(l.aus, "BEGIN:VEVENT\r\n"), static_cast<std::size_t>(frei));
    EXPECT_NE(l.aus.find("X-WR-CALNAME:Kalender NRW 2027\r\n"), std::string::npos);
    EXPECT_NE(l.aus.find("UID:vq-kal-NRW-20270219@vq-kal\r\nDTSTAMP:"), std::string::npos);
    // For whole days DTEND is exclusive in iCalendar, so a single day ends on the date after it.
    EXPECT_NE(l.aus.find("DTSTART;VALUE=DATE:20270219\r\nDTEND;VALUE=DATE:20270220\r\nSUMMARY:Urlaub\r\n"),
              std::string::npos);
    EXPECT_NE(l.aus.find("DTSTART;VALUE=DATE:20270527\r\nDTEND;VALUE=DATE:20270528\r\nSUMMARY:Fronleichnam\r\n"),
              std::string::npos);
    // The last day of the year has to end in the next year.
    EXPECT_NE(l.aus.find("DTSTART;VALUE=DATE:20271231\r\nDTEND;VALUE=DATE:20280101\r\n"), std::string::npos);

    // The checks above need no Python; only the reading by an independent parser is skipped when
    // the package is missing.
    if (test::Ausfuehren({"/usr/bin/python3", "-c", "import icalendar"}) != 0)
        GTEST_SKIP() << "Python icalendar (Debian-Paket python3-icalendar) ist nicht installiert";
    // Covers the two-digit year and output into a file, which the parser then reads back.
    ASSERT_EQ(Starten({"NRW", "27", "-o", "nrw.ics"}).code, 0);
    std::string aus;
    ASSERT_EQ(test::Ausfuehren(
                  {"/usr/bin/python3", "-c",
                   "import sys, icalendar\n"
                   "k = icalendar.Calendar.from_ical(open('nrw.ics', 'rb').read())\n"
                   "e = list(k.walk('VEVENT'))\n"
                   "print(len(e), e[0]['SUMMARY'], e[0]['DTSTART'].dt.isoformat(), e[0]['DTEND'].dt.isoformat())\n"},
                  &aus, true),
              0)
        << aus;
    EXPECT_EQ(aus, std::to_string(frei) + " Neujahr 2027-01-01 2027-01-02\n");
}

TEST(KalenderIcs, OhneKalenderdateiDieVorgeschlagenenFeiertage) {
    test::Arbeitsverzeichnis dir;
    const Lauf l = Starten({"BAY", "2027"});
    ASSERT_EQ(l.code, 0);
    EXPECT_NE(l.aus.find("SUMMARY:Hl. 3 Könige\r\n"), std::string::npos) << l.aus.substr(0, 600);
    // Code 2 stands for a wrong call: an unknown country, a missing year, and a year before 1950.
    EXPECT_EQ(Starten({"XX", "2027"}).code, 2);
    EXPECT_EQ(Starten({"D"}).code, 2);
    EXPECT_EQ(Starten({"D", "1949"}).code, 2);
}

TEST(KalenderIcs, BeschaedigteKalenderdateiGibtCode1) {
    test::Arbeitsverzeichnis dir;
    DateiSchreibenSicher("SYSTEM.VQ", "KALDIR=KAL\r\nENDEVQ");
    VerzeichnisAnlegen("KAL/D");
    DateiSchreibenSicher("KAL/D/KALENDER.27", "kaputt");
    const Lauf l = Starten({"D", "2027"});
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.fehler.find("vq-kal: KAL/D/KALENDER.27 "), std::string::npos) << l.fehler;
    // A damaged file must not fall back to the proposed holidays, and nothing may reach the
    // output.
    EXPECT_EQ(l.aus, "");
}

}  // namespace
}  // namespace vq
