#pragma once
// The printed bar chart without any screen: its print state and line
// buffers, the length of a chart line, the choice of output and pitch for
// the printer kinds, the printer command sequences, the header lines
// (legend, project line, week line, date line, rule line with the month
// names) and the chart rows of an activity.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/balkenplan.hpp"

namespace vq {

struct Plandaten;
struct Konfiguration;

inline constexpr int MaxDruckzeilenlaenge = 844;
inline constexpr int Druckpufferanzahl = 5;
// Druckzeilenlaenge - Druckzeilenkopf is the number of day columns; the
// first day stands in column Druckzeilenkopf + 1 (27).
inline constexpr int Druckzeilenkopf = 26;

// Where a chart goes.
enum class Druckweg {
    Datei,      // the print file, for an editor (DruckerArt "0")
    Matrix,     // straight to a matrix printer
    Querdruck,  // the print file, then VQ-QUER: too wide for the matrix printer
    Laser,      // straight to a HP LaserJet
    Diablo,     // straight to the daisy-wheel printer
};

// What the printer kind, paper and chart width decide (steps of the print
// preparation after the dialog).
struct Balkendruckausgabe {
    Druckweg weg = Druckweg::Datei;
    bool Direktdruck = false;
    int Zeichendichte = 10;   // characters per inch: 10, 12, 15 or 17
    bool Querformat = false;  // laser printing in landscape
    int Hoechstlaenge = MaxDruckzeilenlaenge;
    std::int32_t Druckzeilenlaenge = 0;     // widened to the minimum, cut to the maximum
    std::int32_t Kuerzung = 0;              // columns cut off at the right (Druckende goes back by as many)
    char Papierformat = '0';                // as the decision took it (Diablo and matrix printers: a known one)
    int SeitenZeilen = 0;                   // lines per page
    int QuerZeilen = 0, QuerLaenge = 0;     // for VQ-QUER
    bool LaserZeilenProZollSetzen = false;  // ZLZOLL is not 6
};

// The decision for a chart line of `laenge` characters.
Balkendruckausgabe Ausgabeentscheidung(const Konfiguration& k, std::int32_t laenge);

// The pitch of a report `breite` characters wide (the widest line and the
// margin) on the printer of the presets, chosen as for a chart of that
// width: 10 up to 80 characters; beyond, 12 or 17 on matrix and laser
// printers (a laser report stays portrait) and the Diablo's 12 or 15.
int Berichtsdichte(const Konfiguration& k, std::int32_t breite);
// The sequence that sets a variant back to 10 characters per inch at the
// end of a print (the Proprinter's DC2, which ends 12 per inch and condensed).
std::string DichteZuruecksetzen(std::uint8_t variante);

// The line length the dialog starts from: one more when the day columns
// leave three over a whole number of five.
std::int32_t Grundlaenge(std::int32_t laenge);

// Page widths of the matrix printer by paper format (1-3): columns at 10
// and 12 characters per inch and condensed.
struct Seitenbreiten {
    int bei10, bei12, schmal;
};
Seitenbreiten MatrixBreiten(char papierformat);

// --- printer command sequences (by Druckervariante 0-4) -----------------------
std::string Zeichendichte(std::uint8_t variante, int zeichenProZoll);
// The reset of a variant; for the matrix printers with the margin set to 0
// (lasers and the Diablo get no margin, so none is reset).
std::string DruckerGrundstellung(std::uint8_t variante);
std::string LinkerRandSetzen(int spalte);

// --- the print state ----------------------------------------------------------
struct Balkendruck {
    int Darstellungsart = Arbeitstagmodus;
    std::int32_t Druckzeilenlaenge = 0;
    std::int32_t Druckbeginn = 0;  // first printed day, working days after ArbeitstagVersatz
    std::int32_t Druckende = 0;    // last printed day (mode 5), the same counting
    std::int32_t Druckspanne = 0;  // printed days minus one
    // The last chart column (0 the first) that the asked range covers: bars
    // end there also when the line is wider (widened to its minimum). -1: no bound.
    std::int32_t LetzteBalkenspalte = -1;
    std::int16_t AbAktivitaet = 0, BisAktivitaet = 0;  // 0: no bound
    int Balkenart = 1;                                 // 1 earliest and latest times; else multiple occupation
    Balkendruckausgabe ausgabe;
    // Buffers 1-5 (index 0-4), each 844 characters: 1 activity rows and
    // blank line, 2 title, project line and legend, 3 date line, 4 rule
    // line, 5 company lines and week line.
    std::array<std::string, Druckpufferanzahl> puffer;

    Balkendruck();
    void Leeren(int n);                         // buffer n all blanks
    void Setzen(int n, std::string_view text);  // text from column 1, the rest stays
    std::string& Puffer(int n) { return puffer[static_cast<std::size_t>(n - 1)]; }
    // The first Druckzeilenlaenge characters of buffer n, control characters as "?".
    std::string Zeile(int n) const;
};

// The days the chart columns stand for: in mode 5 the working days from
// Druckbeginn on; in mode 7 the calendar days from the Monday of the week
// of Druckbeginn on.
Zeitachse Druckachse(const Plandaten& pl, const Balkendruck& d);

// The chart line length of the whole plan in mode 7: from the Monday of
// the plan's first week to the day after its end, as calendar days.
std::int32_t Kalenderlaenge(const Plandaten& pl, std::int32_t arbeitstagLaenge);

// --- header -------------------------------------------------------------------
// The legend: "Zeichenerklärung:  ***  = früheste Zeit   ..." for the
// chart of the earliest and latest times (Balkenart 1) or of multiple
// occupation (any other).
std::string Legende(const Konfiguration& k, int balkenart, std::int32_t laenge);

// The line length widened, when needed, to the legend's width: a print
// line is never shorter than its legend.
std::int32_t MitLegendenbreite(const Konfiguration& k, int balkenart, std::int32_t laenge);

// The calendar scale of the header: the date line (buffer 3), the rule
// line with the month names (buffer 4) and, in mode 7, the week line
// (buffer 5; a week label that does not fit whole is left out). Dates
// outside the loaded period give "**" (with the notice of the date operations).
void KalenderskalaSetzen(Plandaten& pl, Balkendruck& d);

// --- chart rows -----------------------------------------------------------------
// The printed rows of an activity (one, or two with the latest times):
// number, name, "|" in column 26, then the days of the print range. Bars
// stand only in the asked range: not before Druckbeginn (the week mode's
// first columns are the days of its week before it) and not after
// LetzteBalkenspalte.
std::vector<std::string> Aktivitaetszeilen(const Plandaten& pl, const Balkendruck& d, const Aktivitaet& a);
// Whether the activity is printed: in the number bounds and not a "(" note.
bool ImDruck(const Balkendruck& d, const Aktivitaet& a);

}  // namespace vq
