#pragma once
// The floor for the batch schedule list: a minimal program that reads the
// same files as "vq-plan --terminliste P --csv" (SYSTEM.VQ, the master
// data, the activities, links and constraints, the calendar files of the
// project's years), computes the same schedule with plain loops and writes
// the same CSV, without checks beyond what these files need: no messages,
// no repairs of damaged files, no other forms.

#include <string>

namespace vq::bench {

// The CSV of project P in the current directory (calendars in the country's
// directory below it); empty when a file is missing or no schedule comes out.
std::string MinimaleTerminliste(const std::string& projekt);

}  // namespace vq::bench
