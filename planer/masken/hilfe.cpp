#include "planer/masken/hilfe.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/programmstart.hpp"

namespace vq {

namespace {

constexpr std::size_t ZeileHoechstens = 80;
constexpr std::size_t SchluesselLaenge = 5;
constexpr std::uint8_t Esc = tasten::Esc.zeichen;
constexpr std::uint8_t Doppelstrich = 205;  // ═
constexpr std::uint8_t Braun = 6;
constexpr std::string_view Weiterfrage = "Tastendruck = weiter; Esc = Ende";
constexpr int Weiterbreite = 33;  // from column x2 - 33 inside the bottom frame

// The lines of a text file (CR LF or LF; a last line without an end counts
// too), each cut at 80 characters as the line buffer holds them.
std::vector<std::string> TextZeilen(std::string_view inhalt) {
    std::vector<std::string> zeilen;
    while (!inhalt.empty()) {
        const auto lf = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, lf);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.emplace_back(zeile.substr(0, ZeileHoechstens));
        if (lf == std::string_view::npos) break;
        inhalt.remove_prefix(lf + 1);
    }
    return zeilen;
}

bool Marke(std::string_view zeile) { return !zeile.empty() && zeile[0] == '!'; }
bool Dateiende(const Hilfezustand& h) { return h.Naechste >= h.Zeilen.size(); }

// HilfeZeileLesen: the next line; a marker line gives the topic key.
void ZeileLesen(Hilfezustand& h) {
    h.Zeile = Dateiende(h) ? std::string() : h.Zeilen[h.Naechste++];
    if (Marke(h.Zeile)) h.Themenschluessel = h.Zeile.substr(0, SchluesselLaenge);
}

void VonVorn(Hilfezustand& h) {
    h.Naechste = 0;
    ZeileLesen(h);
}

bool DateiOeffnen(Hilfezustand& h) {
    std::string inhalt;
    if (!DateiLesen(h.Hilfedatei, inhalt)) return false;
    h.Zeilen = TextZeilen(inhalt);
    h.HilfedateiOffen = true;
    VonVorn(h);
    return true;
}

// A two-digit number of the marker line at (1-based) character pos; -1 when none.
int Zweistellig(std::string_view zeile, std::size_t pos) {
    if (zeile.size() < pos + 1) return -1;
    int wert = 0;
    for (std::size_t i = pos - 1; i <= pos; ++i) {
        const char c = zeile[i];
        if (c == ' ' && i == pos - 1) continue;
        if (c < '0' || c > '9') return -1;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

// The frame of the marker line; false when it is no frame on the screen
// with an inside of at least two columns and two rows.
bool Rahmen(std::string_view zeile, Hilfezustand& h) {
    const int x1 = Zweistellig(zeile, 7), y1 = Zweistellig(zeile, 10);
    const int x2 = Zweistellig(zeile, 13), y2 = Zweistellig(zeile, 16);
    if (x1 < 1 || y1 < 1 || x2 > BildschirmSpalten || y2 > BildschirmZeilen || x2 < x1 + 3 || y2 < y1 + 3) return false;
    h.x1 = x1;
    h.y1 = y1;
    h.x2 = x2;
    h.y2 = y2;
    return true;
}

// Steps 4 to 6: the current line is the topic's marker afterwards, or the
// notice has been shown.
bool ThemaSuchen(Planer& pl) {
    Hilfezustand& h = pl.hilfe;
    if (!Marke(h.Zeile) || h.Themenschluessel > h.Hilfethema) VonVorn(h);
    while (!Dateiende(h) && !(Marke(h.Zeile) && h.Themenschluessel >= h.Hilfethema)) ZeileLesen(h);
    if (h.Themenschluessel > h.Hilfethema || Dateiende(h) || !Marke(h.Zeile)) {
        Meldung(pl.bildschirm, 1, "Hilfe-Text nicht gefunden");
        return false;
    }
    if (!Rahmen(h.Zeile, h)) {
        Meldung(pl.bildschirm, 1, "Hilfe-Text nicht lesbar:\r" + h.Zeile);
        return false;
    }
    return true;
}

// A line of the topic at the cursor, cut at the window's width; the
// cursor stays on its row.
void TextzeileAusgeben(Videospeicher& v, std::string_view zeile) {
    const int breite = v.FensterX2() - v.FensterX1() + 1;
    const int x = v.CursorX(), y = v.CursorY();
    const int n = std::min(static_cast<int>(zeile.size()), breite - x + 1);
    for (int i = 0; i < n; ++i)
        v.SetzeZelle(v.AbsolutX() + i, v.AbsolutY(), static_cast<std::uint8_t>(zeile[static_cast<std::size_t>(i)]),
                     v.textAttribut);
    v.GeheZu(std::min(x + n, breite), y);
}

void UnterkanteZeichnen(Planer& pl) {
    const Hilfezustand& h = pl.hilfe;
    TextSchreiben(pl.bildschirm, h.x1 + 1, h.y2, pl.bildschirm.p.video.textAttribut,
                  Zeichenkette(h.x2 - h.x1 - 2, static_cast<char>(Doppelstrich)));
}

// The question at a full page; gives the key.
std::uint8_t Weiterfragen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    const Hilfezustand& h = pl.hilfe;
    if (h.x2 - h.x1 < Weiterbreite) return Abfrage(b, Weiterfrage);
    TextSchreiben(b, h.x2 - Weiterbreite, h.y2, b.p.video.textAttribut, Weiterfrage);
    return TasteHolen(b).zeichen;
}

// Step 8: the topic's lines page by page; after Esc the rest is read
// without being shown.
void ThemaZeigen(Planer& pl) {
    Hilfezustand& h = pl.hilfe;
    Videospeicher& v = pl.bildschirm.p.video;
    const int innen = h.y2 - h.y1 - 1;
    std::uint8_t letzte = ' ';
    int anzahl = 0;
    do {
        ZeileLesen(h);
        const bool zeigen = !Dateiende(h) && !Marke(h.Zeile) && letzte != Esc;
        if (zeigen && !(v.CursorX() == 1 && v.CursorY() == 1)) Schreibe(pl.bildschirm, "\r\n");
        if (zeigen) {
            TextzeileAusgeben(v, h.Zeile);
            ++anzahl;
        }
        if (anzahl < innen || letzte == Esc) {
            StatuszeileLoeschen(pl.bildschirm);
            UnterkanteZeichnen(pl);
        } else if (Weiterfragen(pl) != Esc) {
            letzte = '*';
            anzahl = 1;
        } else {
            letzte = Esc;
        }
    } while (!Dateiende(h) && !Marke(h.Zeile));
}

std::uint8_t Hilfeattribut(const Planer& pl, std::uint8_t attribut) {
    if (Monochrom(pl.bildschirm)) return 0x70;
    return static_cast<std::uint8_t>((attribut & 0x0F) | (Braun << 4));
}

}  // namespace

std::string HilfedateiSuchen() {
    const std::string programm = EigenesVerzeichnis();
    const std::string neben = programm + "/" + std::string(HilfedateiName);
    std::vector<std::string> orte{neben};
#ifdef VQ_DATEN_RELATIV
    orte.push_back(programm + "/" + VQ_DATEN_RELATIV + "/" + std::string(HilfedateiName));
#endif
#ifdef VQ_DATENVERZEICHNIS
    orte.push_back(std::string(VQ_DATENVERZEICHNIS) + "/" + std::string(HilfedateiName));
#endif
    for (const std::string& ort : orte)
        if (DateiExistiert(ort)) return ort;
    return neben;
}

void HilfeZuruecksetzen(Planer& pl) {
    pl.hilfe.HilfedateiOffen = false;
    pl.hilfe.HilfefensterOffen = false;
}

void HilfethemaSetzen(Planer& pl, int thema) {
    char schluessel[8];
    std::snprintf(schluessel, sizeof schluessel, "!%04d", std::clamp(thema, 0, 9999));
    pl.hilfe.Hilfethema = schluessel;
}

void HilfeZeigen(Planer& pl) {
    Hilfezustand& h = pl.hilfe;
    Videospeicher& v = pl.bildschirm.p.video;
    if (h.HilfefensterOffen) HilfefensterSchliessen(pl);
    const int cx = v.CursorX(), cy = v.CursorY();
    const std::uint8_t attribut = v.textAttribut;
    if (!h.HilfedateiOffen && !DateiOeffnen(h)) {
        Meldung(pl.bildschirm, 1, "Hilfe-Datei nicht gefunden");
        return;
    }
    if (!ThemaSuchen(pl)) return;

    const int fx1 = v.FensterX1(), fy1 = v.FensterY1(), fx2 = v.FensterX2(), fy2 = v.FensterY2();
    h.darunter = BereichSichern(v, h.x1, h.y1, h.x2, h.y2);
    v.textAttribut = Hilfeattribut(pl, attribut);
    RahmenFenster(pl.bildschirm, h.x1, h.y1, h.x2, h.y2);
    ThemaZeigen(pl);
    h.HilfefensterOffen = true;

    v.Fenster(fx1, fy1, fx2, fy2);
    v.textAttribut = attribut;
    v.GeheZu(cx, cy);
}

void HilfefensterSchliessen(Planer& pl) {
    if (pl.hilfe.HilfefensterOffen) BereichZurueckschreiben(pl.bildschirm.p.video, pl.hilfe.darunter);
    pl.hilfe.HilfefensterOffen = false;
}

}  // namespace vq
