/*
 * Writes a paged report as bytes to a sink, with its whole state in one Berichtsdruck.
 * BerichtZeile sends and counts a line, while DruckzeileZaehlen only counts it and may keep it as
 * header; both call NeueSeite when the page is full. Seitenvorschub clears the heading, so it has
 * to run before title and heading lines are set. All output passes BerichtSenden, where the first
 * failed write silences the rest.
 */
#include "planer/kern/bericht.hpp"

#include <algorithm>

#include "basis/druckersteuerung.hpp"
#include "basis/texte.hpp"

namespace vq {

namespace {

constexpr std::string_view Zeilenende = "\r\n";
constexpr char Seitenende = '\f';

// A line of data: its control characters go out as "?".
void ZeileSenden(Berichtsdruck& d, std::string_view zeile) {
    // The line end is added after Druckbar, so that its control characters are not replaced too.
    std::string z = Druckbar(zeile);
    z += Zeilenende;
    BerichtSenden(d, z);
}

// The heading lines at the top of a page; Zeilenzaehler counts them.
void KopfSenden(Berichtsdruck& d) {
    // Kopfzeilenanzahl is a separate field, so it is capped by the lines really kept; a negative
    // value prints none and counts as 0.
    const int anzahl = std::min<int>(d.Kopfzeilenanzahl, static_cast<int>(d.Kopfzeilen.size()));
    for (int i = 0; i < anzahl; ++i)
        ZeileSenden(d, std::string_view(d.Kopfzeilen[static_cast<std::size_t>(i)]).substr(0, KopfzeileLaenge));
    d.Zeilenzaehler = std::max(anzahl, 0);
}

// A form feed and the next page's heading: the title line rebuilt with the
// new page number (a report's heading) or the kept chart header as it was.
void NeueSeite(Berichtsdruck& d, bool titelErneuern) {
    BerichtSenden(d, std::string(1, Seitenende));
    // Must rise before the title is rebuilt, because BerichtTitel shows Seitenzaehler + 1: after
    // the first page it is 1 and the title says "Seite 2".
    ++d.Seitenzaehler;
    d.Zeilenzaehler = 0;
    if (titelErneuern && !d.Kopfzeilen.empty() && !d.Titeltext.empty()) BerichtTitel(d, d.Kopfzeilen[0], d.Titeltext);
    // A chart header that is still being collected is not repeated; the page then starts with no
    // lines counted.
    if (titelErneuern || !d.KopfOffen) KopfSenden(d);
}

}  // namespace

std::string TitelZeile(std::string_view text, std::string_view datum, int seite) {
    std::string zeile(TitelBreite, ' ');
    const std::string rechts = "Seite " + std::to_string(seite);
    const std::string_view mitte = text.substr(0, TitelBreite);
    zeile.replace(0, std::min(datum.size(), zeile.size()), datum.substr(0, zeile.size()));
    // A text of 24 characters starts at column (74 - 24) / 2 = 25. The page number is written last
    // and wins where a long text reaches it.
    zeile.replace((TitelBreite - mitte.size()) / 2, mitte.size(), mitte);
    zeile.replace(TitelBreite - rechts.size(), rechts.size(), rechts);
    return zeile;
}

void BerichtSenden(Berichtsdruck& d, std::string_view bytes) {
    if (d.Schreibfehler) return;
    if (!d.senke->Schreiben(bytes)) d.Schreibfehler = true;
}

void Seitenvorschub(Berichtsdruck& d) {
    if (d.Zeilenzaehler > 0) BerichtSenden(d, std::string(1, Seitenende));
    d.Zeilenzaehler = 0;
    d.Seitenzaehler = 0;
    d.Kopfzeilenanzahl = 0;
    d.Kopfzeilen.clear();
    d.Firmenzeilenanzahl = 0;
    d.Druckabbruch = false;
    d.KopfOffen = true;
}

void BerichtTitel(Berichtsdruck& d, std::string& ziel, std::string_view text) {
    // The text may be the kept Titeltext itself (a following page): copy it first.
    std::string titel(text);
    ziel = Zeichenkette(d.Einzug, ' ') + TitelZeile(titel, d.Datum, d.Seitenzaehler + 1);
    d.Titeltext = std::move(titel);
}

void BerichtKopf(Berichtsdruck& d) {
    KopfSenden(d);
    d.KopfOffen = false;
}

void BerichtZeile(Berichtsdruck& d, std::string_view zeile) {
    // Tested before the line goes out, so a full page gets its form feed only when another line
    // follows.
    if (d.Zeilenzaehler >= d.SeitenZeilen) NeueSeite(d, true);
    ZeileSenden(d, zeile);
    ++d.Zeilenzaehler;
}

void FirmenzeilenEnde(Berichtsdruck& d) {
    d.Firmenzeilenanzahl = d.Zeilenzaehler;
    d.Zeilenzaehler = 0;
}

void BerichtEnde(Berichtsdruck& d) {
    BerichtSenden(d, d.Dichteende);
    BerichtSenden(d, std::string(1, Seitenende));
}

void DruckzeileZaehlen(Berichtsdruck& d, std::string_view zeile) {
    if (d.Zeilenzaehler >= d.SeitenZeilen) NeueSeite(d, false);
    ++d.Zeilenzaehler;
    if (!d.KopfOffen) return;
    d.Kopfzeilen.emplace_back(zeile.substr(0, KopfzeileLaenge));
    d.Kopfzeilenanzahl = static_cast<int>(d.Kopfzeilen.size());
}

void KopfzeilenEnde(Berichtsdruck& d) { d.KopfOffen = false; }

void LaserHochformat(Berichtsdruck& d) { BerichtSenden(d, LaserHochformatFolge()); }

void LaserQuerformat(Berichtsdruck& d) { BerichtSenden(d, LaserQuerformatFolge()); }

void LaserZeilenProZoll(Berichtsdruck& d, int n) { BerichtSenden(d, LaserZeilenProZollFolge(n)); }

int ListenSeitenZeilen(std::int16_t zeilen) { return zeilen > 0 ? zeilen + 1 : 66; }

}  // namespace vq
