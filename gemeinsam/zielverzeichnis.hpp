#pragma once
// Configured directories that do not exist: how they are named in a
// message, and the offer to create one before a file is written there.

#include <string>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// "Verzeichnis NETZ/ fehlt" for a directory (any spelling; shown native).
std::string VerzeichnisFehltText(std::string_view verzeichnis);

// Before a file is written: true when its directory exists, or was missing
// and, asked "Verzeichnis anlegen? J/N", the user answered J and it was
// created (with its parents). A refusal creates nothing; a failure to
// create is reported in the message box. False in both cases.
bool ZielverzeichnisBereit(Bildschirm& b, std::string_view dateiname);

}  // namespace vq
