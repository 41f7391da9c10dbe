// The directory lister over a directory made of the input (names, sizes and
// times as a file system could give them): the list holds at most its
// capacity, sorted by the chosen key, without "." and "..", its total is the
// sum of the sizes listed, every row has its width; then the program pages
// through it with the keys the first bytes give, on a headless screen.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/falschesverzeichnis.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/taste.hpp"
#include "verzeichnis/verzeichnisanzeige.hpp"
#include "verzeichnis/verzeichnisliste.hpp"

namespace {

using namespace vq;

void ListePruefen(char sortierfolge) {
    Verzeichnisliste liste;
    VerzeichnisLesen(liste, "*.*", sortierfolge);
    fuzz::Pruefen(liste.Anzahl() <= ListenKapazitaet, "hoechstens die Kapazitaet");
    std::uint64_t summe = 0;
    for (std::size_t i = 0; i < liste.eintraege.size(); ++i) {
        const Verzeichniseintrag& e = liste.eintraege[i];
        fuzz::Pruefen(e.name != "." && e.name != "..", "keine Punkteintraege");
        fuzz::Pruefen(i == 0 || !(e.schluessel < liste.eintraege[i - 1].schluessel), "sortiert");
        fuzz::Pruefen(EintragsZeile(e).size() == static_cast<std::size_t>(ZeilenBreite), "Zeilenbreite");
        summe += static_cast<std::uint64_t>(e.groesse);
    }
    fuzz::Pruefen(summe == liste.summe, "Summe der Groessen");
    fuzz::Pruefen(TausenderText(liste.summe).find_first_not_of("0123456789.") == std::string::npos, "Summe lesbar");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 8) return 0;
    fuzz::EigenesVerzeichnis();
    fuzz::FalschesVerzeichnis(fuzz::Bytes(daten + 8, groesse - 8));
    static constexpr char folgen[] = {'N', 'E', 'D', 'G', 0};
    ListePruefen(folgen[daten[0] % 5]);
    const Taste tasten[] = {tasten::Runter, tasten::Hoch, tasten::BildRunter, tasten::BildHoch,
                            tasten::Pos1,   tasten::Ende, tasten::F(1),       tasten::F(3)};
    KopflosePlattform kp;
    for (std::size_t i = 1; i < 8; ++i) kp.kopflos.Drueck(tasten[daten[i] % 8], 1 + daten[i] / 8 % 4);
    kp.kopflos.Drueck(tasten::Esc);
    Bildschirm b(kp.p);
    BildschirmInit(b);
    try {
        VerzeichnisProgramm(b, {}, 1'000'000);
    } catch (const SkriptLeer&) {
        // a key the program did not end on: the script ran out
    }
    return 0;
}
