/*
 * Starts the planner, runs its main loop and takes it down again. PlanerAusfuehren owns the one
 * Planerprogramm, which all steps share, and enters Hauptschleife only after a successful start.
 * PlanerprogrammBeenden saves, releases the project, runs the exit handler and sets beendet, which
 * stops the loop. That handler, PlanerAusgang, saves by itself only if a changed project is still
 * loaded when it runs.
 */
#include "planer/rahmen/planerstart.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/kitstart.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "plattform/cp437.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::uint32_t Reservepuffer = 5 * 845;

// Centres by byte count, so the text needs one byte per character, as in CP437: on 80 columns a
// text of 13 characters starts at (80 - 13) / 2 + 1 = 34.
void Mitte(Videospeicher& v, int y, std::string_view text, std::uint8_t attr) {
    TextAusgeben(v, (BildschirmSpalten - static_cast<int>(text.size())) / 2 + 1, y, text, attr);
}

void StartbildZeigen(Planerprogramm& pp) {
    Videospeicher& v = pp.p.video;
    const std::uint8_t attr = pp.arbeitsfenster.attribut;
    RahmenZeichnen(v, 20, 6, 61, 17, attr, true);
    Mitte(v, 8, "V Q - P L A N"_cp, attr);
    Mitte(v, 10, "Netzplantechnik"_cp, attr);
    Mitte(v, 11, "Terminplanung mit kritischem Weg"_cp, attr);
    Mitte(v, 14, "Version " + std::string(PlanerVersion), attr);
    Mitte(v, 15, "F10 oder Alt+Buchstabe öffnet das Menü"_cp, attr);
}

void BildschirmLeeren(Planerprogramm& pp) {
    pp.p.video.Fenster(1, 1, BildschirmSpalten, BildschirmZeilen);
    FlaecheFuellen(pp.p.video, 1, 1, BildschirmSpalten, BildschirmZeilen, 0x07);
    pp.p.video.GeheZu(1, 1);
}

// The project could not be written: the user decides whether to end anyway
// (an end request ends without asking, there is nobody to answer).
bool TrotzSicherungsfehlerBeenden(Planerprogramm& pp) {
    if (EndeAngefordert()) return true;
    const std::string frage =
        Cp437Text("Das Projekt konnte nicht gesichert werden;\rdie Änderungen gehen verloren.\rTrotzdem beenden?"_cp);
    return Meldung(pp.planer.bildschirm, 2, frage) == 'J';
}

}  // namespace

Planerprogramm::Planerprogramm(Plattform& plattform) : p(plattform), planer(plattform), kit(plattform) {
    // The screen points into this same object, so a copied or moved Planerprogramm would still
    // refer to the old kit.
    planer.bildschirm.kit = &kit;
}

bool PlanerprogrammStarten(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    Bildschirm& b = pl.bildschirm;
    BildschirmInit(b);
    if (SpeicherFrei() < Reservepuffer) Fehler(b, "Zu wenig Speicherplatz");
    if (!PlanerStarten(pl)) return false;
    KitMitKonfigurationStarten(b, pp.kit, pl.konfiguration);
    // The handler keeps a reference to pp, so pp must live as long as the handler can run.
    AusgangsbehandlerSetzen(pp.kit, [&pp] { PlanerAusgang(pp); });
    b.Kopfzeile = Cp437Text("VQ-PLAN  Netzplantechnik"_cp);
    AttributWeiss(b);
    MenueleisteAufbauen(pp.kit.leiste, PlanerMenuetabelle());
    FensterOeffnen(pp.p.video, pp.arbeitsfenster, 1, 2, BildschirmSpalten, BildschirmZeilen - 1, 0x0F);
    StartbildZeigen(pp);
    StatuszeileFuellen(pp.kit);
    MenueleisteAktivieren(pp.kit);
    return true;
}

void PlanerprogrammBeenden(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    BefehlBeginnen(pp);
    // The question comes only after a failed save; on a refusal the command frame is undone,
    // beendet stays false and the main loop goes on.
    if (!ProjektSichern(pl) && !TrotzSicherungsfehlerBeenden(pp)) {
        BefehlBeenden(pp);
        return;
    }
    if (pl.projekt.Geladen()) {
        KalenderTabellenFreigeben(pl);
        // Nothing of it is saved any more: the exit handler must not try again.
        ProjektFreigeben(pl);
    }
    BildschirmLeeren(pp);
    AusgangsbehandlerAusfuehren(pp.kit);
    pp.beendet = true;
    pp.exitcode = 0;
}

void PlanerAusgang(Planerprogramm& pp) {
    // After the orderly end no project is loaded, so this save is skipped and only the screen is
    // cleared.
    if (pp.planer.projekt.Geladen() && pp.planer.netz.DatenGeaendert) ProjektSichern(pp.planer);
    BildschirmLeeren(pp);
}

int PlanerAusfuehren(Plattform& p) {
    Planerprogramm pp(p);
    if (!PlanerprogrammStarten(pp)) return 1;
    Hauptschleife(pp);
    // An end request whose save failed has said so on standard error.
    return pp.exitcode == 0 && EndfehlerGemeldet() ? 1 : pp.exitcode;
}

}  // namespace vq
