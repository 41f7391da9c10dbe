// The command lines of the programs: the arguments are the input split at
// its zero bytes. Every call is answered with 0 or 2 or runs; a call that
// runs carries no option the program does not know, and a wrong one has a
// reason.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "arbeitsbereich/arbeitsbereich.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "kalender/kalenderaufruf.hpp"
#include "kalender/kern/kalenderics.hpp"
#include "kalender/kern/ohnedialog.hpp"

namespace {

std::vector<std::string> Argumente(std::string_view b) {
    std::vector<std::string> argumente;
    for (;;) {
        const std::size_t null = b.find('\0');
        argumente.emplace_back(b.substr(0, null));
        if (null == std::string_view::npos) return argumente;
        b.remove_prefix(null + 1);
    }
}

void Beantworten(const vq::Programmbeschreibung& b, const vq::Aufruf& a) {
    std::ostringstream aus, fehler;
    const auto code = vq::AufrufBeantworten(b, a, aus, fehler);
    vq::fuzz::Pruefen(code.has_value() == (a.art != vq::Aufruf::Art::Programm), "nur ein Aufruf ohne Antwort laeuft");
    vq::fuzz::Pruefen(!code || *code == 0 || *code == 2, "Antwort 0 oder 2");
    vq::fuzz::Pruefen(a.art != vq::Aufruf::Art::Falsch || !a.fehler.empty(), "ein falscher Aufruf hat einen Grund");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const std::vector<std::string> argumente = Argumente(fuzz::Bytes(daten, groesse));

    Aufruf kal = AufrufLesen(KalenderBeschreibung, argumente);
    KalenderaufrufPruefen(kal);
    Beantworten(KalenderBeschreibung, kal);
    // The runs without a screen (--ohne-dialog, --ics) have their own parameters.
    const bool ohneBildschirm =
        !kal.parameter.empty() && (kal.parameter[0] == OhneDialogSchalter || kal.parameter[0] == IcsSchalter);
    if (kal.art == Aufruf::Art::Programm && !ohneBildschirm) {
        fuzz::Pruefen(kal.parameter.size() <= 3, "hoechstens Land, Verzeichnis, Jahr");
        for (const std::string& p : kal.parameter)
            fuzz::Pruefen(p.size() < 2 || p[0] != '-' || p == OhneDialogSchalter ||
                              std::find(argumente.begin(), argumente.end(), "--") != argumente.end(),
                          "keine Option als Land, Verzeichnis oder Jahr");
    }

    Aufruf ab = AufrufLesen(ArbeitsbereichBeschreibung, argumente);
    const Arbeitsbereichauftrag auftrag = ArbeitsbereichAuftrag(ab);
    Beantworten(ArbeitsbereichBeschreibung, ab);
    if (ab.art == Aufruf::Art::Programm) {
        fuzz::Pruefen(!auftrag.verzeichnis.empty(), "ein Verzeichnis");
    }
    return 0;
}
