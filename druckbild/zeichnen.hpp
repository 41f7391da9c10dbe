#pragma once
// The printed image drawn with cairo: a PDF of all pages (text stays text,
// in the real font) or one page as PNG.

#include <string>

#include "druckbild/schrift.hpp"
#include "druckbild/seitenbild.hpp"

typedef struct _cairo cairo_t;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace vq {

// Draws one page in black onto a context whose unit is the point.
void SeiteZeichnen(cairo_t* cr, const Seitenbild& seite, const Schriften& schriften);

// The whole job as PDF bytes. A job without pages gives one blank A4 page.
bool PdfErzeugen(const Druckbild& bild, const Schriften& schriften, std::string& pdf, std::string& fehler);

// One page as PNG bytes, white paper, at dpi pixels per inch.
bool PngErzeugen(const Seitenbild& seite, const Schriften& schriften, double dpi, std::string& png,
                 std::string& fehler);

}  // namespace vq
