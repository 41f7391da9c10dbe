/*
 * Tests the path helpers that turn DOS spellings into native paths, split off and shorten
 * directories for display, and name a directory that a file would need but that does not exist.
 * The first two groups work on the text alone; only the last one needs entries on disk.
 */
#include "plattform/pfade.hpp"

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
#include "plattform/dateisuche.hpp"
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

TEST(Pfade, NativerPfad) {
    // The drive goes and the rest stays as written, so a backslash after "C:" yields an absolute
    // path, while "d:daten" stays relative. Letter case is kept.
    const std::map<std::string, std::string> faelle = {
        {"C:\\NETZ\\NETA1234.KNT", "/NETZ/NETA1234.KNT"},
        {"KALENDER.95", "KALENDER.95"},
        {"d:daten\\x.dat", "daten/x.dat"},
        {"netz/unter\\NET1.ZGR", "netz/unter/NET1.ZGR"},
        {"C:", ""},
        {"", ""},
        {"1:x", "1:x"},  // only a letter is a drive
        // A directory written with "/" and completed with "\": one separator.
        {"net/\\NETS.001", "net/NETS.001"},
        {"kal/\\D\\KALENDER.28", "kal/D/KALENDER.28"},
        {"C:\\\\srv//daten\\/", "/srv/daten/"},
    };
    for (const auto& [dos, nativ] : faelle) EXPECT_EQ(NativerPfad(dos), nativ) << dos;
}

TEST(Pfade, VerzeichnisseWieSieGezeigtWerden) {
    EXPECT_EQ(VerzeichnisAnzeige("KALENDER\\D\\"), "KALENDER/D/");
    EXPECT_EQ(VerzeichnisAnzeige(""), "./");
    EXPECT_EQ(VerzeichnisAnzeige("C:"), "./");
    EXPECT_EQ(VerzeichnisTeil("KALENDER\\D\\KALENDER.26"), "KALENDER\\D\\");
    EXPECT_EQ(VerzeichnisTeil("netz/NET1.KNT"), "netz/");
    EXPECT_EQ(VerzeichnisTeil("KALENDER.26"), "");
    // Without a separator the drive still counts as the directory part.
    EXPECT_EQ(VerzeichnisTeil("C:KALENDER.26"), "C:");
    EXPECT_EQ(PfadGekuerzt("kal/D/", 10), "kal/D/");
    // "..." plus "/kal/D/" is exactly 10 characters. With a width of 2 there is no room for the
    // dots, and just the last two characters remain.
    EXPECT_EQ(PfadGekuerzt("/home/anna/kal/D/", 10), ".../kal/D/");
    EXPECT_EQ(PfadGekuerzt("/home/anna/kal/D/", 2), "D/");
}

TEST(Pfade, FehlendesVerzeichnisEinerDatei) {
    vq::test::Arbeitsverzeichnis wd;
    fs::create_directories("netz/alt");
    EXPECT_EQ(FehlendesVerzeichnis("NETZ\\NET1.KNT"), "") << "found without regard to case";
    EXPECT_EQ(FehlendesVerzeichnis("netz\\alt\\NET1.KNT"), "");
    EXPECT_EQ(FehlendesVerzeichnis("KALENDER.95"), "");
    // The answer is in native form and ends with a separator, even though the question used
    // backslashes.
    EXPECT_EQ(FehlendesVerzeichnis("netz\\neu\\NET1.KNT"), "netz/neu/");
    EXPECT_EQ(FehlendesVerzeichnis("C:\\DRUCK\\NET1.DRU"), "/DRUCK/");
    Anlegen("datei");
    EXPECT_EQ(FehlendesVerzeichnis("datei\\x"), "datei/") << "a file is no directory";
}
