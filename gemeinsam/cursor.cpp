/*
 * Both functions change the given screen's video state and keep none themselves.
 */
#include "gemeinsam/cursor.hpp"

namespace vq {

void CursorNormal(Bildschirm& b) { b.p.video.cursorform = Cursorform::Normal; }

void CursorVerstecken(Bildschirm& b) { b.p.video.HardwareCursor(1, 26); }

}  // namespace vq
