/*
 * Builds a fixed house-building plan in memory and stores it as the project files of DEMO.
 * DemoprojektAnlegen takes its directories from the configuration, leaves at once when the master
 * file is there, and otherwise secures both directories before it writes. DemoNetzplan supplies
 * the contents of three files, DemoStamm those of the master file. The helpers report a failure on
 * `fehler` themselves and give false, so the caller only has to stop and return 1.
 */
#include "planer/kern/demoprojekt.hpp"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

// vorgaenger refers to an array that lives as long as the table it was written in, so a copy of a
// Demoschritt must not outlive `schritte` in DemoNetzplan.
struct Demoschritt {
    std::int16_t nr;
    std::string_view name;
    std::int16_t dauer;
    std::initializer_list<std::int16_t> vorgaenger;
};

// The conversion to sys_days turns "first Monday of March" into a real date between the 1st and
// the 7th; 2025 gives "20250303".
std::string ErsterMontagImMaerz(int jahr) {
    using namespace std::chrono;
    const year_month_day tag{sys_days{year{jahr} / March / Monday[1]}};
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d%02u%02u", static_cast<int>(tag.year()),
                  static_cast<unsigned>(tag.month()), static_cast<unsigned>(tag.day()));
    return puffer;
}

// Names and error texts are held in code page 437 and converted to UTF-8 just for the two streams.
// The name goes to aus after the write has succeeded, so what is listed there was written.
bool Schreiben(const std::string& name, const std::string& bytes, std::ostream& aus, std::ostream& fehler) {
    int nummer = 0;
    if (!DateiSchreibenSicher(name, bytes, &nummer)) {
        fehler << "Datei " << Cp437ZuUtf8(NativerPfad(name))
               << " kann nicht geschrieben werden: " << Cp437ZuUtf8(FehlerText(nummer)) << '\n';
        return false;
    }
    aus << Cp437ZuUtf8(NativerPfad(name)) << '\n';
    return true;
}

bool VerzeichnisSichern(const std::string& verzeichnis, std::ostream& fehler) {
    // An empty path or the bare root needs no creating and counts as present.
    if (verzeichnis.empty() || verzeichnis == "\\" || VerzeichnisExistiert(verzeichnis)) return true;
    int nummer = 0;
    if (VerzeichnisAnlegen(verzeichnis, &nummer)) return true;
    fehler << "Verzeichnis " << Cp437ZuUtf8(NativerPfad(verzeichnis))
           << " kann nicht angelegt werden: " << Cp437ZuUtf8(FehlerText(nummer)) << '\n';
    return false;
}

}  // namespace

// Activities are listed so that each predecessor has a lower number than its successor; both ends
// of a link are therefore in the plan when VorgaengerAnhaengen is called. Keep that order when
// adding steps. The longest chain runs through 8, 10, 11, 13, 14 and 16 and takes 85 working days,
// well within the two calendar years DemoStamm names.
Netzplan DemoNetzplan(int jahr) {
    const Demoschritt schritte[] = {
        {1, "Baugenehmigung"_cp, 10, {}},
        {2, "Baustelle einrichten"_cp, 3, {1}},
        {3, "Erdaushub"_cp, 5, {2}},
        {4, "Fundament betonieren"_cp, 4, {3}},
        {5, "Kellermauerwerk"_cp, 8, {4}},
        {6, "Kellerdecke"_cp, 3, {5}},
        {7, "Mauerwerk EG/OG"_cp, 12, {6}},
        {8, "Dachstuhl"_cp, 5, {7}},
        {9, "Dacheindeckung"_cp, 6, {8}},
        {10, "Fenster einbauen"_cp, 4, {8}},
        {11, "Elektroinstallation"_cp, 8, {10}},
        {12, "Sanitärinstallation"_cp, 7, {10}},
        {13, "Innenputz"_cp, 9, {11, 12}},
        {14, "Estrich"_cp, 5, {13}},
        {15, "Außenanlagen"_cp, 10, {9}},
        {16, "Maler/Bodenbeläge"_cp, 8, {14}},
        {17, "Abnahme/Übergabe"_cp, 1, {15, 16}},
    };
    Netzplan n;
    for (const auto& s : schritte) {
        AktivitaetEinfuegen(n, NeueAktivitaet(s.nr, s.name, s.dauer));
        for (std::int16_t v : s.vorgaenger) VorgaengerAnhaengen(n, v, s.nr);
    }
    VorgabeSetzen(n, 1, ErsterMontagImMaerz(jahr), "");
    // The flag has to match the entry just stored: 1 means an earliest start without a latest end.
    if (const int pos = AktivitaetPosition(n, 1); pos != KeineAktivitaet)
        n.Aktivitaeten[static_cast<std::size_t>(pos)].VorgabeArt = 1;
    return n;
}

Projektstamm DemoStamm(int jahr, std::string_view erstellungsdatum) {
    Projektstamm s;
    s.Projektbezeichnung = "Neubau Einfamilienhaus";
    s.Land = "D";
    s.VonJahr = std::to_string(jahr);
    s.BisJahr = std::to_string(jahr + 1);
    s.Projektleiter = std::string("M. Müller"_cp);
    s.Erstellungsdatum = std::string(erstellungsdatum);
    return s;
}

int DemoprojektAnlegen(const Zeitpunkt& heute, std::ostream& aus, std::ostream& fehler) {
    const int jahr = heute.jahr;
    std::string inhalt, grund;
    if (!KonfigurationsdateiLesen(inhalt, grund)) {
        fehler << FehlerzeilenUtf8("", grund);
        return 1;
    }
    Konfiguration konf;
    KonfigurationAuswerten(konf, inhalt, false);
    const std::string nummer(DemoNummer);
    const std::string stammdatei = konf.ASTDIR + "AST" + nummer + ".DAT";
    if (DateiExistiert(stammdatei)) return 0;
    if (!VerzeichnisSichern(konf.NETDIR, fehler) || !VerzeichnisSichern(konf.ASTDIR, fehler)) return 1;
    const Netzplan n = DemoNetzplan(jahr);
    const std::string basis = konf.NETDIR + "NET" + nummer;
    // The chain stops at the first failed write. The master file comes last because its existence
    // is what marks the project as present: after a failure part way, the next call writes all
    // files again instead of returning early.
    const bool ok = Schreiben(basis + ".KNT", AktivitaetenBytes(n.Aktivitaeten), aus, fehler) &&
                    Schreiben(basis + ".ZGR", VorgaengerBytes(n.Vorgaengerliste), aus, fehler) &&
                    Schreiben(basis + ".FIX", VorgabenBytes(n.DatumVorgaben), aus, fehler) &&
                    Schreiben(stammdatei, StammBytes(DemoStamm(jahr, SpeicherdatumAus(heute))), aus, fehler);
    return ok ? 0 : 1;
}

}  // namespace vq
