#include "planer/masken/feldlesen.hpp"

#include <string_view>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

namespace {

template <typename Editor>
Feldende Lesen(Bildschirm& b, int x, int y, int breite, Feldart art, std::string& text, Editor&& editor) {
    if (art == Feldart::Tastenleser) text = " ";
    GeheZu(b, x, y);
    const Feldende ende = editor();
    GeheZu(b, x, y);
    // Written cell by cell: at the window's last column text output would wrap.
    const std::string rechts = RechtsBuendig(text, breite);
    TextSchreiben(b, b.p.video.AbsolutX(), b.p.video.AbsolutY(), b.p.video.textAttribut,
                  std::string_view(rechts).substr(rechts.size() - static_cast<std::size_t>(breite)));
    return ende;
}

}  // namespace

Feldende FeldLesen(Planer& pl, int x, int y, int breite, Feldart art, std::string& text, Feldstart start) {
    return Lesen(pl.bildschirm, x, y, breite, art, text, [&] { return EingabeMitHilfe(pl, text, breite, art, start); });
}

Feldende FeldLesen(Bildschirm& b, int x, int y, int breite, Feldart art, std::string& text, Feldstart start) {
    return Lesen(b, x, y, breite, art, text, [&] { return Eingabefeld(b, text, breite, art, start); });
}

}  // namespace vq
