#pragma once
// Small helpers shared by the unit tests.

#include <string>

namespace vq::test {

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
