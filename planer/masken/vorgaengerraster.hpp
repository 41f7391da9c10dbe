#pragma once
// The predecessors in the activity dialog: shown in the predecessor area
// (columns 19-78, rows 14-23) and edited there in a grid of 12 x 9 cells.

#include <array>
#include <cstdint>
#include <vector>

namespace vq {

struct Planer;
struct Netzplan;

inline constexpr int RasterSpalten = 12, RasterZeilen = 9;
inline constexpr int RasterZellen = RasterSpalten * RasterZeilen;

// The predecessors of the dialog's activity as its area shows them: the
// grid's 108 cells (0 an empty cell) and those beyond, kept as they are.
struct Vorgaengerzellen {
    std::array<std::int16_t, RasterZellen> zellen{};
    std::vector<std::int16_t> weitere;
};

// The predecessors of AktuelleAktivitaet: the first 108 into the cells.
Vorgaengerzellen VorgaengerzellenLaden(const Netzplan& n);
// Writes the numbers of the cells into the area, each right-aligned in 5
// places, 12 to a line; empty cells are left as they are.
void VorgaengerZeigen(Planer& pl, const Vorgaengerzellen& z);

// VorgaengerRaster: the grid over the cells, until Esc, Enter in an
// empty cell or the end of the grid. An entered number is checked (above
// the highest, the activity's own or below 1 becomes 0; one that would
// close a cycle is refused with the notice of the chain) and the
// activity's links are rebuilt from the cells. Sets DatenGeaendert and
// ErfassungGeaendert; the output window is the dialog's again, the grid's
// help window and its info lines are gone.
// Pre: the dialog is open (its output window is 18,5-79,24) and shows z.
void VorgaengerRaster(Planer& pl, Vorgaengerzellen& z);

}  // namespace vq
