#pragma once
// What the benchmarks share: a temporary working directory and the
// generated large plans.

#include <filesystem>

namespace vq {

struct Planer;

namespace bench {

// A temporary directory that is the current one while it lives, below
// basis (in /dev/shm, a file system in memory, fsync costs nothing).
struct Arbeitsordner {
    explicit Arbeitsordner(const char* basis = "/tmp");
    ~Arbeitsordner();
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    std::filesystem::path pfad, alt;
};

// A plan of n activities, each with about three predecessors among the 60
// before it, durations 1 to 10, an earliest start on the first and on every
// 97th activity and a latest end on every 101st, on a full 2000-day calendar.
void PlanErzeugen(Planer& pl, int n);

// A generated plan of n activities, written to the project files.
void PlanAufPlatte(Planer& pl, int n);

// The files of the batch run beside the plan on disk: SYSTEM.VQ, the master
// data (1995 to 2000) and the six calendar files in D/.
void StapellaufDateien();

}  // namespace bench
}  // namespace vq
