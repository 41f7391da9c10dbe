#pragma once
// The monospace font of the printed image, found through fontconfig: DejaVu
// Sans Mono (Debian fonts-dejavu-core), regular and bold, with the glyph of
// every code page 437 character and the measures that make box-drawing
// characters fill their cells.

#include <array>
#include <memory>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace vq {

inline constexpr const char* Druckschrift = "DejaVu Sans Mono";

struct Schriftschnitt {
    cairo_font_face_t* gesicht = nullptr;
    std::array<unsigned long, 256> glyphe{};  // glyph index of each CP437 byte
    double vorschub = 0.6;                    // advance at size 1
    // Ink box of the full block at size 1 (y upwards negative, as cairo measures).
    double blockX = 0, blockY = -0.8, blockBreite = 0.6, blockHoehe = 1;
};

class Schriften {
public:
    Schriften() = default;
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    // Looks the font up; false with a German reason when it is missing.
    bool Laden(std::string& fehler);
    const Schriftschnitt& Schnitt(bool fett) const { return fett && fett_.gesicht ? fett_ : normal_; }

private:
    Schriftschnitt normal_, fett_;
};

}  // namespace vq
