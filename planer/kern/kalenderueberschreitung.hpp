#pragma once
// Schedule dates outside the loaded calendar. A schedule value is a
// position in the working-day table; one that lies before its first or
// after its last entry has no date, and the lists show the bare number.
// This says which activities have such a value and which years the
// calendar would need, estimated from the loaded days (the working days
// beyond the table are not known).

#include <cstdint>
#include <string>
#include <vector>

namespace vq {

struct Plandaten;

struct Kalenderueberschreitung {
    std::vector<std::int16_t> Aktivitaeten;  // their numbers, ascending
    int KalenderVon = 0, KalenderBis = 0;    // the first and last year loaded
    int LadenAb = 0;                         // the calendar would have to begin with this year (0: it does)
    int LadenBis = 0;                        // ... and end with this one (0: it does)
    bool Voll = false;                       // the tables are full: no later year fits in
    bool Vorhanden() const { return !Aktivitaeten.empty(); }
};

// The days checked are those the CSV writes: FAZTag and SAZTag, and the
// last working days FEZTag - 1 and SEZTag - 1 (a milestone, Dauer 0, ends
// on its start day); a day counts as outside
// when it is below 1 or above AnzahlArbeitstage. Pre: the schedule values
// are valid. Nothing is outside while no calendar is loaded.
Kalenderueberschreitung UeberschreitungPruefen(const Plandaten& pl);

// The notice (code page 437), e.g. "Termine nach dem Kalenderende 2030:
// Kalender bis 2031 laden"; at most 70 characters. Pre: u.Vorhanden().
std::string UeberschreitungText(const Kalenderueberschreitung& u);

// "Aktivität 7" or "Aktivitäten 2, 3, 4" (code page 437); beyond
// hoechstens numbers the rest is counted ("... und 12 weitere").
std::string UeberschreitungAktivitaeten(const Kalenderueberschreitung& u, std::size_t hoechstens = 20);

}  // namespace vq
