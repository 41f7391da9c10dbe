/*
 * Finds activities whose dates fall outside the loaded working days and estimates which years a
 * larger calendar would need. UeberschreitungPruefen collects the numbers and years in a
 * Kalenderueberschreitung, and the two text functions turn that result into messages without
 * looking at the plan again.
 */
#include "planer/kern/kalenderueberschreitung.hpp"

#include <algorithm>
#include <chrono>

#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

namespace chr = std::chrono;

int JahrVon(chr::sys_days tag) { return static_cast<int>(chr::year_month_day{tag}.year()); }

// The calendar days that `arbeitstage` working days take, at the rate of
// the loaded table (its holidays and leave included), rounded up.
std::int64_t Kalendertage(const Tagestabellen& t, std::int64_t arbeitstage) {
    // Adding the divisor minus 1 rounds up: with 365 calendar and 250 working days, 10 working
    // days give 3899 / 250 = 15. The table must hold a working day, which UeberschreitungPruefen
    // checks first.
    return (arbeitstage * t.AnzahlKalendertage() + t.AnzahlArbeitstage() - 1) / t.AnzahlArbeitstage();
}

}  // namespace

Kalenderueberschreitung UeberschreitungPruefen(const Plandaten& pl) {
    Kalenderueberschreitung u;
    const Tagestabellen& t = pl.tage;
    const std::int64_t anzahl = t.AnzahlArbeitstage();
    if (anzahl == 0 || t.AnzahlKalendertage() == 0) return u;
    // Starting at the table's own bounds means that a side nobody exceeds stays at 1 or anzahl,
    // and its year is then left at 0.
    std::int64_t kleinster = 1, groesster = anzahl;
    for (const Aktivitaet& a : pl.netz.Aktivitaeten) {
        const bool meilenstein = a.Dauer <= 0;  // ends on the day it stands on
        // FEZTag and SEZTag are the positions after the last working day, hence the minus 1. An
        // activity ending on the last loaded day has FEZTag anzahl + 1 and is still inside.
        const std::int64_t tage[] = {a.FAZTag, meilenstein ? a.FAZTag : std::int64_t{a.FEZTag} - 1, a.SAZTag,
                                     meilenstein ? a.SAZTag : std::int64_t{a.SEZTag} - 1};
        const auto [min, max] = std::minmax_element(std::begin(tage), std::end(tage));
        if (*min >= 1 && *max <= anzahl) continue;
        u.Aktivitaeten.push_back(a.Nr);
        kleinster = std::min(kleinster, *min);
        groesster = std::max(groesster, *max);
    }
    if (!u.Vorhanden()) return u;
    std::sort(u.Aktivitaeten.begin(), u.Aktivitaeten.end());
    const chr::sys_days erster = KalenderdatumVon(t.Kalendertag(1)),
                        letzter = KalenderdatumVon(t.Kalendertag(t.AnzahlKalendertage()));
    u.KalenderVon = JahrVon(erster);
    u.KalenderBis = JahrVon(letzter);
    // Position 0 is already one day before the table, so a smallest value of -3 means 4 missing
    // working days.
    if (kleinster < 1) u.LadenAb = JahrVon(erster - chr::days{Kalendertage(t, 1 - kleinster)});
    // With 250 working days loaded up to 31 December 2030, a largest value of 260 lacks 10 of
    // them; at the rate above these are 15 calendar days, which leads to 15 January and so to
    // 2031.
    if (groesster > anzahl) u.LadenBis = JahrVon(letzter + chr::days{Kalendertage(t, groesster - anzahl)});
    u.Voll = !t.Platz();
    return u;
}

std::string UeberschreitungText(const Kalenderueberschreitung& u) {
    const std::string von = std::to_string(u.KalenderVon), bis = std::to_string(u.KalenderBis);
    if (u.LadenAb != 0 && u.LadenBis != 0)
        return Cp437Text("Termine außerhalb des Kalenders "_cp) + von + "-" + bis + ": Kalender " +
               std::to_string(u.LadenAb) + "-" + std::to_string(u.LadenBis) + " laden";
    if (u.LadenAb != 0)
        return "Termine vor dem Kalenderbeginn " + von + ": Kalender ab " + std::to_string(u.LadenAb) + " laden";
    // Tested after the cases with an earlier start, so full tables are mentioned only when the end
    // alone is exceeded. Naming a year to load would be no help then.
    if (u.Voll) return "Termine nach dem Kalenderende " + bis + ": mehr als 2000 Tage passen nicht";
    return "Termine nach dem Kalenderende " + bis + ": Kalender bis " + std::to_string(u.LadenBis) + " laden";
}

std::string UeberschreitungAktivitaeten(const Kalenderueberschreitung& u, std::size_t hoechstens) {
    const std::size_t n = u.Aktivitaeten.size();
    std::string text = n == 1 ? Cp437Text("Aktivität "_cp) : Cp437Text("Aktivitäten "_cp);
    for (std::size_t i = 0; i < n && i < hoechstens; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(u.Aktivitaeten[i]);
    // The comparison also protects the unsigned subtraction; 23 numbers with a limit of 20 end in
    // " und 3 weitere".
    if (n > hoechstens) text += " und " + std::to_string(n - hoechstens) + " weitere";
    return text;
}

}  // namespace vq
