// The check of a calendar file before the planner or the calendar tool uses
// it: the first byte picks the year (1950..2049), the rest is the file. A
// file it accepts holds exactly the year's days, 1 January to 31 December,
// dates rising, weekdays running on by one and week rows growing after
// each Sunday, as the calendar tool's own reader sees them.
#include <cstdint>

#include "basis/kalenderdatei.hpp"
#include "basis/kalendertag.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "kalender/kern/feiertage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    if (groesse == 0) return 0;
    const int jahr = ErstesKalenderjahr + daten[0] % (LetztesKalenderjahr - ErstesKalenderjahr + 1);
    const auto bytes = fuzz::Bytes(daten + 1, groesse - 1);
    if (!KalenderdateiMangel(bytes, jahr).empty()) return 0;
    const auto tage = KalenderdateiTage(bytes);
    fuzz::Pruefen(tage.size() == static_cast<std::size_t>(SchaltjahrGregorianisch(jahr) ? 366 : 365),
                  "so viele Tage wie das Jahr");
    fuzz::Pruefen(tage.front().Datum == 101 && tage.back().Datum == 1231, "vom 1. Januar bis zum 31. Dezember");
    fuzz::Pruefen(tage.front().Wochentag == WochentagNeujahr(jahr) && tage.front().Woche == 1, "Neujahr richtig");
    for (std::size_t i = 1; i < tage.size(); ++i) {
        const Kalendertag &vor = tage[i - 1], &tag = tage[i];
        fuzz::Pruefen(tag.Datum > vor.Datum, "Daten steigen");
        fuzz::Pruefen(tag.Wochentag == vor.Wochentag % 7 + 1, "Wochentage laufen weiter");
        fuzz::Pruefen(tag.Woche == vor.Woche + (vor.Wochentag == 7 ? 1 : 0), "Wochenzeile nach jedem Sonntag");
        fuzz::Pruefen(tag.TageArt <= 7, "nur bekannte Tagesarten");
    }
    return 0;
}
