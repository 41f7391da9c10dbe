/*
 * Tests the logic behind the directory list with no screen involved: turning an argument into a
 * search mask, splitting that mask, reading and sorting entries, formatting rows, and scrolling.
 * Tests that touch the disk use a fixture whose temporary directory is current, so they fill it
 * through relative names and read it back through the real file search. The others pass values
 * straight to the functions, many of them as tables of cases. Table loops use EXPECT and print the
 * case, so one failing row doesn't hide the rest.
 */
#include "verzeichnis/verzeichnisliste.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "plattform/cp437.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

// Packs a local time the way DOS does: year since 1980, month and day in the upper 16 bits, hour,
// minute and halved seconds in the lower. For 5.3.1995 09:05:00 the date half is 15*512 + 3*32 + 5
// = 7781 and the time half 9*2048 + 5*32 = 18592. With the date on top, plain integer order is
// time order. An odd second is lost in the halving, so callers that compare the text need even
// ones.
std::uint32_t Gepackt(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    const auto datum = static_cast<std::uint32_t>(((jahr - 1980) << 9) | (monat << 5) | tag);
    const auto zeit = static_cast<std::uint32_t>((stunde << 11) | (minute << 5) | (sekunde / 2));
    return (datum << 16) | zeit;
}

// Reduces a list to its names in list order, so a test can compare selection and order in one step
// and a failure prints both sequences.
std::vector<std::string> Namen(const Verzeichnisliste& l) {
    std::vector<std::string> n;
    for (const auto& e : l.eintraege) n.push_back(e.name);
    return n;
}

// A temporary directory that is current, with helpers to fill it.
struct VerzeichnisTest : ::testing::Test {
    test::Arbeitsverzeichnis arbeit;
    // Writes a file of exactly groesse bytes. The stream is a temporary that closes at the end of
    // its statement, before the time is set, so no late write can change the time again. An mtime
    // of 0 keeps the time of writing. The ASSERT leaves only this helper; the calling test runs
    // on.
    void Datei(const std::string& name, std::size_t groesse, long long mtime = 0) {
        std::ofstream(name, std::ios::binary) << std::string(groesse, 'x');
        if (mtime != 0) {
            struct timespec t[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), t, 0), 0);
        }
    }
    // Starts from a new list on each call, so the sum, the entries and the missing-directory flag
    // can't carry over from an earlier read.
    Verzeichnisliste Lesen(const std::string& muster, char sortierfolge) {
        Verzeichnisliste l;
        VerzeichnisLesen(l, muster, sortierfolge);
        return l;
    }
};

}  // namespace

TEST(Suchmuster, KommandozeileGibtMusterOderAlles) {
    const struct {
        std::vector<std::string> argumente;
        std::string muster;
    } faelle[] = {
        {{}, "*.*"},
        {{"TEXT"}, "TEXT.*"},
        {{"*.KNT"}, "*.KNT"},
        {{"C:\\DATEN\\NET?.*"}, "C:\\DATEN\\NET?.*"},
        {{"/tmp/liste"}, "/tmp/liste.*"},
        {{"A.TXT", "B.TXT"}, "*.*"},  // only a single argument is taken
    };
    for (const auto& f : faelle) EXPECT_EQ(SuchmusterAusKommandozeile(f.argumente), f.muster) << f.muster;
}

TEST_F(VerzeichnisTest, KommandozeileMitVerzeichnisListetEsGanz) {
    std::filesystem::create_directories("plaene/alt.2024");
    const struct {
        std::string argument, muster;
    } faelle[] = {
        {"plaene", "plaene/*.*"},
        {"plaene/", "plaene/*.*"},
        {arbeit.pfad + "/plaene", arbeit.pfad + "/plaene/*.*"},
        {"plaene/alt.2024", "plaene/alt.2024/*.*"},  // a full stop in a directory's name
        {"PLAENE", "PLAENE/*.*"},                    // found without regard to case
        {"plaene2", "plaene2.*"},                    // no such directory: a mask as before
    };
    for (const auto& f : faelle) EXPECT_EQ(SuchmusterAusKommandozeile({f.argument}), f.muster) << f.argument;
}

TEST(Zeilenformat, GroessenPassenInIhreSpalte) {
    const struct {
        std::uint64_t bytes;
        int breite;
        std::string text;
    } faelle[] = {
        {0, 12, "0"},
        {999'999'999'999, 12, "999999999999"},
        {1'000'000'000'000, 12, "976562500 K"},
        {1'000'000'000'000, 9, "953674 M"},
        {1'536, 3, "2 K"},  // rounded, not cut
        {1'023, 3, "1 K"},
        {18'446'744'073'709'551'615u, 12, "16777216 T"},
        {18'446'744'073'709'551'615u, 9, "16777216 T"},  // no unit beyond T: longer, never cut
    };
    // A size stays in bytes while it fits the width; otherwise the smallest unit that fits is
    // taken, in steps of 1024. 10^12 bytes are "976562500 K", 11 characters: that fits 12 places
    // but not 9, where "953674 M" is used. The largest 64-bit value would need 13 characters in G,
    // hence T.
    for (const auto& f : faelle) EXPECT_EQ(GroesseText(f.bytes, f.breite), f.text) << f.bytes << " " << f.breite;
    Verzeichniseintrag e;
    e.name = "GROSS.IMG";
    // 5*10^12 / 1024 gives "4882812500 K", exactly 12 characters. It fills the size column
    // completely, so no blank is left after the time and the row keeps its length.
    e.groesse = 5'000'000'000'000;
    const std::string zeile = EintragsZeile(e);
    EXPECT_EQ(zeile.size(), static_cast<std::size_t>(ZeilenBreite));
    EXPECT_TRUE(zeile.ends_with("00:00:004882812500 K")) << zeile;  // 12 places, as a 12-digit size has
}

// Dialog fields come padded with blanks, so trailing blanks are dropped first and a field of
// blanks counts as empty. A path then ends in one separator, and a backslash already there counts
// as one.
TEST(Suchmuster, MaskeUndPfadWieImDialog) {
    EXPECT_EQ(MaskeBereinigen("TEXT"), "TEXT.*");
    EXPECT_EQ(MaskeBereinigen(""), "*.*");
    EXPECT_EQ(MaskeBereinigen("        "), "*.*");
    EXPECT_EQ(MaskeBereinigen("*.KNT       "), "*.KNT");
    EXPECT_EQ(PfadBereinigen("/tmp/daten   "), "/tmp/daten/");
    EXPECT_EQ(PfadBereinigen("/tmp/daten/"), "/tmp/daten/");
    EXPECT_EQ(PfadBereinigen("C:\\DATEN\\"), "C:\\DATEN\\");
}

// The split gives an absolute path ending in a slash, a name, and an extension that keeps its full
// stop. Only the last full stop divides, so "archiv.tar.gz" becomes "archiv.tar" and ".gz", and a
// mask without one leaves the extension empty. Backslashes come out as slashes. "sub" is not
// created here, so resolving the path must not depend on it existing.
TEST_F(VerzeichnisTest, SuchmusterWirdVollerPfadMitNameUndErweiterung) {
    const std::string hier = arbeit.pfad + "/";
    const struct {
        std::string muster, pfad, name, erweiterung;
    } faelle[] = {
        {"*.*", hier, "*", ".*"},
        {"D:NET?.K*", hier, "NET?", ".K*"},  // a drive letter is dropped
        {"sub/../X*", hier, "X*", ""},       // ".." resolved
        {"sub\\liste.txt", hier + "sub/", "liste", ".txt"},
        {"C:\\tmp\\*.TXT", "/tmp/", "*", ".TXT"},
        {"archiv.tar.gz", hier, "archiv.tar", ".gz"},
    };
    for (const auto& f : faelle) {
        Verzeichniseinstellungen e;
        e.suchmuster = f.muster;
        SuchmusterZerlegen(e);
        EXPECT_EQ(e.pfad, f.pfad) << f.muster;
        EXPECT_EQ(e.name, f.name) << f.muster;
        EXPECT_EQ(e.erweiterung, f.erweiterung) << f.muster;
    }
}

// Keys are compared as text, so size and date are right-aligned in 12 places: "         999" then
// sorts before "        1234", because a blank is lower than a digit. An unknown sort order gives
// an empty key, which makes all entries equal.
TEST(Sortierschluessel, JeSortierfolge) {
    auto fund = [](std::string name, std::int32_t groesse = 0, std::uint32_t datumZeit = 0) {
        Fundeintrag f;
        f.name = std::move(name);
        f.groesse = groesse;
        f.datumZeit = datumZeit;
        return f;
    };
    const struct {
        Fundeintrag f;
        char folge;
        std::string schluessel;
    } faelle[] = {
        {fund("READ"), 'E', "REA"},  // no extension: its first three characters
        {fund("AB"), 'E', "AB"},
        {fund("NET1.KNT"), 'E', "KNT"},
        {fund("archiv.tar.gz"), 'E', "gz"},  // after the last full stop
        {fund("haupt.cpp2"), 'E', "cpp2"},
        {fund(".profile"), 'E', "profile"},
        {fund("archiv.tar.gz"), 'N', "archiv.tar.gz"},
        {fund("X", 1234), 'G', "        1234"},
        {fund("X", 0, 567890), 'D', "      567890"},
        {fund("X", 1234), ' ', ""},
        {fund("X", 1234), 0, ""},
        {fund("X", 1234), 'n', ""},  // only the capitals sort
    };
    for (const auto& f : faelle) EXPECT_EQ(Sortierschluessel(f.f, f.folge), f.schluessel) << f.f.name << " " << f.folge;
}

TEST_F(VerzeichnisTest, NachExtensionStehtEineDateiOhneErweiterungUnterIhrenErstenDreiZeichen) {
    Datei("B.TXT", 1);
    Datei("READ", 1);
    Datei("A.RAR", 1);
    Datei("C.BAT", 1);
    Datei("D.REB", 1);
    // The keys are BAT, RAR, REA, REB and TXT; READ has no extension, so its "REA" places it
    // between A.RAR and D.REB.
    EXPECT_EQ(Namen(Lesen("*.*", 'E')), (std::vector<std::string>{"C.BAT", "A.RAR", "READ", "D.REB", "B.TXT"}));
}

TEST_F(VerzeichnisTest, NachNameNachDatumUndNachGroesse) {
    Datei("b", 30, 800000000);
    Datei("C", 10, 700000000);
    Datei("a", 20, 900000000);
    // Capitals have lower codes than small letters, so "C" comes before "a".
    EXPECT_EQ(Namen(Lesen("*.*", 'N')), (std::vector<std::string>{"C", "a", "b"}));  // character codes
    EXPECT_EQ(Namen(Lesen("*.*", 'D')), (std::vector<std::string>{"C", "b", "a"}));  // oldest first
    EXPECT_EQ(Namen(Lesen("*.*", 'G')), (std::vector<std::string>{"C", "a", "b"}));
}

// Sorting must be stable. The order in which a directory yields its files depends on the file
// system, so the expected order is taken from a search of its own instead of being written down.
TEST_F(VerzeichnisTest, GleicheSchluesselBehaltenDieReihenfolgeDerSuche) {
    for (const char* n : {"eins", "zwei", "drei", "vier", "fuenf", "sechs"}) Datei(n, 7);
    Datei("klein", 1);
    // The order of the file search itself, without "." and "..".
    std::vector<std::string> gefunden;
    Dateisuche suche;
    // The filter drops every name that starts with a full stop, which is enough here because none
    // of the seven files does.
    for (bool ok = suche.Erste("*.*", AttrVerzeichnis); ok; ok = suche.Naechste())
        if (suche.Eintrag().name[0] != '.') gefunden.push_back(suche.Eintrag().name);
    ASSERT_EQ(gefunden.size(), 7u);
    EXPECT_EQ(Namen(Lesen("*.*", 0)), gefunden);
    std::vector<std::string> erwartet{"klein"};
    for (const auto& n : gefunden)
        if (n != "klein") erwartet.push_back(n);
    // "klein" has the smallest size and moves to the front; the six files of 7 bytes share one key
    // and must stay as they were found.
    EXPECT_EQ(Namen(Lesen("*.*", 'G')), erwartet);
}

TEST_F(VerzeichnisTest, PunktEintraegeFehlenVersteckteUndVerzeichnisseErscheinen) {
    Datei(".versteckt", 5);
    Datei("normal.txt", 11);
    std::filesystem::create_directory("unter");
    const Verzeichnisliste l = Lesen("*.*", 'N');
    ASSERT_EQ(Namen(l), (std::vector<std::string>{".versteckt", "normal.txt", "unter"}));
    // Masked to two bits, so other attribute bits don't matter: a leading full stop makes a file
    // hidden, and as an ordinary file it also carries the archive bit.
    EXPECT_EQ(l.eintraege[0].attribut & (AttrVersteckt | AttrArchiv), AttrVersteckt | AttrArchiv);
    EXPECT_EQ(AttributText(l.eintraege[2].attribut), "<DIR>");
    // The size of a directory depends on the file system, so the expected sum is built from the
    // entries read. It includes the directory's own size.
    std::uint64_t summe = 0;
    for (const auto& e : l.eintraege) summe += static_cast<std::uint64_t>(e.groesse);
    EXPECT_EQ(l.summe, summe);
}

TEST_F(VerzeichnisTest, MaskeUndPfadWaehlenAus) {
    std::filesystem::create_directory("sub");
    Datei("sub/A.TXT", 3);
    Datei("sub/B.DOC", 4);
    Datei("C.TXT", 5);
    const Verzeichnisliste l = Lesen(arbeit.pfad + "/sub/*.TXT", 'N');
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"A.TXT"}));
    EXPECT_EQ(l.summe, 3u);
}

TEST_F(VerzeichnisTest, NichtVorhandenerPfadGibtLeereListe) {
    Datei("A.TXT", 3);
    const Verzeichnisliste l = Lesen(arbeit.pfad + "/fehlt/*.*", 'N');
    EXPECT_EQ(l.Anzahl(), 0);
    EXPECT_EQ(l.summe, 0u);
    // The flag tells a missing directory from an existing one in which the mask matches nothing;
    // both give an empty list.
    EXPECT_TRUE(l.verzeichnisFehlt);
    EXPECT_FALSE(Lesen(arbeit.pfad + "/*.XYZ", 'N').verzeichnisFehlt);
}

// Ten of the 510 files are left out, and their bytes too: 500 * 2 = 1000. Which ones are missing
// depends on the search order, so only the count, the sum and the sorting are checked.
TEST_F(VerzeichnisTest, HoechstensFuenfhundertEintraegeGelesenGezaehltUndSummiert) {
    for (int i = 0; i < 510; ++i) Datei("D" + std::to_string(i), 2);
    const Verzeichnisliste l = Lesen("*.*", 'N');
    EXPECT_EQ(l.Anzahl(), ListenKapazitaet);
    EXPECT_EQ(l.summe, 1000u);
    EXPECT_TRUE(std::is_sorted(l.eintraege.begin(), l.eintraege.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
}

TEST(Zeilenformat, AttributText) {
    const struct {
        std::uint8_t attribut;
        std::string text;
    } faelle[] = {
        {AttrVerzeichnis, "<DIR>"},
        {AttrVerzeichnis | AttrDatentraeger, "<DIR>"},  // the volume bit is not shown
        {AttrNurLesen | AttrArchiv, "RA     "},
        {AttrArchiv, "A     "},
        {AttrVersteckt | AttrVerzeichnis, "HD     "},
        {AttrNurLesen | AttrVersteckt | AttrSystem | AttrVerzeichnis | AttrArchiv, "RHSDA     "},
        {0, "     "},
    };
    // "<DIR>" appears only when the directory bit stands alone, apart from the volume bit. With
    // any other bit set, the letters are shown in the order R, H, S, D, A, followed by five
    // blanks.
    for (const auto& f : faelle) EXPECT_EQ(AttributText(f.attribut), f.text) << int(f.attribut);
}

// The column has 12 places, counted in CP437 characters, not UTF-8 bytes. A longer name keeps its
// first 11 characters and ends in "~". Control characters become "?", so that a line break in a
// name can't upset the row.
TEST(Zeilenformat, NamensSpalte) {
    EXPECT_EQ(NamensSpalte("NET1.KNT"), "NET1.KNT    ");
    EXPECT_EQ(NamensSpalte("ABCDEFGH.TXT"), "ABCDEFGH.TXT");
    EXPECT_EQ(NamensSpalte("ABCDEFGHI.TXT"), "ABCDEFGHI.T~");
    EXPECT_EQ(NamensSpalte("Größe.txt"), std::string("Größe.txt   "_cp));  // UTF-8 name shown in CP437
    // The literal is split because the hex escape would otherwise take the following "e" as
    // another digit. The byte 0x94 can't begin a UTF-8 character, so this name is not converted.
    EXPECT_EQ(NamensSpalte("Gr\x94\xE1"
                           "e"),
              "Gr\x94\xE1"
              "e       ");  // CP437 bytes stay
    EXPECT_EQ(NamensSpalte("a\nb\a"), "a?b?        ");
}

TEST(Zeilenformat, GanzeZeileMitDatumZeitUndGroesse) {
    Verzeichniseintrag e;
    e.name = "NET1.KNT";
    e.attribut = AttrNurLesen | AttrArchiv;
    e.datumZeit = Gepackt(1995, 3, 5, 9, 5, 0);
    e.groesse = 1234;
    const std::string zeile = EintragsZeile(e);
    // The columns are 12, 12, 14, 16 and 12 wide, 66 in all. Only the name is left-aligned; the
    // attribute's five trailing blanks belong to its text.
    EXPECT_EQ(zeile,
              "NET1.KNT    "
              "     RA     "
              "    05.03.1995"
              "        09:05:00"
              "        1234");
    EXPECT_EQ(zeile.size(), static_cast<std::size_t>(ZeilenBreite));

    e.name = "UNTER";
    e.attribut = AttrVerzeichnis;
    e.datumZeit = Gepackt(2024, 12, 31, 23, 59, 58);
    e.groesse = 4096;
    EXPECT_EQ(EintragsZeile(e),
              "UNTER       "
              "       <DIR>"
              "    31.12.2024"
              "        23:59:58"
              "        4096");
}

// Each name is padded to 11 characters, so a shorter one fully covers a longer one drawn before it
// in the same place.
TEST(Zeilenformat, Sortierbezeichnung) {
    EXPECT_EQ(Sortierbezeichnung('N'), "Name       ");
    EXPECT_EQ(Sortierbezeichnung('E'), "Extension  ");
    EXPECT_EQ(Sortierbezeichnung('D'), "Datum      ");
    EXPECT_EQ(Sortierbezeichnung('G'), std::string("Größe      "_cp));
    EXPECT_EQ(Sortierbezeichnung(0), "unsortiert ");
    EXPECT_EQ(Sortierbezeichnung('X'), "unsortiert ");
}

namespace {
// Entries are left at their defaults, since these scrolling tests depend only on how many there
// are.
Verzeichnisliste ListeMit(int anzahl) {
    Verzeichnisliste l;
    l.eintraege.resize(static_cast<std::size_t>(anzahl));
    return l;
}
// The exit codes by their numbers.
constexpr Feldende Code(int n) { return static_cast<Feldende>(n); }
constexpr Feldende Hoch = Code(208), Links = Code(204), Runter = Code(202), BildHoch = Code(209),
                   BildRunter = Code(203);
}  // namespace

// The window shows 20 rows and obersteZeile counts from 1. Up to 20 entries fit at once, so it
// must stay at 1, even for an empty list.
TEST(Blaettern, ZwanzigEintraegeRollenNicht) {
    for (int anzahl : {0, 1, 20}) {
        Verzeichnisliste l = ListeMit(anzahl);
        for (Feldende code : {Runter, BildRunter, Hoch, BildHoch, Links}) {
            EXPECT_FALSE(Blaettern(l, code)) << anzahl << " " << Feldcode(code);
            EXPECT_EQ(l.obersteZeile, 1);
        }
    }
}

// The last possible top row is the count minus 19, here 2. The result says whether the list moved,
// so a key pressed at either end returns false.
TEST(Blaettern, EinundzwanzigEintraegeRollenEinmalUmEineZeile) {
    Verzeichnisliste l = ListeMit(21);
    EXPECT_TRUE(Blaettern(l, Runter));
    EXPECT_EQ(l.obersteZeile, 2);
    EXPECT_FALSE(Blaettern(l, Runter));
    EXPECT_EQ(l.obersteZeile, 2);
    EXPECT_TRUE(Blaettern(l, Links));
    EXPECT_EQ(l.obersteZeile, 1);
    EXPECT_FALSE(Blaettern(l, Hoch));
}

TEST(Blaettern, SeitenweiseBisZurLetztenSeite) {
    Verzeichnisliste l = ListeMit(100);
    std::vector<int> oben;
    for (int i = 0; i < 6; ++i) {
        Blaettern(l, BildRunter);
        oben.push_back(l.obersteZeile);
    }
    // A page moves by 18 rows, which keeps two of the 20 in view. From 73 the next step would be
    // 91, but the limit is 100 - 19 = 81, and a further key stays there.
    EXPECT_EQ(oben, (std::vector<int>{19, 37, 55, 73, 81, 81}));
    EXPECT_TRUE(Blaettern(l, BildHoch));
    EXPECT_EQ(l.obersteZeile, 63);
    // Back from 63 the steps are 45, 27 and 9; the fourth would fall below 1 and stops at 1.
    for (int i = 0; i < 4; ++i) Blaettern(l, BildHoch);
    EXPECT_EQ(l.obersteZeile, 1);
}

TEST(Blaettern, AndereCodesBewegenNichts) {
    Verzeichnisliste l = ListeMit(100);
    for (int code : {0, 9, 10, 101, 206, 207}) EXPECT_FALSE(Blaettern(l, Code(code))) << code;
    EXPECT_EQ(l.obersteZeile, 1);
}

// Disk sizes grouped by thousands with full stops.
TEST(Verzeichnisliste, TausenderGruppiert) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } faelle[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1.000"},
        {123'456, "123.456"},
        {1'234'567, "1.234.567"},
        {270'553'174'016, "270.553.174.016"},
        {18'446'744'073'709'551'615u, "18.446.744.073.709.551.615"},
    };
    // Groups are counted from the right, so the first one may have one to three digits. The
    // largest 64-bit value has 20 digits and needs six full stops.
    for (const auto& f : faelle) EXPECT_EQ(TausenderText(f.bytes), f.text) << f.bytes;
}

// The heading's path and mask in their places: cut in front of the path,
// never in the mask.
TEST(Verzeichnisliste, UeberschriftKuerztDenPfadVorn) {
    // The width of 23 is what remains of the heading's 46 places after "Inhaltsverzeichnis von ".
    // This first text has 22 characters and stays whole.
    Verzeichniseinstellungen e;
    e.pfad = "/srv/plaene/NETZ/";
    e.name = "*";
    e.erweiterung = ".KNT";
    EXPECT_EQ(UeberschriftPfad(e, 23), "/srv/plaene/NETZ/*.KNT");
    e.pfad = "/home/anwender/projekte/baustelle/NETZ/";
    EXPECT_EQ(UeberschriftPfad(e, 23), "...baustelle/NETZ/*.KNT");
    e.pfad = "/home/anwender/projekte/baustellenverwaltung/";
    // The cut goes by characters, not by directory names: "..." plus the last 20 characters, even
    // in the middle of a name.
    EXPECT_EQ(UeberschriftPfad(e, 23), "...llenverwaltung/*.KNT");
    e.name = "sehr_lange_maske_ohne_ende";
    e.erweiterung = ".*";
    // This mask alone has 28 characters, so dropping the whole path is not enough and its own
    // beginning goes as well. The width is kept and the end stays readable.
    const std::string lang = UeberschriftPfad(e, 23);
    EXPECT_EQ(lang.size(), 23u);
    EXPECT_TRUE(lang.ends_with("maske_ohne_ende.*")) << lang;
}
