#pragma once
// The schedule list's three outputs: on the screen with paging (menu 201),
// as a text file "NET" + P + ".TER" in DRUDIR, and printed with page headers
// (menu 301; with DruckerArt "0" the print writes the text file).

#include <cstddef>

#include "planer/masken/planer.hpp"

namespace vq {

inline constexpr int ListenZeilen = 17;  // activities per screen page

// The screen: the frame, the headings and legend, then pages of 17
// activities from the first of the Terminfolge; Page down shows the next
// page (after the last the first again), Page up the one before (stopping
// at the first), Esc ends. A page is drawn from its own rows of the
// Terminfolge only.
void TerminlisteAnzeigen(Planer& pl);
// Draws the page beginning at position `start` of the Terminfolge into
// rows 4 to 20; gives the position after its last activity.
std::size_t TerminlisteSeiteZeigen(Planer& pl, std::size_t start);

// The text file, with or without the heading (asked).
void TerminlisteDatei(Planer& pl);
// The print through the printer presets, the readiness check and the
// report writer.
void TerminlisteDrucken(Planer& pl);

}  // namespace vq
