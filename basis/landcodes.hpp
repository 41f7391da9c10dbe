#pragma once
// The country and German federal state codes of the working-day calendars:
// the calendar tool builds their holidays, the planner and the workspace
// tool take them, and every help text lists them from this one table.

#include <array>
#include <string>
#include <string_view>

namespace vq {

struct Landcode {
    std::string_view code;  // capitals, at most three characters
    std::string_view name;  // German name, UTF-8
};

// The 20 codes, Germany and its states first, then the three neighbours.
inline constexpr std::array<Landcode, 20> Landcodes = {{
    {"D", "Deutschland"},
    {"BAY", "Bayern"},
    {"BW", "Baden-Württemberg"},
    {"BER", "Berlin"},
    {"BRB", "Brandenburg"},
    {"HB", "Bremen"},
    {"HH", "Hamburg"},
    {"HES", "Hessen"},
    {"MVP", "Mecklenburg-Vorpommern"},
    {"NDS", "Niedersachsen"},
    {"NRW", "Nordrhein-Westfalen"},
    {"RPF", "Rheinland-Pfalz"},
    {"SAA", "Saarland"},
    {"SAC", "Sachsen"},
    {"SAH", "Sachsen-Anhalt"},
    {"SH", "Schleswig-Holstein"},
    {"TRG", "Thüringen"},
    {"CH", "Schweiz"},
    {"A", "Österreich"},
    {"L", "Luxemburg"},
}};

// One of the 20 codes, compared exactly (capitals, no blanks); any other
// code is built like D.
bool LandBekannt(std::string_view land);

// "D, BAY, BW, ..., L": the codes for a message.
std::string LandcodeListe();

}  // namespace vq
