#include "planer/masken/feld.hpp"

#include "gemeinsam/textfenster.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

Feldende FeldBearbeiten(Planer& pl, const Feld& f, std::string& text, Feldstart start) {
    const Videospeicher& v = pl.bildschirm.p.video;
    GeheZu(pl.bildschirm, f.x - v.FensterX1() + 1, f.y - v.FensterY1() + 1);
    if (f.hilfethema != 0) HilfethemaSetzen(pl, f.hilfethema);
    return EingabeMitHilfe(pl, text, f.breite, f.art, start);
}

}  // namespace vq
