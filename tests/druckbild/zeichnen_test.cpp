// The drawing read back as pixels: every dot of the landscape print's bit
// image where the font's bit says, and box-drawing characters that join.
#include "druckbild/zeichnen.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "druckbild/interpreter.hpp"
#include "querdruck/streifen.hpp"
#include "querdruck/zeichensatz.hpp"

namespace vq {
namespace {

// A PNG decoded, to read its pixels.
class Bild {
public:
    explicit Bild(const std::string& png) : rest_(png) {
        flaeche_ = cairo_image_surface_create_from_png_stream(&Bild::Lesen, this);
    }
    ~Bild() { cairo_surface_destroy(flaeche_); }
    Bild(const Bild&) = delete;
    Bild& operator=(const Bild&) = delete;
    bool Gut() const { return cairo_surface_status(flaeche_) == CAIRO_STATUS_SUCCESS; }
    int Breite() const { return cairo_image_surface_get_width(flaeche_); }
    int Hoehe() const { return cairo_image_surface_get_height(flaeche_); }
    // True when the pixel is more black than white.
    bool Schwarz(double x, double y) const {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= Breite() || py >= Hoehe()) return false;
        const unsigned char* d = cairo_image_surface_get_data(flaeche_) + py * cairo_image_surface_get_stride(flaeche_);
        const auto pixel = reinterpret_cast<const std::uint32_t*>(d)[px];
        return (pixel & 0xFF) < 128;
    }

private:
    static cairo_status_t Lesen(void* selbst, unsigned char* ziel, unsigned int n) {
        auto* b = static_cast<Bild*>(selbst);
        if (b->rest_.size() < n) return CAIRO_STATUS_READ_ERROR;
        b->rest_.copy(reinterpret_cast<char*>(ziel), n);
        b->rest_.erase(0, n);
        return CAIRO_STATUS_SUCCESS;
    }
    std::string rest_;
    cairo_surface_t* flaeche_ = nullptr;
};

class Zeichnen : public ::testing::Test {
public:
    void SetUp() override {
        std::string fehler;
        ASSERT_TRUE(schriften.Laden(fehler)) << fehler;
    }
    std::string Png(const Seitenbild& s, double dpi) {
        std::string png, fehler;
        EXPECT_TRUE(PngErzeugen(s, schriften, dpi, png, fehler)) << fehler;
        return png;
    }
    Schriften schriften;
};

TEST_F(Zeichnen, QuerdruckPunktFuerPunktWieDerZeichensatz) {
    // Two text lines of four columns, box drawing among them; the file's last CR LF is never read.
    const std::string datei =
        "A\xc5\xc4g\r\n\xb3"
        "9\xdb"
        "x\r\n";
    constexpr int Zeilen = 2, Laenge = 4;
    Speicherausgabe aus;
    ASSERT_EQ(StreifenDruck(datei, Zeilen, Laenge, aus), Druckstopp::Keiner);
    const std::string bytes =
        std::string(QuerReset) + std::string(QuerSeitenlaenge) + aus.bytes + std::string(QuerSchluss);
    const Druckbild druck = Interpretieren(bytes, Druckerart::Epson, StandardPapier(Druckerart::Epson));
    ASSERT_EQ(druck.seiten.size(), 1u);
    EXPECT_EQ(druck.unbekannt + druck.unvollstaendig, 0);

    // The printer's geometry: column 1 a tenth of an inch inside the paper's
    // edge, the first band after the reset's line feed (2/6 inch), bands
    // 21/216 inch apart, image columns 1/60 and pins 1/72 inch apart.
    const double x0 = 7.2, y0 = 24;
    std::set<std::pair<int, int>> punkte;  // image column, pin row from the top of band 1
    const char* zeilen[Zeilen] = {"A\xc5\xc4g",
                                  "\xb3"
                                  "9\xdb"
                                  "x"};
    for (int spalte = 0; spalte < Laenge; ++spalte)
        for (int zeile = Zeilen; zeile >= 1; --zeile) {
            const Quermuster& m = QuerMuster(static_cast<std::uint8_t>(zeilen[zeile - 1][spalte]));
            for (int k = 0; k < QuerMusterBytes; ++k)
                for (int pin = 0; pin < 8; ++pin)
                    if (m[static_cast<std::size_t>(k)] & (0x80 >> pin))
                        punkte.insert({(Zeilen - zeile) * QuerMusterBytes + k, spalte * 7 + pin});
        }
    constexpr double Dpi = 360, F = Dpi / 72;
    const Bild bild(Png(druck.seiten[0], Dpi));
    ASSERT_TRUE(bild.Gut());
    int schwarz = 0;
    for (int j = 0; j < Zeilen * QuerMusterBytes; ++j)
        for (int r = 0; r < Laenge * 7 + 1; ++r) {
            const bool soll = punkte.count({j, r}) > 0;
            const double x = (x0 + (j + 0.5) * 72 / 60) * F, y = (y0 + r + 0.5) * F;
            EXPECT_EQ(bild.Schwarz(x, y), soll) << "Bildspalte " << j << ", Nadelreihe " << r;
            schwarz += soll;
        }
    EXPECT_GT(schwarz, 60) << "the sample holds dots at all";
}

TEST_F(Zeichnen, RahmenzeichenSchliessenAneinander) {
    // ─┼─ over two lines of │ below the cross, at 10 per inch and 6 lines per inch.
    const Druckbild druck =
        Interpretieren("\xc4\xc5\xc4\r\n \xb3\r\n \xb3\r\n", Druckerart::Epson, StandardPapier(Druckerart::Epson));
    const Seitenbild& s = druck.seiten.at(0);
    ASSERT_EQ(s.texte.size(), 3u);
    constexpr double Dpi = 600, F = Dpi / 72;
    const Bild bild(Png(s, Dpi));
    const Textlauf& kreuz = s.texte[0];
    const double w = kreuz.teilung, h = kreuz.hoehe;
    // The row of the horizontal stroke: dark in the middle of the first cell.
    int zeile = -1;
    for (double y = kreuz.y; y < kreuz.y + h && zeile < 0; y += 1 / F)
        if (bild.Schwarz((kreuz.x + w / 2) * F, y * F)) zeile = static_cast<int>(y * F) + 1;
    ASSERT_GE(zeile, 0);
    for (double x = kreuz.x + 0.2; x < kreuz.x + 3 * w - 0.2; x += 0.5 / F)
        EXPECT_TRUE(bild.Schwarz(x * F, zeile)) << "horizontal gap at " << x;
    // The column of the vertical stroke, from the cross down through both lines.
    int spalte = -1;
    for (double x = kreuz.x + w; x < kreuz.x + 2 * w && spalte < 0; x += 1 / F)
        if (bild.Schwarz(x * F, (kreuz.y + h + h / 2) * F)) spalte = static_cast<int>(x * F) + 1;
    ASSERT_GE(spalte, 0);
    for (double y = kreuz.y + h / 2; y < kreuz.y + 3 * h - 0.2; y += 0.5 / F)
        EXPECT_TRUE(bild.Schwarz(spalte, y * F)) << "vertical gap at " << y;
}

}  // namespace
}  // namespace vq
