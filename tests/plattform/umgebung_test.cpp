/*
 * Checks making and changing directories and asking for disk space in a real temporary directory;
 * the steps share one current directory, so their order matters.
 */
#include "plattform/umgebung.hpp"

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
#include "plattform/pfade.hpp"
#include "plattform/plattform.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/plattform/dateitesthilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;
using vq::test::Anlegen;
using vq::test::DateiInhalt;
using vq::test::Ortszeit;

TEST(Umgebung, VerzeichnisseUndPlatz) {
    test::Arbeitsverzeichnis dir;
    // The drive prefix is dropped, the backslashes act as separators, and the missing parents NETZ
    // and NETZ/A are made as well.
    EXPECT_TRUE(VerzeichnisAnlegen("C:NETZ\\A\\B\\"));
    EXPECT_TRUE(fs::is_directory("NETZ/A/B"));
    EXPECT_TRUE(VerzeichnisAnlegen("NETZ\\A"));  // already there
    Anlegen("datei");
    int fehler = 0;
    EXPECT_FALSE(VerzeichnisAnlegen("datei", &fehler));
    EXPECT_EQ(fehler, ENOTDIR);

    EXPECT_TRUE(VerzeichnisWechseln("netz\\a"));  // found without case
    // canonical() resolves symbolic links in the temporary path, which could otherwise make the
    // two strings differ.
    EXPECT_EQ(AktuellesVerzeichnis(), fs::canonical(dir.pfad).string() + "/NETZ/A");
    EXPECT_FALSE(VerzeichnisWechseln("FEHLT", &fehler));
    EXPECT_EQ(fehler, ENOENT);
    EXPECT_TRUE(VerzeichnisWechseln(""));  // stays

    std::uint64_t frei = 0, gesamt = 0;
    EXPECT_TRUE(PlattenPlatz("", frei, gesamt));
    // Both values start at 0, so a total above 0 shows that the call filled it in.
    EXPECT_GT(gesamt, 0u);
    EXPECT_LE(frei, gesamt);
    EXPECT_FALSE(PlattenPlatz("FEHLT\\X", frei, gesamt));
}
