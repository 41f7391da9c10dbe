#pragma once
// Where the calendar files of a country lie: the planner reads them there
// and the calendar tool writes them there, both through this one rule.

#include <string>
#include <string_view>

namespace vq {

// The country and state codes that have a calendar folder of their own:
// those of Landcodes, also when padded with blanks to three characters.
bool LandHatKalenderordner(std::string_view land);

// The calendar directory of a country: for one of these codes KALDIR, the
// code and "\" (KALDIR "KAL\" and NRW give "KAL\NRW\"), at most 60
// characters before the "\" and without trailing blanks; for any other code
// KALDIR itself (at most 60 characters).
std::string KalenderordnerFuerLand(std::string_view kaldir, std::string_view land);

}  // namespace vq
