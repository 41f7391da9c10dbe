#pragma once
// Who works on a project: opening it for work takes its lock file
// ("NET" + P + ".LCK" beside the plan); a second planner may open it to look
// only, and then nothing of it is written. A save never overwrites plan
// files that someone else replaced since they were loaded without asking.

#include <string>

namespace vq {

struct Plandaten;

// NETDIR + "NET" + P + ".LCK".
std::string Sperrdateiname(const Plandaten& pl);

// Takes the open project's lock; asks what to do when another planner holds
// it (look only, or take over one of another host), takes over a stale one
// with a notice. False when the user chose not to open the project.
// Sets NurLesen when it is opened to look only.
bool ProjektSperren(Plandaten& pl);
// Gives the lock back (nothing when none is held).
void ProjektEntsperren(Plandaten& pl);

// For every command that would write: true after a notice when the project
// is open to look only.
bool NurLesenGemeldet(Plandaten& pl);

// True when the plan files on disk are still the ones loaded or last
// saved, or the user agrees to replace what someone else wrote there.
bool UeberschreibenErlaubt(Plandaten& pl);

}  // namespace vq
