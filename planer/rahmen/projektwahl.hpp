#pragma once
// Choosing the project to work on: the project number dialog, creating a
// new project through its master data, loading the project and its
// working-day calendar; and the master data dialog itself.

#include <string>
#include <string_view>

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// Asks the Projektnummer (kind "G", width 5; only "A"-"Z" and "0"-"9") until
// a project is open or the user gives up with Esc. An unknown number offers
// to create the project ("Projekt " + number + " neu anlegen?"). Reads the
// project files and loads the calendar of the master data's years and
// country. A missing calendar file offers to start the calendar tool for
// it ("Kalender jetzt anlegen?") and then tries again. Gives Bereit with
// the project open and ready; otherwise no project is open, and
// ProgrammEnde says the user chose to end the program (the calendar
// dialog's "Trotzdem weiter?" answered N). With Projektwahlmarke 0
// ("Projekt wechseln") the master data of an existing project may be
// changed first.
enum class Projektwahl { Bereit, Abgebrochen, ProgrammEnde };
Projektwahl ProjektWaehlen(Planerprogramm& pp);

// The project number box alone, proposing `nummer` (the open or last
// project): true with a well-formed number, false on Esc.
bool ProjektnummerErfragen(Planer& pl, std::string& nummer);

// The master data dialog for pl.Projektnummer, on pl.stamm: name, country,
// first and last calendar year, project manager; the creation date is
// shown. Enter and the cursor keys move between the fields, Esc leaves
// without change. After the last field and "Eingabe richtig?" answered J
// the master data file is written. True when it was written.
bool StammdatenDialog(Planerprogramm& pp, bool neu);

// Four digits naming a year a calendar file can hold (1950 to 2049).
bool JahrGueltig(std::string_view jahr);

}  // namespace vq
