/*
 * Builds four listings as Listenbericht values, with headings for the text file and for print, and
 * the names of files that go with them. The three protocols walk pl.netz.Aktivitaeten in its
 * stored order and begin an activity with Zeilenanfang. Dates are placed by constraint kind, while
 * predecessors and resource names are laid out as cells by Zellenzeilen. Nothing is written to
 * disk here.
 */
#include "planer/kern/protokolle.hpp"

#include <unordered_map>
#include <vector>

#include "basis/texte.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int FruehSpalte = 42, SpaetSpalte = 61;
// With 9 cells a line the predecessors begin at columns 35, 40 and so on to 75, and the last one
// ends at column 79. The three resource names begin at 34, 50 and 66.
constexpr int VorgaengerSpalte = 35, VorgaengerBreite = 5;
constexpr int ArbeitsmittelSpalte = 34, ArbeitsmittelBreite = 16;
constexpr int Etikettbreite = 19;

// Number, name and duration at their columns, as the entry screen shows them.
std::string Zeilenanfang(const Aktivitaet& a) {
    return RechtsBuendig(std::to_string(a.Nr), 4) + " " + LinksBuendig(a.Bezeichnung, BezeichnungLaenge) + "  " +
           RechtsBuendig(std::to_string(a.Dauer), 4);
}

// Text at a 1-based column, the line padded with blanks up to it.
void Anfuegen(std::string& zeile, int spalte, std::string_view text) {
    zeile = LinksBuendig(zeile, spalte - 1) + std::string(text);
}

// The protocols' headings: the rule, the project line, a blank line and the
// column heading, on every page alike.
void ProtokollKopf(Listenbericht& b, const Plandaten& pl, const std::string& spalten) {
    b.dateikopf = {Trennlinie(false), Projektzeile(pl, false), " ", spalten};
    b.druckkopf = {Trennlinie(true), Projektzeile(pl, true), " ", Druckform(spalten)};
    b.folgekopf = b.druckkopf;
}

std::string Angezeigt(std::string_view speicherdatum) {
    // A date not entered stays blank and never reaches DatumAnzeige.
    return speicherdatum.empty() ? std::string() : DatumAnzeige(speicherdatum);
}

std::string Datumszeile(const Plandaten& pl, const Aktivitaet& a) {
    std::string zeile = Zeilenanfang(a);
    const int pos = VorgabePosition(pl.netz, a.Nr);
    // An activity without a constraint entry still gets its line, just without dates.
    if (pos < 0) return zeile;
    const DatumVorgabe& v = pl.netz.DatumVorgaben[static_cast<std::size_t>(pos)];
    const std::uint8_t art = WirksameVorgabeArt(a);
    // The kind is a bit set: 1 prints the earliest start, 2 the latest end, 3 both. With kind 2
    // the column at 42 stays blank and the date still stands at 61, since Anfuegen pads up to it.
    if ((art & 1) && !v.FruehAnfang.empty()) Anfuegen(zeile, FruehSpalte, Angezeigt(v.FruehAnfang));
    if ((art & 2) && !v.SpaetEnde.empty()) Anfuegen(zeile, SpaetSpalte, Angezeigt(v.SpaetEnde));
    return zeile;
}

// The predecessors of every activity number, in chain order, from one pass over the links.
std::unordered_map<std::int16_t, std::vector<std::int16_t>> VorgaengerJeAktivitaet(const Netzplan& n) {
    std::unordered_map<std::int16_t, std::vector<std::int16_t>> vorgaenger;
    // An activity without predecessors gets no entry here, so a lookup has to allow for a missing
    // number.
    for (const Vorgaenger& v : n.Vorgaengerliste) vorgaenger[v.AktivitaetNr].push_back(v.VorgaengerNr);
    return vorgaenger;
}

// Cells of equal width from a column on, `jeZeile` a line; the first line
// begins with the activity, the others with blanks.
void Zellenzeilen(std::vector<std::string>& zeilen, const Aktivitaet& a, const std::vector<std::string>& zellen,
                  int spalte, int breite, int jeZeile) {
    // An activity without cells skips the loop and still yields this one line.
    std::string zeile = Zeilenanfang(a);
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const int k = static_cast<int>(i) % jeZeile;
        // A full line is stored when the next cell needs a new one. With 11 cells at 9 a line, i =
        // 9 gives k = 0: the first line is stored, and the tenth cell starts again at `spalte`.
        // Without i > 0 the very first cell would push out a line holding the activity alone.
        if (i > 0 && k == 0) {
            zeilen.push_back(zeile);
            zeile.clear();
        }
        Anfuegen(zeile, spalte + k * breite, zellen[i]);
    }
    zeilen.push_back(zeile);
}

std::string Feldzeile(std::string_view etikett, std::string_view wert) {
    // The longest label, "Kalender von Jahr:", has 18 characters and so fits the 19; values line
    // up from column 21.
    return " " + LinksBuendig(etikett, Etikettbreite) + std::string(wert);
}

}  // namespace

Listenbericht ProtokollDatumBericht(const Plandaten& pl) {
    Listenbericht b;
    b.titel = "Erfassungs-Protokoll Datum";
    ProtokollKopf(b, pl, Cp437Text(" Nr. Bezeichnung          Dauer       Datum früh.Anfang  Datum spät.Ende"_cp));
    for (const Aktivitaet& a : pl.netz.Aktivitaeten)
        if (WirksameVorgabeArt(a) != 0) b.zeilen.push_back(Datumszeile(pl, a));
    return b;
}

Listenbericht ProtokollVorgaengerBericht(const Plandaten& pl) {
    Listenbericht b;
    b.titel = Cp437Text("Erfassungs-Protokoll Vorgänger"_cp);
    ProtokollKopf(b, pl, Cp437Text(" Nr. Bezeichnung          Dauer   Vorgänger"_cp));
    const auto vorgaenger = VorgaengerJeAktivitaet(pl.netz);
    // A lasting empty list, so that both branches of the choice below are references to a const
    // vector and no list is copied.
    static const std::vector<std::int16_t> keine;
    for (const Aktivitaet& a : pl.netz.Aktivitaeten) {
        const auto it = vorgaenger.find(a.Nr);
        std::vector<std::string> zellen;
        for (const std::int16_t nr : it == vorgaenger.end() ? keine : it->second)
            zellen.push_back(RechtsBuendig(std::to_string(nr), VorgaengerBreite));
        Zellenzeilen(b.zeilen, a, zellen, VorgaengerSpalte, VorgaengerBreite, VorgaengerJeZeile);
    }
    return b;
}

Listenbericht ProtokollArbeitsmittelBericht(Plandaten& pl) {
    Listenbericht b;
    b.titel = "Erfassungs-Protokoll Arbeitsmittel";
    ProtokollKopf(b, pl, " Nr. Bezeichnung          Dauer  Arbeitsmittel");
    for (const Aktivitaet& a : pl.netz.Aktivitaeten) {
        std::vector<std::string> namen;
        for (const auto& e : ArbeitsmittelVon(pl.arbeitsmittel, a.Nr)) namen.push_back(e.name);
        Zellenzeilen(b.zeilen, a, namen, ArbeitsmittelSpalte, ArbeitsmittelBreite, ArbeitsmittelJeZeile);
    }
    return b;
}

// Works from its arguments alone, so the project listed need not be the open one; for that reason
// the heading has no project line.
Listenbericht StammdatenBericht(std::string_view projektnummer, const Projektstamm& s) {
    Listenbericht b;
    b.titel = "P R O J E K T - S T A M M D A T E N";
    b.dateikopf = {Trennlinie(false), " "};
    b.druckkopf = {Trennlinie(true), " "};
    b.folgekopf = b.druckkopf;
    b.zeilen = {
        Feldzeile("Projekt-Nr.:", projektnummer),
        Feldzeile("Bezeichnung:", s.Projektbezeichnung),
        Feldzeile("Land:", s.Land),
        Feldzeile("Kalender von Jahr:", s.VonJahr + "   bis Jahr: " + s.BisJahr),
        Feldzeile("Projektleiter:", s.Projektleiter),
        Feldzeile("Angelegt am:", Angezeigt(s.Erstellungsdatum)),
    };
    return b;
}

// The name carries no mark of the kind of protocol, so the three protocols of a project share one
// file. DRUDIR is put in front as it is and must end with its separator; the same goes for ASTDIR
// below.
std::string Protokolldateiname(const Plandaten& pl) {
    return pl.konfiguration.DRUDIR + "NET" + pl.Projektnummer + ".PRO";
}

std::string Stammdruckdateiname(const Plandaten& pl, std::string_view projektnummer) {
    return pl.konfiguration.DRUDIR + "AST" + std::string(projektnummer) + ".PRO";
}

std::string StammdateinameVon(const Plandaten& pl, std::string_view projektnummer) {
    return pl.konfiguration.ASTDIR + "AST" + std::string(projektnummer) + ".DAT";
}

}  // namespace vq
