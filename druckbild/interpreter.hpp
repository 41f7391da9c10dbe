#pragma once
// The printer languages of the programs, interpreted into pages: Epson FX
// (ESC/P, 9 pins), IBM Proprinter, HP LaserJet II/III (PCL), Diablo 630 and
// plain ASCII. Text bytes are code page 437.

#include <optional>
#include <string>
#include <string_view>

#include "druckbild/seitenbild.hpp"

namespace vq {

enum class Druckerart { Epson, Ibm, Laser, Laser3, Diablo, Ascii };

// The sheet the printer is loaded with. Continuous paper gets the page
// length the job sets; cut sheets keep their size.
struct Papier {
    double breite = 0, hoehe = 0;
    bool endlos = false;
};

// "epson", "ibm", "laser", "laser3", "diablo", "ascii"; nothing for another name.
std::optional<Druckerart> DruckerartAusName(std::string_view name);
// The kind of the printer presets: DruckerArt and DruckerModus as stored in DRUCK1.
Druckerart DruckerartAusVorgaben(char art, char modus);
std::string_view DruckerartName(Druckerart art);

// "a4", "letter", "endlos" for the kind: a4 and endlos turned to landscape
// when the presets' paper format (1 to 3) says so. Nothing for another name.
std::optional<Papier> PapierAusName(std::string_view name, Druckerart art, char papierformat = '1');
// The paper a kind is normally loaded with: continuous for matrix printers, else A4.
Papier StandardPapier(Druckerart art, char papierformat = '1');

// Interprets a whole job. Never fails: what cannot be read is skipped and counted.
Druckbild Interpretieren(std::string_view bytes, Druckerart art, const Papier& papier);

}  // namespace vq
