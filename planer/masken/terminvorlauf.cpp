#include "planer/masken/terminvorlauf.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/tastatur.hpp"
#include "planer/kern/kalenderueberschreitung.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Row 25 says when the schedule runs past the loaded calendar, which shows
// bare working-day numbers there, and which years are missing.
void KalenderreichweiteMelden(Planer& pl) {
    const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
    if (u.Vorhanden()) Achtung(pl.bildschirm, UeberschreitungText(u));
}

}  // namespace

bool TermineBereit(Planer& pl, std::string_view meldung) {
    if (pl.netz.NeuBerechnen) {
        TermineBerechnen(pl);
        if (pl.netz.BerechnungMoeglich) KalenderreichweiteMelden(pl);
    }
    if (pl.netz.BerechnungMoeglich) return true;
    Meldung(pl.bildschirm, 1, meldung);
    return false;
}

bool DatumVorgabeVorhanden(Planer& pl) {
    if (!pl.netz.DatumVorgaben.empty()) return true;
    Bildschirm& b = pl.bildschirm;
    TextEinsetzen(b, 1, 25, "Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"_cp);
    TasteHolen(b);
    StatuszeileLoeschen(b);
    return false;
}

}  // namespace vq
