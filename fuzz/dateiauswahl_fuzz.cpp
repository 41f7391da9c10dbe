// The kit's file selection over a directory made of the input: the names
// offered are the directory's regular files that match the pattern, sorted;
// what the user chooses with the keys the first bytes give is one of them
// or "?", and the screen afterwards is as it was before.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/falschesverzeichnis.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "oberflaeche/dateiauswahl.hpp"
#include "oberflaeche/kit.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/taste.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    if (groesse < 8) return 0;
    fuzz::EigenesVerzeichnis();
    fuzz::FalschesVerzeichnis(fuzz::Bytes(daten + 8, groesse - 8));
    static constexpr const char* muster[] = {"*.*", "NET?.0??", "*.KNT", "*"};
    const char* m = muster[daten[0] % 4];
    const std::vector<std::string> namen = PassendeDateien(m);
    fuzz::Pruefen(std::is_sorted(namen.begin(), namen.end()), "sortiert");
    for (const std::string& n : namen) {
        fuzz::Pruefen(MusterPasst(n, m), "passt zum Muster");
        const auto& alle = fuzz::FalscheEintraege();
        fuzz::Pruefen(std::any_of(alle.begin(), alle.end(),
                                  [&](const Verzeichnisinhalt& v) {
                                      return v.name == n && v.art == Verzeichnisinhalt::Art::Normal;
                                  }),
                      "eine normale Datei des Verzeichnisses");
    }
    const Taste tasten[] = {tasten::Runter, tasten::Hoch, tasten::BildRunter, tasten::BildHoch,
                            tasten::Pos1,   tasten::Ende, Taste{0, 'N'},      Taste{0, 'a'}};
    KopflosePlattform kp;
    for (std::size_t i = 1; i < 7; ++i) kp.kopflos.Drueck(tasten[daten[i] % 8], 1 + daten[i] / 8 % 4);
    kp.kopflos.Drueck(daten[7] % 2 ? tasten::Enter : tasten::Esc);
    Kit kit{kp.p};
    Videospeicher& v = kp.p.video;
    for (int y = 1; y <= BildschirmZeilen; ++y)
        for (int x = 1; x <= BildschirmSpalten; ++x)
            v.SetzeZelle(x, y, static_cast<std::uint8_t>('a' + (x * y) % 26), 0x17);
    const Videospeicher vorher = v;
    std::string wahl;
    try {
        wahl = DateiAuswahl(kit, m);
    } catch (const SkriptLeer&) {
        fuzz::Verletzt("Enter oder Esc beendet die Auswahl");
    }
    fuzz::Pruefen(wahl == "?" || std::find(namen.begin(), namen.end(), wahl) != namen.end(), "eine der Dateien");
    fuzz::Pruefen(std::memcmp(v.Bytes(), vorher.Bytes(), VideospeicherGroesse) == 0, "Bildschirm wie vorher");
    return 0;
}
