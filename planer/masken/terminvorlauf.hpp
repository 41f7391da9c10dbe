#pragma once
// What every screen and print of schedule values runs first: the schedule
// calculation when the values are out of date, and the notice when no
// schedule can be computed.

#include <string_view>

#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

inline constexpr std::string_view KeineBerechnungMeldung =
    "Die Berechnung ist nicht möglich.\rPrüfen Sie Vorgängerzuordnung\roder Anzahl der Aktivitäten."_cp;

// TermineBerechnen when NeuBerechnen is set; a schedule that has dates
// outside the loaded calendar then gets the status-line warning "Termine
// nach dem Kalenderende 2030: Kalender bis 2031 laden" (or its like before
// the beginning). False when no schedule can be computed (after the notice
// `meldung`, by default "Die Berechnung ist nicht möglich." / "Prüfen Sie
// Vorgängerzuordnung" / "oder Anzahl der Aktivitäten.").
bool TermineBereit(Planer& pl, std::string_view meldung = KeineBerechnungMeldung);

// The prints need at least one date constraint: without one the text "Sie
// müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!" stands
// in row 25 until a key is pressed (the menu's status line would replace it
// at once), and the answer is false.
bool DatumVorgabeVorhanden(Planer& pl);

}  // namespace vq
