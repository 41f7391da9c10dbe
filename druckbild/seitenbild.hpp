#pragma once
// What a printer put on paper, page by page: text in character cells and the
// dots of bit images. All lengths in points (1/72 inch) from the top left
// corner of the sheet.

#include <string>
#include <vector>

namespace vq {

inline constexpr double PunkteJeZoll = 72.0;

// Characters printed side by side, one cell each, in code page 437.
struct Textlauf {
    double x = 0, y = 0;  // top left corner of the first cell
    double teilung = 0;   // cell width: 72 / characters per inch
    double hoehe = 12;    // cell height: the line spacing when printed
    bool fett = false;
    bool breit = false;  // double width (the cell is two pitches wide)
    std::string text;
    double Zellbreite() const { return breit ? 2 * teilung : teilung; }
};

// One dot of a bit image: its centre and its diameter.
struct Bildpunkt {
    double x = 0, y = 0, durchmesser = 1;
};

struct Seitenbild {
    double breite = 0, hoehe = 0;
    std::vector<Textlauf> texte;
    std::vector<Bildpunkt> punkte;
    bool Leer() const { return texte.empty() && punkte.empty(); }
};

// A whole job: its pages and what could not be interpreted.
struct Druckbild {
    std::vector<Seitenbild> seiten;
    int unbekannt = 0;       // control sequences skipped
    int unvollstaendig = 0;  // sequences or images cut off by the end of the input
};

}  // namespace vq
