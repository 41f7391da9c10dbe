/*
 * Checks and converts text by stepping through it with Utf8Dekodieren, which moves the index past
 * what it has read.
 */
#include "austausch/textpruefung.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "plattform/cp437.hpp"

namespace vq {

int UngueltigeUtf8Zeile(std::string_view text) {
    // The bytes are checked first; the lines are counted only up to a fault.
    for (std::size_t i = 0; i < text.size();) {
        std::uint64_t acht = 0;  // eight ASCII bytes at a time
        // The mask tests the top bit of all eight bytes at once, whatever their order. A block
        // with a non-ASCII byte, or a rest of fewer than eight, goes on singly.
        if (i + sizeof acht <= text.size() &&
            (std::memcpy(&acht, text.data() + i, sizeof acht), (acht & 0x8080808080808080ULL) == 0)) {
            i += sizeof acht;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t anfang = i;
        const char32_t c = Utf8Dekodieren(text, i);
        const std::size_t laenge = i - anfang;
        const bool zuLang = (laenge == 2 && c < 0x80) || (laenge == 3 && c < 0x800) || (laenge == 4 && c < 0x10000);
        // U+FFFD counts as a decoding fault unless the text itself holds it as EF BF BD.
        const bool ersatz = c == 0xFFFD && text.substr(anfang, 3) != "\xEF\xBF\xBD";
        // With two line ends before the fault the result is 3.
        if (ersatz || zuLang || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return 1 +
                   static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(anfang), '\n'));
    }
    return 0;
}

// On false, cp437 keeps the characters converted so far. It is cleared first, so utf8 must not
// view it.
bool NachCp437(std::string_view utf8, std::string& cp437) {
    cp437.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = Utf8Dekodieren(utf8, i);
        const int b = c < 0x20 ? -1 : Cp437Byte(c);  // control characters are no text
        if (b < 0) return false;
        cp437.push_back(static_cast<char>(b));
    }
    return true;
}

}  // namespace vq
