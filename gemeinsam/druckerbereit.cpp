/*
 * Matches the printer's status byte against a table of messages and shows them until the byte has
 * no entry or the user gives up. The port overloads wrap the port in a callback and forward to the
 * callback overloads, so one loop serves both. DruckerBereit asks its question first, then
 * combines that answer with the loop's outcome.
 */
#include "gemeinsam/druckerbereit.hpp"

#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

struct Statusfall {
    std::uint8_t status;
    std::string_view text;
    int art;  // 2: a question, N gives up; 1: a notice, the status is read again
};

constexpr Statusfall Statusfaelle[] = {
    {0x48, "Drucker einschalten!\r(Esc = Abbruch)", 2},         {0xC8, "Drucker einschalten\rund Papier einlegen!", 1},
    {0x08, "Drucker nicht \"ON LINE\"\r(Esc = Abbruch)", 2},    {0x28, "Bitte Papier überprüfen!"_cp, 1},
    {0x70, "Drucker nicht angeschlossen!\r(Esc = Abbruch)", 2},
};

// A byte outside the table, such as 0x90, gives null and ends the caller's loop.
const Statusfall* FallFuer(std::uint8_t status) {
    for (const Statusfall& m : Statusfaelle)
        if (m.status == status) return &m;
    return nullptr;
}

// Holds the port by reference, so the port must outlive the returned callback.
Druckerstatus PortStatus(Druckerport& port) {
    return [&port] { return port.Status(); };
}

}  // namespace

void DruckerPruefen(Bildschirm& b, const Druckerstatus& status, bool laserDrucker, bool& druckerAbbruch) {
    druckerAbbruch = false;
    if (laserDrucker) return;
    while (const Statusfall* m = FallFuer(status())) {
        const std::uint8_t antwort = Meldung(b, m->art, m->text);
        // A notice cannot be answered; a requested end must still get out.
        if ((m->art == 2 && antwort == 'N') || EndeAngefordert()) {
            druckerAbbruch = true;
            return;
        }
    }
    // Reached only when the loop ends without giving up; the early returns skip it.
    StatuszeileLoeschen(b);
}

void DruckerPruefen(Bildschirm& b, Druckerport& port, bool laserDrucker, bool& druckerAbbruch) {
    DruckerPruefen(b, PortStatus(port), laserDrucker, druckerAbbruch);
}

bool DruckerBereit(Bildschirm& b, const Druckerstatus& status, bool laserDrucker) {
    const bool ja = Meldung(b, 2, "Ist Drucker eingeschaltet und Papier eingelegt?") == 'J';
    bool abbruch = false;
    // For a laser printer abbruch stays false, so the answer alone decides.
    DruckerPruefen(b, status, laserDrucker, abbruch);
    return ja && !abbruch;
}

bool DruckerBereit(Bildschirm& b, Druckerport& port, bool laserDrucker) {
    return DruckerBereit(b, PortStatus(port), laserDrucker);
}

}  // namespace vq
