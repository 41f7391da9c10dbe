#pragma once
// The front buffer of a display: what the terminal shows now. Abgleichen
// compares it with the video memory and sends only the cells that differ,
// as runs of neighbouring cells in a row.

#include <array>
#include <cstdint>

#include "plattform/videospeicher.hpp"

namespace vq {

// Where the changed cells go (the terminal, or a recording fake in tests).
class Zellenausgabe {
public:
    virtual ~Zellenausgabe() = default;
    // Shows anzahl cells from column x of row y (1-based) rightwards; zellen
    // holds character and attribute bytes in turn, as the video memory does.
    virtual void Zellen(int x, int y, const std::uint8_t* zellen, int anzahl) = 0;
};

class Bildabgleich {
public:
    // Sends every cell that differs from what was sent before and takes the
    // video memory as shown. Gives the number of cells sent.
    int Abgleichen(const Videospeicher& video, Zellenausgabe& aus);
    // The terminal's picture is unknown (start, resize, after a child
    // program): the next Abgleichen sends every cell.
    void Ungueltig() { gueltig_ = false; }
    bool Gueltig() const { return gueltig_; }

private:
    std::array<std::uint8_t, VideospeicherGroesse> front_{};
    bool gueltig_ = false;  // Invariant: when true, front_ is what the terminal shows
};

}  // namespace vq
