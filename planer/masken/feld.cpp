#include "planer/masken/feld.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/tastatur.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

Feldende FeldBearbeiten(Planer& pl, const Feld& f, std::string& text, Feldstart start) {
    Videospeicher& v = pl.bildschirm.p.video;
    if (f.hilfethema != 0) HilfethemaSetzen(pl, f.hilfethema);
    if (pl.hilfe.HilfefensterOffen) HilfefensterSchliessen(pl);
    for (;; start = Feldstart::Normal) {
        const Feldende ende = FeldBearbeiten(pl.bildschirm, f, text, start);
        if (ende == Feldende::Abbruch && pl.hilfe.HilfefensterOffen && !EndeAngefordert()) {
            HilfefensterSchliessen(pl);  // this Esc was meant for the help window
            continue;
        }
        if (ende != Feldende::F1) return ende;
        // The field's status line comes back for the typing that goes on.
        const Bildausschnitt statuszeile = BereichSichern(v, 1, BildschirmZeilen, BildschirmSpalten, BildschirmZeilen);
        HilfeZeigen(pl);
        BereichZurueckschreiben(v, statuszeile);
    }
}

}  // namespace vq
