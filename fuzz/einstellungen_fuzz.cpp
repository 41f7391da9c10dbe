// The kit's settings file (code page 437 or UTF-8): the settings taken from
// it, put into it again, are read back the same, and the file keeps its
// other lines, its UTF-8 and its line ends.
#include <cstdint>

#include "fuzz/fuzzhilfe.hpp"
#include "oberflaeche/einstellungen.hpp"
#include "plattform/textdatei.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const auto text = fuzz::Bytes(daten, groesse);
    Einstellungen e;
    const unsigned bits = EinstellungenAusText(TextInCp437(text), e);
    for (const std::string_view alt : {std::string_view(), text}) {
        const std::string neu = EinstellungenEinsetzen(alt, e, bits);
        Einstellungen wieder;
        fuzz::Pruefen((EinstellungenAusText(TextInCp437(neu), wieder) & bits) == bits, "dieselben Einstellungen");
        fuzz::Pruefen(wieder.mausempfindlichkeit == e.mausempfindlichkeit &&
                          wieder.warntonFrequenz == e.warntonFrequenz && wieder.warntonDauer == e.warntonDauer &&
                          wieder.warntonEin == e.warntonEin && wieder.farbpalette == e.farbpalette,
                      "dieselben Werte");
        const Textform form = TextformErkennen(alt);
        if (GueltigesUtf8(alt)) fuzz::Pruefen(GueltigesUtf8(neu), "UTF-8 bleibt UTF-8");
        if (form.zeilenende == "\n")
            fuzz::Pruefen(fuzz::Anzahl(neu, '\r') <= fuzz::Anzahl(alt, '\r'), "LF bleibt LF: kein CR dazu");
    }
    return 0;
}
