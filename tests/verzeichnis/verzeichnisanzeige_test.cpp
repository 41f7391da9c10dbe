#include "verzeichnis/verzeichnisanzeige.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/goldbild.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;
using vq::test::Ortszeit;

namespace {

struct AnzeigeTest : ::testing::Test {
    test::Arbeitsverzeichnis arbeit;
    // The screen b refers to the platform inside k, so k is declared first: members are built in
    // this order and destroyed in reverse, which keeps the platform alive as long as the screen.
    std::unique_ptr<KopflosePlattform> k = std::make_unique<KopflosePlattform>();
    std::unique_ptr<Bildschirm> b = std::make_unique<Bildschirm>(k->p);

    // A fresh screen and key script, for the next run of the program.
    Kopflos& Neu() {
        // The old screen has to go before the platform it refers to is replaced. References from
        // an earlier V() or Tasten() are dead after this call, so results of the previous run must
        // be copied out first.
        b.reset();
        k = std::make_unique<KopflosePlattform>();
        b = std::make_unique<Bildschirm>(k->p);
        return k->kopflos;
    }
    // Adds to the script of the current platform. After Neu() it names the same object that Neu()
    // returned, so a long script can be split over two statements.
    Kopflos& Tasten() { return k->kopflos; }
    Videospeicher& V() { return k->p.video; }

    void Datei(const std::string& name, std::size_t groesse, long long mtime = Ortszeit(1995, 3, 5, 9, 5, 0)) {
        std::ofstream(name, std::ios::binary) << std::string(groesse, 'x');
        struct timespec t[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), t, 0), 0);
    }
    int Starten(const std::vector<std::string>& argumente = {}, std::uint32_t frei = 1'000'000) {
        BildschirmInit(*b);
        return VerzeichnisProgramm(*b, argumente, frei);
    }
    // Runs the program until its key script is used up: the screen is then
    // as the program shows it while it waits for the next key.
    void BisZumWarten(const std::vector<std::string>& argumente = {}, std::uint32_t frei = 1'000'000) {
        EXPECT_THROW(Starten(argumente, frei), SkriptLeer);
    }
    std::string Text(int x, int y, int laenge) { return ZeileText(V(), y, x, laenge); }
    // The temporary directory's name, in golden screens a text of its length.
    test::Goldersatz Ersatz() const { return {{arbeit.pfad, "<" + std::string(arbeit.pfad.size() - 2, '.') + ">"}}; }
    // The heading shows this path and mask, or, when they are too long for
    // it, their end after "...".
    ::testing::AssertionResult UeberschriftZeigt(const std::string& pfadMaske) {
        const std::string vorn = "Inhaltsverzeichnis von ";
        const std::string kopf = OhneEndLeerzeichen(Text(7, 2, 46));
        const bool ganz = kopf == vorn + pfadMaske;
        const bool gekuerzt =
            kopf.size() == 46 && kopf.starts_with(vorn + "...") && pfadMaske.ends_with(kopf.substr(vorn.size() + 3));
        if (ganz || gekuerzt) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "Überschrift \"" << kopf << "\" für " << pfadMaske;
    }
    // The list row with this name at its start (0 when none).
    int ZeileMit(const std::string& name) {
        const auto spalten = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
        for (int y = 4; y <= 23; ++y)
            if (Text(7, y, static_cast<int>(spalten) + 1) == name + " ") return y;
        return 0;
    }
    std::array<std::uint8_t, VideospeicherGroesse> Speicher() const {
        std::array<std::uint8_t, VideospeicherGroesse> s{};
        std::copy(k->p.video.Bytes(), k->p.video.Bytes() + VideospeicherGroesse, s.begin());
        return s;
    }
};

}  // namespace

// Frame, heading with the count, the column titles and the key line
// (inverse), one row per entry (a directory as <DIR>), the rest empty.
TEST_F(AnzeigeTest, ListeZeigtRahmenUeberschriftAnzahlUndZeilen) {
    Datei("NET1.KNT", 1234);
    Datei("README", 10, Ortszeit(2024, 12, 31, 23, 59, 58));
    std::filesystem::create_directory("UNTER");
    const long long zeit = Ortszeit(1995, 3, 6, 10, 0, 0);
    struct timespec t[2] = {{static_cast<time_t>(zeit), 0}, {static_cast<time_t>(zeit), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "UNTER", t, 0), 0);
    // Sorted by name through the dialog (F2, S, N, J), so that the rows stand in one order.
    Tasten().Drueck(tasten::F(2)).Tippen("s").Tippen("n").Tippen("j").Drueck(tasten::Esc);
    ASSERT_EQ(Starten(), 0);
    const std::string kopf = "Inhaltsverzeichnis von " + arbeit.pfad + "/*.*";
    ASSERT_LE(kopf.size(), 46u) << "temporary directory name too long for this check";
    // A directory's size depends on the file system: its field is compared blank.
    const std::string unter = ZeileText(V(), ZeileMit("UNTER"));
    const std::size_t feld = unter.find("10:00:00") + 8;
    const std::string groesse = unter.substr(feld, unter.find(" ║", feld) - feld);
    test::Goldersatz ersatz = Ersatz();
    ersatz.push_back({"10:00:00" + groesse, "10:00:00" + std::string(groesse.size(), ' ')});
    EXPECT_TRUE(test::GoldbildGleich(V(), "verzeichnis/golden/verzeichnisliste.txt", ersatz));
    EXPECT_EQ(V().cursorform, Cursorform::Normal);  // the shape is given back at the end
}

// A directory that exists but has no match for the mask still gets its count of 0, and the message
// takes the first list row.
TEST_F(AnzeigeTest, LeeresVerzeichnisZeigtKeineEintraege) {
    Tasten().Drueck(tasten::Esc);
    ASSERT_EQ(Starten({"*.XYZ"}), 0);
    EXPECT_EQ(Text(7, 4, 14), "Keine Einträge");
    EXPECT_EQ(Text(53, 2, 20), "         0 Datei(en)");
}

// The typed x lands in the key field at column 73 of row 24. After it and after Insert, the field
// must be blank again and the cursor still hidden.
TEST_F(AnzeigeTest, GetipptesZeichenBleibtNichtStehen) {
    Datei("A", 1);
    Tasten().Tippen("x").Drueck(tasten::Einfg);
    BisZumWarten();
    EXPECT_EQ(V().cursorform, Cursorform::Versteckt);
    EXPECT_EQ(Text(73, 24, 1), " ");
}

TEST_F(AnzeigeTest, SortierungUeberDenDialogUndBlaettern) {
    // Names are padded to two digits so that text order equals number order. Sizes run against the
    // names: F01 has 99 bytes and F25 has 75, so sorting by size gives the reverse order.
    for (int i = 25; i >= 1; --i) Datei((i < 10 ? "F0" : "F") + std::to_string(i), static_cast<std::size_t>(100 - i));
    // F2, S: sort order N, J; then one page down (limited to 25 - 19 = 6) and one line up.
    Tasten().Drueck(tasten::F(2)).Tippen("s").Tippen("n").Tippen("j").Drueck(tasten::BildRunter).Drueck(tasten::Hoch);
    BisZumWarten();
    // The page down stops at top entry 6 and the line up makes it 5, so the 20 rows show F05 to
    // F24.
    EXPECT_EQ(Text(7, 4, 3), "F05");
    EXPECT_EQ(Text(7, 23, 3), "F24");

    // By size, the smallest first; one line down.
    Neu().Drueck(tasten::F(2)).Tippen("S").Tippen("g").Tippen("J").Drueck(tasten::Runter);
    BisZumWarten();
    // The order is now F25, F24 and so on. One line down puts entry 2, F24, on top and entry 21,
    // F05, at the bottom.
    EXPECT_EQ(Text(7, 4, 3), "F24");
    EXPECT_EQ(Text(7, 23, 3), "F05");
}

// The dialog's frame starts at column 5, row 3, so its window position 1,1 is screen position 6,4.
// Three runs show the dialog when opened, with the sort choices, and after a choice was made.
TEST_F(AnzeigeTest, DialogZeigtPfadMaskeSortierungUndAntworten) {
    Datei("A.TXT", 1);
    Tasten().Drueck(tasten::F(2));
    BisZumWarten({"*.TXT"});
    EXPECT_EQ(Text(5, 3, 1), "╔");
    EXPECT_EQ(Text(75, 15, 1), "╝");
    EXPECT_EQ(Text(6, 4, 69), LinksBuendig("Pfad-Name:   " + arbeit.pfad + "/", 69));
    EXPECT_EQ(Text(6, 5, 20), "Datei-Maske: *.TXT  ");
    EXPECT_EQ(Text(6, 6, 24), "Sortierung:  unsortiert ");
    EXPECT_EQ(Text(6, 8, 14), "OK? J/N/P/D/S ");
    EXPECT_EQ(Text(6, 10, 52), LinksBuendig("J = alles OK", 52));
    EXPECT_EQ(Text(6, 14, 21), "S = Sortierung ändern");
    EXPECT_EQ(V().cursorform, Cursorform::Normal);
    EXPECT_EQ(V().AbsolutX(), 20);  // the answer field after the prompt
    EXPECT_EQ(V().AbsolutY(), 8);

    Neu().Drueck(tasten::F(2)).Tippen("s");
    BisZumWarten({"*.TXT"});
    EXPECT_EQ(Text(6, 10, 22), "Sortierung:  N = Name ");
    EXPECT_EQ(Text(6, 13, 22), "             G = Größe");
    // The sort choices have one line fewer than the answers. The fifth row must be wiped, or "S =
    // Sortierung ändern" would stay under them.
    EXPECT_EQ(Text(6, 14, 51), std::string(51, ' '));
    EXPECT_EQ(V().AbsolutX(), 19);  // the sort field
    EXPECT_EQ(V().AbsolutY(), 6);

    Neu().Drueck(tasten::F(2)).Tippen("s").Tippen("e");
    BisZumWarten({"*.TXT"});
    EXPECT_EQ(Text(6, 6, 24), "Sortierung:  Extension  ");
    EXPECT_EQ(Text(6, 10, 12), "J = alles OK");  // the answers again
}

TEST_F(AnzeigeTest, MaskeOhnePunktBekommtSternUndLeereMaskeWirdAlles) {
    Datei("TEXT.DOC", 1);
    Datei("TEXT", 2);
    Datei("ANDERS.TXT", 3);
    Tasten().Drueck(tasten::F(2)).Tippen("d").Tippen("TEXT").Drueck(tasten::Enter);
    BisZumWarten();
    EXPECT_EQ(Text(6, 5, 20), "Datei-Maske: TEXT.* ");
    Neu().Drueck(tasten::F(2)).Tippen("d").Tippen("TEXT").Drueck(tasten::Enter).Tippen("j");
    BisZumWarten();
    // The heading keeps its 46 places before the count.
    EXPECT_TRUE(UeberschriftZeigt(arbeit.pfad + "/TEXT.*"));
    EXPECT_EQ(Text(53, 2, 10), "         2");
    EXPECT_EQ(ZeileMit("ANDERS.TXT"), 0);

    // Started with TEXT (TEXT.*): delete the whole mask and take the empty field.
    Neu().Drueck(tasten::F(2)).Tippen("D").Drueck(tasten::Entf, 12).Drueck(tasten::Enter).Tippen("J");
    BisZumWarten({"TEXT"});
    EXPECT_EQ(Text(53, 2, 10), "         3");
    EXPECT_NE(ZeileMit("ANDERS.TXT"), 0);
}

TEST_F(AnzeigeTest, NeueMaskeUeberschreibtEineLaengereGanz) {
    // A mask from the command line may be longer than the field.
    Tasten().Drueck(tasten::F(2)).Tippen("d").Drueck(tasten::Enter);
    BisZumWarten({"*.laengeendung"});
    // The old mask has 14 characters and the new one 3, so blanks must be written over the rest
    // even beyond the 12 columns of the field.
    EXPECT_EQ(Text(19, 5, 16), "*.*             ");
    // A 12-character mask gets ".*": the field shows the mask in use.
    Neu().Drueck(tasten::F(2)).Tippen("d").Tippen("abcdefghijkl");
    BisZumWarten();
    EXPECT_EQ(Text(19, 5, 15), "abcdefghijkl.* ");
}

TEST_F(AnzeigeTest, PfadMitLaufwerkWirdOhneLaufwerkGenommen) {
    std::filesystem::create_directory("sub");
    Datei("sub/DRIN.TXT", 1);
    Datei("DRAUSSEN.TXT", 1);
    Tasten().Drueck(tasten::F(2)).Tippen("P").Tippen("D:" + arbeit.pfad + "\\sub").Drueck(tasten::Enter).Tippen("J");
    BisZumWarten();
    EXPECT_TRUE(UeberschriftZeigt(arbeit.pfad + "/sub/*.*"));
    EXPECT_NE(ZeileMit("DRIN.TXT"), 0);
    EXPECT_EQ(ZeileMit("DRAUSSEN.TXT"), 0);
}

// One letter corrected in the middle of the path: End, Enter keeps the rest of it.
TEST_F(AnzeigeTest, PfadMitEndeUndEnterGanzBehalten) {
    std::filesystem::create_directory("sab");
    std::filesystem::create_directory("sub");
    Datei("sub/DRIN.TXT", 1);
    const int bisA = static_cast<int>(arbeit.pfad.size()) + 2;
    Tasten()
        .Drueck(tasten::F(2))
        .Tippen("p")
        .Drueck(tasten::Rechts, bisA)
        .Tippen("u")
        .Drueck(tasten::Ende)
        .Drueck(tasten::Enter);
    Tasten().Tippen("j");
    BisZumWarten({arbeit.pfad + "/sab/*.*"});
    EXPECT_TRUE(UeberschriftZeigt(arbeit.pfad + "/sub/*.*"));
    EXPECT_NE(ZeileMit("DRIN.TXT"), 0) << BildschirmText(V());
}

TEST_F(AnzeigeTest, LeererPfadNimmtDenBisherigenUndFehlenderPfadWirdGenannt) {
    Datei("DA.TXT", 1);
    // Fifty deletions empty the path field completely, as it is 50 columns wide. The first run
    // checks what the dialog shows afterwards, the second that the list is still read from there.
    Tasten().Drueck(tasten::F(2)).Tippen("p").Drueck(tasten::Entf, 50).Drueck(tasten::Enter);
    BisZumWarten();
    EXPECT_EQ(Text(19, 4, static_cast<int>(arbeit.pfad.size()) + 2), arbeit.pfad + "/ ");
    Neu().Drueck(tasten::F(2)).Tippen("p").Drueck(tasten::Entf, 50).Drueck(tasten::Enter).Tippen("j");
    BisZumWarten();
    EXPECT_NE(ZeileMit("DA.TXT"), 0);

    Neu().Drueck(tasten::F(2)).Tippen("p").Tippen("/gibt/es/nicht").Drueck(tasten::Enter).Tippen("j");
    BisZumWarten();
    EXPECT_EQ(Text(7, 2, 39), "Inhaltsverzeichnis von /gibt/es/nicht/*");
    EXPECT_EQ(Text(53, 2, 10), "         0");
    EXPECT_EQ(Text(7, 4, 27), "Verzeichnis nicht gefunden ");
}

// A directory as the only parameter is listed whole; a path that does not
// exist says so.
TEST_F(AnzeigeTest, VerzeichnisAlsParameter) {
    std::filesystem::create_directory("plaene");
    Datei("plaene/NETA1.KNT", 26);
    Datei("plaene/README", 3);
    Datei("DRAUSSEN.TXT", 1);
    for (const std::string& parameter : {std::string("plaene"), std::string("plaene/"), arbeit.pfad + "/plaene"}) {
        Neu().Drueck(tasten::Esc);
        ASSERT_EQ(Starten({parameter}), 0);
        EXPECT_TRUE(UeberschriftZeigt(arbeit.pfad + "/plaene/*.*")) << parameter;
        EXPECT_EQ(Text(53, 2, 20), "         2 Datei(en)") << parameter;
        EXPECT_NE(ZeileMit("NETA1.KNT"), 0) << parameter;
        EXPECT_NE(ZeileMit("README"), 0) << parameter;
    }
    Neu().Drueck(tasten::Esc);
    ASSERT_EQ(Starten({"fehlt/"}), 0);
    EXPECT_EQ(Text(7, 4, 26), "Verzeichnis nicht gefunden");
    EXPECT_EQ(Text(53, 2, 20), "         0 Datei(en)");
}

// A size too long for its 12 places is shown in units and pushes nothing
// out of the row.
TEST_F(AnzeigeTest, GrosseDateiPasstInIhreSpalte) {
    // The program object is filled by hand and not run, so a size can be tested that no real file
    // could have here. The frame and the list window must be set first, because the page is
    // written relative to the window.
    Verzeichnisprogramm v(*b);
    BildschirmInit(*b);
    Verzeichniseintrag riesig;
    riesig.name = "RIESIG.IMG";
    riesig.attribut = AttrArchiv;
    riesig.groesse = 4'398'046'511'104'000;  // 4000 TiB
    v.liste.eintraege = {riesig};
    RahmenFenster(*b, 6, 1, 74, 25);
    Fenster(*b, 7, 1, 73, 25);
    ListenSeiteZeigen(v);
    // In K the size would be 4294967296000, 13 digits and too long. In M it is 4194304000, which
    // with its unit fills the 12 places exactly; the blank after it is column 73.
    EXPECT_EQ(Text(61, 4, 13), "4194304000 M ");
    EXPECT_EQ(Text(74, 4, 1), "║") << "the frame stays";
}

TEST_F(AnzeigeTest, PfadUndMaskeMitUmlautenFindenDieDateien) {
    // Names on disk are UTF-8; the dialog shows and takes them in CP437.
    std::filesystem::create_directory("Übung");
    Datei("Übung/Öl.txt", 1);
    Datei("Übung/anders.txt", 2);
    Datei("DRAUSSEN.TXT", 3);
    Tasten().Drueck(tasten::F(2)).Tippen("p").Tippen(arbeit.pfad + "/Übung").Drueck(tasten::Enter).Tippen("j");
    BisZumWarten();
    EXPECT_NE(ZeileMit("Öl.txt"), 0) << BildschirmText(V());
    EXPECT_EQ(ZeileMit("DRAUSSEN.TXT"), 0);

    // The mask "Ö*" has no full stop and becomes "Ö*.*", which must still match "Öl.txt".
    Neu().Drueck(tasten::F(2)).Tippen("d").Tippen("Ö*").Drueck(tasten::Enter).Tippen("j");
    BisZumWarten({arbeit.pfad + "/Übung/*.*"});
    EXPECT_NE(ZeileMit("Öl.txt"), 0) << BildschirmText(V());
    EXPECT_EQ(ZeileMit("anders.txt"), 0);

    // Started with such a path: the dialog shows it, and Enter keeps it.
    Neu().Drueck(tasten::F(2));
    BisZumWarten({arbeit.pfad + "/Übung/Ö*.*"});
    // The 8 extra columns are "/Übung/" and one blank behind it.
    EXPECT_EQ(Text(19, 4, static_cast<int>(arbeit.pfad.size()) + 8), arbeit.pfad + "/Übung/ ");
    EXPECT_EQ(Text(19, 5, 5), "Ö*.* ");
    // N asks for path, mask and sort order in turn, so three times Enter accepts the values as
    // they are shown.
    Neu().Drueck(tasten::F(2)).Tippen("n").Drueck(tasten::Enter, 3).Tippen("j");
    BisZumWarten({arbeit.pfad + "/Übung/Ö*.*"});
    EXPECT_NE(ZeileMit("Öl.txt"), 0) << BildschirmText(V());
    EXPECT_EQ(ZeileMit("anders.txt"), 0);
}

TEST_F(AnzeigeTest, AndereAntwortAendertNichtsUndNurJSchliesst) {
    Datei("A.TXT", 1);
    // An unknown letter, an empty answer and Esc each lead back to the question; without a J the
    // dialog stays open.
    Tasten().Drueck(tasten::F(2)).Tippen("x").Drueck(tasten::Enter).Drueck(tasten::Esc);
    BisZumWarten();
    EXPECT_EQ(Text(6, 8, 14), "OK? J/N/P/D/S ");  // still in the dialog
    EXPECT_EQ(Text(6, 6, 24), "Sortierung:  unsortiert ");
}

TEST_F(AnzeigeTest, AttributHilfeZeigtIhreZeilen) {
    Tasten().Drueck(tasten::F(1));
    BisZumWarten();
    EXPECT_EQ(Text(1, 16, 1), "╔");
    EXPECT_EQ(Text(80, 24, 1), "╝");
    EXPECT_EQ(Text(2, 17, 54), "Attribute:                            Funktionstasten:");
    EXPECT_EQ(Text(2, 18, 48), "R = Read only (schreibgeschützt)      F1 = Hilfe");
    EXPECT_EQ(Text(2, 19, 60), "H = Hidden (versteckte Datei)         F2 = Parameter-Eingabe");
    EXPECT_EQ(Text(2, 20, 59), "S = System-Datei                      F3 = Platten-Belegung");
    EXPECT_EQ(Text(2, 21, 26), "A = Archiv (normale Datei)");
    EXPECT_EQ(Text(2, 22, 13), "D = Directory");
    EXPECT_EQ(Text(51, 23, 19), "Bitte Taste drücken");
}

// The sizes of the disk usage box are grouped by thousands and end in one
// column, followed by " Bytes".
TEST_F(AnzeigeTest, PlattenBelegungZeigtSummeUndPlatte) {
    Datei("A.TXT", 1000);
    Datei("B.TXT", 234);
    Tasten().Drueck(tasten::F(3));
    BisZumWarten();
    std::uint64_t frei = 0, gesamt = 0;
    ASSERT_TRUE(PlattenPlatz(arbeit.pfad, frei, gesamt));
    EXPECT_EQ(Text(1, 17, 1), "╔");
    EXPECT_EQ(Text(2, 18, 17), "Platten-Belegung:");
    EXPECT_EQ(Text(2, 19, 12 + static_cast<int>(arbeit.pfad.size()) + 1), "  Directory " + arbeit.pfad + "/");
    EXPECT_EQ(Text(2, 20, 17), "  gesamte Platte ");
    EXPECT_EQ(Text(2, 21, 15), "  davon belegt ");
    EXPECT_EQ(Text(2, 22, 12), "        frei");
    EXPECT_EQ(Text(51, 23, 19), "Bitte Taste drücken");
    // The number before " Bytes" in a row: digits in groups of three, split by full stops.
    auto zahl = [&](int y) {
        const std::string zeile = Text(2, y, 78);
        const std::size_t ende = zeile.find(" Bytes");
        EXPECT_NE(ende, std::string::npos) << y;
        const std::size_t anfang = zeile.rfind(' ', ende - 1) + 1;
        const std::string text = zeile.substr(anfang, ende - anfang);
        EXPECT_TRUE(std::regex_match(text, std::regex("[0-9]{1,3}(\\.[0-9]{3})*"))) << text;
        EXPECT_EQ(ende, 72u) << y << ": every number ends in column 72 of the box";
        std::string ziffern = text;
        ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '.'), ziffern.end());
        return std::stoull(ziffern);
    };
    EXPECT_EQ(Text(59, 19, 15), "          1.234");
    EXPECT_EQ(zahl(19), 1234u);
    EXPECT_EQ(zahl(20), gesamt);
    EXPECT_EQ(zahl(20), zahl(21) + zahl(22));  // total = used + free (free changes as other programs write)
}

TEST_F(AnzeigeTest, PlattenBelegungOhneDateisystemZeigtUnbekannt) {
    Tasten().Drueck(tasten::F(2)).Tippen("p").Tippen("/gibt/es/nicht").Drueck(tasten::Enter).Tippen("j");
    Tasten().Drueck(tasten::F(3));
    BisZumWarten();
    EXPECT_EQ(Text(59, 19, 21), "              0 Bytes");
    EXPECT_EQ(Text(59, 20, 21), "      unbekannt      ");
    EXPECT_EQ(Text(59, 22, 21), "      unbekannt      ");
}

// A long path in the heading is cut in front; its end and the mask as typed stay.
TEST_F(AnzeigeTest, UeberschriftMitLangemPfadZeigtDieMaske) {
    const std::string tief = "projekte_der_baustelle/NETZ";
    std::filesystem::create_directories(tief);
    Datei(tief + "/NETA1.KNT", 26);
    Tasten().Drueck(tasten::Esc);
    ASSERT_EQ(Starten({tief + "\\*.KNT"}), 0);
    const std::string kopf = OhneEndLeerzeichen(Text(7, 2, 46));
    EXPECT_TRUE(kopf.starts_with("Inhaltsverzeichnis von ...")) << kopf;
    EXPECT_TRUE(kopf.ends_with("/NETZ/*.KNT")) << kopf;
    EXPECT_EQ(Text(53, 2, 20), "         1 Datei(en)");
}

TEST_F(AnzeigeTest, BoxenStellenDenBildschirmWiederHer) {
    Datei("A.TXT", 100);
    std::filesystem::create_directory("UNTER");
    Tasten().Drueck(tasten::Esc);
    Starten();
    const auto vorher = Speicher();
    // F1 is closed with q, F3 with the first Esc, the dialog with j, and the last Esc ends the
    // program. The screen must then equal, byte for byte, that of a run without boxes.
    Neu().Drueck(tasten::F(1)).Tippen("q").Drueck(tasten::F(3)).Drueck(tasten::Esc);
    Tasten().Drueck(tasten::F(2)).Tippen("j").Drueck(tasten::Esc);
    EXPECT_EQ(Starten(), 0);
    EXPECT_TRUE(Speicher() == vorher) << BildschirmText(V());
}

TEST_F(AnzeigeTest, OhneSpeicherFuerDieBoxenMeldenUndDieListeNeuZeichnen) {
    Datei("A.TXT", 1);
    Tasten().Drueck(tasten::Esc);
    Starten();
    const auto sauber = Speicher();

    Neu();
    // No key is queued, so the run stops at the first notice, before a list has been drawn.
    BisZumWarten({}, 100);
    EXPECT_EQ(Text(1, 25, 28), "Fehler:   Nur 100 Bytes frei");
    EXPECT_EQ(Text(58, 25, 20), "Bitte Taste drücken!");

    // Three boxes, three notices (each empties the type-ahead buffer, so the
    // script pauses before each key); then F1 without a buffer, and Esc.
    Neu().Pause(0).Tippen("a").Pause(0).Tippen("b").Pause(0).Tippen("c");
    Tasten().Drueck(tasten::F(1)).Tippen("x").Drueck(tasten::Esc);
    EXPECT_EQ(Starten({}, 100), 0);
    // The help box is wider than the list's frame. The comparison therefore also covers the
    // columns outside the frame, and row 25, where the notices stood.
    EXPECT_TRUE(Speicher() == sauber) << BildschirmText(V());
}

TEST_F(AnzeigeTest, EndeAnforderungVerlaesstAuchDenDialog) {
    Tasten().Drueck(tasten::F(2)).Ende();
    // The dialog has to close without a J, and the list behind it has to end too, for the run to
    // return 0.
    EXPECT_EQ(Starten(), 0);  // no key left: the program must not wait again
}
