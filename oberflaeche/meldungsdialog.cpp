#include "oberflaeche/meldungsdialog.hpp"

#include <algorithm>
#include <array>

#include "plattform/cp437.hpp"

namespace vq {

namespace {
constexpr std::uint8_t RahmenAttribut = 0x4F;  // white on red
constexpr std::uint8_t TextAttribut = 0x4F;

std::string Hinweiszeile(int art) {
    return std::string(art == 2 ? " J / N "_cp : " Enter "_cp);
}

void Zeichnen(Plattform& p, const std::vector<std::string>& zeilen, int art, int x1, int y1, int x2, int y2) {
    auto& v = p.video;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) v.SetzeZelle(x, y, ' ', TextAttribut);
    for (int x = x1 + 1; x < x2; ++x) {
        v.SetzeZelle(x, y1, 0xCD, RahmenAttribut);
        v.SetzeZelle(x, y2, 0xCD, RahmenAttribut);
    }
    for (int y = y1 + 1; y < y2; ++y) {
        v.SetzeZelle(x1, y, 0xBA, RahmenAttribut);
        v.SetzeZelle(x2, y, 0xBA, RahmenAttribut);
    }
    v.SetzeZelle(x1, y1, 0xC9, RahmenAttribut);
    v.SetzeZelle(x2, y1, 0xBB, RahmenAttribut);
    v.SetzeZelle(x1, y2, 0xC8, RahmenAttribut);
    v.SetzeZelle(x2, y2, 0xBC, RahmenAttribut);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        for (std::size_t k = 0; k < zeilen[i].size(); ++k)
            v.SetzeZeichen(x1 + 2 + static_cast<int>(k), y1 + 1 + static_cast<int>(i),
                           static_cast<std::uint8_t>(zeilen[i][k]));
    const std::string knopf = Hinweiszeile(art);
    const int kx = x1 + (x2 - x1 + 1 - static_cast<int>(knopf.size())) / 2;
    for (std::size_t k = 0; k < knopf.size(); ++k)
        v.SetzeZelle(kx + static_cast<int>(k), y2, static_cast<std::uint8_t>(knopf[k]), 0x70);
}

std::uint8_t Antwort(Plattform& p, int art) {
    for (;;) {
        const Ereignis e = EreignisHolen(p);
        if (e.art == Ereignis::Art::Ende) return 'N';
        if (e.art != Ereignis::Art::Taste) continue;
        const std::uint8_t z = e.taste.zeichen;
        if (art != 2) {
            if (z == 13 || z == 27) return 'J';
            continue;
        }
        if (z == 'j' || z == 'J') return 'J';
        if (z == 'n' || z == 'N' || z == 27) return 'N';
    }
}
}  // namespace

std::uint8_t MeldungsDialog(Plattform& p, const std::vector<std::string>& zeilen, int art, int dx, int dy) {
    std::vector<std::string> z = zeilen;
    for (auto& s : z)
        if (s.size() > 74) s.resize(74);
    if (z.size() > 21) z.resize(21);
    std::size_t breiteste = Hinweiszeile(art).size();
    for (const auto& s : z) breiteste = std::max(breiteste, s.size());
    const int breite = static_cast<int>(breiteste) + 4;
    const int hoehe = static_cast<int>(z.size()) + 2;
    const int x1 = std::clamp((80 - breite) / 2 + 1 + dx, 1, 81 - breite);
    const int y1 = std::clamp((25 - hoehe) / 2 + 1 + dy, 1, 26 - hoehe);
    const int x2 = x1 + breite - 1, y2 = y1 + hoehe - 1;

    std::array<std::uint8_t, VideospeicherGroesse> gesichert{};
    std::copy_n(p.video.Bytes(), VideospeicherGroesse, gesichert.begin());
    const Cursorform form = p.video.cursorform;
    p.video.cursorform = Cursorform::Versteckt;
    Zeichnen(p, z, art, x1, y1, x2, y2);
    const std::uint8_t antwort = Antwort(p, art);
    std::copy_n(gesichert.begin(), VideospeicherGroesse, p.video.Bytes());
    p.video.geaendert = true;
    p.video.cursorform = form;
    return antwort;
}

}  // namespace vq
