#pragma once
// What the entry screens do to the plan, without the screens: the number
// a new activity gets, the date constraints of the activity dialog, and
// the check of a predecessor typed into the grid.

#include <cstdint>
#include <string_view>

#include "planer/kern/netzplan.hpp"

namespace vq {

struct Plandaten;

inline constexpr std::int16_t KleinsteNummer = 1;
inline constexpr std::int16_t GroessteNummer = 9999;  // lists and grid show four places

// --- new activities -------------------------------------------------------------
// The number the next new row proposes: the one after the highest in use;
// when that would pass 9999, the lowest free one; 0 when 1-9999 are all taken.
std::int16_t NummerVorschlagen(const Netzplan& n);

struct Neuanlage {
    int pos = KeineAktivitaet;  // where the new activity stands
    std::int16_t nr = 0;        // the number it got
    bool vergeben = false;      // the row's number was taken: it got the proposal instead
};
// Puts a new activity (name, duration, no constraints) into the plan as
// the entry screen does: the first one of a plan always gets number 1; a
// number already in use is replaced by NummerVorschlagen; any other number
// is put at its place in number order. Sets DatenGeaendert and
// NeuBerechnen; the cursors stay on their activities.
// Pre: KleinsteNummer <= zeilennummer <= GroessteNummer, NummerVorschlagen(n) != 0.
Neuanlage AktivitaetAnlegen(Netzplan& n, std::int16_t zeilennummer, std::string_view bezeichnung, std::int16_t dauer);

// --- date constraints -----------------------------------------------------------
// The date constraints of one activity while its dialog is open: the two
// date texts as the dialog shows them (DD.MM.YYYY or empty), the flags as
// they were at the last store and the mark that a date was changed or
// removed.
struct Vorgabenstand {
    std::int16_t nr = 0;
    std::uint8_t gespeicherteArt = 0;  // VorgabeArt at the opening or the last store
    bool datumGeaendert = false;
};

enum class Vorgabenspeicherung {
    Unveraendert,  // nothing to store
    Gespeichert,   // entry created, changed or removed
    Voll           // a 71st activity with dates: refused with the notice
};

// Keeps exactly one DatumVorgabe per constrained activity. A new entry
// beyond the 70 in use is refused with the notice "Datum-Vorgaben können
// nur / zu max. 70 Aktivitäten / erfaßt werden!"; the activity then keeps
// no flag (VorgabeArt 0), so that the caller empties both dates and what
// the dialog shows is what is stored. Afterwards the mark is clear and the
// flags are remembered as stored.
Vorgabenspeicherung VorgabenSpeichern(Plandaten& pl, Aktivitaet& a, Vorgabenstand& stand, std::string_view fruehAnfang,
                                      std::string_view spaetEnde);

// --- the predecessor grid -------------------------------------------------------
enum class Vorgaengerpruefung {
    Null,         // above the highest number, the activity's own or below 1: the cell becomes 0
    Zyklus,       // it would close a cycle: refused, the notice with the chain has been shown
    Angenommen,   // taken (an activity of that number may not exist yet)
    Ueberpruefen  // taken, but its start lies after the activity's: the caller warns
                  // "Bitte überprüfen Sie die Vorgänger des Vorgängers!"
};
// The check of a predecessor number entered for the activity at pos, with
// the highest number of the plan. When an activity of that number exists,
// the activity's provisional FAZ and FEZ follow it (the next calculation
// overwrites them). The links themselves are not changed.
Vorgaengerpruefung VorgaengerPruefen(Plandaten& pl, int pos, std::int16_t vorgaengerNr, std::int16_t hoechsteNr);

}  // namespace vq
