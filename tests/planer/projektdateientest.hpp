#pragma once
// What the tests of the project files share: bytes written out, a file read
// whole, an activity record built by hand and the fixture of a planner in
// its own directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "planer/kern/projektnamen.hpp"
#include "plattform/dateien.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {

inline std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

inline std::string Lesen(const std::string& name) {
    std::string inhalt;
    EXPECT_TRUE(DateiLesen(name, inhalt)) << name;
    return inhalt;
}

inline std::string AktSatz(std::int16_t nr, std::string_view name, std::int16_t dauer, std::uint8_t art,
                           int laengenbyte = -1) {
    std::string s = Bytes({nr & 0xFF, (nr >> 8) & 0xFF, laengenbyte < 0 ? static_cast<int>(name.size()) : laengenbyte});
    s += std::string(name);
    s.resize(23, '\0');
    s += Bytes({dauer & 0xFF, (dauer >> 8) & 0xFF, art});
    return s;
}

class ProjektdateienTest : public ::testing::Test, public Testplaner {
protected:
    Arbeitsverzeichnis verzeichnis;

    void Oeffnen(const char* nummer) {
        pl.Projektnummer = nummer;
        ProjektdateinamenSetzen(pl);
    }
    std::vector<std::int16_t> Nummern() {
        std::vector<std::int16_t> v;
        for (const auto& a : pl.netz.Aktivitaeten) v.push_back(a.Nr);
        return v;
    }
};

}  // namespace vq::test
