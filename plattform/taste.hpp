#pragma once
// One key as the PC BIOS keyboard service gives it, and the input events
// of the whole suite (keys, mouse clicks, a request to end).

#include <cstdint>

namespace vq {

struct Taste {
    std::uint8_t scan = 0;     // scan code (high byte of the BIOS result)
    std::uint8_t zeichen = 0;  // character (low byte; 0 for extended keys)
    friend bool operator==(const Taste&, const Taste&) = default;
};

// Scan codes and characters of the named keys.
namespace tasten {
inline constexpr Taste Enter{28, 13};
inline constexpr Taste Esc{1, 27};
inline constexpr Taste Ruecktaste{14, 8};
inline constexpr Taste Tab{15, 9};
inline constexpr Taste ShiftTab{15, 0};
inline constexpr Taste Hoch{72, 0};
inline constexpr Taste Links{75, 0};
inline constexpr Taste Rechts{77, 0};
inline constexpr Taste Runter{80, 0};
inline constexpr Taste Pos1{71, 0};
inline constexpr Taste Ende{79, 0};
inline constexpr Taste BildHoch{73, 0};
inline constexpr Taste BildRunter{81, 0};
inline constexpr Taste Einfg{82, 0};
inline constexpr Taste Entf{83, 0};
// F1..F10: scan 59..68; Shift 84..93; Ctrl 94..103; Alt 104..113.
constexpr Taste F(int n) { return {static_cast<std::uint8_t>(58 + n), 0}; }
constexpr Taste ShiftF(int n) { return {static_cast<std::uint8_t>(83 + n), 0}; }
constexpr Taste StrgF(int n) { return {static_cast<std::uint8_t>(93 + n), 0}; }
constexpr Taste AltF(int n) { return {static_cast<std::uint8_t>(103 + n), 0}; }
// Ctrl-A..Ctrl-Z: characters 1..26 (scan code of the letter).
Taste Strg(char buchstabe);
// Alt+letter: character 0 with the letter's scan code.
Taste Alt(char buchstabe);
// A printable CP437 character (scan code of its key where there is one).
Taste Zeichen(std::uint8_t zeichen);
}  // namespace tasten

// Scan code of the PC key that carries a letter or digit (0 when none).
std::uint8_t ScancodeVon(char zeichen);

// One event of the terminal or of the UI kit's event loop.
struct Ereignis {
    enum class Art {
        Taste,        // a key: taste
        Maus,         // a mouse click: spalte, zeile (1-based screen cells), knopf (1 left, 2 middle, 3 right)
        Ende,         // the process was asked to stop (SIGHUP, SIGTERM, SIGINT)
        Zeitablauf,   // the wait ran out without input
        Menuebefehl,  // the kit: a menu entry was chosen, kommando is its id
        Keins,        // the kit: a menu closed without a choice
    };
    Art art = Art::Zeitablauf;
    Taste taste{};
    int spalte = 0, zeile = 0, knopf = 0;
    int kommando = 0;
};

}  // namespace vq
