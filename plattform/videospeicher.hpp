#pragma once
// The text screen: 80 x 25 cells, each a CP437 character and an attribute
// byte, laid out as PC video memory (row y, column x at offset
// (y-1)*160 + (x-1)*2: low byte character, high byte attribute).
// Also the normal text output of the run time: an output window, a cursor
// inside it and the current text attribute.

#include <array>
#include <cstdint>
#include <string_view>

namespace vq {

inline constexpr int BildschirmSpalten = 80;
inline constexpr int BildschirmZeilen = 25;
inline constexpr int VideospeicherGroesse = BildschirmSpalten * BildschirmZeilen * 2;

enum class Cursorform { Normal, Versteckt };

class Videospeicher {
public:
    Videospeicher();

    // Raw memory, 4000 bytes, as the PC lays it out.
    std::uint8_t* Bytes() { return speicher_.data(); }
    const std::uint8_t* Bytes() const { return speicher_.data(); }

    // Cell access in screen coordinates (column 1-80, row 1-25).
    // Pre: 1 <= x <= 80, 1 <= y <= 25 (out of range writes are dropped, reads give blank/0).
    std::uint8_t Zeichen(int x, int y) const;
    std::uint8_t Attribut(int x, int y) const;
    void SetzeZeichen(int x, int y, std::uint8_t zeichen);
    void SetzeAttribut(int x, int y, std::uint8_t attribut);
    void SetzeZelle(int x, int y, std::uint8_t zeichen, std::uint8_t attribut);

    // --- Run-time text output ---------------------------------------------
    // Output window in screen coordinates. Invalid rectangles are ignored.
    void Fenster(int x1, int y1, int x2, int y2);
    int FensterX1() const { return fx1_; }
    int FensterY1() const { return fy1_; }
    int FensterX2() const { return fx2_; }
    int FensterY2() const { return fy2_; }

    // Cursor relative to the window (1-based). Positions outside are ignored.
    void GeheZu(int x, int y);
    int CursorX() const { return cx_; }
    int CursorY() const { return cy_; }
    // Cursor in screen coordinates.
    int AbsolutX() const { return fx1_ + cx_ - 1; }
    int AbsolutY() const { return fy1_ + cy_ - 1; }
    // Hardware cursor placed anywhere in screen coordinates, even off screen
    // (row 26 hides it). Moving it through GeheZu brings it back into the window.
    void HardwareCursor(int x, int y);
    int HardwareX() const { return hx_; }
    int HardwareY() const { return hy_; }

    // Current text attribute: foreground 0-15, background 0-7, blink bit 128.
    std::uint8_t textAttribut = 7;

    // Writes CP437 text at the cursor with the current attribute. CR, LF,
    // BS and BEL act as on a PC; the window scrolls at its bottom.
    void Schreiben(std::string_view text);
    void FensterLoeschen();     // clears the window, cursor to 1,1
    void ZeilenendeLoeschen();  // clears from the cursor to the window's right edge

    // The bell: counted here, sounded by the display at its next refresh.
    void Piepen() { ++piepser_; }
    int Piepser() const { return piepser_; }
    int PiepserAbholen() {
        int n = piepser_;
        piepser_ = 0;
        return n;
    }

    Cursorform cursorform = Cursorform::Normal;

    // Raised by every change; the display clears it when it has shown the screen.
    bool geaendert = true;

private:
    void Rollen();
    std::array<std::uint8_t, VideospeicherGroesse> speicher_{};
    int fx1_ = 1, fy1_ = 1, fx2_ = BildschirmSpalten, fy2_ = BildschirmZeilen;
    int cx_ = 1, cy_ = 1;
    int hx_ = 1, hy_ = 1;
    int piepser_ = 0;
};

}  // namespace vq
