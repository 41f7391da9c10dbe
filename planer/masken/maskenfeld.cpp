#include "planer/masken/maskenfeld.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

void MaskeBeginnen(Planer& pl, std::string_view titel) {
    Bildschirm& b = pl.bildschirm;
    b.Kopfzeile = "VQ-PLAN";  // the project selection leaves its own header text behind
    ArbeitsflaecheLoeschen(b);
    Fenster(b, 1, 1, 80, 25);
    b.p.video.textAttribut = MaskeNormal;
    TextSchreiben(b, 19, 1, MaskeInvers, titel);
}

void MaskenStatuszeile(Planer& pl, std::string_view text) {
    TextSchreiben(pl.bildschirm, 1, 25, MaskeInvers, LinksBuendig(text, 80));
}

std::int16_t FeldEingeben(Planer& pl, int thema, int x, int y, int breite, char art, std::string& text,
                          std::int16_t start) {
    Bildschirm& b = pl.bildschirm;
    auto& v = b.p.video;
    TextSchreiben(b, x, y, MaskeInvers, LinksBuendig(text, breite));
    GeheZu(b, x - v.FensterX1() + 1, y - v.FensterY1() + 1);
    const std::uint8_t attribut = v.textAttribut;
    v.textAttribut = MaskeInvers;
    std::int16_t status = start;
    EingabeMitHilfe(pl, thema, text, breite, art, status);
    // The help window goes before the screen below it changes: closing it
    // puts back what it covered.
    HilfefensterSchliessen(pl);
    v.textAttribut = attribut;
    text = OhneEndLeerzeichen(text);
    TextSchreiben(b, x, y, MaskeNormal, LinksBuendig(text, breite));
    return status;
}

int AktivitaetErfragen(Planer& pl, int thema, int x, int y) {
    Bildschirm& b = pl.bildschirm;
    std::string text;
    MaskenStatuszeile(pl, " Nummer der Aktivität eingeben  │ F1 Hilfe  │ Esc Ende"_cp);
    for (;;) {
        const std::int16_t status = FeldEingeben(pl, thema, x, y, 4, 'I', text);
        if (status == eingabecode::Abbruch) return KeineAktivitaet;
        if (status != eingabecode::Fertig || text.empty()) continue;
        int nr = 0;
        if (!GanzzahlLesen(text, nr) || nr < -GroessteNummer || nr > GroessteNummer) {
            Fehler(b, "Falsche Eingabe: " + text);
            continue;
        }
        const int pos = AktivitaetSuchen(pl.netz, static_cast<std::int16_t>(nr));
        if (pos != KeineAktivitaet) return pos;
        Meldung(b, 1, std::string("Die Aktivität Nr. "_cp) + std::to_string(nr) + "\rgibt es in diesem Projekt nicht.");
    }
}

}  // namespace vq
