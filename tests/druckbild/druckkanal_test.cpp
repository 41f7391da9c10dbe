// The printer channel's PDF forms end to end: DRPORT=pdf:VERZEICHNIS and
// DRPORT=lp:WARTESCHLANGE with the real vq-druckbild and a fake lp on PATH
// that records its arguments and its input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "planer/kern/termine.hpp"
#include "planer/masken/terminliste.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/druckerport.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

namespace fs = std::filesystem;
using test::PdfText;

// Each test gives a Druckerport its target with ZielSetzen, sends printer bytes through Schreiben
// and ends the job with Schliessen. Meldung and the files on disk are looked at after that call,
// because a failed conversion or a failed lp shows there and not in Schreiben. The fixture
// rewrites PATH so that the port's child processes find the converter and, once FalschesLp has
// run, the lp script. PDFs are compared as extracted text, and Lesen returns the script's records
// byte for byte. The planner's test goes the same way, but starts from its own print function and
// reads the notice off the screen.
std::string Lesen(const fs::path& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// PATH belongs to the whole process, so it is changed in SetUp and put back in TearDown. Members
// are built in the order they are declared: dir has to stay ahead of werkzeuge, which reads the
// current path.
class Druckkanal : public ::testing::Test {
public:
    test::Arbeitsverzeichnis dir;
    // Saved at construction, before SetUp overwrites PATH. The test for null is needed because a
    // std::string must not be built from a null pointer.
    std::string altPfad = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::path werkzeuge = fs::current_path() / "bin";

    void SetUp() override {
        fs::create_directory(werkzeuge);
        const std::string bild = fs::path(VQ_DRUCKBILD).parent_path().string();
        // Order matters: bin comes first so that the script wins over an lp in /usr/bin. The
        // converter's build directory follows, and the system directories supply the cp that the
        // script calls.
        setenv("PATH", (werkzeuge.string() + ":" + bild + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", altPfad.c_str(), 1); }
    // A fake lp: records its arguments and the file it was given; fails with a message when told to.
    void FalschesLp(bool scheitern) {
        const fs::path lp = werkzeuge / "lp";
        // printf writes one argument per line, so a queue name with blanks still fills a single
        // line. The empty for loop leaves f holding the last argument, which is the PDF: for "-d Q
        // -- /t/a.pdf" it ends on /t/a.pdf. The copy gets a fixed name that the tests can open.
        // The temporary stream closes at the end of the statement, so the script is complete
        // before it is run.
        std::ofstream(lp) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > '"
                          << (fs::current_path() / "lp-argumente").string()
                          << "'\n"
                             "for f; do :; done; cp \"$f\" '"
                          << (fs::current_path() / "lp-eingabe.pdf").string() << "'\n"
                          << (scheitern ? "echo 'lp: The printer or class does not exist.' >&2; exit 1\n" : "exit 0\n");
        // A newly written file has no execute permission, and without it the script could not be
        // started as lp.
        fs::permissions(lp, fs::perms::owner_all);
    }
};

TEST_F(Druckkanal, PdfVerzeichnisJeAuftragEineDatei) {
    Druckerport port;
    port.ZielSetzen("pdf:DRUCK/");
    EXPECT_EQ(port.Status(), DruckerBereitStatus) << "ready, also before the directory exists";
    port.AuftragSetzen(2, "DEMO", "Terminliste");
    // The literal is split after \x1b because a hex escape swallows every hex digit that follows,
    // and E is one.
    ASSERT_TRUE(
        port.Schreiben("\x1b"
                       "E\x1b&l0O"));
    ASSERT_TRUE(port.Schreiben("Erste Zeile\r\n\fZweite Seite\r\n\f"));
    port.Schliessen();
    ASSERT_TRUE(fs::is_directory("DRUCK"));
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator("DRUCK")) dateien.push_back(e.path());
    // ASSERT, not EXPECT: the next line indexes the first element.
    ASSERT_EQ(dateien.size(), 1u);
    const std::string name = dateien[0].filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex("DEMO-Terminliste-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.pdf"))) << name;
    EXPECT_EQ(port.Meldung(), "Druck als PDF gespeichert:\rDRUCK/" + name);
    // Each page's text ends in a form feed, so two of them mean two pages; the job's last form
    // feed opens no third.
    EXPECT_EQ(PdfText(dateien[0]), "Erste Zeile\n\fZweite Seite\n\f") << "rendered as PCL: the sequences are gone";
    // The next job of the same minute gets a file of its own.
    ASSERT_TRUE(port.Schreiben("Noch einer\r\n"));
    // Neither ZielSetzen nor AuftragSetzen is called again: target and job names outlast
    // Schliessen.
    port.Schliessen();
    std::size_t anzahl = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("DRUCK")) ++anzahl;
    EXPECT_EQ(anzahl, 2u);
    EXPECT_EQ(PdfText(fs::path("DRUCK") / name), "Erste Zeile\n\fZweite Seite\n\f") << "the first one stays";
    // In the same minute the name gets "-2"; a minute later it has its own time.
    EXPECT_TRUE(std::regex_match(port.Meldung(), std::regex("Druck als PDF gespeichert:\rDRUCK/DEMO-Terminliste-"
                                                            "\\d{4}-\\d\\d-\\d\\d-\\d{4}(-2)?\\.pdf")))
        << port.Meldung();
    EXPECT_NE(port.Meldung(), "Druck als PDF gespeichert:\rDRUCK/" + name);
}

TEST_F(Druckkanal, LpBekommtDasPdfAlsEigeneArgumente) {
    FalschesLp(false);
    Druckerport port;
    // The blanks and the semicolon would split or end a command if a shell saw the name; it has to
    // reach lp as one argument.
    port.ZielSetzen("lp:Büro; rm -rf x"_cp);  // DRPORT as the programs hold it, in code page 437
    EXPECT_EQ(port.Status(), DruckerBereitStatus);
    port.AuftragSetzen(0, "P1", "Balkenplan");
    ASSERT_TRUE(port.Schreiben("\x1b@Zeile fuer CUPS\r\n\f"));
    port.Schliessen();
    const std::string argumente = Lesen("lp-argumente");
    // The script's record is compared in UTF-8, while Meldung below is compared in code page 437,
    // so the name must be converted on its way to lp. The dot matches no line break, which makes
    // the last part a single absolute path.
    EXPECT_TRUE(std::regex_match(argumente, std::regex("-d\nBüro; rm -rf x\n--\n/.*\\.pdf\n"))) << argumente;
    EXPECT_EQ(PdfText("lp-eingabe.pdf"), "Zeile fuer CUPS\n\f");
    EXPECT_EQ(port.Meldung(), "Druck an Büro; rm -rf x übergeben."_cp);
    // The default queue: no -d at all.
    port.ZielSetzen("lp:");
    ASSERT_TRUE(port.Schreiben("x\r\n"));
    port.Schliessen();
    // regex_match has to cover the whole text, so a leftover -d or an empty queue name ahead of
    // the dashes would fail here.
    EXPECT_TRUE(std::regex_match(Lesen("lp-argumente"), std::regex("--\n/.*\\.pdf\n")));
    EXPECT_EQ(port.Meldung(), "Druck an den Standarddrucker übergeben."_cp);
}

TEST_F(Druckkanal, FehlerDesDruckbildsErreichtDieMeldung) {
    // fontconfig without fonts: vq-druckbild warns about the unknown sequence, then fails.
    std::ofstream("leer.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>cache</cachedir></fontconfig>\n";
    // Set in this process and inherited by the converter when the port starts it.
    setenv("FONTCONFIG_FILE", (fs::current_path() / "leer.conf").c_str(), 1);
    Druckerport port;
    port.ZielSetzen("pdf:DRUCK/");
    ASSERT_TRUE(port.Schreiben("\x1b\x7fText\r\n"));
    port.Schliessen();
    unsetenv("FONTCONFIG_FILE");
    // The message holds the error alone, without the warning about the sequence; carriage returns
    // separate its lines.
    EXPECT_EQ(port.Meldung(),
              "Druck als PDF fehlgeschlagen:\rDie Schrift \"DejaVu Sans Mono\" ist nicht zu finden\r"
              "(Debian-Paket fonts-dejavu-core).");
    // A failed job leaves no partial PDF. The directory itself must exist, since is_empty throws
    // for a missing path.
    EXPECT_TRUE(fs::is_empty("DRUCK"));
}

TEST_F(Druckkanal, LpsFehlertextErreichtDieMeldung) {
    Druckerport port;
    port.ZielSetzen("lp:fehlt");
    EXPECT_EQ(port.Status(), DruckerNichtVerbunden) << "no lp on PATH";
    FalschesLp(true);
    // The same port, with no new ZielSetzen: Status looks for lp afresh at each of these calls.
    EXPECT_EQ(port.Status(), DruckerBereitStatus);
    ASSERT_TRUE(port.Schreiben("x\r\n"));
    port.Schliessen();
    EXPECT_EQ(port.Meldung(), "lp: The printer or class does not exist.") << "lp's own words, once named";
}

// The planner's schedule list through DRPORT=pdf: names the file in its notice.
class PlanerDruckkanal : public Druckkanal, public test::Testplaner {};

TEST_F(PlanerDruckkanal, TerminlisteAlsPdfMitHinweis) {
    DateiSchreibenSicher("SYSTEM.VQ", "NETDIR=\r\nENDEVQ");
    test::JahreLaden(pl, 1995, 1995);
    pl.Projektnummer = "DEMO";
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Planung", 3));
    ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950102", ""));
    pl.netz.Aktivitaeten[0].VorgabeArt = 1;
    pl.konfiguration.DruckerArt = '3';
    pl.konfiguration.DruckerModus = '3';
    pl.drucker.ZielSetzen("pdf:DRUCK/");
    // The keys are queued first, because TerminlisteDrucken runs to its end inside the lambda
    // below.
    kp.kopflos.Tippen("j").Tippen("j");
    const std::string bild = test::BildschirmBeimWarten([&] { TerminlisteDrucken(pl); });
    EXPECT_NE(bild.find("Druck als PDF gespeichert:"), std::string::npos) << bild;
    EXPECT_TRUE(std::regex_search(bild, std::regex("DRUCK/DEMO-Terminliste-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.pdf")))
        << bild;
    // Dereferencing the iterator of an empty directory would be undefined, so the test stops here
    // in that case.
    ASSERT_FALSE(fs::is_empty("DRUCK"));
    const std::string text = PdfText(fs::directory_iterator("DRUCK")->path());
    EXPECT_NE(text.find("T E R M I N - L I S T E"), std::string::npos) << text;
    EXPECT_NE(text.find("1 Planung"), std::string::npos) << text;
}

}  // namespace
}  // namespace vq
