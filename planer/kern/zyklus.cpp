/*
 * Looks for a circle by walking the links backwards from the proposed predecessors until the
 * activity itself turns up. ZyklusSuchen first lays the links out by number in a Vorgaengerindex,
 * then searches breadth-first and rebuilds the chain from the marks it left. VorgaengerOhneZyklus
 * turns a chain found into text for the notice. The plan is only read; the index lives for one
 * call.
 */
#include "planer/kern/zyklus.hpp"

#include <algorithm>
#include <deque>

#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int UnterKeinem = -2;  // not reached
constexpr int Wurzel = -1;       // a proposed predecessor

// The predecessors of every number as one array (compressed rows over the
// range of numbers that occur).
class Vorgaengerindex {
public:
    // Counting goes one row ahead, so that after the running sum anfang_[i] is where row i starts
    // and anfang_[i + 1] where it ends. Links 12 and 14 before 15, range 12 to 15, give {0, 0, 0,
    // 0, 2}: row 3, the number 15, has entries 0 and 1.
    Vorgaengerindex(const std::vector<Vorgaenger>& links, int kleinste, int groesste)
        : basis_(kleinste), anfang_(static_cast<std::size_t>(groesste - kleinste + 2), 0) {
        for (const Vorgaenger& v : links) ++anfang_[Index(v.AktivitaetNr) + 1];
        for (std::size_t i = 1; i < anfang_.size(); ++i) anfang_[i] += anfang_[i - 1];
        vorgaenger_.resize(links.size());
        std::vector<int> frei(anfang_.begin(), anfang_.end() - 1);
        for (const Vorgaenger& v : links)
            vorgaenger_[static_cast<std::size_t>(frei[Index(v.AktivitaetNr)]++)] = v.VorgaengerNr;
    }
    std::size_t Index(int nr) const { return static_cast<std::size_t>(nr - basis_); }
    std::size_t Groesse() const { return anfang_.size() - 1; }
    std::span<const std::int16_t> Von(int nr) const {
        const std::size_t i = Index(nr);
        return std::span<const std::int16_t>(vorgaenger_)
            .subspan(static_cast<std::size_t>(anfang_[i]), static_cast<std::size_t>(anfang_[i + 1] - anfang_[i]));
    }

private:
    int basis_;
    std::vector<int> anfang_;
    std::vector<std::int16_t> vorgaenger_;
};

}  // namespace

std::vector<std::int16_t> ZyklusSuchen(const Netzplan& n, std::int16_t nr, std::span<const std::int16_t> vorgaenger) {
    for (const std::int16_t p : vorgaenger)
        if (p == nr) return {nr, nr};
    // The range covers both ends of every link, so whatever the search reaches can be indexed.
    int kleinste = nr, groesste = nr;
    for (const Vorgaenger& v : n.Vorgaengerliste) {
        kleinste = std::min<int>({kleinste, v.VorgaengerNr, v.AktivitaetNr});
        groesste = std::max<int>({groesste, v.VorgaengerNr, v.AktivitaetNr});
    }
    const Vorgaengerindex index(n.Vorgaengerliste, kleinste, groesste);

    // Backwards from the proposed predecessors along the links: reaching nr
    // means nr already precedes one of them.
    std::vector<int> nachfolger(index.Groesse(), UnterKeinem);  // the number a reached one was reached from
    std::deque<int> offen;
    for (const std::int16_t p : vorgaenger) {
        // A proposed number outside the range has no links and cannot lead back to nr; skipping it
        // also keeps Index within bounds.
        if (p == 0 || p < kleinste || p > groesste || nachfolger[index.Index(p)] != UnterKeinem) continue;
        nachfolger[index.Index(p)] = Wurzel;
        offen.push_back(p);
    }
    while (!offen.empty()) {
        const int y = offen.front();
        offen.pop_front();
        for (const std::int16_t q : index.Von(y)) {
            // Tested before queueing, so nr's own links are never followed. The marks point
            // towards the proposal, which gives link order without reversing: y = 15 and q = 12
            // give {12, 15, 12}.
            if (q == nr) {
                std::vector<std::int16_t> kette{nr};
                for (int z = y; z != Wurzel; z = nachfolger[index.Index(z)])
                    kette.push_back(static_cast<std::int16_t>(z));
                kette.push_back(nr);
                return kette;
            }
            // Queued once at most, so the search ends even if the stored links already hold a
            // circle.
            if (nachfolger[index.Index(q)] != UnterKeinem) continue;
            nachfolger[index.Index(q)] = y;
            offen.push_back(q);
        }
    }
    return {};
}

std::string ZyklusText(std::span<const std::int16_t> kette) {
    constexpr std::size_t Gezeigt = 4;
    const std::string pfeil = Cp437Text(" → "_cp);
    std::string text = "Zyklus: ";
    for (std::size_t i = 0; i < kette.size(); ++i) {
        // Of ten numbers, positions 0 to 3 and 6 to 9 are shown and 4 and 5 dropped; nine are
        // shown in full.
        const bool lang = kette.size() > 2 * Gezeigt + 1;
        if (lang && i == Gezeigt) text += "..." + pfeil;
        if (lang && i >= Gezeigt && i < kette.size() - Gezeigt) continue;
        text += std::to_string(kette[i]);
        if (i + 1 < kette.size()) text += pfeil;
    }
    return text;
}

bool VorgaengerOhneZyklus(Plandaten& pl, std::int16_t nr, std::span<const std::int16_t> vorgaenger) {
    const std::vector<std::int16_t> kette = ZyklusSuchen(pl.netz, nr, vorgaenger);
    if (kette.empty()) return true;
    pl.meldungen->Meldung(1, ZyklusText(kette));
    return false;
}

}  // namespace vq
