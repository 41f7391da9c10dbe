#pragma once
// The year as the year dialog and the command line give it.

#include <cstdint>
#include <string>
#include <string_view>

#include "basis/kalenderdatei.hpp"

namespace vq {

// Empty for four digits naming a year a calendar file can hold (1950..2049);
// jahr then gets its value. Otherwise the error line: "Kalenderjahr falsch
// eingegeben" for a text that is no four-digit year, KalenderjahrBereichFehler
// for a year outside.
std::string_view JahrtextFehler(std::string_view text, std::int16_t& jahr);

}  // namespace vq
