/*
 * Messages, questions and prompts share row 25, each replacing what stood there. The two that wait
 * use TasteHolen, so a visible header clock keeps running.
 */
#include "gemeinsam/statuszeile.hpp"

#include "basis/texte.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"

namespace vq {

void StatuszeileLoeschen(Bildschirm& b) { TextEinsetzen(b, 1, 25, Zeichenkette(80, ' ')); }

void Statusmeldung(Bildschirm& b, std::string_view prefix, std::string_view text) {
    StatuszeileLoeschen(b);
    if (b.kit) Warnton(*b.kit);
    else Schreibe(b, "\a");
    const std::string zeile = std::string(prefix.substr(0, 15)) + std::string(text.substr(0, 80));
    // The prefix counts towards the 80 columns: "Fehler:   " takes ten and leaves 70 for the text.
    TextEinsetzen(b, 1, 25, std::string_view(zeile).substr(0, 80));
}

void Fehler(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Fehler:   ", text); }
void Achtung(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Achtung!  ", text); }
void Warnung(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Warnung!  ", text); }
void Hinweis(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Hinweis:  ", text); }

std::uint8_t Abfrage(Bildschirm& b, std::string_view text) {
    auto& v = b.p.video;
    const int mx = v.CursorX(), my = v.CursorY();
    StatuszeileLoeschen(b);
    text = text.substr(0, 80);
    TextEinsetzen(b, 1, 25, text);
    // An 80-character text gives 81, past the row, so the key is then not echoed.
    const int sx = static_cast<int>(text.size()) + 1;
    v.HardwareCursor(sx, 25);
    const std::uint8_t zeichen = TasteHolen(b).zeichen;
    if (sx <= 80) TextEinsetzen(b, sx, 25, std::string(1, static_cast<char>(zeichen)));
    // The window cursor goes back first, because the hardware cursor is then set from its absolute
    // position.
    v.GeheZu(mx, my);
    v.HardwareCursor(v.AbsolutX(), v.AbsolutY());
    return zeichen;
}

void BitteTaste(Bildschirm& b) {
    // Must come before the wait, or a key typed earlier would end it at once.
    TastaturLeeren(b);
    TextEinsetzen(b, 58, 25, "Bitte Taste drücken!"_cp);
    TasteHolen(b);
    StatuszeileLoeschen(b);
}

}  // namespace vq
