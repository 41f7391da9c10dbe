#include "verzeichnis/verzeichnisanzeige.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/cursor.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/feld.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Invers = 0x70;  // black on light grey
constexpr std::uint8_t Normal = 7;

// The list's output window: inside the frame, rows 1 to 25.
void ListenFenster(Bildschirm& b) { Fenster(b, 7, 1, 73, 25); }

// Both window edges belong to the window, hence the 1: the list's window from 7 to 73 is 67
// columns wide.
int FensterBreite(const Bildschirm& b) { return b.p.video.FensterX2() - b.p.video.FensterX1() + 1; }
int FensterHoehe(const Bildschirm& b) { return b.p.video.FensterY2() - b.p.video.FensterY1() + 1; }

// Writes text at a window position, cut at the window's right edge so that
// it never runs on into the next row or scrolls the window.
void SchreibeBei(Bildschirm& b, int x, int y, std::string_view text) {
    // Columns from x to the right edge, x included. At column 62 of the 67-wide list window 6 are
    // left.
    int platz = FensterBreite(b) - x + 1;
    // In the last row the last column stays empty, because a character written there would scroll
    // the window.
    if (y == FensterHoehe(b)) --platz;
    GeheZu(b, x, y);
    // Past the right edge the count is negative, and cast to an unsigned type it would let the
    // whole text through.
    Schreibe(b, text.substr(0, static_cast<std::size_t>(std::max(platz, 0))));
}

// --- the list --------------------------------------------------------------

void Ueberschrift(Verzeichnisprogramm& v) {
    const auto& e = v.einstellungen;
    const std::string vorn = "Inhaltsverzeichnis von ";
    SchreibeBei(v.b, 1, 2, LinksBuendig(vorn + UeberschriftPfad(e, 46 - vorn.size()), 46));
    SchreibeBei(v.b, 47, 2, RechtsBuendig(std::to_string(v.liste.Anzahl()), 10) + " Datei(en)");
    v.b.p.video.textAttribut = Invers;
    const struct {
        int spalte;
        std::string_view text;
    } spalten[] = {{1, "Dateiname"}, {16, "Attribut"}, {31, "Datum"}, {49, "Zeit"}, {62, "Größe"_cp}};
    for (const auto& s : spalten) SchreibeBei(v.b, s.spalte, 3, LinksBuendig(s.text, 19));
    SchreibeBei(v.b, 1, 24, "Scrollen mit Cursortasten     -    F1 = Hilfe    -     ESC = Ende ");
    AttributWeiss(v.b);
}

// Frame, heading and page of the list as it was read.
void ListenBildZeigen(Verzeichnisprogramm& v) {
    AttributWeiss(v.b);
    // BoxSchliessen() gets here with the window of a box still set, so the window is first opened
    // to the whole screen.
    Fenster(v.b, 1, 1, 80, 25);
    RahmenFenster(v.b, 6, 1, 74, 25);
    ListenFenster(v.b);
    Ueberschrift(v);
    ListenSeiteZeigen(v);
}

// The fields (screen coordinates): the list's key field beside the bottom
// line, and the parameter dialog's fields inside its frame.
constexpr Feld Tastenfeld{73, 24, 1, Feldart::Text};
constexpr Feld Pfadfeld{19, 4, 50, Feldart::Text};
constexpr Feld Maskenfeld{19, 5, 12, Feldart::Text};
constexpr Feld Sortierfeld{19, 6, 1, Feldart::Gross};
constexpr Feld Antwortfeld{20, 8, 1, Feldart::Gross};

// One key for the list, read through a one-character field beside the
// bottom line; a character typed there is wiped again.
Feldende ListenTaste(Verzeichnisprogramm& v) {
    std::string text;
    const Feldende ende = FeldBearbeiten(v.b, Tastenfeld, text);
    ZeichenSchreiben(v.b, Tastenfeld.x, Tastenfeld.y, ' ');
    return ende;
}

// Keys until Esc, or until the parameters were changed.
void Bedienen(Verzeichnisprogramm& v) {
    for (;;) {
        const Feldende code = ListenTaste(v);
        switch (code) {
            case Feldende::Abbruch: v.liste.ende = true; return;
            case Feldende::F2: ParameterEingabe(v); return;
            case Feldende::F1: AttributHilfe(v); break;
            case Feldende::F3: PlattenBelegung(v); break;
            default: break;
        }
        if (Blaettern(v.liste, code)) ListenSeiteZeigen(v);
    }
}

// --- boxes ------------------------------------------------------------------

void TasteAbwarten(Bildschirm& b) {
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(b, scan, zeichen);
}

// Closes a box: the screen under it comes back from its buffer, or, when
// none could be reserved, the box is wiped and the list drawn again.
void BoxSchliessen(Verzeichnisprogramm& v, const Bildschirmbereich& bereich) {
    if (!bereich.puffer.empty()) {
        BereichHerstellen(v.b, bereich);
        // The buffer brings back the characters but not the window, which is still the inside of
        // the box.
        ListenFenster(v.b);
        return;
    }
    // The list's frame covers columns 6 to 74, so redrawing it would leave the ends of an
    // 80-column box standing.
    for (int y = bereich.oben; y <= bereich.unten; ++y)
        TextSchreiben(v.b, bereich.links, y, Normal, Zeichenkette(bereich.rechts - bereich.links + 1, ' '));
    ListenBildZeigen(v);
}

// With a width, the lines are padded so that they cover longer text standing in the same rows.
void Zeilen(Bildschirm& b, int ab, std::initializer_list<std::string_view> zeilen, int breite = 0) {
    int y = ab;
    for (std::string_view z : zeilen) SchreibeBei(b, 1, y++, breite > 0 ? LinksBuendig(z, breite) : std::string(z));
}

// --- parameter dialog -----------------------------------------------------------

void PfadEingabe(Verzeichnisprogramm& v) {
    auto& e = v.einstellungen;
    const std::string bisher = AnzeigeText(e.pfad);
    std::string text = bisher;
    FeldBearbeiten(v.b, Pfadfeld, text);
    text = OhneEndLeerzeichen(text);
    if (text.empty()) {
        text = bisher;
        SchreibeBei(v.b, 14, 1, LinksBuendig(text, 50));
    }
    // A drive letter in front is dropped when the pattern is expanded:
    // there are no drives to select here.
    e.pfad = PfadBereinigen(NativerText(text, e.pfad));
    e.suchmuster = e.pfad + e.maske;
}

void MaskenEingabe(Verzeichnisprogramm& v) {
    auto& e = v.einstellungen;
    const std::string bisher = AnzeigeText(e.maske);
    std::string text = bisher;
    FeldBearbeiten(v.b, Maskenfeld, text);
    e.maske = MaskeBereinigen(NativerText(OhneEndLeerzeichen(text), e.maske));
    e.suchmuster = e.pfad + e.maske;
    // The whole mask in use, over all of a longer one shown before.
    const std::string neu = AnzeigeText(e.maske);
    const std::size_t breite = std::max({std::size_t{12}, bisher.size(), neu.size()});
    SchreibeBei(v.b, 14, 2, LinksBuendig(neu, static_cast<int>(breite)));
}

void SortierEingabe(Verzeichnisprogramm& v) {
    auto& e = v.einstellungen;
    Zeilen(v.b, 7,
           {"Sortierung:  N = Name", "             E = Extension (Dateinamen-Suffix)", "             D = Datum",
            "             G = Größe"_cp, ""},
           51);
    std::string text = e.sortierfolge != 0 ? std::string(1, e.sortierfolge) : std::string();
    FeldBearbeiten(v.b, Sortierfeld, text);
    e.sortierfolge = text.empty() ? 0 : text.front();
    SchreibeBei(v.b, 14, 3, Sortierbezeichnung(e.sortierfolge));
}

// The answer to "OK? J/N/P/D/S" as a capital (blank when none was typed).
char Antwort(Bildschirm& b) {
    Zeilen(b, 7,
           {"J = alles OK", "N = alles ändern"_cp, "P = Pfad-Name ändern"_cp, "D = Datei-Maske ändern"_cp,
            "S = Sortierung ändern"_cp},
           51);
    std::string text;
    FeldBearbeiten(b, Antwortfeld, text);
    return text.empty() ? ' ' : text.front();
}

}  // namespace

// Copies the box's area row by row into its buffer, packed without gaps. An empty buffer means
// that none was reserved, and nothing is saved.
void BereichSichern(Bildschirm& b, Bildschirmbereich& bereich) {
    if (bereich.puffer.empty()) return;
    // A screen cell has two bytes, character and attribute, and a full row of 80 cells has 160. An
    // area starting at column 5, row 3 begins at byte 2 * 160 + 4 * 2 = 328.
    const auto zeile = static_cast<std::size_t>((bereich.rechts - bereich.links + 1) * 2);
    std::uint8_t* ziel = bereich.puffer.data();
    for (int y = bereich.oben; y <= bereich.unten; ++y, ziel += zeile)
        std::memcpy(ziel, b.p.video.Bytes() + (y - 1) * 160 + (bereich.links - 1) * 2, zeile);
}

// The reverse of BereichSichern(); the edges must be the same as when the area was saved.
void BereichHerstellen(Bildschirm& b, const Bildschirmbereich& bereich) {
    if (bereich.puffer.empty()) return;
    const auto zeile = static_cast<std::size_t>((bereich.rechts - bereich.links + 1) * 2);
    const std::uint8_t* quelle = bereich.puffer.data();
    for (int y = bereich.oben; y <= bereich.unten; ++y, quelle += zeile)
        std::memcpy(b.p.video.Bytes() + (y - 1) * 160 + (bereich.links - 1) * 2, quelle, zeile);
    // The copy goes straight into video memory, past the writing functions, so the change has to
    // be marked by hand.
    b.p.video.geaendert = true;
}

void BereicheReservieren(Verzeichnisprogramm& v, std::uint32_t freierSpeicher) {
    for (Bildschirmbereich* bereich : {&v.parameterBereich, &v.hilfeBereich, &v.belegungBereich}) {
        // A box that does not fit is reported and left without a buffer, while the next may still
        // fit. The test also keeps the unsigned subtraction below from wrapping around.
        if (freierSpeicher < bereich->Groesse()) {
            Fehler(v.b, "Nur " + std::to_string(freierSpeicher) + " Bytes frei");
            BitteTaste(v.b);
            continue;
        }
        bereich->puffer.assign(bereich->Groesse(), 0);
        freierSpeicher -= static_cast<std::uint32_t>(bereich->Groesse());
    }
}

void Auflisten(Verzeichnisprogramm& v) {
    // The new list may be shorter than the old one, so paging starts over at the top.
    v.liste.obersteZeile = v.liste.gewuenschteZeile = 1;
    v.liste.ende = false;
    // Must come before the read, since the three parts used there are filled from the pattern
    // here.
    SuchmusterZerlegen(v.einstellungen);
    const auto& e = v.einstellungen;
    VerzeichnisLesen(v.liste, e.pfad + e.name + e.erweiterung, e.sortierfolge);
    ListenBildZeigen(v);
}

// What row 4 says when the list is empty: a missing or unreadable directory
// is told apart from one without matching entries.
std::string LeereListeText(const Verzeichnisliste& l) {
    if (l.verzeichnisFehlt) return "Verzeichnis nicht gefunden";
    if (l.lesefehler != 0) return "Verzeichnis nicht lesbar: " + FehlerText(l.lesefehler);
    return std::string("Keine Einträge"_cp);
}

void ListenSeiteZeigen(Verzeichnisprogramm& v) {
    const auto& l = v.liste;
    for (int i = 0; i < SeitenZeilen; ++i) {
        const int nummer = l.obersteZeile + i;
        GeheZu(v.b, 1, 4 + i);
        if (nummer <= l.Anzahl()) Schreibe(v.b, EintragsZeile(l.eintraege[static_cast<std::size_t>(nummer - 1)]));
        else ZeilenendeLoeschen(v.b);
    }
    if (l.Anzahl() == 0) SchreibeBei(v.b, 1, 4, LeereListeText(l));
}

void ParameterEingabe(Verzeichnisprogramm& v) {
    auto& e = v.einstellungen;
    Bildschirm& b = v.b;
    // The mask is joined from the parts in use, so the dialog also shows what was completed from
    // the command line.
    e.maske = e.name + e.erweiterung;
    CursorNormal(b);
    BereichSichern(b, v.parameterBereich);
    RahmenFenster(b, 5, 3, 75, 15);
    SchreibeBei(b, 1, 1, "Pfad-Name:   " + AnzeigeText(e.pfad));
    SchreibeBei(b, 1, 2, "Datei-Maske: " + AnzeigeText(e.maske));
    SchreibeBei(b, 1, 3, "Sortierung:  " + Sortierbezeichnung(e.sortierfolge));
    SchreibeBei(b, 1, 5, "OK? J/N/P/D/S ");
    for (;;) {
        const char antwort = Antwort(b);
        // An end request answers every field with Esc: leave as with J.
        if (antwort == 'J' || EndeAngefordert()) break;
        // N passes through all three inputs in this order. The mask input builds the pattern with
        // the path just entered.
        if (antwort == 'N' || antwort == 'P') PfadEingabe(v);
        if (antwort == 'N' || antwort == 'D') MaskenEingabe(v);
        if (antwort == 'N' || antwort == 'S') SortierEingabe(v);
    }
    BereichHerstellen(b, v.parameterBereich);
    ListenFenster(b);
    // The cursor was made visible for typing; in the list it stays hidden.
    b.p.video.cursorform = Cursorform::Versteckt;
}

void AttributHilfe(Verzeichnisprogramm& v) {
    BereichSichern(v.b, v.hilfeBereich);
    RahmenFenster(v.b, 1, 16, 80, 24);
    Zeilen(
        v.b, 1,
        {"Attribute:                            Funktionstasten:",
         "R = Read only (schreibgeschützt)      F1 = Hilfe"_cp,
         "H = Hidden (versteckte Datei)         F2 = Parameter-Eingabe",
         "S = System-Datei                      F3 = Platten-Belegung", "A = Archiv (normale Datei)", "D = Directory"});
    SchreibeBei(v.b, 50, 7, "Bitte Taste drücken"_cp);
    TasteAbwarten(v.b);
    BoxSchliessen(v, v.hilfeBereich);
}

void PlattenBelegung(Verzeichnisprogramm& v) {
    std::uint64_t frei = 0, gesamt = 0;
    const bool bekannt = PlattenPlatz(v.einstellungen.pfad, frei, gesamt);
    // The numbers end in column 72 of the box: from column 58 up to 999 GB,
    // further left for larger disks.
    const int breite = std::max(15, static_cast<int>(TausenderText(std::max(v.liste.summe, gesamt)).size()));
    const int spalte = 73 - breite;
    auto zahl = [&](std::uint64_t n) { return RechtsBuendig(TausenderText(n), breite) + " Bytes"; };
    auto platte = [&](std::uint64_t n) { return bekannt ? zahl(n) : RechtsBuendig("unbekannt", breite); };

    BereichSichern(v.b, v.belegungBereich);
    RahmenFenster(v.b, 1, 17, 80, 24);
    SchreibeBei(v.b, 1, 1, "Platten-Belegung:");
    SchreibeBei(v.b, 1, 2, LinksBuendig("  Directory " + AnzeigeText(v.einstellungen.pfad), spalte - 1));
    SchreibeBei(v.b, spalte, 2, zahl(v.liste.summe));
    SchreibeBei(v.b, 1, 3, "  gesamte Platte ");
    SchreibeBei(v.b, spalte, 3, platte(gesamt));
    SchreibeBei(v.b, 1, 4, "  davon belegt ");
    SchreibeBei(v.b, spalte, 4, platte(gesamt - std::min(frei, gesamt)));
    SchreibeBei(v.b, 1, 5, "        frei");
    SchreibeBei(v.b, spalte, 5, platte(frei));
    SchreibeBei(v.b, 50, 6, "Bitte Taste drücken"_cp);
    TasteAbwarten(v.b);
    BoxSchliessen(v, v.belegungBereich);
}

int VerzeichnisProgramm(Bildschirm& b, const std::vector<std::string>& argumente) {
    return VerzeichnisProgramm(b, argumente, SpeicherFrei());
}

int VerzeichnisProgramm(Bildschirm& b, const std::vector<std::string>& argumente, std::uint32_t freierSpeicher) {
    Verzeichnisprogramm v(b);
    v.einstellungen.suchmuster = SuchmusterAusKommandozeile(argumente);
    // Reserving can show notices and wait for keys, so it comes before the first list, which is
    // then drawn over them.
    BereicheReservieren(v, freierSpeicher);
    const Cursorform gemerkt = b.p.video.cursorform;
    b.p.video.cursorform = Cursorform::Versteckt;
    while (!v.liste.ende) {
        Auflisten(v);
        Bedienen(v);
    }
    // Both ways out of the loop's last round leave the list's window set, so the cursor goes to
    // the left end of row 25 inside that window.
    b.p.video.cursorform = gemerkt;
    GeheZu(b, 1, 25);
    return 0;
}

}  // namespace vq
