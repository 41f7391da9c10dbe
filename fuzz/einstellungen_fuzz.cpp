// The kit's settings file: the settings taken from it, written as text and
// read again, are the same.
#include <cstdint>

#include "fuzz/fuzzhilfe.hpp"
#include "oberflaeche/einstellungen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    Einstellungen e;
    const unsigned bits = EinstellungenAusText(fuzz::Bytes(daten, groesse), e);
    Einstellungen wieder;
    fuzz::Pruefen(EinstellungenAusText(EinstellungenAlsText(e, bits), wieder) == bits, "dieselben Einstellungen");
    fuzz::Pruefen(wieder.mausempfindlichkeit == e.mausempfindlichkeit && wieder.warntonFrequenz == e.warntonFrequenz &&
                      wieder.warntonDauer == e.warntonDauer && wieder.warntonEin == e.warntonEin &&
                      wieder.farbpalette == e.farbpalette,
                  "dieselben Werte");
    return 0;
}
