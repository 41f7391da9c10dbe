/*
 * Joins the core's notice channel to the screen and sets up a fresh planner state.
 */
#include "planer/masken/planer.hpp"

#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/masken/hilfe.hpp"

namespace vq {

// Without vq:: the name would find this member again and not the free function.
std::uint8_t Bildschirmmeldungen::Meldung(int art, std::string_view text) { return vq::Meldung(b_, art, text); }

void Bildschirmmeldungen::Fehler(std::string_view text) { vq::Fehler(b_, text); }

bool PlanerStarten(Planer& pl) {
    HilfeZuruecksetzen(pl);
    pl.hilfe.Hilfedatei = HilfedateiSuchen();
    KalenderTabellenAnlegen(pl);
    const bool gelesen = KonfigurationLesen(pl.bildschirm, pl.konfiguration);
    PlanerZustandSetzen(pl);
    // Must follow KonfigurationLesen, which fills DRPORT.
    pl.drucker.ZielSetzen(pl.konfiguration.DRPORT);
    return gelesen;
}

}  // namespace vq
