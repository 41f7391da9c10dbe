#pragma once
// The calendar tool without a screen, for scripts and the demo workspace:
//     vq-kal --ohne-dialog LAND VERZEICHNIS VONJAHR [BISJAHR]
// builds the calendars of those years with the proposed holidays of the
// country and saves them into the directory (created when missing).

#include <iosfwd>
#include <string>
#include <vector>

namespace vq {

inline constexpr const char* OhneDialogSchalter = "--ohne-dialog";

// The country code of a parameter in capitals; false after the message on
// fehler when it is none of the 15.
bool LandAusParameter(const std::string& text, std::string& land, std::ostream& fehler);

// args: the parameters after the switch. Writes the path of each saved file
// on aus, one a line, a German message on fehler. Gives the exit code: 0 done, 2 bad
// arguments, 1 a directory or file could not be written.
int OhneDialogAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler);

}  // namespace vq
