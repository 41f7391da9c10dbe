// The landscape print of a print file: the strips read from the bytes and
// their bit image. Every band of the output must match its grid column
// (announced length, the patterns of lines QuerZeilen down to 1, nothing for
// a blank column), every strip must end with a form feed after QuerLaenge
// bands, and the grid never holds a CR, LF or Ctrl-Z.
// The first three bytes choose lines per strip and line length.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzzhilfe.hpp"
#include "querdruck/streifen.hpp"
#include "querdruck/zeichensatz.hpp"

namespace {

using namespace vq;

// Checks the bands of one strip at the front of the output and removes them.
void StreifenPruefen(std::string_view& aus, const Druckraster& raster, int zeilen, int laenge) {
    const int n = zeilen * QuerMusterBytes;
    const std::string kopf{'\x1b', 'K', static_cast<char>(n % 256), static_cast<char>(n / 256)};
    for (int spalte = 1; spalte <= laenge; ++spalte) {
        if (raster.SpalteBelegt(spalte, zeilen)) {
            fuzz::Pruefen(aus.starts_with(kopf), "Bitbild-Kopf mit QuerZeilen * 9 Spalten");
            aus.remove_prefix(kopf.size());
            for (int zeile = zeilen; zeile >= 1; --zeile) {
                const std::uint8_t z = raster.Zeichen(zeile, spalte);
                fuzz::Pruefen(z != 13 && z != 10 && z != 26, "kein Zeilenende und kein Ctrl-Z im Raster");
                const Quermuster& m = QuerMuster(z);
                fuzz::Pruefen(aus.starts_with(std::string_view(reinterpret_cast<const char*>(m.data()), m.size())),
                              "das Muster des Zeichens, letzte Zeile zuerst");
                aus.remove_prefix(m.size());
            }
        }
        fuzz::Pruefen(aus.starts_with(QuerZeilenvorschub), "Zeilenvorschub nach jedem Band");
        aus.remove_prefix(QuerZeilenvorschub.size());
    }
    fuzz::Pruefen(aus.starts_with(QuerSeitenvorschub), "Seitenvorschub nach jedem Streifen");
    aus.remove_prefix(QuerSeitenvorschub.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view b = fuzz::Bytes(daten, groesse);
    if (b.size() < 3) return 0;
    const int zeilen = 1 + static_cast<std::uint8_t>(b[0]) % QuerHoechstZeilen;
    const int laenge =
        1 + (static_cast<std::uint8_t>(b[1]) * 256 + static_cast<std::uint8_t>(b[2])) % QuerHoechstLaenge;
    b.remove_prefix(3);

    Speicherausgabe ausgabe;
    fuzz::Pruefen(StreifenDruck(b, zeilen, laenge, ausgabe) == Druckstopp::Keiner, "ohne Unterbrechung zu Ende");

    std::string_view aus = ausgabe.bytes;
    Streifenleser leser(b);
    Druckraster raster;
    while (!leser.dateiEnde && StreifenLesen(leser, raster, zeilen, laenge))
        StreifenPruefen(aus, raster, zeilen, laenge);
    fuzz::Pruefen(aus.empty(), "nichts nach dem letzten Streifen");
    fuzz::Pruefen(b.size() >= 3 || ausgabe.bytes.empty(), "weniger als drei Bytes drucken nichts");
    return 0;
}
