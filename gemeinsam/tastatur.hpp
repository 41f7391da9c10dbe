#pragma once
// Reading keys through the screen unit: whole keys, keys typed ahead, and
// keys and events with the header clock running.

#include <cstdint>
#include <optional>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Waits for a key: scan code and character (0 for extended keys). Mouse
// clicks are passed over. A requested end gives Esc, again and again, so
// that every dialog unwinds; the program then sees EndeAngefordert().
void TasteLesen(Bildschirm& b, std::uint16_t& scan, std::uint8_t& zeichen);
// Drops every key typed ahead.
void TastaturLeeren(Bildschirm& b);
// A key typed ahead, taken from the buffer (scan code 0 for ordinary keys);
// none when nothing waits.
std::optional<Taste> TasteVorhanden(Bildschirm& b);
// Waits for a key while the header clock runs (scan code 0 for ordinary
// keys); none at once when the header line is not shown.
std::optional<Taste> TasteMitUhr(Bildschirm& b);
// One key: TasteMitUhr while the header line is shown, else a plain
// TasteLesen (scan code and character of every key).
Taste TasteHolen(Bildschirm& b);
// The next key or mouse click as an event (an end request comes as art
// Ende); while the header line is shown the clock runs meanwhile.
Ereignis EreignisMitUhr(Bildschirm& b);

}  // namespace vq
