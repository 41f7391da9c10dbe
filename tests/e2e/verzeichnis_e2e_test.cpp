// vq-verz in a real terminal (tmux).
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::Ortszeit;
using vq::test::TmuxSitzung;

namespace {

std::string Links(const std::string& text, std::size_t breite) {
    // The width counts bytes, so the text should be ASCII if it is to match screen columns.
    // Links("README", 13) gives the name and seven blanks.
    return text.size() >= breite ? text.substr(0, breite) : text + std::string(breite - text.size(), ' ');
}

// The names in the list rows 4..23, as far as there are entries.
std::vector<std::string> ListenNamen(TmuxSitzung& s) {
    std::vector<std::string> namen;
    for (int y = 4; y <= 23; ++y) {
        std::string name = s.Text(7, y, 12);
        // For a blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased and the loop ends at the first free row.
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty()) break;
        namen.push_back(name);
    }
    return namen;
}

// Answers the parameter dialog: S, the sort letter, J; waits for the new list.
void SortierungWaehlen(TmuxSitzung& s, const std::string& buchstabe) {
    s.Taste("F2");
    ASSERT_TRUE(s.WartenAuf("OK? J/N/P/D/S"));
    s.Tippen("s");
    ASSERT_TRUE(s.WartenAuf("G = Größe"));
    s.Tippen(buchstabe);
    // The J must not be typed while the sort prompt is still open, or it would be taken as a sort
    // letter. The last wait keeps callers from reading rows the dialog still covers.
    ASSERT_TRUE(s.WartenBisWeg("G = Größe"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenBisWeg("OK? J/N/P/D/S"));
}

// Starts vq-verz on four files and one directory. The files differ in size, date and name, so each
// sort order has just one right result for them. They are laid out before the start, with fixed
// times, so that whole rows can be compared. If an ASSERT in SetUp fails, the test body does not
// run.
struct VerzeichnisE2e : ::testing::Test {
    TmuxSitzung s;
    void SetUp() override {
        s.Datei("NET1.KNT", std::string(1234, 'n'), Ortszeit(1995, 3, 5, 9, 5, 0));
        s.Datei("README", std::string(10, 'r'), Ortszeit(2024, 12, 31, 23, 59, 58));
        s.Datei(".versteckt", std::string(5, 'v'), Ortszeit(2001, 1, 2, 3, 4, 6));
        s.Datei("ZWEI.TXT", std::string(77, 'z'), Ortszeit(1999, 7, 8, 10, 11, 12));
        s.Unterverzeichnis("UNTER");
        ASSERT_TRUE(s.Starten("vq-verz"));
        ASSERT_TRUE(s.WartenAuf("ESC = Ende"));
    }
};

}  // namespace

TEST_F(VerzeichnisE2e, ZeigtUeberschriftAnzahlUndZeilen) {
    // The line character takes several bytes in UTF-8, so std::string(67, c) cannot repeat it. 67
    // of them and the two corners make the 69 columns.
    EXPECT_EQ(
        s.Text(6, 1, 69), "╔" + [] {
            std::string r;
            for (int i = 0; i < 67; ++i) r += "═";
            return r;
        }() + "╗");
    // The heading takes columns 7 to 52, and the count follows directly at 53.
    EXPECT_EQ(s.Text(7, 2, 46), Links("Inhaltsverzeichnis von " + s.Verzeichnis() + "/*.*", 46));
    EXPECT_EQ(s.Text(53, 2, 20), "         5 Datei(en)");
    EXPECT_EQ(s.Text(7, 3, 67), "Dateiname      Attribut       Datum             Zeit         Größe ");
    EXPECT_EQ(s.Text(7, 24, 66), "Scrollen mit Cursortasten     -    F1 = Hilfe    -     ESC = Ende ");

    // Unsorted: the rows in the order of the directory; find each by name.
    auto zeile = [&](const std::string& name) -> std::string {
        // The thirteenth column is compared too: it must be blank, so a longer name with the same
        // beginning does not match. A missing name comes back as a text that names it in the
        // failure message.
        for (int y = 4; y <= 23; ++y)
            if (s.Text(7, y, 13) == Links(name, 13)) return s.Text(7, y, 66);
        return "(" + name + " fehlt)";
    };
    EXPECT_EQ(zeile("NET1.KNT"), "NET1.KNT          A         05.03.1995        09:05:00        1234");
    EXPECT_EQ(zeile("README"), "README            A         31.12.2024        23:59:58          10");
    EXPECT_EQ(zeile(".versteckt"), ".versteckt       HA         02.01.2001        03:04:06           5");
    EXPECT_EQ(zeile("ZWEI.TXT"), "ZWEI.TXT          A         08.07.1999        10:11:12          77");
    // Only the <DIR> part is compared, because the directory's date is the time of the test run.
    EXPECT_EQ(zeile("UNTER").substr(12, 12), "       <DIR>");
    // Five entries fill rows 4 to 8, so a blank row 9 shows that nothing else, such as "..", is
    // listed.
    EXPECT_EQ(s.Text(7, 9, 66), std::string(66, ' '));
}

TEST_F(VerzeichnisE2e, F2AendertDieSortierung) {
    SortierungWaehlen(s, "g");
    // By size; the directory's own size depends on the file system.
    auto namen = ListenNamen(s);
    // The count is checked before UNTER is taken out, since std::erase would also accept a list
    // without it.
    ASSERT_EQ(namen.size(), 5u) << s.LetzterBildschirm();
    std::erase(namen, "UNTER");
    EXPECT_EQ(namen, (std::vector<std::string>{".versteckt", "README", "ZWEI.TXT", "NET1.KNT"}));

    SortierungWaehlen(s, "n");
    EXPECT_EQ(ListenNamen(s), (std::vector<std::string>{".versteckt", "NET1.KNT", "README", "UNTER", "ZWEI.TXT"}));

    SortierungWaehlen(s, "d");
    namen = ListenNamen(s);
    std::erase(namen, "UNTER");  // made just now
    EXPECT_EQ(namen, (std::vector<std::string>{"NET1.KNT", "ZWEI.TXT", ".versteckt", "README"}));

    SortierungWaehlen(s, "e");  // KNT, "REA" for README, TXT, "UNT", "versteckt"
    EXPECT_EQ(ListenNamen(s), (std::vector<std::string>{"NET1.KNT", "README", "ZWEI.TXT", "UNTER", ".versteckt"}));
}

TEST_F(VerzeichnisE2e, F1UndF3ZeigenIhreBoxen) {
    // Row 18 lies under both boxes, whose area begins further up. Its text from before tells when
    // a box is gone; Zeile counts from 1, the vector z from 0, hence z[17].
    const std::string liste = s.Zeile(18);
    s.Taste("F1");
    ASSERT_TRUE(s.WartenAuf("Attribute:"));
    EXPECT_EQ(s.Text(2, 17, 54), "Attribute:                            Funktionstasten:");
    EXPECT_EQ(s.Text(2, 19, 60), "H = Hidden (versteckte Datei)         F2 = Parameter-Eingabe");
    EXPECT_EQ(s.Text(51, 23, 19), "Bitte Taste drücken");
    EXPECT_EQ(s.Text(1, 16, 1), "╔");
    s.Tippen("x");
    ASSERT_TRUE(s.WartenBis([&](const auto& z) { return z[17] == liste; }, "Liste wieder da"));

    s.Taste("F3");
    ASSERT_TRUE(s.WartenAuf("Platten-Belegung:"));
    // The label takes 12 columns, and the 1 is for the closing slash. The sizes below depend on
    // the disk, so only their labels are compared.
    EXPECT_EQ(s.Text(2, 19, 12 + static_cast<int>(s.Verzeichnis().size()) + 1), "  Directory " + s.Verzeichnis() + "/");
    EXPECT_EQ(s.Text(2, 20, 17), "  gesamte Platte ");
    EXPECT_EQ(s.Text(2, 21, 15), "  davon belegt ");
    EXPECT_EQ(s.Text(2, 22, 12), "        frei");
    EXPECT_NE(s.Zeile(19).find(" Bytes"), std::string::npos);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenBis([&](const auto& z) { return z[17] == liste; }, "Liste wieder da"));
}

TEST_F(VerzeichnisE2e, BlaetternMitDenCursortasten) {
    // The leading zero makes the order by name the order by number. The files appear while the
    // program is running; the wait for 55 (5 + 50) proves that the list has been read anew.
    for (int i = 1; i <= 50; ++i) s.Datei("D" + std::string(i < 10 ? "0" : "") + std::to_string(i), "d");
    SortierungWaehlen(s, "n");  // 55 entries: .versteckt, D01..D50, NET1.KNT, README, UNTER, ZWEI.TXT
    ASSERT_TRUE(s.WartenAuf("55 Datei(en)"));
    auto oben = [&](const std::string& name) {
        return s.WartenBis([&](const auto&) { return s.Text(7, 4, 12) == Links(name, 12); }, "oben " + name);
    };
    // A page moves by 18 entries although 20 rows are visible, so two rows stay in view: from
    // entry 1 to 19. The next page would start at 37 and is held at 36, which puts the last entry
    // on row 23.
    s.Taste("NPage");
    ASSERT_TRUE(oben("D18"));  // entry 19
    s.Taste("NPage");
    ASSERT_TRUE(oben("D35"));  // the last page starts at 55 - 19 = 36
    EXPECT_EQ(s.Text(7, 23, 8), "ZWEI.TXT");
    // Down has no effect on the last page, so Up leads from 36 to 35, which is D34. Had Down
    // scrolled on, Up would only return to D35.
    s.Taste("Down");
    s.Taste("Up");
    ASSERT_TRUE(oben("D34"));
    // 35 - 18 = 17 is D16; the next page up would reach -1 and stops at the first entry.
    s.Taste("PPage");
    ASSERT_TRUE(oben("D16"));
    s.Taste("PPage");
    ASSERT_TRUE(oben(".versteckt"));
}

TEST_F(VerzeichnisE2e, EscEndetMitExitcodeNull) {
    // Exitcode is -1 as long as the program runs, so the 0 after Escape is a real result and not a
    // preset.
    EXPECT_FALSE(s.Beendet());
    EXPECT_EQ(s.Exitcode(), -1);
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

TEST(VerzeichnisE2eMuster, EinArgumentIstDasSuchmuster) {
    TmuxSitzung s;
    s.Datei("TEXT.DOC", "1");
    s.Datei("TEXT", "22");
    s.Datei("ANDERS.TXT", "333");
    // A pattern without an extension also matches names that have one: TEXT and TEXT.DOC make the
    // two files.
    ASSERT_TRUE(s.Starten("vq-verz", {"TEXT"}));
    ASSERT_TRUE(s.WartenAuf("Datei(en)"));
    EXPECT_EQ(s.Text(53, 2, 20), "         2 Datei(en)");
    EXPECT_FALSE(s.Enthaelt("ANDERS.TXT"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

// "vq-verz plaene": the directory is listed whole; after Esc its list stays
// at the shell prompt as plain lines, on the terminal's normal screen.
TEST(VerzeichnisE2eMuster, VerzeichnisAlsParameterUndDieListeBleibtStehen) {
    TmuxSitzung s;
    s.Datei("plaene/NETA1.KNT", std::string(26, 'n'), Ortszeit(1995, 3, 5, 9, 5, 0));
    s.Datei("plaene/README", "r");
    s.Datei("DRAUSSEN.TXT", "d");
    ASSERT_TRUE(s.Starten("vq-verz", {"plaene"}));
    ASSERT_TRUE(s.WartenAuf("Datei(en)"));
    // The heading: the directory and the mask, a long path cut in front.
    const std::string voll = "Inhaltsverzeichnis von " + s.Verzeichnis() + "/plaene/*.*";
    const std::string kopf = s.Text(7, 2, 46);
    // The length of the session's path decides which form appears. In the shortened one
    // "Inhaltsverzeichnis von " (23) and "..." (3) take 26 columns, and the other 20 must be the
    // end of the full heading.
    EXPECT_TRUE(kopf == Links(voll, 46) ||
                (kopf.starts_with("Inhaltsverzeichnis von ...") && voll.ends_with(kopf.substr(26))))
        << kopf;
    // The first form alone would also accept a long path cut at the back; this check demands that
    // the mask is still visible.
    EXPECT_TRUE(kopf.ends_with("/plaene/*.*") || kopf.ends_with("/plaene/*.* ")) << kopf;
    EXPECT_EQ(s.Text(53, 2, 20), "         2 Datei(en)");
    EXPECT_FALSE(s.Enthaelt("DRAUSSEN.TXT"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    // From here on the screen is that of the shell after the program has ended; the heading read
    // earlier must show up there unchanged.
    ASSERT_TRUE(s.WartenAuf("NETA1.KNT         A         05.03.1995        09:05:00          26"));
    EXPECT_TRUE(s.Enthaelt(kopf));
    EXPECT_TRUE(s.Enthaelt("README"));
    // Plain lines: no colour is left on the screen.
    EXPECT_EQ(s.BildMitFarben().find("\x1b["), std::string::npos) << s.BildMitFarben();
}

TEST(VerzeichnisE2eMuster, FehlenderPfadWirdGenannt) {
    TmuxSitzung s;
    ASSERT_TRUE(s.Starten("vq-verz", {"gibt/es/nicht/"}));
    ASSERT_TRUE(s.WartenAuf("Datei(en)"));
    // The message stands in the first list row, in place of an entry. A missing directory is not
    // an error for the exit code, which stays 0.
    EXPECT_EQ(s.Text(7, 4, 26), "Verzeichnis nicht gefunden");
    EXPECT_FALSE(s.Enthaelt("Keine Einträge"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

// A directory that is there but cannot be read is not shown as empty: the
// list names it unreadable, with the reason (as user nobody; only as root).
TEST(VerzeichnisE2eMuster, UnlesbaresVerzeichnisWirdGemeldet) {
    if (::geteuid() != 0) GTEST_SKIP() << "Nur als root: der Test laeuft das Programm als Benutzer nobody";
    if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv fehlt: kein Wechsel zu Benutzer nobody";
    TmuxSitzung s;
    s.Unterverzeichnis("ZU");
    s.Datei("ZU/GEHEIM.TXT", "x", Ortszeit(2020, 1, 2, 3, 4, 5));
    namespace fs = std::filesystem;
    // User nobody must be able to enter the session's directory, so others may read and search it;
    // only ZU is closed to everyone but its owner, root. Without the first call the run could fail
    // before it reaches ZU.
    fs::permissions(s.Verzeichnis(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(s.Verzeichnis() + "/ZU", fs::perms::owner_all);
    // setpriv gives up root's user and group and then runs vq-verz in its place; as root the
    // program could read ZU in spite of its permissions. Clearing the supplementary groups keeps
    // them from granting access. The program's own directory must be reachable for that user as
    // well.
    ASSERT_TRUE(s.StartenPfad("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                   std::string(VQ_BINAERVERZEICHNIS) + "/vq-verz", "ZU"}));
    ASSERT_TRUE(s.WartenAuf("Datei(en)"));
    EXPECT_EQ(s.Text(7, 4, 44), "Verzeichnis nicht lesbar: Keine Berechtigung") << s.LetzterBildschirm();
    EXPECT_FALSE(s.Enthaelt("Keine Einträge"));
    s.Taste("Escape");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}
