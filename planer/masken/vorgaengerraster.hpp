#pragma once
// The predecessors in the activity dialog: shown in the predecessor area
// (columns 19-78, rows 14-23) and edited there in a grid of 12 x 9 cells.

namespace vq {

struct Planer;

inline constexpr int RasterSpalten = 12, RasterZeilen = 9;
inline constexpr int RasterZellen = RasterSpalten * RasterZeilen;

// Writes the predecessor numbers of AktuelleAktivitaet into the area, each
// right-aligned in 5 places, 12 to a line (the first 108: the grid's cells).
void VorgaengerZeigen(Planer& pl);

// VorgaengerRaster: the grid over the numbers shown, until Esc, Enter in an
// empty cell or the end of the grid. An entered number is checked (above
// the highest, the activity's own or below 1 becomes 0; one that would
// close a cycle is refused with the notice of the chain) and the
// activity's links are rebuilt from the cells. Sets DatenGeaendert and
// ErfassungGeaendert; the output window is the dialog's again, the grid's
// help window and its info lines are gone.
// Pre: the dialog is open (its output window is 18,5-79,24).
void VorgaengerRaster(Planer& pl);

}  // namespace vq
