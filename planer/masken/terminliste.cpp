/*
 * Shows the computed schedule page by page in a framed screen and hands a report of it to a text
 * file or the printer. The paging loop keeps one position in the Terminfolge: the page routine
 * draws from there and returns where it stopped, and the key pressed decides where the next page
 * starts. Screen, file and print run their readiness checks first, because these may recalculate
 * the schedule that is read afterwards. Choosing the file as print target leads into the same
 * routine as the direct file output.
 */
#include "planer/masken/terminliste.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "planer/kern/terminliste.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "planer/masken/feldlesen.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Normal = 15;
constexpr std::uint8_t Esc = 27;
constexpr std::uint8_t Invers = 0x70;
// With 17 list rows the activities fill rows 4 to 20. The bottom border is fixed at row 21, so a
// change to either value has to move the border too.
constexpr int ErsteListenzeile = 4;
// Where the key of the page loop is read: the blank row under the frame.
constexpr int TastenSpalte = 79, TastenZeile = 22;

void Senkrecht(Bildschirm& b, int y) {
    ZeichenSchreiben(b, 1, y, static_cast<std::uint8_t>("│"_cp[0]));
    ZeichenSchreiben(b, 80, y, static_cast<std::uint8_t>("│"_cp[0]));
}

// 78 characters from column 2 reach column 79 and leave columns 1 and 80 for the corners and
// junctions.
void Waagerecht(Bildschirm& b, int y) { TextSchreiben(b, 2, y, Normal, Zeichenkette(78, "─"_cp[0])); }

void RahmenZeigen(Bildschirm& b) {
    Senkrecht(b, 2);
    for (int y = ErsteListenzeile; y < ErsteListenzeile + ListenZeilen; ++y) Senkrecht(b, y);
    ZeichenSchreiben(b, 1, 3, static_cast<std::uint8_t>("├"_cp[0]));
    ZeichenSchreiben(b, 80, 3, static_cast<std::uint8_t>("┤"_cp[0]));
    Waagerecht(b, 3);
    Waagerecht(b, 21);
    ZeichenSchreiben(b, 1, 21, static_cast<std::uint8_t>("└"_cp[0]));
    ZeichenSchreiben(b, 80, 21, static_cast<std::uint8_t>("┘"_cp[0]));
    // This blanks row 22, where the legend begins, so the frame has to be drawn before the legend.
    TextSchreiben(b, 1, 22, Normal, Zeichenkette(79, ' '));
}

void ListenbildZeigen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    BerichtsseiteZeigen(pl, 18, "    Termin-Liste anzeigen");
    RahmenZeigen(b);
    TextSchreiben(b, 2, 2, Normal, " Nr. Bezeichnung         Dauer      FAZ      FEZ        SAZ      SEZ    Puffer");
    TextSchreiben(b, 1, 22, Normal, "FAZ = früh. Anfangszeitpkt.   FEZ = früh. Endzeitpunkt"_cp);
    TextSchreiben(b, 1, 23, Normal, "SAZ = spät. Anfangszeitpkt.   SEZ = spät. Endzeitpunkt"_cp);
    TextSchreiben(b, 1, 24, Invers, "Aktivität"_cp);
    TextSchreiben(b, 11, 24, Normal, "= kritischer Weg    PgUp & PgDn = blättern"_cp);
    TextSchreiben(b, 65, 24, Normal, "Esc = Abbruch");
}

// Page down, Page up or Esc.
Feldende BlaetterTaste(Bildschirm& b) {
    // Other exit codes are dropped and the key is read again, so the paging loop has just three
    // results to handle.
    for (;;) {
        std::string text;
        const Feldende status = FeldLesen(b, TastenSpalte, TastenZeile, 1, Feldart::Tastenleser, text);
        if (status == Feldende::BildRunter || status == Feldende::BildHoch || status == Feldende::Abbruch)
            return status;
    }
}

// Preconditions of the file and the print: a date constraint and a schedule.
bool Druckbereit(Planer& pl) { return DatumVorgabeVorhanden(pl) && TermineBereit(pl); }

}  // namespace

std::size_t TerminlisteSeiteZeigen(Planer& pl, std::size_t start) {
    Bildschirm& b = pl.bildschirm;
    const std::size_t anzahl = pl.netz.Terminfolge.size();
    std::size_t k = start;
    for (int zeile = 0; zeile < ListenZeilen; ++zeile) {
        const int y = ErsteListenzeile + zeile;
        // Rows past the last activity are blanked, otherwise a short last page would still show
        // rows of the page before it.
        if (k >= anzahl) {
            TextSchreiben(b, 2, y, Normal, Zeichenkette(78, ' '));
            continue;
        }
        const Terminzeile z = TerminzeileAn(pl, k++);
        // A number wider than its cell (a damaged plan) must not run over the frame.
        TextSchreiben(b, 2, y, Normal, LinksBuendig(Bildschirmzeile(pl, z), 78));
        // The name is written again over its place in the row, so that a critical activity is
        // inverse there and nowhere else. It must follow the full row, which would overwrite the
        // highlight.
        TextSchreiben(b, BildschirmNamenspalte, y, z.Kritisch ? Invers : Normal, z.Bezeichnung);
    }
    return k;
}

void TerminlisteAnzeigen(Planer& pl) {
    if (!TermineBereit(pl)) return;
    ListenbildZeigen(pl);
    const std::size_t anzahl = pl.netz.Terminfolge.size();
    // The Terminfolge is a sequence of positions: a page is found by its
    // index, so paging never walks the chain from its start.
    std::size_t start = 0;
    for (;;) {
        // With 40 activities the pages start at 0, 17 and 34; the third returns 40, so Page down
        // goes back to 0. With exactly 34 the second page already returns 34 and wraps, so no
        // empty page appears.
        const std::size_t weiter = TerminlisteSeiteZeigen(pl, start);
        const Feldende taste = BlaetterTaste(pl.bildschirm);
        if (taste == Feldende::Abbruch) break;
        if (taste == Feldende::BildRunter) start = weiter >= anzahl ? 0 : weiter;
        // Back 34 activities from the one after a full page: the page before.
        else start = start >= ListenZeilen ? start - ListenZeilen : 0;
    }
}

void TerminlisteDatei(Planer& pl) {
    if (!Druckbereit(pl)) return;
    Bildschirm& b = pl.bildschirm;
    BerichtsseiteZeigen(pl, 19, "    Termin-Liste in ASCII-Datei");
    const std::uint8_t antwort = JaNeinFrage(b, "Mit Überschrift-Zeile (\"Nr. Bezeichnung\" usw.)?"_cp);
    // Esc leaves before anything is created; an answer other than J or Esc gives the file without
    // headings.
    if (antwort == Esc) return;
    const bool ueberschrift = antwort == 'J';
    const std::vector<std::string> zeilen =
        Dateizeilen(Terminlistenbericht(pl), BerichtFirmenzeilen(), DatumHeute(b), ueberschrift);
    TextdateiErstellen(pl, Terminlistendateiname(pl), zeilen);
}

void TerminlisteDrucken(Planer& pl) {
    if (!Druckbereit(pl)) return;
    BerichtsseiteZeigen(pl, 19, "    Termin-Liste drucken");
    switch (BerichtszielWaehlen(pl)) {
        // The file routine makes the readiness check again and draws its own page title, since it
        // can also be called directly.
        case Berichtsziel::Datei: TerminlisteDatei(pl); break;
        case Berichtsziel::Drucker: ListenberichtAufDrucker(pl, Terminlistenbericht(pl)); break;
        case Berichtsziel::Keines: break;
    }
}

}  // namespace vq
