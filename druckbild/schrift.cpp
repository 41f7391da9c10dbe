/*
 * Looks up the print font with fontconfig, opens it as cairo faces and measures them, so that a
 * code page 437 byte can be drawn by its glyph index. Laden runs the same steps for the regular
 * and the bold cut: Suchen finds a pattern, SchnittLaden makes the face, Vermessen fills the glyph
 * table and the measures. The regular cut is required, the bold one optional. Before Laden has
 * run, both faces are null and there is nothing to draw with.
 */
#include "druckbild/schrift.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <cstring>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

// The best match of the pattern when its family is the one asked for.
FcPattern* Suchen(const char* muster) {
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(muster));
    if (!p) return nullptr;
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r = FcResultNoMatch;
    FcPattern* treffer = FcFontMatch(nullptr, p, &r);
    FcPatternDestroy(p);
    FcChar8* familie = nullptr;
    FcChar8* datei = nullptr;
    // fontconfig offers its nearest font when the wanted one is missing, hence the comparison of
    // the family, ignoring case. Both strings belong to the pattern and are not freed; the caller
    // destroys the returned pattern.
    if (treffer && FcPatternGetString(treffer, FC_FAMILY, 0, &familie) == FcResultMatch &&
        FcPatternGetString(treffer, FC_FILE, 0, &datei) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(familie), Druckschrift) == 0)
        return treffer;
    if (treffer) FcPatternDestroy(treffer);
    return nullptr;
}

// A request for bold may be met by a lighter cut of the family, so the weight of the match
// decides; no weight counts as not bold.
bool Fett(FcPattern* p) {
    int gewicht = 0;
    return FcPatternGetInteger(p, FC_WEIGHT, 0, &gewicht) == FcResultMatch && gewicht >= FC_WEIGHT_BOLD;
}

// Glyphs and measures of a face, at size 1000 for precision.
bool Vermessen(Schriftschnitt& s) {
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(flaeche);
    cairo_set_font_face(cr, s.gesicht);
    cairo_set_font_size(cr, 1000);
    cairo_font_options_t* o = cairo_font_options_create();
    // Hinting would round measures to whole pixels, and dividing by 1000 would no longer give
    // values valid at other sizes.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
    bool gut = cairo_scaled_font_status(sf) == CAIRO_STATUS_SUCCESS;
    for (int b = 0; b < 256 && gut; ++b) {
        const std::string utf8 = ZeichenZuUtf8(Cp437Tabelle[static_cast<std::size_t>(b)]);
        cairo_glyph_t* g = nullptr;
        int n = 0;
        // A character that does not give exactly one glyph keeps index 0, the font's missing
        // glyph.
        if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &g, &n, nullptr,
                                             nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            n == 1)
            s.glyphe[static_cast<std::size_t>(b)] = g[0].index;
        cairo_glyph_free(g);
    }
    // 0xDB is the full block, whose ink box is the yardstick for filling a cell. An advance of 602
    // at size 1000 is stored as 0.602.
    cairo_glyph_t block{s.glyphe[0xDB], 0, 0};
    cairo_text_extents_t e{};
    cairo_scaled_font_glyph_extents(sf, &block, 1, &e);
    s.vorschub = e.x_advance / 1000;
    s.blockX = e.x_bearing / 1000;
    s.blockY = e.y_bearing / 1000;
    s.blockBreite = e.width / 1000;
    s.blockHoehe = e.height / 1000;
    // LaufZeichnen divides by these three measures, so a face with a zero among them is refused.
    gut = gut && s.vorschub > 0 && s.blockBreite > 0 && s.blockHoehe > 0;
    cairo_destroy(cr);
    cairo_surface_destroy(flaeche);
    return gut;
}

bool SchnittLaden(Schriftschnitt& s, FcPattern* muster) {
    s.gesicht = cairo_ft_font_face_create_for_pattern(muster);
    if (cairo_font_face_status(s.gesicht) != CAIRO_STATUS_SUCCESS) return false;
    return Vermessen(s);
}

}  // namespace

Schriften::~Schriften() {
    if (normal_.gesicht) cairo_font_face_destroy(normal_.gesicht);
    if (fett_.gesicht) cairo_font_face_destroy(fett_.gesicht);
}

bool Schriften::Laden(std::string& fehler) {
    if (!FcInit()) {
        fehler = "fontconfig lässt sich nicht einrichten";
        return false;
    }
    const std::string name = Druckschrift;
    FcPattern* normal = Suchen((name + ":style=Book").c_str());
    if (!normal) normal = Suchen(name.c_str());
    if (!normal || !SchnittLaden(normal_, normal)) {
        if (normal) FcPatternDestroy(normal);
        fehler = "Die Schrift \"" + name + "\" ist nicht zu finden (Debian-Paket fonts-dejavu-core).";
        return false;
    }
    FcPatternDestroy(normal);
    // Without the bold cut, bold text is printed in the regular one.
    if (FcPattern* fett = Suchen((name + ":bold").c_str())) {
        if (!Fett(fett) || !SchnittLaden(fett_, fett)) {
            // SchnittLaden may fail with the face already set. Schnitt tests only gesicht, so it
            // must be null again for the regular cut to be used.
            if (fett_.gesicht) cairo_font_face_destroy(fett_.gesicht);
            fett_ = Schriftschnitt{};
        }
        FcPatternDestroy(fett);
    }
    return true;
}

}  // namespace vq
