/*
 * Fields keep screen coordinates while the cursor moves in window coordinates, so FeldImFenster
 * converts once and FeldBearbeiten converts back.
 */
#include "gemeinsam/feld.hpp"

#include "basis/texte.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"

namespace vq {

Feld FeldImFenster(const Bildschirm& b, int x, int y, int breite, Feldart art, int hilfethema) {
    const Videospeicher& v = b.p.video;
    // Both origins are 1: y = 1 in a window starting at row 5 gives 5.
    return {x + v.FensterX1() - 1, y + v.FensterY1() - 1, breite, art, hilfethema};
}

void FeldZeigen(Bildschirm& b, const Feld& f, std::uint8_t attribut, std::string_view text) {
    TextSchreiben(b, f.x, f.y, attribut, LinksBuendig(text, f.breite));
}

Feldende FeldBearbeiten(Bildschirm& b, const Feld& f, std::string& text, Feldstart start) {
    const Videospeicher& v = b.p.video;
    // The window current now counts, whichever one the field was made in.
    GeheZu(b, f.x - v.FensterX1() + 1, f.y - v.FensterY1() + 1);
    return Eingabefeld(b, text, f.breite, f.art, start);
}

}  // namespace vq
