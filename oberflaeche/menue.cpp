/*
 * Builds the menu bar from a menu table and runs the modal loop in which the user moves through
 * its pull-downs. Building cuts the table at its title records into pull-downs with fixed bar
 * columns; drawing and hit-testing both rely on these columns and on one shared calculation of the
 * box position. The loop saves the screen, then repeatedly restores it, draws the open menu and
 * passes the next event to a key or click handler. These handlers either change the open state or
 * end the menu with a result.
 */
#include "oberflaeche/menue.hpp"

#include <algorithm>

#include "oberflaeche/kit.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {
constexpr std::size_t LabelHoechstens = 40;
constexpr std::size_t HilfeHoechstens = 80;
constexpr int ErsteTitelspalte = 2;
constexpr std::size_t EintraegeHoechstens = BildschirmZeilen - 4;  // the box fits into rows 2-23

// The test for > 0 is needed because 0 also leaves no remainder; the separator and end ids are
// ruled out by it too.
bool IstTitel(std::int16_t nummer) { return nummer > 0 && nummer % 100 == 0; }
bool Waehlbar(const Menuepunkt& m) { return m.Nummer != MenueTrennlinie; }

Menuepunkt Gekuerzt(const Menuepunkt& m) {
    return {m.Nummer, m.Text.substr(0, LabelHoechstens), m.Hilfetext.substr(0, HilfeHoechstens)};
}

// Writes a label with its hotkey letter marked.
void LabelSchreiben(Videospeicher& v, int x, int y, std::string_view label, std::uint8_t attr, std::uint8_t kennAttr) {
    // The column advances only for characters that are written. Only the first "#" is a mark:
    // "A#b#c" shows "Ab#c" with the b highlighted. MenueText drops the same single "#", so
    // measured and drawn widths agree.
    int spalte = x;
    bool nachRaute = false, rauteGesehen = false;
    for (const char c : label) {
        if (c == '#' && !rauteGesehen) {
            nachRaute = rauteGesehen = true;
            continue;
        }
        v.SetzeZelle(spalte++, y, static_cast<std::uint8_t>(c), nachRaute ? kennAttr : attr);
        nachRaute = false;
    }
}

int InnereBreite(const Pulldown& m) {
    std::size_t b = 0;
    for (const auto& e : m.eintraege) b = std::max(b, MenueText(e.Text).size());
    return static_cast<int>(b);
}

struct Kastenlage {
    int x1, y1, x2, y2;
};

Kastenlage Lage(const Pulldown& m) {
    const int breite = InnereBreite(m) + 4;  // frame and a blank on each side
    const int anzahl = static_cast<int>(m.eintraege.size());
    Kastenlage k{m.spalte, 2, m.spalte + breite - 1, 2 + anzahl + 1};
    // A box that would pass the right edge moves left until it ends there. On 80 columns, a title
    // at 70 with a box 19 wide would end at 88, so the box becomes 62 to 80. The max keeps x1 on
    // the screen.
    if (k.x2 > BildschirmSpalten) {
        k.x1 = std::max(1, BildschirmSpalten - breite + 1);
        k.x2 = k.x1 + breite - 1;
    }
    return k;
}

int ErsterWaehlbarer(const Pulldown& m) {
    for (std::size_t i = 0; i < m.eintraege.size(); ++i)
        if (Waehlbar(m.eintraege[i])) return static_cast<int>(i);
    return -1;
}

int LetzterWaehlbarer(const Pulldown& m) {
    for (std::size_t i = m.eintraege.size(); i-- > 0;)
        if (Waehlbar(m.eintraege[i])) return static_cast<int>(i);
    return -1;
}

// Next selectable entry from e in direction schritt, wrapping around.
int Weiter(const Pulldown& m, int e, int schritt) {
    const int n = static_cast<int>(m.eintraege.size());
    // A negative e means that the pull-down has no selectable entry, so there is nothing to move
    // to.
    if (e < 0 || n == 0) return e;
    for (int k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 5, e = 0 and schritt = -1, -1 % 5 is -1, and (-1 + 5) % 5 gives 4, the last entry. As k
        // runs up to n, a lone selectable entry finds itself again.
        const int i = ((e + schritt * k) % n + n) % n;
        if (Waehlbar(m.eintraege[static_cast<std::size_t>(i)])) return i;
    }
    return e;
}

void PulldownZeichnen(Videospeicher& v, const Pulldown& m, int markiert, const Palette& pal) {
    if (m.eintraege.empty()) return;
    const Kastenlage k = Lage(m);
    FlaecheFuellen(v, k.x1, k.y1, k.x2, k.y2, pal.pulldown);
    RahmenZeichnen(v, k.x1, k.y1, k.x2, k.y2, pal.rahmen);
    // The number of inner rows equals the number of entries, because Lage derives y2 from it; the
    // index therefore stays inside eintraege.
    for (int i = 0; i < k.y2 - k.y1 - 1; ++i) {
        const Menuepunkt& e = m.eintraege[static_cast<std::size_t>(i)];
        const int y = k.y1 + 1 + i;
        if (!Waehlbar(e)) {
            // The line fills the inside of the row, and the two cells after it replace the frame's
            // sides by CP437 tees, so that the separator joins the frame.
            FlaecheFuellen(v, k.x1 + 1, y, k.x2 - 1, y, pal.rahmen, 0xC4);
            v.SetzeZelle(k.x1, y, 0xC3, pal.rahmen);
            v.SetzeZelle(k.x2, y, 0xB4, pal.rahmen);
            continue;
        }
        const bool hell = i == markiert;
        const std::uint8_t attr = hell ? pal.markierung : pal.pulldown;
        // Filling the whole inner row first makes the highlight span the box and not just the
        // letters of the label.
        FlaecheFuellen(v, k.x1 + 1, y, k.x2 - 1, y, attr);
        LabelSchreiben(v, k.x1 + 2, y, e.Text, attr, hell ? pal.markierungKennung : pal.pulldownKennung);
    }
}

void HilfezeileZeigen(Videospeicher& v, std::string_view text, const Palette& pal) {
    FlaecheFuellen(v, 1, BildschirmZeilen, BildschirmSpalten, BildschirmZeilen, pal.statuszeile);
    TextAusgeben(v, 1, BildschirmZeilen, text, pal.statuszeile);
}

// The state of an open menu: which pull-down, which entry (-1: none).
struct Offen {
    int menue = 0;
    int eintrag = -1;
};

void Zeichnen(Kit& kit, const Bildausschnitt& vorher, const Offen& o) {
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    const Pulldown& m = kit.leiste.menues[static_cast<std::size_t>(o.menue)];
    // Going back to the saved screen first wipes the previous pull-down, which may have stood
    // elsewhere or been larger. It also brings back the old row 1, so the bar has to be drawn
    // after it.
    BereichZurueckschreiben(v, vorher);
    MenueleisteZeichnen(kit, o.menue);
    PulldownZeichnen(v, m, o.eintrag, pal);
    // Without a selected entry the help text of the title is shown instead.
    const Menuepunkt& hilfe = o.eintrag >= 0 ? m.eintraege[static_cast<std::size_t>(o.eintrag)] : m.titel;
    HilfezeileZeigen(v, hilfe.Hilfetext, pal);
}

void Wechseln(const Menueleiste& l, Offen& o, int menue) {
    const int n = static_cast<int>(l.menues.size());
    // Wraps at both ends: with 4 menus, -1 becomes 3 and 4 becomes 0.
    o.menue = (menue % n + n) % n;
    o.eintrag = ErsterWaehlbarer(l.menues[static_cast<std::size_t>(o.menue)]);
}

Ereignis Befehl(int nummer) {
    Ereignis r;
    r.art = Ereignis::Art::Menuebefehl;
    r.kommando = nummer;
    return r;
}

Ereignis Gewaehlt(const Pulldown& m, int eintrag) {
    // A pull-down without a selectable entry returns the id of its title, so a title alone can act
    // as a command.
    return Befehl(eintrag >= 0 ? m.eintraege[static_cast<std::size_t>(eintrag)].Nummer : m.titel.Nummer);
}

// The selectable entries whose hotkey letter is the typed character, in order.
std::vector<int> MitKennbuchstabe(const Pulldown& m, std::uint8_t zeichen) {
    const std::uint8_t gross = Grossbuchstabe(zeichen);
    std::vector<int> treffer;
    for (std::size_t i = 0; i < m.eintraege.size(); ++i) {
        const Menuepunkt& e = m.eintraege[i];
        if (Waehlbar(e) && Kennbuchstabe(e.Text) != 0 && Grossbuchstabe(Kennbuchstabe(e.Text)) == gross)
            treffer.push_back(static_cast<int>(i));
    }
    return treffer;
}

// A key in an open menu. Gives true with the result when the menu ends.
bool TasteImMenue(const Menueleiste& l, Offen& o, Taste t, Ereignis& r) {
    const Pulldown& m = l.menues[static_cast<std::size_t>(o.menue)];
    // r is left as the caller prepared it, which is the result for a menu closed without a choice.
    if (t == tasten::Esc || t == tasten::F(10)) return true;
    if (t == tasten::Enter) {
        r = Gewaehlt(m, o.eintrag);
        return true;
    }
    // Alt+letter is tested before plain letters; MenueZuAltTaste accepts only keys whose character
    // is 0, so the two cases cannot overlap.
    if (t == tasten::Links) Wechseln(l, o, o.menue - 1);
    else if (t == tasten::Rechts) Wechseln(l, o, o.menue + 1);
    else if (t == tasten::Hoch) o.eintrag = Weiter(m, o.eintrag, -1);
    else if (t == tasten::Runter) o.eintrag = Weiter(m, o.eintrag, 1);
    else if (t == tasten::Pos1) o.eintrag = ErsterWaehlbarer(m);
    else if (t == tasten::Ende) o.eintrag = LetzterWaehlbarer(m);
    else if (const int alt = MenueZuAltTaste(l, t); alt >= 0) Wechseln(l, o, alt);
    else if (t.zeichen != 0) {
        const std::vector<int> treffer = MitKennbuchstabe(m, t.zeichen);
        if (treffer.size() == 1) {
            r = Gewaehlt(m, treffer.front());
            return true;
        }
        // A letter that several entries carry moves to the next of them; Enter runs it.
        if (!treffer.empty()) {
            // treffer is in ascending order, so upper_bound finds the first match after the
            // current entry. With matches 1, 4, 6 the selection goes from 4 to 6, and from 6 back
            // to 1.
            const auto danach = std::upper_bound(treffer.begin(), treffer.end(), o.eintrag);
            o.eintrag = danach != treffer.end() ? *danach : treffer.front();
        }
    }
    return false;
}

// A click in an open menu. Gives true with the result when the menu ends.
bool KlickImMenue(const Menueleiste& l, Offen& o, int x, int y, Ereignis& r) {
    if (y == 1) {
        const int t = TitelBeiSpalte(l, x);
        if (t < 0) return true;
        Wechseln(l, o, t);
        return false;
    }
    const Pulldown& m = l.menues[static_cast<std::size_t>(o.menue)];
    // An empty pull-down has no box on the screen, so a click below the bar can only mean outside.
    if (m.eintraege.empty()) return true;
    const Kastenlage k = Lage(m);
    if (x < k.x1 || x > k.x2 || y < k.y1 || y > k.y2) return true;
    if (x == k.x1 || x == k.x2 || y == k.y1 || y == k.y2) return false;  // the frame
    // The first entry lies one row under the top frame: y = k.y1 + 1 gives index 0. The frame test
    // above keeps i within the entries.
    const int i = y - k.y1 - 1;
    if (!Waehlbar(m.eintraege[static_cast<std::size_t>(i)])) return false;
    r = Gewaehlt(m, i);
    return true;
}
}  // namespace

std::string MenueText(std::string_view label) {
    std::string s(label);
    if (const auto p = s.find('#'); p != std::string::npos) s.erase(p, 1);
    return s;
}

std::uint8_t Kennbuchstabe(std::string_view label) {
    const auto p = label.find('#');
    // A "#" as the last character has no letter after it and counts as no hotkey.
    if (p == std::string_view::npos || p + 1 >= label.size()) return 0;
    return static_cast<std::uint8_t>(label[p + 1]);
}

bool MenueAnmelden(Menueleiste& leiste, const Menuetabelle& tabelle, std::size_t titel) {
    if (titel >= tabelle.size() || !IstTitel(tabelle[titel].Nummer)) return false;
    Pulldown m;
    m.titel = Gekuerzt(tabelle[titel]);
    // The entries end at the end record, at the next title or with the table itself, so a missing
    // end record does no harm.
    for (std::size_t i = titel + 1; i < tabelle.size(); ++i) {
        const std::int16_t n = tabelle[i].Nummer;
        if (n == MenueEnde || IstTitel(n)) break;
        m.eintraege.push_back(Gekuerzt(tabelle[i]));
    }
    // A separator at the start or end has nothing to separate.
    while (!m.eintraege.empty() && !Waehlbar(m.eintraege.back())) m.eintraege.pop_back();
    while (!m.eintraege.empty() && !Waehlbar(m.eintraege.front())) m.eintraege.erase(m.eintraege.begin());
    if (m.eintraege.size() > EintraegeHoechstens) m.eintraege.resize(EintraegeHoechstens);
    // Titles stand side by side without a gap: the first starts at column 2, and with "#Datei" it
    // is 5 + 2 = 7 wide, so the next starts at 9.
    m.spalte = leiste.menues.empty() ? ErsteTitelspalte : leiste.menues.back().spalte + leiste.menues.back().breite;
    m.breite = static_cast<int>(MenueText(m.titel.Text).size()) + 2;
    // The check comes before push_back, so a title that does not fit leaves the bar as it was.
    if (m.spalte + m.breite - 1 > BildschirmSpalten) return false;  // no room left on the bar
    leiste.menues.push_back(std::move(m));
    return true;
}

void MenueleisteAufbauen(Menueleiste& leiste, const Menuetabelle& tabelle) {
    leiste.menues.clear();
    // The result is not looked at: a title without room is left out, and a later, shorter one may
    // still be registered.
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (IstTitel(tabelle[i].Nummer)) MenueAnmelden(leiste, tabelle, i);
}

namespace {
// The bar's info text, ending before the last column, a blank clear of the titles.
void InfoSchreiben(Kit& kit) {
    const Menueleiste& l = kit.leiste;
    const int frei = l.menues.empty() ? 1 : l.menues.back().spalte + l.menues.back().breite + 1;
    // Counts the columns from frei up to the last but one: on 80 columns with frei = 50 these are
    // 50 to 79, which is 30.
    const int platz = BildschirmSpalten - 1 - frei + 1;
    if (l.info.empty() || platz <= 3) return;
    const std::string text = PfadGekuerzt(l.info, static_cast<std::size_t>(platz));
    // A text of 10 characters starts at 70 and ends at 79 on 80 columns, leaving the last one
    // blank.
    TextAusgeben(kit.p.video, BildschirmSpalten - static_cast<int>(text.size()), 1, text, AktuellePalette(kit).leiste);
}
}  // namespace

void MenueleisteZeichnen(Kit& kit, int markiert) {
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    FlaecheFuellen(v, 1, 1, BildschirmSpalten, 1, pal.leiste);
    for (std::size_t i = 0; i < kit.leiste.menues.size(); ++i) {
        const Pulldown& m = kit.leiste.menues[i];
        const bool hell = static_cast<int>(i) == markiert;
        const std::uint8_t attr = hell ? pal.markierung : pal.leiste;
        FlaecheFuellen(v, m.spalte, 1, m.spalte + m.breite - 1, 1, attr);
        LabelSchreiben(v, m.spalte + 1, 1, m.titel.Text, attr, hell ? pal.markierungKennung : pal.leisteKennung);
    }
    InfoSchreiben(kit);
}

void MenueleisteAktivieren(Kit& kit) {
    // A second call must not save again, or the drawn bar itself would be kept as the row to bring
    // back.
    if (kit.leiste.aktiv) return;
    kit.leiste.darunter = BereichSichern(kit.p.video, 1, 1, BildschirmSpalten, 1);
    kit.leiste.aktiv = true;
    MenueleisteZeichnen(kit);
}

void MenueleisteDeaktivieren(Kit& kit) {
    // Without this check a repeated call would write the old row over whatever has been drawn in
    // row 1 since.
    if (!kit.leiste.aktiv) return;
    BereichZurueckschreiben(kit.p.video, kit.leiste.darunter);
    kit.leiste.aktiv = false;
}

int TitelBeiSpalte(const Menueleiste& leiste, int spalte) {
    for (std::size_t i = 0; i < leiste.menues.size(); ++i) {
        const Pulldown& m = leiste.menues[i];
        // The upper bound is exclusive, because that column already belongs to the next title.
        if (spalte >= m.spalte && spalte < m.spalte + m.breite) return static_cast<int>(i);
    }
    return -1;
}

int MenueZuAltTaste(const Menueleiste& leiste, Taste taste) {
    if (taste.zeichen != 0 || taste.scan == 0) return -1;
    for (std::size_t i = 0; i < leiste.menues.size(); ++i) {
        const std::uint8_t k = Kennbuchstabe(leiste.menues[i].titel.Text);
        if (k != 0 && ScancodeVon(static_cast<char>(k)) == taste.scan) return static_cast<int>(i);
    }
    return -1;
}

Ereignis MenueBedienen(Kit& kit, int menue) {
    Ereignis r;
    // This is the result for every way of closing without a choice; the handlers change r only
    // when an entry is chosen.
    r.art = Ereignis::Art::Keins;
    if (kit.leiste.menues.empty()) return r;
    Videospeicher& v = kit.p.video;
    const Bildausschnitt vorher = BereichSichern(v, 1, 1, BildschirmSpalten, BildschirmZeilen);
    const Cursorform form = v.cursorform;
    v.cursorform = Cursorform::Versteckt;
    Offen o;
    Wechseln(kit.leiste, o, menue);
    // Every event leads to a new drawing, and events of other kinds than those tested merely keep
    // the menu open.
    for (bool fertig = false; !fertig;) {
        Zeichnen(kit, vorher, o);
        const Ereignis e = EreignisMitTakt(kit);
        if (e.art == Ereignis::Art::Ende) {
            r.art = Ereignis::Art::Ende;
            fertig = true;
        } else if (e.art == Ereignis::Art::Taste) {
            fertig = TasteImMenue(kit.leiste, o, e.taste, r);
        } else if (e.art == Ereignis::Art::Maus) {
            fertig = KlickImMenue(kit.leiste, o, e.spalte, e.zeile, r);
        }
    }
    // The saved picture includes the bar and the help line, so the highlighted title and the help
    // text vanish together with the box.
    BereichZurueckschreiben(v, vorher);
    v.cursorform = form;
    return r;
}

}  // namespace vq
