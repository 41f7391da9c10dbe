#pragma once
// The rules of changing days: which entered dates count, what each change
// letter does to a day, and the holiday-off ranges. The dialog around them
// is in kalender/aenderungsdialog.hpp.

#include <cstdint>

#include "kalender/kern/jahreskalender.hpp"

namespace vq {

// A day and month as the change dialog accepts them: day 0..31, month 0..12,
// no 31st in April, June, September, November, no 30th (29th outside leap
// years) in February. Day or month 0 pass here and are then not found.
bool AenderungsdatumGueltig(int tag, int monat, int jahr);

enum class Aenderungsart { Arbeitstag, Feiertag, Urlaub, Wochenende, Keine };
// 'A', 'F', 'U', 'W'; anything else (the blank too) changes nothing.
Aenderungsart AenderungsartVon(char buchstabe);

// A: true when the day is not a working day yet (the change needs a yes).
bool ArbeitstagMoeglich(const Kalendertag& t);
// W: on a Saturday or Sunday the day becomes Wochenende alone; false (and no
// change) on a weekday.
bool WochenendeSetzen(Kalendertag& t);
// F: sets the Feiertag bit; false when it was set already.
bool FeiertagSetzen(Kalendertag& t);

enum class Urlaubsende { Gefunden, VorAnfang, NichtGefunden };
// Looks up the end of a holiday-off range from the start day upwards.
// Pre: 1 <= anfang <= k.Anzahl. ende gets the day number when found.
Urlaubsende UrlaubsendeSuchen(const Jahreskalender& k, int anfang, std::int16_t endeDatum, int& ende);
// U: sets the Urlaub bit on the days anfang..ende, both included.
void UrlaubSetzen(Jahreskalender& k, int anfang, int ende);

}  // namespace vq
