#pragma once
// The state of the planner program: its screen, its settings, the network
// plan of the open project, the day tables of the loaded calendar and the
// variables the planner's routines share. main owns one; every routine of
// the planner receives it by reference; tests build a fresh one per case.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/konfiguration.hpp"
#include "planer/datum.hpp"
#include "planer/netzplan.hpp"
#include "planer/satzdateien.hpp"

namespace vq {

// The project master data ("AST" + number + ".DAT").
struct Projektstamm {
    std::string Projektbezeichnung;  // up to 30 characters
    std::string Land;                // country code, up to 3
    std::string VonJahr, BisJahr;    // first and last calendar year, 4 digits
    std::string Projektleiter;       // up to 20
    std::string Erstellungsdatum;    // a Speicherdatum
    friend bool operator==(const Projektstamm&, const Projektstamm&) = default;
};

struct Planer {
    explicit Planer(Plattform& plattform) : bildschirm(plattform) {}

    Bildschirm bildschirm;
    Konfiguration konfiguration;
    Netzplan netz;
    Tagestabellen tage;  // Arbeitstagtabelle and Kalendertagtabelle

    // The open project.
    std::string Projektnummer;       // 1 to 5 characters "A"-"Z", "0"-"9"
    std::string ProjektBegriff = "Projekt";
    Projektstamm stamm;              // its master data (empty when it has none)
    std::string Aktivitaetendatei;   // set by ProjektdateinamenSetzen
    std::string Vorgaengerdatei;
    std::string Vorgabendatei;
    Arbeitsmitteldateien arbeitsmittel;  // the open project's resource files, when open

    // Calendar loading.
    std::string StandardLand = "D";  // AktuellesLand as the configuration gave it
    std::string LandVorgabe;         // country requested for the project's calendar
    std::string VonJahrVorschlag, BisJahrVorschlag;  // four-digit year texts or empty
    std::string Kalenderverzeichnis; // directory of the current country's calendar files
    std::string FehlendesKalenderjahr;  // four-digit year whose calendar file the last load missed

    // Status words.
    std::int16_t Eingabestatus = 0;  // exit code of the field editor; 99 cancelled; 999 calendar missing
    std::int16_t Listenstatus = 0;   // exit code of the list screens
    std::int16_t Datumsstatus = 0;   // see datum.hpp

    // Shared entry buffers of the entry screens.
    std::string Zahlpuffer;          // numeric input, up to 80 characters
    std::string Namenpuffer;         // a name, up to 20 characters
    std::int16_t SuchNummer = 0;     // activity number to look up

    // Characters per bar chart print line: 26 + the plan's length in working days.
    std::int32_t Druckzeilenlaenge = 26;

    // The user chose to end the program (the calendar dialog's "Trotzdem
    // weiter?" answered N). The main loop ends in order when it sees this.
    bool ProgrammBeenden = false;
};

// The state after start-up, before any project: no project loaded, nothing
// changed, schedule out of date, no calendar, StandardLand from the settings.
void PlanerZustandSetzen(Planer& pl);

// Start-up of the planner: the day tables, SYSTEM.VQ (KonfigurationLesen),
// then PlanerZustandSetzen. False when SYSTEM.VQ could not be read (the
// error has been shown; the caller ends the program).
bool PlanerStarten(Planer& pl);

}  // namespace vq
