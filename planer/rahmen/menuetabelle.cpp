#include "planer/rahmen/menuetabelle.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "gemeinsam/druckervorgaben.hpp"
#include "oberflaeche/einstellungen.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/masken/arbeitsmittelerfassung.hpp"
#include "planer/masken/balkenplananzeige.hpp"
#include "planer/masken/darstellungswahl.hpp"
#include "planer/masken/neueaktivitaeten.hpp"
#include "planer/masken/neunumerierung.hpp"
#include "planer/masken/protokolldruck.hpp"
#include "planer/masken/sicherungsmasken.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/masken/vorgaengererfassung.hpp"
#include "planer/masken/zusammenfassung.hpp"
#include "planer/masken/zusatztexte.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/grafikdruckbefehle.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/programmstart_planer.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr Befehlsausgang Weiter = Befehlsausgang::Weiter;

// --- the commands ----------------------------------------------------------------

// 101: the open project is saved and closed first, so that the next
// project command reads it again with the possibly changed calendar.
Befehlsausgang KalenderBefehl(Planerprogramm& pp) {
    if (ProjektSichern(pp.planer)) KalenderprogrammStarten(pp);
    return Weiter;
}

// 102: always asks for a project number, whether or not one was loaded.
Befehlsausgang ProjektWechselnBefehl(Planerprogramm& pp) {
    // A project whose changes could not be written stays open; the marker
    // stays as it was, since no selection follows.
    if (!ProjektWechseln(pp.planer)) return Weiter;
    pp.Projektwahlmarke = 0;
    return Ausgang(ProjektWaehlen(pp));
}

// 108: no frame; the outcome stands in the status line.
Befehlsausgang SpeichernBefehl(Planerprogramm& pp) {
    ProjektSpeichern(pp);
    return Weiter;
}

// 203, 307: the work window stays visible, the menu bar is shown again.
Befehlsausgang DarstellungBefehl(Planerprogramm& pp) {
    DarstellungWaehlen(pp);
    if (pp.kit.leiste.aktiv) MenueleisteZeichnen(pp.kit);
    else MenueleisteAktivieren(pp.kit);
    return Weiter;
}

// 303: the master data of any project; no project is loaded for it.
Befehlsausgang ProjektStammBefehl(Planerprogramm& pp) {
    std::string nummer = pp.planer.Projektnummer;
    if (ProjektnummerErfragen(pp.planer, nummer)) ProjektStammDrucken(pp.planer, nummer);
    return Weiter;
}

// 401: the mouse cursor is shown once more after the entry.
Befehlsausgang ArbeitsmittelErfassenBefehl(Planerprogramm& pp) {
    ArbeitsmittelErfassen(pp);
    MauszeigerEin(pp.kit);
    return Weiter;
}

// 402: the resource plan in the current display mode, printed from the
// files as they are now: the project is saved and closed first and asked
// for again.
Befehlsausgang ArbeitsmittelDruckBefehl(Planerprogramm& pp) {
    ProjektSichern(pp.planer);
    return MitProjekt(pp, [](Planerprogramm& p) {
        ArbeitsmittelDrucken(p, p.planer.konfiguration.Darstellungsart);
        return Weiter;
    });
}

// 403: a project is chosen when none is open; it is saved and closed, since
// the merge works on the files. A project whose changes could not be
// written stays open and nothing is merged: its next save would undo the
// merge.
Befehlsausgang ZusammenfassungBefehl(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    const Projektwahl wahl = !pl.projekt.Geladen() ? ProjektWaehlen(pp)
                             : pl.projekt.Bereit() ? Projektwahl::Bereit
                                                   : Projektwahl::Abgebrochen;
    if (ProjektSichern(pl) && wahl == Projektwahl::Bereit && !EndeAngefordert()) NetzplaeneZusammenfassen(pl);
    return Ausgang(wahl);
}

// 503: the printer presets.
Befehlsausgang DruckervoreinstellungBefehl(Planerprogramm& pp) {
    DruckerVoreinstellung(pp.planer.bildschirm, pp.planer.konfiguration);
    return Weiter;
}

// 505-507: the kit's dialogs; their settings are stored afterwards.
template <bool (*Dialog)(Kit&)>
Befehlsausgang KitDialog(Planerprogramm& pp) {
    Dialog(pp.kit);
    int fehler = 0;
    if (!EinstellungenSpeichern(pp.kit, &fehler))
        Meldung(pp.planer.bildschirm, 1,
                "Die Einstellungen wurden nicht gespeichert:\r" + NativerPfad(pp.kit.einstellungsdatei) + "\r" +
                    FehlerText(fehler));
    return Weiter;
}

// 202, 302: the bar chart in the current display mode, on the screen or printed.
Befehlsausgang BalkenBildschirm(Planerprogramm& pp) {
    BalkenplanAnzeigen(pp.planer, pp.planer.konfiguration.Darstellungsart);
    return Weiter;
}
Befehlsausgang BalkenDruck(Planerprogramm& pp) {
    BalkenplanDrucken(pp, pp.planer.konfiguration.Darstellungsart);
    return Weiter;
}
// 405, 406: the time shifts of the two newest backups, on the screen or printed.
Befehlsausgang VerschiebungBildschirm(Planerprogramm& pp) {
    ZeitverschiebungenZeigen(pp.planer, AusgabeBildschirm);
    return Weiter;
}
Befehlsausgang VerschiebungDruck(Planerprogramm& pp) {
    ZeitverschiebungenZeigen(pp.planer, AusgabeDrucker);
    return Weiter;
}
// 502: the directory lister.
Befehlsausgang VerzeichnisBefehl(Planerprogramm& pp) {
    VerzeichnisprogrammStarten(pp);
    return Weiter;
}
// 32001: the orderly end; the main loop stops on it.
Befehlsausgang EndeBefehl(Planerprogramm& pp) {
    PlanerprogrammBeenden(pp);
    return Weiter;
}

// A command whose action works on the planner's state alone.
template <void (*Aktion)(Planer&)>
Befehlsausgang AufDemPlaner(Planerprogramm& pp) {
    Aktion(pp.planer);
    return Weiter;
}

// A command whose action needs the whole program.
template <void (*Aktion)(Planerprogramm&)>
Befehlsausgang AufDemProgramm(Planerprogramm& pp) {
    Aktion(pp);
    return Weiter;
}

// --- the rows ------------------------------------------------------------------------

using R = Befehlsrahmen;

constexpr Befehlszeile Titel(std::int16_t id, std::string_view text, std::string_view hilfe) {
    return {Zeilenart::Titel, id, text, hilfe, R::Ohne, nullptr};
}
constexpr Befehlszeile Punkt(std::int16_t id, std::string_view text, std::string_view hilfe, Befehlsrahmen rahmen,
                             Befehlsaktion aktion) {
    return {Zeilenart::Befehl, id, text, hilfe, rahmen, aktion};
}
constexpr Befehlszeile Trennlinie() { return {Zeilenart::Trennlinie, MenueTrennlinie, {}, {}, R::Ohne, nullptr}; }
constexpr Befehlszeile Menueschluss() { return {Zeilenart::Menueende, MenueEnde, {}, {}, R::Ohne, nullptr}; }

constexpr std::string_view TerminHilfe = " Auflistung der frühesten/spätesten Termine"_cp;
constexpr std::string_view BalkenHilfe = " Grafische Ausgabe des GANTT-Balkenplanes"_cp;
constexpr std::string_view DarstellungHilfe = " Darstellungsart: Woche oder 5 Tage"_cp;

const Befehlszeile Zeilen[] = {
    Titel(100, "#Anlegen"_cp, " Erfassen und Ändern der Daten"_cp),
    Punkt(befehl::Kalender, "#Kalender"_cp, " VQ-KAL: Kalender anlegen / ändern / drucken"_cp, R::Befehl,
          KalenderBefehl),
    Trennlinie(),
    Punkt(befehl::ProjektWechseln, "#Projekt wechseln"_cp, " Andere Projekt-Nummer eingeben"_cp, R::Befehl,
          ProjektWechselnBefehl),
    Punkt(befehl::Aktivitaeten, "#Aktivitäten"_cp, " Aktivitäten zum Projekt anlegen, ändern, löschen"_cp, R::Projekt,
          AufDemPlaner<NeueAktivitaeten>),
    Punkt(befehl::Vorgaenger, "#Vorgänger"_cp, " Vorgänger zu den Aktivitäten anlegen"_cp, R::Projekt,
          AufDemPlaner<VorgaengerErfassen>),
    Punkt(befehl::Zusatztexte, "#Zusatztexte"_cp, " Zusätzlicher Text zu den Aktivitäten"_cp, R::Projekt,
          AufDemPlaner<ZusatztexteErfassen>),
    Punkt(befehl::NeuNumerieren, "#neu numerieren"_cp, " Aktivitäten neu durchnumerieren"_cp, R::Projekt,
          AufDemPlaner<AktivitaetenNeuNumerieren>),
    Punkt(befehl::NetzplanLoeschen, "#Löschen"_cp, " Gesamtes Projekt löschen"_cp, R::Projekt,
          AufDemProgramm<NetzplanLoeschenDialog>),
    Punkt(befehl::Speichern, "#Speichern"_cp, " Erfassung in Datei speichern"_cp, R::Ohne, SpeichernBefehl),
    Menueschluss(),

    Titel(200, "#Bildschirm"_cp, " Bildschirm-Anzeige der Netzplan-Auswertungen (Listen, Grafiken)"_cp),
    Punkt(befehl::TerminlisteZeigen, "#Terminliste"_cp, TerminHilfe, R::Projekt, AufDemPlaner<TerminlisteAnzeigen>),
    Punkt(befehl::BalkenZeigen, "#Balken"_cp, BalkenHilfe, R::Projekt, BalkenBildschirm),
    Trennlinie(),
    Punkt(befehl::Darstellung, "#Darstellung"_cp, DarstellungHilfe, R::Ohne, DarstellungBefehl),
    Menueschluss(),

    Titel(300, "#Druck"_cp, " Druck Netzplan-Auswertungen (Termin-Listen, Grafiken) und Erfassungs-Protokolle"_cp),
    Punkt(befehl::TerminlisteDrucken, "#Terminliste"_cp, TerminHilfe, R::Projekt, AufDemPlaner<vq::TerminlisteDrucken>),
    Punkt(befehl::BalkenDrucken, "#Balken"_cp, BalkenHilfe, R::Projekt, BalkenDruck),
    Trennlinie(),
    Punkt(befehl::ProjektStamm, "#Projekt-Stamm"_cp, " Projekt-Stammdaten drucken"_cp, R::Befehl, ProjektStammBefehl),
    Punkt(befehl::ProtokollDatum, "#Datum"_cp, " Erfassungs-Protokoll der Aktivitäten mit Datum"_cp, R::Projekt,
          AufDemPlaner<vq::ProtokollDatum>),
    Punkt(befehl::ProtokollVorgaenger, "#Vorgänger"_cp, " Erfassungs-Protokoll der Aktivitäten mit Vorgängern"_cp,
          R::Projekt, AufDemPlaner<vq::ProtokollVorgaenger>),
    Punkt(befehl::ProtokollArbeitsmittel, "#Arbeitsmittel"_cp,
          " Erfassungs-Protokoll der Aktivitäten mit Arbeitsmitteln"_cp, R::Projekt,
          AufDemPlaner<vq::ProtokollArbeitsmittel>),
    Trennlinie(),
    Punkt(befehl::Darstellung, "#Darstellung"_cp, DarstellungHilfe, R::Ohne, DarstellungBefehl),
    Menueschluss(),

    Titel(400, "#VQ-PLAN2"_cp, " Programmerweiterung VQ-PLAN2"_cp),
    Punkt(befehl::ArbeitsmittelErfassen, "#Erfassen Arb.-Mittel"_cp, " Arbeitsmittel zu den Aktivitäten erfassen"_cp,
          R::Projekt, ArbeitsmittelErfassenBefehl),
    Punkt(befehl::ArbeitsmittelDrucken, "#Drucken Arb.-Mittel"_cp, " Arbeitsmittel-Planung drucken"_cp, R::Befehl,
          ArbeitsmittelDruckBefehl),
    Trennlinie(),
    Punkt(befehl::Zusammenfassung, "#Zusammenfassung"_cp, " Zusammenfassen von 2 Netzplänen"_cp, R::Befehl,
          ZusammenfassungBefehl),
    Trennlinie(),
    Punkt(befehl::SicherungErstellen, "#Erstellen Vergl.-Datei"_cp, " Sicherungsdatei für Vergleich erstellen"_cp,
          R::Projekt, AufDemPlaner<vq::SicherungErstellen>),
    Punkt(befehl::VerschiebungAnzeigen, "#Anzeigen"_cp, " Zeitverschiebungen von 2 Sicherungen anzeigen"_cp, R::Projekt,
          VerschiebungBildschirm),
    Punkt(befehl::VerschiebungDrucken, "#Drucken"_cp, " Zeitverschiebungen von 2 Sicherungen drucken"_cp, R::Projekt,
          VerschiebungDruck),
    Punkt(befehl::SicherungLoeschen, "#Löschen Vergl.-Datei"_cp, " Sicherungsdatei löschen"_cp, R::Befehl,
          AufDemProgramm<vq::SicherungLoeschen>),
    Menueschluss(),

    Titel(500, "#Sonstiges"_cp, " Weitere nützliche Hilfsmittel"_cp),
    Punkt(befehl::Verzeichnis, "#Directory"_cp,
          " VQ-VERZ: Dateiverzeichnis anzeigen (besser als DOS-Befehl \"DIR\")"_cp, R::Befehl, VerzeichnisBefehl),
    Punkt(befehl::DruckerVoreinstellung, "#Voreinstellung Drucker"_cp,
          " Voreinstellungen für Drucker: Art, Modus, Papierformat"_cp, R::Befehl, DruckervoreinstellungBefehl),
    Punkt(befehl::Betriebssystem, "#Betriebssystem..."_cp, " Kehrt vorübergehend zum Betriebssystem zurück."_cp,
          R::Ohne, AufDemProgramm<BetriebssystemAufruf>),
    Trennlinie(),
    Punkt(befehl::Maussteuerung, "#Maussteuerung..."_cp, " Verändern der Mausempfindlichkeit."_cp, R::Ohne,
          KitDialog<MausDialog>),
    Punkt(befehl::Warnton, "#Warnton..."_cp, " Verändern von Dauer und Frequenz des Warntons."_cp, R::Ohne,
          KitDialog<WarntonDialog>),
    Punkt(befehl::Farbpalette, "#Farbpalette wählen..."_cp, " Ermöglicht das Festlegen der Bildschirmfarben."_cp,
          R::Ohne, KitDialog<PaletteDialog>),
    Menueschluss(),

    Titel(32000, "#Ende"_cp, " Programm-Ende"_cp),
    Punkt(befehl::Ende, "#Ende"_cp, " Programm-Ende"_cp, R::Ohne, EndeBefehl),
    Menueschluss(),

    {Zeilenart::Verborgen, befehl::DarstellungAlt, "#Darstellung"_cp, DarstellungHilfe, R::Ohne, DarstellungBefehl},
};

bool IstBefehl(const Befehlszeile& z) { return z.art == Zeilenart::Befehl || z.art == Zeilenart::Verborgen; }

Menuetabelle MenuetabelleAufbauen() {
    Menuetabelle t;
    for (const Befehlszeile& z : Zeilen)
        if (z.art != Zeilenart::Verborgen) t.push_back({z.id, std::string(z.text), std::string(z.hilfe)});
    return t;
}

}  // namespace

std::span<const Befehlszeile> PlanerBefehlstabelle() { return Zeilen; }

const Befehlszeile* PlanerBefehl(int id) {
    const auto z = std::find_if(std::begin(Zeilen), std::end(Zeilen),
                                [id](const Befehlszeile& r) { return IstBefehl(r) && r.id == id; });
    return z == std::end(Zeilen) ? nullptr : &*z;
}

const Menuetabelle& PlanerMenuetabelle() {
    static const Menuetabelle tabelle = MenuetabelleAufbauen();
    return tabelle;
}

}  // namespace vq
