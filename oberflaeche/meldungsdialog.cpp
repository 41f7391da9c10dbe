/*
 * Runs a modal message box: both public overloads feed one loop that opens the box, draws the text
 * and the button line, and asks a supplied event source until an answer other than 0 arrives. The
 * overloads differ in the palette, in the event source and in the handling of the mouse cursor.
 * Keys and clicks are turned into 'J', 'N' or 27 by separate helpers. The corners returned on
 * opening serve for drawing, for hit-testing clicks and for closing the box.
 */
#include "oberflaeche/meldungsdialog.hpp"

#include <algorithm>
#include <functional>

#include "oberflaeche/bereich.hpp"
#include "oberflaeche/kit.hpp"
#include "oberflaeche/palette.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {
constexpr std::size_t ZeilenHoechstens = 21;
constexpr std::size_t BreiteHoechstens = 74;

bool JaNein(int art) { return art == 2 || art == MeldungFrageMitEsc; }

std::string Knopfzeile(int art) { return std::string(JaNein(art) ? " J / N "_cp : " Enter "_cp); }

// Column of the button line on the box's bottom frame.
int KnopfSpalte(const Dialogkasten& k, int art) {
    // Centred on the box width: with x1 = 31, x2 = 50 and the 7 characters of a question, (20 - 7)
    // / 2 = 6 gives column 37. Drawing and click test share this value, so they cannot drift
    // apart.
    return k.x1 + (k.x2 - k.x1 + 1 - static_cast<int>(Knopfzeile(art).size())) / 2;
}

void Zeichnen(Videospeicher& v, const Dialogkasten& k, const std::vector<std::string>& zeilen, int art,
              const Palette& pal) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        TextAusgeben(v, k.x1 + 2, k.y1 + 1 + static_cast<int>(i), zeilen[i], pal.dialog);
    TextAusgeben(v, KnopfSpalte(k, art), k.y2, Knopfzeile(art), pal.markierung);
}

// The answer of a click on the button line; 0 when it hit none.
std::uint8_t KlickAntwort(const Dialogkasten& k, int art, const Ereignis& e) {
    if (e.zeile != k.y2) return 0;
    const int x = KnopfSpalte(k, art);
    // The offsets follow the text of Knopfzeile: "Enter" covers x + 1 to x + 5, while "J" stands
    // at x + 1 and "N" at x + 5. A new button text needs new offsets here.
    if (!JaNein(art)) return e.spalte > x && e.spalte < x + 6 ? 'J' : 0;
    if (e.spalte == x + 1) return 'J';
    if (e.spalte == x + 5) return 'N';
    return 0;
}

std::uint8_t TastenAntwort(int art, std::uint8_t z) {
    if (!JaNein(art)) return z == 13 || z == 27 ? 'J' : 0;
    if (z == 'j' || z == 'J') return 'J';
    if (z == 'n' || z == 'N') return 'N';
    if (z == 27) return art == MeldungFrageMitEsc ? 27 : 'N';
    return 0;
}

std::uint8_t Dialog(Videospeicher& v, const Palette& pal, const std::function<Ereignis()>& warten,
                    const std::vector<std::string>& zeilen, int art, int dx, int dy) {
    std::vector<std::string> z(zeilen.begin(),
                               zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(zeilen.size(), ZeilenHoechstens)));
    for (auto& s : z)
        if (s.size() > BreiteHoechstens) s.resize(BreiteHoechstens);
    // Starting from the button line keeps the box wide enough for it even when the text is shorter
    // or there are no lines.
    std::size_t breiteste = Knopfzeile(art).size();
    for (const auto& s : z) breiteste = std::max(breiteste, s.size());
    const int breite = static_cast<int>(breiteste) + 4;
    const int hoehe = static_cast<int>(z.size()) + 2;
    const Dialogkasten k = KastenOeffnen(v, breite, hoehe, dx, dy, pal.dialog, pal.rahmen);
    Zeichnen(v, k, z, art, pal);
    std::uint8_t antwort = 0;
    while (antwort == 0) {
        const Ereignis e = warten();
        // An end request has to give a nonzero answer, or the loop would go on; a notice therefore
        // returns 'N' here, although its keys and clicks give 'J'.
        if (e.art == Ereignis::Art::Ende) antwort = art == MeldungFrageMitEsc ? 27 : 'N';
        else if (e.art == Ereignis::Art::Taste) antwort = TastenAntwort(art, e.taste.zeichen);
        else if (e.art == Ereignis::Art::Maus) antwort = KlickAntwort(k, art, e);
    }
    KastenSchliessen(v, k);
    return antwort;
}
}  // namespace

std::uint8_t MeldungsDialog(Kit& kit, const std::vector<std::string>& zeilen, int art, int dx, int dy) {
    const bool mauszeiger = kit.mauszeiger;
    MauszeigerEin(kit);
    const std::uint8_t antwort = Dialog(
        kit.p.video, AktuellePalette(kit), [&kit] { return EreignisMitTakt(kit); }, zeilen, art, dx, dy);
    kit.mauszeiger = mauszeiger;
    return antwort;
}

std::uint8_t MeldungsDialog(Plattform& p, const std::vector<std::string>& zeilen, int art, int dx, int dy) {
    const Palette& pal = PaletteNummer(WirksamePalette(BlauePalette, p.anzeige.Monochrom()));
    return Dialog(
        p.video, pal, [&p] { return EreignisHolen(p); }, zeilen, art, dx, dy);
}

}  // namespace vq
