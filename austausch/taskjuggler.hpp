#pragma once
// Plans as a TaskJuggler 3 project (.tjp) that tj3 schedules as this planner
// does: working days Monday to Friday of 24 hours each, the days off of the
// loaded calendar as global leaves (a weekend day that is a working day
// only as a comment: such a plan is scheduled differently by tj3),
// one task "aN" per activity with its length in working days, its
// predecessors as dependencies, an earliest start as a milestone "fN" the
// task depends on; a latest end is a note (TaskJuggler would refuse a plan
// that misses it, where this planner shows negative float).

#include <string>

#include "austausch/austauschplan.hpp"

namespace vq {

// Pre: plan.terminiert.
std::string TaskjugglerSchreiben(const Austauschplan& plan);

}  // namespace vq
