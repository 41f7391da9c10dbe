#pragma once
// The printer control sequences that the calendar print and the planner's
// reports share, by Druckervariante (0 Epson FX, 1 IBM Proprinter, 2 HP
// LaserJet II, 3 HP LaserJet III, 4 Diablo 630). The laser sequences are
// those of the LaserJet's printer command language.

#include <string>

namespace vq {

struct Drucksteuerung {
    std::string fettEin, fettAus, ruecksetzen;
};
// Bold on/off and the printer reset of a variant.
Drucksteuerung SteuerzeichenFuer(int variante);

// HP LaserJet page orientation: portrait ESC "&l0O", landscape ESC "&l1O".
std::string LaserHochformatFolge();
std::string LaserQuerformatFolge();
// HP LaserJet line spacing: n lines per inch, ESC "&l" n "D".
std::string LaserZeilenProZollFolge(int n);

}  // namespace vq
