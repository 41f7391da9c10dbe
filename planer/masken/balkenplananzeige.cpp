/*
 * Shows the bar chart on the screen and moves it by key. Ansicht holds the state of the view: the
 * first activity, the first day and the scale of the mode. A paging or cursor key changes one of
 * these within its limits, and Neuzeichnen then draws the scale and, if the window begins inside
 * the loaded calendar, the bars. The scale comes first because it also lays the empty grid that
 * BalkenZeichnen writes over.
 */
#include "planer/masken/balkenplananzeige.hpp"

#include <algorithm>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "planer/kern/balkenplan.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "planer/masken/feldlesen.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Normal = 15;
constexpr std::uint8_t Invers = 0x70;
constexpr int ErsteZeile = 4, LetzteZeile = 21;
constexpr int Trennspalte = 26;
constexpr int Diagrammspalte = 27;  // day 0 of the window
constexpr int Fensterbreite = 53;   // columns 27 to 79
constexpr int Seitenschritt = 9;    // activities per Page up / Page down
constexpr char Linie = "─"_cp[0];
constexpr std::string_view Kreuz = "┼"_cp;
constexpr std::string_view Senkrecht = "│"_cp;
constexpr std::string_view UntenT = "┴"_cp;
constexpr std::string_view Unbekannt = "********";

// The scale of a mode: a mark every `schritt` days. Mark i (1..marken)
// stands in column markenVersatz + schritt * i; its date label (two
// characters) ends there, and shows the day of that column.
struct Skala {
    int schritt, marken, markenVersatz;
    int Markenspalte(int i) const { return markenVersatz + schritt * i; }
};

// Mark 1 stands in column 27 + 5 = 32, which is day 5 of the window, and mark 10 in column 77. In
// the weekly scale mark 1 is in column 33, day 6, so a window that begins with a week has its
// marks on the last day of each week.
constexpr Skala Fuenftageskala{5, 10, 27};
constexpr Skala Wochenskala{7, 7, 26};

struct Ansicht {
    Planer& pl;
    int art;
    Skala skala;
    std::size_t erste = 0;   // position in the Terminfolge of the first activity shown
    std::int32_t start = 0;  // mode 5: working day after the plan's start; mode 7: calendar position
    // The smallest start the Left key can reach: 0 in mode 5, the plan's start, and in mode 7 the
    // week start set in BalkenplanAnzeigen.
    std::int32_t linkeGrenze = 0;
    bool imBereich = true;  // the last window began inside the loaded calendar
};

Zeitachse Achse(const Ansicht& a) {
    // In mode 5 start counts from the plan's start, so the offset into the table of working days
    // is added; in mode 7 it already is a table position.
    const std::int32_t erster = a.art == Kalendertagmodus ? a.start : a.start + a.pl.netz.ArbeitstagVersatz;
    return {a.art, erster, Fensterbreite};
}

// The window start at which its last column is the last day of the table.
std::int32_t RechteGrenze(const Ansicht& a) {
    const Tagestabellen& t = a.pl.tage;
    // The last column is start + 52. With 400 calendar days the limit is 348, and it turns
    // negative when the table is shorter than the window.
    if (a.art == Kalendertagmodus) return t.AnzahlKalendertage() - (Fensterbreite - 1);
    return t.AnzahlArbeitstage() - a.pl.netz.ArbeitstagVersatz - (Fensterbreite - 1);
}

std::string Datum(const Ansicht& a, std::int32_t tag) {
    return a.art == Kalendertagmodus ? KalenderSpeicherdatumVon(a.pl, tag) : SpeicherdatumVon(a.pl, tag);
}

// The month stands at index 4 and the day at index 6 of the stored date. Unbekannt has to be
// sorted out before the call, because std::stoi throws on asterisks.
int Monat(const std::string& speicherdatum) { return std::stoi(speicherdatum.substr(4, 2)); }

// The rows 4-21 of the time columns before any bar: the marks' "|".
std::string Gitter(const Ansicht& a) {
    std::string g(Fensterbreite, ' ');
    for (int i = 1; i <= a.skala.marken; ++i)
        g[static_cast<std::size_t>(a.skala.Markenspalte(i) - Diagrammspalte)] = '|';
    return g;
}

// Day numbers in row 2 and month names in row 3, up to the first date
// beyond the loaded calendar (the labels stop there). False when already
// the window's first day lies beyond it.
bool Beschriften(Ansicht& a) {
    Bildschirm& b = a.pl.bildschirm;
    const Zeitachse achse = Achse(a);
    std::string d = Datum(a, achse.ErsterTag);
    if (d == Unbekannt) return false;
    TextSchreiben(b, Trennspalte, 2, Normal, d.substr(6, 2));
    TextSchreiben(b, Trennspalte, 3, Normal, MonatsKuerzel(Monat(d)));
    int letzterMonat = Monat(d);
    for (int i = 1; i <= a.skala.marken; ++i) {
        const int spalte = a.skala.Markenspalte(i);
        d = Datum(a, achse.ErsterTag + spalte - Diagrammspalte);
        // The window did begin inside the calendar, so the bars are still drawn; only the
        // remaining labels are left out.
        if (d == Unbekannt) return true;
        TextSchreiben(b, spalte - 1, 2, Normal, d.substr(6, 2));
        // A month name appears only at the first mark of a new month; the first day's month was
        // written before the loop.
        if (Monat(d) != letzterMonat) {
            letzterMonat = Monat(d);
            TextSchreiben(b, spalte - 1, 3, Normal, MonatsKuerzel(letzterMonat));
        }
    }
    return true;
}

void SkalaZeichnen(Ansicht& a) {
    Bildschirm& b = a.pl.bildschirm;
    // Redrawing the whole line wipes the month names of the previous window. The crosses follow,
    // and then the labels, which may cover them.
    TextSchreiben(b, 1, 3, Normal, std::string(80, Linie));
    for (int i = 1; i <= a.skala.marken; ++i) TextSchreiben(b, a.skala.Markenspalte(i), 3, Normal, Kreuz);
    TextSchreiben(b, Trennspalte, 2, Normal, std::string(80 - Trennspalte + 1, ' '));
    a.imBereich = Beschriften(a);
    // Without a valid first day the rows below stay as they were, and Neuzeichnen draws no bars.
    if (!a.imBereich) return;
    const std::string zeile = std::string(Senkrecht) + Gitter(a);
    for (int y = ErsteZeile; y <= LetzteZeile; ++y) TextSchreiben(b, Trennspalte, y, Normal, zeile);
}

void BalkenZeichnen(Ansicht& a) {
    Planer& pl = a.pl;
    Bildschirm& b = pl.bildschirm;
    const Netzplan& n = pl.netz;
    const Konfiguration& k = pl.konfiguration;
    const Balkenzeichen zeichen{k.BSFRUE, k.BSSPAE, k.BSPUFF};
    const int hoehe = zeichen.MitSpaetBalken() ? 2 : 1;
    const Zeitachse achse = Achse(a);
    const std::string gitter = Gitter(a);
    int y = ErsteZeile;
    // Drawing also moves the plan's current activity to the first one of the page, even if the
    // loop below leaves that one out of the chart.
    if (a.erste < n.Terminfolge.size()) pl.netz.AktuelleAktivitaet = n.Terminfolge[a.erste];
    // An activity needs all its rows free. The 18 rows hold 18 activities with one row each or 9
    // with two, so with one row a step of Seitenschritt moves half a screen.
    for (std::size_t i = a.erste; i < n.Terminfolge.size() && y + hoehe - 1 <= LetzteZeile; ++i) {
        const Aktivitaet& akt = n.Aktivitaeten[static_cast<std::size_t>(n.Terminfolge[i])];
        if (!ImBalkenplan(akt)) continue;
        // The number and 21 blanks fill columns 1 to 25 and so remove the previous title; the name
        // is written separately because only it is shown inverse for a critical activity.
        TextSchreiben(b, 1, y, Normal, RechtsBuendig(std::to_string(akt.Nr), 4) + std::string(21, ' '));
        TextSchreiben(b, 6, y, Kritisch(akt, k.KritischerPuffer) ? Invers : Normal,
                      LinksBuendig(akt.Bezeichnung, BezeichnungLaenge));
        const Balkenzeiten z = BalkenzeitenVon(akt, n.ArbeitstagVersatz);
        std::string tage = gitter;
        FruehzeileSetzen(tage, achse, pl.tage, z, zeichen);
        TextSchreiben(b, Diagrammspalte, y, Normal, tage);
        if (zeichen.MitSpaetBalken()) {
            // The second row starts again from the bare grid, otherwise it would carry the first
            // row's bar as well.
            tage = gitter;
            SpaetzeileSetzen(tage, achse, pl.tage, z, zeichen);
            TextSchreiben(b, Diagrammspalte, y + 1, Normal, tage);
        }
        y += hoehe;
    }
    // Only the title columns need clearing here, since SkalaZeichnen has already put a fresh grid
    // into the time columns.
    for (; y <= LetzteZeile; ++y) TextSchreiben(b, 1, y, Normal, std::string(Zeilentitelbreite, ' '));
}

void Neuzeichnen(Ansicht& a) {
    SkalaZeichnen(a);
    if (a.imBereich) BalkenZeichnen(a);
}

void Rahmen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    const Konfiguration& k = pl.konfiguration;
    TextSchreiben(b, 1, 2, Normal, " Nr. Bezeichnung         │"_cp);
    TextSchreiben(b, 1, 3, Normal, std::string(80, Linie));
    TextSchreiben(b, 1, 22, Normal, std::string(80, Linie));
    TextSchreiben(b, Trennspalte, 3, Normal, Kreuz);
    TextSchreiben(b, Trennspalte, 22, Normal, UntenT);
    for (int y = ErsteZeile; y <= LetzteZeile; ++y) TextSchreiben(b, Trennspalte, y, Normal, Senkrecht);
    std::string legende = std::string(3, k.BSFRUE) + std::string(" = früheste Zeit             "_cp);
    if (k.BSSPAE != ' ') legende += std::string(3, k.BSSPAE) + std::string(" = späteste Zeit             "_cp);
    legende += std::string(3, k.BSPUFF) + " = Puffer   ";
    TextSchreiben(b, 1, 23, Normal, legende);
    TextSchreiben(b, 1, 24, Normal, "PgUp & PgDn = Blättern          ← → = Zeit blättern"_cp);
    TextSchreiben(b, 65, 24, Normal, "Esc = Abbruch");
}

}  // namespace

void BalkenplanAnzeigen(Planer& pl, int darstellungsart) {
    Bildschirm& b = pl.bildschirm;
    BerichtsseiteZeigen(pl, 19, "   Anzeigen Graphik", Normal);
    if (!DatumVorgabeVorhanden(pl)) return;
    Rahmen(pl);
    if (!TermineBereit(pl)) return;
    const int art = darstellungsart == Kalendertagmodus ? Kalendertagmodus : Arbeitstagmodus;
    Ansicht a{pl, art, art == Kalendertagmodus ? Wochenskala : Fuenftageskala};
    for (int i = 1; i <= a.skala.marken; ++i) TextSchreiben(b, a.skala.Markenspalte(i), 22, Normal, UntenT);
    if (art == Kalendertagmodus) a.start = a.linkeGrenze = Wochenanfang(pl.tage, pl.netz.ArbeitstagVersatz);
    Neuzeichnen(a);
    for (;;) {
        std::string text;
        // The field serves only to wait for a key; its text is not used.
        const Feldende status = FeldLesen(b, 79, 24, 1, Feldart::Tastenleser, text);
        switch (status) {
            case Feldende::BildHoch:
                // erste is unsigned, so the step is cut to what is left: from 4 it goes back by 4,
                // not by 9, which would wrap around.
                a.erste -= std::min<std::size_t>(a.erste, Seitenschritt);
                Neuzeichnen(a);
                break;
            case Feldende::BildRunter:
                // Paging stops while an activity is still in view: with 20 of them erste goes 0,
                // 9, 18 and stays there, since 27 is past the end.
                if (a.erste + Seitenschritt < pl.netz.Terminfolge.size()) {
                    a.erste += Seitenschritt;
                    Neuzeichnen(a);
                }
                break;
            case Feldende::Links:
                a.start = std::max(a.start - a.skala.schritt, a.linkeGrenze);
                Neuzeichnen(a);
                break;
            case Feldende::Rechts:
                // The outer max keeps the Right key from moving backwards. With start 0 and a
                // limit of -10, min gives -10 and max brings it back to 0.
                a.start = std::max(std::min(a.start + a.skala.schritt, RechteGrenze(a)), a.start);
                Neuzeichnen(a);
                break;
            case Feldende::Abbruch: return;
            default: break;
        }
    }
}

}  // namespace vq
