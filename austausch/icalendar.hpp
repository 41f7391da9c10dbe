#pragma once
// Plans as iCalendar: one all-day event per activity from its earliest
// start to the day after its earliest end, critical activities in the
// category "Kritisch", the project in the calendar's name. The UID is the
// project and the activity number, the same at every export.

#include <string>

#include "austausch/austauschplan.hpp"

namespace vq {

// stempel: the DTSTAMP (YYYYMMDDTHHMMSSZ). Pre: plan.terminiert.
std::string IcsSchreiben(const Austauschplan& plan, const std::string& stempel);

}  // namespace vq
