/*
 * Stores the display kind as a video segment at start; monochrome queries later compare that
 * segment.
 */
#include "gemeinsam/bildschirm.hpp"

namespace vq {

void BildschirmInit(Bildschirm& b) {
    b.Bildschirmsegment = b.p.anzeige.Monochrom() ? 0xB000 : 0xB800;
    b.Startattribut = b.p.video.textAttribut;
    b.Bildschirmstatus = 0;
}

bool Monochrom(const Bildschirm& b) { return b.Bildschirmsegment == 0xB000; }

}  // namespace vq
