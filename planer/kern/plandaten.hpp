#pragma once
// What the planner's core works on: the settings, the network plan of the
// open project with its files and master data, the day tables of the loaded
// calendar, and the channel through which the core speaks to the user. The
// program's state (masken/planer.hpp) adds the screen and the entry buffers.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "basis/konfiguration.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/meldekanal.hpp"
#include "planer/kern/netzplan.hpp"
#include "planer/kern/projektzustand.hpp"
#include "planer/kern/satzdateien.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/sperre.hpp"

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

struct Plandaten {
    // Pre: the channel outlives this object.
    explicit Plandaten(Meldekanal& kanal) : meldungen(&kanal) {}

    Konfiguration konfiguration;
    Netzplan netz;
    Tagestabellen tage;  // Arbeitstagtabelle and Kalendertagtabelle

    // The open project.
    Projektzustand projekt;     // whether one is open, and how far
    std::string Projektnummer;  // 1 to 5 characters "A"-"Z", "0"-"9"
    std::string ProjektBegriff = "Projekt";
    Projektstamm stamm;             // its master data (empty when it has none)
    std::string Aktivitaetendatei;  // set by ProjektdateinamenSetzen
    std::string Vorgaengerdatei;
    std::string Vorgabendatei;
    std::string Zusatztextdatei;
    Arbeitsmitteldateien arbeitsmittel;  // the open project's resource files, when open
    // Comparison backups renumbered along with the plan (file name -> new
    // bytes); written in the plan's next save set, dropped with the plan.
    std::map<std::string, std::string> umnumerierteSicherungen;
    // The plan files as the last load or save left them: a save finds
    // out whether someone else replaced them since.
    std::vector<Dateistand> geladeneStaende;
    Sperre sperre;          // held while the project is open for work
    bool NurLesen = false;  // open to look only: nothing of it is written

    // Calendar loading.
    std::string StandardLand = "D";                  // AktuellesLand as the configuration gave it
    std::string LandVorgabe;                         // country requested for the project's calendar
    std::string VonJahrVorschlag, BisJahrVorschlag;  // four-digit year texts or empty
    std::string Kalenderverzeichnis;                 // directory of the current country's calendar files
    std::string FehlendesKalenderjahr;               // four-digit year whose calendar file the last load missed

    std::int16_t Datumsstatus = 0;  // see datum.hpp

    // Characters per bar chart print line: 26 + the plan's length in working days.
    std::int32_t Druckzeilenlaenge = 26;

    // Every notice of the core goes through here.
    Meldekanal* meldungen;
    // The schedule calculation's own, kept between its runs.
    Termingeruest termingeruest;
};

// The state after start-up, before any project: no project loaded, nothing
// changed, schedule out of date, no calendar, StandardLand from the settings.
void PlanerZustandSetzen(Plandaten& pl);

}  // namespace vq
