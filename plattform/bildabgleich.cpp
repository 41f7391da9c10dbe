/*
 * Sends the video memory to an output as runs of changed cells, row by row, and then keeps a copy
 * to compare with next time; while that copy does not count as valid, each row goes out as one run
 * of full width.
 */
#include "plattform/bildabgleich.hpp"

#include <algorithm>

namespace vq {

namespace {
// Pre: zeile and front point at the 160 bytes of row y.
int ZeileAbgleichen(const std::uint8_t* zeile, const std::uint8_t* front, bool alles, int y, Zellenausgabe& aus) {
    auto anders = [&](int x) { return alles || zeile[2 * x] != front[2 * x] || zeile[2 * x + 1] != front[2 * x + 1]; };
    int gesendet = 0;
    for (int x = 0; x < BildschirmSpalten;) {
        if (!anders(x)) {
            ++x;
            continue;
        }
        int ende = x + 1;
        while (ende < BildschirmSpalten && anders(ende)) ++ende;
        // The column x counts from 0 here and from 1 for Zellen: with cells 3 to 5 changed, ende
        // is 6 and the call gets column 4 and a count of 3.
        aus.Zellen(x + 1, y, zeile + 2 * x, ende - x);
        gesendet += ende - x;
        x = ende;
    }
    return gesendet;
}
}  // namespace

int Bildabgleich::Abgleichen(const Videospeicher& video, Zellenausgabe& aus) {
    int gesendet = 0;
    const std::uint8_t* bytes = video.Bytes();
    for (int y = 1; y <= BildschirmZeilen; ++y) {
        const int versatz = (y - 1) * BildschirmSpalten * 2;
        gesendet += ZeileAbgleichen(bytes + versatz, front_.data() + versatz, !gueltig_, y, aus);
    }
    std::copy(bytes, bytes + VideospeicherGroesse, front_.begin());
    gueltig_ = true;
    return gesendet;
}

}  // namespace vq
