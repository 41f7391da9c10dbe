#pragma once
// Screen areas of the kit: saving and restoring any rectangle of cells,
// filling, text and frames, and the work windows that the programs open,
// hide and show again. Coordinates are screen cells (column 1-80, row 1-25).

#include <cstdint>
#include <string_view>
#include <vector>

#include "plattform/videospeicher.hpp"

namespace vq {

// The cells (character and attribute) of a rectangle, kept for restoring.
struct Bildausschnitt {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // empty until saved
    std::vector<std::uint16_t> zellen;     // row by row: attribute << 8 | character
    bool Leer() const { return zellen.empty(); }
};

// Saves a rectangle; parts outside the screen are cut off.
Bildausschnitt BereichSichern(const Videospeicher& v, int x1, int y1, int x2, int y2);
// Writes the saved cells back where they came from (an empty area does nothing).
void BereichZurueckschreiben(Videospeicher& v, const Bildausschnitt& b);

// Fills a rectangle with a character (blank by default) in an attribute.
void FlaecheFuellen(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut,
                    std::uint8_t zeichen = ' ');
// Writes CP437 text from x rightwards in an attribute, cut at column 80.
void TextAusgeben(Videospeicher& v, int x, int y, std::string_view text, std::uint8_t attribut);
// Draws a frame (single or double line) on the edge of the rectangle; the
// inside stays as it is. Pre: x2 > x1, y2 > y1.
void RahmenZeichnen(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut, bool doppelt = false);
// A frame with a title centred in its top line (" Titel ").
void RahmenMitTitel(Videospeicher& v, int x1, int y1, int x2, int y2, std::uint8_t attribut, std::string_view titel,
                    bool doppelt = false);

// A work window: a rectangle that becomes the output window while shown.
// Invariant: while `sichtbar`, `darunter` holds the screen it covers; while
// open but hidden, `inhalt` holds what it showed.
struct Arbeitsfenster {
    int x1 = 1, y1 = 2, x2 = 80, y2 = 24;
    std::uint8_t attribut = 0x0F;
    bool offen = false;
    bool sichtbar = false;
    Bildausschnitt darunter;
    Bildausschnitt inhalt;
    int cursorX = 1, cursorY = 1;  // window cursor while hidden
    int vorherX1 = 1, vorherY1 = 1, vorherX2 = BildschirmSpalten, vorherY2 = BildschirmZeilen;
};

// Opens the window: saves the screen beneath, clears the rectangle in the
// attribute and makes it the output window (cursor at 1,1). Invalid
// rectangles are refused (false).
bool FensterOeffnen(Videospeicher& v, Arbeitsfenster& f, int x1, int y1, int x2, int y2, std::uint8_t attribut);
// Clears a shown window in its attribute; cursor to 1,1.
void FensterLeeren(Videospeicher& v, Arbeitsfenster& f);
// Keeps what the window shows, puts back the screen beneath it and the
// output window that was in effect when it was shown.
void FensterVerstecken(Videospeicher& v, Arbeitsfenster& f);
// Shows a hidden window again, with its contents and its cursor.
void FensterZeigen(Videospeicher& v, Arbeitsfenster& f);
// Removes the window: the screen beneath comes back; the window is closed.
void FensterSchliessen(Videospeicher& v, Arbeitsfenster& f);

}  // namespace vq

namespace vq {

// A modal box of the kit, centred on the screen and shifted by dx, dy:
// the screen beneath, the cursor and its shape are kept for KastenSchliessen.
struct Dialogkasten {
    int x1 = 1, y1 = 1, x2 = 1, y2 = 1;
    Bildausschnitt darunter;
    Cursorform form = Cursorform::Normal;
    int cursorX = 1, cursorY = 1;
};

// Saves the screen beneath, hides the cursor, fills the box in `innen` and
// frames it in `rahmen` (double line, title in the top line). The box is
// kept on the screen whatever the size and shift (at most 80 x 25).
Dialogkasten KastenOeffnen(Videospeicher& v, int breite, int hoehe, int dx, int dy, std::uint8_t innen,
                           std::uint8_t rahmen, std::string_view titel = {});
// Puts back the screen beneath the box and the cursor.
void KastenSchliessen(Videospeicher& v, const Dialogkasten& k);

// Capital of a CP437 letter (a-z and the accented small letters); others unchanged.
std::uint8_t Grossbuchstabe(std::uint8_t zeichen);

}  // namespace vq
