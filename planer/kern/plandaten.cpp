/*
 * Resets the plan's state flags, constraints and calendar data for a start without a project;
 * konfiguration must already hold AktuellesLand.
 */
#include "planer/kern/plandaten.hpp"

namespace vq {

void PlanerZustandSetzen(Plandaten& pl) {
    Netzplan& n = pl.netz;
    pl.projekt.Geschlossen();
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

}  // namespace vq
