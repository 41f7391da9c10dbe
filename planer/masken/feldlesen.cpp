#include "planer/masken/feldlesen.hpp"

#include <string_view>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/feld.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

namespace {

// The field at its place of the window, edited by `bearbeiten`, the result
// written back right-aligned.
template <typename Bearbeiten>
Feldende Lesen(Bildschirm& b, int x, int y, int breite, Feldart art, std::string& text, Bearbeiten&& bearbeiten) {
    if (art == Feldart::Tastenleser) text = " ";
    const Feldende ende = bearbeiten(FeldImFenster(b, x, y, breite, art));
    GeheZu(b, x, y);
    // Written cell by cell: at the window's last column text output would wrap.
    const std::string rechts = RechtsBuendig(text, breite);
    TextSchreiben(b, b.p.video.AbsolutX(), b.p.video.AbsolutY(), b.p.video.textAttribut,
                  std::string_view(rechts).substr(rechts.size() - static_cast<std::size_t>(breite)));
    return ende;
}

}  // namespace

Feldende FeldLesen(Planer& pl, int x, int y, int breite, Feldart art, std::string& text, Feldstart start) {
    return Lesen(pl.bildschirm, x, y, breite, art, text,
                 [&](const Feld& f) { return FeldBearbeiten(pl, f, text, start); });
}

Feldende FeldLesen(Bildschirm& b, int x, int y, int breite, Feldart art, std::string& text, Feldstart start) {
    return Lesen(b, x, y, breite, art, text, [&](const Feld& f) { return FeldBearbeiten(b, f, text, start); });
}

}  // namespace vq
