#pragma once
// Menu commands "Zeigen" and "Drucken": the year overview of twelve month
// tables on two screen pages, or printed as four quarters with the days off
// in bold, on the printer port or into the file KALENDER.DRU.

#include <string>

#include "kalender/kalenderprogramm.hpp"

namespace vq {

// Where the bytes of one print go.
struct Kalenderdruckausgabe {
    bool inDatei = false;  // KALENDER.DRU in DRUDIR, else the printer port
    std::string dateiname;
    bool fettdruck = true;  // write the bold sequences
    std::string bytes;      // collected, sent when the print is done
    bool gedruckt = false;  // the overview was printed (not given up)
};

// drucken false: the overview on the screen, January to June, PgDn to July
// to December, PgUp back, Esc ends. drucken true: the readiness check (for
// a printer) and the print lines into `ausgabe`; a printer that is not
// ready gives the overview on the screen instead. Loads a calendar first
// when no year was chosen in this run.
void KalenderAnzeigen(Kalenderprogramm& kp, bool drucken, Kalenderdruckausgabe* ausgabe = nullptr);

// The printer presets, the print channel (port or file, with the question
// about bold sequences for the file), the print, and sending it.
void KalenderDrucken(Kalenderprogramm& kp);

}  // namespace vq
