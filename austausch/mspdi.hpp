#pragma once
// Plans as Microsoft Project XML (MSPDI), the interchange file that
// Microsoft Project, ProjectLibre and GanttProject read and write, through
// pugixml. A working day is 8 hours (480 minutes), 08:00-12:00 and
// 13:00-17:00, Monday to Friday; the days off of the loaded calendar are
// the exceptions of the project calendar (UID 1).

#include <string>
#include <string_view>
#include <vector>

#include "austausch/austauschplan.hpp"

namespace vq {

// Tasks with UID and ID (the activity number), name, duration, start and
// finish from the schedule, finish-to-start links, the constraints (earliest
// start "start no earlier than", latest end "finish no later than", both
// together: the latest end as the deadline), critical flag, total slack,
// the additional text as notes, resources and assignments, the calendar.
// Pre: plan.terminiert.
std::string MspdiSchreiben(const Austauschplan& plan);

// Reads tasks (activity number from the UID), finish-to-start links,
// durations (rounded up to whole working days), the two constraint kinds
// and deadlines, notes and resource assignments; a task without Duration
// lasts the working days between Start and Finish by the file's calendar.
// What is left out (summary tasks, other link kinds, lags, other constraint
// kinds) and what was rounded is named per task in hinweise. When the file
// has no constraint at all, the tasks without predecessors start no earlier
// than their Start (with a notice). False with the place and the reason in
// fehler for a file that is no such XML (a document type declaration with
// its entities is refused, never expanded).
bool MspdiLesen(std::string_view text, Austauschplan& plan, std::vector<std::string>& hinweise, std::string& fehler);

}  // namespace vq
