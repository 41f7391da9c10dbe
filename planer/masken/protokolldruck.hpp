#pragma once
// The print commands of what was entered: the project master data (303)
// and the entry protocols of the dates (304), of the predecessors (305) and
// of the resources (306),
// on the printer or, with DruckerArt "0", into a text file in DRUDIR.

#include <string_view>

#include "planer/masken/planer.hpp"

namespace vq {

// The master data of project P (not necessarily the open one), into
// "AST" + P + ".PRO" for DruckerArt "0". A project without master data file
// gets a notice and nothing is printed.
void ProjektStammDrucken(Planer& pl, std::string_view projektnummer);
// The activities with date constraints of the open project ("NET" + P + ".PRO").
void ProtokollDatum(Planer& pl);
// Every activity of the open project with its predecessors ("NET" + P + ".PRO").
void ProtokollVorgaenger(Planer& pl);
// Every activity of the open project with its resources ("NET" + P + ".PRO");
// resource files that cannot be read give their notice and nothing is printed.
void ProtokollArbeitsmittel(Planer& pl);

}  // namespace vq
