/*
 * Draws an activity's bars as single characters into a text row of day columns. BalkenzeitenVon
 * first shifts the relative schedule to working-day positions; FruehzeileSetzen and
 * SpaetzeileSetzen then hand each span to BalkenSetzen, which maps it to columns through the axis
 * and the day tables. The row is changed in place, so columns without a bar keep their content.
 */
#include "planer/kern/balkenplan.hpp"

#include <algorithm>

#include "basis/texte.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/netzplan.hpp"
#include "planer/kern/termine.hpp"

namespace vq {

namespace {

void Setzen(std::string& tage, std::int64_t spalte, char zeichen) { tage[static_cast<std::size_t>(spalte)] = zeichen; }

}  // namespace

Balkenzeiten BalkenzeitenVon(const Aktivitaet& a, std::int32_t versatz) {
    return {a.FAZ + versatz, a.FEZ + versatz, a.SAZ + versatz, a.SEZ + versatz, a.Puffer};
}

bool ImBalkenplan(const Aktivitaet& a) { return a.Bezeichnung.empty() || a.Bezeichnung.front() != '('; }

std::string Zeilentitel(const Aktivitaet& a) {
    return RechtsBuendig(std::to_string(a.Nr), 4) + " " + LinksBuendig(a.Bezeichnung, BezeichnungLaenge);
}

std::int32_t Wochenanfang(const Tagestabellen& t, std::int32_t arbeitstag) {
    const std::int32_t k = ArbeitstagZuKalendertag(t, arbeitstag);
    if (k < 1) return 1;
    if (k > t.AnzahlKalendertage()) return k;
    const int wochentag = t.Kalendertag(k).Tag.Wochentag;
    const int zurueck = wochentag >= 1 && wochentag <= 7 ? wochentag - 1 : 0;  // a damaged day counts as Monday
    // A Wednesday at position 10 goes back 2 days to 8; one at position 2 would give 0 and is held
    // at 1.
    return std::max<std::int32_t>(1, k - zurueck);
}

void BalkenSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, std::int32_t von, std::int32_t bis,
                  char zeichen) {
    const std::int64_t erster = achse.ErsterTag, spalten = achse.Spalten;
    if (achse.Darstellungsart != Kalendertagmodus) {
        // Both ends are clipped in 64 bits, so erster + spalten cannot overflow. With erster 10, a
        // bar from 5 to 12 fills columns 0 and 1.
        const std::int64_t a = std::max<std::int64_t>(von, erster), e = std::min<std::int64_t>(bis, erster + spalten);
        for (std::int64_t tag = a; tag < e; ++tag) Setzen(tage, tag - erster, zeichen);
        return;
    }
    // One working day after the other from the first one the axis shows.
    const std::int32_t ab = std::max(von, KalendertagZuArbeitstag(t, achse.ErsterTag));
    for (std::int32_t tag = ab; tag < bis; ++tag) {
        const std::int64_t spalte = static_cast<std::int64_t>(ArbeitstagZuKalendertag(t, tag)) - erster;
        // Calendar positions rise with the working days, so the first one beyond the axis ends the
        // loop.
        if (spalte >= spalten) break;
        if (spalte >= 0) Setzen(tage, spalte, zeichen);
    }
}

void FruehzeileSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, const Balkenzeiten& z,
                      const Balkenzeichen& c) {
    BalkenSetzen(tage, achse, t, z.FAZ, z.FEZ, c.frueh);
    // FEZ is the exclusive end of the early bar, so the float starts there without overwriting it.
    if (z.Puffer > 0) BalkenSetzen(tage, achse, t, z.FEZ, z.FEZ + z.Puffer, c.puffer);
}

void SpaetzeileSetzen(std::string& tage, const Zeitachse& achse, const Tagestabellen& t, const Balkenzeiten& z,
                      const Balkenzeichen& c) {
    BalkenSetzen(tage, achse, t, z.SAZ, z.SEZ, c.spaet);
}

}  // namespace vq
