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

}  // namespace

bool GueltigesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t c = Utf8Dekodieren(s, i);
        // Re-encoding gives the same bytes only for the shortest, valid form.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || ZeichenZuUtf8(c) != s.substr(start, i - start))
            return false;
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
    return Utf8ZuCp437(bytes, '?');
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

}  // namespace vq
