#pragma once
// The field input editor: the one way text is typed in all four programs.
// It edits one field in place at the cursor and reports how the field was
// left, so that every entry screen is a loop over fields driven by codes.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// The kinds of field (the letters are the kinds' names in the screens'
// descriptions).
enum class Feldart : char {
    Text = 'S',           // blank to tilde, codes 128-254
    Gross = 'G',          // blank to tilde and the umlauts, letters as capitals
    GrossVerdeckt = 'g',  // as Text, letters as capitals, nothing echoed
    Ganzzahl = 'I',       // blank + - . 0-9; sign to the front; on exit blanks and points go
    Dezimal = 'R',        // + , - . 0-9; one decimal comma; on exit it becomes the point
    Datum = 'D',          // DD.MM.YYYY (or shorter), checked on exit
    Tastenleser = 'F',    // nothing echoed, cursor and editing keys give their exits
    TextVoll = 'T',       // as Text; Ins in a full field drops the last character
};
//
// Keys: Home to the first position, End behind the last character that is
// not blank (End, Enter keeps the whole text; behind a full field End
// finishes it), Left and Right, Ins, Del, Backspace; Enter ends the field
// and cuts the text at the cursor; Tab ends it keeping the whole text.

// How a field starts.
enum class Feldstart {
    Normal,        // cursor on the first character
    AmEnde,        // cursor on the last character of the text
    AllesGetippt,  // the whole text counts as typed
    LeerMoeglich,  // Enter on the first position gives the empty text
};

// How a field was left. The values are the field's exit codes as the
// screens and their descriptions number them (Feldcode gives the number).
enum class Feldende : std::int16_t {
    Fertig = 0,            // Enter, ran past the end, Tab
    Abbruch = 9,           // Esc or Shift-Tab
    ZurueckAmAnfang = 10,  // Backspace on the first position
    Eingabe = 13,          // Enter (kind F)
    Tabulator = 100,       // Tab (kind F)
    F1 = 101,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,                // the function keys
    Einfuegen = 200,    // Ins (kind F)
    Runter = 202,       // down or Ctrl-Y
    BildRunter = 203,   // page down or Ctrl-C
    Links = 204,        // left on the first position (kind F: any left)
    Rechts = 206,       // right (kind F)
    Pos1 = 207,         // Home (kind F)
    Hoch = 208,         // up or Ctrl-W
    BildHoch = 209,     // page up or Ctrl-R
    Scancode56 = 4110,  // a key with scan code 56
};
// F1..F10 and their Shift (1101-1110), Ctrl (2101-2110) and Alt (3101-3110) forms.
constexpr Feldende FeldendeF(int n) { return static_cast<Feldende>(100 + n); }
constexpr Feldende FeldendeShiftF(int n) { return static_cast<Feldende>(1100 + n); }
constexpr Feldende FeldendeStrgF(int n) { return static_cast<Feldende>(2100 + n); }
constexpr Feldende FeldendeAltF(int n) { return static_cast<Feldende>(3100 + n); }
// The exit code's number.
constexpr std::int16_t Feldcode(Feldende e) { return static_cast<std::int16_t>(e); }

// Edits one field at the cursor position of b.p.video (window coordinates
// as the run-time text output has them). The caller has written the current
// text there. Echo goes through the run-time text output in the current
// text attribute. The final redisplay is skipped while b.Bildschirmstatus is
// non-zero. text: CP437, in/out; breite 1..80. Gives how it was left.
Feldende Eingabefeld(Bildschirm& b, std::string& text, int breite, Feldart art, Feldstart start = Feldstart::Normal);

}  // namespace vq
