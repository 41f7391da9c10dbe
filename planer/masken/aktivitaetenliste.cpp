/*
 * Draws the activity list and keeps a table of the activity number on each window line in step
 * with it. AktivitaetenZeigen turns a mode into a start position and a count; Zeigen writes the
 * rows from there and leaves the plan's display cursor on the activity after the last one written.
 * Line feeds in the list go through Listenvorschub, because a scroll has to move the table as
 * well. SeiteWiederZeigen finds its page again from the table's first entry.
 */
#include "planer/masken/aktivitaetenliste.hpp"

#include <algorithm>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Rahmenattribut = 15;
constexpr std::uint8_t Listenattribut = 7;
constexpr std::uint8_t Statusattribut = 0x70;
constexpr std::uint8_t Senkrecht = 0xB3, Waagrecht = 0xC4;

std::string Nummer(int n, int breite) { return RechtsBuendig(std::to_string(n), breite); }

// The constraint date of the row, "" when there is none.
std::string Vorgabe(Planer& pl, std::int16_t nr, int art) {
    const std::string anzeige = DatumAnzeige(VorgabeDatum(pl, nr, art));
    return anzeige == ".." ? std::string() : anzeige;
}

// Writes the activities from position von on, at most anzahl; the display
// continues after the last one.
void Zeigen(Planer& pl, Listennummern& nummern, int von, int anzahl) {
    Netzplan& n = pl.netz;
    const int groesse = static_cast<int>(n.Aktivitaeten.size());
    Bildschirm& b = pl.bildschirm;
    int pos = von;
    for (; pos < groesse && pos < von + anzahl; ++pos) {
        Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(pos)];
        GeheZu(b, 1, b.p.video.CursorY());
        Schreibe(b, Aktivitaetszeile(pl, a));
        ZeilenendeLoeschen(b);
        // The number is stored before the line feed, while CursorY still names the row just
        // written.
        nummern.Setzen(b.p.video.CursorY(), a.Nr);
        Listenvorschub(pl, nummern);
    }
    // With 50 activities, a page from position 19 ends with pos at 38, where the next forward
    // display starts; a page that reaches 50 leaves KeineAktivitaet instead.
    n.AnzeigeAktivitaet = pos < groesse ? pos : KeineAktivitaet;
}

// Where a forward display starts: the display cursor, or the first
// activity after the end.
int Fortsetzung(const Netzplan& n) { return n.AnzeigeAktivitaet == KeineAktivitaet ? 0 : n.AnzeigeAktivitaet; }

// The display cursor as a position, "after the last" as the count.
int Cursorposition(const Netzplan& n) {
    return n.AnzeigeAktivitaet == KeineAktivitaet ? static_cast<int>(n.Aktivitaeten.size()) : n.AnzeigeAktivitaet;
}

// Clears the list window, the numbers with it.
void Leeren(Planer& pl, Listennummern& nummern) {
    FensterLoeschen(pl.bildschirm);
    nummern.Leeren();
}

}  // namespace

std::int16_t Listennummern::An(int zeile) const {
    return zeile >= 1 && zeile <= ListenZeilen ? nummern_[static_cast<std::size_t>(zeile - 1)] : std::int16_t{0};
}

void Listennummern::Setzen(int zeile, std::int16_t nummer) {
    if (zeile >= 1 && zeile <= ListenZeilen) nummern_[static_cast<std::size_t>(zeile - 1)] = nummer;
}

void Listennummern::Rollen() {
    std::copy(nummern_.begin() + 1, nummern_.end(), nummern_.begin());
    // The copy leaves the old last number in place, but the line that scrolled in is empty, so it
    // becomes 0.
    nummern_.back() = 0;
}

void ListennummerSchreiben(Planer& pl, Listennummern& nummern, std::int16_t nummer) {
    Bildschirm& b = pl.bildschirm;
    const int zeile = b.p.video.CursorY();
    GeheZu(b, 1, zeile);
    Schreibe(b, nummer == 0 ? std::string(4, ' ') : Nummer(nummer, 4));
    nummern.Setzen(zeile, nummer);
}

void Listenvorschub(Planer& pl, Listennummern& nummern) {
    const Videospeicher& v = pl.bildschirm.p.video;
    // Taken before the line feed: afterwards the cursor stands on the last line both when it came
    // from the line above and when the window scrolled.
    const bool letzteZeile = v.CursorY() == v.FensterY2() - v.FensterY1() + 1;
    Schreibe(pl.bildschirm, "\r\n");
    if (letzteZeile) nummern.Rollen();
}

void ListenrahmenZeichnen(Planer& pl, Listennummern& nummern) {
    Bildschirm& b = pl.bildschirm;
    Fenster(b, 1, 1, 80, 25);
    for (int y = 2; y <= 23; ++y) {
        TextSchreiben(b, 1, y, Rahmenattribut, std::string(1, static_cast<char>(Senkrecht)));
        TextSchreiben(b, 80, y, Rahmenattribut, std::string(1, static_cast<char>(Senkrecht)));
    }
    const std::string linie(78, static_cast<char>(Waagrecht));
    TextSchreiben(b, 1, 3, Rahmenattribut, "├"_cp);
    TextSchreiben(b, 2, 3, Rahmenattribut, linie);
    TextSchreiben(b, 80, 3, Rahmenattribut, "┤"_cp);
    TextSchreiben(b, 1, 24, Rahmenattribut, "└"_cp);
    TextSchreiben(b, 2, 24, Rahmenattribut, linie);
    TextSchreiben(b, 80, 24, Rahmenattribut, "┘"_cp);
    TextSchreiben(b, 2, 2, Listenattribut,
                  " Nr. Bezeichnung          Dauer       Datum früh.Anfang  Datum spät.Ende"_cp);
    Fenster(b, ListeX1, ListeY1, ListeX2, ListeY2);
    b.p.video.textAttribut = Listenattribut;
    Leeren(pl, nummern);
}

void AktivitaetenZeigen(Planer& pl, Listennummern& nummern, int modus) {
    Netzplan& n = pl.netz;
    const int groesse = static_cast<int>(n.Aktivitaeten.size());
    if (modus == listenmodus::Anfang || modus == listenmodus::Alle) {
        ListenrahmenZeichnen(pl, nummern);
        // Of 50 activities, Alle starts at position 31 and writes 31 to 49; with fewer than 19 it
        // starts at 0.
        Zeigen(pl, nummern, modus == listenmodus::Alle ? std::max(0, groesse - Seitenzeilen) : 0, Seitenzeilen);
    } else if (modus >= 1 && modus <= 98) {
        Zeigen(pl, nummern, Fortsetzung(n), modus);
    } else if (modus >= -19 && modus <= -1) {
        Leeren(pl, nummern);
        // modus is negative, so subtracting it adds its amount. With the cursor at 38 (19 to 37
        // shown), -1 starts at 38 - 20 = 18 and -19 at 38 - 38 = 0.
        Zeigen(pl, nummern, std::max(0, Cursorposition(n) - (Seitenzeilen - modus)), Seitenzeilen);
    }
}

void SeiteWiederZeigen(Planer& pl, Listennummern& nummern) {
    // Read before Leeren sets the numbers to 0. The search needs the activities in ascending
    // number order; when no number is as high as oben, nothing is written and the display cursor
    // goes to the end.
    const std::int16_t oben = nummern.An(1);
    const auto& akt = pl.netz.Aktivitaeten;
    const auto erste = std::find_if(akt.begin(), akt.end(), [&](const Aktivitaet& a) { return a.Nr >= oben; });
    Leeren(pl, nummern);
    Zeigen(pl, nummern, static_cast<int>(erste - akt.begin()), Seitenzeilen);
}

std::string Aktivitaetszeile(Planer& pl, Aktivitaet& a) {
    // This changes the plan's own record, not only the row. Of the kinds that remain, 1 shows the
    // first date, 2 the second and 3 both.
    if (a.VorgabeArt > 3) a.VorgabeArt = 0;
    std::string zeile = Nummer(a.Nr, 4) + " " + LinksBuendig(a.Bezeichnung, 20) + "  " + Nummer(a.Dauer, 4);
    zeile = LinksBuendig(zeile, 41);
    const bool frueh = a.VorgabeArt == 1 || a.VorgabeArt == 3, spaet = a.VorgabeArt >= 2;
    zeile += LinksBuendig(frueh ? Vorgabe(pl, a.Nr, 1) : std::string(), 19);
    zeile += LinksBuendig(spaet ? Vorgabe(pl, a.Nr, 2) : std::string(), 10);
    return zeile;
}

std::string Statustext(std::string_view anfang, std::initializer_list<int> trenner, std::string_view ende) {
    std::string zeile = LinksBuendig(anfang, 80);
    int letzter = 0;
    for (const int spalte : trenner) {
        zeile[static_cast<std::size_t>(spalte - 1)] = static_cast<char>(Senkrecht);
        letzter = spalte;
    }
    // letzter counts columns from 1, so index letzter is the blank after the bar. For a bar in
    // column 68, ende starts at index 69, and the 11 characters of "Esc Abbruch" just fill the 80;
    // a longer text is cut off below.
    zeile.replace(static_cast<std::size_t>(letzter) + 1, ende.size(), ende);
    return zeile.substr(0, 80);
}

void StatuszeileSchreiben(Planer& pl, std::string_view text) {
    TextSchreiben(pl.bildschirm, 1, 25, Statusattribut, text);
}

std::string KorrekturStatus() {
    return Statustext(std::string(1, '\x18') + " Korrektur", {21, 34, 50, 68}, "Esc Abbruch");
}

}  // namespace vq
