#include "gemeinsam/bildschirm.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "oberflaeche/kit.hpp"
#include "oberflaeche/meldungsdialog.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Invers = 0x70;

// Writes cells linearly from (x, y) as video memory does: past column 80 the
// next row follows. Nothing is written beyond the end of the screen.
template <typename Zelle>
void Linear(int x, int y, int anzahl, Zelle zelle) {
    const int start = (y - 1) * BildschirmSpalten + (x - 1);
    for (int i = 0; i < anzahl; ++i) {
        const int pos = start + i;
        if (pos < 0 || pos >= BildschirmSpalten * BildschirmZeilen) continue;
        zelle(pos % BildschirmSpalten + 1, pos / BildschirmSpalten + 1, i);
    }
}

std::string_view Hoechstens(std::string_view t, std::size_t n) { return t.substr(0, n); }

std::string ZweiStellen(int n) { return RechtsBuendig(std::to_string(n), 2); }

// Takes one event as a key: clicks are remembered, an end request is Esc.
bool AlsTaste(Bildschirm& b, const Ereignis& e, Taste& t) {
    switch (e.art) {
        case Ereignis::Art::Taste: t = e.taste; return true;
        case Ereignis::Art::Ende: t = tasten::Esc; return true;
        case Ereignis::Art::Maus:
            b.KlickSpalte = e.spalte;
            b.KlickZeile = e.zeile;
            return false;
        case Ereignis::Art::Zeitablauf: return false;
    }
    return false;
}

void Merken(Bildschirm& b, Taste t) {
    if (t.zeichen != 0) {
        b.LetztesZeichen = t.zeichen;
        b.LetzterScancode = 0;
    } else {
        b.LetztesZeichen = 0;
        b.LetzterScancode = t.scan;
    }
}

}  // namespace

void BildschirmInit(Bildschirm& b) {
    b.Bildschirmsegment = b.p.anzeige.Monochrom() ? 0xB000 : 0xB800;
    b.Startattribut = b.p.video.textAttribut;
    b.Bildschirmstatus = 0;
}

bool Monochrom(const Bildschirm& b) { return b.Bildschirmsegment == 0xB000; }

// --- keyboard and cursor ----------------------------------------------------

void TasteLesen(Bildschirm& b, std::uint16_t& scan, std::uint8_t& zeichen) {
    Taste t;
    while (!AlsTaste(b, EreignisHolen(b.p), t)) {
    }
    scan = t.scan;
    zeichen = t.zeichen;
}

void TastaturLeeren(Bildschirm& b) { PufferLeeren(b.p); }

// Keys typed ahead stay in the buffer: a terminal delivers quick typing and
// pasted text in one burst, and dropping the rest would lose input.
bool TasteVorhanden(Bildschirm& b) {
    while (EreignisWartet(b.p)) {
        Taste t;
        if (AlsTaste(b, EreignisHolen(b.p, 0), t)) {
            Merken(b, t);
            return true;
        }
    }
    return false;
}

void TasteMitUhr(Bildschirm& b) {
    while (b.KopfzeileAktiv) {
        UhrAnzeigen(b);
        Taste t;
        if (AlsTaste(b, EreignisHolen(b.p, b.p.uhr.MillisekundenBisSekunde()), t)) {
            Merken(b, t);
            return;
        }
    }
}

void TasteHolen(Bildschirm& b) {
    if (b.KopfzeileAktiv) {
        TasteMitUhr(b);
        return;
    }
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(b, scan, zeichen);
    b.LetzterScancode = scan;
    b.LetztesZeichen = zeichen;
}

Ereignis EreignisMitUhr(Bildschirm& b) {
    for (;;) {
        if (b.KopfzeileAktiv) UhrAnzeigen(b);
        const Ereignis e = EreignisHolen(b.p, b.KopfzeileAktiv ? b.p.uhr.MillisekundenBisSekunde() : -1);
        if (e.art != Ereignis::Art::Zeitablauf) return e;
    }
}

void CursorNormal(Bildschirm& b) { b.p.video.cursorform = Cursorform::Normal; }

void CursorVerstecken(Bildschirm& b) {
    b.p.video.HardwareCursor(1, 26);
}

void Spalte(Bildschirm& b, int x) { b.p.video.GeheZu(x, b.p.video.CursorY()); }

void FensterGrenzen(const Bildschirm& b, int& x1, int& y1, int& x2, int& y2) {
    x1 = b.p.video.FensterX1();
    y1 = b.p.video.FensterY1();
    x2 = b.p.video.FensterX2();
    y2 = b.p.video.FensterY2();
}

// --- direct screen access ----------------------------------------------------

void ZeichenSchreiben(Bildschirm& b, int x, int y, std::uint8_t ch) {
    b.p.video.SetzeZelle(x, y, ch, b.p.video.textAttribut);
}

std::uint8_t ZeichenLesen(const Bildschirm& b, int x, int y) { return b.p.video.Zeichen(x, y); }

void TextSchreiben(Bildschirm& b, int x, int y, std::uint8_t attr, std::string_view text) {
    text = Hoechstens(text, 80);
    Linear(x, y, static_cast<int>(text.size()), [&](int sx, int sy, int i) {
        b.p.video.SetzeZelle(sx, sy, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attr);
    });
}

void TextEinsetzen(Bildschirm& b, int x, int y, std::string_view text) {
    text = Hoechstens(text, 80);
    Linear(x, y, static_cast<int>(text.size()), [&](int sx, int sy, int i) {
        b.p.video.SetzeZeichen(sx, sy, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
    });
}

void AttributSetzen(Bildschirm& b, int x, int y, int anzahl, std::uint8_t attr) {
    if (Monochrom(b)) {
        if (attr < 0x70) attr = (attr % 16) < 8 ? 7 : 15;
        else if (attr <= 0x77) attr = 0x70;
        else attr = 0x7F;
    }
    Linear(x, y, anzahl, [&](int sx, int sy, int) { b.p.video.SetzeAttribut(sx, sy, attr); });
}

void RahmenFenster(Bildschirm& b, int x1, int y1, int x2, int y2) {
    ZeichenSchreiben(b, x1, y1, 0xC9);
    for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y1, 0xCD);
    ZeichenSchreiben(b, x2, y1, 0xBB);
    for (int y = y1 + 1; y <= y2 - 1; ++y) {
        ZeichenSchreiben(b, x1, y, 0xBA);
        ZeichenSchreiben(b, x2, y, 0xBA);
    }
    ZeichenSchreiben(b, x1, y2, 0xC8);
    for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y2, 0xCD);
    ZeichenSchreiben(b, x2, y2, 0xBC);
    if (x1 + 1 < x2 - 1 && y1 + 1 < y2 - 1) {
        b.p.video.Fenster(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
        b.p.video.FensterLoeschen();
    } else {
        for (int x = x1 + 1; x <= x2 - 1; ++x) ZeichenSchreiben(b, x, y1 + 1, ' ');
    }
}

std::uint16_t ZahlLesen(const Bildschirm& b, int x, int y) {
    auto ziffer = [&](int sx) { return std::isdigit(ZeichenLesen(b, sx, y)) != 0; };
    int pos = x - 1;
    while (pos >= 1 && ziffer(pos)) --pos;
    ++pos;
    unsigned long wert = 0;
    int n = 0;
    for (; pos <= 80 && n < 6 && ziffer(pos); ++pos, ++n) wert = wert * 10 + (ZeichenLesen(b, pos, y) - '0');
    return wert > 65535 ? 0 : static_cast<std::uint16_t>(wert);
}

void AttributWeiss(Bildschirm& b) { b.p.video.textAttribut = 15; }

// --- run-time text output ---------------------------------------------------

void Schreibe(Bildschirm& b, std::string_view text) { b.p.video.Schreiben(text); }
void SchreibeZeile(Bildschirm& b, std::string_view text) {
    b.p.video.Schreiben(text);
    b.p.video.Schreiben("\r\n");
}
void GeheZu(Bildschirm& b, int x, int y) { b.p.video.GeheZu(x, y); }
void Fenster(Bildschirm& b, int x1, int y1, int x2, int y2) { b.p.video.Fenster(x1, y1, x2, y2); }
void FensterLoeschen(Bildschirm& b) { b.p.video.FensterLoeschen(); }
void ZeilenendeLoeschen(Bildschirm& b) { b.p.video.ZeilenendeLoeschen(); }

// --- header, status line and waiting ----------------------------------------

void KopfzeileZeigen(Bildschirm& b) {
    TextSchreiben(b, 1, 1, Invers, Zeichenkette(80, ' '));
    const std::string titel = OhneEndLeerzeichen(Hoechstens(b.Kopfzeile, 59));
    TextSchreiben(b, 1, 1, Invers, Hoechstens(b.Kopfzeile, 59));
    // The addition ends before column 59 and keeps a blank after the title.
    const int platz = 58 - static_cast<int>(titel.size()) - 1;
    if (!b.KopfzeileZusatz.empty() && platz > 3) {
        const std::string zusatz = PfadGekuerzt(b.KopfzeileZusatz, static_cast<std::size_t>(platz));
        TextSchreiben(b, 59 - static_cast<int>(zusatz.size()), 1, Invers, zusatz);
    }
    TextSchreiben(b, 60, 1, Invers, DatumHeute(b) + " / " + Uhrzeit(b));
    b.KopfzeileAktiv = true;
}

void ArbeitsflaecheLoeschen(Bildschirm& b) {
    Fenster(b, 1, 1, 80, 24);
    FensterLoeschen(b);
    KopfzeileZeigen(b);
    Fenster(b, 1, 1, 80, 25);
}

void UhrAnzeigen(Bildschirm& b) { TextSchreiben(b, 73, 1, Invers, Uhrzeit(b)); }

std::string DatumText(const Zeitpunkt& z) {
    return ZweiStellen(z.tag) + "." + ZweiStellen(z.monat) + "." + std::to_string(z.jahr);
}

std::string DatumHeute(const Bildschirm& b) { return DatumText(b.p.uhr.Jetzt()); }

std::string Uhrzeit(const Bildschirm& b) {
    const Zeitpunkt z = b.p.uhr.Jetzt();
    return ZweiStellen(z.stunde) + ":" + ZweiStellen(z.minute) + ":" + ZweiStellen(z.sekunde);
}

void StatuszeileLoeschen(Bildschirm& b) { TextEinsetzen(b, 1, 25, Zeichenkette(80, ' ')); }

void Statusmeldung(Bildschirm& b, std::string_view prefix, std::string_view text) {
    StatuszeileLoeschen(b);
    if (b.kit) Warnton(*b.kit);
    else Schreibe(b, "\a");
    const std::string zeile = std::string(Hoechstens(prefix, 15)) + std::string(Hoechstens(text, 80));
    TextEinsetzen(b, 1, 25, Hoechstens(zeile, 80));
}

void Fehler(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Fehler:   ", text); }
void Achtung(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Achtung!  ", text); }
void Warnung(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Warnung!  ", text); }
void Hinweis(Bildschirm& b, std::string_view text) { Statusmeldung(b, "Hinweis:  ", text); }

std::uint8_t Abfrage(Bildschirm& b, std::string_view text) {
    auto& v = b.p.video;
    const int mx = v.CursorX(), my = v.CursorY();
    StatuszeileLoeschen(b);
    text = Hoechstens(text, 80);
    TextEinsetzen(b, 1, 25, text);
    const int sx = static_cast<int>(text.size()) + 1;
    v.HardwareCursor(sx, 25);
    std::uint8_t zeichen = 0;
    if (b.KopfzeileAktiv) {
        TasteMitUhr(b);
        zeichen = b.LetztesZeichen;
    } else {
        std::uint16_t scan = 0;
        TasteLesen(b, scan, zeichen);
    }
    if (sx <= 80) TextEinsetzen(b, sx, 25, std::string(1, static_cast<char>(zeichen)));
    v.GeheZu(mx, my);
    v.HardwareCursor(v.AbsolutX(), v.AbsolutY());
    return zeichen;
}

void BitteTaste(Bildschirm& b) {
    TastaturLeeren(b);
    TextEinsetzen(b, 58, 25, "Bitte Taste drücken!"_cp);
    if (b.KopfzeileAktiv) {
        TasteMitUhr(b);
    } else {
        std::uint16_t scan = 0;
        std::uint8_t zeichen = 0;
        TasteLesen(b, scan, zeichen);
    }
    StatuszeileLoeschen(b);
}

std::uint8_t Meldung(Bildschirm& b, int art, std::string_view text) {
    std::vector<std::string> zeilen;
    std::string_view rest = Hoechstens(text, 255);
    for (;;) {
        const auto cr = rest.find('\r');
        zeilen.emplace_back(rest.substr(0, cr));
        if (cr == std::string_view::npos) break;
        rest.remove_prefix(cr + 1);
    }
    return b.kit ? MeldungsDialog(*b.kit, zeilen, art) : MeldungsDialog(b.p, zeilen, art);
}

std::uint8_t JaNeinFrage(Bildschirm& b, std::string_view text) { return Meldung(b, MeldungFrageMitEsc, text); }

}  // namespace vq
