#pragma once
// The sample project "DEMO" of the demo workspace: a small house building
// plan with seventeen activities, their predecessors and a start date.
// Written at demo preparation time by "vq-plan --demo-projekt".

#include <iosfwd>
#include <string_view>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/uhr.hpp"

namespace vq {

inline constexpr std::string_view DemoSchalter = "--demo-projekt";
inline constexpr std::string_view DemoNummer = "DEMO";

// The plan; it starts on the first Monday of March of `jahr`.
Netzplan DemoNetzplan(int jahr);
// Its master data: country D, calendar years jahr and jahr + 1.
Projektstamm DemoStamm(int jahr, std::string_view erstellungsdatum);

// Writes the project files of DEMO (its plan starting in the year of
// `heute`) into the directories that SYSTEM.VQ in the current directory
// names, unless the project exists already (then nothing changes). The names written go to aus, a reason to fehler.
// Gives 0 when done or already there, 1 when SYSTEM.VQ or a file could
// not be read or written.
int DemoprojektAnlegen(const Zeitpunkt& heute, std::ostream& aus, std::ostream& fehler);

}  // namespace vq
