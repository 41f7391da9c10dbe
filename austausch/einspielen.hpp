#pragma once
// A plan read from another program becomes a project: every value checked
// as the entry screens check it (with their texts), then the whole project
// (master data with the years its dates need, activities, links,
// constraints, texts, resources) written as one set, and only when all of
// it was read and found good.

#include <string>
#include <string_view>
#include <vector>

#include "austausch/austauschplan.hpp"

namespace vq {

struct Plandaten;

// The network plan of a read plan into the empty pl.netz: activities in
// number order, links in the order read, constraints and texts. False with
// the place ("Zeile 4: ", "Task UID 7: ") and the reason in fehler (UTF-8)
// for a number outside 1..9999 or used twice, a duration outside 0..9999, a
// name of more than 20 characters or with a character the PC character set
// lacks, a text of more than five lines or a line of more than 60, a date
// outside 1950..2049, a predecessor that is the activity itself or no
// activity of the plan, a 71st activity with date constraints, a cycle.
bool NetzplanAufbauen(Plandaten& pl, const Austauschplan& plan, std::string& fehler);

// Writes project pl.Projektnummer from the plan: refused when it exists
// and ersetzen is false (an existing one keeps its master data, widened to
// the years of the dates; a new one gets the plan's name, the site's
// country and heute, a Speicherdatum, as its date). Constraint dates that
// are no working day of the country's calendar are moved as the activity
// dialog moves them, each with a notice in hinweise; when the calendar
// files are missing a notice says the dates were not checked. False with
// the reason in fehler: then nothing was written.
// Pre: pl has its settings and the project number; no project is open.
bool ProjektEinspielen(Plandaten& pl, const Austauschplan& plan, bool ersetzen, std::string_view heute,
                       std::vector<std::string>& hinweise, std::string& fehler);

}  // namespace vq
