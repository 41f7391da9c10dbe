// SYSTEM.VQ (code page 437 or UTF-8): every setting line is taken as far as
// it converts; the printer presets written back into the text are read
// again as they were, and the text keeps its UTF-8 and its line ends.
#include <algorithm>
#include <cstdint>

#include "basis/konfiguration.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "plattform/textdatei.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const auto text = fuzz::Bytes(daten, groesse);
    Konfiguration konf;
    KonfigurationAuswerten(konf, text, (groesse & 1) != 0);
    FirmenzeilenAuswerten(text);
    const std::string neu = DruckvorgabenEinsetzen(text, konf);
    Konfiguration wieder;
    KonfigurationAuswerten(wieder, neu, (groesse & 1) != 0);
    fuzz::Pruefen(wieder.DruckerArt == konf.DruckerArt && wieder.Papierformat == konf.Papierformat &&
                      wieder.DruckerModus == konf.DruckerModus,
                  "Druckvorgaben bleiben beim Zurueckschreiben");
    fuzz::Pruefen(std::max<int>(wieder.LINKRD, 0) == std::max<int>(konf.LINKRD, 0), "Linker Rand bleibt");
    if (GueltigesUtf8(text)) fuzz::Pruefen(GueltigesUtf8(neu), "UTF-8 bleibt UTF-8");
    if (TextformErkennen(text).zeilenende == "\n")
        fuzz::Pruefen(fuzz::Anzahl(neu, '\r') <= fuzz::Anzahl(text, '\r'), "LF bleibt LF: kein CR dazu");
    return 0;
}
