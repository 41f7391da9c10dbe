/*
 * Converts between the plan's activities and the fixed 33-byte backup records; writer and reader
 * must keep the same field order and offsets.
 */
#include "planer/kern/sicherungssaetze.hpp"

#include <algorithm>
#include <limits>

#include "basis/binaerfelder.hpp"

namespace vq {

std::string SicherungBytes(const Netzplan& n) {
    auto schmal = [](std::int32_t w) {
        // Clamping keeps the sign: 40000 is stored as 32767, where a plain cast would give -25536.
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(w, std::numeric_limits<std::int16_t>::min(),
                                                                  std::numeric_limits<std::int16_t>::max()));
    };
    // Sorting pointers leaves the plan's own activity order untouched, on which stored positions
    // such as Terminfolge depend.
    std::vector<const Aktivitaet*> folge;
    for (const auto& a : n.Aktivitaeten) folge.push_back(&a);
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Aktivitaet* a, const Aktivitaet* b) { return a->Nr < b->Nr; });
    std::string out;
    out.reserve(folge.size() * SicherungSatzlaenge);
    for (const Aktivitaet* a : folge) {
        Wort16Schreiben(out, out.size(), a->Nr);
        TextfeldAnhaengen(out, a->Bezeichnung, BezeichnungLaenge);
        for (std::int32_t w : {a->FAZTag, a->FEZTag, a->SAZTag, a->SEZTag, a->Puffer})
            Wort16Schreiben(out, out.size(), schmal(w));
    }
    return out;
}

Sicherungssatz SicherungssatzAusSatz(std::string_view satz) {
    // The values follow the member order of Sicherungssatz; the name field takes 21 bytes from
    // offset 2, so the dates start at 23.
    return {Wort16Lesen(satz, 0),  TextfeldLesen(satz, 2, BezeichnungLaenge),
            Wort16Lesen(satz, 23), Wort16Lesen(satz, 25),
            Wort16Lesen(satz, 27), Wort16Lesen(satz, 29),
            Wort16Lesen(satz, 31)};
}

}  // namespace vq
