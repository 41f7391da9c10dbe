#pragma once
// The schedule calculation (critical path method on working days) and the
// conversion between working-day and calendar-day positions.

#include <cstdint>
#include <utility>
#include <vector>

#include "planer/kern/netzplan.hpp"

namespace vq {

struct Plandaten;
class Tagestabellen;

// What the calculation keeps between runs: the numbers and links it was
// built from, the index of the numbers, the topological order with the
// successor lists in compressed form (by rank in that order), and the
// working arrays of the two passes, one value per activity side by side.
// While numbers and links stay as they were, a new calculation (changed
// durations or constraints) makes only the two passes; any other change
// rebuilds it. A copy is as good as the original.
struct Termingeruest {
    bool gebaut = false, zyklus = false, nachNummern = true;
    std::vector<std::int16_t> nummern;     // Nr by position when built
    std::vector<Vorgaenger> verbindungen;  // the links when built
    int basis = 0;
    std::vector<int> platz;                  // first position of number basis + k, or -1
    std::vector<int> ordnung, rang;          // rank -> position, position -> rank
    std::vector<int> beginn, nachfolger;     // successors of rank k: nachfolger[beginn[k] .. beginn[k+1])
    std::vector<int> vorBeginn, vorgaenger;  // predecessors of rank k, the same way
    // The constraint dates in force as (rank, working-day position): the
    // earliest starts, and the days after the latest ends.
    std::vector<std::pair<int, std::int64_t>> fruehe, spaete;
    // By rank: the duration, the earliest start, and the latest starts
    // forced by the latest-end constraints and by the project end (in pairs,
    // read together by the backward pass).
    std::vector<std::int32_t> dauer;
    std::vector<std::int64_t> faz;
    struct Spaetpaar {
        std::int64_t vorgabe, ende;
    };
    std::vector<Spaetpaar> saz;
    std::vector<std::int64_t> fazNachPosition;
    std::vector<char> gelesen;
};

// Computes FAZ, FEZ, SAZ, SEZ, Puffer and their table forms for every
// activity, ArbeitstagVersatz, the Terminfolge (ascending FAZTag, then Nr)
// and Druckzeilenlaenge (26 + the plan's length in working days).
//  - Activities are taken in topological order of the links; links naming
//    missing activities are passed over.
//  - Project start: the earliest earliest-start constraint; with latest-end
//    constraints only, the earliest start the backward pass gives.
//  - Forward: FAZ = max(predecessors' FEZ, own earliest start, 0).
//  - Backward from the project end E = max FEZ: SEZ = min(successors' SAZ,
//    the day after the own latest end, E). Puffer = SAZ - FAZ, negative
//    where constraints conflict.
// BerechnungMoeglich stays false (and NeuBerechnen true) for an empty plan,
// a cycle, a plan without any date constraint, and a constraint date that
// is not a working day of the loaded calendar (this one with a notice that
// names the activity and the date). Reads each link once: O(activities + links).
// The calculation is never cancelled.
void TermineBerechnen(Plandaten& pl);

// Calendar position of working day n; beyond the last working day the last
// calendar day plus the excess. 0 (and anything below) is given back unchanged.
std::int32_t ArbeitstagZuKalendertag(const Tagestabellen& t, std::int32_t n);
// The first working day on or after calendar day k; beyond the table the
// last working day plus the excess in calendar days (the inverse of the
// above: the smallest n whose calendar position is at least k). 0 gives 0.
std::int32_t KalendertagZuArbeitstag(const Tagestabellen& t, std::int32_t k);

std::int32_t ArbeitstagZuKalendertag(const Plandaten& pl, std::int32_t n);
std::int32_t KalendertagZuArbeitstag(const Plandaten& pl, std::int32_t k);

}  // namespace vq
