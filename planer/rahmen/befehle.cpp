#include "planer/rahmen/befehle.hpp"

#include "gemeinsam/druckervorgaben.hpp"
#include "oberflaeche/einstellungen.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/masken/arbeitsmittelerfassung.hpp"
#include "planer/masken/balkenplananzeige.hpp"
#include "planer/masken/darstellungswahl.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/neueaktivitaeten.hpp"
#include "planer/masken/neunumerierung.hpp"
#include "planer/masken/protokolldruck.hpp"
#include "planer/masken/sicherungsmasken.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/masken/vorgaengererfassung.hpp"
#include "planer/masken/zusammenfassung.hpp"
#include "planer/masken/zusatztexte.hpp"
#include "planer/rahmen/grafikdruckbefehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/programmstart_planer.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

// 101: the open project is saved and closed first, so that the next
// project command reads it again with the possibly changed calendar.
void KalenderBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    if (ProjektSichern(pp.planer)) KalenderprogrammStarten(pp);
    BefehlBeenden(pp);
}

// 102: always asks for a project number, whether or not one was loaded.
void ProjektWechselnBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    // A project whose changes could not be written stays open; the marker
    // stays as it was, since no selection follows.
    if (ProjektWechseln(pp.planer)) {
        pp.Projektwahlmarke = 0;
        ProjektWaehlen(pp);
    }
    BefehlBeenden(pp);
}

void VerzeichnisBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    VerzeichnisprogrammStarten(pp);
    BefehlBeenden(pp);
}

// 403: a project is chosen when none is open; it is saved and closed, since
// the merge works on the files. A project whose changes could not be
// written stays open and nothing is merged: its next save would undo the
// merge.
void ZusammenfassungBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    Planer& pl = pp.planer;
    if (!pl.netz.ProjektGeladen) ProjektWaehlen(pp);
    if (ProjektSichern(pl) && pl.netz.ProjektBereit && !EndeAngefordert()) NetzplaeneZusammenfassen(pl);
    BefehlBeenden(pp);
}

// 407: works on the project number chosen last, without loading a project.
void SicherungLoeschenBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    SicherungLoeschen(pp);
    BefehlBeenden(pp);
}

void DruckervoreinstellungBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    DruckerVoreinstellung(pp.planer.bildschirm, pp.planer.konfiguration);
    BefehlBeenden(pp);
}

// 303: the master data of any project; no project is loaded for it.
void ProjektStammBefehl(Planerprogramm& pp) {
    BefehlBeginnen(pp);
    std::string nummer = pp.planer.Projektnummer;
    if (ProjektnummerErfragen(pp.planer, nummer)) ProjektStammDrucken(pp.planer, nummer);
    BefehlBeenden(pp);
}

// A project command whose action works on the planner's state alone.
void Planerbefehl(Planerprogramm& pp, void (*aktion)(Planer&)) {
    Projektbefehl(pp, [aktion](Planerprogramm& p) { aktion(p.planer); });
}

// 505-507: the kit's dialogs; their settings are stored afterwards.
void KitDialog(Planerprogramm& pp, bool (*dialog)(Kit&)) {
    dialog(pp.kit);
    int fehler = 0;
    if (!EinstellungenSpeichern(pp.kit, &fehler))
        Meldung(pp.planer.bildschirm, 1,
                "Die Einstellungen wurden nicht gespeichert:\r" + NativerPfad(pp.kit.einstellungsdatei) + "\r" + FehlerText(fehler));
}

// 202: the bar chart in the current display mode.
void BalkenBildschirm(Planerprogramm& pp) { BalkenplanAnzeigen(pp.planer, pp.planer.konfiguration.Darstellungsart); }

// 302: the bar chart printed in the current display mode.
void BalkenDruck(Planerprogramm& pp) { BalkenplanDrucken(pp, pp.planer.konfiguration.Darstellungsart); }

// 402: the resource plan in the current display mode.
void ArbeitsmittelDruck(Planerprogramm& pp) { ArbeitsmittelDrucken(pp, pp.planer.konfiguration.Darstellungsart); }

void MenueleisteZeigen(Planerprogramm& pp) {
    if (pp.kit.leiste.aktiv) MenueleisteZeichnen(pp.kit);
    else MenueleisteAktivieren(pp.kit);
}

void StatuszeileMenue(Planerprogramm& pp) {
    StatuszeileFuellen(pp.kit);
    Bildschirm& b = pp.planer.bildschirm;
    if (pp.statusmeldung.empty())
        TextAusgeben(pp.p.video, 1, BildschirmZeilen, "[F10] oder [Alt] = Menü"_cp, AktuellePalette(pp.kit).statuszeile);
    else if (pp.statusmeldungFehler)
        Fehler(b, pp.statusmeldung);
    else
        Hinweis(b, pp.statusmeldung);
    pp.statusmeldung.clear();
}

}  // namespace

void BefehlBeginnen(Planerprogramm& pp) {
    MenueleisteDeaktivieren(pp.kit);
    FensterVerstecken(pp.p.video, pp.arbeitsfenster);
    MauszeigerAus(pp.kit);
    CursorNormal(pp.planer.bildschirm);
    // The menu's key hint does not belong to the command's screen.
    StatuszeileLoeschen(pp.planer.bildschirm);
}

void BefehlBeenden(Planerprogramm& pp) {
    // A help window left open by the command goes with its screen.
    HilfefensterSchliessen(pp.planer);
    MauszeigerEin(pp.kit);
    FensterZeigen(pp.p.video, pp.arbeitsfenster);
    // Row 1 is the menu bar again: no clock is drawn into it any more.
    pp.planer.bildschirm.KopfzeileAktiv = false;
    MenueleisteAktivieren(pp.kit);
}

void Projektbefehl(Planerprogramm& pp, const std::function<void(Planerprogramm&)>& aktion,
                   const std::function<void(Planerprogramm&)>& vorher) {
    BefehlBeginnen(pp);
    if (vorher) vorher(pp);
    if (!pp.planer.netz.ProjektGeladen) ProjektWaehlen(pp);
    if (pp.planer.netz.ProjektBereit && !EndeAngefordert()) aktion(pp);
    BefehlBeenden(pp);
}

void ProjektSpeichern(Planerprogramm& pp) {
    Netzplan& n = pp.planer.netz;
    // A failed write keeps DatenGeaendert, so the changes are offered again;
    // which file failed and why has been shown in the message box.
    const bool gesichert = ProjektSchreiben(pp.planer);
    if (!n.ProjektGeladen) return;
    pp.statusmeldung = "Projekt " + pp.planer.Projektnummer + (gesichert ? " gespeichert" : " nicht gespeichert");
    pp.statusmeldungFehler = !gesichert;
}

void NetzplanLoeschenDialog(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    Bildschirm& b = pl.bildschirm;
    ArbeitsflaecheLoeschen(b);
    TextSchreiben(b, 19, 1, 0x70, "     Löschen Netzplan"_cp);
    const std::string frage = Cp437Text("Sind Sie sicher,\rdaß der gesamte Netzplan\rgelöscht werden soll?"_cp);
    if (Meldung(b, 2, frage) == 'J') {
        // Resources that could not be read would stay behind for new activities.
        if (AlleArbeitsmittelEntfernen(pl)) {
            NetzplanLoeschen(pl.netz);
            pl.netz.DatumVorgaben.clear();
            Meldung(b, 1, "Der Netzplan wurde gelöscht!"_cp);
        } else {
            Meldung(b, 1, "Der Netzplan wird nicht gelöscht."_cp);
        }
    }
    pl.netz.DatenGeaendert = true;
    StatuszeileLoeschen(b);
}

void BefehlAusfuehren(Planerprogramm& pp, int id) {
    switch (id) {
        case befehl::Kalender: KalenderBefehl(pp); break;
        case befehl::ProjektWechseln: ProjektWechselnBefehl(pp); break;
        case befehl::Aktivitaeten:
            Projektbefehl(pp, [](Planerprogramm& p) { NeueAktivitaeten(p.planer); });
            break;
        case befehl::Vorgaenger: Projektbefehl(pp, [](Planerprogramm& p) { VorgaengerErfassen(p.planer); }); break;
        case befehl::Zusatztexte: Projektbefehl(pp, [](Planerprogramm& p) { ZusatztexteErfassen(p.planer); }); break;
        case befehl::NeuNumerieren:
            Projektbefehl(pp, [](Planerprogramm& p) { AktivitaetenNeuNumerieren(p.planer); });
            break;
        case befehl::NetzplanLoeschen: Projektbefehl(pp, NetzplanLoeschenDialog); break;
        case befehl::Speichern: ProjektSpeichern(pp); break;
        case befehl::BalkenZeigen: Projektbefehl(pp, BalkenBildschirm); break;
        case befehl::BalkenDrucken: Projektbefehl(pp, BalkenDruck); break;
        case befehl::Darstellung:
        case befehl::DarstellungAlt:
            DarstellungWaehlen(pp);
            MenueleisteZeigen(pp);
            break;
        case befehl::TerminlisteZeigen: Planerbefehl(pp, TerminlisteAnzeigen); break;
        case befehl::TerminlisteDrucken: Planerbefehl(pp, TerminlisteDrucken); break;
        case befehl::ProjektStamm: ProjektStammBefehl(pp); break;
        case befehl::ProtokollDatum: Planerbefehl(pp, ProtokollDatum); break;
        case befehl::ProtokollVorgaenger: Planerbefehl(pp, ProtokollVorgaenger); break;
        case befehl::ProtokollArbeitsmittel: Planerbefehl(pp, ProtokollArbeitsmittel); break;
        case befehl::ArbeitsmittelErfassen:
            Projektbefehl(pp, [](Planerprogramm& p) {
                ArbeitsmittelErfassen(p);
                MauszeigerEin(p.kit);
            });
            break;
        case befehl::ArbeitsmittelDrucken:
            // Saved and closed first: printed from the files as they are now,
            // the project asked for again.
            Projektbefehl(pp, ArbeitsmittelDruck, [](Planerprogramm& p) { ProjektSichern(p.planer); });
            break;
        case befehl::Zusammenfassung: ZusammenfassungBefehl(pp); break;
        case befehl::SicherungErstellen:
            Projektbefehl(pp, [](Planerprogramm& p) { SicherungErstellen(p.planer); });
            break;
        case befehl::VerschiebungAnzeigen:
            Projektbefehl(pp, [](Planerprogramm& p) { ZeitverschiebungenZeigen(p.planer, AusgabeBildschirm); });
            break;
        case befehl::VerschiebungDrucken:
            Projektbefehl(pp, [](Planerprogramm& p) { ZeitverschiebungenZeigen(p.planer, AusgabeDrucker); });
            break;
        case befehl::SicherungLoeschen: SicherungLoeschenBefehl(pp); break;
        case befehl::Verzeichnis: VerzeichnisBefehl(pp); break;
        case befehl::DruckerVoreinstellung: DruckervoreinstellungBefehl(pp); break;
        case befehl::Betriebssystem: BetriebssystemAufruf(pp); break;
        case befehl::Maussteuerung: KitDialog(pp, MausDialog); break;
        case befehl::Warnton: KitDialog(pp, WarntonDialog); break;
        case befehl::Farbpalette: KitDialog(pp, PaletteDialog); break;
        case befehl::Ende: PlanerprogrammBeenden(pp); break;
        default: break;  // no command behind this id (yet)
    }
}

void Hauptschleife(Planerprogramm& pp) {
    while (!pp.beendet) {
        StatuszeileMenue(pp);
        PufferLeeren(pp.p);
        const Ereignis e = NaechstesKitEreignis(pp.kit);
        if (e.art == Ereignis::Art::Menuebefehl) BefehlAusfuehren(pp, e.kommando);
        // An end request (SIGHUP, SIGTERM, SIGINT) or the calendar dialog's
        // choice to stop: the same orderly end as the menu's "Ende".
        if (!pp.beendet && (e.art == Ereignis::Art::Ende || EndeAngefordert() || pp.planer.ProgrammBeenden))
            PlanerprogrammBeenden(pp);
    }
}

}  // namespace vq
