/*
 * Paints pages with cairo and delivers them as PDF or PNG bytes, which InText collects in a
 * string. SeiteZeichnen does the painting for both formats; LaufZeichnen splits each text run into
 * ordinary characters, fitted to the cell's width, and line and block characters, stretched to
 * fill the cell both ways. cairo objects remember their first error, so the status is read once
 * after drawing and Fehlerfrei turns it into a message.
 */
#include "druckbild/zeichnen.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

// The size of the regular characters' em; capitals are about 7 dots of 1/72 inch.
constexpr double Schriftgroesse = 10;

// Box drawing, shades and blocks fill their whole cell, so lines join.
bool FuelltZelle(std::uint8_t c) { return c >= 0xB0 && c <= 0xDF; }

// Limits the height to 6 to 24 points: 12 stays 12, while a line spacing of 0 gives 6, so that
// line characters are not flattened to nothing.
double Zellhoehe(const Textlauf& t) { return std::clamp(t.hoehe, PunkteJeZoll / 12, PunkteJeZoll / 3); }

// Glyphs of one class of characters of a run, drawn in one call.
struct Glyphenzug {
    // The three members grow together, one glyph and one cluster per character, because cairo
    // requires the clusters to cover all glyphs and all UTF-8 bytes.
    std::vector<cairo_glyph_t> glyphen;
    std::vector<cairo_text_cluster_t> gruppen;
    std::string utf8;
    void Leeren() {
        glyphen.clear();
        gruppen.clear();
        utf8.clear();
    }
    void Anfuegen(unsigned long glyphe, double x, double y, std::uint8_t c) {
        glyphen.push_back({glyphe, x, y});
        const std::string u = ZeichenZuUtf8(Cp437Tabelle[c]);
        utf8 += u;
        gruppen.push_back({static_cast<int>(u.size()), 1});
    }
};

void ZugZeichnen(cairo_t* cr, Glyphenzug& z, double sx, double sy) {
    if (z.glyphen.empty()) return;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    cairo_set_font_matrix(cr, &m);
    cairo_show_text_glyphs(cr, z.utf8.data(), static_cast<int>(z.utf8.size()), z.glyphen.data(),
                           static_cast<int>(z.glyphen.size()), z.gruppen.data(), static_cast<int>(z.gruppen.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
    // Emptied here so that the next run can reuse the buffers without drawing these glyphs again.
    z.Leeren();
}

void LaufZeichnen(cairo_t* cr, const Textlauf& t, const Schriften& schriften, Glyphenzug& text, Glyphenzug& linien) {
    const Schriftschnitt& s = schriften.Schnitt(t.fett);
    cairo_set_font_face(cr, s.gesicht);
    const double w = t.Zellbreite(), h = Zellhoehe(t);
    // The baseline lies where the block's top and bottom meet the cell's.
    const double grundlinie = t.y - s.blockY / s.blockHoehe * h;
    // Scales from size 1 to the cell: a width of 7.2 and an advance of 0.6 give tx = 12. For the
    // baseline, a block from -0.8 with height 1, in a cell 12 high at y = 100, gives 109.6, and
    // the block's top lands on 100 again.
    const double tx = w / s.vorschub, lx = w / s.blockBreite, ly = h / s.blockHoehe;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(t.text[i]);
        const double x = t.x + w * static_cast<double>(i);
        // Subtracting the scaled bearing puts the ink of the character, not its origin, on the
        // cell's left edge.
        if (FuelltZelle(c)) linien.Anfuegen(s.glyphe[c], x - s.blockX * lx, grundlinie, c);
        else text.Anfuegen(s.glyphe[c], x, grundlinie, c);
    }
    ZugZeichnen(cr, text, tx, Schriftgroesse);
    ZugZeichnen(cr, linien, lx, ly);
}

cairo_status_t InText(void* ziel, const unsigned char* daten, unsigned int laenge) {
    static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// Must match the options in Vermessen, or the glyphs could differ from the measures they are
// scaled by.
void SchriftOptionen(cairo_t* cr) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

bool Fehlerfrei(cairo_status_t st, std::string& fehler) {
    if (st == CAIRO_STATUS_SUCCESS) return true;
    fehler = std::string("cairo: ") + cairo_status_to_string(st);
    return false;
}

// 210 by 297 mm in points: 210 / 25.4 * 72 = 595.2756.
constexpr double A4Breite = 595.2756, A4Hoehe = 841.8898;

}  // namespace

void SeiteZeichnen(cairo_t* cr, const Seitenbild& seite, const Schriften& schriften) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, seite.breite, seite.hoehe);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    SchriftOptionen(cr);
    Glyphenzug text, linien;
    for (const Textlauf& t : seite.texte) LaufZeichnen(cr, t, schriften, text, linien);
    for (const Bildpunkt& p : seite.punkte) {
        // Without a new sub-path, cairo_arc would join each circle to the previous one by a line,
        // and the single fill below would colour the area between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, p.durchmesser / 2, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

bool PdfErzeugen(const Druckbild& bild, const Schriften& schriften, std::string& pdf, std::string& fehler) {
    pdf.clear();
    const double b = bild.seiten.empty() ? A4Breite : bild.seiten[0].breite;
    const double h = bild.seiten.empty() ? A4Hoehe : bild.seiten[0].hoehe;
    cairo_surface_t* flaeche = cairo_pdf_surface_create_for_stream(InText, &pdf, b, h);
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, "vq-druckbild");
    cairo_t* cr = cairo_create(flaeche);
    for (const Seitenbild& s : bild.seiten) {
        // The size has to be set before anything is drawn on the page; pages may differ.
        cairo_pdf_surface_set_size(flaeche, s.breite, s.hoehe);
        SeiteZeichnen(cr, s, schriften);
        cairo_show_page(cr);
    }
    if (bild.seiten.empty()) cairo_show_page(cr);
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes the rest of the PDF through InText, so pdf is complete only after this, and
    // the surface's status is asked afterwards to catch errors in writing.
    cairo_surface_finish(flaeche);
    if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(flaeche);
    cairo_surface_destroy(flaeche);
    return Fehlerfrei(st, fehler);
}

bool PngErzeugen(const Seitenbild& seite, const Schriften& schriften, double dpi, std::string& png,
                 std::string& fehler) {
    png.clear();
    const double f = dpi / PunkteJeZoll;
    // A4 at 300 dpi gives 595.2756 * 300 / 72 = 2480 pixels; a tiny page still gets one.
    const int b = std::max(1, static_cast<int>(std::lround(seite.breite * f)));
    const int h = std::max(1, static_cast<int>(std::lround(seite.hoehe * f)));
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b, h);
    cairo_t* cr = cairo_create(flaeche);
    // A new image surface starts out black, so the paper is painted first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, f, f);
    SeiteZeichnen(cr, seite, schriften);
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    // After a drawing error nothing is written and png stays empty.
    if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_write_to_png_stream(flaeche, InText, &png);
    cairo_surface_destroy(flaeche);
    return Fehlerfrei(st, fehler);
}

}  // namespace vq
