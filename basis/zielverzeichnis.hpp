#pragma once
// Configured directories that do not exist: how they are named in a
// message, and the offer to create one before a file is written there.
// No screen here: the question and notices go through the caller's
// message function, so the planner's core can use it too.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vq {

// Shows a notice (art 1) or asks a J/N question (art 2, gives 'J' for yes);
// lines of the text are separated by CR.
using Melder = std::function<std::uint8_t(int art, std::string_view text)>;

// "Verzeichnis NETZ/ fehlt" for a directory (any spelling; shown native).
std::string VerzeichnisFehltText(std::string_view verzeichnis);

// Before a file is written: true when its directory exists, or was missing
// and, asked "Verzeichnis anlegen? J/N", the user answered J and it was
// created (with its parents). A refusal creates nothing; a failure to
// create is reported as a notice. False in both cases.
bool ZielverzeichnisBereit(const Melder& melden, std::string_view dateiname);

}  // namespace vq
