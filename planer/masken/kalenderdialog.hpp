#pragma once
// The year dialog of the working-day calendar (the Bearbeitungszeitraum):
// proposals from the master data or two year fields, then the load of the
// years' calendar files into the day tables.

namespace vq {

struct Planer;

enum class Kalenderergebnis {
    Geladen,           // both tables filled; "Anzahl Arbeits-Tage: " was shown
    DateiFehlt,        // a calendar file is missing: tables empty
    DateiUnbrauchbar,  // a calendar file is there but cannot be read or is damaged
                       // (reported with its name): tables empty
    Aufgegeben,        // the year dialog was left and "Trotzdem weiter?" answered J:
                       // tables empty; the project may go on without calendar
    Beenden            // ... answered N: tables empty, and the user chose to end the
                       // program (the caller closes the project and ends it)
};

// The dialog box (columns 40-79, rows 8-15) with the proposals
// VonJahrVorschlag/BisJahrVorschlag or the two year fields, then the load of
// every year from the first to the last, at most 2000 days of either kind.
// After the count is shown, the program waits WARTEN seconds (at most 65;
// a key ends the wait early and stays for the next reader). The box stays
// on the screen until the next screen is drawn; the output window is
// restored. The date constraints stay as they are in every outcome.
Kalenderergebnis ArbeitskalenderEinlesen(Planer& pl);

}  // namespace vq
