// The lock file beside a plan: whatever it holds, reading it never fails
// hard, and a holder it names has printable names and a process number.
#include <cstdint>

#include "fuzz/fuzzhilfe.hpp"
#include "plattform/sperre.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const auto text = fuzz::Bytes(daten, groesse);
    Sperrinhaber wer;
    if (!SperrinhaltLesen(text, wer)) return 0;
    fuzz::Pruefen(wer.prozess > 0 && !wer.rechner.empty(), "Inhaber mit Prozess und Rechner");
    for (unsigned char c : wer.benutzer + wer.rechner) fuzz::Pruefen(c >= 0x20 && c <= 0x7E, "nur druckbare Namen");
    Sperrinhaber wieder;
    fuzz::Pruefen(SperrinhaltLesen(SperrinhaltFuer(wer), wieder), "geschrieben wieder lesbar");
    fuzz::Pruefen(wieder.benutzer == wer.benutzer && wieder.rechner == wer.rechner && wieder.prozess == wer.prozess &&
                      wieder.seit == wer.seit,
                  "gleicher Inhaber");
    SperrinhaberText(wer);
    return 0;
}
