#pragma once
// The field input editor: the one way text is typed in all four programs.
// It edits one field in place at the cursor and reports how the field was
// left, so that every entry screen is a loop over fields driven by codes.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"

namespace vq {

// Field kinds.
//   'S' (and every letter not named here): blank to tilde, codes 128-254.
//   'G' blank to tilde and the umlauts, letters as capitals.
//   'g' as 'S', letters as capitals, nothing echoed.
//   'I' whole number: blank + - . 0-9; sign to the front; on exit blanks and points go.
//   'R' real number: + , - . 0-9; one decimal comma; on exit it becomes the point.
//   'D' date DD.MM.YYYY (or shorter), checked on exit.
//   'F' key reader: nothing echoed, cursor and editing keys give their codes.
//   'T' as 'S'; Ins in a full field drops the last character.
//
// Keys: Home to the first position, End behind the last character that is
// not blank (End, Enter keeps the whole text; behind a full field End
// finishes it), Left and Right, Ins, Del, Backspace; Enter ends the field
// and cuts the text at the cursor; Tab ends it keeping the whole text.
//
// Start codes (status on entry): 10 cursor on the last character of the
// text, 11 the whole text counts as typed, 19 Enter on the first position
// gives the empty text; anything else a normal start.
//
// Exit codes (status on return): 0 finished (Enter, ran past the end, Tab),
// 9 Esc or Shift-Tab, 10 Backspace on the first position, 13 Enter (kind F),
// 100 Tab (kind F), 101-110 F1-F10, 1101-1110 Shift-F1-F10, 2101-2110
// Ctrl-F1-F10, 3101-3110 Alt-F1-F10, 200 Ins (kind F), 202 down or Ctrl-Y,
// 203 page down or Ctrl-C, 204 left on the first position (kind F: any
// left), 206 right (kind F), 207 Home (kind F), 208 up or Ctrl-W, 209 page
// up or Ctrl-R, 4110 a key with scan code 56.
namespace eingabecode {
inline constexpr std::int16_t Fertig = 0;
inline constexpr std::int16_t Abbruch = 9;
inline constexpr std::int16_t ZurueckAmAnfang = 10;
inline constexpr std::int16_t StartAmEnde = 10;
inline constexpr std::int16_t StartAllesGetippt = 11;
inline constexpr std::int16_t Eingabe = 13;
inline constexpr std::int16_t StartLeerMoeglich = 19;
inline constexpr std::int16_t Tabulator = 100;
inline constexpr std::int16_t Einfuegen = 200;
inline constexpr std::int16_t Runter = 202;
inline constexpr std::int16_t BildRunter = 203;
inline constexpr std::int16_t Links = 204;
inline constexpr std::int16_t Rechts = 206;
inline constexpr std::int16_t Pos1 = 207;
inline constexpr std::int16_t Hoch = 208;
inline constexpr std::int16_t BildHoch = 209;
inline constexpr std::int16_t Scancode56 = 4110;
// F1..F10 and their Shift, Ctrl and Alt forms.
constexpr std::int16_t F(int n) { return static_cast<std::int16_t>(100 + n); }
constexpr std::int16_t ShiftF(int n) { return static_cast<std::int16_t>(1100 + n); }
constexpr std::int16_t StrgF(int n) { return static_cast<std::int16_t>(2100 + n); }
constexpr std::int16_t AltF(int n) { return static_cast<std::int16_t>(3100 + n); }
}  // namespace eingabecode

// Edits one field at the cursor position of b.p.video (window coordinates
// as the run-time text output has them). The caller has written the current
// text there. Echo goes through the run-time text output in the current
// text attribute. The final redisplay is skipped while b.Bildschirmstatus is
// non-zero (also when status is b.Bildschirmstatus itself and non-zero).
// text: CP437, in/out; breite 1..80; art one of 'S','G','g','I','R','D','F','T'
// (others as 'S'); status in: start code, out: exit code.
void Eingabefeld(Bildschirm& b, std::string& text, int breite, char art, std::int16_t& status);

}  // namespace vq
