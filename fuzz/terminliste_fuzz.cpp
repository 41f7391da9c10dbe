// The schedule list of any plan files (.KNT, .ZGR, .FIX as the planner reads
// them) through the batch run in both forms, and its screen page: every
// calculated plan gives one line per activity in each form, the CSV lines
// have their nine fields, and the screen rows stay inside the frame.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/rahmen/terminlistenlauf.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace {

using namespace vq;

void ArbeitsbereichAnlegen() {
    static bool angelegt = false;
    if (angelegt) return;
    DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Fuzz;\"Firma\"\r\nKALDIR=KAL\\\r\nKRITAG=1\r\nENDEVQ");
    VerzeichnisAnlegen("KAL/D");
    test::KalenderdateiAnlegen("KAL/D/", 1995);
    DateiSchreibenSicher("ASTF.DAT", StammBytes({"Fuzz", "D", "1995", "1995", "", "19950101"}));
    angelegt = true;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
    return z;
}

// The fields of a CSV line; a quoted field may hold ";" and doubled quotes.
std::size_t Feldzahl(const std::string& zeile) {
    std::size_t felder = 1;
    bool zitat = false;
    for (char c : zeile) {
        if (c == '"') zitat = !zitat;
        else if (c == ';' && !zitat) ++felder;
    }
    fuzz::Pruefen(!zitat, "CSV: Anfuehrungszeichen geschlossen");
    return felder;
}

struct Ergebnis {
    int code;
    std::string aus, fehler;
};

Ergebnis Lauf(bool csv) {
    std::ostringstream a, f;
    std::vector<std::string> parameter{"--terminliste", "F"};
    if (csv) parameter.emplace_back("--csv");
    Ergebnis e{TerminlisteLaufen(parameter, Zeitpunkt{}, a, f), a.str(), f.str()};
    fuzz::Pruefen(e.code == 0 || e.code == 1, "Exitcode 0 oder 1");
    // Only the CSV of a schedule past the calendar is written and fails: its
    // date cells are empty, and the error output names the missing years.
    const bool ausserhalb = csv && e.fehler.find("Termine ") != std::string::npos;
    fuzz::Pruefen(e.code == 0 || e.aus.empty() || ausserhalb, "nach einem Fehler keine Ausgabe");
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    ArbeitsbereichAnlegen();
    std::string_view knt, zgr, fix;
    fuzz::Teilen(fuzz::Bytes(daten, groesse), knt, zgr, fix);
    DateiSchreibenSicher("NETF.KNT", knt);
    DateiSchreibenSicher("NETF.ZGR", zgr);
    DateiSchreibenSicher("NETF.FIX", fix);

    const Ergebnis text = Lauf(false), csv = Lauf(true);
    const bool ausserhalb = csv.code == 1 && !csv.aus.empty();
    fuzz::Pruefen(csv.code == text.code || (ausserhalb && text.code == 0), "beide Formen gleich erfolgreich");
    if (text.code != 0) return 0;
    const std::vector<std::string> t = Zeilen(text.aus), c = Zeilen(csv.aus);
    constexpr std::size_t Kopf = 7;  // company line, title, rule, project, blank, explanation, columns
    fuzz::Pruefen(c.size() >= 2 && t.size() == Kopf + c.size() - 1, "eine Zeile je Aktivitaet in beiden Formen");
    for (std::size_t i = 1; i < c.size(); ++i) fuzz::Pruefen(Feldzahl(c[i]) == 9, "CSV: neun Felder");
    for (std::size_t i = Kopf; i < t.size(); ++i) fuzz::Pruefen(t[i].size() >= 96, "Textzeile mindestens 96 Zeichen");

    // The same plan on the screen: the first page's rows end before the frame.
    KopflosePlattform kp;
    Planer pl(kp.p);
    pl.tage.Anlegen();
    for (const auto& tag : test::Jahrestage(1995)) pl.tage.TagAnhaengen(95, tag);
    pl.Projektnummer = "F";
    ProjektdateinamenSetzen(pl);
    fuzz::StillerKanal still;  // the notices about repaired files were given above
    pl.meldungen = &still;
    if (!ProjektdateienLesen(pl)) return 0;
    pl.meldungen = &pl.bildschirmmeldungen;
    pl.konfiguration.KritischerPuffer = 1;
    kp.kopflos.Drueck(tasten::BildRunter).Drueck(tasten::BildHoch).Drueck(tasten::Esc);
    TerminlisteAnzeigen(pl);
    fuzz::Pruefen(kp.kopflos.SkriptLeerGelaufen(), "die Liste nimmt die Blaettertasten und Esc");
    for (int y = 4; y <= 20; ++y) fuzz::Pruefen(kp.p.video.Zeichen(80, y) == 0xB3, "Zeile endet vor dem Rahmen");
    return 0;
}
