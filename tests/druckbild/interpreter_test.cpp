// The printer languages read into pages: pitch, spacing, bold, margins,
// page length and reset of each kind, wrapping and clipping at the paper's
// edge, bit images at their dot pitch, and what cannot be read.
#include "druckbild/interpreter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vq {
namespace {

// Short byte strings go through Interpretieren, and the tests check the Druckbild that comes back:
// its pages, the text runs with position and pitch, the dots, and the counts of unknown and
// cut-off sequences. Lengths are in points, 72 to the inch, so expected values are written as
// fractions of Zoll. Several tests walk a table in which each row names a printer kind, its bytes
// and the result, and a new case is a new row. Strings that contain a NUL need an explicit length,
// or they would end there.
constexpr double Zoll = 72;

// The result of PapierAusName is dereferenced unchecked, so papier must be a name it knows for
// this kind; "a3" for Epson, for one, yields nothing.
Druckbild Lesen(const std::string& bytes, Druckerart art, const char* papier = "a4") {
    return Interpretieren(bytes, art, *PapierAusName(papier, art));
}

// With no page or no text it returns an empty run, so a comparison fails instead of reading past
// the end. Otherwise the reference points into b, which must outlive it; do not pass a temporary
// and keep the result.
const Textlauf& Erster(const Druckbild& b) {
    static const Textlauf leer;
    return b.seiten.empty() || b.seiten[0].texte.empty() ? leer : b.seiten[0].texte[0];
}

TEST(Interpreter, ZeichendichteJeArtUndFolge) {
    struct Fall {
        Druckerart art;
        std::string folge;
        double cpi;
    };
    // Condensed print is 7/120 inch a character, hence 120/7 per inch. Diablo's parameter is one
    // more than the pitch in 1/120 inch: 0x0d is 13, so 12/120 inch, or 10 per inch; 0x0b gives
    // 10/120 and 0x09 gives 8/120.
    const Fall faelle[] = {
        {Druckerart::Epson, "", 10},
        {Druckerart::Epson, "\x1b!\x01", 12},
        {Druckerart::Epson, std::string("\x1b!\x04", 3), 120.0 / 7},
        {Druckerart::Epson, "\x0f", 120.0 / 7},
        {Druckerart::Epson, "\x1bg", 15},
        {Druckerart::Epson, "\x0f\x12", 10},
        {Druckerart::Ibm, "\x1b:", 12},
        {Druckerart::Ibm, "\x0f", 120.0 / 7},
        {Druckerart::Laser, "\x1b&k0S", 10},
        {Druckerart::Laser, "\x1b&k4S", 12},
        {Druckerart::Laser, "\x1b&k2S", 16.67},
        {Druckerart::Laser3, "\x1b(s12H", 12},
        {Druckerart::Diablo, "\x1b\x1f\x0d", 10},
        {Druckerart::Diablo, "\x1b\x1f\x0b", 12},
        {Druckerart::Diablo, "\x1b\x1f\x09", 15},
        {Druckerart::Ascii, "", 10},
    };
    for (const Fall& f : faelle) {
        const Druckbild b = Lesen(f.folge + "AB", f.art);
        ASSERT_EQ(b.seiten.size(), 1u) << DruckerartName(f.art) << " " << f.folge;
        EXPECT_NEAR(Erster(b).teilung, Zoll / f.cpi, 1e-6) << DruckerartName(f.art) << " " << f.folge;
        EXPECT_EQ(Erster(b).text, "AB");
        // Several rows expect 10 per inch, which an ignored sequence would give as well; the zero
        // count shows that it was understood.
        EXPECT_EQ(b.unbekannt, 0) << DruckerartName(f.art) << " " << f.folge;
    }
}

TEST(Interpreter, ZeilenabstandUndVorschub) {
    struct Fall {
        Druckerart art;
        std::string folge;
        double abstand;
    };
    // Epson's ESC 3 counts 1/216 inch, so 0x15 is 21/216 inch or 7 points; ESC A counts 1/72 inch.
    // On the IBM, ESC A only stores the value and ESC 2 puts it into force. The laser's C
    // parameter is in 1/48 inch: 4/48 is 6 points. Diablo again takes one more than the value: 7
    // means 6/48 inch, 9 points.
    const Fall faelle[] = {
        {Druckerart::Epson, "", Zoll / 6},
        {Druckerart::Epson,
         "\x1b"
         "0",
         Zoll / 8},
        {Druckerart::Epson,
         "\x1b"
         "3\x15",
         7},
        {Druckerart::Epson,
         "\x1b"
         "A\x09",
         9},
        {Druckerart::Ibm,
         "\x1b"
         "A\x18\x1b"
         "2",
         24},
        {Druckerart::Laser, "\x1b&l8D", Zoll / 8},
        {Druckerart::Laser, "\x1b&l4C", 6},
        {Druckerart::Diablo, "\x1b\x1e\x07", 9},
    };
    for (const Fall& f : faelle) {
        // The text is joined at run time, so its A cannot be drawn into a hex escape at the end of
        // the sequence.
        const Druckbild b = Lesen(f.folge + "A\r\nB", f.art);
        ASSERT_EQ(b.seiten.at(0).texte.size(), 2u) << DruckerartName(f.art);
        const auto& t = b.seiten[0].texte;
        EXPECT_NEAR(t[1].y - t[0].y, f.abstand, 1e-6) << DruckerartName(f.art) << " " << f.folge;
        EXPECT_DOUBLE_EQ(t[0].x, t[1].x) << "CR returns to the margin";
    }
}

TEST(Interpreter, FettdruckUndSeinEnde) {
    struct Fall {
        Druckerart art;
        std::string ein, aus;
    };
    const Fall faelle[] = {{Druckerart::Epson,
                            "\x1b"
                            "E",
                            "\x1b"
                            "F"},
                           {Druckerart::Ibm,
                            "\x1b"
                            "E",
                            "\x1b"
                            "F"},
                           {Druckerart::Laser, "\x1b(s3B", "\x1b(s0B"},
                           {Druckerart::Diablo, "\x1bW", "\x1b&"}};
    for (const Fall& f : faelle) {
        const Druckbild b = Lesen("a" + f.ein + "b" + f.aus + "c", f.art);
        const auto& t = b.seiten.at(0).texte;
        // A change of weight starts a new run, so three letters make three runs.
        ASSERT_EQ(t.size(), 3u) << DruckerartName(f.art);
        EXPECT_FALSE(t[0].fett);
        EXPECT_TRUE(t[1].fett);
        EXPECT_FALSE(t[2].fett);
        // Bold must not widen the cell: at 10 per inch the third letter stands 14.4 points right
        // of the first.
        EXPECT_NEAR(t[2].x - t[0].x, 2 * t[0].teilung, 1e-6) << "each character in its own cell";
    }
}

TEST(Interpreter, LinkerRandUndGrundstellung) {
    const Druckbild b = Lesen(std::string("A\r\n\x1bl\x05"
                                          "B\r\n\x1b@C",
                                          12),
                              Druckerart::Epson, "endlos");
    const auto& t = b.seiten.at(0).texte;
    ASSERT_EQ(t.size(), 3u);
    // Five columns of 7.2 points put the B 36 points to the right of the A.
    EXPECT_NEAR(t[1].x - t[0].x, 5 * Zoll / 10, 1e-6);
    EXPECT_DOUBLE_EQ(t[2].x, t[0].x) << "the reset clears the margin";
    EXPECT_NEAR(t[2].y - t[1].y, Zoll / 6, 1e-6) << "a reset moves no paper";
    const Druckbild laser = Lesen("\x1b&a10LA\r\nB", Druckerart::Laser);
    EXPECT_NEAR(laser.seiten.at(0).texte.at(0).x - laser.seiten[0].texte.at(1).x, 0, 1e-6);
    // The laser's column 0 lies a quarter inch inside the paper: 18 points plus ten columns of 7.2
    // make 90.
    EXPECT_NEAR(laser.seiten[0].texte[0].x, Zoll / 4 + 10 * Zoll / 10, 1e-6);
}

TEST(Interpreter, SeitenvorschubUndSeitenlaenge) {
    // Three pages: the last form feed ends the third; nothing follows it.
    const Druckbild b = Lesen("1\f2\f\f", Druckerart::Epson, "endlos");
    ASSERT_EQ(b.seiten.size(), 3u);
    // The page between the last two form feeds is kept, although it is blank.
    EXPECT_TRUE(b.seiten[2].Leer());
    EXPECT_NEAR(b.seiten[0].hoehe, 12 * Zoll, 1e-6);
    // The continuous paper is 240 mm wide, about 680.3 points.
    EXPECT_NEAR(b.seiten[0].breite, 240 * Zoll / 25.4, 1e-6);
    // ESC C NUL 8: 8-inch forms; ESC C 6: six lines a form.
    EXPECT_NEAR(Lesen(std::string("\x1b"
                                  "C\0\x08"
                                  "x",
                                  5),
                      Druckerart::Epson, "endlos")
                    .seiten.at(0)
                    .hoehe,
                8 * Zoll, 1e-6);
    const Druckbild kurz = Lesen(
        "\x1b"
        "C\x06"
        "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7",
        Druckerart::Epson, "endlos");
    ASSERT_EQ(kurz.seiten.size(), 2u) << "the seventh line is on the next form";
    // Six lines at the default six per inch make a form of one inch, 72 points.
    EXPECT_NEAR(kurz.seiten[0].hoehe, Zoll, 1e-6);
    // Cut sheets keep their size; a laser turns the page as the job says.
    const Druckbild quer = Lesen("\x1b&l1OA", Druckerart::Laser);
    EXPECT_GT(quer.seiten.at(0).breite, quer.seiten[0].hoehe);
    const Druckbild hoch = Lesen(
        "\x1b&l0OA\f\x1b"
        "EB",
        Druckerart::Laser);
    // The form feed has already ended the first page, so ESC E finds a fresh one and ejects
    // nothing; B lands on page two.
    ASSERT_EQ(hoch.seiten.size(), 2u) << "a reset after a form feed makes no empty page";
    EXPECT_LT(hoch.seiten[0].breite, hoch.seiten[0].hoehe);
}

TEST(Interpreter, MatrixBrichtUmLaserSchneidetAb) {
    const std::string zeile(100, 'X');
    const Druckbild matrix = Lesen(zeile, Druckerart::Epson, "a4");
    ASSERT_EQ(matrix.seiten.at(0).texte.size(), 2u);
    // A4 is 595.28 points wide. Less a margin of 7.2 that leaves 588.08, room for 81.7 characters
    // of 7.2 points, so 81 fit and the other 19 go to a second run.
    EXPECT_EQ(matrix.seiten[0].texte[0].text.size(), 81u) << "A4 less the tractor margin at 10 per inch";
    EXPECT_EQ(matrix.seiten[0].texte[1].text.size(), 19u);
    const Druckbild laser = Lesen(zeile, Druckerart::Laser);
    ASSERT_EQ(laser.seiten.at(0).texte.size(), 1u);
    // From the 18 point left edge to the paper's edge there are 577.28 points, room for 80 whole
    // characters. The other 20 are dropped, not wrapped.
    EXPECT_EQ(laser.seiten[0].texte[0].text.size(), 80u) << "the rest falls off the right edge";
}

TEST(Interpreter, BitbildPunkteInIhremRaster) {
    // Two columns at 60 per inch: the top and the bottom pin, then the third pin.
    const Druckbild b = Lesen(std::string("\x1bK\x02\x00\x81\x20", 6), Druckerart::Epson, "endlos");
    const auto& p = b.seiten.at(0).punkte;
    // 0x81 sets the highest and the lowest bit, 0x20 a single one: three dots. The checks by index
    // rely on dots being stored column by column, from the top pin down.
    ASSERT_EQ(p.size(), 3u);
    // Pins are 1/72 inch apart, so the eighth lies 7 points below the first.
    EXPECT_NEAR(p[1].y - p[0].y, 7 * Zoll / 72, 1e-6);
    EXPECT_NEAR(p[2].x - p[0].x, Zoll / 60, 1e-6);
    EXPECT_NEAR(p[2].y - p[0].y, 2 * Zoll / 72, 1e-6);
    EXPECT_NEAR(p[0].durchmesser, 1, 1e-6);
    EXPECT_EQ(b.unvollstaendig, 0);
}

TEST(Interpreter, UnbekanntesUndAbgeschnittenesWirdGezaehlt) {
    struct Fall {
        Druckerart art;
        std::string bytes;
        int unbekannt, unvollstaendig;
        std::string text;
    };
    // An unknown sequence must be consumed whole, or its rest would print: &z5Q up to its closing
    // capital, *b3W together with its three data bytes xyz. A cut-off one counts as incomplete
    // instead, as when ESC K announces 16 columns and one arrives. Text already read is kept in
    // both cases.
    const Fall faelle[] = {
        {Druckerart::Epson,
         "A\x1b\x7f"
         "B",
         1, 0, "AB"},
        {Druckerart::Epson, std::string("A\x1bK\x10\x00\xff", 6), 0, 1, "A"},
        {Druckerart::Epson, "A\x1b", 0, 1, "A"},
        {Druckerart::Epson,
         "A\x1b"
         "3",
         0, 1, "A"},
        {Druckerart::Laser, "A\x1b&l", 0, 1, "A"},
        {Druckerart::Laser, "A\x1b&z5QB", 1, 0, "AB"},
        {Druckerart::Laser, "A\x1b*b3WxyzB", 1, 0, "AB"},
        {Druckerart::Diablo, "A\x1b\x1f", 0, 1, "A"},
        {Druckerart::Ascii,
         "A\x1b"
         "EB",
         1, 0, "AB"},
    };
    for (const Fall& f : faelle) {
        const Druckbild b = Lesen(f.bytes, f.art);
        EXPECT_EQ(b.unbekannt, f.unbekannt) << DruckerartName(f.art) << " " << f.bytes;
        EXPECT_EQ(b.unvollstaendig, f.unvollstaendig) << DruckerartName(f.art) << " " << f.bytes;
        std::string text;
        // A sequence in the middle may split the text into several runs, so they are joined before
        // comparing.
        for (const Textlauf& t : b.seiten.at(0).texte) text += t.text;
        EXPECT_EQ(text, f.text) << DruckerartName(f.art);
    }
}

TEST(Interpreter, NamenUndVorgaben) {
    EXPECT_EQ(DruckerartAusName("laser3"), Druckerart::Laser3);
    EXPECT_FALSE(DruckerartAusName("nadel"));
    // Both settings are digit characters, not numbers: '2' and 2 are different arguments.
    EXPECT_EQ(DruckerartAusVorgaben('2', '2'), Druckerart::Ibm);
    EXPECT_EQ(DruckerartAusVorgaben('3', '4'), Druckerart::Laser3);
    EXPECT_EQ(DruckerartAusVorgaben('4', '0'), Druckerart::Diablo);
    EXPECT_EQ(DruckerartAusVorgaben('0', '0'), Druckerart::Ascii);
    EXPECT_TRUE(StandardPapier(Druckerart::Epson, '2').endlos);
    // 8 inches are 576 points, against the 12 inch forms that the name "endlos" gives above.
    EXPECT_NEAR(StandardPapier(Druckerart::Epson, '2').hoehe, 8 * Zoll, 1e-6);
    EXPECT_FALSE(StandardPapier(Druckerart::Laser).endlos);
    // An unknown paper name yields an empty result and not a default size.
    EXPECT_FALSE(PapierAusName("a3", Druckerart::Epson));
}

}  // namespace
}  // namespace vq
