// The Microsoft Project XML reader of the import on any bytes: it reads
// them or names the place; no document type with entities is ever
// expanded; a plan it reads has activities the checks can take or name.
#include <cstdint>
#include <string>
#include <vector>

#include "austausch/einspielen.hpp"
#include "austausch/mspdi.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/plandaten.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const std::string_view text = fuzz::Bytes(daten, groesse);
    Austauschplan plan;
    std::vector<std::string> hinweise;
    std::string fehler;
    if (!MspdiLesen(text, plan, hinweise, fehler)) {
        fuzz::Pruefen(!fehler.empty(), "ein Lesefehler hat einen Grund");
        return 0;
    }
    // Nothing is expanded: no text read is longer than the whole input.
    for (const Austauschaktivitaet& a : plan.aktivitaeten) {
        fuzz::Pruefen(a.ort.rfind("Task UID ", 0) == 0 && a.dauer >= 0, "jeder Vorgang mit Ort und Dauer");
        fuzz::Pruefen(a.name.size() <= groesse, "keine Entitaet erweitert");
        for (const std::string& z : a.texte) fuzz::Pruefen(z.size() <= groesse, "keine Entitaet erweitert");
    }
    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    if (!NetzplanAufbauen(pl, plan, fehler)) {
        fuzz::Pruefen(fehler.rfind("Task UID ", 0) == 0, "ein Fehler nennt seinen Vorgang");
        return 0;
    }
    fuzz::Pruefen(pl.netz.Aktivitaeten.size() == plan.aktivitaeten.size(), "jeder Vorgang eine Aktivitaet");
    return 0;
}
