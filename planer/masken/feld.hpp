#pragma once
// A field of the planner's screens described once, {place, width, kind,
// help topic}, and the one call that edits it with its help.

#include <string>

#include "gemeinsam/eingabefeld.hpp"

namespace vq {

struct Planer;

// One field: screen column and row of its first character, its width
// (1-80), its kind and the help topic F1 shows (0: the topic set before).
struct Feld {
    int x = 1, y = 1;
    int breite = 1;
    Feldart art = Feldart::Text;
    int hilfethema = 0;
};

// Edits the field at its place with the field editor and its help topic on
// F1 (EingabeMitHilfe); the caller has written the text there. Gives how
// it was left.
Feldende FeldBearbeiten(Planer& pl, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal);

}  // namespace vq
