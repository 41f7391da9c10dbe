#pragma once
// The status line (row 25): messages with a beep, a one-key question and
// the wait for a key.

#include <cstdint>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Clears row 25.
void StatuszeileLoeschen(Bildschirm& b);
// Beeps and shows prefix (at most 15) and text in row 25; does not wait.
void Statusmeldung(Bildschirm& b, std::string_view prefix, std::string_view text);
// Statusmeldung with "Fehler:", "Achtung!", "Warnung!" or "Hinweis:".
void Fehler(Bildschirm& b, std::string_view text);
void Achtung(Bildschirm& b, std::string_view text);
void Warnung(Bildschirm& b, std::string_view text);
void Hinweis(Bildschirm& b, std::string_view text);
// Asks in row 25 and gives the key typed (shown after the text); the cursor goes back.
std::uint8_t Abfrage(Bildschirm& b, std::string_view text);
// "Bitte Taste drücken!" in row 25 until a key (keys typed ahead do not count).
void BitteTaste(Bildschirm& b);

}  // namespace vq
