#pragma once
// Cycles in the predecessor links. A plan whose links run in a circle has
// no schedule; the entry screens refuse a link that would close one, so
// that no plan can be typed into that state.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "planer/kern/netzplan.hpp"

namespace vq {

struct Plandaten;

// The chain that the proposed predecessors of activity nr would close with
// the links of the plan, in link order (each number precedes the next),
// beginning and ending with nr: {12, 15, 12} when 12 is a predecessor of 15
// and 15 is proposed for 12. Empty when none closes a cycle. The current
// links of nr play no part (the proposal replaces them); zeros in the
// proposal are passed over; links count by number, also where no activity
// has the number (yet). Of several cycles the shortest is given.
// One breadth-first search over the links: O(links + numbers in use).
std::vector<std::int16_t> ZyklusSuchen(const Netzplan& n, std::int16_t nr, std::span<const std::int16_t> vorgaenger);

// "Zyklus: 12 → 15 → 12" (CP437); a chain of more than nine numbers shows
// its first and last four around "...".
std::string ZyklusText(std::span<const std::int16_t> kette);

// True when the proposal closes no cycle; otherwise the notice with the
// chain (through the Meldekanal) and false.
bool VorgaengerOhneZyklus(Plandaten& pl, std::int16_t nr, std::span<const std::int16_t> vorgaenger);

}  // namespace vq
