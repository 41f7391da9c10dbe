// vq-kal in a real terminal (tmux): the menus driven by keys, files and colours checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

// Operates vq-kal by keys and mouse and checks the text on screen, the colours of single cells and
// the bytes of the files it writes. The fixture prepares a working directory but does not start
// the program, because the tests differ in arguments and environment. Neu leads from the menu to a
// calendar that is built but not yet saved; the tests then save, print, discard or hang up.
// Calendar files are decoded by SatzAus, and captured screens become a grid of cells through
// Zellen and SgrAnwenden.
const std::string Programm = std::string(VQ_BINAERVERZEICHNIS) + "/vq-kal";
// The directories are written with backslashes here, while the screen and the disk show them with
// slashes, as in kal/D/.
const std::string SystemVq = "FIRMA1=Testfirma\r\nKALDIR=kal\\\r\nDRUDIR=dru\\\r\nDRPORT=lpt1.out\r\nENDEVQ";

// One day of a calendar file. The date is month * 100 + day and the weekday runs from 1 for Monday
// to 7 for Sunday. The tests expect art 0 for a working day, 1 for a Saturday, 2 for a holiday and
// 3 for a Sunday, which also wins when a holiday falls on it.
struct Satz {
    int datum, wochentag, art, woche;
};

// Records are numbered from 1 and take 6 bytes: date in two bytes, weekday, art, week in two
// bytes, low byte first. Record 2 thus starts at byte 6. The access is unchecked, so callers
// compare the file size first.
Satz SatzAus(const std::string& bytes, int nummer) {
    const std::size_t p = static_cast<std::size_t>(nummer - 1) * 6;
    auto wort = [&](std::size_t i) {
        // The casts to an unsigned byte are needed because char may be signed: 414 is stored as 9E
        // 01, and a negative 9E would wipe out the high byte when the two are joined.
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                         (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    };
    return {wort(p), static_cast<std::uint8_t>(bytes[p + 2]), static_cast<std::uint8_t>(bytes[p + 3]), wort(p + 4)};
}

// Number of the record with a date (month * 100 + day) in a 1995 file.
int Nummer1995(int datum) {
    // February has 28 days, as 1995 is no leap year. For 414 the sum is 14 + 31 + 28 + 31 = 104,
    // the number SatzAus expects.
    static const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = datum % 100;
    for (int m = 1; m < datum / 100; ++m) n += laengen[m - 1];
    return n;
}

// How tmux reports a cell with escape sequences (capture-pane -e): its
// foreground colour (0-15, -1 default), bold and underline. The state
// carries over from row to row, as tmux writes it.
struct Zelle {
    int farbe = -1;
    bool fett = false, unterstrichen = false;
    // Light red can arrive as "1;31" or as "91". Both give 9 here: bold lifts colour 1 by 8, while
    // 91 is already stored as 9. The default colour -1 stays as it is.
    int Vordergrund() const { return fett && farbe >= 0 && farbe < 8 ? farbe + 8 : farbe; }
};

void SgrAnwenden(const std::string& folge, Zelle& z) {
    std::vector<int> zahlen;
    std::istringstream teile(folge);
    for (std::string t; std::getline(teile, t, ';');) zahlen.push_back(t.empty() ? 0 : std::stoi(t));
    // A sequence without numbers means the same as 0, a full reset.
    if (zahlen.empty()) zahlen.push_back(0);
    // The codes apply from left to right. The forms 38;5;n and 48;5;n consume two more numbers; if
    // they were not skipped, the background 48;5;1 would end by switching bold on.
    for (std::size_t k = 0; k < zahlen.size(); ++k) {
        const int n = zahlen[k];
        if (n == 0) z = {};
        else if (n == 1) z.fett = true;
        else if (n == 22) z.fett = false;
        else if (n == 4) z.unterstrichen = true;
        else if (n == 24) z.unterstrichen = false;
        else if (n >= 30 && n <= 37) z.farbe = n - 30;
        else if (n >= 90 && n <= 97) z.farbe = n - 90 + 8;
        else if (n == 39) z.farbe = -1;
        else if (n == 38 && k + 2 < zahlen.size() && zahlen[k + 1] == 5) z.farbe = zahlen[k + 2], k += 2;
        else if (n == 48 && k + 2 < zahlen.size() && zahlen[k + 1] == 5) k += 2;
    }
}

std::vector<std::vector<Zelle>> Zellen(const std::string& bild) {
    std::vector<std::vector<Zelle>> zeilen(1);
    Zelle jetzt;
    for (std::size_t i = 0; i < bild.size();) {
        if (bild[i] == '\n') {
            zeilen.emplace_back();
            ++i;
            continue;
        }
        if (bild[i] == '\x1b' && i + 1 < bild.size() && bild[i + 1] == '[') {
            const std::size_t ende = bild.find('m', i);
            // A sequence cut off at the end of the capture ends the scan, and the rows gathered so
            // far are returned.
            if (ende == std::string::npos) break;
            SgrAnwenden(bild.substr(i + 2, ende - i - 2), jetzt);
            i = ende + 1;
            continue;
        }
        // Continuation bytes of UTF-8 add no cell, so "│" with its three bytes counts once and the
        // index in a row stays equal to the screen column minus one.
        if ((static_cast<unsigned char>(bild[i]) & 0xC0) != 0x80) zeilen.back().push_back(jetzt);
        ++i;
    }
    return zeilen;
}

// The foreground colour of every cell, row by row (bold making a colour bright).
std::vector<std::vector<int>> Vordergrund(const std::string& bild) {
    std::vector<std::vector<int>> farben;
    for (const auto& zeile : Zellen(bild)) {
        farben.emplace_back();
        for (const Zelle& z : zeile) farben.back().push_back(z.Vordergrund());
    }
    return farben;
}

struct KalenderE2e : ::testing::Test {
    TmuxSitzung s;
    void SetUp() override {
        s.Datei("SYSTEM.VQ", SystemVq);
        s.Unterverzeichnis("kal");
        s.Unterverzeichnis("dru");
    }
    std::string Pfad(const std::string& name) { return s.Verzeichnis() + "/" + name; }
    // Menu bar shown and waiting.
    ::testing::AssertionResult Bereit() { return s.WartenAuf("[F10] oder [Alt] = Menü"); }
    // "Neu" for a year, the proposal taken as it is.
    void Neu(const std::string& jahr) {
        s.Taste("F10");
        // The frame characters belong to the search text so that only the opened pull-down
        // matches, not the word elsewhere on the screen.
        ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
        s.Tippen("n");
        ASSERT_TRUE(s.WartenAuf("Kalender für Jahr"));
        s.Tippen(jahr);
        // A year of four digits fills the field and is taken at once; a shorter one such as "95"
        // needs Enter.
        if (jahr.size() < 4) s.Taste("Enter");
        ASSERT_TRUE(s.WartenAuf("Eingaben OK?"));
        s.Tippen("j");
        ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
        s.Tippen("j");
        ASSERT_TRUE(Bereit());
    }
};

}  // namespace

// Without a directory parameter the calendar goes where the planner reads
// the calendars of D: the folder D in KALDIR, created by the save.
TEST_F(KalenderE2e, Neu1995SpeichertDieDatei) {
    ASSERT_TRUE(s.Starten("vq-kal"));
    ASSERT_TRUE(Bereit());
    EXPECT_EQ(s.Text(70, 2, 7), "Land: D");
    EXPECT_EQ(s.Text(62, 1, 19), "Verzeichnis kal/D/ ");
    Neu("95");
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen("s");
    // The program writes in its own process, so the test waits for the full size of 365 * 6 = 2190
    // bytes and not merely for the file to exist.
    ASSERT_TRUE(s.WartenBis([&](const auto&) { return DateiInhalt(Pfad("kal/D/KALENDER.95")).size() == 2190u; },
                            "KALENDER.95 geschrieben"));
    ASSERT_TRUE(s.WartenAuf("Hinweis:  Kalender 1995 gespeichert"));
    const std::string bytes = DateiInhalt(Pfad("kal/D/KALENDER.95"));
    ASSERT_EQ(bytes.size(), 2190u);
    struct Fall {
        int datum, wochentag, art, woche;
    };
    // The weeks start on Monday, and the week holding 1 January is number 1: Sunday 1 January lies
    // in week 1, Monday 2 January already in week 2, and the year ends in week 53. Rows such as
    // 615 and 1122 check that days which are holidays only in some regions stay working days in D.
    const Fall faelle[] = {
        {101, 7, 3, 1},   {102, 1, 0, 2},   {227, 1, 0, 10},  {414, 5, 2, 16},  {416, 7, 3, 16},
        {417, 1, 2, 17},  {525, 4, 2, 22},  {604, 7, 3, 23},  {615, 4, 0, 25},  {1003, 2, 2, 41},
        {1122, 3, 0, 48}, {1224, 7, 3, 52}, {1230, 6, 1, 53}, {1231, 7, 3, 53},
    };
    for (const Fall& f : faelle) {
        const Satz satz = SatzAus(bytes, Nummer1995(f.datum));
        EXPECT_EQ(satz.datum, f.datum);
        EXPECT_EQ(satz.wochentag, f.wochentag) << f.datum;
        EXPECT_EQ(satz.art, f.art) << f.datum;
        EXPECT_EQ(satz.woche, f.woche) << f.datum;
    }
    // The calendar is saved by now, so "Ende" leaves without the question "Sichern?".
    s.Taste("F10");
    s.Tippen("e");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

TEST_F(KalenderE2e, EndeMitUngesichertemKalenderFragtSichern) {
    ASSERT_TRUE(s.Starten("vq-kal"));
    ASSERT_TRUE(Bereit());
    Neu("1995");
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen("e");
    ASSERT_TRUE(s.WartenAuf("Kalender 1995 nicht gesichert!"));
    ASSERT_TRUE(s.WartenAuf("Sichern?"));
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    EXPECT_FALSE(std::filesystem::exists(Pfad("kal/D/KALENDER.95")));
}

TEST_F(KalenderE2e, AufgelegtWirdDerNeueKalenderGesichert) {
    ASSERT_TRUE(s.Starten("vq-kal"));
    ASSERT_TRUE(Bereit());
    Neu("1995");
    // The process number is fetched while the terminal still exists; after the hang-up it is the
    // only handle left to wait on. The file is read only once the process has gone, when nothing
    // more can be written to it.
    const pid_t pid = s.Prozess("vq-kal");
    ASSERT_GT(pid, 0);
    s.Auflegen();  // the window closed: "Sichern?" cannot be asked
    ASSERT_TRUE(s.WartenBisProzessWeg(pid, 30));
    EXPECT_EQ(DateiInhalt(Pfad("kal/D/KALENDER.95")).size(), 2190u);  // the country's folder, as from the menu
}

TEST_F(KalenderE2e, DruckenInDieAsciiDatei) {
    ASSERT_TRUE(s.Starten("vq-kal"));
    ASSERT_TRUE(Bereit());
    Neu("1995");
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen("d");
    ASSERT_TRUE(s.WartenAuf("Drucker-Einstellungen OK? J/N"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Sollen auch Steuerzeichen für Fettdruck"));
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAuf("Es wurde eine Datei dru/KALENDER.DRU erstellt."));
    s.Taste("Enter");
    ASSERT_TRUE(Bereit());
    const std::string text = DateiInhalt(Pfad("dru/KALENDER.DRU"));
    EXPECT_TRUE(text.starts_with(std::string(35, ' ') + "Kalenderjahr  1995\r\n")) << text.substr(0, 80);
    // Control characters were declined above, so no escape sequence may appear in the text.
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("  1  2  3  4  5\r\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\f');
    s.Taste("F10");
    s.Tippen("e");
    // Printing does not save the calendar, so leaving still asks, and "n" answers it.
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAufEnde());
}

TEST_F(KalenderE2e, StartMitLandVerzeichnisUndJahr) {
    ASSERT_TRUE(s.Starten("vq-kal", {"sac", "sachsen\\", "96"}));
    ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
    // With all three arguments given, the program goes straight to the holiday selection. The
    // check is meaningful because the later question is already on the screen.
    EXPECT_FALSE(s.Enthaelt("Eingaben OK?"));
    EXPECT_EQ(s.Text(70, 2, 9), "Land: SAC");
    EXPECT_EQ(s.Text(43, 8, 30), "Reformationstag    (31.10.)  J");
    EXPECT_EQ(s.Text(43, 10, 30), "Buß- und Bettag    (20.11.)  J");
    s.Tippen("j");
    ASSERT_TRUE(Bereit());
    // The directory from the command line exists before anything is saved, and the file goes
    // directly into it, without a country folder below.
    EXPECT_TRUE(std::filesystem::is_directory(Pfad("sachsen")));
    s.Taste("F10");
    s.Tippen("s");
    ASSERT_TRUE(s.WartenAuf("Hinweis:  Kalender 1996 gespeichert"));
    // 1996 is a leap year: 366 * 6 = 2196 bytes.
    EXPECT_EQ(DateiInhalt(Pfad("sachsen/KALENDER.96")).size(), 2196u);
    s.Taste("F10");
    s.Tippen("e");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

// Berlin 2027 from the command line: the selection shows the Frauentag below
// "Sylvester", the save says so on the status line, and the file marks 8 March.
TEST_F(KalenderE2e, Berlin2027MitFrauentag) {
    ASSERT_TRUE(s.Starten("vq-kal", {"ber", "berlin\\", "2027"}));
    ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
    EXPECT_EQ(s.Text(70, 2, 9), "Land: BER");
    EXPECT_EQ(s.Text(43, 15, 30), "Frauentag          ( 8. 3.)  J");
    EXPECT_EQ(s.Text(43, 16, 30), "Tag der Befreiung  ( 8. 5.)  N");
    s.Tippen("j");
    ASSERT_TRUE(Bereit());
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    s.Tippen("s");
    ASSERT_TRUE(s.WartenAuf("Hinweis:  Kalender 2027 gespeichert"));
    const std::string bytes = DateiInhalt(Pfad("berlin/KALENDER.27"));
    ASSERT_EQ(bytes.size(), 2190u);
    // 8 March is day 31 + 28 + 8 = 67 of 2027. The record after it must be an ordinary day, which
    // shows that only the one date was marked.
    const Satz frauentag = SatzAus(bytes, 31 + 28 + 8);
    EXPECT_EQ(frauentag.datum, 308);
    EXPECT_EQ(frauentag.art, 2);  // a Monday, Feiertag
    EXPECT_EQ(SatzAus(bytes, 31 + 28 + 9).art, 0);
    s.Taste("F10");
    s.Tippen("e");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

TEST_F(KalenderE2e, ZeigenJanuar1995FreieTageHellrot) {
    ASSERT_TRUE(s.Starten("vq-kal", {"D", "kal\\", "95"}));
    ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Zeigen    │"));
    s.Tippen("z");
    ASSERT_TRUE(s.WartenAuf("PgDn = 2. Halbjahr"));
    // Window rows 3.. of the frame are screen rows 6..: January 1995 begins on a Sunday.
    const std::vector<std::vector<int>> farben = Vordergrund(s.BildMitFarben());
    ASSERT_GE(farben.size(), 7u);
    // Grid indexes start at 0, but columns and rows of s.Text at 1. Row 6 is therefore farben[5],
    // and index 20 is column 21, the digit in " 1". The days stand three columns apart, from index
    // 2 for Monday to 20 for Sunday.
    const std::vector<int>& zeile1 = farben[5];
    const std::vector<int>& zeile2 = farben[6];
    ASSERT_GE(zeile1.size(), 80u) << s.LetzterBildschirm();
    ASSERT_GE(zeile2.size(), 80u);
    EXPECT_EQ(s.Text(20, 6, 2), " 1");
    EXPECT_EQ(zeile1[20], 9) << "1 January, Sunday and Neujahr, light red";
    EXPECT_EQ(s.Text(2, 7, 2), " 2");
    EXPECT_EQ(zeile2[2], 15) << "2 January, a working day, white";
    EXPECT_EQ(zeile2[17], 9) << "7 January, Saturday";
    EXPECT_EQ(zeile2[20], 9) << "8 January, Sunday";
    EXPECT_EQ(zeile2[14], 15) << "6 January, Hl. 3 Koenige is no holiday in D";
}

// NO_COLOR: the days off are told from working days by bright underlined
// against normal print.
TEST_F(KalenderE2e, EinfarbigBleibenFreieTageErkennbar) {
    s.Umgebung("NO_COLOR", "1");
    ASSERT_TRUE(s.Starten("vq-kal", {"D", "kal\\", "95"}));
    ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
    s.Tippen("j");
    ASSERT_TRUE(Bereit());
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("│ Zeigen    │"));
    s.Tippen("z");
    ASSERT_TRUE(s.WartenAuf("PgDn = 2. Halbjahr"));
    const std::string bild = s.BildMitFarben();
    // Matches a foreground colour code anywhere in a sequence, also after other codes as in
    // "1;31". Bold, underline and reset remain allowed, since the display depends on them here.
    EXPECT_FALSE(std::regex_search(bild, std::regex("\x1b\\[([0-9;]*;)?(3[0-7]|9[0-7]|38)[;m]"))) << "no colours";
    const auto schrift = Zellen(bild);
    ASSERT_GE(schrift.size(), 7u);
    ASSERT_GE(schrift[6].size(), 80u) << s.LetzterBildschirm();
    EXPECT_EQ(s.Text(20, 6, 2), " 1");
    EXPECT_TRUE(schrift[5][20].unterstrichen && schrift[5][20].fett) << "1 January, Sunday and Neujahr";
    EXPECT_EQ(s.Text(2, 7, 2), " 2");
    EXPECT_FALSE(schrift[6][2].unterstrichen || schrift[6][2].fett) << "2 January, a working day";
    EXPECT_TRUE(schrift[6][17].unterstrichen) << "7 January, Saturday";
    EXPECT_FALSE(schrift[6][14].unterstrichen) << "6 January, no holiday in D";
    s.Taste("Escape");
    ASSERT_TRUE(Bereit());
    s.Taste("F10");
    s.Tippen("e");
    ASSERT_TRUE(s.WartenAuf("Sichern?"));
    s.Tippen("n");
    ASSERT_TRUE(s.WartenAufEnde());
}

namespace {

// The mouse as the terminal reports it (SGR mode): press and release of the
// left button at a column and row.
void Klick(TmuxSitzung& s, int spalte, int zeile) {
    // The mouse report counts columns and rows from 1 just as s.Text does, so the same numbers
    // serve for clicking and for reading. Press and release differ only in the final letter, M or
    // m.
    const std::string stelle = std::to_string(spalte) + ";" + std::to_string(zeile);
    s.Tippen("\x1b[<0;" + stelle + "M");
    s.Tippen("\x1b[<0;" + stelle + "m");
}

}  // namespace

TEST_F(KalenderE2e, MenueMitDerMaus) {
    ASSERT_TRUE(s.Starten("vq-kal"));
    ASSERT_TRUE(Bereit());
    Klick(s, 4, 1);  // the title "Kalender"
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    EXPECT_EQ(s.Text(1, 25, 21), " Kalender neu anlegen");
    const int neuZeile = 3, endeZeile = 11;
    // The rows are confirmed before they are clicked; if the menu changed, a later click would
    // otherwise set off a different entry.
    ASSERT_EQ(s.Text(2, neuZeile, 13), "│ Neu       │") << s.LetzterBildschirm();
    ASSERT_EQ(s.Text(2, endeZeile, 13), "│ Ende      │");
    // This click must only close the menu and choose nothing, so the title has to be clicked again
    // before "Neu" can be reached.
    Klick(s, 30, 15);  // beside the pull-down: closes it
    ASSERT_TRUE(s.WartenBisWeg("│ Speichern │"));
    Klick(s, 4, 1);
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    Klick(s, 5, neuZeile);
    ASSERT_TRUE(s.WartenAuf("Kalender für Jahr"));
    EXPECT_TRUE(s.Enthaelt(" Kalender aufbauen"));
    s.Tippen("1995");
    ASSERT_TRUE(s.WartenAuf("Eingaben OK?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("In Ordnung?"));
    s.Tippen("j");
    ASSERT_TRUE(Bereit());
    Klick(s, 4, 1);
    ASSERT_TRUE(s.WartenAuf("│ Speichern │"));
    Klick(s, 5, endeZeile);
    ASSERT_TRUE(s.WartenAuf("Kalender 1995 nicht gesichert!"));
    // Here the question is answered with yes, so the file must exist after the end, in the same
    // country folder that the menu's save uses.
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    EXPECT_EQ(DateiInhalt(Pfad("kal/D/KALENDER.95")).size(), 2190u);
}
