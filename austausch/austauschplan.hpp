#pragma once
// The plan as every exchange format sees it: one neutral form, built once
// from the loaded project (with its schedule when one was calculated) and
// given to each writer; the readers give back the same form, which the
// import checks and turns into the project's files (einspielen.hpp). Texts
// here are UTF-8, dates ISO "YYYY-MM-DD".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Plandaten;

struct Austauschaktivitaet {
    int nr = 0;
    std::string name;
    int dauer = 0;                   // working days
    std::vector<int> vorgaenger;     // finish-to-start, in link order
    std::string frueh, spaet;        // earliest start, latest end, or ""
    std::vector<std::string> texte;  // lines of the additional text, trailing empty ones left out
    std::vector<std::string> arbeitsmittel;
    std::string ort;  // where a reader found it ("Zeile 4", "Task UID 7")
    // The schedule (exports of a calculated plan): the first and the last
    // working day of the earliest and the latest position (a duration of 0
    // ends on its start day), the float and the critical mark. The latest
    // ones are empty when they lie before the loaded calendar (negative
    // float from a latest end that cannot be kept).
    std::string faz, fez, saz, sez;
    int puffer = 0;
    bool kritisch = false;
};

struct FreierTag {
    std::string datum;
    int art = 0;  // TageArt: 1 Wochenende, 2 Feiertag, 4 Urlaub
};

struct Austauschplan {
    std::string nummer;                             // the project number
    std::string bezeichnung;                        // from the master data
    std::vector<Austauschaktivitaet> aktivitaeten;  // number order
    bool terminiert = false;                        // the schedule fields are filled
    std::vector<int> terminfolge;                   // positions in aktivitaeten, schedule order
    std::string beginn, ende;                       // the plan's first and last day
    std::string periodeVon, periodeBis;             // the loaded calendar's first and last day
    std::vector<FreierTag> freieTage;               // every day off of the loaded calendar
};

// The open project as the neutral form: activities in number order with
// their links, constraints, texts and resources (pl.arbeitsmittel must be
// open, or have none); with the schedule when it is calculated and every
// date lies in the loaded calendar (terminiert), else without.
Austauschplan AustauschplanVon(Plandaten& pl);

// --- ISO dates ---------------------------------------------------------------------
// "YYYY-MM-DD" of a Speicherdatum ("YYYYMMDD"); "" stays "".
std::string IsoVonSpeicherdatum(std::string_view speicherdatum);
// The Speicherdatum of an ISO date; "" when it is none.
std::string SpeicherdatumVonIso(std::string_view iso);
// Days since 1970-01-01 of a valid ISO date, none when it is malformed or no real day.
std::optional<std::int64_t> TagesnummerVonIso(std::string_view iso);
// The ISO date of a day number.
std::string IsoVonTagesnummer(std::int64_t tage);
// 1 Monday .. 7 Sunday of a day number.
int WochentagVonTagesnummer(std::int64_t tage);

}  // namespace vq
