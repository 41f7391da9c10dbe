#include "planer/kern/termine.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

using Wert = std::int64_t;  // wide enough for any sum of 16-bit durations
constexpr Wert Offen = std::numeric_limits<Wert>::max();

static_assert(sizeof(Vorgaenger) == 2 * sizeof(std::int16_t), "links compared as bytes");

bool GleicheVerbindungen(const std::vector<Vorgaenger>& a, const std::vector<Vorgaenger>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vorgaenger)) == 0);
}

// True while numbers and links are those the scaffold was built from.
bool GeruestPasst(const Termingeruest& g, const Netzplan& n) {
    if (!g.gebaut || g.nummern.size() != n.Aktivitaeten.size()) return false;
    for (std::size_t i = 0; i < g.nummern.size(); ++i)
        if (g.nummern[i] != n.Aktivitaeten[i].Nr) return false;
    return GleicheVerbindungen(g.verbindungen, n.Vorgaengerliste);
}

// Position of the first activity with this number, or -1.
int Position(const Termingeruest& g, int nr) {
    const int k = nr - g.basis;
    return k >= 0 && k < static_cast<int>(g.platz.size()) ? g.platz[static_cast<std::size_t>(k)] : -1;
}

// Positions of the activities by number, over the range of numbers in use.
void NummernindexBauen(Termingeruest& g, const std::vector<Aktivitaet>& akt) {
    int kleinste = akt.front().Nr, groesste = akt.front().Nr, vorige = akt.front().Nr;
    g.nachNummern = true;
    g.nummern.resize(akt.size());
    for (std::size_t i = 0; i < akt.size(); ++i) {
        const int nr = akt[i].Nr;
        g.nummern[i] = akt[i].Nr;
        kleinste = std::min(kleinste, nr);
        groesste = std::max(groesste, nr);
        if (nr < vorige) g.nachNummern = false;
        vorige = nr;
    }
    g.basis = kleinste;
    g.platz.assign(static_cast<std::size_t>(groesste - kleinste + 1), -1);
    for (std::size_t i = 0; i < g.nummern.size(); ++i) {
        int& p = g.platz[static_cast<std::size_t>(g.nummern[i] - g.basis)];
        if (p < 0) p = static_cast<int>(i);
    }
}

// The topological order (Kahn), the successor and predecessor lists by rank,
// both filled in one walk over the order; zyklus
// when some activity lies on a cycle. Links naming a missing activity are
// passed over. Each link's positions are looked up once. O(activities + links).
void GeruestBauen(Termingeruest& g, const Netzplan& n) {
    NummernindexBauen(g, n.Aktivitaeten);
    g.verbindungen = n.Vorgaengerliste;
    const std::size_t anzahl = n.Aktivitaeten.size();
    // Successors by position: nachfolger[beginn[i] .. beginn[i+1]) once filled.
    std::vector<int> beginn(anzahl + 2, 0), eingang(anzahl, 0);
    // Working space left uninitialised, each part written before it is read:
    // both ends of every link, the successors by position, the predecessor
    // counts, the fill marks of the predecessor lists.
    const std::size_t links = g.verbindungen.size();
    const std::unique_ptr<int[]> raum(new int[3 * links + 2 * anzahl]);
    int* const enden = raum.get();
    int* const nachfolger = enden + 2 * links;
    int* const vorAnzahl = nachfolger + links;
    int* const fuellung = vorAnzahl + anzahl;
    std::size_t kanten = 0;
    for (const Vorgaenger& z : g.verbindungen) {
        const int v = Position(g, z.VorgaengerNr), s = Position(g, z.AktivitaetNr);
        if (v < 0 || s < 0) continue;
        enden[2 * kanten] = v;
        enden[2 * kanten + 1] = s;
        ++kanten;
        ++beginn[static_cast<std::size_t>(v) + 2];
        ++eingang[static_cast<std::size_t>(s)];
    }
    for (std::size_t i = 2; i < anzahl + 2; ++i) beginn[i] += beginn[i - 1];
    for (std::size_t j = 0; j < kanten; ++j)
        nachfolger[beginn[static_cast<std::size_t>(enden[2 * j]) + 1]++] = enden[2 * j + 1];

    std::copy(eingang.begin(), eingang.end(), vorAnzahl);  // Kahn counts them down
    g.ordnung.resize(anzahl);
    int* ordnung = g.ordnung.data();
    std::size_t ende = 0;
    for (std::size_t i = 0; i < anzahl; ++i)
        if (eingang[i] == 0) ordnung[ende++] = static_cast<int>(i);
    for (std::size_t k = 0; k < ende; ++k) {
        const auto i = static_cast<std::size_t>(ordnung[k]);
        for (int j = beginn[i]; j < beginn[i + 1]; ++j) {
            const int s = nachfolger[j];
            if (--eingang[static_cast<std::size_t>(s)] == 0) ordnung[ende++] = s;
        }
    }
    g.zyklus = ende != anzahl;
    g.gebaut = true;
    g.rang.resize(anzahl);
    if (g.zyklus) {  // no order: ranks are positions, for the constraints alone
        for (std::size_t i = 0; i < anzahl; ++i) g.rang[i] = static_cast<int>(i);
        return;
    }
    for (std::size_t k = 0; k < anzahl; ++k) g.rang[static_cast<std::size_t>(ordnung[k])] = static_cast<int>(k);

    // The same lists by rank, and the predecessors by rank (ascending).
    const int* rang = g.rang.data();
    g.beginn.resize(anzahl + 1);
    g.vorBeginn.resize(anzahl + 1);
    g.vorBeginn[0] = 0;
    for (std::size_t k = 0; k < anzahl; ++k)
        g.vorBeginn[k + 1] = g.vorBeginn[k] + vorAnzahl[static_cast<std::size_t>(ordnung[k])];
    std::copy(g.vorBeginn.begin(), g.vorBeginn.end() - 1, fuellung);
    g.nachfolger.resize(kanten);
    g.vorgaenger.resize(kanten);
    int* nachRang = g.nachfolger.data();
    int* vorRang = g.vorgaenger.data();
    int z = 0;
    for (std::size_t k = 0; k < anzahl; ++k) {
        g.beginn[k] = z;
        const auto i = static_cast<std::size_t>(ordnung[k]);
        for (int j = beginn[i]; j < beginn[i + 1]; ++j) {
            const int r = rang[nachfolger[j]];
            nachRang[z++] = r;
            vorRang[fuellung[r]++] = static_cast<int>(k);
        }
    }
    g.beginn[anzahl] = z;
}

void DatumNichtImKalender(Plandaten& pl, std::int16_t nr, const std::string& datum) {
    const std::string anzeige = datum.size() == 8 ? DatumAnzeige(datum) : datum;
    std::string text = Cp437Text("Aktivität "_cp) + std::to_string(nr) + ": Datum " + anzeige + "\r";
    text += pl.tage.AnzahlArbeitstage() == 0 ? std::string("Kein Arbeitskalender geladen.")
                                             : std::string("ist kein Arbeitstag des geladenen Kalenders.");
    pl.meldungen->Meldung(1, text);
}

struct Vorgabenlage {
    bool irgendeine = false;
    bool fruehGegeben = false;
};

// The constraint dates as working-day positions by rank (g.fruehe the
// earliest starts, g.spaete the days after the latest ends). False (after
// the notice) when a date is no loaded working day. Of several entries of
// one activity (a damaged file) only the first counts, the one the screens show.
bool VorgabenLesen(Plandaten& pl, Termingeruest& g, Vorgabenlage& v) {
    const auto& akt = pl.netz.Aktivitaeten;
    g.fruehe.clear();
    g.spaete.clear();
    g.gelesen.assign(akt.size(), 0);
    for (const auto& dv : pl.netz.DatumVorgaben) {
        const int pos = Position(g, dv.AktivitaetNr);
        if (pos < 0) continue;
        const int r = g.rang[static_cast<std::size_t>(pos)];
        if (g.gelesen[static_cast<std::size_t>(r)]) continue;
        g.gelesen[static_cast<std::size_t>(r)] = 1;
        const std::uint8_t art = WirksameVorgabeArt(akt[static_cast<std::size_t>(pos)]);
        if ((art & 1) && !dv.FruehAnfang.empty()) {
            const int tag = ArbeitstagStill(pl.tage, dv.FruehAnfang);
            if (tag == 0) return DatumNichtImKalender(pl, dv.AktivitaetNr, dv.FruehAnfang), false;
            g.fruehe.emplace_back(r, tag);
            v.irgendeine = v.fruehGegeben = true;
        }
        if ((art & 2) && !dv.SpaetEnde.empty()) {
            const int tag = ArbeitstagStill(pl.tage, dv.SpaetEnde);
            if (tag == 0) return DatumNichtImKalender(pl, dv.AktivitaetNr, dv.SpaetEnde), false;
            g.spaete.emplace_back(r, tag + 1);
            v.irgendeine = true;
        }
    }
    return true;
}

// Ascending FAZ (hence FAZTag), then Nr. Positions in number order make a
// stable counting sort by FAZ enough; otherwise a comparison sort.
// faz is by position.
void TerminfolgeOrdnen(Netzplan& n, const std::vector<Wert>& faz, bool nachNummern) {
    const std::size_t anzahl = n.Aktivitaeten.size();
    const Wert groesste = *std::max_element(faz.begin(), faz.end());  // FAZ >= 0
    n.Terminfolge.resize(anzahl);
    if (nachNummern && groesste <= static_cast<Wert>(8 * anzahl + 1024)) {
        std::vector<int> beginn(static_cast<std::size_t>(groesste) + 2, 0);
        for (Wert f : faz) ++beginn[static_cast<std::size_t>(f) + 1];
        for (std::size_t k = 1; k < beginn.size(); ++k) beginn[k] += beginn[k - 1];
        for (std::size_t i = 0; i < anzahl; ++i)
            n.Terminfolge[static_cast<std::size_t>(beginn[static_cast<std::size_t>(faz[i])]++)] = static_cast<int>(i);
        return;
    }
    std::vector<std::size_t> folge(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) folge[i] = i;
    std::sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        if (faz[a] != faz[b]) return faz[a] < faz[b];
        if (n.Aktivitaeten[a].Nr != n.Aktivitaeten[b].Nr) return n.Aktivitaeten[a].Nr < n.Aktivitaeten[b].Nr;
        return a < b;
    });
    n.Terminfolge.assign(folge.begin(), folge.end());
}

// The day after the latest of the latest ends. Pre: at least one is set.
Wert SpaetestesEnde(const std::vector<std::pair<int, Wert>>& spaete) {
    Wert ende = std::numeric_limits<Wert>::min();
    for (const auto& [r, s] : spaete) ende = std::max(ende, s);
    return ende;
}

std::int32_t Schmal(Wert w) {
    return static_cast<std::int32_t>(
        std::clamp<Wert>(w, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Forward pass, relative to the project start: each activity starts after
// the ends of its predecessors. Gives the latest FEZ.
Wert Vorwaerts(Termingeruest& g, Wert versatz) {
    const std::size_t anzahl = g.ordnung.size();
    g.faz.assign(anzahl, 0);
    for (const auto& [r, f] : g.fruehe) g.faz[static_cast<std::size_t>(r)] = f - versatz;
    const int* vg = g.vorgaenger.data();
    const int* beginn = g.vorBeginn.data();
    const std::int32_t* dauer = g.dauer.data();
    Wert* faz = g.faz.data();
    Wert ende = std::numeric_limits<Wert>::min();
    for (std::size_t k = 0; k < anzahl; ++k) {
        Wert f = faz[k];
        for (int j = beginn[k]; j < beginn[k + 1]; ++j) f = std::max(f, faz[vg[j]] + dauer[vg[j]]);
        faz[k] = f;
        ende = std::max(ende, f + dauer[k]);
    }
    return ende;
}

// The backward pass starts an activity without latest end at OffenSpaet;
// a latest start at or above OffenGrenze is still open then (no latest-end
// constraint reaches it): no sum of 16-bit durations spans the distance.
constexpr Wert OffenSpaet = Offen / 2;
constexpr Wert OffenGrenze = Offen / 4;

// Backward pass: the latest starts forced by the latest-end constraints
// (absolute positions, open where none reaches) and those forced by the
// project end (relative) are carried side by side and combined once the
// project start is known. With latest ends only, the project ends with the
// latest of them and every activity finishes by it: each starts from that
// end, which the constraints can only move forward.
void Rueckwaerts(Termingeruest& g, const Vorgabenlage& v, Wert ende) {
    const std::size_t anzahl = g.ordnung.size();
    // Each pair holds the activity's own latest end until its turn comes.
    g.saz.assign(anzahl, {v.fruehGegeben ? OffenSpaet : SpaetestesEnde(g.spaete), 0});
    for (const auto& [r, s] : g.spaete) g.saz[static_cast<std::size_t>(r)].vorgabe = s;
    const int* nf = g.nachfolger.data();
    const int* beginn = g.beginn.data();
    const std::int32_t* dauer = g.dauer.data();
    Termingeruest::Spaetpaar* saz = g.saz.data();
    for (std::size_t k = anzahl; k-- > 0;) {
        Wert sv = saz[k].vorgabe, se = ende;
        for (int j = beginn[k]; j < beginn[k + 1]; ++j) {
            sv = std::min(sv, saz[nf[j]].vorgabe);
            se = std::min(se, saz[nf[j]].ende);
        }
        saz[k] = {sv - dauer[k], se - dauer[k]};
    }
}

}  // namespace

void TermineBerechnen(Plandaten& pl) {
    Netzplan& n = pl.netz;
    n.BerechnungMoeglich = false;
    if (n.Aktivitaeten.empty()) return;
    Termingeruest& g = pl.termingeruest;
    if (!GeruestPasst(g, n)) GeruestBauen(g, n);
    Vorgabenlage v;
    if (!VorgabenLesen(pl, g, v) || !v.irgendeine || g.zyklus) return;

    const std::size_t anzahl = n.Aktivitaeten.size();
    g.dauer.resize(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) g.dauer[k] = n.Aktivitaeten[static_cast<std::size_t>(g.ordnung[k])].Dauer;
    Wert versatz = Offen;
    for (const auto& [r, f] : g.fruehe) versatz = std::min(versatz, f);
    Wert ende = Vorwaerts(g, versatz);
    Rueckwaerts(g, v, ende);
    if (!v.fruehGegeben) {
        // The plan starts where its earliest latest start lies, but never
        // before the loaded calendar: a latest end too early for that shows
        // as negative float.
        for (std::size_t k = 0; k < anzahl; ++k) versatz = std::min(versatz, g.saz[k].vorgabe);
        versatz = std::max<Wert>(versatz, 1);
    }

    g.fazNachPosition.resize(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const auto i = static_cast<std::size_t>(g.ordnung[k]);
        Aktivitaet& a = n.Aktivitaeten[i];
        const Wert faz = g.faz[k], dauer = g.dauer[k];
        const Wert sazVorgabe = g.saz[k].vorgabe, sazEnde = g.saz[k].ende;
        const Wert saz = !v.fruehGegeben            ? sazVorgabe - versatz
                         : sazVorgabe < OffenGrenze ? std::min(sazVorgabe - versatz, sazEnde)
                                                    : sazEnde;
        const Wert sez = saz + dauer;
        ende = std::max(ende, sez);
        a.FAZ = Schmal(faz);
        a.FEZ = Schmal(faz + dauer);
        a.SAZ = Schmal(saz);
        a.SEZ = Schmal(sez);
        a.Puffer = Schmal(saz - faz);
        a.FAZTag = Schmal(faz + versatz);
        a.FEZTag = Schmal(faz + dauer + versatz);
        a.SAZTag = Schmal(saz + versatz);
        a.SEZTag = Schmal(sez + versatz);
        g.fazNachPosition[i] = faz;
    }
    n.ArbeitstagVersatz = Schmal(versatz);
    TerminfolgeOrdnen(n, g.fazNachPosition, g.nachNummern);
    pl.Druckzeilenlaenge = Schmal(26 + std::max<Wert>(ende, 0));
    n.BerechnungMoeglich = true;
    n.NeuBerechnen = false;
}

std::int32_t ArbeitstagZuKalendertag(const Tagestabellen& t, std::int32_t n) {
    if (n <= 0) return n;
    const int a = t.AnzahlArbeitstage();
    if (n <= a) return t.KalenderpositionVon(n);
    return t.AnzahlKalendertage() + (n - a);
}

std::int32_t KalendertagZuArbeitstag(const Tagestabellen& t, std::int32_t k) {
    if (k <= 0) return k;
    const int a = t.AnzahlArbeitstage(), kt = t.AnzahlKalendertage();
    if (k > kt) return a + (k - kt);
    return t.ArbeitstageVor(k) + 1;  // a + 1 when no working day follows in the table
}

std::int32_t ArbeitstagZuKalendertag(const Plandaten& pl, std::int32_t n) {
    return ArbeitstagZuKalendertag(pl.tage, n);
}
std::int32_t KalendertagZuArbeitstag(const Plandaten& pl, std::int32_t k) {
    return KalendertagZuArbeitstag(pl.tage, k);
}

}  // namespace vq
