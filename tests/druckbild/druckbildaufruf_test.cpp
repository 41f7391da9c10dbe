// The program vq-druckbild as a user calls it: PDF, PNG and text out of
// printer bytes, pitch widths on the paper, bad input and a missing font.
#include "druckbild/druckbildaufruf.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "tests/hilfe/testhilfe.hpp"

namespace vq {
namespace {

// An exit code of -1 means that the command did not end normally.
struct Lauf {
    int exitcode = -1;
    std::string aus, fehler;
};

// The temporary stream is closed at the end of the statement, so a program started next finds the
// whole content.
void Schreiben(const std::string& name, const std::string& inhalt) { std::ofstream(name, std::ios::binary) << inhalt; }

// A file that cannot be opened reads as empty text, so a missing output shows up in the comparison
// that follows.
std::string Lesen(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A command of fixed words (no outside input), its output and errors in files.
Lauf Ausfuehren(const std::string& befehl) {
    // Both files are overwritten by each run, so their contents are copied into the result at
    // once. In a pipe the redirections and the exit code belong to the last command only.
    Lauf l;
    const int r = std::system((befehl + " >aus.txt 2>fehler.txt").c_str());
    l.exitcode = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    l.aus = Lesen("aus.txt");
    l.fehler = Lesen("fehler.txt");
    return l;
}

// The path goes to the shell unquoted and must therefore contain no blanks.
Lauf Druckbild(const std::string& argumente) { return Ausfuehren(std::string(VQ_DRUCKBILD) + " " + argumente); }

// Gives -1 when pdfinfo reports no page count, for example because there is no PDF.
int Seitenzahl(const std::string& pdf) {
    const std::string info = Ausfuehren("pdfinfo " + pdf).aus;
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// xMin and xMax of the words pdftotext finds on the first page.
std::vector<std::pair<double, double>> Woerter(const std::string& pdf) {
    // Kept in a variable because the regex iterators below point into this text while the loop
    // runs.
    const std::string html = Ausfuehren("pdftotext -bbox -f 1 -l 1 " + pdf + " -").aus;
    std::vector<std::pair<double, double>> w;
    const std::regex wort("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"");
    for (auto i = std::sregex_iterator(html.begin(), html.end(), wort); i != std::sregex_iterator(); ++i)
        w.emplace_back(std::stod((*i)[1]), std::stod((*i)[2]));
    return w;
}

class Programm : public ::testing::Test {
public:
    test::Arbeitsverzeichnis dir;
};

TEST_F(Programm, PdfTextUndPng) {
    // ESC @ resets, ESC E and ESC F switch bold on and off. The literals are split because E, F
    // and e are hex digits and would be drawn into the escape before them.
    Schreiben("druck.prn",
              "\x1b@Erste Seite \x1b"
              "Efett\x1b"
              "F\r\n\xda\xc4\xbf Gr\x94\xe1"
              "e\r\n\fZweite Seite\r\n\f");
    Lauf l = Druckbild("--art epson druck.prn druck.pdf");
    ASSERT_EQ(l.exitcode, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    // The form feed at the end closes the second page and does not open a third.
    EXPECT_EQ(Seitenzahl("druck.pdf"), 2);
    const std::string text = Ausfuehren("pdftotext -layout druck.pdf -").aus;
    EXPECT_NE(text.find("Erste Seite fett"), std::string::npos) << text;
    EXPECT_NE(text.find("┌─┐ Größe"), std::string::npos) << "box drawing and umlauts stay text: " << text;
    EXPECT_NE(text.find("\fZweite Seite"), std::string::npos) << text;
    l = Druckbild("--text druck.prn -");
    // The text output drops the control sequences, turns code page 437 into UTF-8 and puts a form
    // feed between pages, but none after the last.
    EXPECT_EQ(l.aus, "Erste Seite fett\n┌─┐ Größe\n\fZweite Seite\n");
    l = Druckbild("--png 2 --aufloesung 50 druck.prn seite.png");
    ASSERT_EQ(l.exitcode, 0) << l.fehler;
    EXPECT_TRUE(Lesen("seite.png").starts_with("\x89PNG"));
    l = Druckbild("--png 3 druck.prn seite.png");
    // A page that the print does not have is a failure of the run, code 1; page 0 is refused as a
    // wrong call with code 2.
    EXPECT_EQ(l.exitcode, 1);
    EXPECT_NE(l.fehler.find("Eine Seite 3 gibt es nicht, der Druck hat 2."), std::string::npos) << l.fehler;
    l = Ausfuehren("cat druck.prn | " + std::string(VQ_DRUCKBILD) + " --art epson - - | pdfinfo -");
    EXPECT_NE(l.aus.find("Pages:           2"), std::string::npos) << "standard input to standard output";
}

TEST_F(Programm, ZeichendichteAufA4Hoch) {
    const std::string zeile(132, 'X');
    // 17 per inch: 132 characters are 132/17.14 inches wide and fit on A4.
    Schreiben("schmal.prn", "\x0f" + zeile + "\r\n");
    ASSERT_EQ(Druckbild("--art epson --papier a4 schmal.prn schmal.pdf").exitcode, 0);
    auto w = Woerter("schmal.pdf");
    ASSERT_EQ(w.size(), 1u);
    // Points per millimetre, since the PDF measures in points of 1/72 inch.
    const double mm = 72 / 25.4;
    // 132 characters at 120/7 per inch are 7.7 inches or 554.4 points, about 196 mm of the 210 mm.
    EXPECT_NEAR(w[0].second - w[0].first, 132 * 72 / (120.0 / 7), 1 * mm);
    EXPECT_LE(w[0].second, 210 * mm);
    Schreiben("schmal.prn", "\x1b&k2S" + zeile + "\r\n");
    ASSERT_EQ(Druckbild("--art laser schmal.prn schmal.pdf").exitcode, 0);
    w = Woerter("schmal.pdf");
    ASSERT_EQ(w.size(), 1u);
    // The laser's pitch is slightly wider: 132 characters at 16.67 per inch take about 570 points,
    // or 201 mm.
    EXPECT_NEAR(w[0].second - w[0].first, 132 * 72 / 16.67, 1 * mm);
    EXPECT_LE(w[0].second, 210 * mm);
    // 10 per inch: the matrix printer wraps at the paper's edge (8.17 inches
    // from its tractor margin), the laser loses what passes the edge.
    Schreiben("breit.prn", zeile + "\r\n");
    ASSERT_EQ(Druckbild("--art epson --papier a4 breit.prn breit.pdf").exitcode, 0);
    // 8.17 inches hold 81 whole characters at 10 per inch, and the other 51 move to the next line.
    EXPECT_EQ(Ausfuehren("pdftotext -layout breit.pdf -").aus,
              std::string(81, 'X') + "\n" + std::string(51, 'X') + "\n\f");
    ASSERT_EQ(Druckbild("--art laser breit.prn breit.pdf").exitcode, 0);
    w = Woerter("breit.pdf");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_LE(w[0].second, 210 * mm + 0.01);
    // The laser prints 80 characters and drops the remaining 52, so no second line appears.
    EXPECT_EQ(Ausfuehren("pdftotext -layout breit.pdf -").aus, std::string(80, 'X') + "\n\f");
}

TEST_F(Programm, SchlechteEingabeGibtWasLesbarWar) {
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 zufall(18);
    std::string rauschen;
    for (int i = 0; i < 20000; ++i) rauschen += static_cast<char>(zufall() & 0xFF);
    struct Fall {
        std::string art, bytes;
    };
    const Fall faelle[] = {
        {"epson", rauschen},
        {"laser", rauschen},
        {"diablo", rauschen},
        {"ibm", rauschen},
        {"epson", "Anfang\r\n\x1b"},
        {"laser", "Anfang\r\n\x1b(s"},
        {"epson", std::string("Anfang\r\n\x1bK\xff\x7f\x01\x02", 13)},  // 32767 columns announced, 2 follow
    };
    for (const Fall& f : faelle) {
        Schreiben("schlecht.prn", f.bytes);
        const Lauf l = Druckbild("--art " + f.art + " schlecht.prn schlecht.pdf");
        // Unreadable input is not an error: the program ends with 0, writes at least one page and
        // reports what it passed over in a single line, which the pattern must match as a whole.
        EXPECT_EQ(l.exitcode, 0) << f.art << l.fehler;
        EXPECT_GE(Seitenzahl("schlecht.pdf"), 1) << f.art;
        EXPECT_TRUE(
            std::regex_match(l.fehler, std::regex("vq-druckbild: \\d+ unbekannte Steuerfolgen übersprungen, \\d+ am "
                                                  "Ende der Eingabe abgeschnitten\n")))
            << f.art << ": " << l.fehler;
        // Text in front of a cut-off sequence must still be printed, and nothing of the sequence
        // itself.
        if (f.bytes.starts_with("Anfang")) {
            EXPECT_EQ(Ausfuehren("pdftotext -layout schlecht.pdf -").aus, "Anfang\n\f") << f.art;
        }
    }
}

TEST_F(Programm, FehlerUndFalscherAufruf) {
    // A directory exists under its name but cannot be read as a file, and it must give the same
    // message as a missing one.
    std::filesystem::create_directory("ordner");
    struct Fall {
        std::string argumente;
        int exitcode;
        std::string meldung;
    };
    // Exit code 1 stands for a run that failed, 2 for a call with wrong arguments.
    const Fall faelle[] = {
        {"fehlt.prn aus.pdf", 1, "Datei fehlt.prn nicht lesbar"},
        {"ordner aus.pdf", 1, "Datei ordner nicht lesbar"},
        {"--art nadel a b", 2, "unbekannte Druckerart: nadel"},
        {"--papier a3 a b", 2, "unbekanntes Papier: a3"},
        {"--png 0 a b", 2, "--png braucht eine Seitenzahl ab 1"},
        {"nur-eins", 2, "EINGABE und AUSGABE werden gebraucht"},
        {"--png 1 --text a b", 2, "--png und --text"},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Druckbild(f.argumente);
        EXPECT_EQ(l.exitcode, f.exitcode) << f.argumente;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << l.fehler;
    }
    // The first two cases name this output, and it must not be created when the input is
    // unreadable.
    EXPECT_FALSE(std::filesystem::exists("aus.pdf"));
    Lauf l = Druckbild("--help");
    EXPECT_EQ(l.exitcode, 0);
    EXPECT_NE(l.aus.find("Aufruf: vq-druckbild"), std::string::npos);
    EXPECT_EQ(Druckbild("--version").aus, "vq-druckbild " + std::string(DruckbildVersion) + "\n");
}

TEST_F(Programm, OhneSchriftEineKlareMeldung) {
    // fontconfig with no font directory at all.
    Schreiben("leer.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>cache</cachedir></fontconfig>\n");
    Schreiben("a.prn", "Text\r\n");
    // The shell sets the variable for this one call only and expands PWD, so that fontconfig gets
    // an absolute path.
    const Lauf l = Ausfuehren("FONTCONFIG_FILE=$PWD/leer.conf " + std::string(VQ_DRUCKBILD) + " a.prn a.pdf");
    EXPECT_EQ(l.exitcode, 1);
    EXPECT_NE(l.fehler.find("Die Schrift \"DejaVu Sans Mono\" ist nicht zu finden (Debian-Paket fonts-dejavu-core)."),
              std::string::npos)
        << l.fehler;
    // The missing font must be noticed before an output file is left behind.
    EXPECT_FALSE(std::filesystem::exists("a.pdf"));
    EXPECT_EQ(Ausfuehren("FONTCONFIG_FILE=$PWD/leer.conf " + std::string(VQ_DRUCKBILD) + " --text a.prn -").aus,
              "Text\n")
        << "the text needs no font";
}

TEST_F(Programm, ArtAusDenVorgabenVonSystemVq) {
    // Without --art the printer kind comes from SYSTEM.VQ in the current directory, so the file
    // has to exist before the call.
    Schreiben("SYSTEM.VQ", "DRUCK1=340\r\nENDEVQ");  // laser printer, LaserJet III
    Schreiben("a.prn",
              "\x1b"
              "E\x1b&l1OText\r\n");
    Lauf l = Druckbild("a.prn a.pdf");
    ASSERT_EQ(l.exitcode, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "") << "PCL read as PCL";
    EXPECT_NE(Ausfuehren("pdfinfo a.pdf").aus.find("841.89 x 595.276"), std::string::npos) << "A4 landscape";
    // The same bytes are now read with other presets, which shows that the kind comes from the
    // file and not from the data.
    Schreiben("SYSTEM.VQ", "DRUCK1=121\r\nENDEVQ");  // matrix printer, 8 inch x 330 mm
    l = Druckbild("a.prn a.pdf");
    EXPECT_NE(l.fehler.find(": 1 unbekannte"), std::string::npos) << "PCL read as Epson: " << l.fehler;
    EXPECT_EQ(Druckbild("--text a.prn -").aus, "l1OText\n") << "ESC E is bold, ESC & unknown";
    // The width comes first: 330 mm / 25.4 * 72 is 935.433 points, and 8 inches are 576.
    EXPECT_NE(Ausfuehren("pdfinfo a.pdf").aus.find("935.433 x 576 pts"), std::string::npos) << "330 mm x 8 inch";
}

}  // namespace
}  // namespace vq
