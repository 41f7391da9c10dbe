#pragma once
// A field of an entry screen described once, {place, width, kind, help
// topic}, and the field editor run at its place.

#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/eingabefeld.hpp"

namespace vq {

// One field: screen column and row of its first character, its width
// (1-80), its kind and the help topic F1 shows (0: the topic set before;
// programs without help ignore it).
struct Feld {
    int x = 1, y = 1;
    int breite = 1;
    Feldart art = Feldart::Text;
    int hilfethema = 0;
};

// The field at column x, row y of b's current output window.
Feld FeldImFenster(const Bildschirm& b, int x, int y, int breite, Feldart art, int hilfethema = 0);

// Writes text at the field's place in the attribute, padded or cut to its width.
void FeldZeigen(Bildschirm& b, const Feld& f, std::uint8_t attribut, std::string_view text);

// Edits the field at its place with the field editor, without help (F1
// leaves the field); the caller has written the text there. Gives how it
// was left.
Feldende FeldBearbeiten(Bildschirm& b, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal);

}  // namespace vq
