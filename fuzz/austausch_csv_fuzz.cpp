// The CSV reader of the import on any bytes: it reads them or names a
// line; a plan it reads and the checks take is written out again and read
// back with the same activities, links and constraints.
#include <cstdint>
#include <string>

#include "austausch/csv.hpp"
#include "austausch/einspielen.hpp"
#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/plandaten.hpp"

namespace {

using namespace vq;

bool Aufbauen(const Austauschplan& plan, Plandaten& pl) {
    std::string fehler;
    const bool ok = NetzplanAufbauen(pl, plan, fehler);
    fuzz::Pruefen(ok || fehler.rfind("Zeile ", 0) == 0, "ein Fehler nennt seine Zeile");
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Austauschplan plan;
    std::string fehler;
    if (!CsvLesen(fuzz::Bytes(daten, groesse), plan, fehler)) {
        fuzz::Pruefen(fehler.rfind("Zeile ", 0) == 0, "ein Lesefehler nennt seine Zeile");
        return 0;
    }
    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    if (!Aufbauen(plan, pl)) return 0;
    const std::string csv = CsvSchreiben(AustauschplanVon(pl));
    Austauschplan wieder;
    fuzz::Pruefen(CsvLesen(csv, wieder, fehler), "die eigene Ausgabe ist lesbar");
    Plandaten pl2(kanal);
    fuzz::Pruefen(Aufbauen(wieder, pl2), "die eigene Ausgabe besteht die Pruefung");
    fuzz::Pruefen(pl2.netz.Aktivitaeten.size() == pl.netz.Aktivitaeten.size(), "gleich viele Aktivitaeten");
    fuzz::Pruefen(pl2.netz.Vorgaengerliste.size() == pl.netz.Vorgaengerliste.size(), "gleich viele Vorgaenger");
    fuzz::Pruefen(pl2.netz.DatumVorgaben == pl.netz.DatumVorgaben, "dieselben Datumsvorgaben");
    // Lines are joined by " | ": only texts without "|" come back line by line.
    bool strich = false;
    for (const Zusatztext& t : pl.netz.Zusatztexte)
        for (const std::string& z : t.Zeilen) strich = strich || z.find('|') != std::string::npos;
    fuzz::Pruefen(strich || pl2.netz.Zusatztexte == pl.netz.Zusatztexte, "dieselben Zusatztexte");
    return 0;
}
