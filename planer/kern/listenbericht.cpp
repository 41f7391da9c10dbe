/*
 * Turns a finished Listenbericht into printed pages or into the text of a file. Both ways put a
 * title line before the report's own head lines, but paper has margins and separate heads for the
 * first and the following pages, while a file has a single optional head. Dateizeilen gathers the
 * lines for a file and Dateitext joins them; ListenberichtDrucken drives the print job from start
 * to end.
 */
#include "planer/kern/listenbericht.hpp"

#include <algorithm>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"

namespace vq {

namespace {

std::vector<std::string> MitTitel(std::string titelzeile, const std::vector<std::string>& kopf) {
    std::vector<std::string> zeilen{std::move(titelzeile)};
    zeilen.insert(zeilen.end(), kopf.begin(), kopf.end());
    return zeilen;
}

}  // namespace

std::string Trennlinie(bool papier) {
    return Zeichenkette(papier ? Firmenrand : 0, ' ') + Zeichenkette(TitelBreite, '-');
}

std::string Projektzeile(const Plandaten& pl, bool papier) {
    const std::string_view luecke = papier ? "   " : "    ";
    return Zeichenkette(papier ? Firmenrand : 0, ' ') + "Projekt-Nr.: " + pl.Projektnummer + std::string(luecke) +
           pl.stamm.Projektbezeichnung;
}

// Trailing blanks go after the margin is added, so they do not widen the result measured by
// Druckbreite.
std::string Druckform(std::string_view zeile) {
    return OhneEndLeerzeichen(Zeichenkette(Druckrand, ' ') + std::string(zeile));
}

// Measures lines in the form in which they are printed: the heads as they stand, the list lines
// through Druckform. The title width with its margin is the lower limit, so an empty list still
// has a usable width. A change to the margins in ListenberichtDrucken has to be made here too.
std::int32_t Druckbreite(const Listenbericht& b) {
    std::size_t breite = Firmenrand + TitelBreite;
    for (const auto* zeilen : {&b.druckkopf, &b.folgekopf})
        for (const std::string& z : *zeilen) breite = std::max(breite, z.size());
    for (const std::string& z : b.zeilen) breite = std::max(breite, Druckform(z).size());
    return static_cast<std::int32_t>(breite);
}

std::vector<std::string> Dateizeilen(const Listenbericht& b, const std::vector<std::string>& firmen,
                                     std::string_view datum, bool mitUeberschrift) {
    std::vector<std::string> zeilen;
    if (mitUeberschrift) {
        zeilen = firmen;
        const std::vector<std::string> kopf = MitTitel(TitelZeile(b.titel, datum, 1), b.dateikopf);
        zeilen.insert(zeilen.end(), kopf.begin(), kopf.end());
    }
    zeilen.insert(zeilen.end(), b.zeilen.begin(), b.zeilen.end());
    return zeilen;
}

// Each line gets its line end, the last one included; no lines give an empty text.
std::string Dateitext(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += Druckbar(z) + "\r\n";
    return text;
}

// The order matters: the company lines are closed before the title, and BerichtTitel has to fill
// titelzeile before either head can be put together.
void ListenberichtDrucken(Berichtsdruck& d, const Listenbericht& b, const std::vector<std::string>& firmen) {
    for (const std::string& f : firmen) BerichtZeile(d, Zeichenkette(Firmenrand, ' ') + f);
    FirmenzeilenEnde(d);
    std::string titelzeile;
    BerichtTitel(d, titelzeile, b.titel);
    d.Kopfzeilen = MitTitel(titelzeile, b.druckkopf);
    d.Kopfzeilenanzahl = static_cast<int>(d.Kopfzeilen.size());
    BerichtKopf(d);
    // The first head is out by now, so the head lines are exchanged for those of the following
    // pages. Kopfzeilenanzahl must be set again each time, as the two heads may differ in length.
    d.Kopfzeilen = MitTitel(titelzeile, b.folgekopf);
    d.Kopfzeilenanzahl = static_cast<int>(d.Kopfzeilen.size());
    // The company lines stand above the first head only, so they are added to the line count once,
    // before the list lines follow.
    d.Zeilenzaehler += d.Firmenzeilenanzahl;
    for (const std::string& z : b.zeilen) BerichtZeile(d, Druckform(z));
    BerichtEnde(d);
}

}  // namespace vq
