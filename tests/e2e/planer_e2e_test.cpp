// vq-plan in a real terminal (tmux): a project created through the dialogs
// with its calendar, the calendar tool started from the menu, and the end by
// the menu and by a hang-up in the middle of work.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "plattform/cp437.hpp"
#include "querdruck/zeichensatz.hpp"
#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/querbild.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

const std::string Bin = VQ_BINAERVERZEICHNIS;

// Working days (day kind 0) in a calendar file of 6-byte records.
int Arbeitstage(const fs::path& datei) {
    const std::string b = DateiInhalt(datei);
    int n = 0;
    for (std::size_t i = 0; i + 6 <= b.size(); i += 6) n += b[i + 3] == 0 ? 1 : 0;
    return n;
}

// A text field of the project files: length byte, then the characters.
std::string Feld(const std::string& satz, std::size_t pos, std::size_t laenge) {
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(satz[pos]), laenge);
    return satz.substr(pos + 1, n);
}

struct PlanerE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir;

    void SetUp() override {
        dir = s.Verzeichnis();
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        ASSERT_TRUE(fs::exists(dir / "NETZ" / "ASTDEMO.DAT"));
        // The printer's bytes themselves into a file, instead of the demo's PDFs.
        std::string system = DateiInhalt(dir / "SYSTEM.VQ");
        const auto pos = system.find("DRPORT=pdf:DRUCK/");
        ASSERT_NE(pos, std::string::npos);
        s.Datei("SYSTEM.VQ", system.replace(pos, 17, "DRPORT=LPT1.PRN"));
    }

    void Starten() {
        ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
        ASSERT_TRUE(s.WartenAuf("Version 3.2"));
    }

    void MenueEnde() { ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s)); }
    void ProjektWechseln() { ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektWechseln(s)); }

    // F10 and an entry of the first menu ("Anlegen") by its letter.
    void Anlegen(const std::string& buchstabe) {
        s.Taste("F10");
        ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
        s.Tippen(buchstabe);
    }

    // The entry "Balken" of the menu `rechts` titles right of "Anlegen" (its
    // menu shows `menuText`), with no project open: project DEMO is chosen.
    void BalkenFuerDemo(int rechts, const std::string& menuText) {
        ASSERT_NO_FATAL_FAILURE(
            vq::test::PlanerMenuepunkt(s, rechts, menuText, 1, " Grafische Ausgabe des GANTT-Balkenplanes"));
        ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektAngeben(s, "DEMO"));
    }

    // The years the calendar dialog shows ("Kalender für Jahr 2026 bis Jahr 2027").
    std::pair<std::string, std::string> KalenderJahre() {
        for (const std::string& z : s.Zeilen()) {
            const auto p = z.find("Kalender für Jahr ");
            if (p == std::string::npos) continue;
            const std::string rest = z.substr(p + std::string("Kalender für Jahr ").size());
            return {rest.substr(0, 4), rest.substr(14, 4)};
        }
        return {};
    }

    // An entry of the menu "VQ-PLAN2", reached by steps down from its first entry.
    void Plan2Eintrag(int runter, const std::string& hilfezeile) {
        s.Taste("F10");
        ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
        s.Taste("Right", 3);
        ASSERT_TRUE(s.WartenAuf(" Arbeitsmittel zu den Aktivitäten erfassen"));
        s.Taste("Down", runter);
        ASSERT_TRUE(s.WartenAuf(hilfezeile));
        s.Taste("Enter");
    }

    // "Erstellen Vergl.-Datei": the line about the last backup, the new name, a key.
    void SicherungAnlegen(const std::string& letzte, const std::string& neu) {
        ASSERT_NO_FATAL_FAILURE(Plan2Eintrag(3, " Sicherungsdatei für Vergleich erstellen"));
        ASSERT_TRUE(s.WartenAuf("Die neue Sicherung erhält den Namen " + neu));
        EXPECT_TRUE(s.Enthaelt(letzte));
        ASSERT_TRUE(s.WartenAuf("Bitte Taste drücken!"));
        s.Taste("Enter");
        ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    }

    int ErwarteteArbeitstage(const std::pair<std::string, std::string>& jahre) {
        int n = 0;
        for (int j = std::stoi(jahre.first); j <= std::stoi(jahre.second); ++j)
            n += Arbeitstage(dir / "KALENDER" / "D" / ("KALENDER." + std::to_string(j).substr(2)));
        return n;
    }
};

TEST_F(PlanerE2e, NeuesProjektUeberDieDialogeMitKalenderUndEnde) {
    Starten();
    ProjektWechseln();
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerNeuesProjekt(s, "neu1"));
    s.Tippen("Brücke Nord");
    s.Taste("Enter");
    s.Taste("Enter");  // country D
    s.Taste("Enter");  // from-year as proposed
    s.Taste("Enter");  // to-year as proposed
    s.Tippen("Müller");
    s.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStammdatenBestaetigen(s));
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    ASSERT_TRUE(s.WartenAuf("Kalender-Datei lesen, Land: D"));
    const auto jahre = KalenderJahre();
    ASSERT_FALSE(jahre.first.empty());
    s.Tippen("j");
    const std::string anzahl = "Anzahl Arbeits-Tage: " + std::to_string(ErwarteteArbeitstage(jahre));
    ASSERT_TRUE(s.WartenAuf(anzahl));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    MenueEnde();

    const std::string stamm = DateiInhalt(dir / "NETZ" / "ASTNEU1.DAT");
    ASSERT_EQ(stamm.size(), 75u);
    EXPECT_EQ(Feld(stamm, 0, 30),
              "Br\x81"
              "cke Nord");  // code page 437
    EXPECT_EQ(Feld(stamm, 31, 3), "D");
    EXPECT_EQ(Feld(stamm, 35, 4), jahre.first);
    EXPECT_EQ(Feld(stamm, 40, 4), jahre.second);
    EXPECT_EQ(std::stoi(jahre.second), std::stoi(jahre.first) + 1);
    EXPECT_EQ(Feld(stamm, 45, 20), "M\x81ller");
    const std::string datum = Feld(stamm, 66, 8);
    EXPECT_EQ(datum.size(), 8u);
    EXPECT_EQ(datum.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(PlanerE2e, DemoprojektWirdMitSeinemKalenderGeladen) {
    Starten();
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektWaehlen(s, "DEMO", false));
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    const auto jahre = KalenderJahre();
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Anzahl Arbeits-Tage: " + std::to_string(ErwarteteArbeitstage(jahre))));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    MenueEnde();
}

TEST_F(PlanerE2e, KalenderprogrammAusDemMenueKehrtZumPlanerZurueck) {
    Starten();
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf(" VQ-KAL: Kalender anlegen / ändern / drucken"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Land: D"));  // the calendar tool's screen
    ASSERT_TRUE(s.WartenBisWeg("V Q - P L A N"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf(" Kalender neu anlegen"));
    s.Tippen("E");  // its entry "Ende"
    ASSERT_TRUE(s.WartenAuf("V Q - P L A N"));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    EXPECT_FALSE(s.Beendet());
    MenueEnde();
}

TEST_F(PlanerE2e, AufgelegtMittenInDerArbeitBleibtDerPlanGesichert) {
    Starten();
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "DEMO"));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerPlanLoeschen(s));  // the plan in memory ...
    // ... ask again, and hang up while the question is open.
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("L");
    ASSERT_TRUE(s.WartenAuf("gelöscht werden soll?"));
    ASSERT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.KNT").size(), 17u * 26u);  // not written yet
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.KNT"), "");
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.ZGR"), "");
    EXPECT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.FIX"), "");
}

// A new user's first project in an empty workspace: only SYSTEM.VQ, none of
// its directories. The planner names each missing one as a path of this
// system and offers to create it before it writes there.
TEST(PlanerE2eNeu, FehlendeVerzeichnisseWerdenGenanntUndAngeboten) {
    TmuxSitzung s;
    s.Datei("SYSTEM.VQ", "FIRMA1=Test\nNETDIR=NETZ\nASTDIR=NETZ\nKALDIR=KALENDER\nFTLAND=D\nWARTEN=0\nENDEVQ\n");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStarten(s));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektWechseln(s));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerNeuesProjekt(s, "a1"));
    s.Taste("NPage");
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStammdatenBestaetigen(s));
    ASSERT_TRUE(s.WartenAuf("Verzeichnis NETZ/ fehlt"));
    ASSERT_TRUE(s.WartenAuf("Verzeichnis anlegen? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Verzeichnis KALENDER/D/ fehlt"));
    for (const std::string& zeile : s.Zeilen()) EXPECT_EQ(zeile.find('\\'), std::string::npos) << zeile;
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Kalender jetzt anlegen?"));
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    EXPECT_EQ(DateiInhalt(fs::path(s.Verzeichnis()) / "NETZ" / "ASTA1.DAT").size(), 75u);
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerMenueEnde(s));
}

// A backup, a longer duration, a second backup: the report shows the
// shift on the screen and on paper. (The duration is changed in the
// activity file while the project is closed.)
TEST_F(PlanerE2e, ZeitverschiebungZwischenZweiSicherungen) {
    Starten();
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektOeffnen(s, "DEMO"));
    ASSERT_NO_FATAL_FAILURE(SicherungAnlegen("Keine alte Sicherung gefunden.", "NETZ/NETDEMO.001"));
    ASSERT_EQ(DateiInhalt(dir / "NETZ" / "NETDEMO.001").size(), 17u * 33u);

    // "Erdaushub" (activity 3, on the critical path) takes 8 days instead of 5.
    ASSERT_NO_FATAL_FAILURE(ProjektWechseln());
    std::string knt = DateiInhalt(dir / "NETZ" / "NETDEMO.KNT");
    ASSERT_EQ(knt.size(), 17u * 26u);
    ASSERT_EQ(Feld(knt, 2 * 26 + 2, 20), "Erdaushub");
    ASSERT_EQ(knt[2 * 26 + 23], 5);
    knt[2 * 26 + 23] = 8;
    s.Datei("NETZ/NETDEMO.KNT", knt);
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektnummerEingeben(s, "DEMO"));
    ASSERT_NO_FATAL_FAILURE(
        SicherungAnlegen("Die letzte Sicherung hat den Namen NETZ/NETDEMO.001", "NETZ/NETDEMO.002"));

    ASSERT_NO_FATAL_FAILURE(Plan2Eintrag(4, " Zeitverschiebungen von 2 Sicherungen anzeigen"));
    ASSERT_TRUE(s.WartenAuf("Bitte Taste drücken!"));
    EXPECT_EQ(s.Text(1, 2, 30), "Vergleich Sicherungsstand vom ");
    EXPECT_EQ(s.Text(1, 3, 30), "      mit Sicherungsstand vom ");
    EXPECT_EQ(s.Text(1, 4, 50), " Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer");
    EXPECT_EQ(s.Text(1, 5, 48), "   3 Erdaushub              0   3    0   3     0");
    // Every later activity starts and ends three working days later, its float unchanged.
    for (int zeile = 6; zeile <= 19; ++zeile) {
        EXPECT_EQ(s.Text(1, zeile, 4), (zeile - 2 < 10 ? "   " : "  ") + std::to_string(zeile - 2)) << zeile;
        EXPECT_EQ(s.Text(26, zeile, 23), "   3   3    3   3     0") << zeile;
    }
    EXPECT_EQ(s.Text(1, 20, 80), std::string(80, ' '));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    // Printer kind "0" of the workspace: the report is a text file, the printer channel gets nothing.
    ASSERT_NO_FATAL_FAILURE(Plan2Eintrag(5, " Zeitverschiebungen von 2 Sicherungen drucken"));
    ASSERT_TRUE(s.WartenAuf("Es wird eine Datei mit Namen DRUCK/NETDEMO.VER erstellt"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    const std::string text = DateiInhalt(dir / "DRUCK" / "NETDEMO.VER");
    // The workspace says TEXTDATEIEN=UTF-8: lines end in LF.
    EXPECT_NE(text.find("Protokoll Zeitverschiebungen"), std::string::npos) << text;
    EXPECT_NE(text.find("\nProjekt-Nr.: DEMO    "), std::string::npos) << text;
    EXPECT_NE(text.find("\n   3 Erdaushub              0   3    0   3     0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
    ASSERT_NO_FATAL_FAILURE(MenueEnde());
}

// The predecessors of all activities, a free text and a renumbering typed
// into the demo project, saved, and the files hold them after the end.
TEST_F(PlanerE2e, VorgaengerZusatztextUndNeuNumerierungLandenInDenDateien) {
    Starten();
    Anlegen("V");  // "Vorgänger": the project is asked first
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektAngeben(s, "DEMO"));
    ASSERT_TRUE(s.WartenAuf("Vorgänger zu den Aktivitäten anlegen"));
    ASSERT_TRUE(s.WartenAuf("   3 Erdaushub               2"));
    s.Taste("Down", 2);
    s.Taste("Right");
    s.Tippen("1\r4\r");  // 1 is taken; 4 would close 3 -> 4 -> 3
    ASSERT_TRUE(s.WartenAuf("Zyklus: 3 → 4 → 3"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("   3 Erdaushub               2    1"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    Anlegen("Z");
    ASSERT_TRUE(s.WartenAuf("Aktivitäten-Nr.:"));
    s.Tippen("3\rBagger bestellen");
    ASSERT_TRUE(s.WartenAuf("Erdaushub"));
    s.Taste("Escape");
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));

    Anlegen("n");
    ASSERT_TRUE(s.WartenAuf("Neue Numerierung ab Nr."));
    s.Tippen("\r\r");
    ASSERT_TRUE(s.WartenAuf("Die Aktivitäten erhalten die Nummern 10 bis 170."));
    ASSERT_TRUE(s.WartenAuf("Neu numerieren?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Die Aktivitäten wurden neu numeriert."));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    MenueEnde();

    auto zahl = [](const std::string& b, std::size_t pos) {
        return static_cast<int>(static_cast<std::int16_t>(static_cast<unsigned char>(b[pos]) |
                                                          (static_cast<unsigned char>(b[pos + 1]) << 8)));
    };
    const std::string knt = DateiInhalt(dir / "NETZ" / "NETDEMO.KNT");
    ASSERT_EQ(knt.size(), 17u * 26u);
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(zahl(knt, i * 26), 10 * static_cast<int>(i + 1));
    const std::string zgr = DateiInhalt(dir / "NETZ" / "NETDEMO.ZGR");
    ASSERT_EQ(zgr.size(), 19u * 4u);  // the demo's 18 links and the new one
    std::vector<std::pair<int, int>> vor30;
    for (std::size_t i = 0; i < zgr.size(); i += 4)
        if (zahl(zgr, i + 2) == 30) vor30.emplace_back(zahl(zgr, i), 30);
    EXPECT_EQ(vor30, (std::vector<std::pair<int, int>>{{20, 30}, {10, 30}}));
    const std::string zus = DateiInhalt(dir / "NETZ" / "NETDEMO.ZUS");
    ASSERT_EQ(zus.size(), 307u);
    EXPECT_EQ(zahl(zus, 0), 30);
    EXPECT_EQ(Feld(zus, 2, 60), "Bagger bestellen");
    EXPECT_EQ(zahl(DateiInhalt(dir / "NETZ" / "NETDEMO.FIX"), 0), 10);
}

// "Betriebssystem...": the shell with the hint, and back with "exit" to the
// same directory and the whole screen.
TEST_F(PlanerE2e, BetriebssystemUndMitExitZurueck) {
    s.Umgebung("SHELL", "/bin/sh");
    Starten();
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Taste("Left", 2);
    ASSERT_TRUE(s.WartenAuf("Voreinstellung Drucker"));
    s.Tippen("B");
    ASSERT_TRUE(s.WartenAuf("Mit dem Befehl \"exit\" geht es zurück zu VQ-PLAN."));
    ASSERT_TRUE(s.WartenBisWeg("Version 3.2"));
    s.Tippen("cd / && echo drau\\337en\r");
    ASSERT_TRUE(s.WartenAuf("drau"));
    s.Tippen("exit\r");
    ASSERT_TRUE(s.WartenAuf("Version 3.2"));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    EXPECT_GT(s.Prozess("vq-plan"), 0);  // in its directory again
    MenueEnde();
}

TEST_F(PlanerE2e, BalkenplanDesDemoprojektsGezeigtGeblaettertUndVerschoben) {
    Starten();
    BalkenFuerDemo(1, " Auflistung der frühesten/spätesten Termine");  // menu "Bildschirm"
    ASSERT_TRUE(s.WartenAuf("Anzeigen Graphik"));
    ASSERT_TRUE(s.WartenAuf("PgUp & PgDn = Blättern"));
    // The plan starts on the first Monday of March: its day heads the scale,
    // and "Baugenehmigung" (10 working days) is the first bar.
    const std::string tag = s.Text(26, 2, 2);
    EXPECT_EQ(std::stoi(tag), [] {
        using namespace std::chrono;
        const year j = year_month_day{floor<days>(system_clock::now())}.year();
        return static_cast<int>(static_cast<unsigned>(year_month_day{sys_days{j / March / Monday[1]}}.day()));
    }());
    EXPECT_EQ(s.Text(1, 4, 19), "   1 Baugenehmigung");
    EXPECT_EQ(s.Text(26, 4, 12), "│**********|");
    EXPECT_EQ(s.Text(26, 5, 12), "│----------|");
    EXPECT_EQ(s.Text(1, 20, 19), "   9 Dacheindeckung");
    // The second page: the activities from the tenth place of the schedule order on.
    s.Taste("NPage");
    ASSERT_TRUE(s.WartenAuf("  10 Fenster einbauen"));
    EXPECT_EQ(s.Text(1, 4, 21), "  10 Fenster einbauen");
    EXPECT_EQ(s.Text(1, 10, 21), "  15 Außenanlagen    ");
    EXPECT_EQ(s.Text(1, 18, 21), "  17 Abnahme/Übergabe");
    EXPECT_EQ(s.Text(1, 20, 25), std::string(25, ' '));
    // "Fenster einbauen" begins on working day 50: the last three columns, then five further left.
    EXPECT_EQ(s.Text(77, 4, 3), "***");
    auto textBei = [&](int x, int y, const std::string& text) {
        return s.WartenBis(
            [&](const std::vector<std::string>&) { return s.Text(x, y, static_cast<int>(text.size())) == text; },
            text + " in Zeile " + std::to_string(y));
    };
    s.Taste("Right");
    ASSERT_TRUE(textBei(72, 4, "****"));
    EXPECT_NE(s.Text(26, 2, 2), tag);
    s.Taste("Left");
    ASSERT_TRUE(textBei(77, 4, "***"));
    EXPECT_EQ(s.Text(26, 2, 2), tag);
    s.Taste("PPage");
    ASSERT_TRUE(s.WartenAuf("   1 Baugenehmigung"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    MenueEnde();
}

// The print file's lines without their CR LF (CP437).
std::vector<std::string> DateiZeilen(const fs::path& datei) {
    const std::string b = DateiInhalt(datei);
    std::vector<std::string> zeilen;
    for (std::size_t pos = 0; pos < b.size();) {
        const std::size_t ende = b.find("\r\n", pos);
        if (ende == std::string::npos) return {"(Zeile ohne CR LF)"};
        zeilen.push_back(b.substr(pos, ende - pos));
        pos = ende + 2;
    }
    return zeilen;
}

TEST_F(PlanerE2e, BalkenplanDesDemoprojektsAlsAsciiDatei) {
    Starten();
    BalkenFuerDemo(2, "Projekt-Stamm");  // menu "Druck"
    ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Druck Anfang bis Ende? J/N"));
    // 85 working days: 26 + 85 columns.
    EXPECT_NE(s.Zeile(2).find("Länge Druckzeile =  111 Zeichen"), std::string::npos) << s.Zeile(2);
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Es wurde eine Datei NETDEMO.DRU"));
    ASSERT_TRUE(s.WartenAuf("im Verzeichnis DRUCK/ erstellt."));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    MenueEnde();

    const std::vector<std::string> z = DateiZeilen(dir / "DRUCK" / "NETDEMO.DRU");
    ASSERT_EQ(z.size(), 2u + 6u + 34u);  // company lines, header, two rows per activity
    for (const std::string& zeile : z) EXPECT_EQ(zeile.size(), 111u) << vq::Cp437ZuUtf8(zeile);
    auto text = [&](std::size_t i, std::size_t n) { return vq::Cp437ZuUtf8(z[i].substr(0, n)); };
    EXPECT_EQ(text(0, 31), "Muster Bau GmbH, Projektplanung");
    EXPECT_NE(text(2, 111).find("G A N T T - B A L K E N P L A N"), std::string::npos);
    EXPECT_NE(text(2, 111).find("Seite 1"), std::string::npos);
    EXPECT_EQ(text(3, 48), "      Projekt-Nr.: DEMO   Neubau Einfamilienhaus");
    EXPECT_EQ(text(4, 75), "Zeichenerklärung:  *** = früheste Zeit   --- = späteste Zeit   ... = Puffer");
    EXPECT_EQ(text(5, 111), std::string(111, ' '));
    EXPECT_EQ(text(6, 25), " Nr. Bezeichnung         ");
    EXPECT_EQ(text(7, 26), "─────────────────────────┼");
    EXPECT_EQ(text(8, 36), "   1 Baugenehmigung      |**********");
    EXPECT_EQ(text(9, 36), "                         |----------");
    // The last activity: one day at the end of the plan.
    EXPECT_EQ(vq::Cp437ZuUtf8(z[40].substr(0, 26)), "  17 Abnahme/Übergabe    |");
    EXPECT_EQ(z[40].substr(26), std::string(84, ' ') + "*");
    EXPECT_EQ(DateiInhalt(dir / "LPT1.PRN"), "");  // nothing to the printer
}

TEST_F(PlanerE2e, ZuBreiterBalkenplanGehtUeberVqQuerAnDenMatrixdrucker) {
    // A matrix printer on paper 1 and calendar weeks: about 17 weeks of the
    // plan do not fit across it even condensed.
    std::string system = DateiInhalt(dir / "SYSTEM.VQ");
    for (const auto& [alt, neu] :
         {std::pair<std::string, std::string>{"DRUCK1=000", "DRUCK1=111"}, {"FTPLAN=5", "FTPLAN=7"}}) {
        const auto pos = system.find(alt);
        ASSERT_NE(pos, std::string::npos) << alt;
        system.replace(pos, alt.size(), neu);
    }
    s.Datei("SYSTEM.VQ", system);
    Starten();
    BalkenFuerDemo(2, "Projekt-Stamm");  // menu "Druck"
    ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Druck Anfang bis Ende? J/N"));
    s.Tippen("j");
    // The planner writes the print file and starts the landscape tool on it.
    ASSERT_TRUE(s.WartenAuf("Ist Drucker eingeschaltet und Papier eingelegt?", 30));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü", 60));
    MenueEnde();

    const std::vector<std::string> datei = DateiZeilen(dir / "DRUCK" / "NETDEMO.DRU");
    ASSERT_EQ(datei.size(), 2u + 7u + 34u);  // with the week line
    const std::size_t laenge = datei[0].size();
    EXPECT_GT(laenge, 130u);
    for (const std::string& zeile : datei) EXPECT_EQ(zeile.size(), laenge);
    EXPECT_EQ(vq::Cp437ZuUtf8(datei[6].substr(0, 24)), "                  Woche:");

    const vq::test::Querbild bild = vq::test::QuerbildLesen(DateiInhalt(dir / "LPT1.PRN"), vq::Querzeichensatz());
    EXPECT_EQ(bild.fehler, "");
    EXPECT_TRUE(bild.mitSchluss);
    ASSERT_EQ(bild.streifen.size(), 1u);  // 43 lines in one strip of 50
    const std::vector<std::string>& streifen = bild.streifen[0];
    ASSERT_EQ(streifen.size(), 50u);
    for (std::size_t i = 0; i < datei.size(); ++i) EXPECT_EQ(streifen[i], datei[i]) << i;
    for (std::size_t i = datei.size(); i < streifen.size(); ++i) EXPECT_EQ(streifen[i], std::string(laenge, ' ')) << i;
}

}  // namespace
