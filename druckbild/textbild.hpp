#pragma once
// What the pages say, as text with their layout: one line per printed line,
// each character in the column of its cell, in UTF-8; pages separated by a
// form feed.

#include <string>

#include "druckbild/seitenbild.hpp"

namespace vq {

// One page as lines of text (a gap of several line spacings gives empty lines).
std::string SeitenText(const Seitenbild& seite);

// All pages, each followed by a form feed but the last.
std::string DruckText(const Druckbild& bild);

}  // namespace vq
