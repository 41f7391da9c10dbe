/*
 * Shows the current time axis mode in a box and lets one key, 5 or 7, replace it in the planner's
 * configuration.
 */
#include "planer/masken/darstellungswahl.hpp"

#include <string>

#include "gemeinsam/tastatur.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Any value other than 7 is shown as the five-day week.
std::string Modustext(int art) {
    return std::string(art == 7 ? "Kalenderwoche (7 Tage)"_cp : "5 Arbeitstage je Woche"_cp);
}

}  // namespace

void DarstellungWaehlen(Planerprogramm& pp) {
    Videospeicher& v = pp.p.video;
    const Palette& pal = AktuellePalette(pp.kit);
    // A reference into the configuration, so the choice takes effect at once and leaving with Esc
    // or Enter changes nothing.
    std::int16_t& art = pp.planer.konfiguration.Darstellungsart;
    const Dialogkasten k = KastenOeffnen(v, 44, 9, 0, 0, pal.dialog, pal.rahmen, "Darstellungsart"_cp);
    TextAusgeben(v, k.x1 + 3, k.y1 + 2, "Zur Zeit: "_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 13, k.y1 + 2, Modustext(art), pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y1 + 4, "5 = Woche mit 5 Arbeitstagen"_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y1 + 5, "7 = Kalenderwoche mit 7 Tagen"_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y1 + 7, "Esc = unverändert"_cp, pal.dialog);
    for (;;) {
        std::uint16_t scan = 0;
        std::uint8_t zeichen = 0;
        TasteLesen(pp.planer.bildschirm, scan, zeichen);
        if (zeichen == '5' || zeichen == '7') {
            // The digit's character becomes its number: '7' - '0' is 7.
            art = static_cast<std::int16_t>(zeichen - '0');
            break;
        }
        if (zeichen == tasten::Esc.zeichen || zeichen == tasten::Enter.zeichen) break;
    }
    // Each way out of the loop is a break, so the box is closed in every case.
    KastenSchliessen(v, k);
}

}  // namespace vq
