/*
 * Works on CP437 bytes, one per character, so a text's size is its width in columns and letters
 * can be replaced in place. The functions share no state and return new values. The padding
 * functions lean on Zeichenkette giving an empty string for a negative count, and UTF-8 arises in
 * FehlerzeilenUtf8 alone.
 */
#include "basis/texte.hpp"

#include <algorithm>
#include <charconv>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Part of a text that may be shorter than asked for.
std::string Teil(std::string_view t, std::size_t von, std::size_t n) {
    // substr throws when the start lies beyond the end, so a short or empty date gives empty parts
    // instead.
    return von < t.size() ? std::string(t.substr(von, n)) : std::string();
}

}  // namespace

std::string Zeichenkette(int n, char ch) {
    return n < 0 ? std::string() : std::string(static_cast<std::size_t>(n), ch);
}

// Cuts by position without checking digits: "19950131" gives "31.01.1995", an empty text gives
// "..".
std::string DatumAnzeige(std::string_view t) { return Teil(t, 6, 2) + "." + Teil(t, 4, 2) + "." + Teil(t, 0, 4); }

std::string DatumSpeicher(std::string_view t) { return Teil(t, 6, 4) + Teil(t, 3, 2) + Teil(t, 0, 2); }

std::string Grossbuchstaben(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes above 127 are negative where char is signed, hence the unsigned copy; the three
        // pairs below are the CP437 codes of ä, ö and ü.
        if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
        else if (u == 132) c = static_cast<char>(142);
        else if (u == 148) c = static_cast<char>(153);
        else if (u == 129) c = static_cast<char>(154);
    }
    return s;
}

std::string RechtsBuendig(std::string_view text, int breite) {
    // Negative for a text wider than breite, which then comes back whole: nothing is cut here,
    // unlike in LinksBuendig.
    const int fehlt = breite - static_cast<int>(text.size());
    return Zeichenkette(fehlt, ' ') + std::string(text);
}

std::string LinksBuendig(std::string_view text, int breite) {
    std::string s(text.substr(0, breite < 0 ? 0 : static_cast<std::size_t>(breite)));
    return s + Zeichenkette(breite - static_cast<int>(s.size()), ' ');
}

std::string OhneEndLeerzeichen(std::string_view text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string() : std::string(text.substr(0, ende + 1));
}

bool NurZiffern(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GanzzahlLesen(std::string_view text, int& wert) {
    std::string s;
    // Blanks and points go wherever they stand, so "1.234" reads as 1234.
    for (const char c : text)
        if (c != ' ' && c != '.') s += c;
    // from_chars accepts a leading minus but no plus.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    int w = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), w);
    // The end pointer must reach the end of s, or "12a" would pass as 12. An overflow of int fails
    // too, and wert keeps its old value on failure.
    if (s.empty() || fehler != std::errc() || ende != s.data() + s.size()) return false;
    wert = w;
    return true;
}

std::string Anzahl(long long n, std::string_view einzahl, std::string_view mehrzahl) {
    return std::to_string(n) + " " + std::string(n == 1 ? einzahl : mehrzahl);
}

std::string Druckbar(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return s;
}

std::string FehlerzeilenUtf8(std::string_view vorsatz, std::string_view text) {
    // Line by line: the conversion would show a line end as its PC glyph.
    std::string aus(vorsatz);
    for (;;) {
        const std::size_t ende = text.find('\n');
        aus += Cp437ZuUtf8(text.substr(0, ende)) + "\n";
        // Checked after the output, so the last line without "\n" is still written; an empty text
        // gives vorsatz and a line end.
        if (ende == std::string_view::npos) return aus;
        text.remove_prefix(ende + 1);
    }
}

}  // namespace vq
