#include "planer/kern/terminliste.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int Zeilenbreite = 96;
constexpr int Datumsbreite = 8;

// A short text built without the heap: the cells, numbers and CSV lines of
// the list (tens of thousands of them in a large plan).
template <int Platz>
struct Textpuffer {
    char z[Platz];
    int n = 0;
    void Anhaengen(std::string_view t) {
        std::memcpy(z + n, t.data(), t.size());
        n += static_cast<int>(t.size());
    }
    void Zeichen(char c) { z[n++] = c; }
    // As printf's %*d (fueller ' ') or %0*d (fueller '0').
    void Zahl(std::int64_t wert, int breite = 0, char fueller = ' ') {
        char ziffern[24];
        int k = 0;
        std::uint64_t u = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
        for (; u > 0xFFFFFFFFu; u /= 10) ziffern[k++] = static_cast<char>('0' + u % 10);
        auto klein = static_cast<std::uint32_t>(u);  // the usual case: 32-bit steps are quicker
        do ziffern[k++] = static_cast<char>('0' + klein % 10);
        while ((klein /= 10) != 0);
        const int zeichen = k + (wert < 0 ? 1 : 0);
        if (fueller == '0' && wert < 0) Zeichen('-');
        for (int i = zeichen; i < breite; ++i) Zeichen(fueller);
        if (fueller != '0' && wert < 0) Zeichen('-');
        while (k > 0) Zeichen(ziffern[--k]);
    }
    std::string_view Text() const { return {z, static_cast<std::size_t>(n)}; }
};
using Kurztext = Textpuffer<48>;

// Working days count from 1, so 0 and negative positions have no date, nor has a position beyond
// the loaded calendar.
bool ImKalender(const Plandaten& pl, std::int32_t v) { return v > 0 && v <= pl.tage.AnzahlArbeitstage(); }

// A date cell appended to t: its day written by datum, else its number.
template <typename Puffer, typename Datum>
void ZelleSchreiben(Puffer& t, const Plandaten& pl, const Tageszelle& z, Datum datum) {
    if (z.datum) datum(t, pl.tage.Arbeitstag(z.wert));
    else t.Zahl(z.wert);
}

// The Kurzdatum of a date cell ("%2d.%2d.%2d": day, month, year), else its number.
Kurztext Zellenkurztext(const Plandaten& pl, const Tageszelle& z) {
    Kurztext t;
    ZelleSchreiben(t, pl, z, [](Kurztext& k, const Tageseintrag& e) {
        k.Zahl(e.Tag.Datum % 100, 2);
        k.Zeichen('.');
        k.Zahl(e.Tag.Datum / 100, 2);
        k.Zeichen('.');
        k.Zahl(e.Kurzjahr, 2);
    });
    return t;
}

// YYYY-MM-DD of the day a cell writes when it is in the table, appended
// to t; nothing otherwise (the CSV has no numbers in its date columns).
template <typename Puffer>
void IsoSchreiben(Puffer& t, const Plandaten& pl, const Tageszelle& z) {
    if (!ImKalender(pl, z.wert)) return;
    const Tageseintrag& e = pl.tage.Arbeitstag(z.wert);
    t.Zahl(KalenderjahrAusZiffern(e.Kurzjahr) % 10000, 4, '0');
    t.Zeichen('-');
    t.Zahl((e.Tag.Datum / 100) % 100, 2, '0');
    t.Zeichen('-');
    t.Zahl(e.Tag.Datum % 100, 2, '0');
}

// What a row shows, the name as stored (not yet cut or padded).
struct Zeilenwerte {
    std::int16_t Nr = 0;
    std::string_view Bezeichnung;
    std::int16_t Dauer = 0;
    Tageszelle FAZ, FEZ, SAZ, SEZ;
    std::int32_t Puffer = 0;
    bool Kritisch = false;
};

Zeilenwerte WerteVon(const Terminzeile& z) {
    return {z.Nr, z.Bezeichnung, z.Dauer, z.FAZ, z.FEZ, z.SAZ, z.SEZ, z.Puffer, z.Kritisch};
}

Zeilenwerte WerteVon(const Plandaten& pl, const Aktivitaet& a) {
    return {a.Nr,
            a.Bezeichnung,
            a.Dauer,
            Anfangszelle(pl, a.FAZTag),
            Endzelle(pl, a.FEZTag),
            Anfangszelle(pl, a.SAZTag),
            Endzelle(pl, a.SEZTag),
            a.Puffer,
            Kritisch(a, pl.konfiguration.KritischerPuffer)};
}

// The name cut at 20 characters, without blanks at its end.
std::string_view Namenskern(std::string_view name) {
    name = name.substr(0, BezeichnungLaenge);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

// The text file's line of 96 characters. Texts go over the blanks in the
// order of the layout; a text longer than its place runs on to the right
// and the next one covers it (none reaches the end of the line).
class Listenfeld {
public:
    Listenfeld() { std::memset(z_, ' ', sizeof z_); }
    void Setzen(int position, std::string_view text) {
        const auto p = static_cast<std::size_t>(position - 1);
        std::memcpy(z_ + p, text.data(), std::min(text.size(), sizeof z_ - p));
    }
    void RechtsSetzen(int position, int breite, std::string_view text) {
        Setzen(position + std::max(0, breite - static_cast<int>(text.size())), text);
    }
    void Zahl(int position, int breite, std::int64_t wert) {
        Kurztext t;
        t.Zahl(wert);
        RechtsSetzen(position, breite, t.Text());
    }
    std::string_view Text() const { return {z_, sizeof z_}; }

private:
    char z_[Zeilenbreite];
};

Listenfeld Listenfeldzeile(const Plandaten& pl, const Zeilenwerte& w) {
    Listenfeld f;
    f.Zahl(1, 4, w.Nr);
    std::string_view name = w.Bezeichnung.substr(0, BezeichnungLaenge);
    f.Setzen(6, std::string_view("                    ", BezeichnungLaenge));
    f.Setzen(6, name);
    f.Zahl(26, 6, w.Dauer);
    f.RechtsSetzen(35, Datumsbreite, Zellenkurztext(pl, w.FAZ).Text());
    f.RechtsSetzen(44, Datumsbreite, Zellenkurztext(pl, w.FEZ).Text());
    f.RechtsSetzen(55, Datumsbreite, Zellenkurztext(pl, w.SAZ).Text());
    f.RechtsSetzen(64, Datumsbreite, Zellenkurztext(pl, w.SEZ).Text());
    f.Zahl(73, 8, w.Puffer);
    if (w.Kritisch) f.Setzen(81, " !!!");
    return f;
}

bool CsvQuoten(std::string_view text) {
    for (char c : text)
        if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

bool Druckbar(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

// The CSV line (without its end); the name in UTF-8 when utf8, else in CP437.
void CsvAnhaengen(std::string& aus, const Plandaten& pl, const Zeilenwerte& w, bool utf8) {
    Textpuffer<64 + 6 * BezeichnungLaenge + 2> zeile;  // a name of 20 characters, quoted and in UTF-8, fits
    zeile.Zahl(w.Nr);
    zeile.Zeichen(';');
    const std::string_view name = Namenskern(w.Bezeichnung);
    if (!CsvQuoten(name) && (!utf8 || Druckbar(name))) zeile.Anhaengen(name);
    else zeile.Anhaengen(utf8 ? Cp437ZuUtf8(CsvFeld(name)) : CsvFeld(name));
    zeile.Zeichen(';');
    zeile.Zahl(w.Dauer);
    // A milestone (no working day of its own) ends on the day it stands on.
    const bool meilenstein = w.Dauer <= 0;
    for (const Tageszelle* z : {&w.FAZ, meilenstein ? &w.FAZ : &w.FEZ, &w.SAZ, meilenstein ? &w.SAZ : &w.SEZ}) {
        zeile.Zeichen(';');
        IsoSchreiben(zeile, pl, *z);
    }
    zeile.Zeichen(';');
    zeile.Zahl(w.Puffer);
    zeile.Zeichen(';');
    zeile.Zeichen(w.Kritisch ? '1' : '0');
    aus.append(zeile.Text());
}

}  // namespace

// The position is kept even without a date, because the cell then prints it as a number.
Tageszelle Anfangszelle(const Plandaten& pl, std::int32_t v) { return {v, ImKalender(pl, v)}; }

// The end fields hold the day after the last one worked, hence the minus 1. An activity starting
// on day 5 with duration 3 has FEZTag 8 and shows day 7.
Tageszelle Endzelle(const Plandaten& pl, std::int32_t v) {
    // A duration of 0 at the first day of the table ends "before" it: no
    // day to show, the number 0 stands instead.
    return {v - 1, ImKalender(pl, v) && v - 1 >= 1};
}

std::string Zellentext(const Plandaten& pl, const Tageszelle& z) { return std::string(Zellenkurztext(pl, z).Text()); }

std::string IsoZellentext(const Plandaten& pl, const Tageszelle& z) {
    Kurztext t;
    IsoSchreiben(t, pl, z);
    return std::string(t.Text());
}

Terminzeile TerminzeileVon(const Plandaten& pl, const Aktivitaet& a) {
    Terminzeile z;
    z.Nr = a.Nr;
    z.Bezeichnung = LinksBuendig(a.Bezeichnung, BezeichnungLaenge);
    z.Dauer = a.Dauer;
    // Cells take the Tag fields, which are calendar positions; the plain FAZ to SEZ count from the
    // project start and would give wrong dates.
    z.FAZ = Anfangszelle(pl, a.FAZTag);
    z.FEZ = Endzelle(pl, a.FEZTag);
    z.SAZ = Anfangszelle(pl, a.SAZTag);
    z.SEZ = Endzelle(pl, a.SEZTag);
    z.Puffer = a.Puffer;
    z.Kritisch = Kritisch(a, pl.konfiguration.KritischerPuffer);
    return z;
}

// k is a rank in the Terminfolge, not a position in Aktivitaeten, and must be below the size of
// the Terminfolge; it is not checked.
Terminzeile TerminzeileAn(const Plandaten& pl, std::size_t k) {
    const auto pos = static_cast<std::size_t>(pl.netz.Terminfolge[k]);
    return TerminzeileVon(pl, pl.netz.Aktivitaeten[pos]);
}

std::string Listenzeile(const Plandaten& pl, const Terminzeile& z) {
    return std::string(Listenfeldzeile(pl, WerteVon(z)).Text());
}

std::string Bildschirmzeile(const Plandaten& pl, const Terminzeile& z) {
    return RechtsBuendig(std::to_string(z.Nr), 4) + Zeichenkette(18, ' ') + RechtsBuendig(std::to_string(z.Dauer), 8) +
           RechtsBuendig(Zellentext(pl, z.FAZ), 11) + RechtsBuendig(Zellentext(pl, z.FEZ), 9) +
           RechtsBuendig(Zellentext(pl, z.SAZ), 11) + RechtsBuendig(Zellentext(pl, z.SEZ), 9) +
           RechtsBuendig(std::to_string(z.Puffer), 7);
}

std::string CsvFeld(std::string_view text) {
    if (!CsvQuoten(text)) return std::string(text);
    std::string feld = "\"";
    for (char c : text) {
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + "\"";
}

std::string CsvZeile(const Plandaten& pl, const Terminzeile& z) {
    std::string zeile;
    CsvAnhaengen(zeile, pl, WerteVon(z), false);
    return zeile;
}

void TerminzeilenAnhaengen(std::string& utf8, const Plandaten& pl, bool csv) {
    for (int pos : pl.netz.Terminfolge) {
        const Zeilenwerte w = WerteVon(pl, pl.netz.Aktivitaeten[static_cast<std::size_t>(pos)]);
        if (csv) CsvAnhaengen(utf8, pl, w, true);
        else Cp437ZuUtf8Anhaengen(utf8, Listenfeldzeile(pl, w).Text());
        utf8.push_back('\n');
    }
}

Listenbericht Terminlistenkopf(const Plandaten& pl) {
    Listenbericht b;
    b.titel = "T E R M I N - L I S T E";
    const std::string erklaerung =
        Cp437Text("Erklärung: FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp);
    const std::string spalten = "Nr. Bezeichnung          Dauer      FAZ      FEZ        SAZ      SEZ      Puffer";
    b.dateikopf = {Trennlinie(false), Projektzeile(pl, false), " ", " " + erklaerung, " " + spalten};
    b.druckkopf = {
        Trennlinie(true), Projektzeile(pl, true), " ",
        Cp437Text("       Erklärung:  FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit"_cp),
        "        " + spalten};
    b.folgekopf = {b.druckkopf[0], b.druckkopf[1], b.druckkopf[2], b.druckkopf[4]};
    return b;
}

Listenbericht Terminlistenbericht(const Plandaten& pl) {
    Listenbericht b = Terminlistenkopf(pl);
    b.zeilen.reserve(pl.netz.Terminfolge.size());
    for (int pos : pl.netz.Terminfolge)
        b.zeilen.emplace_back(
            Listenfeldzeile(pl, WerteVon(pl, pl.netz.Aktivitaeten[static_cast<std::size_t>(pos)])).Text());
    return b;
}

std::string Terminlistendateiname(const Plandaten& pl) {
    // The directory is joined without a separator, so DRUDIR has to end in one.
    return pl.konfiguration.DRUDIR + "NET" + pl.Projektnummer + ".TER";
}

}  // namespace vq
