#include "plattform/textdatei.hpp"

#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool NurAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One character of UTF-8 at s[i]; advances i. A sequence that is not
// well-formed (also an overlong one, which would hide a control character
// such as Ctrl-Z) gives U+FFFD and advances one byte.
char32_t Utf8Zeichen(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    const char32_t c = Utf8Dekodieren(s, i);
    // Re-encoding gives the same bytes only for the shortest, valid form.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || ZeichenZuUtf8(c) != s.substr(start, i - start)) {
        i = start + 1;
        return 0xFFFD;
    }
    return c;
}

}  // namespace

bool GueltigesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        if (Utf8Zeichen(s, i) == 0xFFFD && s.substr(start, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

Textform TextformErkennen(std::string_view bytes) {
    Textform f;
    if (bytes.empty()) return f;  // a new file: UTF-8
    f.bom = bytes.starts_with(Bom);
    f.utf8 = f.bom || (!NurAscii(bytes) && GueltigesUtf8(bytes));
    const bool lf = bytes.find('\n') != std::string_view::npos;
    if (lf && bytes.find("\r\n") == std::string_view::npos) f.zeilenende = "\n";
    return f;
}

std::string TextInCp437(std::string_view bytes) {
    const Textform f = TextformErkennen(bytes);
    if (!f.utf8) return std::string(bytes);
    if (f.bom) bytes.remove_prefix(Bom.size());
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const int b = Cp437Byte(Utf8Zeichen(bytes, i));
        text += b < 0 ? '?' : static_cast<char>(b);
    }
    return text;
}

std::string TextInForm(std::string_view cp437, const Textform& form) {
    if (!form.utf8) return std::string(cp437);
    std::string aus;
    aus.reserve(cp437.size());
    for (const char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) aus += c;
        else aus += ZeichenZuUtf8(Cp437Tabelle[b]);
    }
    return aus;
}

std::vector<std::string_view> TextZeilen(std::string_view text) {
    if (const auto z = text.find('\x1A'); z != std::string_view::npos) text = text.substr(0, z);
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view zeile = text.substr(0, lf);
        while (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return zeilen;
}

}  // namespace vq
