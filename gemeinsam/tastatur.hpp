#pragma once
// Reading keys through the screen unit: whole keys, keys into the unit's
// LetztesZeichen/LetzterScancode, and events with the header clock running.

#include <cstdint>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Waits for a key: scan code and character (0 for extended keys). Mouse
// clicks are passed over. A requested end gives Esc, again and again, so
// that every dialog unwinds; the program then sees EndeAngefordert().
void TasteLesen(Bildschirm& b, std::uint16_t& scan, std::uint8_t& zeichen);
// Drops every key typed ahead.
void TastaturLeeren(Bildschirm& b);
// True when a key is waiting; it is then taken into LetztesZeichen
// (character keys) or LetzterScancode (extended keys).
bool TasteVorhanden(Bildschirm& b);
// Waits for a key into LetztesZeichen/LetzterScancode while the header
// clock runs (returns at once when the header line is not shown).
void TasteMitUhr(Bildschirm& b);
// One key into LetztesZeichen/LetzterScancode: TasteMitUhr while the header
// line is shown (scan code 0 for ordinary keys, as TasteVorhanden gives it),
// else a plain TasteLesen (scan code and character of every key).
void TasteHolen(Bildschirm& b);
// The next key or mouse click as an event (an end request comes as art
// Ende); while the header line is shown the clock runs meanwhile.
Ereignis EreignisMitUhr(Bildschirm& b);

}  // namespace vq
