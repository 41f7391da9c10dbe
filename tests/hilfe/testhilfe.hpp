#pragma once
// Small helpers shared by the unit tests.

#include <string>

namespace vq::test {

// Seconds since the epoch of a local date and time (for file times in tests).
long long Ortszeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde);

// A fresh temporary directory that is the current directory for one test
// and is removed afterwards.
struct Arbeitsverzeichnis {
    Arbeitsverzeichnis();
    ~Arbeitsverzeichnis();
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;
    std::string pfad;
    std::string alt;
};

}  // namespace vq::test
