#pragma once
// Renumbering the activities of the open plan: in their number order they
// get the numbers ab, ab + schritt, ab + 2 * schritt, ..., and every record
// that names an activity by its number follows.

#include <cstdint>

namespace vq {

struct Plandaten;

// The last number a renumbering from ab in steps of schritt gives to
// `anzahl` activities (ab itself for none or one).
std::int64_t LetzteNeueNummer(int anzahl, int ab, int schritt);

// Gives the activities their new numbers and carries them into the links
// (both ends), the date constraints, the additional texts and the resource
// records (opened when they are not open yet), and into the project's
// comparison backups, which the next save writes with the plan. Entries that
// name no activity cannot follow and would land on a renumbered one: they
// are dropped, and their count is added to *entfernt. Cursors and the
// schedule order stay on their activities. Sets DatenGeaendert, NeuBerechnen
// and ErfassungGeaendert. False, with nothing changed, when ab or schritt is
// below 1, the last number would pass 9999, or the plan has no activities;
// false after a notice when the resource files or a backup cannot be read.
bool NummernNeuVergeben(Plandaten& pl, int ab, int schritt, int* entfernt = nullptr);

}  // namespace vq
