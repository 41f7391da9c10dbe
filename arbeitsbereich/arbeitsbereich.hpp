#pragma once
// Setting up a workspace for the programs, as "make run" does for the demo
// (the command vq-arbeitsbereich): the directory, SYSTEM.VQ from the
// commented sample, the directories that SYSTEM.VQ names, the calendars of
// the country for this year and the next two, and on request the sample
// project DEMO. What exists stays as it is: a SYSTEM.VQ of the user, a
// changed calendar, a project.

#include <iosfwd>
#include <string>
#include <string_view>

#include "basis/aufruf.hpp"
#include "plattform/uhr.hpp"

namespace vq {

extern const Programmbeschreibung ArbeitsbereichBeschreibung;

struct Arbeitsbereichauftrag {
    std::string verzeichnis;  // native path
    std::string land;         // one of the 15 codes; empty: FTLAND of the workspace's SYSTEM.VQ, else D
    bool demo = false;        // the sample project DEMO too (its calendars are those of D)
};

// The sample SYSTEM.VQ (bytes as in beispiel/SYSTEM.VQ).
extern const std::string_view SystemVqVorlage;

// The sample with its FTLAND line set to the country.
std::string SystemVqFuer(std::string_view land);

// The order from the parameters of a call that is to run ("--land LAND",
// "--demo", one directory); a fault marks the call wrong.
Arbeitsbereichauftrag ArbeitsbereichAuftrag(Aufruf& a);

// Sets the workspace up; afterwards the current directory is the
// workspace. Reports what it created on aus (one line each, and how to start
// the planner there), a reason on fehler. Gives 0 when done, 1 when a
// directory or file could not be created or read.
int ArbeitsbereichEinrichten(const Arbeitsbereichauftrag& auftrag, const Zeitpunkt& heute, std::ostream& aus,
                             std::ostream& fehler);

}  // namespace vq
