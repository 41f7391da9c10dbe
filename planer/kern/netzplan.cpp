/*
 * Keeps the lists of a plan in step while activities, links, constraints and texts are edited.
 * Links, constraints and texts name an activity by its number, but Terminfolge and the two cursors
 * hold positions in Aktivitaeten, so an insert, a removal or a sort sends them through
 * PositionenUmsetzen with a map from old to new positions. Inserts and the text search count on
 * number order, so AktivitaetenVerketten must run after numbers were changed in place. Changes
 * that touch the schedule end in Geaendert; a changed text sets DatenGeaendert alone.
 */
#include "planer/kern/netzplan.hpp"

#include <algorithm>
#include <numeric>

namespace vq {

namespace {

void Geaendert(Netzplan& n) {
    n.DatenGeaendert = true;
    n.NeuBerechnen = true;
}

// Moves every cursor and the schedule order through a map old -> new
// position (KeineAktivitaet drops the entry).
void PositionenUmsetzen(Netzplan& n, const std::vector<int>& neu) {
    // A position outside the map becomes KeineAktivitaet, so a cursor that is already -1 stays -1
    // and never serves as an index.
    auto umsetzen = [&](int& pos) {
        if (pos >= 0 && pos < static_cast<int>(neu.size())) pos = neu[static_cast<std::size_t>(pos)];
        else pos = KeineAktivitaet;
    };
    umsetzen(n.AktuelleAktivitaet);
    umsetzen(n.AnzeigeAktivitaet);
    std::vector<int> folge;
    folge.reserve(n.Terminfolge.size());
    for (int pos : n.Terminfolge) {
        umsetzen(pos);
        if (pos != KeineAktivitaet) folge.push_back(pos);
    }
    n.Terminfolge = std::move(folge);
}

// Equal neighbouring numbers still count as sorted, so duplicates alone do not cause a new sort.
bool NachNummern(const Netzplan& n) {
    return std::is_sorted(n.Aktivitaeten.begin(), n.Aktivitaeten.end(),
                          [](const Aktivitaet& a, const Aktivitaet& b) { return a.Nr < b.Nr; });
}

}  // namespace

int AktivitaetPosition(const Netzplan& n, std::int16_t nr) {
    const auto& a = n.Aktivitaeten;
    // Number order lets a binary search find it; a plan whose numbers are
    // being changed is searched from the head.
    auto it = std::lower_bound(a.begin(), a.end(), nr, [](const Aktivitaet& x, std::int16_t v) { return x.Nr < v; });
    if (it != a.end() && it->Nr == nr) return static_cast<int>(it - a.begin());
    auto lin = std::find_if(a.begin(), a.end(), [nr](const Aktivitaet& x) { return x.Nr == nr; });
    return lin == a.end() ? KeineAktivitaet : static_cast<int>(lin - a.begin());
}

// An unknown number clears the cursor; the former activity does not stay selected.
int AktivitaetSuchen(Netzplan& n, std::int16_t nr) {
    n.AktuelleAktivitaet = AktivitaetPosition(n, nr);
    return n.AktuelleAktivitaet;
}

int LetzteAktivitaet(const Netzplan& n) {
    if (n.Aktivitaeten.empty()) return KeineAktivitaet;
    // If several activities share the highest number, this gives the last of them, while the
    // search below gives the first.
    if (NachNummern(n)) return static_cast<int>(n.Aktivitaeten.size()) - 1;
    auto it = std::max_element(n.Aktivitaeten.begin(), n.Aktivitaeten.end(),
                               [](const Aktivitaet& a, const Aktivitaet& b) { return a.Nr < b.Nr; });
    return static_cast<int>(it - n.Aktivitaeten.begin());
}

Aktivitaet NeueAktivitaet(std::int16_t nr, std::string_view bezeichnung, std::int16_t dauer) {
    Aktivitaet a;
    a.Nr = nr;
    a.Bezeichnung = std::string(bezeichnung.substr(0, BezeichnungLaenge));
    a.Dauer = dauer;
    return a;
}

int AktivitaetEinfuegen(Netzplan& n, Aktivitaet a) {
    auto& akt = n.Aktivitaeten;
    // upper_bound places the newcomer behind equal numbers: a 20 put into 10, 20, 20, 30 gets
    // position 3, and the map becomes 0, 1, 2, 4.
    auto it =
        std::upper_bound(akt.begin(), akt.end(), a.Nr, [](std::int16_t v, const Aktivitaet& x) { return v < x.Nr; });
    const int pos = static_cast<int>(it - akt.begin());
    akt.insert(it, std::move(a));
    std::vector<int> neu(akt.size() - 1);
    for (int i = 0; i < static_cast<int>(neu.size()); ++i) neu[static_cast<std::size_t>(i)] = i < pos ? i : i + 1;
    PositionenUmsetzen(n, neu);
    // Must follow the remapping: an entry added before it would be taken for the old activity at
    // that position and moved up by one.
    n.Terminfolge.push_back(pos);
    Geaendert(n);
    return pos;
}

void AktivitaetEntfernen(Netzplan& n, int pos) {
    // Copied before the erase, because the links, the constraint and the text are found by number
    // afterwards.
    const std::int16_t nr = n.Aktivitaeten[static_cast<std::size_t>(pos)].Nr;
    n.Aktivitaeten.erase(n.Aktivitaeten.begin() + pos);
    // The map has the size before the removal: taking position 1 out of three gives 0,
    // KeineAktivitaet, 1.
    std::vector<int> neu(n.Aktivitaeten.size() + 1);
    for (int i = 0; i < static_cast<int>(neu.size()); ++i)
        neu[static_cast<std::size_t>(i)] = i < pos ? i : (i == pos ? KeineAktivitaet : i - 1);
    PositionenUmsetzen(n, neu);
    std::erase_if(n.Vorgaengerliste,
                  [nr](const Vorgaenger& v) { return v.VorgaengerNr == nr || v.AktivitaetNr == nr; });
    VorgabeEntfernen(n, nr);
    // The empty braces stand for five empty lines, which ZusatztextSetzen treats as a removal.
    ZusatztextSetzen(n, nr, {});
    Geaendert(n);
}

// Sets neither DatenGeaendert nor NeuBerechnen; that is left to the caller who changed the
// numbers.
void AktivitaetenVerketten(Netzplan& n) {
    const std::size_t anzahl = n.Aktivitaeten.size();
    if (!NachNummern(n)) {
        std::vector<int> reihe(anzahl);
        std::iota(reihe.begin(), reihe.end(), 0);
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            return n.Aktivitaeten[static_cast<std::size_t>(a)].Nr < n.Aktivitaeten[static_cast<std::size_t>(b)].Nr;
        });
        std::vector<Aktivitaet> sortiert;
        sortiert.reserve(anzahl);
        std::vector<int> neu(anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) {
            sortiert.push_back(std::move(n.Aktivitaeten[static_cast<std::size_t>(reihe[i])]));
            // reihe leads from new to old positions, neu is its inverse. Numbers 30, 10, 20 give
            // reihe 1, 2, 0 and neu 2, 0, 1.
            neu[static_cast<std::size_t>(reihe[i])] = static_cast<int>(i);
        }
        n.Aktivitaeten = std::move(sortiert);
        PositionenUmsetzen(n, neu);
    }
    // Every activity exactly once in the schedule order.
    std::vector<char> drin(anzahl, 0);
    std::vector<int> folge;
    folge.reserve(anzahl);
    for (int pos : n.Terminfolge) {
        // Positions out of range and repeated ones are skipped, so the first occurrence decides
        // the place in the schedule order.
        if (pos < 0 || pos >= static_cast<int>(anzahl) || drin[static_cast<std::size_t>(pos)]) continue;
        drin[static_cast<std::size_t>(pos)] = 1;
        folge.push_back(pos);
    }
    // With four activities and a Terminfolge of 2, 0 the result is 2, 0, 1, 3; an empty one
    // becomes plain number order.
    for (std::size_t i = 0; i < anzahl; ++i)
        if (!drin[i]) folge.push_back(static_cast<int>(i));
    n.Terminfolge = std::move(folge);
    // These entries hold numbers, not positions, so sorting them needs no map. Vorgaengerliste is
    // left out because its chain order counts.
    std::stable_sort(n.DatumVorgaben.begin(), n.DatumVorgaben.end(),
                     [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; });
    std::stable_sort(n.Zusatztexte.begin(), n.Zusatztexte.end(),
                     [](const Zusatztext& a, const Zusatztext& b) { return a.AktivitaetNr < b.AktivitaetNr; });
}

void NetzplanLoeschen(Netzplan& n) {
    n.Aktivitaeten.clear();
    n.Terminfolge.clear();
    n.Vorgaengerliste.clear();
    n.DatumVorgaben.clear();
    n.Zusatztexte.clear();
    n.AktuelleAktivitaet = KeineAktivitaet;
    n.AnzeigeAktivitaet = KeineAktivitaet;
    n.ArbeitstagVersatz = 0;
    n.BerechnungMoeglich = false;
    Geaendert(n);
}

void VorgaengerAnhaengen(Netzplan& n, std::int16_t vorgaengerNr, std::int16_t aktivitaetNr) {
    n.Vorgaengerliste.push_back({vorgaengerNr, aktivitaetNr});
    Geaendert(n);
}

std::vector<std::int16_t> VorgaengerVon(const Netzplan& n, std::int16_t aktivitaetNr) {
    std::vector<std::int16_t> v;
    for (const auto& z : n.Vorgaengerliste)
        if (z.AktivitaetNr == aktivitaetNr) v.push_back(z.VorgaengerNr);
    return v;
}

// The activity's links move to the end of the chain even if the grid repeats them unchanged; a
// grid of zeros only removes them.
void VorgaengerNeuAufbauen(Netzplan& n, std::int16_t aktivitaetNr, std::span<const std::int16_t> raster) {
    std::erase_if(n.Vorgaengerliste, [aktivitaetNr](const Vorgaenger& v) { return v.AktivitaetNr == aktivitaetNr; });
    for (std::int16_t nr : raster)
        if (nr != 0) n.Vorgaengerliste.push_back({nr, aktivitaetNr});
    Geaendert(n);
}

// Searches from the head and so does not depend on the order of the entries.
int VorgabePosition(const Netzplan& n, std::int16_t aktivitaetNr) {
    for (std::size_t i = 0; i < n.DatumVorgaben.size(); ++i)
        if (n.DatumVorgaben[i].AktivitaetNr == aktivitaetNr) return static_cast<int>(i);
    return -1;
}

bool VorgabeSetzen(Netzplan& n, std::int16_t aktivitaetNr, std::string_view fruehAnfang, std::string_view spaetEnde) {
    DatumVorgabe v{aktivitaetNr, std::string(fruehAnfang.substr(0, VorgabedatumLaenge)),
                   std::string(spaetEnde.substr(0, VorgabedatumLaenge))};
    const int pos = VorgabePosition(n, aktivitaetNr);
    if (pos >= 0) {
        n.DatumVorgaben[static_cast<std::size_t>(pos)] = std::move(v);
    } else {
        // The limit concerns new entries only; an existing one can be replaced even when a loaded
        // plan holds more than 70.
        if (static_cast<int>(n.DatumVorgaben.size()) >= MaxDatumVorgaben) return false;
        auto it = std::upper_bound(n.DatumVorgaben.begin(), n.DatumVorgaben.end(), aktivitaetNr,
                                   [](std::int16_t nr, const DatumVorgabe& x) { return nr < x.AktivitaetNr; });
        n.DatumVorgaben.insert(it, std::move(v));
    }
    Geaendert(n);
    return true;
}

void VorgabeEntfernen(Netzplan& n, std::int16_t aktivitaetNr) {
    const int pos = VorgabePosition(n, aktivitaetNr);
    if (pos < 0) return;
    n.DatumVorgaben.erase(n.DatumVorgaben.begin() + pos);
    Geaendert(n);
}

bool HatText(const Textzeilen& zeilen) {
    return std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) { return !z.empty(); });
}

namespace {

// Gives the entry of the number or, when there is none, the place where it belongs; needs
// Zusatztexte in number order.
std::vector<Zusatztext>::const_iterator TextStelle(const Netzplan& n, std::int16_t aktivitaetNr) {
    return std::lower_bound(n.Zusatztexte.begin(), n.Zusatztexte.end(), aktivitaetNr,
                            [](const Zusatztext& t, std::int16_t nr) { return t.AktivitaetNr < nr; });
}

}  // namespace

int ZusatztextPosition(const Netzplan& n, std::int16_t aktivitaetNr) {
    const auto it = TextStelle(n, aktivitaetNr);
    return it != n.Zusatztexte.end() && it->AktivitaetNr == aktivitaetNr ? static_cast<int>(it - n.Zusatztexte.begin())
                                                                         : -1;
}

Textzeilen ZusatztextVon(const Netzplan& n, std::int16_t aktivitaetNr) {
    const int pos = ZusatztextPosition(n, aktivitaetNr);
    return pos < 0 ? Textzeilen{} : n.Zusatztexte[static_cast<std::size_t>(pos)].Zeilen;
}

bool ZusatztextSetzen(Netzplan& n, std::int16_t aktivitaetNr, const Textzeilen& zeilen) {
    Textzeilen neu;
    // Cut before the comparison below, so text that differs only after the 60th character counts
    // as unchanged.
    for (std::size_t i = 0; i < neu.size(); ++i) neu[i] = zeilen[i].substr(0, ZusatztextLaenge);
    // TextStelle gives a const_iterator; its distance from the start yields an iterator through
    // which the entry can be changed.
    const auto it = n.Zusatztexte.begin() + (TextStelle(n, aktivitaetNr) - n.Zusatztexte.cbegin());
    const bool vorhanden = it != n.Zusatztexte.end() && it->AktivitaetNr == aktivitaetNr;
    if (!HatText(neu)) {
        if (!vorhanden) return false;
        n.Zusatztexte.erase(it);
    } else if (vorhanden) {
        if (it->Zeilen == neu) return false;
        it->Zeilen = std::move(neu);
    } else {
        n.Zusatztexte.insert(it, Zusatztext{aktivitaetNr, std::move(neu)});
    }
    n.DatenGeaendert = true;
    return true;
}

}  // namespace vq
