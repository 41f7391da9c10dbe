// The printer languages of vq-druckbild read from any bytes: the first byte
// chooses the printer kind and the paper. Every page keeps its size, every
// character and dot lies in a cell that starts on the page, only printable
// characters are drawn, and the text form of the pages has one page per page.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "druckbild/interpreter.hpp"
#include "druckbild/textbild.hpp"
#include "fuzz/fuzzhilfe.hpp"

namespace {

using namespace vq;

constexpr Druckerart Arten[] = {Druckerart::Epson,  Druckerart::Ibm,    Druckerart::Laser,
                                Druckerart::Laser3, Druckerart::Diablo, Druckerart::Ascii};
constexpr const char* Papiere[] = {"a4", "letter", "endlos"};

void SeitePruefen(const Seitenbild& s) {
    fuzz::Pruefen(s.breite > 0 && s.hoehe > 0 && std::isfinite(s.breite) && std::isfinite(s.hoehe), "Seitengröße");
    for (const Textlauf& t : s.texte) {
        fuzz::Pruefen(!t.text.empty(), "kein leerer Textlauf");
        fuzz::Pruefen(t.teilung > 0 && t.hoehe >= 0, "Zellen mit Breite");
        fuzz::Pruefen(t.x >= 0 && t.x < s.breite && t.y >= 0 && t.y < s.hoehe, "Textlauf beginnt auf der Seite");
        for (const char c : t.text)
            fuzz::Pruefen(static_cast<std::uint8_t>(c) > 32 && c != 127, "nur druckbare Zeichen, keine Leerzeichen");
    }
    for (const Bildpunkt& p : s.punkte)
        fuzz::Pruefen(p.x >= 0 && p.x < s.breite && p.y >= 0 && p.durchmesser > 0, "Bildpunkt auf der Seite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view b = fuzz::Bytes(daten, groesse);
    if (b.empty()) return 0;
    const auto wahl = static_cast<std::uint8_t>(b[0]);
    b.remove_prefix(1);
    const Druckerart art = Arten[wahl % 6];
    const Papier papier = *PapierAusName(Papiere[(wahl / 6) % 3], art, static_cast<char>('1' + (wahl / 18) % 3));
    const Druckbild bild = Interpretieren(b, art, papier);
    fuzz::Pruefen(bild.unbekannt >= 0 && bild.unvollstaendig >= 0, "Zähler");
    fuzz::Pruefen(bild.seiten.size() <= fuzz::Anzahl(b, '\f') + b.size() + 1, "nicht mehr Seiten als Bytes");
    for (const Seitenbild& s : bild.seiten) SeitePruefen(s);
    const std::string text = DruckText(bild);
    fuzz::Pruefen(bild.seiten.empty() || fuzz::Anzahl(text, '\f') + 1 == bild.seiten.size(), "eine Textseite je Seite");
    return 0;
}
