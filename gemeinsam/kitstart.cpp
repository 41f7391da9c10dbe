/*
 * Passes the configured mouse, warning-tone and palette values to the kit and starts it.
 */
#include "gemeinsam/kitstart.hpp"

#include "gemeinsam/statuszeile.hpp"
#include "oberflaeche/einstellungen.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

void KitMitKonfigurationStarten(Bildschirm& b, Kit& kit, const Konfiguration& k) {
    KitOptionen o;
    o.mausempfindlichkeit = k.Mausempfindlichkeit;
    o.warntonFrequenz = k.WarntonFrequenz;
    o.warntonDauer = k.WarntonDauer;
    o.warntonEin = k.WarntonEin;
    o.farbpalette = k.Farbpalette;
    int fehler = 0;
    // The caller gets no result: a failed start shows only in the status line, with fehler
    // supplying the cause.
    if (!KitStarten(kit, o, &fehler))
        Fehler(b, "Datei " + NativerPfad(kit.einstellungsdatei) + " nicht lesbar: " + FehlerText(fehler));
}

}  // namespace vq
