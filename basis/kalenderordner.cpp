#include "basis/kalenderordner.hpp"

#include <algorithm>
#include <array>

#include "basis/texte.hpp"

namespace vq {

namespace {
constexpr std::size_t Hoechstlaenge = 60;
}

bool LandHatKalenderordner(std::string_view land) {
    static constexpr std::array<std::string_view, 15> laender = {"D  ", "NRW", "BAY", "BW ", "RPF", "HES", "SAA", "MVP",
                                                                 "BRB", "TRG", "SAC", "SAH", "CH ", "A  ", "L  "};
    return land.size() <= 3 && std::find(laender.begin(), laender.end(), LinksBuendig(land, 3)) != laender.end();
}

std::string KalenderordnerFuerLand(std::string_view kaldir, std::string_view land) {
    if (!LandHatKalenderordner(land)) return std::string(kaldir.substr(0, Hoechstlaenge));
    std::string ordner = OhneEndLeerzeichen((std::string(kaldir) + LinksBuendig(land, 3)).substr(0, Hoechstlaenge));
    if (ordner.empty() || ordner.back() != '\\') ordner += '\\';
    return ordner;
}

}  // namespace vq
