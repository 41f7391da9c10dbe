#pragma once
// What the planner's entry screens for predecessors, texts and renumbering
// share: the screen's start, its status line and the editing of one field
// at a screen position.

#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/eingabefeld.hpp"
#include "planer/masken/feld.hpp"

namespace vq {

struct Planer;

inline constexpr std::uint8_t MaskeNormal = 15;
inline constexpr std::uint8_t MaskeInvers = 0x70;

// Clears rows 1-24 with the header line ("VQ-PLAN") and writes the title
// at column 19 of row 1; output window the full screen, attribute 15.
void MaskeBeginnen(Planer& pl, std::string_view titel);
// Row 25 in attribute 70 hex: the text, padded to 80 columns.
void MaskenStatuszeile(Planer& pl, std::string_view text);

// Edits a field of the mask (shown inverse while it is edited, normal
// afterwards) with FeldBearbeiten (the help window stays while the field is
// edited and goes when it is left); gives how it was left. The text comes
// back without trailing blanks.
Feldende FeldEingeben(Planer& pl, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal);

// Asks the number of an activity of the plan in a 4-wide field at screen
// column x, row y (help topic `thema`), with its status line; a number no
// activity has gives a notice and the field again. Gives the activity's
// position (also in AktuelleAktivitaet); KeineAktivitaet after Esc.
int AktivitaetErfragen(Planer& pl, int thema, int x, int y);

}  // namespace vq
