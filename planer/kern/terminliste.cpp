#include "planer/kern/terminliste.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int Zeilenbreite = 96;
constexpr int Datumsbreite = 8;

// Puts text at the 1-based position of a line that is long enough.
void Setzen(std::string& zeile, int position, std::string_view text) {
    zeile.replace(static_cast<std::size_t>(position - 1), text.size(), text);
}
// The same right-aligned in breite places (a longer text starts at the position).
void RechtsSetzen(std::string& zeile, int position, int breite, std::string_view text) {
    Setzen(zeile, position + std::max(0, breite - static_cast<int>(text.size())), text);
}

std::string Zahl(std::int32_t n) { return std::to_string(n); }

bool ImKalender(const Plandaten& pl, std::int32_t v) { return v > 0 && v <= pl.tage.AnzahlArbeitstage(); }

}  // namespace

Tageszelle Anfangszelle(const Plandaten& pl, std::int32_t v) { return {v, ImKalender(pl, v)}; }

Tageszelle Endzelle(const Plandaten& pl, std::int32_t v) {
    // A duration of 0 at the first day of the table ends "before" it: no
    // day to show, the number 0 stands instead.
    return {v - 1, ImKalender(pl, v) && v - 1 >= 1};
}

std::string Zellentext(const Plandaten& pl, const Tageszelle& z) {
    return z.datum ? KurzdatumVon(pl, z.wert) : Zahl(z.wert);
}

std::string IsoZellentext(const Plandaten& pl, const Tageszelle& z) {
    if (!ImKalender(pl, z.wert)) return {};
    const Tageseintrag& t = pl.tage.Arbeitstag(z.wert);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", KalenderjahrAusZiffern(t.Kurzjahr) % 10000, (t.Tag.Datum / 100) % 100,
                  t.Tag.Datum % 100);
    return text;
}

Terminzeile TerminzeileVon(const Plandaten& pl, const Aktivitaet& a) {
    Terminzeile z;
    z.Nr = a.Nr;
    z.Bezeichnung = LinksBuendig(a.Bezeichnung, BezeichnungLaenge);
    z.Dauer = a.Dauer;
    z.FAZ = Anfangszelle(pl, a.FAZTag);
    z.FEZ = Endzelle(pl, a.FEZTag);
    z.SAZ = Anfangszelle(pl, a.SAZTag);
    z.SEZ = Endzelle(pl, a.SEZTag);
    z.Puffer = a.Puffer;
    z.Kritisch = Kritisch(a, pl.konfiguration.KritischerPuffer);
    return z;
}

Terminzeile TerminzeileAn(const Plandaten& pl, std::size_t k) {
    const auto pos = static_cast<std::size_t>(pl.netz.Terminfolge[k]);
    return TerminzeileVon(pl, pl.netz.Aktivitaeten[pos]);
}

std::string Listenzeile(const Plandaten& pl, const Terminzeile& z) {
    std::string zeile(Zeilenbreite, ' ');
    RechtsSetzen(zeile, 1, 4, Zahl(z.Nr));
    Setzen(zeile, 6, z.Bezeichnung);
    RechtsSetzen(zeile, 26, 6, Zahl(z.Dauer));
    RechtsSetzen(zeile, 35, Datumsbreite, Zellentext(pl, z.FAZ));
    RechtsSetzen(zeile, 44, Datumsbreite, Zellentext(pl, z.FEZ));
    RechtsSetzen(zeile, 55, Datumsbreite, Zellentext(pl, z.SAZ));
    RechtsSetzen(zeile, 64, Datumsbreite, Zellentext(pl, z.SEZ));
    RechtsSetzen(zeile, 73, 8, Zahl(z.Puffer));
    if (z.Kritisch) Setzen(zeile, 81, " !!!");
    return zeile;
}

std::string Bildschirmzeile(const Plandaten& pl, const Terminzeile& z) {
    return RechtsBuendig(Zahl(z.Nr), 4) + Zeichenkette(18, ' ') + RechtsBuendig(Zahl(z.Dauer), 8) +
           RechtsBuendig(Zellentext(pl, z.FAZ), 11) + RechtsBuendig(Zellentext(pl, z.FEZ), 9) +
           RechtsBuendig(Zellentext(pl, z.SAZ), 11) + RechtsBuendig(Zellentext(pl, z.SEZ), 9) +
           RechtsBuendig(Zahl(z.Puffer), 7);
}

std::string CsvFeld(std::string_view text) {
    const bool quoten = text.find_first_of(";\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoten) return std::string(text);
    std::string feld = "\"";
    for (char c : text) {
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + "\"";
}

std::string CsvZeile(const Plandaten& pl, const Terminzeile& z) {
    const std::string felder[] = {Zahl(z.Nr),
                                  CsvFeld(OhneEndLeerzeichen(z.Bezeichnung)),
                                  Zahl(z.Dauer),
                                  IsoZellentext(pl, z.FAZ),
                                  IsoZellentext(pl, z.FEZ),
                                  IsoZellentext(pl, z.SAZ),
                                  IsoZellentext(pl, z.SEZ),
                                  Zahl(z.Puffer),
                                  z.Kritisch ? "1" : "0"};
    std::string zeile = felder[0];
    for (std::size_t i = 1; i < std::size(felder); ++i) zeile += ";" + felder[i];
    return zeile;
}

Listenbericht Terminlistenbericht(const Plandaten& pl) {
    Listenbericht b;
    b.titel = "T E R M I N - L I S T E";
    const std::string erklaerung =
        Cp437Text("Erklärung: FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp);
    const std::string spalten = "Nr. Bezeichnung          Dauer      FAZ      FEZ        SAZ      SEZ      Puffer";
    b.dateikopf = {Trennlinie(false), Projektzeile(pl, false), " ", " " + erklaerung, " " + spalten};
    b.druckkopf = {Trennlinie(true), Projektzeile(pl, true), " ",
                   Cp437Text("       Erklärung:  FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp),
                   "        " + spalten};
    b.folgekopf = {b.druckkopf[0], b.druckkopf[1], b.druckkopf[2], b.druckkopf[4]};
    b.zeilen.reserve(pl.netz.Terminfolge.size());
    for (std::size_t k = 0; k < pl.netz.Terminfolge.size(); ++k) b.zeilen.push_back(Listenzeile(pl, TerminzeileAn(pl, k)));
    return b;
}

std::string Terminlistendateiname(const Plandaten& pl) {
    return pl.konfiguration.DRUDIR + "NET" + pl.Projektnummer + ".TER";
}

}  // namespace vq
