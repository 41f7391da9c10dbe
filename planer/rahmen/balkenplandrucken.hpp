#pragma once
// Menu 302: the bar chart printed, and, for a chart too wide for the
// matrix printer, the landscape print tool started on its print file.

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// The title line, the dialog and preparation, the chart rows and the end;
// after an early end nothing is printed. A print file made for VQ-QUER is
// handed to it once it is complete.
void BalkenplanDrucken(Planerprogramm& pp, int darstellungsart);

}  // namespace vq
