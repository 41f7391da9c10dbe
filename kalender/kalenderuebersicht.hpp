#pragma once
// The year overview: where each day stands in its month table, the print
// grid of twelve months, and the print lines with the control sequences of
// each printer. The screen and the print read the same placement.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basis/druckersteuerung.hpp"
#include "kalender/kern/jahreskalender.hpp"

namespace vq {

// One day's place: its month, day, week row within the month (the first of a
// month is in row 1), and the column block of its month (0, 29 or 58).
struct Tagesplatz {
    int monat = 0, tag = 0, reihe = 0, versatz = 0;
    int wochentag = 0;
    std::uint8_t tageArt = 0;
};
// The places of Tage[1..Anzahl] in day order.
std::vector<Tagesplatz> UebersichtPlaetze(const Jahreskalender& k);

// Window position of a day on the screen pages (inside the frame): under
// its weekday heading, the second quarter of each half-year 10 rows lower.
int UebersichtSpalte(const Tagesplatz& p);
int UebersichtZeile(const Tagesplatz& p);
// The screen page of a month: 1 for January to June, 2 for July to December.
int UebersichtSeite(int monat);

struct Druckzelle {
    std::string text = "  ";  // the day right-aligned in two characters
    std::uint8_t tageArt = 0;
};
// [month 0..11][week row 0..5][weekday 0..6]
using Druckraster = std::array<std::array<std::array<Druckzelle, 7>, 6>, 12>;
// The grid of a calendar; days outside rows 1..6 or weekdays 1..7 (a damaged
// file) are left out.
Druckraster DruckrasterFuellen(const Jahreskalender& k);

struct Druckeinstellung {
    int rand = 6;           // blanks at the start of each line
    bool fettdruck = true;  // write the bold sequences
    int variante = 0;       // Druckervariante
    int linkerRand = 0;     // LINKRD (the print ends with its form feed all the same)
};
// All print lines of the overview: year heading, four quarters and the
// form feed that ends the print. Lines end with CR LF.
std::string KalenderDruckzeilen(const Druckraster& raster, std::string_view jahrText, const Druckeinstellung& e);

}  // namespace vq
