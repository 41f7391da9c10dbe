#pragma once
// What every screen and print of schedule values checks first: that the
// plan has a date constraint, and that its schedule is computed.

#include <string_view>

#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

inline constexpr std::string_view KeinDatumText = "Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"_cp;
// The notice when no schedule can be computed, three lines.
inline constexpr std::string_view KeineBerechnungText =
    "Die Berechnung ist nicht möglich.\rPrüfen Sie Vorgängerzuordnung\roder Anzahl der Aktivitäten."_cp;

// False when the plan has no date constraint; the text above then stands in
// row 25 (characters only, no beep).
bool DatumVorgabenPruefen(Planer& pl);

// Runs TermineBerechnen when NeuBerechnen is set. False when the
// calculation was cancelled (Eingabestatus 99, no message) or is not
// possible (the notice `meldung`).
bool TermineBereit(Planer& pl, std::string_view meldung = KeineBerechnungText);

}  // namespace vq
