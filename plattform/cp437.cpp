#include "plattform/cp437.hpp"

namespace vq {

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
        const int b = Cp437Byte(Utf8Dekodieren(utf8, i));
        aus += b < 0 ? ersatz : static_cast<char>(b);
    }
    return aus;
}

// Bytes below 32 are shown with their PC glyphs, as the video memory would.
std::string Cp437ZuUtf8(std::string_view cp437) {
    std::string aus;
    aus.reserve(cp437.size() * 2);
    for (const char ch : cp437) aus += ZeichenZuUtf8(Cp437Tabelle[static_cast<unsigned char>(ch)]);
    return aus;
}

}  // namespace vq
