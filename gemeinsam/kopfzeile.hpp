#pragma once
// The header line (row 1): the title, its addition, the date and the
// running clock.

#include <string>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Shows the header line with Kopfzeile, KopfzeileZusatz, date and time; the clock then runs.
void KopfzeileZeigen(Bildschirm& b);
// Clears rows 1-24 and shows the header line again; the status line stays.
void ArbeitsflaecheLoeschen(Bildschirm& b);
// Writes the time into the header line.
void UhrAnzeigen(Bildschirm& b);
// Today as " 5. 3.1995".
std::string DatumHeute(const Bildschirm& b);
// A date as DatumHeute writes it: " 5. 3.1995".
std::string DatumText(const Zeitpunkt& z);
// The time as "hh:mm:ss".
std::string Uhrzeit(const Bildschirm& b);

}  // namespace vq
