/*
 * Edits the predecessors of the current activity in a fixed grid of cells, where 0 means an empty
 * cell. Loading splits the activity's predecessors into those that fit the grid and a remainder,
 * and each rebuild of the links joins both parts again. The main loop passes a cell index to the
 * edit routine and gets the next one back, until that index lies outside the grid. While the grid
 * is open a window of its own is set, and the previous bounds are put back at the end.
 */
#include "planer/masken/vorgaengerraster.hpp"

#include <algorithm>
#include <array>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/cursor.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/aktivitaetenliste.hpp"
#include "planer/masken/feldlesen.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr int BereichX1 = 19, BereichY1 = 14, BereichX2 = 78, BereichY2 = 23;
constexpr int InfoSpalte = 31, InfoBreite = 45;
constexpr std::uint8_t Normal = 15, Markiert = 0x70;
constexpr std::uint32_t SpeicherFuerZuordnungen = 500;

// Cell k (0-based) of the grid in screen coordinates.
int ZellenSpalte(int k) { return 5 * (k % RasterSpalten + 1) + 15; }
// Cell 0 stands at column 20, row 14; each further cell in a row is 5 columns on, each grid row
// one screen row down.
int ZellenZeile(int k) { return k / RasterSpalten + 1 + 13; }

// State of one editing session; the plan and the cells are references, so changes reach the
// caller's cells directly.
struct Raster {
    Planer& pl;
    int pos;                // the activity
    std::int16_t hoechste;  // the highest number of the plan
    Vorgaengerzellen& z;
    bool infoGezeigt = false;

    Aktivitaet& akt() { return pl.netz.Aktivitaeten[static_cast<std::size_t>(pos)]; }
};

// The activity a number refers to in an info line (row 12 or 13).
void InfoZeigen(Raster& r, int zeile, std::int16_t nr) {
    Bildschirm& b = r.pl.bildschirm;
    // Nothing needs wiping until a first number has been shown. From then on the flag stays set
    // and each call clears its row, so that a 0 leaves it blank.
    if (r.infoGezeigt) TextSchreiben(b, InfoSpalte, zeile, Normal, Zeichenkette(InfoBreite, ' '));
    if (nr == 0) return;
    const int q = AktivitaetPosition(r.pl.netz, nr);
    TextSchreiben(b, InfoSpalte, zeile, Normal, RechtsBuendig(std::to_string(nr), 4));
    if (q != KeineAktivitaet)
        TextSchreiben(b, InfoSpalte + 5, zeile, Normal,
                      LinksBuendig(r.pl.netz.Aktivitaeten[static_cast<std::size_t>(q)].Bezeichnung, 20));
    r.infoGezeigt = true;
}

// The grid is left: its help and its info lines go, the cells stay.
void RasterSchliessen(Raster& r) {
    HilfefensterSchliessen(r.pl);
    for (const int zeile : {12, 13})
        TextSchreiben(r.pl.bildschirm, InfoSpalte, zeile, Normal, Zeichenkette(InfoBreite, ' '));
}

void ZelleSchreiben(Raster& r, int k) {
    const std::int16_t nr = r.z.zellen[static_cast<std::size_t>(k)];
    TextSchreiben(r.pl.bildschirm, ZellenSpalte(k), ZellenZeile(k), Normal,
                  nr == 0 ? std::string(4, ' ') : RechtsBuendig(std::to_string(nr), 4));
}

void Markieren(Raster& r, int k, std::uint8_t attribut) {
    AttributSetzen(r.pl.bildschirm, ZellenSpalte(k), ZellenZeile(k), 4, attribut);
}

void Neuaufbauen(Raster& r) {
    std::vector<std::int16_t> links(r.z.zellen.begin(), r.z.zellen.end());
    // The predecessors that did not fit the grid are appended, otherwise a change to one cell
    // would drop them from the plan. Empty cells go along as 0.
    links.insert(links.end(), r.z.weitere.begin(), r.z.weitere.end());
    VorgaengerNeuAufbauen(r.pl.netz, r.akt().Nr, links);
}

// A number entered into cell k: checked, stored in the cell and, when the
// cell changed, the links rebuilt.
void Uebernehmen(Raster& r, int k, std::int16_t nr) {
    std::int16_t& zelle = r.z.zellen[static_cast<std::size_t>(k)];
    const std::int16_t alt = zelle;
    if (nr == alt) return;
    // A 0 skips the check and empties the cell. A number the check answers with Null empties it
    // too, unlike one that would close a cycle, which leaves the old number standing.
    switch (nr == 0 ? Vorgaengerpruefung::Null : VorgaengerPruefen(r.pl, r.pos, nr, r.hoechste)) {
        case Vorgaengerpruefung::Null: zelle = 0; break;
        case Vorgaengerpruefung::Zyklus: break;  // refused: the cell keeps its number
        case Vorgaengerpruefung::Ueberpruefen:
            Warnung(r.pl.bildschirm, "Bitte überprüfen Sie die Vorgänger des Vorgängers!"_cp);
            zelle = nr;
            break;
        case Vorgaengerpruefung::Angenommen: zelle = nr; break;
    }
    if (zelle != alt) Neuaufbauen(r);
}

// Edits cell k; gives the next cell, or RasterZellen when the grid ends.
int ZelleBearbeiten(Raster& r, int k) {
    Planer& pl = r.pl;
    Videospeicher& v = pl.bildschirm.p.video;
    const std::int16_t zelle = r.z.zellen[static_cast<std::size_t>(k)];
    Markieren(r, k, Markiert);
    InfoZeigen(r, 13, zelle);
    std::string eingabe = zelle == 0 ? std::string() : std::to_string(zelle);
    // The field is read in window coordinates while the text is written in screen coordinates:
    // with the window starting at column 19, row 14, cell 0 at 20, 14 becomes 2, 1.
    const int x = ZellenSpalte(k) - v.FensterX1() + 1, y = ZellenZeile(k) - v.FensterY1() + 1;
    TextSchreiben(pl.bildschirm, ZellenSpalte(k), ZellenZeile(k), Markiert, LinksBuendig(eingabe, 4));
    HilfethemaSetzen(pl, hilfethema::VorgaengerRaster);
    const std::uint8_t attribut = v.textAttribut;
    // The input field is to appear marked like its cell, so the current attribute is swapped for
    // the read and put back directly after it.
    v.textAttribut = Markiert;
    Feldende status = FeldLesen(pl, x, y, 4, Feldart::Ganzzahl, eingabe, Feldstart::LeerMoeglich);
    v.textAttribut = attribut;
    const std::string text = OhneEndLeerzeichen(eingabe);
    // Confirming a field that holds only blanks or dots enters nothing: a filled cell keeps its
    // number and the cursor goes right, an empty one ends the grid. Deleting takes an explicit 0.
    if (status == Feldende::Fertig && text.find_first_not_of(" .") == std::string::npos)
        status = zelle != 0 ? Feldende::Rechts : Feldende::Abbruch;
    int naechste = k;
    if (status == Feldende::Fertig) {
        int wert = 0;
        if (GanzzahlLesen(text, wert)) {
            // Four places hold at most 9999 and at least -999, so the narrowing loses nothing.
            const auto nr = static_cast<std::int16_t>(wert);  // four places of kind "I"
            // Row 12 keeps describing the number just entered or left, while row 13 shows the one
            // in the next cell.
            InfoZeigen(r, 12, nr);
            Uebernehmen(r, k, nr);
            naechste = k + 1;
        } else {
            // The next cell stays k, so the same cell is edited again.
            Fehler(pl.bildschirm, "Falsche Eingabe: " + text);  // the cell keeps its number
        }
    } else {
        InfoZeigen(r, 12, zelle);
        switch (status) {
            case Feldende::Hoch:
                if (k >= RasterSpalten) naechste = k - RasterSpalten;
                break;
            // Going down from the last row gives an index beyond the grid, which ends it, as does
            // stepping right from the last cell. Up in the first row and left in the first cell
            // stay put.
            case Feldende::Runter: naechste = k + RasterSpalten; break;
            case Feldende::Links:
                if (k > 0) naechste = k - 1;
                break;
            case Feldende::Rechts: naechste = k + 1; break;
            case Feldende::Abbruch: naechste = RasterZellen; break;
            default: break;
        }
    }
    // Rewrites the cell from its stored value, so that text which was refused or abandoned
    // disappears from the screen.
    ZelleSchreiben(r, k);
    Markieren(r, k, Normal);
    return naechste;
}

}  // namespace

Vorgaengerzellen VorgaengerzellenLaden(const Netzplan& n) {
    const std::vector<std::int16_t> vorgaenger =
        VorgaengerVon(n, n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Nr);
    Vorgaengerzellen z;
    // The first predecessors fill the cells in their order; what exceeds the grid goes to weitere
    // and is not shown, but is kept for the rebuild.
    const std::size_t imRaster = std::min(vorgaenger.size(), z.zellen.size());
    std::copy_n(vorgaenger.begin(), imRaster, z.zellen.begin());
    z.weitere.assign(vorgaenger.begin() + static_cast<std::ptrdiff_t>(imRaster), vorgaenger.end());
    return z;
}

void VorgaengerZeigen(Planer& pl, const Vorgaengerzellen& z) {
    for (int k = 0; k < RasterZellen; ++k) {
        const std::int16_t nr = z.zellen[static_cast<std::size_t>(k)];
        if (nr != 0)
            TextSchreiben(pl.bildschirm, ZellenSpalte(k) - 1, ZellenZeile(k), Normal,
                          RechtsBuendig(std::to_string(nr), 5));
    }
}

void VorgaengerRaster(Planer& pl, Vorgaengerzellen& z) {
    Bildschirm& b = pl.bildschirm;
    Netzplan& n = pl.netz;
    Videospeicher& v = b.p.video;
    StatuszeileSchreiben(pl, Statustext("", {21, 34, 50, 68}, "Esc Abbruch"));
    // Returns before the window is changed, so there is nothing to restore on this path.
    if (SpeicherFrei() < SpeicherFuerZuordnungen) {
        Meldung(b, 1, "Kein Speicherplatz für weitere Zuordnungen"_cp);
        return;
    }
    const int fx1 = v.FensterX1(), fy1 = v.FensterY1(), fx2 = v.FensterX2(), fy2 = v.FensterY2();
    HilfefensterSchliessen(pl);  // the help of an earlier field may lie over the cells
    AktivitaetenVerketten(n);
    const int letzte = LetzteAktivitaet(n);
    // The highest number is taken once, since editing predecessors does not change the activities'
    // own numbers.
    Raster r{pl, n.AktuelleAktivitaet, n.Aktivitaeten[static_cast<std::size_t>(letzte)].Nr, z, false};
    Fenster(b, BereichX1, BereichY1, BereichX2, BereichY2);
    for (int k = 0; k >= 0 && k < RasterZellen;) k = ZelleBearbeiten(r, k);
    RasterSchliessen(r);
    CursorVerstecken(b);
    // Both flags are set whenever the grid was opened, even if no cell changed.
    n.DatenGeaendert = true;
    n.ErfassungGeaendert = true;
    Fenster(b, fx1, fy1, fx2, fy2);
}

}  // namespace vq
