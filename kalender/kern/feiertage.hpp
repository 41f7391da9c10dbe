#pragma once
// Building the calendar of a year: days, weekdays and week rows, Easter and
// the feasts that follow from it, the holidays proposed for each country or
// German federal state, and marking them. No screen here; the selection
// screen of the build uses these pieces.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "basis/kalenderdatei.hpp"
#include "basis/landcodes.hpp"
#include "kalender/kern/jahreskalender.hpp"

namespace vq {

int Monatslaenge(int monat, int jahr);
// Easter Sunday (Gauss's rule), as month * 100 + day.
std::int16_t Osterdatum(int jahr);
// The date `tage` days after (negative: before) a date of the same year.
// Pre: the result lies within the year.
std::int16_t DatumVerschieben(std::int16_t datum, int tage, int jahr);
// Weekday of 1 January (1 Monday .. 7 Sunday), counted from 1 January 1900.
// Pre: jahr >= 1900.
int WochentagNeujahr(int jahr);

// Fills Tage[1..] with every day of the year, its weekday and week row, all
// working days; sets Anzahl. Nothing else of the calendar changes.
void TageAufbauen(Jahreskalender& k, int jahr);

// The 30 switches of the holiday selection, in the order of the selection
// table; the last four are shown only for the codes whose laws made them
// holidays (Frauentag BER and MVP, Tag der Befreiung BER, Europatag L,
// Weltkindertag TRG).
enum Feiertag : int {
    AlleSamstage,
    AlleSonntage,
    Neujahr,
    HeiligeDreiKoenige,
    Rosenmontag,
    Karfreitag,
    Ostersonntag,
    Ostermontag,
    TagDerArbeit,
    ChristiHimmelfahrt,
    Pfingstsonntag,
    Pfingstmontag,
    Fronleichnam,
    Bundesfeier,
    MariaeHimmelfahrt,
    NationalfeiertagOesterreich,
    NationalfeiertagLuxemburg,
    TagDerDeutschenEinheit,
    Reformationstag,
    Allerheiligen,
    MariaeEmpfaengnis,
    BussUndBettag,
    Heiligabend,
    Weihnachtstag1,
    Weihnachtstag2,
    Sylvester,
    Frauentag,
    TagDerBefreiung,
    Europatag,
    Weltkindertag,
    FeiertagAnzahl
};

struct Feiertagsauswahl {
    std::array<char, FeiertagAnzahl> schalter{};       // 'J' marked as day off, 'N' not
    std::array<std::int16_t, FeiertagAnzahl> datum{};  // month * 100 + day; 0 for the weekends
};

// The label of a switch (CP437).
std::string_view FeiertagBezeichnung(Feiertag f);

// Where a switch stands on the selection screen for a country; zeile 0
// means it is not shown there (and always stays N).
struct Auswahlplatz {
    bool links = true;
    int zeile = 0;  // screen row 6..18 (the right block ends at 16)
};
Auswahlplatz FeiertagPlatz(Feiertag f, std::string_view land);

// The switches in the order they are edited: the left block from row 6 down,
// then the shown entries of the right block from row 6 down.
std::vector<Feiertag> Bearbeitungsreihenfolge(std::string_view land);

// Dates of the year and the proposed switches for the country: the
// selection table's defaults, and J for a holiday from the year its law
// took effect (or in the one year it was declared for).
// Pre: k holds the days of the year (TageAufbauen), for Buss- und Bettag.
Feiertagsauswahl AuswahlVorschlagen(const Jahreskalender& k, int jahr, std::string_view land);

// "( 6. 1.)": a date as the selection screen shows it.
std::string AuswahlDatumText(std::int16_t datum);

enum class Markierung { Markiert, KeinGueltigerTag, NachLetztemTag };
// Sets the Feiertag bit of the first day with this date.
Markierung FeiertagMarkieren(Jahreskalender& k, std::int16_t datum);

// Marks the weekends and every holiday switched on, in the fixed marking
// order. Gives the dates that are no valid day of the calendar, in that order.
std::vector<std::int16_t> AuswahlAnwenden(Jahreskalender& k, const Feiertagsauswahl& a);

// A whole build with the proposed switches: days, year, country, holidays;
// the calendar is then unsaved.
void KalenderMitVorschlag(Jahreskalender& k, int jahr, std::string_view land);

}  // namespace vq
