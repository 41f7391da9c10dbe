#pragma once
// Start and end of the planner program: everything from the program start
// to the first menu, the end command, and the exit handler that saves a
// changed project on every end (also after a run-time error).

#include "basis/aufruf.hpp"
#include "planer/masken/planerprogramm.hpp"

namespace vq {

inline constexpr std::string_view PlanerVersion = Suiteversion;

// Start-up up to the first menu: screen unit, configuration (PlanerStarten),
// kit settings, exit handler, planner state, menu bar, work window with the
// start screen. False when the program cannot run (SYSTEM.VQ missing; the
// error has been shown).
bool PlanerprogrammStarten(Planerprogramm& pp);

// The end command: the project is saved and released, the screen cleared;
// the exit handlers run and the main loop stops with exit code 0.
void PlanerprogrammBeenden(Planerprogramm& pp);

// The exit handler: a loaded and changed project is saved; the screen is cleared.
void PlanerAusgang(Planerprogramm& pp);

// The whole program on a platform: start-up, main loop, end. Gives the exit code.
int PlanerAusfuehren(Plattform& p);

}  // namespace vq
