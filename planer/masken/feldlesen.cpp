#include "planer/masken/feldlesen.hpp"

#include "gemeinsam/eingabefeld.hpp"

namespace vq {

void FeldLesen(Bildschirm& b, int spalte, int zeile, int breite, char art, std::string& text, std::int16_t& status) {
    if (art == 'F') text = " ";
    GeheZu(b, spalte, zeile);
    Eingabefeld(b, text, breite, art, status);
    GeheZu(b, spalte, zeile);
    Schreibe(b, RechtsBuendig(text, breite));
}

}  // namespace vq
