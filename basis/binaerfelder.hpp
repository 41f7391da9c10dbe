#pragma once
// The binary fields of the data files: 16-bit words in little-endian order
// (the low byte first) and fixed text fields (a length byte, then the field,
// padded with NUL bytes).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

// The signed 16-bit word at bytes[pos], bytes[pos + 1]. Pre: pos + 2 <= bytes.size().
// (Inline: loading a plan reads tens of thousands of them.)
inline std::int16_t Wort16Lesen(std::string_view bytes, std::size_t pos) {
    const auto lo = static_cast<unsigned char>(bytes[pos]), hi = static_cast<unsigned char>(bytes[pos + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Writes the low 16 bits of wert at bytes[pos], bytes[pos + 1]; the bytes
// grow when they end before (pos == bytes.size() appends).
void Wort16Schreiben(std::string& bytes, std::size_t pos, int wert);

// Appends a text field of `feld` bytes: the length byte, the text (cut to
// the field) and NUL bytes up to the field's end.
void TextfeldAnhaengen(std::string& bytes, std::string_view text, std::size_t feld);

// The text of the field at bytes[pos] (its length byte): at most `feld`
// characters. Pre: pos + 1 + feld <= bytes.size().
inline std::string TextfeldLesen(std::string_view bytes, std::size_t pos, std::size_t feld) {
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(bytes[pos]), feld);
    return std::string(bytes.substr(pos + 1, n));
}

}  // namespace vq
