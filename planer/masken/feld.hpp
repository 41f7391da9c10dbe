#pragma once
// The planner's one field call: a field of its screens (gemeinsam/feld.hpp)
// edited with the help window on F1.

#include <string>

#include "gemeinsam/feld.hpp"

namespace vq {

struct Planer;

// Edits the field at its place with the field editor; the caller has
// written the text there. F1 shows the help topic (the field's, else the one
// set before) beside the field and the typing goes on; the window stays
// until the next field starts. While it is open the first Esc closes only
// the help window. Gives how the field was left.
Feldende FeldBearbeiten(Planer& pl, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal);

}  // namespace vq
