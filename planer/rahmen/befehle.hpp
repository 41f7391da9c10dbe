#pragma once
// The planner's command frame: the main loop that waits for a menu choice,
// the frame every command runs in, the project command pattern, the
// dispatch through the command table, and the two commands of the menu
// itself that the frame owns (save, delete the plan).

#include "planer/masken/planerprogramm.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/projektwahl.hpp"

namespace vq {

// Before a command: menu bar, work window and mouse cursor hidden, normal
// text cursor.
void BefehlBeginnen(Planerprogramm& pp);
// After it: mouse cursor, work window and menu bar shown again.
void BefehlBeenden(Planerprogramm& pp);

// What the main loop does after a project selection with this outcome.
Befehlsausgang Ausgang(Projektwahl wahl);
// Steps 2 and 3 of the project command pattern: ProjektWaehlen when no
// project is loaded; the action only when a project is then ready.
Befehlsausgang MitProjekt(Planerprogramm& pp, Befehlsaktion aktion);
// The whole project command pattern: BefehlBeginnen, MitProjekt, BefehlBeenden.
Befehlsausgang Projektbefehl(Planerprogramm& pp, Befehlsaktion aktion);

// Runs the command with this menu id in the frame its row names; an id
// without a command does nothing.
Befehlsausgang BefehlAusfuehren(Planerprogramm& pp, int id);

// Save (108): the project is written and stays loaded for further work.
void ProjektSpeichern(Planerprogramm& pp);
// Delete the whole network plan (107), after the question.
void NetzplanLoeschenDialog(Planerprogramm& pp);

// Waits for menu commands and runs them until the program ends (the end
// command, an end request, or a command whose outcome is ProgrammEnde).
void Hauptschleife(Planerprogramm& pp);

}  // namespace vq
