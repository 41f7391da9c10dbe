/*
 * Parses a printer byte stream and gives back the text it shows. QuerbildLesen checks the opening
 * sequences, then collects bands until a form feed closes the strip; Zeilen has the strip's dots
 * turned by Gedreht and looks up each cell in the reversed font. Errors go into one string: a
 * break in the byte structure ends the reading, while an unknown pattern is noted and shown as a
 * question mark.
 */
#include "tests/hilfe/querbild.hpp"

#include <map>

namespace vq::test {

namespace {

const std::string Reset = "\x1b@\r\n";
// The explicit length 4 keeps the zero byte, at which a plain C string would end. The literal is
// split after the escape because C is a hex digit and would be taken into the \x escape; the 3 in
// the next constant has the same problem.
const std::string Seitenlaenge{
    "\x1b"
    "C\0\x0c",
    4};
const std::string Zeilenvorschub =
    "\x1b"
    "3\x15\r\n";
const std::string Schluss = "\x1b@";

struct Leser {
    std::string_view rest;
    // Leaves rest untouched when the sequence does not match, so the caller can try one
    // alternative after another.
    bool Nimm(std::string_view folge) {
        if (!rest.starts_with(folge)) return false;
        rest.remove_prefix(folge.size());
        return true;
    }
};

// One band: the image columns, empty for a band with nothing but a line feed.
using Band = std::string;

std::map<Punktmuster, char> Rueckschrift(const Schrift& schrift, std::string& fehler) {
    std::map<Punktmuster, char> r;
    for (int c = 32; c < 256; ++c) {
        const Punktmuster& m = schrift[static_cast<std::size_t>(c - 32)];
        // Empty patterns stay out of the map: the blank and other empty characters would otherwise
        // be reported as duplicates, and empty cells are read as blanks anyway.
        if (m == Punktmuster{}) continue;
        // emplace keeps the first character with a pattern, so the lower code wins.
        const auto [stelle, neu] = r.emplace(m, static_cast<char>(c));
        if (!neu && fehler.empty())
            fehler = "Zeichen " + std::to_string(static_cast<unsigned char>(stelle->second)) + " und " +
                     std::to_string(c) + " haben dasselbe Muster";
    }
    return r;
}

// The strip's dots after the quarter turn: lesebild[Y][X], Y from the top.
std::vector<std::vector<bool>> Gedreht(const std::vector<Band>& baender, std::size_t n) {
    // On the paper: x the image column from the left, y the pin row from the top.
    const std::size_t hoehe = baender.size() * 8;
    std::vector<std::vector<bool>> papier(hoehe, std::vector<bool>(n, false));
    // Bands shorter than n, such as the empty ones, leave their remaining dots unset. Bit 7 goes
    // to the first row of the band: 0x80 in the band with index 2 sets paper row 16.
    for (std::size_t b = 0; b < baender.size(); ++b)
        for (std::size_t x = 0; x < baender[b].size(); ++x)
            for (std::size_t pin = 0; pin < 8; ++pin)
                papier[b * 8 + pin][x] = (static_cast<unsigned char>(baender[b][x]) >> (7 - pin)) & 1;
    // Turned anticlockwise: the paper's top edge is on the left, its left edge at the bottom.
    std::vector<std::vector<bool>> lese(n, std::vector<bool>(hoehe, false));
    // With n = 9, the paper's top left dot (x=0, y=0) goes to row 8, column 0, the bottom left;
    // x=8 goes to row 0.
    for (std::size_t y = 0; y < hoehe; ++y)
        for (std::size_t x = 0; x < n; ++x) lese[n - 1 - x][y] = papier[y][x];
    return lese;
}

std::vector<std::string> Zeilen(const std::vector<Band>& baender, std::size_t n,
                                const std::map<Punktmuster, char>& rueck, std::string& fehler) {
    const std::vector<std::vector<bool>> lese = Gedreht(baender, n);
    std::vector<std::string> zeilen(n / 9, std::string(baender.size(), ' '));
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        for (std::size_t s = 0; s < baender.size(); ++s) {
            // Rebuilds the pattern in the font's byte order, where byte 0 is the lowest dot row:
            // for z=1, k=0 reads row 17 and k=8 reads row 9. The leftmost dot becomes 0x80.
            Punktmuster m{};
            for (std::size_t k = 0; k < 9; ++k)
                for (std::size_t j = 0; j < 8; ++j)
                    if (lese[z * 9 + 8 - k][s * 8 + j]) m[k] |= static_cast<std::uint8_t>(0x80 >> j);
            if (m == Punktmuster{}) continue;
            const auto t = rueck.find(m);
            zeilen[z][s] = t == rueck.end() ? '?' : t->second;
            if (t == rueck.end() && fehler.empty())
                fehler = "unbekanntes Muster in Zeile " + std::to_string(z + 1) + ", Spalte " + std::to_string(s + 1);
        }
    return zeilen;
}

}  // namespace

Querbild QuerbildLesen(std::string_view bytes, const Schrift& schrift) {
    Querbild bild;
    const std::map<Punktmuster, char> rueck = Rueckschrift(schrift, bild.fehler);
    Leser l{bytes};
    if (!l.Nimm(Reset) || !l.Nimm(Seitenlaenge)) {
        bild.fehler = "kein Anfang mit Reset und Seitenlänge";
        return bild;
    }
    std::vector<Band> baender;
    // 0 means that no bit image has been seen in this strip; after that its width binds the
    // following bands.
    std::size_t n = 0;
    while (!l.rest.empty()) {
        if (l.Nimm("\f")) {
            bild.streifen.push_back(Zeilen(baender, n, rueck, bild.fehler));
            baender.clear();
            n = 0;
        } else if (l.Nimm(Zeilenvorschub)) {
            // A line feed without an image still takes up a character column, so it has to be kept
            // as an empty band.
            baender.emplace_back();
        } else if (l.rest.size() >= 4 && l.Nimm("\x1bK")) {
            // The length comes low byte first: D0 02 is 208 + 512 = 720 columns, or 80 cells of 9.
            // The size test before Nimm guarantees that both length bytes are there.
            const std::size_t laenge =
                static_cast<unsigned char>(l.rest[0]) + 256u * static_cast<unsigned char>(l.rest[1]);
            l.rest.remove_prefix(2);
            // Checked before the columns are cut out: same width as the strip, whole cells, and
            // enough bytes left.
            if ((n != 0 && laenge != n) || laenge % 9 != 0 || l.rest.size() < laenge) {
                bild.fehler = "Bitbild mit " + std::to_string(laenge) + " Spalten passt nicht";
                return bild;
            }
            n = laenge;
            baender.emplace_back(l.rest.substr(0, laenge));
            l.rest.remove_prefix(laenge);
            if (!l.Nimm(Zeilenvorschub)) {
                bild.fehler = "kein Zeilenvorschub nach dem Band";
                return bild;
            }
        } else if (l.rest == Schluss) {
            // Reached only when the reset is the very last thing in the stream; a reset with bytes
            // behind it counts as unexpected.
            bild.mitSchluss = true;
            l.rest = {};
        } else {
            bild.fehler = "unerwartete Bytes nach " + std::to_string(bytes.size() - l.rest.size());
            return bild;
        }
    }
    if (!baender.empty() && bild.fehler.empty()) bild.fehler = "Streifen ohne Seitenvorschub";
    return bild;
}

}  // namespace vq::test
