#pragma once
// The command line of VQ-KAL: its usage text and the check of its
// parameters, made before the program creates anything.

#include "basis/aufruf.hpp"

namespace vq {

extern const Programmbeschreibung KalenderBeschreibung;

// A call that is to run gets checked: with "--ohne-dialog" that switch must
// come first (its own parameters are checked where they are used); else at
// most country, directory (up to 80 characters) and a year 1950..2049 (two
// digits get their century as in the year dialog). A fault marks the call
// wrong.
void KalenderaufrufPruefen(Aufruf& a);

}  // namespace vq
