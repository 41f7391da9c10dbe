/*
 * Builds key values from characters, deriving the scan code from a character's place in its
 * keyboard row. Strg, Alt and Zeichen share that lookup and differ in the character byte they put
 * beside it.
 */
#include "plattform/taste.hpp"

#include <cctype>
#include <string_view>

namespace vq {

std::uint8_t ScancodeVon(char zeichen) {
    // PC keyboard rows: scan codes of the letters and digits.
    static constexpr std::string_view reihe1 = "1234567890";  // 2..11
    static constexpr std::string_view reihe2 = "qwertyuiop";  // 16..25
    static constexpr std::string_view reihe3 = "asdfghjkl";   // 30..38
    static constexpr std::string_view reihe4 = "zxcvbnm";     // 44..50
    // The cast matters for CP437 bytes from 128 up: a negative char would be undefined for
    // tolower.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(zeichen)));
    if (auto p = reihe1.find(c); p != std::string_view::npos) return static_cast<std::uint8_t>(2 + p);
    // 'e' stands at index 2, so its code is 16 + 2 = 18.
    if (auto p = reihe2.find(c); p != std::string_view::npos) return static_cast<std::uint8_t>(16 + p);
    if (auto p = reihe3.find(c); p != std::string_view::npos) return static_cast<std::uint8_t>(30 + p);
    if (auto p = reihe4.find(c); p != std::string_view::npos) return static_cast<std::uint8_t>(44 + p);
    if (c == ' ') return 57;
    return 0;
}

namespace tasten {
Taste Strg(char buchstabe) {
    // Either case works: 'c' gives 67 - 65 + 1 = 3. The argument must be a letter.
    const int n = std::toupper(static_cast<unsigned char>(buchstabe)) - 'A' + 1;
    return {ScancodeVon(buchstabe), static_cast<std::uint8_t>(n)};
}
Taste Alt(char buchstabe) { return {ScancodeVon(buchstabe), 0}; }
Taste Zeichen(std::uint8_t zeichen) { return {ScancodeVon(static_cast<char>(zeichen)), zeichen}; }
}  // namespace tasten

}  // namespace vq
