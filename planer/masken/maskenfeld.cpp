/*
 * Sets up an entry screen and runs its single fields. MaskeBeginnen prepares the screen, then
 * FeldEingeben edits one field at a time and puts the caller's text attribute back afterwards.
 * AktivitaetErfragen builds on it and repeats the field until the number belongs to an activity of
 * pl.netz or the user presses Esc.
 */
#include "planer/masken/maskenfeld.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

void MaskeBeginnen(Planer& pl, std::string_view titel) {
    Bildschirm& b = pl.bildschirm;
    b.Kopfzeile = "VQ-PLAN";  // the project selection leaves its own header text behind
    // Clearing draws the header line from Kopfzeile, so the header text is set before it and the
    // title written after it.
    ArbeitsflaecheLoeschen(b);
    Fenster(b, 1, 1, 80, 25);
    b.p.video.textAttribut = MaskeNormal;
    TextSchreiben(b, 19, 1, MaskeInvers, titel);
}

void MaskenStatuszeile(Planer& pl, std::string_view text) {
    TextSchreiben(pl.bildschirm, 1, 25, MaskeInvers, LinksBuendig(text, 80));
}

Feldende FeldEingeben(Planer& pl, const Feld& f, std::string& text, Feldstart start) {
    Bildschirm& b = pl.bildschirm;
    auto& v = b.p.video;
    FeldZeigen(b, f, MaskeInvers, text);
    const std::uint8_t attribut = v.textAttribut;
    v.textAttribut = MaskeInvers;
    const Feldende ende = FeldBearbeiten(pl, f, text, start);
    // The help window goes before the screen below it changes: closing it
    // puts back what it covered.
    HilfefensterSchliessen(pl);
    v.textAttribut = attribut;
    // Trimmed before the last display, so that the screen shows the same text the caller gets.
    text = OhneEndLeerzeichen(text);
    FeldZeigen(b, f, MaskeNormal, text);
    return ende;
}

int AktivitaetErfragen(Planer& pl, int thema, int x, int y) {
    Bildschirm& b = pl.bildschirm;
    std::string text;
    MaskenStatuszeile(pl, " Nummer der Aktivität eingeben  │ F1 Hilfe  │ Esc Ende"_cp);
    for (;;) {
        const Feldende ende = FeldEingeben(pl, {x, y, 4, Feldart::Ganzzahl, thema}, text);
        if (ende == Feldende::Abbruch) return KeineAktivitaet;
        // Arrow keys and an empty field bring the field back without a message.
        if (ende != Feldende::Fertig || text.empty()) continue;
        int nr = 0;
        // The range is tested before the cast to std::int16_t below, which would otherwise turn a
        // number like 70000 into 4464. Negative numbers within the range pass and are left to the
        // search.
        if (!GanzzahlLesen(text, nr) || nr < -GroessteNummer || nr > GroessteNummer) {
            Fehler(b, "Falsche Eingabe: " + text);
            continue;
        }
        const int pos = AktivitaetSuchen(pl.netz, static_cast<std::int16_t>(nr));
        if (pos != KeineAktivitaet) return pos;
        // The loop goes on with the text unchanged, so the unknown number can be corrected in the
        // field.
        Meldung(b, 1, std::string("Die Aktivität Nr. "_cp) + std::to_string(nr) + "\rgibt es in diesem Projekt nicht.");
    }
}

}  // namespace vq
