/*
 * Tests the printer port, which sends print jobs either to a file or, when the target starts with
 * "|", to the input of a command. Each test sets a target with ZielSetzen, looks at Status, writes
 * with Schreiben and ends the job with Schliessen; the output is compared after that. The failing
 * targets show that Status and Schreiben agree, and that file and command problems have different
 * status values.
 */
#include "plattform/druckerport.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/hilfe/testhilfe.hpp"

using namespace vq;
using vq::test::DateiInhalt;

namespace {

// Each byte value once, including NUL and the line ends, so any text conversion or cut at a NUL
// shows up. The counter is an int because an 8-bit one could never reach 256.
std::string AlleBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

}  // namespace

TEST(Druckerport, OhneEinstellungLpt1PrnImAktuellenVerzeichnis) {
    test::Arbeitsverzeichnis dir;
    Druckerport lpt;
    // A target of blanks counts as none, so the default file name applies.
    lpt.ZielSetzen("   ");
    EXPECT_EQ(lpt.Ziel(), "LPT1.PRN");
    EXPECT_EQ(lpt.Status(), DruckerBereitStatus);
    EXPECT_TRUE(lpt.Schreiben(AlleBytes()));
    lpt.Schliessen();
    EXPECT_TRUE(lpt.Schreiben("\x1b@\r\n\x0c"));  // a second job is appended
    lpt.Schliessen();
    EXPECT_EQ(DateiInhalt("LPT1.PRN"), AlleBytes() + "\x1b@\r\n\x0c");
}

TEST(Druckerport, DateiWirdAngehaengtUndDosNamenGelten) {
    test::Arbeitsverzeichnis dir;
    std::filesystem::create_directory("druck");
    std::ofstream("druck/ausgabe.prn") << "alt|";
    Druckerport lpt;
    lpt.ZielSetzen("C:DRUCK\\AUSGABE.PRN");  // found in small letters, as for reading
    EXPECT_EQ(lpt.Status(), DruckerBereitStatus);
    EXPECT_TRUE(lpt.Schreiben("neu"));
    lpt.Schliessen();
    EXPECT_EQ(DateiInhalt("druck/ausgabe.prn"), "alt|neu");
    EXPECT_EQ(lpt.ZielAnzeige(), "DRUCK/AUSGABE.PRN") << "named as the native path";
    lpt.ZielSetzen("|lp -d a\\b");
    EXPECT_EQ(lpt.ZielAnzeige(), "|lp -d a\\b") << "a command as it is";
}

TEST(Druckerport, NichtOeffenbarerPfadIstNichtOnline) {
    test::Arbeitsverzeichnis dir;
    std::filesystem::create_directory("ordner");
    Druckerport lpt;
    // One path lacks its directory, the other is a directory itself; neither can be opened as a
    // file.
    for (const char* ziel : {"fehlt/LPT1.PRN", "ordner"}) {
        lpt.ZielSetzen(ziel);
        EXPECT_EQ(lpt.Status(), DruckerNichtOnline) << ziel;
        EXPECT_FALSE(lpt.Schreiben("x")) << ziel;
    }
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

TEST(Druckerport, RohrZuEinemKommandoOhneShell) {
    test::Arbeitsverzeichnis dir;
    const std::string skript = dir.pfad + "/sammle";
    // The script records how many arguments it got, stores its input in the file named by the
    // first one, and prints a line of its own.
    std::ofstream(skript) << "#!/bin/sh\necho \"$#\" > anzahl.txt\ncat > \"$1\"\necho Ausgabe nicht auf den Schirm\n";
    ::chmod(skript.c_str(), 0755);
    Druckerport lpt;
    // Two arguments are expected: job.bin and "$HOME;x". A shell would replace $HOME and end the
    // command at the semicolon.
    lpt.ZielSetzen("|" + skript + "  job.bin  $HOME;x");
    EXPECT_EQ(lpt.Status(), DruckerBereitStatus);
    EXPECT_TRUE(lpt.Schreiben(AlleBytes()));
    EXPECT_TRUE(lpt.Schreiben("Ende"));
    lpt.Schliessen();  // waits for the command
    EXPECT_EQ(DateiInhalt("job.bin"), AlleBytes() + "Ende");
    EXPECT_EQ(DateiInhalt("anzahl.txt"), "2\n");  // split at blanks, nothing expanded
}

TEST(Druckerport, UnbekanntesKommandoIstNichtVerbunden) {
    test::Arbeitsverzeichnis dir;
    Druckerport lpt;
    for (const char* ziel : {"|gibtesnicht-vq -o raw", "|", "|   "}) {
        lpt.ZielSetzen(ziel);
        EXPECT_EQ(lpt.Status(), DruckerNichtVerbunden) << ziel;
        EXPECT_FALSE(lpt.Schreiben("x")) << ziel;
    }
}

TEST(Druckerport, BeendetesKommandoGibtSchreibfehlerStattAbbruch) {
    test::Arbeitsverzeichnis dir;
    Druckerport lpt;
    // This command ends without reading its input. Writing to the pipe then raises SIGPIPE, whose
    // default action would end the whole test program.
    lpt.ZielSetzen("|/bin/true");
    ASSERT_EQ(lpt.Status(), DruckerBereitStatus);
    bool ok = true;
    const std::string block(65536, 'x');
    // Up to 64 * 65536 bytes = 4 MiB; the loop stops at the first failed write.
    for (int i = 0; i < 64 && ok; ++i) ok = lpt.Schreiben(block);  // more than a pipe holds
    EXPECT_FALSE(ok);
    lpt.Schliessen();
}

// A printer file is written only where it is the user's own: a symbolic link
// another user planted and a file of another user stay untouched.
TEST(Druckerport, FremdeVerknuepfungUndFremdeDateiWerdenNichtBeschrieben) {
    if (::geteuid() != 0) GTEST_SKIP() << "Dateien eines anderen Benutzers kann nur root anlegen";
    test::Arbeitsverzeichnis dir;
    std::ofstream("geheim") << "geheim|";
    std::ofstream("fremd.prn") << "fremd|";
    ASSERT_EQ(::chown("fremd.prn", 65534, 65534), 0);
    std::filesystem::create_symlink("geheim", "LPT1.PRN");
    // lchown changes the link itself, whereas chown would follow it and give geheim away.
    ASSERT_EQ(::lchown("LPT1.PRN", 65534, 65534), 0);
    Druckerport lpt;
    for (const char* ziel : {"LPT1.PRN", "fremd.prn"}) {
        lpt.ZielSetzen(ziel);
        EXPECT_EQ(lpt.Status(), DruckerNichtOnline) << ziel;
        EXPECT_FALSE(lpt.Schreiben("x")) << ziel;
        lpt.Schliessen();
    }
    EXPECT_EQ(DateiInhalt("geheim"), "geheim|");
    EXPECT_EQ(DateiInhalt("fremd.prn"), "fremd|");
    std::filesystem::create_symlink("geheim", "eigen.prn");  // the user's own link is followed
    lpt.ZielSetzen("eigen.prn");
    EXPECT_TRUE(lpt.Schreiben("neu"));
    lpt.Schliessen();
    EXPECT_EQ(DateiInhalt("geheim"), "geheim|neu");
}
