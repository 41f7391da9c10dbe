/*
 * Lays out row 1 in inverse: title from column 1, addition ending at column 58, date and time from
 * column 60. Showing it sets KopfzeileAktiv, which makes the key waits repaint the time through
 * UhrAnzeigen.
 */
#include "gemeinsam/kopfzeile.hpp"

#include "basis/texte.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Invers = 0x70;

std::string ZweiStellen(int n) { return RechtsBuendig(std::to_string(n), 2); }

}  // namespace

void KopfzeileZeigen(Bildschirm& b) {
    TextSchreiben(b, 1, 1, Invers, Zeichenkette(80, ' '));
    const std::string titel = OhneEndLeerzeichen(std::string_view(b.Kopfzeile).substr(0, 59));
    TextSchreiben(b, 1, 1, Invers, std::string_view(b.Kopfzeile).substr(0, 59));
    // The addition ends before column 59 and keeps a blank after the title.
    const int platz = 58 - static_cast<int>(titel.size()) - 1;
    // A title of 20 characters leaves 37: an addition that long fills columns 22 to 58, with 21
    // blank. With 3 or fewer left it is dropped.
    if (!b.KopfzeileZusatz.empty() && platz > 3) {
        const std::string zusatz = PfadGekuerzt(b.KopfzeileZusatz, static_cast<std::size_t>(platz));
        TextSchreiben(b, 59 - static_cast<int>(zusatz.size()), 1, Invers, zusatz);
    }
    TextSchreiben(b, 60, 1, Invers, DatumHeute(b) + " / " + Uhrzeit(b));
    b.KopfzeileAktiv = true;
}

void ArbeitsflaecheLoeschen(Bildschirm& b) {
    // The window stops at row 24 to spare the status line; afterwards the full screen is set, not
    // the caller's earlier window.
    Fenster(b, 1, 1, 80, 24);
    FensterLoeschen(b);
    KopfzeileZeigen(b);
    Fenster(b, 1, 1, 80, 25);
}

// Column 73 follows from the full header: 60 plus ten for the date and three for the separator.
void UhrAnzeigen(Bildschirm& b) { TextSchreiben(b, 73, 1, Invers, Uhrzeit(b)); }

std::string DatumText(const Zeitpunkt& z) {
    return ZweiStellen(z.tag) + "." + ZweiStellen(z.monat) + "." + std::to_string(z.jahr);
}

std::string DatumHeute(const Bildschirm& b) { return DatumText(b.p.uhr.Jetzt()); }

std::string Uhrzeit(const Bildschirm& b) {
    const Zeitpunkt z = b.p.uhr.Jetzt();
    return ZweiStellen(z.stunde) + ":" + ZweiStellen(z.minute) + ":" + ZweiStellen(z.sekunde);
}

}  // namespace vq
