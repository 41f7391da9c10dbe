// SYSTEM.VQ: every setting line is taken as far as it converts; the printer
// presets written back into the text are read again as they were.
#include <algorithm>
#include <cstdint>

#include "fuzz/fuzzhilfe.hpp"
#include "gemeinsam/konfiguration.hpp"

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
    return 0;
}
