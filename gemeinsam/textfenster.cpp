/*
 * Forwards text output to b.p.video, which holds the window and cursor. Nothing is stored here, so
 * a window set by one routine stays in force for later output.
 */
#include "gemeinsam/textfenster.hpp"

namespace vq {

void Schreibe(Bildschirm& b, std::string_view text) { b.p.video.Schreiben(text); }
void SchreibeZeile(Bildschirm& b, std::string_view text) {
    b.p.video.Schreiben(text);
    b.p.video.Schreiben("\r\n");
}
void GeheZu(Bildschirm& b, int x, int y) { b.p.video.GeheZu(x, y); }
void Fenster(Bildschirm& b, int x1, int y1, int x2, int y2) { b.p.video.Fenster(x1, y1, x2, y2); }
void FensterLoeschen(Bildschirm& b) { b.p.video.FensterLoeschen(); }
void ZeilenendeLoeschen(Bildschirm& b) { b.p.video.ZeilenendeLoeschen(); }

// The corners fit Fenster unchanged, so a caller can save them and restore the window later.
void FensterGrenzen(const Bildschirm& b, int& x1, int& y1, int& x2, int& y2) {
    x1 = b.p.video.FensterX1();
    y1 = b.p.video.FensterY1();
    x2 = b.p.video.FensterX2();
    y2 = b.p.video.FensterY2();
}

}  // namespace vq
