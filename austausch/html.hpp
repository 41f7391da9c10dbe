#pragma once
// Plans as one self-contained HTML page (no scripts, no external links):
// the project's header, the bar chart as inline SVG (time axis with months
// and week numbers, days off shaded, a bar per activity from its earliest
// start to its earliest end, its float as a thin line to the latest end,
// critical activities in red) and the schedule list as a table, printable
// on A4 landscape.

#include <cstdint>
#include <string>

#include "austausch/austauschplan.hpp"

namespace vq {

// The chart's geometry in CSS pixels from the SVG's top left corner:
// activity k (0-based, schedule order) has its row at Kopfhoehe +
// k * Zeilenhoehe; its bar covers Balkenoben..Balkenoben + Balkenhoehe in
// the row and the days from x = Namensbreite + tag * Tagbreite on, tag
// counted in calendar days from the plan's first day.
namespace html {
inline constexpr int Namensbreite = 220;
inline constexpr int Kopfhoehe = 40;
inline constexpr int Zeilenhoehe = 18;
inline constexpr int Balkenoben = 3;
inline constexpr int Balkenhoehe = 12;
inline constexpr std::string_view Hintergrund = "#fafaf0";  // the chart's area, nowhere else on the page
inline constexpr std::string_view Balken = "#1f5fbf";
inline constexpr std::string_view KritischerBalken = "#c00000";
inline constexpr std::string_view Puffer = "#909090";
// Pixels per calendar day: 16 for short plans, narrower as the plan grows, at least 1.
int Tagbreite(std::int64_t kalendertage);
}  // namespace html

// heute: the date of the page's header (DD.MM.YYYY). Pre: plan.terminiert.
std::string HtmlSchreiben(const Austauschplan& plan, const std::string& heute);

}  // namespace vq
