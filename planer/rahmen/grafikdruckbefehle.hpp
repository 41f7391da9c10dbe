#pragma once
// The graphic prints: the bar chart (menu 302) and the resource plan (menu
// 402), and, for a chart too wide for the matrix printer, the landscape
// print tool started on its print file.

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// The title line, the dialog and preparation, the chart rows and the end;
// after an early end nothing is printed. A print file made for VQ-QUER is
// handed to it once it is complete.
void BalkenplanDrucken(Planerprogramm& pp, int darstellungsart);

// The resource plan as the same print with multiple occupation (Balkenart
// 2): one row per resource name in name order over the days of the print,
// DRFRUE on the days on which exactly one of its activities runs, DRMEHR
// where two or more do; the activity range of the dialog chooses the
// activities that count. Without any resource a notice and no print;
// resource files that cannot be read give their notice.
void ArbeitsmittelDrucken(Planerprogramm& pp, int darstellungsart);

}  // namespace vq
