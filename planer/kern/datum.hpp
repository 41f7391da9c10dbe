#pragma once
// Dates in the planner. The planner does no calendar arithmetic of its own:
// the days of the loaded period (the Bearbeitungszeitraum) stand in two
// tables, every working day in the Arbeitstagtabelle and every day in the
// Kalendertagtabelle, and a schedule value is a position in the first one
// (an Arbeitstagnummer). Date texts come in three forms: the Anzeigedatum
// DD.MM.YYYY, the Speicherdatum YYYYMMDD and the Kurzdatum " D. M.YY".
// Every operation that sets Datumsstatus starts by setting it to 0:
//   0 nothing to report, 1 empty or wrong length, 2 not numeric,
//   8 well-formed and looked up in the Arbeitstagtabelle, 9 outside the period.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basis/kalenderdatei.hpp"
#include "basis/kalendertag.hpp"
#include "plattform/uhr.hpp"

namespace vq {

struct Plandaten;

inline constexpr std::int16_t DatumOk = 0;
inline constexpr std::int16_t DatumLaengeFalsch = 1;
inline constexpr std::int16_t DatumNichtNumerisch = 2;
inline constexpr std::int16_t DatumNachgeschlagen = 8;
inline constexpr std::int16_t DatumAusserhalb = 9;

// One day of the loaded period.
struct Tageseintrag {
    std::int16_t Kurzjahr = 0;  // 0..99, read with the pivot 50
    Kalendertag Tag;
};

// The two day tables, both with room for 2000 entries. Positions are 1-based
// as everywhere in the planner.
// Invariant: every working day appended also stands in the calendar table;
// the lookups give the same answers as a scan from position 1 that stops at
// the first entry after the sought date (a binary search while the entries
// are in date order, the scan itself otherwise).
class Tagestabellen {
public:
    static constexpr int Kapazitaet = 2000;

    void Anlegen();    // room for 2000 entries each, empty
    void Freigeben();  // releases the entries and the room
    void Leeren();     // both counts 0

    int AnzahlArbeitstage() const { return static_cast<int>(arbeitstage_.size()); }
    int AnzahlKalendertage() const { return static_cast<int>(kalendertage_.size()); }
    // True when one more day can be taken (both tables below 2000).
    bool Platz() const { return AnzahlArbeitstage() < Kapazitaet && AnzahlKalendertage() < Kapazitaet; }
    // Appends a day to the calendar table and, when its TageArt is 0, to the
    // working-day table. Pre: Platz().
    void TagAnhaengen(std::int16_t kurzjahr, const vq::Kalendertag& tag);

    // Entry n of a table. Pre: 1 <= n <= count.
    const Tageseintrag& Arbeitstag(int n) const { return arbeitstage_[static_cast<std::size_t>(n - 1)]; }
    const Tageseintrag& Kalendertag(int n) const { return kalendertage_[static_cast<std::size_t>(n - 1)]; }
    const std::vector<Tageseintrag>& Arbeitstagtabelle() const { return arbeitstage_; }
    const std::vector<Tageseintrag>& Kalendertagtabelle() const { return kalendertage_; }

    // Day lookup of a two-digit year and a month-and-day value: the position, 0 when not found.
    int ArbeitstagSuchen(int kurzjahr, int monatTag) const;
    int KalendertagSuchen(int kurzjahr, int monatTag) const;

    // Calendar position of working day n. Pre: 1 <= n <= AnzahlArbeitstage().
    int KalenderpositionVon(int n) const { return kalenderposition_[static_cast<std::size_t>(n - 1)]; }
    // Number of working days at calendar positions before k. Pre: 1 <= k <= AnzahlKalendertage().
    int ArbeitstageVor(int k) const { return arbeitstageVor_[static_cast<std::size_t>(k - 1)]; }

private:
    std::vector<Tageseintrag> arbeitstage_, kalendertage_;
    std::vector<int> kalenderposition_, arbeitstageVor_;
    bool arbeitstageGeordnet_ = true, kalendertageGeordnet_ = true;
};

// --- the operations ----------------------------------------------------------
// "Jan.", "Feb.", "März", ... "Dez." ("Mai" has three characters); "" outside 1..12.
std::string MonatsKuerzel(int monat);
// True when the YYYYMMDD text is a loaded working day. Only the last two
// year digits count. Malformed texts give the error line "Datum falsch: ".
bool SpeicherdatumPruefen(Plandaten& pl, std::string_view speicherdatum);
// The same for DD.MM.YYYY.
bool AnzeigedatumPruefen(Plandaten& pl, std::string_view anzeigedatum);
// Arbeitstagnummer (Kalendertagnummer) of an Anzeigedatum or Speicherdatum;
// 0 when it is not in the table or malformed.
std::int16_t ArbeitstagnummerVon(Plandaten& pl, std::string_view datum);
std::int16_t KalendertagnummerVon(Plandaten& pl, std::string_view datum);
// Texts of working day n. Positions outside the table give asterisks
// (Kurzdatum 8, Anzeigedatum 10) without a message.
std::string KurzdatumVon(const Plandaten& pl, int n);
std::string AnzeigedatumVon(const Plandaten& pl, int n);
// Speicherdatum of working day n; outside 1..AnzahlArbeitstage the notice
// "Datum außerhalb Bearbeitungszeitraum" and "********".
std::string SpeicherdatumVon(Plandaten& pl, int n);
// The same for calendar day n.
std::string KalenderAnzeigedatumVon(const Plandaten& pl, int n);
std::string KalenderSpeicherdatumVon(Plandaten& pl, int n);
// The first working day after (the last before) an Anzeigedatum. Every day
// passed over shows "kein Arbeitstag". Once the search passes the end (the
// start) of the loaded period: the empty text, which callers take as no date.
std::string NaechsterArbeitstag(Plandaten& pl, std::string_view anzeigedatum);
std::string VorigerArbeitstag(Plandaten& pl, std::string_view anzeigedatum);
// The notice "Datum außerhalb Bearbeitungszeitraum"; Datumsstatus 9.
void AusserhalbMelden(Plandaten& pl);
// The constraint date of an activity (art 1 earliest start, else latest
// end) as a Speicherdatum; without an entry: AusserhalbMelden and "".
std::string VorgabeDatum(Plandaten& pl, std::int16_t nr, int art);

// Working-day position of a Speicherdatum without any message or status
// (0 when malformed or not a loaded working day). Used by the calculation.
int ArbeitstagStill(const Tagestabellen& t, std::string_view speicherdatum);

// A loaded day as a date of the calendar (the year read with the pivot 50).
std::chrono::sys_days KalenderdatumVon(const Tageseintrag& t);

// The ISO 8601 week of a loaded day (week 1 holds the year's first
// Thursday) and the year the week belongs to.
struct Wochennummer {
    int woche = 0, jahr = 0;
};
Wochennummer IsoWoche(const Tageseintrag& t);

// The Speicherdatum (YYYYMMDD) of a point in time.
std::string SpeicherdatumAus(const Zeitpunkt& z);

}  // namespace vq
