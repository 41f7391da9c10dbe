#include "basis/binaerfelder.hpp"

#include <algorithm>

namespace vq {

std::int16_t Wort16Lesen(std::string_view bytes, std::size_t pos) {
    const auto lo = static_cast<unsigned char>(bytes[pos]), hi = static_cast<unsigned char>(bytes[pos + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void Wort16Schreiben(std::string& bytes, std::size_t pos, int wert) {
    const auto u = static_cast<std::uint16_t>(wert);
    if (bytes.size() < pos + 2) bytes.resize(pos + 2);
    bytes[pos] = static_cast<char>(u & 0xFF);
    bytes[pos + 1] = static_cast<char>(u >> 8);
}

void TextfeldAnhaengen(std::string& bytes, std::string_view text, std::size_t feld) {
    const std::size_t n = std::min(text.size(), feld);
    bytes.push_back(static_cast<char>(n));
    bytes.append(text.substr(0, n));
    bytes.append(feld - n, '\0');
}

std::string TextfeldLesen(std::string_view bytes, std::size_t pos, std::size_t feld) {
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(bytes[pos]), feld);
    return std::string(bytes.substr(pos + 1, n));
}

}  // namespace vq
