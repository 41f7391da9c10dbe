/*
 * Reports a file error in a framed box and ends the program once a key or an end request arrives.
 * The lines of the report are built first, since their number and the widest of them set the size
 * of the box. The box is not closed again, because control does not come back to the caller.
 */
#include "oberflaeche/laufzeitfehler.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "oberflaeche/bereich.hpp"
#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"

namespace vq {

namespace {
constexpr std::size_t TextHoechstens = 70;

std::string Gekuerzt(std::string_view s) {
    // A long path keeps its end, where the file's own name stands.
    if (s.size() <= TextHoechstens) return std::string(s);
    // Three dots and the last 67 characters give exactly 70: a path of 100 characters loses its
    // first 33.
    return "..." + std::string(s.substr(s.size() - (TextHoechstens - 3)));
}
}  // namespace

void LaufzeitFehler(Kit& kit, int fehlernummer, std::string_view dateiname) {
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    const std::vector<std::string> zeilen = {
        Cp437Text("Ein-/Ausgabefehler bei der Datei"_cp),
        Gekuerzt(dateiname),
        "",
        Cp437Text("Fehlernummer des Betriebssystems: "_cp) + std::to_string(fehlernummer),
        Gekuerzt(FehlerText(fehlernummer)),
        "",
        Cp437Text("Das Programm wird beendet. Bitte eine Taste drücken."_cp),
    };
    std::size_t breiteste = 0;
    for (const auto& z : zeilen) breiteste = std::max(breiteste, z.size());
    // The six extra columns and four extra rows hold the frame and a blank margin inside it, so
    // the text starts at x1 + 3 and y1 + 2.
    const Dialogkasten k = KastenOeffnen(v, static_cast<int>(breiteste) + 6, static_cast<int>(zeilen.size()) + 4, 0, 0,
                                         pal.dialog, pal.rahmen, "Laufzeitfehler"_cp);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        TextAusgeben(v, k.x1 + 3, k.y1 + 2 + static_cast<int>(i), zeilen[i], pal.dialog);
    kit.p.video.Piepen();
    PufferLeeren(kit.p);  // keys typed before the error do not close the report
    for (;;) {
        const Ereignis e = EreignisMitTakt(kit);
        if (e.art == Ereignis::Art::Taste || e.art == Ereignis::Art::Ende) break;
    }
    ProgrammBeenden(kit, LaufzeitFehlerExitcode);
}

}  // namespace vq
