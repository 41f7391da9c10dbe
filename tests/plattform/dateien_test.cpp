/*
 * Exercises the file layer, which takes DOS-style names and maps them to the files of a
 * case-sensitive system. Each test that touches files works with relative names in its own
 * Arbeitsverzeichnis. Failures come back as false plus an optional error number, either from errno
 * or one of the program's own codes, and FehlerText turns that number into a German message in
 * code page 437.
 */
#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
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
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "plattform/plattform.hpp"
#include "plattform/textdatei.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/plattform/dateitesthilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;
using vq::test::Anlegen;
using vq::test::DateiInhalt;
using vq::test::Ortszeit;

TEST(Dateien, LesenFindetNamenOhneGrossKlein) {
    test::Arbeitsverzeichnis dir;
    fs::create_directories("netz/alt");
    Anlegen("netz/alt/net1.knt", "Inhalt");
    std::string inhalt;
    // The drive prefix is dropped, backslashes become slashes, and each part of the path is
    // matched without regard to case.
    EXPECT_TRUE(DateiLesen("C:NETZ\\ALT\\NET1.KNT", inhalt));
    EXPECT_EQ(inhalt, "Inhalt");
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(VorhandenerPfad("Netz\\Alt\\Net1.Knt"), "netz/alt/net1.knt");
    EXPECT_TRUE(DateiExistiert("NETZ\\ALT\\NET1.KNT"));
    EXPECT_FALSE(DateiExistiert("NETZ\\ALT"));  // a directory is no file
    EXPECT_TRUE(VerzeichnisExistiert("NETZ\\ALT"));
    // Without any match the name stays as built.
    EXPECT_EQ(VorhandenerPfad("NETZ\\NEU.KNT"), "netz/NEU.KNT");
    int fehler = 0;
    EXPECT_FALSE(DateiLesen("FEHLT.KNT", inhalt, &fehler));
    EXPECT_EQ(fehler, ENOENT);
}

TEST(Dateien, NurNormaleDateienWerdenGelesen) {
    test::Arbeitsverzeichnis dir;
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that did not
    // refuse it would hang here.
    ASSERT_EQ(::mkfifo("rohr", 0644), 0);
    fs::create_directory("verz");
    // One byte over the limit of 1000 used below; the file with exactly 1000 bytes must still be
    // read.
    Anlegen("gross", std::string(1001, 'x'));
    Anlegen("passt", std::string(1000, 'x'));
    struct Fall {
        const char* name;
        int fehler;
    };
    for (const Fall& f :
         {Fall{"rohr", FehlerKeineNormaleDatei}, Fall{"/dev/zero", FehlerKeineNormaleDatei},
          Fall{"/dev/null", FehlerKeineNormaleDatei}, Fall{"verz", EISDIR}, Fall{"gross", FehlerZuGross}}) {
        std::string inhalt = "vorher";
        int fehler = 0;
        EXPECT_FALSE(DateiLesen(f.name, inhalt, &fehler, 1000)) << f.name;
        EXPECT_EQ(fehler, f.fehler) << f.name;
    }
    std::string inhalt;
    EXPECT_TRUE(DateiLesen("passt", inhalt, nullptr, 1000));
    EXPECT_EQ(inhalt.size(), 1000u);
    EXPECT_EQ(FehlerText(EACCES), "Keine Berechtigung");
}

// The reasons a user meets with long names, busy or full systems are told
// in German, never in the system's English words.
TEST(Dateien, FehlertexteSindDeutsch) {
    test::Arbeitsverzeichnis dir;
    int fehler = 0;
    // The usual file systems allow 255 bytes for one name, so 300 produce a real ENAMETOOLONG.
    EXPECT_FALSE(VerzeichnisAnlegen(std::string(300, 'x'), &fehler));
    EXPECT_EQ(FehlerText(fehler), "Name zu lang");
    for (const int e : {ENAMETOOLONG, ENOTEMPTY, EBUSY, ETXTBSY, EXDEV, ENFILE, ENOMEM, EINVAL, ENXIO, EAGAIN, EMLINK,
                        ENODEV, ESTALE}) {
        const std::string text = FehlerText(e);
        EXPECT_EQ(text.find(std::strerror(e)), std::string::npos) << text;
        EXPECT_FALSE(text.empty()) << e;
    }
}

// The reasons are shown on the text screen: code page 437, never UTF-8.
TEST(Dateien, FehlertexteInCodepage437) {
    EXPECT_EQ(FehlerText(ENXIO), "Gerät nicht vorhanden"_cp);
    EXPECT_EQ(FehlerText(ENODEV), "Gerät nicht vorhanden"_cp);
    EXPECT_EQ(FehlerText(EBUSY), "Datei oder Gerät wird gerade benutzt"_cp);
    std::vector<int> codes = {FehlerKeineNormaleDatei, FehlerZuGross, FehlerFremdeVerknuepfung};
    // Runs through the Linux error numbers 1 to 133, including those without a wording of their
    // own.
    for (int e = 1; e < 134; ++e) codes.push_back(e);
    for (const int e : codes) {
        const std::string text = FehlerText(e);
        // Pure ASCII is the same in both encodings and proves nothing. Other texts must fail as
        // UTF-8: the ä in "Gerät" is the single byte 0x84, which cannot stand alone there.
        const bool nurAscii =
            std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        EXPECT_TRUE(nurAscii || !GueltigesUtf8(text)) << e << ": " << text;
    }
}

TEST(Dateien, LoeschenUmbenennenUndUmgebung) {
    test::Arbeitsverzeichnis dir;
    Anlegen("net1.alt", "x");
    // The old name is found despite its case, while the new name is created exactly as written.
    EXPECT_TRUE(DateiUmbenennen("NET1.ALT", "NET1.NEU"));
    EXPECT_TRUE(fs::exists("NET1.NEU"));
    EXPECT_FALSE(fs::exists("net1.alt"));
    EXPECT_TRUE(DateiLoeschen("net1.neu"));
    int fehler = 0;
    // The file is already gone, so the second deletion has to report ENOENT.
    EXPECT_FALSE(DateiLoeschen("NET1.NEU", &fehler));
    EXPECT_EQ(fehler, ENOENT);

    ::setenv("VQ_TESTWERT", "C:\\TEMP", 1);
    // The value comes back unchanged; backslashes are not converted as they are in file names.
    EXPECT_EQ(UmgebungsWert("VQ_TESTWERT"), "C:\\TEMP");
    ::unsetenv("VQ_TESTWERT");
    // An unset variable reads as an empty string.
    EXPECT_EQ(UmgebungsWert("VQ_TESTWERT"), "");
    EXPECT_GT(SpeicherFrei(), 0u);
}
