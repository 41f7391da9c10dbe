#pragma once
// The calendar tool's calendar in memory: the days of one year, the year and
// the country they were made for, and whether they still need saving.

#include <array>
#include <cstdint>
#include <string>

#include "basis/kalendertag.hpp"

namespace vq {

struct Jahreskalender {
    // Days numbered from 1; record 0 is scratch while a year is built.
    std::array<Kalendertag, KalenderKapazitaet + 1> Tage{};
    int Anzahl = 0;        // days held: 0, or 365/366 after a build or a complete load
    std::string JahrText;  // the year as entered, up to 4 characters
    std::int16_t Jahr = 0;
    std::string Land = "D";  // country or state code, up to 3 characters
    bool Gesichert = true;   // the days in memory need no saving
};

// Number of the first day from `ab` upwards whose Datum is `datum`; 0 when a
// greater Datum comes first or the days run out.
int TagSuchen(const Jahreskalender& k, std::int16_t datum, int ab = 1);

}  // namespace vq
