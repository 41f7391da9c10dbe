#pragma once
// The landscape print of a print file: the file is read in strips of
// QuerZeilen text lines into a grid, and each strip is printed as 9-pin bit
// image, one printer band per text column. Read with the paper turned a
// quarter turn anticlockwise, the strip stands upright: the first text line
// at the top, the first column at the left.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querdruck/querparameter.hpp"

namespace vq {

// Printer sequences of the landscape print (Epson 9-pin).
inline constexpr std::string_view QuerReset = "\x1b@\r\n";
inline constexpr std::string_view QuerSeitenlaenge{
    "\x1b"
    "C\0\x0c",
    4};  // 12 inches
inline constexpr std::string_view QuerZeilenvorschub =
    "\x1b"
    "3\x15\r\n";  // 21/216 inch
inline constexpr std::string_view QuerSeitenvorschub = "\f";
inline constexpr std::string_view QuerSchluss = "\x1b@";
inline constexpr int QuerMusterBytes = 9;

// The characters of one strip: lines 1 to QuerHoechstZeilen, columns 1 to
// QuerHoechstLaenge, all blanks when cleared.
class Druckraster {
public:
    Druckraster();
    void Leeren();
    std::uint8_t Zeichen(int zeile, int spalte) const { return zellen_[Index(zeile, spalte)]; }
    void Setzen(int zeile, int spalte, std::uint8_t z) { zellen_[Index(zeile, spalte)] = z; }
    // True when some line 1 to zeilen holds a non-blank character in the column.
    bool SpalteBelegt(int spalte, int zeilen) const;

private:
    // Pre: 1 <= zeile <= QuerHoechstZeilen, 1 <= spalte <= QuerHoechstLaenge.
    static std::size_t Index(int zeile, int spalte) {
        return static_cast<std::size_t>(zeile - 1) * QuerHoechstLaenge + static_cast<std::size_t>(spalte - 1);
    }
    std::vector<std::uint8_t> zellen_;
};

// Where the reading of a print file stands between strips.
struct Streifenleser {
    // The whole file. Its last two bytes, normally the final CR LF, are
    // never read; a file of fewer than three bytes has nothing to read.
    explicit Streifenleser(std::string_view datei);

    enum class Vorher { Zeichen, Cr, Lf, Schnitt };
    std::string_view rest;            // bytes not yet read
    Vorher vorher = Vorher::Zeichen;  // what the previous byte did
    bool dateiEnde = false;           // the last byte was read, or a Ctrl-Z
};

// Reads the next strip into the cleared grid. Every byte but CR, LF and
// Ctrl-Z (26) is stored, control characters too; a line longer than laenge
// goes on in the next grid line. A CR or an LF ends a line, except the LF of
// a CR LF pair and a line end right after a line cut at laenge characters:
// so a CR LF pair ends one line, and an empty line stays one. Ctrl-Z ends
// the file. Gives true when the strip holds something: a stored byte or an
// ended line. Pre: 1 <= zeilen <= 83, 1 <= laenge <= 844.
bool StreifenLesen(Streifenleser& leser, Druckraster& raster, int zeilen, int laenge);

// Where the bit image goes, and what it asks between two characters.
class Querausgabe {
public:
    virtual ~Querausgabe() = default;
    // Sends bytes to the printer; false when the channel failed.
    virtual bool Senden(std::string_view bytes) = 0;
    // Before each character: the printer's status loop; false when the
    // user gave up.
    virtual bool DruckerPruefen() { return true; }
    // After each character: true when Esc was pressed.
    virtual bool EscGedrueckt() { return false; }
};

// Collects the bytes in memory.
class Speicherausgabe : public Querausgabe {
public:
    bool Senden(std::string_view b) override {
        bytes.append(b);
        return true;
    }
    std::string bytes;
};

enum class Druckstopp {
    Keiner,         // printed to the end
    Esc,            // stopped with Esc: the current band is filled with blank columns
    Aufgegeben,     // the user gave up on the printer: nothing more is sent
    Schreibfehler,  // the printer channel failed
};

// One strip as bit image: for every column 1 to laenge a band of the
// patterns of lines zeilen down to 1 (ESC "K" and zeilen * 9 image columns)
// when the column holds a non-blank character, and in every case the line
// feed of 21/216 inch. No form feed.
Druckstopp StreifenDrucken(const Druckraster& raster, int zeilen, int laenge, Querausgabe& aus);

// The strip loop over a whole print file: every strip that holds something
// as bit image and a form feed, until the file ends or the print stops.
// Without the reset, the page length and the final reset. A size the grid
// does not hold prints nothing.
Druckstopp StreifenDruck(std::string_view datei, int zeilen, int laenge, Querausgabe& aus);

}  // namespace vq
