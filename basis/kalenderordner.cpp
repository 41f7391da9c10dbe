/*
 * Decides whether a country code has its own calendar folder and builds that folder's path.
 */
#include "basis/kalenderordner.hpp"

#include "basis/landcodes.hpp"
#include "basis/texte.hpp"

namespace vq {

namespace {
constexpr std::size_t Hoechstlaenge = 60;
}

bool LandHatKalenderordner(std::string_view land) { return land.size() <= 3 && LandBekannt(OhneEndLeerzeichen(land)); }

std::string KalenderordnerFuerLand(std::string_view kaldir, std::string_view land) {
    if (!LandHatKalenderordner(land)) return std::string(kaldir.substr(0, Hoechstlaenge));
    std::string ordner = OhneEndLeerzeichen((std::string(kaldir) + LinksBuendig(land, 3)).substr(0, Hoechstlaenge));
    // If the cut at 60 characters happens to end on a backslash, no second one is added.
    if (ordner.empty() || ordner.back() != '\\') ordner += '\\';
    return ordner;
}

}  // namespace vq
