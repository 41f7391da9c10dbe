#pragma once
// Turns the bytes a terminal sends into keys as the PC BIOS gives them
// (scan code and character) and into mouse clicks. Pure: no terminal, no
// clock. The caller feeds one byte at a time; a lone Esc stays pending
// until the caller decides, after a short time-out, that nothing follows.

#include <cstdint>
#include <string>
#include <vector>

#include "plattform/taste.hpp"

namespace vq {

// The few places where terminals disagree about the meaning of a sequence.
enum class Tastaturdialekt {
    Xterm,  // xterm, tmux, screen, most emulators; also the Linux console
    Rxvt,   // rxvt/urxvt: ESC [ 23 ~ .. 34 ~ are Shift-F1..F10, ESC [ n ^ is Ctrl,
            // an Esc before a sequence is Alt (elsewhere it is the Esc key)
};

// The dialect that the value of TERM names.
Tastaturdialekt DialektVon(const std::string& term);

class Tastendekoder {
public:
    enum class Stand {
        Angenommen,   // the byte completed a key, a click or a sequence without meaning for us
        BrauchtMehr,  // the byte begins or continues a sequence
        Abgelehnt,    // the bytes so far make no key; they were dropped
    };

    explicit Tastendekoder(Tastaturdialekt dialekt = Tastaturdialekt::Xterm) : dialekt_(dialekt) {}

    // Feeds one byte; finished keys and clicks are appended to aus (one byte
    // can finish two, e.g. Esc followed by something that is no sequence).
    Stand Zufuehren(std::uint8_t byte, std::vector<Ereignis>& aus);

    // Bytes of an unfinished sequence are held.
    bool Wartet() const { return !puffer_.empty(); }
    // The held bytes begin with Esc: after the time-out they are the Esc key.
    bool EscWartet() const { return !puffer_.empty() && puffer_[0] == '\x1b'; }

    // Nothing more came within the time-out: decides the held bytes as they
    // stand (a lone Esc is the Esc key, Esc and a letter prefix Alt+letter),
    // drops what is left of a broken sequence.
    void Zeitablauf(std::vector<Ereignis>& aus);

    // Forgets held bytes (after a child program had the terminal).
    void Zuruecksetzen() { puffer_.clear(); }

private:
    Stand Auswerten(std::vector<Ereignis>& aus);
    Stand EscAuswerten(std::vector<Ereignis>& aus);
    Stand Utf8Auswerten(std::vector<Ereignis>& aus);
    Stand Neubeginn(std::vector<Ereignis>& aus);

    Tastaturdialekt dialekt_;
    std::string puffer_;  // Invariant: a proper prefix of some sequence, or empty
};

// The key that one byte below 128 gives on its own (control characters as
// Ctrl+letter, 127 as Backspace).
Taste TasteAusByte(std::uint8_t byte);

}  // namespace vq
