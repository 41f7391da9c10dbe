#include "planer/masken/neueaktivitaeten.hpp"

#include <charconv>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/aktivitaetenliste.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "planer/masken/zeilenbearbeitung.hpp"
#include "plattform/cp437.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::uint32_t SpeicherFuerAktivitaeten = 200;
constexpr int NummerSpalte = 1, NameSpalte = 6, DauerSpalte = 28;

struct Zeile {
    std::int16_t nummer = 0;
    std::int16_t dauer = 0;
};

// The screen's own state: what its list shows and the entry row's texts.
struct Neueingabe {
    Planer& pl;
    Listennummern nummern;
    std::string name;   // the name field, up to 20 characters
    std::string dauer;  // the duration field
};

int Cursorzeile(const Planer& pl) { return pl.bildschirm.p.video.CursorY(); }

void Schreiben(Planer& pl, int spalte, std::string_view text) {
    GeheZu(pl.bildschirm, spalte, Cursorzeile(pl));
    Schreibe(pl.bildschirm, text);
}

// The row's number; none (0) when all numbers are in use.
void NummerSchreiben(Neueingabe& s, std::int16_t nummer) { ListennummerSchreiben(s.pl, s.nummern, nummer); }

// True when a new activity can get a number at all; else the notice.
bool NummerFrei(Planer& pl) {
    if (NummerVorschlagen(pl.netz) != 0) return true;
    Meldung(pl.bildschirm, 1, "Alle Aktivitäten-Nummern\rvon 1 bis 9999 sind vergeben."_cp);
    return false;
}

// The entry row's fields at their screen columns; their row is the cursor's line.
constexpr Feld Nummernfeld{ListeX1 + NummerSpalte - 1, 0, 4, Feldart::Ganzzahl, hilfethema::Nummer};
constexpr Feld Namensfeld{ListeX1 + NameSpalte - 1, 0, 20, Feldart::Text, hilfethema::Bezeichnung};
constexpr Feld Dauerfeld{ListeX1 + DauerSpalte - 1, 0, 4, Feldart::Ganzzahl, hilfethema::Dauer};

// An entry field of the row at the cursor's line, its text shown first.
Feldende Eingeben(Planer& pl, Feld f, std::string& text) {
    Schreiben(pl, f.x - ListeX1 + 1, LinksBuendig(text, f.breite));
    f.y = ListeY1 + Cursorzeile(pl) - 1;
    return FeldBearbeiten(pl, f, text);
}

// Changes the row's number (left arrow on the name's first character):
// asked until it is 1 to 9999; Esc keeps the number it had.
void NummerAendern(Neueingabe& s, Zeile& z) {
    Planer& pl = s.pl;
    Schreiben(pl, NameSpalte, Zeichenkette(20, ' '));
    for (;;) {
        std::string text = std::to_string(z.nummer);
        const Feldende status = Eingeben(pl, Nummernfeld, text);
        int wert = 0;
        if (status == Feldende::Abbruch ||
            (GanzzahlLesen(text, wert) && wert >= KleinsteNummer && wert <= GroessteNummer)) {
            if (status != Feldende::Abbruch) z.nummer = static_cast<std::int16_t>(wert);
            break;
        }
        Fehler(pl.bildschirm, "Aktivitäten-Nr. nur von 1 bis 9999"_cp);
    }
    StatuszeileSchreiben(pl, KorrekturStatus());
    NummerSchreiben(s, z.nummer);
}

enum class Feldfolge { Weiter, Zurueck, Abbruch };

// The duration: asked until it is a whole number from 0 to 9999.
Feldfolge DauerErfassen(Neueingabe& s, Zeile& z) {
    Planer& pl = s.pl;
    for (;;) {
        const Feldende status = Eingeben(pl, Dauerfeld, s.dauer);
        if (status == Feldende::Abbruch) return Feldfolge::Abbruch;
        int wert = 0;
        if (!GanzzahlLesen(s.dauer, wert) || wert < 0 || wert > GroessteNummer) {
            Fehler(pl.bildschirm, "Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen");
            continue;
        }
        StatuszeileSchreiben(pl, KorrekturStatus());
        if (status != Feldende::Fertig) return Feldfolge::Zurueck;
        z.dauer = static_cast<std::int16_t>(wert);
        Schreiben(pl, DauerSpalte, RechtsBuendig(std::to_string(z.dauer), 4));
        Listenvorschub(pl, s.nummern);
        return Feldfolge::Weiter;
    }
}

// One row: name and duration, with the excursions of the name field.
// False when the row was abandoned with Esc.
bool ZeileErfassen(Neueingabe& s, Zeile& z) {
    Planer& pl = s.pl;
    for (;;) {
        const Feldende status = Eingeben(pl, Namensfeld, s.name);
        // What follows redraws the list: a help window over it goes first.
        if (status != Feldende::Fertig) HilfefensterSchliessen(pl);
        switch (status) {
            case Feldende::Runter:
            case Feldende::Hoch:
                ZeileBearbeiten(pl, s.nummern, status);
                NummerSchreiben(s, z.nummer);
                break;
            case Feldende::BildHoch:
                AktivitaetenZeigen(pl, s.nummern, listenmodus::Zurueck);
                NummerSchreiben(s, z.nummer);
                break;
            case Feldende::BildRunter:
                AktivitaetenZeigen(pl, s.nummern, listenmodus::Weiter);
                NummerSchreiben(s, z.nummer);
                break;
            case Feldende::Links: NummerAendern(s, z); break;
            case Feldende::Abbruch: return false;
            case Feldende::Fertig:
                if (!NummerFrei(pl)) break;  // the plan is full: the list can still be corrected
                if (z.nummer == 0) {         // a number became free in the row editing
                    z.nummer = NummerVorschlagen(pl.netz);
                    NummerSchreiben(s, z.nummer);
                }
                s.name = OhneEndLeerzeichen(s.name);
                switch (DauerErfassen(s, z)) {
                    case Feldfolge::Weiter: return true;
                    case Feldfolge::Abbruch: return false;
                    case Feldfolge::Zurueck: break;
                }
                break;
            default: break;  // any other key: the name field again
        }
    }
}

void Anlegen(Neueingabe& s, const Zeile& z) {
    Planer& pl = s.pl;
    Netzplan& n = pl.netz;
    const Neuanlage neu = AktivitaetAnlegen(n, z.nummer, s.name, z.dauer);
    if (neu.vergeben)
        Meldung(pl.bildschirm, 1,
                "Sie haben eine Aktivitäten-Nr. gewählt,\rdie bereits vergeben war. Das Programm\r"
                "nimmt die ursprünglich vorgeschlagene Nr."_cp);
    if (neu.nr != z.nummer) {  // the row just ended shows the number it got
        const int zeile = Cursorzeile(pl);
        GeheZu(pl.bildschirm, NummerSpalte, zeile - 1);
        ListennummerSchreiben(pl, s.nummern, neu.nr);
        GeheZu(pl.bildschirm, NummerSpalte, zeile);
    }
    AktivitaetenVerketten(n);
}

}  // namespace

void NeueAktivitaeten(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    HilfefensterSchliessen(pl);
    b.Kopfzeile = "VQ-PLAN";  // the screen's own title follows from column 19
    ArbeitsflaecheLoeschen(b);
    b.p.video.textAttribut = 7;
    TextSchreiben(b, 19, 1, 7, "   Neueingabe Aktivität"_cp);
    if (SpeicherFrei() < SpeicherFuerAktivitaeten) {
        Meldung(b, 1, "Kein Speicherplatz für weitere Aktivitäten"_cp);
    } else {
        StatuszeileSchreiben(pl, KorrekturStatus());
        Neueingabe s{pl, {}, {}, {}};
        AktivitaetenZeigen(pl, s.nummern, listenmodus::Alle);
        for (;;) {
            Zeile z;
            z.nummer = NummerVorschlagen(pl.netz);
            NummerSchreiben(s, z.nummer);
            if (!ZeileErfassen(s, z)) break;
            Anlegen(s, z);
        }
        Schreiben(pl, 1, Zeichenkette(50, ' '));
    }
    HilfefensterSchliessen(pl);
    pl.netz.ErfassungGeaendert = true;
    Fenster(b, 1, 1, 80, 25);
    StatuszeileLoeschen(b);
}

}  // namespace vq
