/*
 * Rebuilds the text layout of pages from the positions of their characters. SeitenText groups the
 * cells into lines by height, then turns each x into a column; DruckText joins the pages. Dots of
 * bit images are left out.
 */
#include "druckbild/textbild.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "plattform/cp437.hpp"

namespace vq {

std::string SeitenText(const Seitenbild& seite) {
    struct Zelle {
        double x, teilung;
        std::uint8_t c;
    };
    // Lines by their top, in hundredths of a point; in each line the columns
    // counted in its narrowest pitch from the page's leftmost cell.
    std::map<long, std::vector<Zelle>> zeilen;
    double links = seite.breite;
    for (const Textlauf& t : seite.texte) {
        links = std::min(links, t.x);
        for (std::size_t i = 0; i < t.text.size(); ++i)
            zeilen[std::lround(t.y * 100)].push_back(
                {t.x + t.Zellbreite() * static_cast<double>(i), t.teilung, static_cast<std::uint8_t>(t.text[i])});
    }
    std::string aus;
    double vorige = -1;
    const double abstand = PunkteJeZoll / 6;
    for (const auto& [y, zellen] : zeilen) {
        const double oben = static_cast<double>(y) / 100;
        if (vorige >= 0) {
            // Counted at 6 lines per inch: tops at 36 and 72 are 36 / 12 = 3 steps apart, giving 2
            // empty lines. Closer lines give none.
            const long leer = std::lround((oben - vorige) / abstand) - 1;
            aus.append(static_cast<std::size_t>(std::clamp(leer, 0L, 200L)), '\n');
        }
        double kleinste = PunkteJeZoll;
        for (const Zelle& z : zellen) kleinste = std::min(kleinste, z.teilung);
        std::string zeile;
        for (const Zelle& z : zellen) {
            // With a pitch of 7.2, a cell 14.4 right of links gets column 2. Where cells share a
            // column, the later one wins.
            const auto spalte = static_cast<std::size_t>(std::max(0L, std::lround((z.x - links) / kleinste)));
            if (zeile.size() <= spalte) zeile.resize(spalte + 1, ' ');
            zeile[spalte] = static_cast<char>(z.c);
        }
        // Converted last, because only in code page 437 is one byte one column.
        aus += Cp437ZuUtf8(zeile) + "\n";
        vorige = oben;
    }
    return aus;
}

std::string DruckText(const Druckbild& bild) {
    std::string aus;
    for (std::size_t i = 0; i < bild.seiten.size(); ++i) {
        if (i > 0) aus += '\f';
        aus += SeitenText(bild.seiten[i]);
    }
    return aus;
}

}  // namespace vq
