// vq-plan in a real terminal (tmux): a new project typed in through
// "Anlegen / Aktivitäten" as a user would, with pasted rows, wrong entries
// on the way, a start date and two predecessors; saved with "Speichern";
// after the end the project files hold exactly that plan.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

const std::string Bin = VQ_BINAERVERZEICHNIS;

using vq::test::Text;
using vq::test::Zahl;

std::string Aktivitaet(int nr, const std::string& name, int dauer, int vorgabeArt) {
    return Zahl(nr) + Text(name, 20) + Zahl(dauer) + static_cast<char>(vorgabeArt);
}

// The first Saturday on or after 8 September of this year, and the Monday after it.
struct Septembertage {
    std::string samstag;  // DD.MM.YYYY
    std::string montag;   // YYYYMMDD
};
Septembertage SamstagImSeptember() {
    using namespace std::chrono;
    const year jahr = year_month_day(floor<days>(system_clock::now())).year();
    sys_days tag = sys_days(jahr / September / 8);
    while (weekday(tag) != Saturday) tag += days(1);
    const year_month_day sa(tag), mo(tag + days(2));
    char a[16], b[16];
    std::snprintf(a, sizeof a, "%02u.09.%04d", static_cast<unsigned>(sa.day()), static_cast<int>(sa.year()));
    std::snprintf(b, sizeof b, "%04d09%02u", static_cast<int>(mo.year()), static_cast<unsigned>(mo.day()));
    return {a, b};
}

struct ErfassungE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir;

    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
    }
};

TEST_F(ErfassungE2e, FuenfAktivitaetenMitVorgaengernUndStartterminEingetipptUndGespeichert) {
    const Septembertage termin = SamstagImSeptember();
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));

    // "Anlegen / Aktivitäten": first the project, a new one.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("A");
    ASSERT_TRUE(s.WartenAuf("Projekt-Nummer:"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerNeuesProjekt(s, "neu5"));
    s.Tippen("Testbau\r\r\r\rTester\r");  // name, country D, the proposed years, manager
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStammdatenBestaetigen(s));
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Neueingabe Aktivität"));
    ASSERT_TRUE(s.WartenAuf("↑ Korrektur"));

    // Rows pasted in one go; a negative duration is asked again.
    s.Tippen("Planung\r5\rMaterial bestellen\r3\rAufbau\r-2\r");
    ASSERT_TRUE(s.WartenAuf("Dauer: eine ganze Zahl von 0 bis 9999"));
    s.Tippen("10\r");
    // The number 2 for the fourth row is in use: the notice, and it gets 4.
    ASSERT_TRUE(s.WartenAuf("   4 Aufbau"));
    s.Taste("Left");
    s.Tippen("2\rPrüfung\r2\r");
    ASSERT_TRUE(s.WartenAuf("die bereits vergeben war. Das Programm"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("   4 Prüfung"));
    s.Tippen("Übergabe\r1\r");
    ASSERT_TRUE(s.WartenAuf("   6 Übergabe"));

    // The start date on activity 1, typed as a Saturday: the Monday after it.
    s.Taste("Up", 5);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("F2 Bezeichn./Dauer"));
    s.Taste("F3");
    ASSERT_TRUE(s.WartenAuf("Esc = Dauer eingeben"));
    s.Tippen(termin.samstag);
    ASSERT_TRUE(s.WartenAuf("nächster Arbeitstag angenommen"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Esc = früh.Anf. eingeben"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("F2 Bezeichn./Dauer"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("↑ Korrektur"));

    // Activities 1 and 2 before 3.
    s.Taste("Up", 3);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("F2 Bezeichn./Dauer"));
    s.Taste("F4");
    s.Tippen("1\r2\r\r");
    ASSERT_TRUE(s.WartenAuf("F2 Bezeichn./Dauer"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("↑ Korrektur"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    // "Anlegen / Speichern", then the end.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("S");
    ASSERT_TRUE(s.WartenAuf("Hinweis:  Projekt NEU5 gespeichert"));
    const std::string gespeichert = DateiInhalt(dir / "NETZ" / "NETNEU5.KNT");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));

    const std::string knt = Aktivitaet(1, "Planung", 5, 1) + Aktivitaet(2, "Material bestellen", 3, 0) +
                            Aktivitaet(3, "Aufbau", 10, 0) +
                            Aktivitaet(4,
                                       "Pr\x81"
                                       "fung",
                                       2, 0) +
                            Aktivitaet(5,
                                       "\x9A"
                                       "bergabe",
                                       1, 0);
    EXPECT_EQ(gespeichert, knt);  // "Speichern" wrote it already
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETNEU5.KNT"), knt);
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETNEU5.ZGR"), Zahl(1) + Zahl(3) + Zahl(2) + Zahl(3));
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETNEU5.FIX"), Zahl(1) + Text(termin.montag, 8) + Text("", 8));
}

}  // namespace
