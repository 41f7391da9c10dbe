/*
 * Checks the dot patterns of the characters, partly against exact bytes and partly by rules on
 * their shape. A pattern is nine bytes, one per dot row, stored from the bottom row up; the
 * helpers turn it into rows and columns counted from the top left. The rules cover letter width
 * and descenders, umlauts and their base letters, the edges where line characters meet, and the
 * area of blocks and shades.
 */
#include "querdruck/zeichensatz.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vq;

namespace {

// Dot row r (0 = top) of a pattern; bit 7 the leftmost dot.
std::uint8_t Reihe(const Quermuster& m, int r) { return m[static_cast<std::size_t>(8 - r)]; }
bool Punkt(const Quermuster& m, int spalte, int reihe) { return (Reihe(m, reihe) >> (7 - spalte)) & 1; }

// The dots of one edge column, rows 0 to 8, as a bit set (bit r = row r).
int Spaltenpunkte(const Quermuster& m, int spalte) {
    int p = 0;
    for (int r = 0; r < 9; ++r)
        if (Punkt(m, spalte, r)) p |= 1 << r;
    return p;
}

// Leftmost to rightmost dot over all rows.
int Breite(const Quermuster& m) {
    // The rows are laid over one another first. "A" gives 0x7c, columns 1 to 5, so its width is 5
    // - 1 + 1 = 5.
    std::uint8_t alle = 0;
    for (const std::uint8_t b : m) alle |= b;
    // Needed because the two searches below stop only at a dot.
    if (alle == 0) return 0;
    int links = 0, rechts = 7;
    while (!((alle >> (7 - links)) & 1)) ++links;
    while (!((alle >> (7 - rechts)) & 1)) --rechts;
    return rechts - links + 1;
}

bool ReihenLeer(const Quermuster& m, int von, int bis) {
    for (int r = von; r <= bis; ++r)
        if (Reihe(m, r) != 0) return false;
    return true;
}

int Punkte(std::uint8_t b) { return __builtin_popcount(b); }

}  // namespace

TEST(Querzeichensatz, DieVorgegebenenMusterGenau) {
    struct Fall {
        int code;
        Quermuster muster;
    };
    // Index 0 is row 8. "A" therefore begins with two zeros for the empty rows 7 and 8 and ends
    // with its tip 0x10, while "g" has its descender in the first two bytes.
    const Fall faelle[] = {
        {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {'A', {0x00, 0x00, 0x44, 0x44, 0x7c, 0x44, 0x44, 0x28, 0x10}},
        {'g', {0x3c, 0x02, 0x3e, 0x42, 0x42, 0x42, 0x3c, 0x00, 0x00}},
        {'0', {0x00, 0x00, 0x1c, 0x22, 0x22, 0x22, 0x22, 0x22, 0x1c}},
        {'*', {0x00, 0x00, 0x42, 0x24, 0x18, 0x7e, 0x18, 0x24, 0x42}},
        {'-', {0x00, 0x00, 0x00, 0x00, 0x00, 0x7e, 0x00, 0x00, 0x00}},
        {'.', {0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {'+', {0x00, 0x00, 0x00, 0x10, 0x10, 0x7c, 0x10, 0x10, 0x00}},
        {'_', {0x00, 0x00, 0xfe, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {196, {0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00}},
        {179, {0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}},
        {197, {0x00, 0x08, 0x08, 0x08, 0xff, 0x08, 0x08, 0x08, 0x08}},
        {219, {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {142, {0x00, 0x00, 0x42, 0x42, 0x7e, 0x72, 0x24, 0x18, 0x4a}},
        {225, {0x00, 0x40, 0x5c, 0x62, 0x42, 0x5c, 0x42, 0x42, 0x3c}},
        {127, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(QuerMuster(static_cast<std::uint8_t>(f.code)), f.muster) << f.code;
        // The table starts at code 32, so "A", code 65, is entry 33.
        EXPECT_EQ(Querzeichensatz()[static_cast<std::size_t>(f.code - 32)], f.muster) << f.code;
    }
}

TEST(Querzeichensatz, SteuerzeichenUndDieDreiLeerenSindLeer) {
    for (int c = 0; c < 32; ++c) EXPECT_EQ(QuerMuster(static_cast<std::uint8_t>(c)), Quermuster{}) << c;
    for (const int c : {32, 127, 255}) EXPECT_EQ(QuerMuster(static_cast<std::uint8_t>(c)), Quermuster{}) << c;
}

// Two characters with one pattern could not be told apart when a printed picture is read back.
TEST(Querzeichensatz, JedesAndereZeichenHatSeinEigenesMuster) {
    std::set<Quermuster> gesehen;
    for (int c = 33; c <= 254; ++c) {
        if (c == 127) continue;
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
        EXPECT_NE(m, Quermuster{}) << c;
        EXPECT_TRUE(gesehen.insert(m).second) << "Zeichen " << c << " teilt sein Muster";
    }
}

TEST(Querzeichensatz, BuchstabenUndZiffernFuenfPunkteBreitMitUnterlaengen) {
    const std::string unterlaengen = "gjpqy";
    const std::string mittelhoch = "acemnorsuvwxz";
    for (char c = 'A'; c <= 'Z'; ++c) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
        EXPECT_LE(Breite(m), 5) << c;
        // Capitals fill rows 0 to 6; rows 7 and 8 are left for descenders.
        EXPECT_TRUE(ReihenLeer(m, 7, 8)) << c;
        EXPECT_NE(Reihe(m, 0), 0) << c << " reaches row 0";
        EXPECT_NE(Reihe(m, 6), 0) << c << " stands on row 6";
    }
    for (char c = '0'; c <= '9'; ++c) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
        EXPECT_LE(Breite(m), 5) << c;
        EXPECT_TRUE(ReihenLeer(m, 7, 8)) << c;
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(c));
        if (c != 'g') {  // the given "g" is six dots wide
            EXPECT_LE(Breite(m), 5) << c;
        }
        EXPECT_NE(Reihe(m, 6), 0) << c;
        const bool unten = unterlaengen.find(c) != std::string::npos;
        // Works both ways: g, j, p, q and y must reach below row 6, the other letters must not.
        EXPECT_EQ(!ReihenLeer(m, 7, 8), unten) << c;
        // Letters without an ascender start at row 2 or lower, which leaves rows 0 and 1 free for
        // umlaut dots.
        if (mittelhoch.find(c) != std::string::npos) {
            EXPECT_TRUE(ReihenLeer(m, 0, 1)) << c;
        }
    }
}

TEST(Querzeichensatz, UmlauteTragenIhrePunkteInReiheNull) {
    struct Fall {
        int umlaut;
        char grund;
    };
    for (const Fall f : {Fall{132, 'a'}, Fall{148, 'o'}, Fall{129, 'u'}}) {
        const Quermuster& u = QuerMuster(static_cast<std::uint8_t>(f.umlaut));
        const Quermuster& g = QuerMuster(static_cast<std::uint8_t>(f.grund));
        EXPECT_EQ(Punkte(Reihe(u, 0)), 2) << f.umlaut;
        EXPECT_EQ(Reihe(u, 1), 0) << f.umlaut;
        // Below the dots the umlaut is the plain letter, so a change to a, o or u has to be made
        // in both patterns.
        for (int r = 2; r <= 8; ++r) EXPECT_EQ(Reihe(u, r), Reihe(g, r)) << f.umlaut << " row " << r;
    }
    for (const Fall f : {Fall{142, 'A'}, Fall{153, 'O'}, Fall{154, 'U'}}) {
        const Quermuster& u = QuerMuster(static_cast<std::uint8_t>(f.umlaut));
        // At least two here, as dots and letter share row 0: code 142 has 0x4a there, three dots,
        // where "A" has 0x10.
        EXPECT_GE(Punkte(Reihe(u, 0)), 2) << f.umlaut;
        // A flat letter top can have two dots by itself, so the row must also differ from the base
        // letter's.
        EXPECT_NE(Reihe(u, 0), Reihe(QuerMuster(static_cast<std::uint8_t>(f.grund)), 0)) << f.umlaut;
        EXPECT_TRUE(ReihenLeer(u, 7, 8)) << f.umlaut;
    }
}

// The arms of each line-drawing character: up, down, left, right; 1 a
// single line, 2 a double one.
TEST(Querzeichensatz, LinienReichenAnDieKantenDieSieVerbinden) {
    struct Linie {
        int code, oben, unten, links, rechts;
    };
    const Linie linien[] = {
        {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0}, {183, 0, 2, 1, 0},
        {184, 0, 1, 2, 0}, {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0}, {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0},
        {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0}, {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1},
        {194, 0, 1, 1, 1}, {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2},
        {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2}, {203, 0, 2, 2, 2},
        {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2}, {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1},
        {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1}, {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2},
        {214, 0, 2, 0, 1}, {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
    };
    // A single horizontal line lies in row 4, a double one in rows 3 and 5;
    // vertical ones in column 4, or columns 3 and 5 (bit 7 is column 0).
    const int waagerecht[] = {0, 1 << 4, (1 << 3) | (1 << 5)};
    // These are row bytes, where bit 7 is column 0: 0x08 is column 4, 0x14 columns 3 and 5.
    const std::uint8_t senkrecht[] = {0x00, 0x08, 0x14};
    for (const Linie& l : linien) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(l.code));
        // Exact equality also catches dots on a side that has no arm. The middle of the cell is
        // not checked.
        EXPECT_EQ(Spaltenpunkte(m, 0), waagerecht[l.links]) << l.code << " left edge";
        EXPECT_EQ(Spaltenpunkte(m, 7), waagerecht[l.rechts]) << l.code << " right edge";
        EXPECT_EQ(Reihe(m, 0), senkrecht[l.oben]) << l.code << " top edge";
        // Row 7 is the lowest one drawn; row 8 stays empty, so vertical lines keep a one-dot gap
        // to the next text line.
        EXPECT_EQ(Reihe(m, 7), senkrecht[l.unten]) << l.code << " lowest line row";
        EXPECT_EQ(Reihe(m, 8), 0) << l.code;
    }
}

TEST(Querzeichensatz, BloeckeUndRasterFuellenIhreFlaeche) {
    struct Block {
        int code;
        int reiheVon, reiheBis;
        std::uint8_t punkte;
    };
    // Upper and lower half meet between rows 3 and 4, left and right half between columns 3 and 4,
    // so two halves make the full block 219.
    const Block bloecke[] = {
        {219, 0, 7, 0xff}, {220, 4, 7, 0xff}, {223, 0, 3, 0xff}, {221, 0, 7, 0xf0}, {222, 0, 7, 0x0f},
    };
    for (const Block& b : bloecke) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(b.code));
        for (int r = 0; r <= 8; ++r)
            EXPECT_EQ(Reihe(m, r), r >= b.reiheVon && r <= b.reiheBis ? b.punkte : 0) << b.code << " row " << r;
    }
    // Starts at 0, so the first shade must have dots as well; each next one needs more.
    int vorher = 0;
    for (const int raster : {176, 177, 178}) {
        const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(raster));
        int punkte = 0;
        for (const std::uint8_t b : m) punkte += Punkte(b);
        EXPECT_GT(punkte, vorher) << raster << " is darker than the one before";
        vorher = punkte;
        // Dots on all four edges, row 7 being the lowest used, keep shaded cells from showing a
        // blank border.
        EXPECT_NE(Reihe(m, 0), 0);
        EXPECT_NE(Reihe(m, 7), 0);
        EXPECT_NE(Spaltenpunkte(m, 0), 0);
        EXPECT_NE(Spaltenpunkte(m, 7), 0);
    }
}
