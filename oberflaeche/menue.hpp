#pragma once
// The pull-down menu bar in row 1, built from a program's menu table.
//
// A menu table is a list of Menuepunkt records. A record whose id is a
// multiple of 100 (100, 200, ..., 32000) is the title of a pull-down on the
// bar; the records after it up to the end record (-1), or up to the next
// title, are its entries; -2 is a separator line. A "#" in a label stands
// before the hotkey letter and is not shown.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "oberflaeche/bereich.hpp"
#include "plattform/taste.hpp"

namespace vq {

struct Kit;

struct Menuepunkt {
    std::int16_t Nummer = 0;
    std::string Text;       // CP437, up to 40 characters, "#" before the hotkey letter
    std::string Hilfetext;  // CP437, up to 80 characters, shown in row 25 while highlighted
};
using Menuetabelle = std::vector<Menuepunkt>;

inline constexpr std::int16_t MenueTrennlinie = -2;
inline constexpr std::int16_t MenueEnde = -1;

// One registered pull-down.
struct Pulldown {
    Menuepunkt titel;
    std::vector<Menuepunkt> eintraege;  // entries and separators, in table order
    int spalte = 0;                     // first bar column of the title (its leading blank)
    int breite = 0;                     // bar columns of the title: label and a blank each side
};

struct Menueleiste {
    std::vector<Pulldown> menues;  // in bar order
    bool aktiv = false;            // drawn in row 1; F10, Alt+letter and clicks open it
    // Shown right-aligned at the end of the bar (CP437), e.g. the directory
    // the program works in; a path too long for the room keeps its end.
    std::string info;
    Bildausschnitt darunter;  // row 1 as it was before the bar was shown
};

// The label without its "#"; the hotkey letter (0 when the label has none).
std::string MenueText(std::string_view label);
std::uint8_t Kennbuchstabe(std::string_view label);

// Registers the pull-down whose title record is tabelle[titel]. False (and
// nothing registered) when that record is no title.
bool MenueAnmelden(Menueleiste& leiste, const Menuetabelle& tabelle, std::size_t titel);
// Registers every pull-down of the table in its order (earlier ones are dropped).
void MenueleisteAufbauen(Menueleiste& leiste, const Menuetabelle& tabelle);

// Draws the bar into row 1 in the palette's colours; `markiert` highlights
// the title of that pull-down (-1 none).
void MenueleisteZeichnen(Kit& kit, int markiert = -1);
// Shows the bar (saving row 1 beneath it) and lets the event loop open it.
void MenueleisteAktivieren(Kit& kit);
// Hides the bar: row 1 comes back as it was before.
void MenueleisteDeaktivieren(Kit& kit);

// Index of the pull-down whose title covers a bar column (-1 none), and of
// the pull-down an Alt+letter key opens (-1 none).
int TitelBeiSpalte(const Menueleiste& leiste, int spalte);
int MenueZuAltTaste(const Menueleiste& leiste, Taste taste);

// Opens pull-down `menue` and lets the user work in the menus until an entry
// is chosen (art Menuebefehl with its id), the menu is closed (art Keins) or
// an end is requested (art Ende). The screen beneath is restored in each case.
// Keys: Left/Right change the pull-down, Up/Down/Home/End the entry
// (separators are skipped), Enter or the hotkey letter chooses (a letter that
// several entries carry moves to the next of them instead), Esc or F10
// closes, Alt+letter changes to that pull-down. Clicks on a title open it,
// on an entry choose it, elsewhere close. Pre: 0 <= menue < menues.size().
Ereignis MenueBedienen(Kit& kit, int menue);

}  // namespace vq
