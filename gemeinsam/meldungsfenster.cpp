/*
 * Splits a message into lines and shows them in the kit's dialog, or in the one on the bare
 * platform while no kit is set.
 */
#include "gemeinsam/meldungsfenster.hpp"

#include <string>
#include <vector>

#include "oberflaeche/kit.hpp"
#include "oberflaeche/meldungsdialog.hpp"

namespace vq {

std::uint8_t Meldung(Bildschirm& b, int art, std::string_view text) {
    std::vector<std::string> zeilen;
    std::string_view rest = text.substr(0, 255);
    for (;;) {
        const auto cr = rest.find('\r');
        // Without a further CR, npos takes the whole rest, so an empty text still gives one empty
        // line.
        zeilen.emplace_back(rest.substr(0, cr));
        if (cr == std::string_view::npos) break;
        rest.remove_prefix(cr + 1);
    }
    return b.kit ? MeldungsDialog(*b.kit, zeilen, art) : MeldungsDialog(b.p, zeilen, art);
}

std::uint8_t JaNeinFrage(Bildschirm& b, std::string_view text) { return Meldung(b, MeldungFrageMitEsc, text); }

}  // namespace vq
