#pragma once
// Loading the working-day calendar of a project: the directory of the
// country's calendar files, the year dialog (the Bearbeitungszeitraum) and
// reading the files "KALENDER." + two year digits (6-byte day records) into
// the day tables.

#include <string>
#include <string_view>

namespace vq {

struct Planer;

// The 15 country codes that have a calendar directory of their own.
bool LandMitVerzeichnis(std::string_view land3);

// Creates both day tables with room for 2000 entries each, empty.
void KalenderTabellenAnlegen(Planer& pl);
// Releases the entries of both tables and the tables.
void KalenderTabellenFreigeben(Planer& pl);

// Kalenderverzeichnis (and AktuellesLand) from LandVorgabe: for one of the 15
// codes KALDIR + code + "\" and AktuellesLand := the code padded to three
// characters; otherwise KALDIR and AktuellesLand unchanged; a blank
// LandVorgabe brings back StandardLand.
void KalenderverzeichnisBestimmen(Planer& pl);

enum class Kalenderergebnis {
    Geladen,     // both tables filled; "Anzahl Arbeits-Tage: " was shown
    DateiFehlt,  // a calendar file is missing: tables empty, Eingabestatus 999
    Aufgegeben,  // the year dialog was left and "Trotzdem weiter?" answered J:
                 // tables empty, Eingabestatus the field's exit code; the project
                 // stays loaded (ProjektGeladen unchanged) and goes on without calendar
    Beenden      // ... answered N: tables empty, ProjektGeladen false, and the
                 // program is to end (ProgrammBeenden and an end request are set)
};

// The dialog box (columns 40-79, rows 8-15) with the proposals
// VonJahrVorschlag/BisJahrVorschlag or the two year fields, then the load of
// every year from the first to the last, at most 2000 days of either kind.
// After the count is shown, the program waits WARTEN seconds (at most 65;
// a key ends the wait early and stays for the next reader). The box stays
// on the screen until the next screen is drawn; the output window is
// restored. The date constraints stay as they are in every outcome.
Kalenderergebnis ArbeitskalenderEinlesen(Planer& pl);

// A two-digit year as the year fields of the dialog complete it: "20" before
// texts below "50", else "19"; other texts unchanged.
std::string JahrErgaenzen(std::string_view jahr);

// Name of the calendar file of a four-digit year text in the current
// Kalenderverzeichnis (at most 92 characters).
std::string Kalenderdateiname(const Planer& pl, std::string_view jahr4);

}  // namespace vq
