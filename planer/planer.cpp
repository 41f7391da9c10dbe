/*
 * Resets the planner to its state without a project; at start-up the settings are read before that
 * reset, since it copies StandardLand from them.
 */
#include "planer/planer.hpp"

namespace vq {

void PlanerZustandSetzen(Planer& pl) {
    Netzplan& n = pl.netz;
    n.ProjektGeladen = false;
    n.ProjektBereit = false;
    n.DatenGeaendert = false;
    n.BerechnungMoeglich = false;
    n.ErfassungGeaendert = false;
    n.NeuBerechnen = true;
    n.DatumVorgaben.clear();
    pl.tage.Leeren();
    pl.Kalenderverzeichnis.clear();
    pl.ProjektBegriff = "Projekt";
    pl.StandardLand = pl.konfiguration.AktuellesLand;
}

bool PlanerStarten(Planer& pl) {
    pl.tage.Anlegen();
    // A failed read does not skip the reset, so the state is defined either way.
    const bool gelesen = KonfigurationLesen(pl.bildschirm, pl.konfiguration);
    PlanerZustandSetzen(pl);
    return gelesen;
}

}  // namespace vq
