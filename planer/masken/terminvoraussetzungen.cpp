/*
 * Checks a plan before its schedule values are used: a date constraint must exist, and a pending
 * recalculation runs before BerechnungMoeglich is read. Status 99 counts only right after that
 * run.
 */
#include "planer/masken/terminvoraussetzungen.hpp"

#include "planer/kern/termine.hpp"

namespace vq {

bool DatumVorgabenPruefen(Planer& pl) {
    if (!pl.netz.DatumVorgaben.empty()) return true;
    TextEinsetzen(pl.bildschirm, 1, BildschirmZeilen, KeinDatumText);
    return false;
}

bool TermineBereit(Planer& pl, std::string_view meldung) {
    if (pl.netz.NeuBerechnen) {
        pl.Eingabestatus = 0;
        TermineBerechnen(pl);
        if (pl.Eingabestatus == 99) return false;
    }
    if (pl.netz.BerechnungMoeglich) return true;
    Meldung(pl.bildschirm, 1, meldung);
    return false;
}

}  // namespace vq
