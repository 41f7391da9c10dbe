/*
 * Exercises the file search by DOS wildcards and attributes, the pattern test and the packing of a
 * time into the DOS date format. The tests put entries into a scratch working directory and run a
 * search object over them: Erste begins a search and yields the first hit, Naechste moves on,
 * Eintrag shows the current hit. Suche turns that sequence into a list of names and attributes.
 * The source of directory entries is a setting outside the search object, so the test that
 * replaces it puts the file system back before it ends.
 */
#include "plattform/dateisuche.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/plattform.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/plattform/dateitesthilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;
using vq::test::Anlegen;
using vq::test::DateiInhalt;
using vq::test::Ortszeit;

namespace {

// All entries of a search, name -> attribute, in the order found.
std::vector<std::pair<std::string, int>> Suche(const std::string& muster, std::uint8_t attribute) {
    std::vector<std::pair<std::string, int>> funde;
    Dateisuche s;
    if (!s.Erste(muster, attribute)) return funde;
    // Erste has already found an entry, so it is stored before Naechste is asked; a plain while
    // loop over Naechste would drop the first hit.
    do funde.emplace_back(s.Eintrag().name, s.Eintrag().attribut);
    while (s.Naechste());
    return funde;
}

// Yields -1 for a name that was not found, so one comparison can check either an exact attribute
// or that the entry is absent.
int AttributVon(const std::vector<std::pair<std::string, int>>& funde, const std::string& name) {
    for (const auto& [n, a] : funde)
        if (n == name) return a;
    return -1;
}

}  // namespace

TEST(Dateisuche, DateisucheGibtGrosseDateienMitIhrerGanzenGroesse) {
    test::Arbeitsverzeichnis dir;
    Anlegen("GROSS.DAT", "");
    // 3 * 2^30 bytes lies above 2147483647, so a size squeezed into a signed 32-bit number would
    // come out negative.
    fs::resize_file("GROSS.DAT", 3221225472ULL);  // sparse: takes no disk space
    Dateisuche suche;
    ASSERT_TRUE(suche.Erste("GROSS.DAT", 0));
    EXPECT_EQ(suche.Eintrag().groesse, 3221225472LL);
}

TEST(Dateisuche, MusterPasst) {
    struct Fall {
        const char* name;
        const char* muster;
        bool passt;
    };
    const Fall faelle[] = {
        {"README", "*.*", true},
        {"NET1.KNT", "*.*", true},
        {".profil", "*.*", true},
        {"NET7.012", "NET7.0??", true},
        {"NET7.01", "NET7.0??", true},
        {"NET7.1234", "NET7.0??", false},
        {"NET7.0123", "NET7.0??", false},
        {"NET1.KNT", "*.KNT", true},
        {"net1.knt", "*.KNT", true},
        {"NET1.KNTX", "*.KNT", false},
        {"NET1", "*.KNT", false},
        {"A", "?", true},
        {"AB", "?", false},
        {"A.B", "*", true},
        {"NETA1234.KNT", "NET*.KNT", true},
        {"KALENDER.95", "KALENDER.9?", true},
        {"KALENDER.85", "KALENDER.9?", false},
        {"README", "*.", true},
        {"A.B", "*.", false},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"archiv.tar.gz", "*.GZ", true},
        {"NET1.KNT", "NET2.KNT", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MusterPasst(f.name, f.muster), f.passt) << f.name << " ~ " << f.muster;
}

TEST(Dateisuche, DateisucheNachAttributen) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("unter");
    Anlegen("datei.txt", "12345");
    Anlegen(".versteckt");
    // A named pipe is neither a regular file nor a directory; the search reports such an entry
    // with AttrSystem.
    ASSERT_EQ(::mkfifo("rohr", 0644), 0);

    // With no attribute asked for, the directory, the hidden file and the pipe are all left out.
    auto normal = Suche("*.*", 0);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].first, "datei.txt");
    EXPECT_EQ(normal[0].second, AttrArchiv);

    auto alle = Suche("*.*", AttrVerzeichnis | AttrVersteckt | AttrSystem);
    // Two directory links plus the four entries made above. ASSERT stops the test here if the list
    // is too short for the indexing that follows.
    ASSERT_GE(alle.size(), 6u);
    EXPECT_EQ(alle[0].first, ".");
    EXPECT_EQ(alle[1].first, "..");
    EXPECT_EQ(AttributVon(alle, "unter"), AttrVerzeichnis);
    EXPECT_EQ(AttributVon(alle, ".versteckt"), AttrVersteckt | AttrArchiv);
    EXPECT_EQ(AttributVon(alle, "rohr"), AttrSystem);
    EXPECT_EQ(AttributVon(alle, "datei.txt"), AttrArchiv);

    // Each attribute admits its own kind of entry: asking for directories brings in neither the
    // pipe nor the hidden file.
    EXPECT_EQ(AttributVon(Suche("*.*", AttrVerzeichnis), "rohr"), -1);
    EXPECT_EQ(AttributVon(Suche("*.*", AttrVerzeichnis), ".versteckt"), -1);
    EXPECT_TRUE(Suche("*.KNT", 0xFF).empty());
}

TEST(Dateisuche, DateisucheGibtGroesseUndZeit) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("unter");
    Anlegen("unter/Netz.Knt", std::string(1234, 'x'));
    const long long t = Ortszeit(1995, 3, 14, 9, 30, 11);
    const timespec zeiten[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
    // Sets access and modification time to t; without this the file would carry the time of the
    // test run.
    ASSERT_EQ(::utimensat(AT_FDCWD, "unter/Netz.Knt", zeiten, 0), 0);
    Dateisuche s;
    // The drive letter is dropped, the backslash separates directories, and both UNTER and *.KNT
    // match names on disk that are spelled differently.
    ASSERT_TRUE(s.Erste("C:UNTER\\*.KNT", 0));
    EXPECT_EQ(s.Eintrag().name, "Netz.Knt");
    EXPECT_EQ(s.Eintrag().groesse, 1234);
    EXPECT_EQ(s.Eintrag().datumZeit, DosDatumZeit(t));
    EXPECT_FALSE(s.Naechste());
}

TEST(Dateisuche, NurLesenFuerNichtBeschreibbares) {
    // Root may write regardless of the mode bits, so 0444 would not make the file read-only for
    // it.
    if (::geteuid() == 0) GTEST_SKIP() << "root darf jede Datei schreiben";
    test::Arbeitsverzeichnis dir;
    Anlegen("fest.txt");
    ::chmod("fest.txt", 0444);
    EXPECT_EQ(AttributVon(Suche("*.*", 0), "fest.txt"), AttrNurLesen | AttrArchiv);
}

TEST(Dateisuche, DosDatumZeitPacken) {
    // Date: year-1980 in 7 bits, month in 4, day in 5; time: hour 5, minute 6, seconds/2 in 5.
    const std::uint32_t erwartet = ((15u << 9 | 3u << 5 | 14u) << 16) | (9u << 11 | 30u << 5 | 5u);
    // 1995 - 1980 = 15, and 11 seconds are halved to 5, so the odd second is lost: a step is two
    // seconds.
    EXPECT_EQ(DosDatumZeit(Ortszeit(1995, 3, 14, 9, 30, 11)), erwartet);
    EXPECT_EQ(DosDatumZeit(Ortszeit(2024, 12, 31, 23, 59, 58)),
              ((44u << 9 | 12u << 5 | 31u) << 16) | (23u << 11 | 59u << 5 | 29u));
    // The year field cannot hold a year before 1980. The time of day goes too: noon becomes
    // midnight, leaving the lower 16 bits zero.
    EXPECT_EQ(DosDatumZeit(Ortszeit(1975, 6, 1, 12, 0, 0)), (1u << 5 | 1u) << 16);  // before 1980: 1.1.1980
}

namespace {
// A directory that exists only in memory, with every kind of entry.
bool Speicherverzeichnis(const std::string&, std::string_view, std::vector<Verzeichnisinhalt>& eintraege, int&) {
    using Art = Verzeichnisinhalt::Art;
    // ".." stands second here although the test expects it first, which shows that the search
    // orders what a source delivers. The false in NET7.KNT makes it read-only.
    eintraege = {{"NET7.KNT", Art::Normal, false, 1234, 0},
                 {"..", Art::Verzeichnis, true, 0, 0},
                 {"PLAENE", Art::Verzeichnis, true, 0, 0},
                 {"fifo", Art::Andere, true, 0, 0},
                 {".versteckt", Art::Normal, true, 7, 0}};
    return true;
}
bool UnlesbaresVerzeichnis(const std::string&, std::string_view, std::vector<Verzeichnisinhalt>&, int& fehler) {
    fehler = EACCES;
    return false;
}
}  // namespace

TEST(Dateisuche, EintraegeAusEinerGesetztenQuelle) {
    test::Arbeitsverzeichnis dir;
    Anlegen("ECHT.TXT", "x");
    // From here on searches ask this function, so ECHT.TXT on the disk must not turn up.
    VerzeichnisquelleSetzen(Speicherverzeichnis);
    Dateisuche s;
    std::vector<std::pair<std::string, int>> gefunden;
    for (bool da = s.Erste("*.*", AttrVerzeichnis | AttrSystem); da; da = s.Naechste())
        gefunden.emplace_back(s.Eintrag().name, s.Eintrag().attribut);
    // .versteckt is missing because AttrVersteckt was not asked for.
    EXPECT_EQ(gefunden, (std::vector<std::pair<std::string, int>>{{"..", AttrVerzeichnis},
                                                                  {"NET7.KNT", AttrArchiv | AttrNurLesen},
                                                                  {"PLAENE", AttrVerzeichnis},
                                                                  {"fifo", AttrSystem}}));
    // Read after the search ran out: the 1234 bytes of NET7.KNT must not linger.
    EXPECT_EQ(s.Eintrag().groesse, 0);
    ASSERT_TRUE(s.Erste("*.KNT", 0));
    EXPECT_EQ(s.Eintrag().groesse, 1234);
    VerzeichnisquelleSetzen(UnlesbaresVerzeichnis);
    EXPECT_FALSE(s.Erste("*.*", 0));
    // Erste returns false both for no match and for an unreadable directory; Lesefehler tells the
    // two apart.
    EXPECT_EQ(s.Lesefehler(), EACCES);
    VerzeichnisquelleSetzen(nullptr);  // the file system again
    ASSERT_TRUE(s.Erste("*.*", 0));
    EXPECT_EQ(s.Eintrag().name, "ECHT.TXT");
}
