#pragma once
// The bar chart's time axis and rows, shared by the chart on the screen and
// the printed chart: which day each chart column stands for, and which
// characters an activity's bars put into the day columns. Two modes
// (Darstellungsart): 5, one column per working day; 7, one column per
// calendar day, bars only on working days (the other days keep what the
// column held before: the grid on the screen, a blank in print).

#include <cstdint>
#include <string>

namespace vq {

class Tagestabellen;
struct Aktivitaet;

inline constexpr int Arbeitstagmodus = 5;
inline constexpr int Kalendertagmodus = 7;

// Width of the row titles: number (4), a blank, the name (20).
inline constexpr int Zeilentitelbreite = 25;

struct Zeitachse {
    int Darstellungsart = Arbeitstagmodus;
    // The day of the first chart column: a working-day position in mode 5,
    // a calendar-day position in mode 7.
    std::int32_t ErsterTag = 1;
    int Spalten = 53;  // number of day columns
};

// Working-day positions of an activity's schedule (its ...Tag values: the
// relative values plus ArbeitstagVersatz). Ends exclusive.
struct Balkenzeiten {
    std::int32_t FAZ = 0, FEZ = 0, SAZ = 0, SEZ = 0;
    std::int32_t Puffer = 0;
};
Balkenzeiten BalkenzeitenVon(const Aktivitaet& a, std::int32_t arbeitstagVersatz);

// The characters of the bars; a blank latest-times character switches the
// latest bars off.
struct Balkenzeichen {
    char frueh = '*', spaet = '-', puffer = '.';
    bool MitSpaetBalken() const { return spaet != ' '; }
};

// Activities whose name begins with "(" are left out of every chart.
bool ImBalkenplan(const Aktivitaet& a);

// The row title: number right-aligned in 4, a blank, the name padded to 20.
std::string Zeilentitel(const Aktivitaet& a);

// Calendar position of the Monday of the week that holds working day n; a
// week that began before the loaded period starts at its first day. Beyond
// the table the day itself (no weekday is known there).
std::int32_t Wochenanfang(const Tagestabellen& t, std::int32_t arbeitstag);

// Puts `zeichen` into tage[spalte] for every working day in [von, bis)
// (working-day positions) that the axis shows. Pre: tage holds at least
// achse.Spalten characters. Visits only the days inside the axis.
void BalkenSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, std::int32_t von, std::int32_t bis,
                  char zeichen);

// The upper row of an activity: the earliest bar (FAZ to FEZ - 1) and the
// float after it (FEZ to FEZ + Puffer - 1, when Puffer is above 0).
void FruehzeileSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, const Balkenzeiten& z,
                      const Balkenzeichen& c);
// The lower row: the latest bar (SAZ to SEZ - 1).
void SpaetzeileSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, const Balkenzeiten& z,
                      const Balkenzeichen& c);

}  // namespace vq
