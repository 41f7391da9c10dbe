#pragma once
// The planner's menu commands: the main loop that waits for a menu choice,
// the frame every command runs in, the project command pattern and the
// commands that belong to the menu itself (save, delete the plan, change
// project, start the calendar tool and the directory lister).

#include <functional>

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// Before a command: menu bar, work window and mouse cursor hidden, normal
// text cursor.
void BefehlBeginnen(Planerprogramm& pp);
// After it: mouse cursor, work window and menu bar shown again.
void BefehlBeenden(Planerprogramm& pp);

// The project command pattern: BefehlBeginnen; `vorher`, when given;
// ProjektWaehlen when no project is loaded; the action only when a project
// is then ready; BefehlBeenden.
void Projektbefehl(Planerprogramm& pp, const std::function<void(Planerprogramm&)>& aktion,
                   const std::function<void(Planerprogramm&)>& vorher = {});

// Runs the command with this menu id; an id without a command does nothing.
void BefehlAusfuehren(Planerprogramm& pp, int id);

// Save (108): the project is written and stays loaded for further work.
void ProjektSpeichern(Planerprogramm& pp);
// Delete the whole network plan (107), after the question.
void NetzplanLoeschenDialog(Planerprogramm& pp);

// Waits for menu commands and runs them until the program ends (the end
// command, an end request, or the calendar dialog's choice to end).
void Hauptschleife(Planerprogramm& pp);

}  // namespace vq
