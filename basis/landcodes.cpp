/*
 * Both functions walk the constexpr table Landcodes in its own order, so a row added there is
 * recognised and listed without a change here.
 */
#include "basis/landcodes.hpp"

#include <algorithm>

namespace vq {

bool LandBekannt(std::string_view land) {
    return std::any_of(Landcodes.begin(), Landcodes.end(), [land](const Landcode& l) { return l.code == land; });
}

std::string LandcodeListe() {
    std::string liste;
    for (const Landcode& l : Landcodes) liste += (liste.empty() ? "" : ", ") + std::string(l.code);
    return liste;
}

}  // namespace vq
