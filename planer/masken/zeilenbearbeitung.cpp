/*
 * Drives a highlight bar over the activity list and opens the activity under it on Enter. A loop
 * takes the bar off its line, applies one step, paints the bar on the resulting line and reads the
 * next step. The first step comes from the exit code of the field the user left, the later ones
 * from keys or clicks. Steps inside the window change only the line number; the others make
 * AktivitaetenZeigen draw another part of the list, and nummern then tells which activity a line
 * stands for.
 */
#include "planer/masken/zeilenbearbeitung.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/aktivitaetdialog.hpp"
#include "planer/masken/aktivitaetenliste.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Text attributes: 15 is bright white on black, 0x70 black on light grey.
constexpr std::uint8_t Normal = 15, Balken = 0x70;

enum class Schritt { Hoch, Runter, BildHoch, BildRunter, Anfang, Ende, Eingabe, Abbruch };

// The bar's keys.
struct Balkentaste {
    Taste taste;
    Schritt schritt;
};
constexpr Balkentaste Balkentasten[] = {
    {tasten::Pos1, Schritt::Anfang}, {tasten::Hoch, Schritt::Hoch},     {tasten::BildHoch, Schritt::BildHoch},
    {tasten::Ende, Schritt::Ende},   {tasten::Runter, Schritt::Runter}, {tasten::BildRunter, Schritt::BildRunter},
};

// The next key of the bar, or a click on the status line.
Schritt SchrittLesen(Planer& pl) {
    // Anything that is no step is swallowed here, so the caller gets only steps. The end of the
    // input counts as Esc, otherwise the loop would never finish.
    for (;;) {
        const Ereignis e = EreignisMitUhr(pl.bildschirm);
        if (e.art == Ereignis::Art::Ende) return Schritt::Abbruch;
        if (e.art == Ereignis::Art::Maus) {
            // The click areas belong to the status line that ZeileBearbeiten writes: its first 20
            // columns act as Enter, column 68 and beyond as Esc.
            if (e.zeile == 25 && e.spalte >= 1 && e.spalte <= 20) return Schritt::Eingabe;
            if (e.zeile == 25 && e.spalte >= 68) return Schritt::Abbruch;
            continue;
        }
        if (e.art != Ereignis::Art::Taste) continue;
        if (e.taste.zeichen == tasten::Enter.zeichen) return Schritt::Eingabe;
        if (e.taste.zeichen == tasten::Esc.zeichen) return Schritt::Abbruch;
        // Extended keys only: the keypad's digits carry the same scan codes.
        for (const Balkentaste& b : Balkentasten)
            if (e.taste == b.taste) return b.schritt;
    }
}

void BalkenSetzen(Planer& pl, int zeile, std::uint8_t attribut) {
    AttributSetzen(pl.bildschirm, ListeX1, ListeY1 + zeile - 1, ListeX2 - ListeX1 + 1, attribut);
}

// Moves the bar (window line 1-20) by one step of the list.
void Bewegen(Planer& pl, Listennummern& nummern, Schritt s, int& zeile, int eingangX, int eingangY) {
    Videospeicher& v = pl.bildschirm.p.video;
    switch (s) {
        case Schritt::BildHoch:
            AktivitaetenZeigen(pl, nummern, listenmodus::Zurueck);
            zeile = 1;
            break;
        case Schritt::BildRunter:
            v.GeheZu(eingangX, eingangY);
            AktivitaetenZeigen(pl, nummern, listenmodus::Weiter);
            break;
        case Schritt::Anfang: AktivitaetenZeigen(pl, nummern, listenmodus::Anfang); break;
        case Schritt::Ende: AktivitaetenZeigen(pl, nummern, listenmodus::Alle); break;
        case Schritt::Hoch:
            if (zeile > 1) --zeile;
            else AktivitaetenZeigen(pl, nummern, listenmodus::EineZurueck);
            break;
        case Schritt::Runter:
            if (zeile < ListenZeilen) {
                ++zeile;
            } else {
                // The next activity comes in below; the bar stays on it.
                AktivitaetenZeigen(pl, nummern, listenmodus::EineWeiter);
                zeile = std::max(1, v.CursorY() - 1);
            }
            break;
        case Schritt::Eingabe:
        case Schritt::Abbruch: break;
    }
}

}  // namespace

void ZeileBearbeiten(Planer& pl, Listennummern& nummern, Feldende eingangscode) {
    Bildschirm& b = pl.bildschirm;
    Videospeicher& v = b.p.video;
    // Window and cursor are noted before anything else is opened or closed, because they are put
    // back at the end and cy is also the bar's starting line.
    const int fx1 = v.FensterX1(), fy1 = v.FensterY1(), fx2 = v.FensterX2(), fy2 = v.FensterY2();
    const int cx = v.CursorX(), cy = v.CursorY();
    HilfefensterSchliessen(pl);
    StatuszeileSchreiben(pl, Statustext("\x1b\xd9 Zeile bearbeiten", {21, 34, 50, 68}, "Esc Abbruch"));

    int zeile = cy;
    // Every exit code other than Hoch starts with a step down.
    Schritt s = eingangscode == Feldende::Hoch ? Schritt::Hoch : Schritt::Runter;
    for (;;) {
        // The old line must lose the bar before Bewegen changes zeile; afterwards its number is
        // gone and the highlight would stay behind.
        BalkenSetzen(pl, zeile, Normal);
        Bewegen(pl, nummern, s, zeile, cx, cy);
        BalkenSetzen(pl, zeile, Balken);
        s = SchrittLesen(pl);
        if (s == Schritt::Eingabe || s == Schritt::Abbruch) break;
    }
    // The search runs only after Enter, and Enter on a line whose number finds no activity opens
    // nothing.
    if (s == Schritt::Eingabe && AktivitaetSuchen(pl.netz, nummern.An(zeile)) != KeineAktivitaet)
        AktivitaetBearbeiten(pl);

    // The window comes first: cx and cy were read while it was in force.
    Fenster(b, fx1, fy1, fx2, fy2);
    GeheZu(b, cx, cy);
    StatuszeileSchreiben(pl, KorrekturStatus());
    // The page the bar was on, with the activity just edited on its line
    // (counting back one step from after it would push the last one off).
    SeiteWiederZeigen(pl, nummern);
    pl.netz.DatenGeaendert = true;
    pl.netz.ErfassungGeaendert = true;
}

}  // namespace vq
