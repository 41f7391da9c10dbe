#include "planer/kern/termine.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

using Wert = std::int64_t;  // wide enough for any sum of 16-bit durations
constexpr Wert Offen = std::numeric_limits<Wert>::max();

// Positions of the activities by number, over the range of numbers in use.
class Nummernindex {
public:
    explicit Nummernindex(const std::vector<Aktivitaet>& akt) {
        int kleinste = akt.front().Nr, groesste = akt.front().Nr, vorige = akt.front().Nr;
        for (const auto& a : akt) {
            kleinste = std::min<int>(kleinste, a.Nr);
            groesste = std::max<int>(groesste, a.Nr);
            if (a.Nr < vorige) nachNummern_ = false;
            vorige = a.Nr;
        }
        basis_ = kleinste;
        pos_.assign(static_cast<std::size_t>(groesste - kleinste + 1), -1);
        for (std::size_t i = 0; i < akt.size(); ++i) {
            int& p = pos_[static_cast<std::size_t>(akt[i].Nr - basis_)];
            if (p < 0) p = static_cast<int>(i);
        }
    }
    int operator()(int nr) const {
        const int k = nr - basis_;
        return k >= 0 && k < static_cast<int>(pos_.size()) ? pos_[static_cast<std::size_t>(k)] : -1;
    }
    bool NachNummern() const { return nachNummern_; }

private:
    bool nachNummern_ = true;
    int basis_ = 0;
    std::vector<int> pos_;
};

struct Vorgaben {
    std::vector<Wert> frueh;  // earliest start, working-day position; Offen when none
    std::vector<Wert> spaet;  // the day after the latest end, working-day position; Offen when none
    bool irgendeine = false;
    bool fruehGegeben = false;
};

void DatumNichtImKalender(Plandaten& pl, std::int16_t nr, const std::string& datum) {
    const std::string anzeige = datum.size() == 8 ? DatumAnzeige(datum) : datum;
    std::string text = Cp437Text("Aktivität "_cp) + std::to_string(nr) + ": Datum " + anzeige + "\r";
    text += pl.tage.AnzahlArbeitstage() == 0 ? std::string("Kein Arbeitskalender geladen.")
                                             : std::string("ist kein Arbeitstag des geladenen Kalenders.");
    pl.meldungen->Meldung(1, text);
}

// The constraint dates as working-day positions. False (after the notice)
// when a date is no loaded working day. Of several entries of one activity
// (a damaged file) only the first counts, the one the screens show.
bool VorgabenLesen(Plandaten& pl, const Nummernindex& index, Vorgaben& v) {
    const auto& akt = pl.netz.Aktivitaeten;
    v.frueh.assign(akt.size(), Offen);
    v.spaet.assign(akt.size(), Offen);
    std::vector<char> gelesen(akt.size(), 0);
    for (const auto& dv : pl.netz.DatumVorgaben) {
        const int pos = index(dv.AktivitaetNr);
        if (pos < 0 || gelesen[static_cast<std::size_t>(pos)]) continue;
        const auto p = static_cast<std::size_t>(pos);
        gelesen[p] = 1;
        const std::uint8_t art = WirksameVorgabeArt(akt[p]);
        if ((art & 1) && !dv.FruehAnfang.empty()) {
            const int tag = ArbeitstagStill(pl.tage, dv.FruehAnfang);
            if (tag == 0) return DatumNichtImKalender(pl, dv.AktivitaetNr, dv.FruehAnfang), false;
            v.frueh[p] = tag;
            v.irgendeine = v.fruehGegeben = true;
        }
        if ((art & 2) && !dv.SpaetEnde.empty()) {
            const int tag = ArbeitstagStill(pl.tage, dv.SpaetEnde);
            if (tag == 0) return DatumNichtImKalender(pl, dv.AktivitaetNr, dv.SpaetEnde), false;
            v.spaet[p] = tag + 1;
            v.irgendeine = true;
        }
    }
    return true;
}

// Successor lists in compressed form and a topological order. False on a cycle.
struct Graph {
    std::vector<int> beginn;      // successors of i: nachfolger[beginn[i] .. beginn[i+1])
    std::vector<int> nachfolger;
    std::vector<int> ordnung;     // topological order
};

bool GraphBauen(const Netzplan& n, const Nummernindex& index, Graph& g) {
    const std::size_t anzahl = n.Aktivitaeten.size();
    std::vector<std::pair<int, int>> kanten;
    kanten.reserve(n.Vorgaengerliste.size());
    g.beginn.assign(anzahl + 1, 0);
    std::vector<int> eingang(anzahl, 0);
    for (const auto& z : n.Vorgaengerliste) {  // the only pass over the links
        const int von = index(z.VorgaengerNr), nach = index(z.AktivitaetNr);
        if (von < 0 || nach < 0) continue;
        kanten.emplace_back(von, nach);
        ++g.beginn[static_cast<std::size_t>(von) + 1];
        ++eingang[static_cast<std::size_t>(nach)];
    }
    for (std::size_t i = 0; i < anzahl; ++i) g.beginn[i + 1] += g.beginn[i];
    g.nachfolger.resize(kanten.size());
    std::vector<int> frei(g.beginn.begin(), g.beginn.end() - 1);
    for (const auto& [von, nach] : kanten) g.nachfolger[static_cast<std::size_t>(frei[static_cast<std::size_t>(von)]++)] = nach;

    g.ordnung.clear();
    g.ordnung.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        if (eingang[i] == 0) g.ordnung.push_back(static_cast<int>(i));
    for (std::size_t k = 0; k < g.ordnung.size(); ++k) {
        const auto i = static_cast<std::size_t>(g.ordnung[k]);
        for (int j = g.beginn[i]; j < g.beginn[i + 1]; ++j) {
            const int s = g.nachfolger[static_cast<std::size_t>(j)];
            if (--eingang[static_cast<std::size_t>(s)] == 0) g.ordnung.push_back(s);
        }
    }
    return g.ordnung.size() == anzahl;
}

// Ascending FAZ (hence FAZTag), then Nr. Positions in number order make a
// stable counting sort by FAZ enough; otherwise a comparison sort.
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
Wert SpaetestesEnde(const std::vector<Wert>& spaet) {
    Wert ende = std::numeric_limits<Wert>::min();
    for (Wert s : spaet)
        if (s != Offen) ende = std::max(ende, s);
    return ende;
}

std::int32_t Schmal(Wert w) {
    return static_cast<std::int32_t>(std::clamp<Wert>(w, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TermineBerechnen(Plandaten& pl) {
    Netzplan& n = pl.netz;
    n.BerechnungMoeglich = false;
    if (n.Aktivitaeten.empty()) return;
    const Nummernindex index(n.Aktivitaeten);
    Vorgaben v;
    if (!VorgabenLesen(pl, index, v) || !v.irgendeine) return;
    Graph g;
    if (!GraphBauen(n, index, g)) return;

    const std::size_t anzahl = n.Aktivitaeten.size();
    std::vector<Wert> dauern(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) dauern[i] = n.Aktivitaeten[i].Dauer;
    auto dauer = [&](std::size_t i) { return dauern[i]; };
    Wert versatz = Offen;
    if (v.fruehGegeben)
        for (Wert f : v.frueh) versatz = std::min(versatz, f);

    // Forward pass, relative to the project start.
    std::vector<Wert> faz(anzahl, 0);
    if (v.fruehGegeben)
        for (std::size_t i = 0; i < anzahl; ++i)
            if (v.frueh[i] != Offen) faz[i] = v.frueh[i] - versatz;
    Wert ende = std::numeric_limits<Wert>::min();
    for (int k : g.ordnung) {
        const auto i = static_cast<std::size_t>(k);
        const Wert fez = faz[i] + dauer(i);
        ende = std::max(ende, fez);
        for (int j = g.beginn[i]; j < g.beginn[i + 1]; ++j) {
            auto& fs = faz[static_cast<std::size_t>(g.nachfolger[static_cast<std::size_t>(j)])];
            fs = std::max(fs, fez);
        }
    }

    // Backward pass: the latest ends forced by the latest-end constraints
    // (absolute positions, Offen where none reaches) and those forced by the
    // project end (relative) are carried separately and combined once the
    // project start is known. With latest ends only, the project ends with
    // the latest of them and every activity finishes by it: each starts
    // from that end, which the constraints can only move forward.
    std::vector<Wert> sezVorgabe(v.spaet), sezEnde(anzahl, ende);
    if (!v.fruehGegeben) {
        const Wert projektende = SpaetestesEnde(v.spaet);
        for (Wert& s : sezVorgabe)
            if (s == Offen) s = projektende;
    }
    for (auto it = g.ordnung.rbegin(); it != g.ordnung.rend(); ++it) {
        const auto i = static_cast<std::size_t>(*it);
        for (int j = g.beginn[i]; j < g.beginn[i + 1]; ++j) {
            const auto s = static_cast<std::size_t>(g.nachfolger[static_cast<std::size_t>(j)]);
            if (sezVorgabe[s] != Offen) sezVorgabe[i] = std::min(sezVorgabe[i], sezVorgabe[s] - dauer(s));
            sezEnde[i] = std::min(sezEnde[i], sezEnde[s] - dauer(s));
        }
    }
    if (!v.fruehGegeben) {
        // The plan starts where its earliest latest start lies, but never
        // before the loaded calendar: a latest end too early for that shows
        // as negative float.
        for (std::size_t i = 0; i < anzahl; ++i) versatz = std::min(versatz, sezVorgabe[i] - dauer(i));
        versatz = std::max<Wert>(versatz, 1);
    }

    for (std::size_t i = 0; i < anzahl; ++i) {
        Aktivitaet& a = n.Aktivitaeten[i];
        const Wert sez = !v.fruehGegeben           ? sezVorgabe[i] - versatz
                         : sezVorgabe[i] != Offen ? std::min(sezVorgabe[i] - versatz, sezEnde[i])
                                                  : sezEnde[i];
        ende = std::max(ende, sez);
        const Wert saz = sez - dauer(i);
        a.FAZ = Schmal(faz[i]);
        a.FEZ = Schmal(faz[i] + dauer(i));
        a.SAZ = Schmal(saz);
        a.SEZ = Schmal(sez);
        a.Puffer = Schmal(saz - faz[i]);
        a.FAZTag = Schmal(faz[i] + versatz);
        a.FEZTag = Schmal(faz[i] + dauer(i) + versatz);
        a.SAZTag = Schmal(saz + versatz);
        a.SEZTag = Schmal(sez + versatz);
    }
    n.ArbeitstagVersatz = Schmal(versatz);
    TerminfolgeOrdnen(n, faz, index.NachNummern());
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

std::int32_t ArbeitstagZuKalendertag(const Plandaten& pl, std::int32_t n) { return ArbeitstagZuKalendertag(pl.tage, n); }
std::int32_t KalendertagZuArbeitstag(const Plandaten& pl, std::int32_t k) { return KalendertagZuArbeitstag(pl.tage, k); }

}  // namespace vq
