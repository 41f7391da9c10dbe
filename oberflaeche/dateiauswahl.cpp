/*
 * Shows names in a framed, scrolling list over the current screen and returns the one the user
 * picks, or "?" for none. The pattern form gathers and sorts the names and hands them to the list
 * form, which saves what it covers and then loops: draw, wait for an event, update the Liste.
 * Moves by key and by click both go through Gehe, which keeps the highlighted name inside the
 * visible part, and the drawing reads the result. After the loop the mouse cursor state and the
 * screen are put back before the name is returned.
 */
#include "oberflaeche/dateiauswahl.hpp"

#include <algorithm>

#include "oberflaeche/bereich.hpp"
#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateisuche.hpp"

namespace vq {

namespace {
constexpr int ZeilenHoechstens = 15;
constexpr std::string_view KeineAuswahl = "?";

// Scroll state over names owned by the caller; as namen is a reference, the vector must outlive
// the Liste.
struct Liste {
    const std::vector<std::string>& namen;
    int zeilen = 0;   // visible lines
    int auswahl = 0;  // index of the highlighted name
    int oben = 0;     // index of the first visible name

    int Anzahl() const { return static_cast<int>(namen.size()); }
    // Clamps the target, then scrolls just far enough to show it: with zeilen 15 and oben 0, going
    // to 20 gives oben 6. The list must not be empty, or the upper bound of the clamp would be -1.
    void Gehe(int i) {
        auswahl = std::clamp(i, 0, Anzahl() - 1);
        if (auswahl < oben) oben = auswahl;
        if (auswahl >= oben + zeilen) oben = auswahl - zeilen + 1;
    }
};

void ListeZeichnen(Videospeicher& v, const Dialogkasten& k, const Liste& l, const Palette& pal) {
    for (int i = 0; i < l.zeilen; ++i) {
        const int n = l.oben + i;
        const int y = k.y1 + 1 + i;
        const std::uint8_t attr = n == l.auswahl ? pal.markierung : pal.pulldown;
        FlaecheFuellen(v, k.x1 + 1, y, k.x2 - 1, y, attr);
        if (n < l.Anzahl()) TextAusgeben(v, k.x1 + 2, y, l.namen[static_cast<std::size_t>(n)], attr);
    }
    // Arrows on the right frame when names lie above or below the visible part.
    v.SetzeZelle(k.x2, k.y1 + 1, l.oben > 0 ? 0x18 : 0xBA, pal.rahmen);
    v.SetzeZelle(k.x2, k.y2 - 1, l.oben + l.zeilen < l.Anzahl() ? 0x19 : 0xBA, pal.rahmen);
}

// Starts at the name after the highlighted one and wraps round, so the highlighted name is tried
// last: with 5 names and auswahl 3 the order is 4, 0, 1, 2, 3. Without a match the highlight
// stays.
int NaechsterMitBuchstabe(const Liste& l, std::uint8_t zeichen) {
    const std::uint8_t gross = Grossbuchstabe(zeichen);
    for (int k = 1; k <= l.Anzahl(); ++k) {
        const int i = (l.auswahl + k) % l.Anzahl();
        const std::string& n = l.namen[static_cast<std::size_t>(i)];
        if (!n.empty() && Grossbuchstabe(static_cast<std::uint8_t>(n[0])) == gross) return i;
    }
    return l.auswahl;
}

// A key in the list: true when the list ends (gewaehlt tells whether by a choice).
bool ListenTaste(Liste& l, Taste t, bool& gewaehlt) {
    if (t == tasten::Esc) return true;
    // Assigns, not compares: it records the choice and ends the list in one step.
    if (t == tasten::Enter) return gewaehlt = true;
    if (t == tasten::Hoch) l.Gehe(l.auswahl - 1);
    else if (t == tasten::Runter) l.Gehe(l.auswahl + 1);
    else if (t == tasten::BildHoch) l.Gehe(l.auswahl - l.zeilen);
    else if (t == tasten::BildRunter) l.Gehe(l.auswahl + l.zeilen);
    else if (t == tasten::Pos1) l.Gehe(0);
    else if (t == tasten::Ende) l.Gehe(l.Anzahl() - 1);
    else if (t.zeichen > ' ') l.Gehe(NaechsterMitBuchstabe(l, t.zeichen));
    return false;
}
}  // namespace

std::vector<std::string> PassendeDateien(std::string_view muster) {
    std::vector<std::string> namen;
    Dateisuche suche;
    if (suche.Erste(muster, 0)) {
        do {
            if ((suche.Eintrag().attribut & AttrArchiv) != 0) namen.push_back(suche.Eintrag().name);
        } while (suche.Naechste());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::string DateiAuswahl(Kit& kit, std::string_view muster, std::string_view titel) {
    // The temporary vector lives until the inner call has returned, so the list may refer to it
    // throughout.
    return DateiAuswahl(kit, PassendeDateien(muster), titel);
}

std::string DateiAuswahl(Kit& kit, const std::vector<std::string>& namen, std::string_view titel) {
    // Gehe and the letter search both rely on at least one name.
    if (namen.empty()) return std::string(KeineAuswahl);
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    const std::string ueberschrift = titel.empty() ? std::string("Datei auswählen"_cp) : std::string(titel);

    std::size_t breiteste = ueberschrift.size() + 2;
    for (const auto& n : namen) breiteste = std::max(breiteste, n.size());
    // The 4 extra columns hold the frame and one blank on each side. Names of 12 and a heading of
    // 20 characters give 20 + 2 + 4 = 26.
    const int breite = std::min(static_cast<int>(breiteste) + 4, BildschirmSpalten);
    Liste l{namen, std::min(static_cast<int>(namen.size()), ZeilenHoechstens)};

    const Bildausschnitt statuszeile = BereichSichern(v, 1, BildschirmZeilen, BildschirmSpalten, BildschirmZeilen);
    FlaecheFuellen(v, 1, BildschirmZeilen, BildschirmSpalten, BildschirmZeilen, pal.statuszeile);
    TextAusgeben(v, 2, BildschirmZeilen, "↑↓ Bild↑↓ Pos1 Ende: blättern   Enter: auswählen   Esc: Abbruch"_cp,
                 pal.statuszeile);
    const Dialogkasten k = KastenOeffnen(v, breite, l.zeilen + 2, 0, 0, pal.pulldown, pal.rahmen, ueberschrift);
    // Clicks are passed over while the mouse cursor is off, so it is switched on for the list and
    // the caller's state is kept for the end.
    const bool mauszeiger = kit.mauszeiger;
    MauszeigerEin(kit);

    bool gewaehlt = false;
    for (bool fertig = false; !fertig;) {
        ListeZeichnen(v, k, l, pal);
        const Ereignis e = EreignisMitTakt(kit);
        if (e.art == Ereignis::Art::Ende) break;
        if (e.art == Ereignis::Art::Taste) fertig = ListenTaste(l, e.taste, gewaehlt);
        // Counts clicks strictly inside the frame. The first inner row is index oben: with oben 6,
        // a click on row y1 + 3 chooses index 8.
        if (e.art == Ereignis::Art::Maus && e.spalte > k.x1 && e.spalte < k.x2 && e.zeile > k.y1 && e.zeile < k.y2 &&
            l.oben + e.zeile - k.y1 - 1 < l.Anzahl()) {
            l.Gehe(l.oben + e.zeile - k.y1 - 1);
            fertig = gewaehlt = true;
        }
    }

    kit.mauszeiger = mauszeiger;
    KastenSchliessen(v, k);
    BereichZurueckschreiben(v, statuszeile);
    return gewaehlt ? namen[static_cast<std::size_t>(l.auswahl)] : std::string(KeineAuswahl);
}

}  // namespace vq
