/*
 * Keeps the Arbeitsmittel of activities as fixed-size records with two indexes, one by activity
 * number and one by name, and evaluates them per day. A single change moves the affected index
 * keys along with the record; bulk changes rewrite the records first and then bring the indexes in
 * line with Nachfuehren. ArbeitsmittelBereitstellen opens the files of the current project;
 * adding, renaming, deleting one record and renumbering do not call it themselves and need open
 * files. The public functions that alter records mark the network as changed. The last functions
 * turn the name index into day counts and a printed line of bars.
 */
#include "planer/kern/arbeitsmittel.hpp"

#include <algorithm>

#include "basis/texte.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/balkendruck.hpp"
#include "planer/kern/netzplan.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"

namespace vq {

namespace {

constexpr int NummerOffset = Arbeitsmitteldateien::NummerOffset;
constexpr int TextOffset = Arbeitsmitteldateien::TextOffset;

// Blanks at both ends go before the cut to the permitted length, so leading blanks do not use up
// room. A name of blanks only becomes empty.
std::string Bereinigt(std::string_view name) {
    const auto anfang = name.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return OhneEndLeerzeichen(name.substr(anfang)).substr(0, ArbeitsmittelNameLaenge);
}

// A field is a length byte followed by feld characters, padded with zero bytes: "AB" in a field of
// 4 is stored as 2, 'A', 'B', 0, 0. Longer text is cut. The replacement has exactly the size of
// what it replaces, so the offsets of later fields stay valid; satz must already reach to the
// field's end.
void TextfeldSetzen(std::string& satz, std::size_t pos, std::string_view text, std::size_t feld) {
    const std::size_t n = std::min(text.size(), feld);
    satz[pos] = static_cast<char>(n);
    satz.replace(pos + 1, feld, std::string(text.substr(0, n)) + std::string(feld - n, '\0'));
}

// The keys are taken from the stored record, in the same way as SatzEntfernen takes them, so that
// a later removal looks for exactly what was inserted.
void SchluesselEinfuegen(Arbeitsmitteldateien& d, int ref) {
    const std::string s = d.saetze.Lesen(ref);
    d.nummern.Einfuegen(d.nummern.SchluesselAus(s, NummerOffset), ref);
    d.texte.Einfuegen(d.texte.SchluesselAus(s, TextOffset), ref);
}

// The record is read and its keys are removed before it is released, because both keys are derived
// from its content.
void SatzEntfernen(Arbeitsmitteldateien& d, int ref) {
    const std::string s = d.saetze.Lesen(ref);
    d.nummern.Entfernen(d.nummern.SchluesselAus(s, NummerOffset), ref);
    d.texte.Entfernen(d.texte.SchluesselAus(s, TextOffset), ref);
    d.saetze.Freigeben(ref);
}

// The records of one activity, in the order of the number index.
std::vector<int> SaetzeVon(Arbeitsmitteldateien& d, std::int16_t nr) {
    // The references are collected into a list first, so callers can delete records without
    // disturbing the walk through the index.
    std::vector<int> refs;
    const std::string gesucht = ArbeitsmittelNummerText(nr);
    std::string schluessel;
    int ref = 0;
    d.nummern.Suchen(gesucht);
    while (d.nummern.Naechster(schluessel, ref) && schluessel == gesucht) refs.push_back(ref);
    return refs;
}

// Number texts in another form than four digits are written as four digits.
void NummerntexteVereinheitlichen(Arbeitsmitteldateien& d) {
    bool geaendert = false;
    for (int ref = 0; ref < d.saetze.Anzahl(); ++ref) {
        if (!d.saetze.Belegt(ref)) continue;
        std::string s = d.saetze.Lesen(ref);
        const int wert = ArbeitsmittelNummerWert(s);
        const std::string soll = wert < 0 ? std::string() : ArbeitsmittelNummerText(static_cast<std::int16_t>(wert));
        // SaetzeVon compares number texts exactly, so a record with "7" would not be found under
        // "0007" and is rewritten here. Records without a readable number stay as they are.
        if (wert < 0 || s.substr(NummerOffset + 1, static_cast<unsigned char>(s[NummerOffset])) == soll) continue;
        TextfeldSetzen(s, NummerOffset, soll, Arbeitsmitteldateien::NummerLaenge);
        d.saetze.Schreiben(ref, s);
        geaendert = true;
    }
    // Once after the loop is enough, as the loop goes through the records and not through the
    // index.
    if (geaendert) d.nummern.Nachfuehren(d.saetze, NummerOffset);
}

}  // namespace

std::string ArbeitsmittelNummerText(std::int16_t nr) {
    // Clamping keeps the text to at most four digits, without which 4 - t.size() would wrap
    // around. 42 gives "0042", -5 gives "0000" and 12000 gives "9999".
    std::string t = std::to_string(std::clamp<int>(nr, 0, 9999));
    return std::string(4 - t.size(), '0') + t;
}

std::string ArbeitsmittelSatz(std::int16_t nr, std::string_view name) {
    std::string s(Arbeitsmitteldateien::Satzlaenge, '\0');
    TextfeldSetzen(s, NummerOffset, ArbeitsmittelNummerText(nr), Arbeitsmitteldateien::NummerLaenge);
    TextfeldSetzen(s, TextOffset, Bereinigt(name), Arbeitsmitteldateien::TextLaenge);
    return s;
}

int ArbeitsmittelNummerWert(std::string_view satz) {
    std::string ziffern = ArbeitsmittelNummer(satz);
    // Blanks are dropped wherever they stand, so " 7" and "7 " both give 7. Any other character
    // that is not a digit leads to -1, which callers take as no usable number.
    std::erase(ziffern, ' ');
    if (!NurZiffern(ziffern)) return -1;
    return std::stoi(ziffern);  // at most four digits
}

std::string ArbeitsmittelName(std::string_view satz) { return OhneEndLeerzeichen(ArbeitsmittelText(satz)); }

bool ArbeitsmittelBereitstellen(Plandaten& pl) {
    const std::string arb = Projektdateiname(pl, pl.Projektnummer, "ARB");
    // The name of the open record file tells which project the files belong to; if it is the
    // current one, nothing is reopened.
    if (pl.arbeitsmittel.Offen() && pl.arbeitsmittel.saetze.Name() == arb) return true;
    // Those of another project (left open by a save that failed) go to their own files first.
    if (pl.arbeitsmittel.Offen() && !ArbeitsmittelDateienSchliessen(pl, pl.arbeitsmittel)) return false;
    if (!ArbeitsmittelDateienOeffnen(pl, pl.Projektnummer, pl.arbeitsmittel)) return false;
    NummerntexteVereinheitlichen(pl.arbeitsmittel);
    return true;
}

std::vector<Arbeitsmitteleintrag> ArbeitsmittelVon(Arbeitsmitteldateien& d, std::int16_t nr) {
    std::vector<Arbeitsmitteleintrag> eintraege;
    for (int ref : SaetzeVon(d, nr)) eintraege.push_back({ref, ArbeitsmittelName(d.saetze.Lesen(ref))});
    return eintraege;
}

std::vector<std::string> ArbeitsmittelNamen(Arbeitsmitteldateien& d) {
    std::vector<std::string> namen;
    std::string schluessel;
    int ref = 0;
    d.texte.Zuruecksetzen();
    while (d.texte.Naechster(schluessel, ref)) {
        std::string name = OhneEndLeerzeichen(schluessel);
        // Comparing with the last name only is enough as long as the index delivers equal names
        // one after another.
        if (namen.empty() || namen.back() != name) namen.push_back(std::move(name));
    }
    return namen;
}

void ArbeitsmittelHinzufuegen(Plandaten& pl, std::int16_t nr, std::string_view name) {
    Arbeitsmitteldateien& d = pl.arbeitsmittel;
    SchluesselEinfuegen(d, d.saetze.Speichern(ArbeitsmittelSatz(nr, name)));
    pl.netz.DatenGeaendert = true;
}

void ArbeitsmittelUmbenennen(Plandaten& pl, int ref, std::string_view name) {
    Arbeitsmitteldateien& d = pl.arbeitsmittel;
    std::string s = d.saetze.Lesen(ref);
    // The old key has to go while s still holds the old name; after the change it could no longer
    // be derived. The number index is not touched, since number and reference stay the same.
    d.texte.Entfernen(d.texte.SchluesselAus(s, TextOffset), ref);
    TextfeldSetzen(s, TextOffset, Bereinigt(name), Arbeitsmitteldateien::TextLaenge);
    d.saetze.Schreiben(ref, s);
    d.texte.Einfuegen(d.texte.SchluesselAus(s, TextOffset), ref);
    pl.netz.DatenGeaendert = true;
}

void ArbeitsmittelLoeschen(Plandaten& pl, int ref) {
    SatzEntfernen(pl.arbeitsmittel, ref);
    pl.netz.DatenGeaendert = true;
}

bool ArbeitsmittelEntfernen(Plandaten& pl, std::int16_t nr) {
    if (!ArbeitsmittelBereitstellen(pl)) return false;
    const std::vector<int> refs = SaetzeVon(pl.arbeitsmittel, nr);
    for (int ref : refs) SatzEntfernen(pl.arbeitsmittel, ref);
    if (!refs.empty()) pl.netz.DatenGeaendert = true;
    return true;
}

bool AlleArbeitsmittelEntfernen(Plandaten& pl) {
    if (!ArbeitsmittelBereitstellen(pl)) return false;
    Arbeitsmitteldateien& d = pl.arbeitsmittel;
    // With no occupied record there is nothing to clear, and the project is not marked as changed.
    if (d.saetze.Belegte() == 0) return true;
    d.saetze.Leeren();
    d.nummern.Nachfuehren(d.saetze, NummerOffset);
    d.texte.Nachfuehren(d.saetze, TextOffset);
    pl.netz.DatenGeaendert = true;
    return true;
}

// umsetzen receives each readable number by reference and may replace it; when it returns false
// the record is deleted. The result counts the deleted records, so 0 can also mean that records
// were only renumbered.
int ArbeitsmittelUmnumerieren(Plandaten& pl, const std::function<bool(std::int16_t&)>& umsetzen) {
    Arbeitsmitteldateien& d = pl.arbeitsmittel;
    int entfernt = 0;
    bool geaendert = false;
    for (int ref = 0; ref < d.saetze.Anzahl(); ++ref) {
        if (!d.saetze.Belegt(ref)) continue;
        std::string s = d.saetze.Lesen(ref);
        const int wert = ArbeitsmittelNummerWert(s);
        auto nr = static_cast<std::int16_t>(wert);
        // The order matters: a record without a readable number is released without umsetzen ever
        // seeing the -1.
        if (wert < 0 || !umsetzen(nr)) {
            d.saetze.Freigeben(ref);
            ++entfernt;
        } else {
            TextfeldSetzen(s, NummerOffset, ArbeitsmittelNummerText(nr), Arbeitsmitteldateien::NummerLaenge);
            d.saetze.Schreiben(ref, s);
        }
        geaendert = true;
    }
    if (!geaendert) return 0;
    d.nummern.Nachfuehren(d.saetze, NummerOffset);
    // Renumbering leaves the names alone, so the name index needs work only when records have
    // disappeared.
    if (entfernt > 0) d.texte.Nachfuehren(d.saetze, TextOffset);
    pl.netz.DatenGeaendert = true;
    return entfernt;
}

std::vector<Arbeitsmittelbelegung> ArbeitsmittelBelegungen(Arbeitsmitteldateien& d) {
    std::vector<Arbeitsmittelbelegung> belegungen;
    std::string schluessel;
    int ref = 0;
    d.texte.Zuruecksetzen();
    while (d.texte.Naechster(schluessel, ref)) {
        std::string name = OhneEndLeerzeichen(schluessel);
        if (belegungen.empty() || belegungen.back().name != name) belegungen.push_back({std::move(name), {}});
        const int nr = ArbeitsmittelNummerWert(d.saetze.Lesen(ref));
        // A record without a readable number still puts its name on the list, but adds no activity
        // to it.
        if (nr >= 0) belegungen.back().aktivitaeten.push_back(static_cast<std::int16_t>(nr));
    }
    for (auto& b : belegungen) {
        // unique removes only neighbouring duplicates, hence the sort. An activity that carries
        // the same name twice is then counted once.
        std::sort(b.aktivitaeten.begin(), b.aktivitaeten.end());
        b.aktivitaeten.erase(std::unique(b.aktivitaeten.begin(), b.aktivitaeten.end()), b.aktivitaeten.end());
    }
    return belegungen;
}

// Counts per day from von to bis, both included, by noting only beginnings and ends and summing
// them up. With von = 10, bis = 14 and activities 11 to 13 and 12 to 20 (FAZ to FEZ), the changes
// are +1, +1, -1 at indexes 1, 2, 3 and -1 at 5, which gives 0 1 2 1 1.
std::vector<int> Belegungszahlen(const Netzplan& n, std::span<const std::int16_t> aktivitaeten, std::int32_t von,
                                 std::int32_t bis) {
    if (bis < von) return {};
    const auto tage = static_cast<std::size_t>(bis - von + 1);
    std::vector<int> zuwachs(tage + 1, 0);  // +1 where an activity begins, -1 after it ends
    for (std::int16_t nr : aktivitaeten) {
        const int pos = AktivitaetPosition(n, nr);
        if (pos == KeineAktivitaet) continue;
        const Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(pos)];
        // FEZ is the first day no longer covered, so the last one is FEZ - 1. An activity without
        // duration or outside the range ends up with anfang > ende and is skipped.
        const std::int32_t anfang = std::max(a.FAZ, von), ende = std::min(a.FEZ - 1, bis);
        if (anfang > ende) continue;
        ++zuwachs[static_cast<std::size_t>(anfang - von)];
        // An activity that lasts up to bis writes to index tage, which is why zuwachs has one
        // element more than there are days.
        --zuwachs[static_cast<std::size_t>(ende - von + 1)];
    }
    std::vector<int> zahlen(tage);
    int laufend = 0;
    for (std::size_t t = 0; t < tage; ++t) zahlen[t] = laufend += zuwachs[t];
    return zahlen;
}

std::string Arbeitsmittelzeile(const Plandaten& pl, const Balkendruck& d, const Arbeitsmittelbelegung& b) {
    const Netzplan& n = pl.netz;
    const Zeitachse achse = Druckachse(pl, d);
    std::string tage(static_cast<std::size_t>(achse.Spalten), ' ');
    std::vector<std::int16_t> gedruckt;
    std::int32_t von = 0, bis = -1;  // the days its activities cover, relative
    for (std::int16_t nr : b.aktivitaeten) {
        const int pos = AktivitaetPosition(n, nr);
        if (pos == KeineAktivitaet) continue;
        const Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(pos)];
        if (!ImDruck(d, a) || a.FEZ <= a.FAZ) continue;
        // The first printed activity sets the range outright; taking the minimum with the initial
        // 0 would stretch it to a day that no activity covers. If none is printed, bis stays below
        // von and the counts are empty.
        von = gedruckt.empty() ? a.FAZ : std::min(von, a.FAZ);
        bis = gedruckt.empty() ? a.FEZ - 1 : std::max(bis, a.FEZ - 1);
        gedruckt.push_back(nr);
    }
    const std::vector<int> zahlen = Belegungszahlen(n, gedruckt, von, bis);
    const char einfach = pl.konfiguration.DRFRUE, mehrfach = pl.konfiguration.DRMEHR;
    // Runs of days with the same mark, each put in as one bar.
    for (std::size_t t = 0; t < zahlen.size();) {
        std::size_t e = t;
        // Counts from 2 upwards share one mark, so 1 1 2 3 1 splits into three runs: 1 1, 2 3 and
        // 1.
        const int art = std::min(zahlen[t], 2);
        while (e < zahlen.size() && std::min(zahlen[e], 2) == art) ++e;
        if (art > 0) {
            // Turns the index into a day of the calendar's count. With von = 5, t = 2, e = 4 and
            // an offset of 100 the bar gets 107 and 109, the latter being the day after the run.
            const std::int32_t anfang = von + static_cast<std::int32_t>(t) + n.ArbeitstagVersatz;
            BalkenSetzen(tage, achse, pl.tage, anfang, anfang + static_cast<std::int32_t>(e - t),
                         art == 1 ? einfach : mehrfach);
        }
        t = e;
    }
    return std::string(5, ' ') + LinksBuendig(b.name, BezeichnungLaenge) + "|" + tage;
}

}  // namespace vq
