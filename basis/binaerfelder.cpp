/*
 * Writes fixed binary fields into a byte string.
 */
#include "basis/binaerfelder.hpp"

#include <algorithm>

namespace vq {

// Low byte first, cut to 16 bits: 0x1234 gives 34 12. A short string grows.
void Wort16Schreiben(std::string& bytes, std::size_t pos, int wert) {
    const auto u = static_cast<std::uint16_t>(wert);
    if (bytes.size() < pos + 2) bytes.resize(pos + 2);
    bytes[pos] = static_cast<char>(u & 0xFF);
    bytes[pos + 1] = static_cast<char>(u >> 8);
}

// "AB" in a field of 4 gives 02 41 42 00 00; feld must not exceed 255.
void TextfeldAnhaengen(std::string& bytes, std::string_view text, std::size_t feld) {
    const std::size_t n = std::min(text.size(), feld);
    bytes.push_back(static_cast<char>(n));
    bytes.append(text.substr(0, n));
    bytes.append(feld - n, '\0');
}

}  // namespace vq
