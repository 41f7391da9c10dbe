#pragma once
// SYSTEM.VQ read and written by the programs on the screen: a file that is
// missing or cannot be read or written is reported there.

#include <string>
#include <vector>

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Fills konf from SYSTEM.VQ in the current directory (DRUDIR defaults to
// TEMP and "\"). False when the file cannot be read: the reason is left as
// the start error (Startfehler) and the caller ends the program.
bool KonfigurationLesen(Bildschirm& b, Konfiguration& konf);

// Stores the printer presets into SYSTEM.VQ (DruckvorgabenSchreiben). A
// missing SYSTEM.VQ is reported and ends the program (an end request); a
// failed write is reported and leaves the file as it was. False in both cases.
bool DruckvorgabenSpeichern(Bildschirm& b, const Konfiguration& konf);

// The company lines for a print header, read anew from SYSTEM.VQ. A missing
// file is reported in the message box; gefunden is then false and the
// header has no company lines.
std::vector<std::string> Firmenzeilen(Bildschirm& b, bool& gefunden);

}  // namespace vq
