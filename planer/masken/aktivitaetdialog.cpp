#include "planer/masken/aktivitaetdialog.hpp"

#include <algorithm>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/aktivitaetenliste.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "planer/masken/vorgaengerraster.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int X1 = 18, Y1 = 5, X2 = 79, Y2 = 24;
constexpr std::uint8_t Normal = 15;
constexpr int NameSpalte = 13, DauerSpalte = 41, WerteZeile = 3;
constexpr int DatumSpalte = 21, FruehZeile = 5, SpaetZeile = 6;

// The dialog's fields at their screen places (the window's column and row
// above, from its corner X1, Y1).
constexpr Feld NameFeld{X1 + NameSpalte - 1, Y1 + WerteZeile - 1, 20, Feldart::Text, hilfethema::DialogBezeichnung};
constexpr Feld DauerFeld{X1 + DauerSpalte - 1, Y1 + WerteZeile - 1, 4, Feldart::Ganzzahl, hilfethema::DialogDauer};
constexpr Feld FruehFeld{X1 + DatumSpalte - 1, Y1 + FruehZeile - 1, 10, Feldart::Datum, hilfethema::Datum};
constexpr Feld SpaetFeld{X1 + DatumSpalte - 1, Y1 + SpaetZeile - 1, 10, Feldart::Datum, hilfethema::Datum};
// The values are also added to and taken from VorgabeArt, where 0 means no constraint, 1 the
// earliest start, 2 the latest end and 3 both.
constexpr int Frueh = 1, Spaet = 2;  // kinds of date constraint

struct Dialog {
    Planer& pl;
    Vorgabenstand stand;
    std::string frueh, spaet;     // the date texts as shown (DD.MM.YYYY or empty)
    Vorgaengerzellen vorgaenger;  // as the predecessor area shows them
    Bildausschnitt darunter;

    Aktivitaet& akt() { return pl.netz.Aktivitaeten[static_cast<std::size_t>(pl.netz.AktuelleAktivitaet)]; }
    std::string& datum(int art) { return art == Frueh ? frueh : spaet; }
};

// Writes at a place of the dialog window in the normal attribute.
void Schreiben(Planer& pl, int x, int y, std::string_view text) {
    // x and y count from 1 within the window, while TextSchreiben takes screen positions. With the
    // window at column 18 and row 5, NameSpalte 13 and WerteZeile 3 land on column 30, row 7,
    // right under the label "Bezeichnung".
    Videospeicher& v = pl.bildschirm.p.video;
    TextSchreiben(pl.bildschirm, v.FensterX1() + x - 1, v.FensterY1() + y - 1, Normal, text);
}

std::string Vierstellig(int n) { return RechtsBuendig(std::to_string(n), 4); }

// The status line of a field: separators in columns 21, 34 and 50, the
// way back after them.
void FeldStatus(Planer& pl, std::string_view zurueck) {
    StatuszeileSchreiben(pl, Statustext("", {21, 34, 50}, zurueck));
}

// Works in screen positions, unlike Schreiben, so the labels here and the field columns above have
// to be moved together.
void Rahmen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    const std::string linie(X2 - X1 - 1, static_cast<char>(0xC4));
    TextSchreiben(b, X1, Y1, Normal, Cp437Text("┌"_cp) + linie + Cp437Text("┐"_cp));
    for (int y = Y1 + 1; y < Y2; ++y) {
        TextSchreiben(b, X1, y, Normal, "│"_cp);
        TextSchreiben(b, X2, y, Normal, "│"_cp);
    }
    for (const int y : {8, 11}) TextSchreiben(b, X1, y, Normal, Cp437Text("├"_cp) + linie + Cp437Text("┤"_cp));
    TextSchreiben(b, X1, Y2, Normal, Cp437Text("└"_cp) + linie + Cp437Text("┘"_cp));
    TextSchreiben(b, 20, 6, Normal, "Akt.-Nr.");
    TextSchreiben(b, 30, 6, Normal, "Bezeichnung");
    TextSchreiben(b, 58, 6, Normal, "Dauer");
    TextSchreiben(b, 20, 9, Normal, "frühester Beginn:"_cp);
    TextSchreiben(b, 20, 10, Normal, "spätestes Ende:"_cp);
    TextSchreiben(b, 20, 12, Normal, "Vorgänger:"_cp);
}

// The date of a constraint the activity has; a stored date that is
// missing takes the flag away.
void DatumLaden(Dialog& d, int art) {
    // Taking the flag away is a subtraction: with VorgabeArt 3 and no stored earliest start, 3 - 1
    // leaves 2, the latest end alone. The test for the flag comes first, since subtracting a flag
    // that is not set would give a wrong kind.
    Aktivitaet& a = d.akt();
    const bool hat = art == Frueh ? (a.VorgabeArt == 1 || a.VorgabeArt == 3) : a.VorgabeArt >= 2;
    if (!hat) return;
    const std::string anzeige = DatumAnzeige(VorgabeDatum(d.pl, a.Nr, art));
    if (anzeige == "..") {
        a.VorgabeArt = static_cast<std::uint8_t>(a.VorgabeArt - art);
        d.pl.netz.NeuBerechnen = true;
        d.stand.datumGeaendert = true;
        return;
    }
    d.datum(art) = anzeige;
}

// AktivitaetDialog: frame and labels over the list, the activity's values.
void Oeffnen(Dialog& d) {
    Planer& pl = d.pl;
    Bildschirm& b = pl.bildschirm;
    Aktivitaet& a = d.akt();
    HilfefensterSchliessen(pl);
    d.darunter = BereichSichern(b.p.video, X1, Y1, X2, Y2);
    Fenster(b, X1, Y1, X2, Y2);
    b.p.video.textAttribut = Normal;
    FensterLoeschen(b);
    Rahmen(pl);
    if (a.VorgabeArt > 3) a.VorgabeArt = 0;
    d.stand.nr = a.Nr;
    d.stand.gespeicherteArt = a.VorgabeArt;
    // The values stand before a notice about a missing date can cover the dialog.
    Schreiben(pl, 5, WerteZeile, Vierstellig(a.Nr));
    Schreiben(pl, NameSpalte, WerteZeile, a.Bezeichnung);
    Schreiben(pl, DauerSpalte, WerteZeile, Vierstellig(a.Dauer));
    DatumLaden(d, Frueh);
    DatumLaden(d, Spaet);
    Schreiben(pl, DatumSpalte, FruehZeile, d.frueh);
    Schreiben(pl, DatumSpalte, SpaetZeile, d.spaet);
    d.vorgaenger = VorgaengerzellenLaden(pl.netz);
    VorgaengerZeigen(pl, d.vorgaenger);
}

// An entry field of the dialog with its text shown first; gives how it was left.
Feldende Eingeben(Dialog& d, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal) {
    FeldZeigen(d.pl.bildschirm, f, Normal, text);
    return FeldBearbeiten(d.pl, f, text, start);
}

Feldende NameAendern(Dialog& d) {
    Planer& pl = d.pl;
    Aktivitaet& a = d.akt();
    FeldStatus(pl, "Esc = neue Aktivität"_cp);
    std::string eingabe = a.Bezeichnung;
    const Feldende status = Eingeben(d, NameFeld, eingabe);
    std::string name = OhneEndLeerzeichen(eingabe);
    if (status != Feldende::Fertig) name = a.Bezeichnung;
    if (name.empty() && !a.Bezeichnung.empty() && Meldung(pl.bildschirm, 2, "Bezeichnung löschen?"_cp) != 'J')
        name = a.Bezeichnung;
    Schreiben(pl, NameSpalte, WerteZeile, LinksBuendig(name, 20));
    if (name != a.Bezeichnung) {
        a.Bezeichnung = name;
        pl.netz.DatenGeaendert = true;
    }
    return status;
}

// The duration: asked until it is empty (unchanged) or 0 to 9999.
Feldende DauerAendern(Dialog& d) {
    Planer& pl = d.pl;
    Aktivitaet& a = d.akt();
    FeldStatus(pl, "Esc = Bezeichn.eingeben");
    std::string eingabe = std::to_string(a.Dauer);
    Feldende status = Feldende::Fertig;
    for (;;) {
        status = Eingeben(d, DauerFeld, eingabe);
        int wert = a.Dauer;
        if (status == Feldende::Abbruch) break;
        if (OhneEndLeerzeichen(eingabe).empty() ||
            (GanzzahlLesen(eingabe, wert) && wert >= 0 && wert <= GroessteNummer)) {
            if (wert != a.Dauer) {
                a.Dauer = static_cast<std::int16_t>(wert);
                pl.netz.DatenGeaendert = true;
                pl.netz.NeuBerechnen = true;
            }
            break;
        }
        Fehler(pl.bildschirm, "Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen");
    }
    Schreiben(pl, DauerSpalte, WerteZeile, Vierstellig(a.Dauer));
    return status;
}

// A date text of nothing but blanks and points is no date.
bool DatumLeer(std::string_view text) { return text.find_first_not_of(" .") == std::string_view::npos; }

// The field as the date field shows an empty date.
std::string Feldtext(const std::string& text) { return text.empty() ? "  .  .    " : text; }

// Asks the date until it is empty or a working day of the loaded calendar;
// a free day is moved to the next (earliest start) or previous (latest
// end) working day with the notice. Gives the exit code; any code but 0
// keeps the old date.
Feldende DatumErfragen(Dialog& d, int art, const std::string& alt) {
    Planer& pl = d.pl;
    std::string& text = d.datum(art);
    const int zeile = art == Frueh ? FruehZeile : SpaetZeile;
    for (;;) {
        std::string feld = Feldtext(text);
        const Feldende status = Eingeben(d, art == Frueh ? FruehFeld : SpaetFeld, feld, Feldstart::LeerMoeglich);
        text = feld;
        if (status != Feldende::Fertig) {
            text = alt;
            return status;
        }
        if (DatumLeer(text)) {
            text.clear();
            return status;
        }
        if (AnzeigedatumPruefen(pl, text)) return status;
        if (pl.Datumsstatus != DatumNachgeschlagen) continue;  // malformed: the error line says why
        // Only a free day of the loaded years is moved; a day outside them
        // stays in the field to be corrected.
        const bool imZeitraum = KalendertagnummerVon(pl, text) != 0;
        const std::string naechster = !imZeitraum    ? std::string()
                                      : art == Frueh ? NaechsterArbeitstag(pl, text)
                                                     : VorigerArbeitstag(pl, text);
        if (naechster.empty()) {
            Fehler(pl.bildschirm, pl.tage.AnzahlArbeitstage() == 0
                                      ? std::string("Kein Arbeitskalender geladen")
                                      : "Kein Arbeitstag im Bearbeitungszeitraum: " + text);
            continue;
        }
        const std::string getippt = text;
        text = naechster;
        Schreiben(pl, DatumSpalte, zeile, text);
        Meldung(pl.bildschirm, 1,
                "Datum " + getippt + " kein Arbeitstag,\r" +
                    Cp437Text(art == Frueh ? "nächster Arbeitstag angenommen"_cp
                                           : "vorhergehender Arbeitstag angenommen"_cp));
        return status;
    }
}

// FruehAnfangAendern and SpaetEndeAendern: the date, then its flag.
Feldende DatumAendern(Dialog& d, int art) {
    Planer& pl = d.pl;
    Netzplan& n = pl.netz;
    Aktivitaet& a = d.akt();
    FeldStatus(pl, art == Frueh ? "Esc = Dauer eingeben"_cp : "Esc = früh.Anf. eingeben"_cp);
    std::string& text = d.datum(art);
    if (text == "..") text.clear();
    const std::string alt = text;
    const Feldende status = DatumErfragen(d, art, alt);
    if (status == Feldende::Fertig && text.empty() && !alt.empty() &&
        Meldung(pl.bildschirm, 2, "Datum löschen?"_cp) != 'J')
        text = alt;
    const int zeile = art == Frueh ? FruehZeile : SpaetZeile;
    Schreiben(pl, DatumSpalte, zeile, Zeichenkette(10, ' '));
    Schreiben(pl, DatumSpalte, zeile, text);
    if (text != alt) {
        n.DatenGeaendert = true;
        n.NeuBerechnen = true;
        if (!alt.empty()) d.stand.datumGeaendert = true;
    }
    const std::uint8_t vorher = a.VorgabeArt;
    const bool gesetzt = art == Frueh ? (vorher == 1 || vorher == 3) : vorher >= 2;
    if (text.size() == 10 && !gesetzt) a.VorgabeArt = static_cast<std::uint8_t>(vorher + art);
    if (text.empty()) {
        if (gesetzt) a.VorgabeArt = static_cast<std::uint8_t>(vorher - art);
        d.stand.datumGeaendert = true;
    }
    if (a.VorgabeArt != vorher) n.NeuBerechnen = true;
    return status;
}

// VorgabenSpeichern; a refused 71st constraint empties both dates.
void Speichern(Dialog& d) {
    // With any other result the dates stay as shown. After a refusal the texts are emptied along
    // with the screen, so the next save does not offer the same dates again.
    if (VorgabenSpeichern(d.pl, d.akt(), d.stand, d.frueh, d.spaet) != Vorgabenspeicherung::Voll) return;
    d.frueh.clear();
    d.spaet.clear();
    Schreiben(d.pl, DatumSpalte, FruehZeile, Zeichenkette(10, ' '));
    Schreiben(d.pl, DatumSpalte, SpaetZeile, Zeichenkette(10, ' '));
}

enum class Feldwahl { Name, Dauer, Frueh, Spaet };

// The fields from F2 (name) or F3 (earliest start), each Esc one field
// back. False when Esc in the name field leaves the dialog.
bool FelderBearbeiten(Dialog& d, Feldwahl feld) {
    for (;;) {
        switch (feld) {
            case Feldwahl::Name:
                if (NameAendern(d) == Feldende::Abbruch) return false;
                feld = Feldwahl::Dauer;
                break;
            case Feldwahl::Dauer:
                if (DauerAendern(d) != Feldende::Abbruch) return true;
                feld = Feldwahl::Name;
                break;
            case Feldwahl::Frueh: {
                const Feldende status = DatumAendern(d, Frueh);
                Speichern(d);
                feld = status != Feldende::Fertig ? Feldwahl::Dauer : Feldwahl::Spaet;
                break;
            }
            case Feldwahl::Spaet: {
                const Feldende status = DatumAendern(d, Spaet);
                Speichern(d);
                if (status == Feldende::Fertig) return true;
                feld = Feldwahl::Frueh;
                break;
            }
        }
    }
}

void AktivitaetLoeschen(Planer& pl) {
    Netzplan& n = pl.netz;
    if (Meldung(pl.bildschirm, 2, "Sind Sie sicher,\rdaß diese Aktivität\rgelöscht werden soll?"_cp) == 'J') {
        if (!ArbeitsmittelEntfernen(pl, n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Nr)) {
            // Its resources could not be read: they would stay behind under its number.
            Meldung(pl.bildschirm, 1, "Die Aktivität wird nicht gelöscht."_cp);
        } else {
            n.NeuBerechnen = true;
            Meldung(pl.bildschirm, 1, "Diese Aktivität wird gelöscht!"_cp);
            AktivitaetEntfernen(n, n.AktuelleAktivitaet);
        }
    }
    AktivitaetenVerketten(n);
    n.DatenGeaendert = true;
    n.ErfassungGeaendert = true;
    StatuszeileLoeschen(pl.bildschirm);
}

enum class Funktion { Name, Datum, Vorgaenger, Loeschen, Ende };

Funktion FunktionstasteLesen(Planer& pl) {
    for (;;) {
        const Ereignis e = EreignisMitUhr(pl.bildschirm);
        if (e.art == Ereignis::Art::Ende) return Funktion::Ende;
        if (e.art == Ereignis::Art::Taste) {
            if (e.taste.zeichen == tasten::Esc.zeichen) return Funktion::Ende;
            if (e.taste.zeichen != 0) continue;
            if (e.taste == tasten::F(2)) return Funktion::Name;
            if (e.taste == tasten::F(3)) return Funktion::Datum;
            if (e.taste == tasten::F(4)) return Funktion::Vorgaenger;
            if (e.taste == tasten::F(9)) return Funktion::Loeschen;
        } else if (e.art == Ereignis::Art::Maus && e.zeile == 25) {
            if (e.spalte <= 20) return Funktion::Name;
            if (e.spalte >= 22 && e.spalte <= 33) return Funktion::Datum;
            if (e.spalte >= 34 && e.spalte <= 48) return Funktion::Vorgaenger;
            if (e.spalte >= 50 && e.spalte <= 66) return Funktion::Loeschen;
            if (e.spalte >= 68) return Funktion::Ende;
        }
    }
}

// The function-key loop; returns when the dialog is left.
void Funktionstasten(Dialog& d) {
    Planer& pl = d.pl;
    for (;;) {
        StatuszeileSchreiben(pl, " F2 Bezeichn./Dauer │ F3 Datum   │ F4 Vorgänger  │ F9 Akt. löschen │ Esc Abbruch"_cp);
        switch (FunktionstasteLesen(pl)) {
            case Funktion::Name:
                if (!FelderBearbeiten(d, Feldwahl::Name)) return;
                break;
            case Funktion::Datum:
                if (!FelderBearbeiten(d, Feldwahl::Frueh)) return;
                break;
            case Funktion::Vorgaenger: VorgaengerRaster(pl, d.vorgaenger); break;
            case Funktion::Loeschen: AktivitaetLoeschen(pl); return;
            case Funktion::Ende: return;
        }
    }
}

}  // namespace

void AktivitaetBearbeiten(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    Videospeicher& v = b.p.video;
    const int fx1 = v.FensterX1(), fy1 = v.FensterY1(), fx2 = v.FensterX2(), fy2 = v.FensterY2();
    const std::uint8_t attribut = v.textAttribut;
    Dialog d{pl, {}, {}, {}, {}, {}};
    Oeffnen(d);
    Funktionstasten(d);
    HilfefensterSchliessen(pl);
    BereichZurueckschreiben(v, d.darunter);
    v.Fenster(fx1, fy1, fx2, fy2);
    v.textAttribut = attribut;
}

}  // namespace vq
