/*
 * Converts text between CP437 bytes and UTF-8. Towards UTF-8, a table built at compile time holds
 * the sequence of each byte, and runs of printable ASCII are copied whole. Towards CP437, each
 * decoded code point is looked up, and ersatz stands in where no byte fits. TextdateiForm goes the
 * same way for text files but keeps control characters.
 */
#include "plattform/cp437.hpp"

#include <cstdint>

namespace vq {

// The ranges are those at which UTF-8 grows by a byte. U+00FC takes two: 0xFC >> 6 is 3 and gives
// 0xC3, the low six bits 0x3C give 0xBC.
std::string ZeichenZuUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string Utf8ZuCp437(std::string_view utf8, char ersatz) {
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Utf8Dekodieren moves i on; the loop has no step of its own.
        const int b = Cp437Byte(Utf8Dekodieren(utf8, i));
        aus += b < 0 ? ersatz : static_cast<char>(b);
    }
    return aus;
}

// Bytes below 32 are shown with their PC glyphs, as the video memory would.
namespace {

// The UTF-8 bytes of every CP437 byte, made once (all code points lie below U+10000).
struct Utf8Folge {
    char bytes[3] = {};
    std::uint8_t laenge = 0;
};

constexpr std::array<Utf8Folge, 256> Utf8Folgen = [] {
    std::array<Utf8Folge, 256> folgen{};
    for (std::size_t i = 0; i < folgen.size(); ++i) {
        const char32_t c = Cp437Tabelle[i];
        Utf8Folge& f = folgen[i];
        if (c < 0x80) {
            f = {{static_cast<char>(c)}, 1};
        } else if (c < 0x800) {
            f = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
        } else {
            f = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))},
                 3};
        }
    }
    return folgen;
}();

}  // namespace

std::string Cp437ZuUtf8(std::string_view cp437) {
    std::string aus;
    // Only a first guess: a byte outside ASCII becomes two or three, and the string grows further
    // when a quarter more is not enough.
    aus.reserve(cp437.size() + cp437.size() / 4);
    Cp437ZuUtf8Anhaengen(aus, cp437);
    return aus;
}

void Cp437ZuUtf8Anhaengen(std::string& aus, std::string_view cp437) {
    auto druckbar = [](char ch) { return ch >= 0x20 && ch < 0x7F; };  // the same byte in UTF-8
    for (std::size_t i = 0; i < cp437.size();) {
        std::size_t j = i;
        while (j < cp437.size() && druckbar(cp437[j])) ++j;
        aus.append(cp437.substr(i, j - i));
        if (j == cp437.size()) break;
        // The cast keeps bytes from 0x80 on from becoming negative indexes where char is signed.
        const Utf8Folge& f = Utf8Folgen[static_cast<unsigned char>(cp437[j])];
        aus.append(f.bytes, f.laenge);
        i = j + 1;
    }
}

std::string TextdateiForm(std::string_view cp437, bool utf8) {
    if (!utf8) return std::string(cp437);
    std::string aus;
    aus.reserve(cp437.size() + cp437.size() / 4);
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp437[i]);
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays.
        if (c == '\r' && i + 1 < cp437.size() && cp437[i + 1] == '\n') continue;
        // The table would turn these bytes into glyphs, and a line feed would no longer end a
        // line.
        if (c < 0x20 || c == 0x7F) aus += static_cast<char>(c);
        else Cp437ZuUtf8Anhaengen(aus, cp437.substr(i, 1));
    }
    return aus;
}

}  // namespace vq
