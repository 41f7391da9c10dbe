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
void Lesen(Bildschirm& b, int x, int y, int breite, char art, std::string& text, Editor&& editor) {
    if (art == 'F') text = " ";
    GeheZu(b, x, y);
    editor();
    GeheZu(b, x, y);
    // Written cell by cell: at the window's last column text output would wrap.
    const std::string rechts = RechtsBuendig(text, breite);
    TextSchreiben(b, b.p.video.AbsolutX(), b.p.video.AbsolutY(), b.p.video.textAttribut,
                  std::string_view(rechts).substr(rechts.size() - static_cast<std::size_t>(breite)));
}

}  // namespace

void FeldLesen(Planer& pl, int x, int y, int breite, char art, std::string& text, std::int16_t& status) {
    Lesen(pl.bildschirm, x, y, breite, art, text, [&] { EingabeMitHilfe(pl, text, breite, art, status); });
}

void FeldLesen(Bildschirm& b, int x, int y, int breite, char art, std::string& text, std::int16_t& status) {
    Lesen(b, x, y, breite, art, text, [&] { Eingabefeld(b, text, breite, art, status); });
}

}  // namespace vq
