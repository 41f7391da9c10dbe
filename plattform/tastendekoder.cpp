#include "plattform/tastendekoder.hpp"

#include <optional>
#include <string_view>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr char Esc = '\x1b';
constexpr std::size_t LaengsteSequenz = 32;

// The grey editing keys of the PC keyboard.
enum class Grundtaste { Hoch, Runter, Rechts, Links, Pos1, Ende, BildHoch, BildRunter, Einfg, Entf };

struct Umschalter {
    bool shift = false, alt = false, strg = false;
};

// xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
Umschalter AusParameter(int m, bool alt) {
    Umschalter u;
    u.alt = alt;
    if (m < 2) return u;
    const int bits = m - 1;
    u.shift = (bits & 1) != 0;
    u.alt = u.alt || (bits & 2) != 0 || (bits & 8) != 0;
    u.strg = (bits & 4) != 0;
    return u;
}

Ereignis AlsEreignis(Taste t) {
    Ereignis e;
    e.art = Ereignis::Art::Taste;
    e.taste = t;
    return e;
}

// BIOS codes: plain, with Ctrl, with Alt (Shift gives the plain key).
Taste Bearbeitungstaste(Grundtaste g, Umschalter u) {
    struct Codes {
        std::uint8_t normal, strg, alt;
    };
    static constexpr Codes tabelle[] = {
        {72, 141, 152}, {80, 145, 160}, {77, 116, 157}, {75, 115, 155}, {71, 119, 151},
        {79, 117, 159}, {73, 132, 153}, {81, 118, 161}, {82, 146, 162}, {83, 147, 163},
    };
    const Codes& c = tabelle[static_cast<int>(g)];
    return {u.alt ? c.alt : u.strg ? c.strg : c.normal, 0};
}

// F1..F12; Alt before Ctrl before Shift, as the BIOS ranks them.
Taste Funktionstaste(int n, Umschalter u) {
    if (n <= 10) {
        if (u.alt) return tasten::AltF(n);
        if (u.strg) return tasten::StrgF(n);
        if (u.shift) return tasten::ShiftF(n);
        return tasten::F(n);
    }
    const int k = n - 11;  // F11 133, F12 134; Shift +2, Ctrl +4, Alt +6
    const int basis = u.alt ? 139 : u.strg ? 137 : u.shift ? 135 : 133;
    return {static_cast<std::uint8_t>(basis + k), 0};
}

enum class Befund {
    Mehr,       // a proper prefix
    Fertig,     // complete; ereignis set when it means something
    Unbekannt,  // complete but unknown, or too long
    Fremdbyte,  // the last byte cannot be part of it: drop the rest, start again with that byte
};

struct Auswertung {
    Befund befund;
    std::optional<Ereignis> ereignis;
};

Auswertung Fertig(Taste t) { return {Befund::Fertig, AlsEreignis(t)}; }
Auswertung Fertig() { return {Befund::Fertig, std::nullopt}; }
Auswertung Unbekannt() { return {Befund::Unbekannt, std::nullopt}; }
Auswertung Mehr() { return {Befund::Mehr, std::nullopt}; }

bool Steuerbyte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b >= 0x7F;
}

// Decimal parameters separated by ";"; empty ones are 0. False on anything else.
bool ParameterLesen(std::string_view text, std::vector<int>& werte) {
    werte.clear();
    if (text.empty()) return true;
    int wert = 0;
    for (const char c : text) {
        if (c == ';') {
            werte.push_back(wert);
            wert = 0;
        } else if (c >= '0' && c <= '9') {
            if (wert < 100000) wert = wert * 10 + (c - '0');
        } else {
            return false;
        }
    }
    werte.push_back(wert);
    return true;
}

Ereignis Klick(int knopfbits, int spalte, int zeile) {
    Ereignis e;
    e.art = Ereignis::Art::Maus;
    e.knopf = (knopfbits & 3) + 1;
    e.spalte = spalte;
    e.zeile = zeile;
    return e;
}

// Only presses count: no release (button 3), no motion (32), no wheel (64).
bool IstDruck(int knopfbits) { return (knopfbits & 3) != 3 && (knopfbits & 32) == 0 && (knopfbits & 64) == 0; }

// SGR report: ESC [ < b ; x ; y M (press) or m (release).
Auswertung SgrMaus(std::string_view parameter, char ende) {
    std::vector<int> w;
    if (!ParameterLesen(parameter, w) || w.size() != 3 || (ende != 'M' && ende != 'm')) return Unbekannt();
    if (ende == 'm' || !IstDruck(w[0]) || w[1] < 1 || w[2] < 1) return Fertig();
    return {Befund::Fertig, Klick(w[0], w[1], w[2])};
}

// X10 report: ESC [ M and three bytes, each value + 32.
Auswertung X10Maus(char b, char x, char y) {
    const int knopf = static_cast<unsigned char>(b) - 32;
    const int spalte = static_cast<unsigned char>(x) - 32;
    const int zeile = static_cast<unsigned char>(y) - 32;
    if (knopf < 0 || !IstDruck(knopf) || spalte < 1 || zeile < 1) return Fertig();
    return {Befund::Fertig, Klick(knopf, spalte, zeile)};
}

// ESC [ n ~ and rxvt's ESC [ n $ (Shift), ^ (Ctrl), @ (Ctrl+Shift).
Auswertung Tildetaste(int n, Umschalter u, Tastaturdialekt d) {
    switch (n) {
        case 1:
        case 7: return Fertig(Bearbeitungstaste(Grundtaste::Pos1, u));
        case 2: return Fertig(Bearbeitungstaste(Grundtaste::Einfg, u));
        case 3: return Fertig(Bearbeitungstaste(Grundtaste::Entf, u));
        case 4:
        case 8: return Fertig(Bearbeitungstaste(Grundtaste::Ende, u));
        case 5: return Fertig(Bearbeitungstaste(Grundtaste::BildHoch, u));
        case 6: return Fertig(Bearbeitungstaste(Grundtaste::BildRunter, u));
        default: break;
    }
    if (n >= 11 && n <= 15) return Fertig(Funktionstaste(n - 10, u));
    if (n >= 17 && n <= 21) return Fertig(Funktionstaste(n - 11, u));
    // F11 upwards: 23 24 25 26 28 29 31 32 33 34 are the keys 11..20.
    static constexpr int hohe[] = {23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    for (int i = 0; i < 10; ++i) {
        if (hohe[i] != n) continue;
        if (d == Tastaturdialekt::Rxvt) {  // rxvt: Shift-F1..Shift-F10
            u.shift = true;
            return Fertig(Funktionstaste(i + 1, u));
        }
        if (i < 2) return Fertig(Funktionstaste(11 + i, u));  // F11, F12
        u.shift = true;                                       // F13..F20 = Shift-F1..F8
        return Fertig(Funktionstaste(i - 1, u));
    }
    return Unbekannt();
}

// The final letters that CSI and SS3 sequences share: cursor keys, Home,
// End and F1..F4.
std::optional<Taste> CursorOderF1bisF4(char ende, Umschalter u) {
    switch (ende) {
        case 'A': return Bearbeitungstaste(Grundtaste::Hoch, u);
        case 'B': return Bearbeitungstaste(Grundtaste::Runter, u);
        case 'C': return Bearbeitungstaste(Grundtaste::Rechts, u);
        case 'D': return Bearbeitungstaste(Grundtaste::Links, u);
        case 'H': return Bearbeitungstaste(Grundtaste::Pos1, u);
        case 'F': return Bearbeitungstaste(Grundtaste::Ende, u);
        case 'P':
        case 'Q':
        case 'R':
        case 'S': return Funktionstaste(ende - 'P' + 1, u);
        default: return std::nullopt;
    }
}

Auswertung CsiTaste(const std::vector<int>& w, char ende, bool alt, Tastaturdialekt d) {
    const int erster = w.empty() ? 0 : w[0];
    Umschalter u = AusParameter(w.size() >= 2 ? w[1] : 1, alt);
    if (const auto t = CursorOderF1bisF4(ende, u)) return Fertig(*t);
    switch (ende) {
        case 'Z': return Fertig(tasten::ShiftTab);
        case 'a': return Fertig(tasten::Hoch);  // rxvt Shift+arrows
        case 'b': return Fertig(tasten::Runter);
        case 'c': return Fertig(tasten::Rechts);
        case 'd': return Fertig(tasten::Links);
        case '~': return Tildetaste(erster, u, d);
        case '$': u.shift = true; return Tildetaste(erster, u, d);
        case '^': u.strg = true; return Tildetaste(erster, u, d);
        case '@': u.strg = u.shift = true; return Tildetaste(erster, u, d);
        default: return Unbekannt();
    }
}

// s begins with ESC [.
Auswertung Csi(std::string_view s, bool alt, Tastaturdialekt d) {
    if (s.size() == 2) return Mehr();
    if (s[2] == '[') {  // Linux console: ESC [ [ A .. E are F1..F5
        if (s.size() == 3) return Mehr();
        if (s[3] >= 'A' && s[3] <= 'E') return Fertig(Funktionstaste(s[3] - 'A' + 1, AusParameter(1, alt)));
        return Steuerbyte(s[3]) ? Auswertung{Befund::Fremdbyte, std::nullopt} : Unbekannt();
    }
    if (s[2] == 'M') {  // X10 mouse: raw bytes follow
        if (s.size() < 6) return Mehr();
        return X10Maus(s[3], s[4], s[5]);
    }
    std::size_t i = 2;
    for (; i < s.size(); ++i) {
        if (Steuerbyte(s[i])) return {Befund::Fremdbyte, std::nullopt};
        if (static_cast<unsigned char>(s[i]) >= 0x40 || s[i] == '$') break;
    }
    if (i == s.size()) return s.size() >= LaengsteSequenz ? Unbekannt() : Mehr();
    const std::string_view parameter = s.substr(2, i - 2);
    if (!parameter.empty() && parameter[0] == '<') return SgrMaus(parameter.substr(1), s[i]);
    std::vector<int> werte;
    if (!ParameterLesen(parameter, werte)) return Unbekannt();
    return CsiTaste(werte, s[i], alt, d);
}

// s begins with ESC O (SS3): application cursor keys, F1..F4, old modifier forms.
Auswertung Ss3(std::string_view s, bool alt) {
    std::size_t i = 2;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    if (i == s.size()) return s.size() >= 8 ? Unbekannt() : Mehr();
    if (Steuerbyte(s[i])) return {Befund::Fremdbyte, std::nullopt};
    std::vector<int> werte;
    ParameterLesen(s.substr(2, i - 2), werte);
    Umschalter u = AusParameter(werte.empty() ? 1 : werte.back(), alt);
    if (const auto t = CursorOderF1bisF4(s[i], u)) return Fertig(*t);
    switch (s[i]) {
        case 'M': return Fertig(tasten::Enter);  // keypad Enter
        case 'a':
        case 'b':
        case 'c':
        case 'd': {  // rxvt Ctrl+arrows
            u.strg = true;
            static constexpr Grundtaste pfeile[] = {Grundtaste::Hoch, Grundtaste::Runter, Grundtaste::Rechts,
                                                    Grundtaste::Links};
            return Fertig(Bearbeitungstaste(pfeile[s[i] - 'a'], u));
        }
        default: return Unbekannt();
    }
}

// Alt and a key that the terminal sends as ESC and the key's byte.
std::optional<Taste> AltTaste(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return tasten::Alt(c);
    if (c >= '1' && c <= '9') return Taste{static_cast<std::uint8_t>(120 + (c - '1')), 0};
    if (c == '0') return Taste{129, 0};
    if (c == '-') return Taste{130, 0};
    if (c == '=') return Taste{131, 0};
    if (c == 0x7F || c == 0x08) return Taste{14, 0};  // Alt+Backspace
    return std::nullopt;
}

}  // namespace

Tastaturdialekt DialektVon(const std::string& term) {
    return term.rfind("rxvt", 0) == 0 ? Tastaturdialekt::Rxvt : Tastaturdialekt::Xterm;
}

Taste TasteAusByte(std::uint8_t b) {
    switch (b) {
        case 13:
        case 10: return tasten::Enter;
        case 27: return tasten::Esc;
        case 8:
        case 127: return tasten::Ruecktaste;
        case 9: return tasten::Tab;
        case 0: return {3, 0};     // Ctrl-2 / Ctrl-Space
        case 28: return {43, 28};  // Ctrl-\  (on a German keyboard Ctrl-#)
        case 29: return {27, 29};  // Ctrl-]
        case 30: return {7, 30};   // Ctrl-^
        case 31: return {12, 31};  // Ctrl-_
        default: break;
    }
    if (b >= 1 && b <= 26) return tasten::Strg(static_cast<char>('a' + b - 1));
    return tasten::Zeichen(b);
}

Tastendekoder::Stand Tastendekoder::Zufuehren(std::uint8_t byte, std::vector<Ereignis>& aus) {
    puffer_ += static_cast<char>(byte);
    return Auswerten(aus);
}

Tastendekoder::Stand Tastendekoder::Auswerten(std::vector<Ereignis>& aus) {
    const auto erstes = static_cast<unsigned char>(puffer_[0]);
    if (erstes == 0x1b) return EscAuswerten(aus);
    if (erstes >= 0x80) return Utf8Auswerten(aus);
    puffer_.clear();
    aus.push_back(AlsEreignis(TasteAusByte(erstes)));
    return Stand::Angenommen;
}

// Drops all held bytes but the last and decodes that one afresh.
Tastendekoder::Stand Tastendekoder::Neubeginn(std::vector<Ereignis>& aus) {
    puffer_.erase(0, puffer_.size() - 1);
    return Auswerten(aus);
}

Tastendekoder::Stand Tastendekoder::Utf8Auswerten(std::vector<Ereignis>& aus) {
    const auto erstes = static_cast<unsigned char>(puffer_[0]);
    const std::size_t laenge = erstes >= 0xC2 && erstes <= 0xDF   ? 2
                               : erstes >= 0xE0 && erstes <= 0xEF ? 3
                               : erstes >= 0xF0 && erstes <= 0xF4 ? 4
                                                                  : 0;
    if (laenge == 0) {  // a stray continuation byte or no UTF-8 lead byte at all
        puffer_.clear();
        return Stand::Abgelehnt;
    }
    if ((static_cast<unsigned char>(puffer_.back()) & 0xC0) != 0x80 && puffer_.size() > 1) return Neubeginn(aus);
    if (puffer_.size() < laenge) return Stand::BrauchtMehr;
    std::size_t i = 0;
    const int b = Cp437Byte(Utf8Dekodieren(puffer_, i));
    puffer_.clear();
    if (b < 0x80) return Stand::Abgelehnt;  // not in the PC character set (or an overlong form)
    aus.push_back(AlsEreignis(tasten::Zeichen(static_cast<std::uint8_t>(b))));
    return Stand::Angenommen;
}

Tastendekoder::Stand Tastendekoder::EscAuswerten(std::vector<Ereignis>& aus) {
    if (puffer_.size() == 1) return Stand::BrauchtMehr;
    std::string_view s = puffer_;
    bool alt = false;
    if (s[1] == Esc) {  // ESC ESC [ ... : Alt and a sequence (rxvt), else Esc and what follows
        if (s.size() == 2) return Stand::BrauchtMehr;
        if (dialekt_ != Tastaturdialekt::Rxvt || (s[2] != '[' && s[2] != 'O')) {
            aus.push_back(AlsEreignis(tasten::Esc));
            puffer_.erase(0, 1);
            return EscAuswerten(aus);
        }
        s.remove_prefix(1);
        alt = true;
    }
    if (s[1] == '[' || s[1] == 'O') {
        const Auswertung a = s[1] == '[' ? Csi(s, alt, dialekt_) : Ss3(s, alt);
        switch (a.befund) {
            case Befund::Mehr: return Stand::BrauchtMehr;
            case Befund::Fremdbyte: return Neubeginn(aus);
            case Befund::Unbekannt: puffer_.clear(); return Stand::Abgelehnt;
            case Befund::Fertig:
                puffer_.clear();
                if (a.ereignis) aus.push_back(*a.ereignis);
                return Stand::Angenommen;
        }
    }
    if (const auto t = AltTaste(s[1])) {
        puffer_.clear();
        aus.push_back(AlsEreignis(*t));
        return Stand::Angenommen;
    }
    // Esc, then a key that has no Alt form: both count.
    aus.push_back(AlsEreignis(tasten::Esc));
    return Neubeginn(aus);
}

void Tastendekoder::Zeitablauf(std::vector<Ereignis>& aus) {
    std::string rest;
    rest.swap(puffer_);
    if (rest.empty() || rest[0] != Esc) return;  // a broken UTF-8 sequence is dropped
    if (rest.size() >= 2 && rest[1] == Esc) {
        aus.push_back(AlsEreignis(tasten::Esc));
        rest.erase(0, 1);
    }
    if (rest == "\x1b") aus.push_back(AlsEreignis(tasten::Esc));
    else if (rest == "\x1bO") aus.push_back(AlsEreignis(tasten::Alt('o')));
    else if (rest == "\x1b[") aus.push_back(AlsEreignis({26, 0}));  // Alt+[
}

}  // namespace vq
