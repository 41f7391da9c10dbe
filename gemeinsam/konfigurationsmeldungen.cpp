/*
 * Wraps configuration access so that each failure reaches the user by its own route: the start
 * error, the status line or the message box.
 */
#include "gemeinsam/konfigurationsmeldungen.hpp"

#include "basis/aufruf.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "oberflaeche/palette.hpp"

namespace vq {

// The palette numbers are defined on both sides; if one side changes, the build stops here.
static_assert(StandardFarbpalette == BlauePalette && MonochromFarbpalette == MonochromPalette,
              "the settings name the kit's palettes by their numbers");

bool KonfigurationLesen(Bildschirm& b, Konfiguration& konf) {
    std::string grund;
    if (KonfigurationEinlesen(konf, Monochrom(b), grund)) return true;
    Startfehler(b.p, grund);
    return false;
}

bool DruckvorgabenSpeichern(Bildschirm& b, const Konfiguration& konf) {
    std::string grund;
    const Druckvorgabenstand ergebnis = DruckvorgabenSchreiben(konf, grund);
    if (ergebnis == Druckvorgabenstand::Gespeichert) return true;
    Fehler(b, grund);
    // Only a missing file requests the end; after another failure the caller also gets false but
    // the program runs on.
    if (ergebnis == Druckvorgabenstand::DateiFehlt) EndeAnfordern();
    return false;
}

std::vector<std::string> Firmenzeilen(Bildschirm& b, bool& gefunden) {
    std::vector<std::string> zeilen;
    gefunden = FirmenzeilenLesen(zeilen);
    if (!gefunden) Meldung(b, 1, KonfigurationFehlt);
    return zeilen;
}

}  // namespace vq
