// A calendar file as the planner loads it into its day tables: only the
// whole calendar of the year is taken; the tables stay within their room,
// the day conversions are inverse to each other and every lookup answers
// as a scan from the start would.
#include <cstdint>
#include <string>

#include "basis/kalenderdatei.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace {

using namespace vq;

int Scan(const std::vector<Tageseintrag>& t, int kurzjahr, int datum) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto& e = t[i];
        if (e.Kurzjahr == kurzjahr && e.Tag.Datum == datum) return static_cast<int>(i) + 1;
        const int j = KalenderjahrAusZiffern(e.Kurzjahr), gesucht = KalenderjahrAusZiffern(kurzjahr);
        if (j > gesucht || (j == gesucht && e.Tag.Datum > datum)) return 0;
    }
    return 0;
}

int GeladeneTage(const Plandaten& pl) { return pl.tage.AnzahlKalendertage() + pl.tage.AnzahlArbeitstage(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    DateiSchreibenSicher("KALENDER.95", fuzz::Bytes(daten, groesse));
    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    pl.tage.Anlegen();
    std::string problem, grund;
    const Jahrladen ergebnis = KalenderjahreLesen(pl, 1995, "1995", problem, grund);
    fuzz::Pruefen((ergebnis == Jahrladen::Fertig) == KalenderdateiMangel(fuzz::Bytes(daten, groesse), 1995).empty(),
                  "nur ein ganzer Kalender des Jahres wird geladen");
    if (ergebnis != Jahrladen::Fertig) {
        fuzz::Pruefen(GeladeneTage(pl) == 0, "ein abgewiesener Kalender laedt nichts");
        return 0;
    }
    const auto& t = pl.tage;
    fuzz::Pruefen(
        t.AnzahlArbeitstage() <= t.AnzahlKalendertage() && t.AnzahlKalendertage() <= Tagestabellen::Kapazitaet,
        "Tabellen in ihrem Raum");
    for (int n = 1; n <= t.AnzahlArbeitstage(); ++n)
        fuzz::Pruefen(KalendertagZuArbeitstag(t, ArbeitstagZuKalendertag(t, n)) == n, "Tagesumrechnung umkehrbar");
    for (const auto& e : t.Kalendertagtabelle()) {
        fuzz::Pruefen(
            t.ArbeitstagSuchen(e.Kurzjahr, e.Tag.Datum) == Scan(t.Arbeitstagtabelle(), e.Kurzjahr, e.Tag.Datum),
            "Arbeitstag wie beim Lauf von vorn");
        fuzz::Pruefen(
            t.KalendertagSuchen(e.Kurzjahr, e.Tag.Datum) == Scan(t.Kalendertagtabelle(), e.Kurzjahr, e.Tag.Datum),
            "Kalendertag wie beim Lauf von vorn");
    }
    return 0;
}
