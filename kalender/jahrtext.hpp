#pragma once
// The year as the year dialog and the command line give it.

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

inline constexpr int ErstesKalenderjahr = 1900;
inline constexpr int LetztesKalenderjahr = 2100;

// A two-character year text gets its century: "20" before texts less than
// "50", else "19" ("95" is 1995, "49" 2049). Other texts stay as they are.
std::string JahrtextErgaenzen(std::string_view text);

// True for four digits naming a year 1900..2100; jahr gets its value.
bool JahrtextGueltig(std::string_view text, std::int16_t& jahr);

}  // namespace vq
