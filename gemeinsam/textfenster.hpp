#pragma once
// Run-time text output in the current window, in window coordinates.

#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// CP437 text at the cursor.
void Schreibe(Bildschirm& b, std::string_view text);
// The same and CR LF.
void SchreibeZeile(Bildschirm& b, std::string_view text);
// The cursor to (x, y) of the window.
void GeheZu(Bildschirm& b, int x, int y);
// The current window, in absolute coordinates.
void Fenster(Bildschirm& b, int x1, int y1, int x2, int y2);
// Clears the current window.
void FensterLoeschen(Bildschirm& b);
// Clears from the cursor to the end of its row in the window.
void ZeilenendeLoeschen(Bildschirm& b);
// The current window's corners, in absolute coordinates.
void FensterGrenzen(const Bildschirm& b, int& x1, int& y1, int& x2, int& y2);

}  // namespace vq
