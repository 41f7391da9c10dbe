#include "planer/masken/feldlesen.hpp"

#include "gemeinsam/eingabefeld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

void FeldLesen(Planer& pl, int x, int y, int breite, char art, std::string& text, std::int16_t& status) {
    Bildschirm& b = pl.bildschirm;
    if (art == 'F') text = " ";
    GeheZu(b, x, y);
    EingabeMitHilfe(pl, text, breite, art, status);
    GeheZu(b, x, y);
    // Written cell by cell: at the window's last column text output would wrap.
    const std::string rechts = RechtsBuendig(text, breite);
    TextSchreiben(b, b.p.video.AbsolutX(), b.p.video.AbsolutY(), b.p.video.textAttribut,
                  std::string_view(rechts).substr(rechts.size() - static_cast<std::size_t>(breite)));
}

void FeldLesen(Bildschirm& b, int spalte, int zeile, int breite, char art, std::string& text, std::int16_t& status) {
    if (art == 'F') text = " ";
    GeheZu(b, spalte, zeile);
    Eingabefeld(b, text, breite, art, status);
    GeheZu(b, spalte, zeile);
    Schreibe(b, RechtsBuendig(text, breite));
}

}  // namespace vq
