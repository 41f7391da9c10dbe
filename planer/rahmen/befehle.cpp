#include "planer/rahmen/befehle.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/cursor.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

void StatuszeileMenue(Planerprogramm& pp) {
    StatuszeileFuellen(pp.kit);
    Bildschirm& b = pp.planer.bildschirm;
    if (pp.statusmeldung.empty())
        TextAusgeben(pp.p.video, 1, BildschirmZeilen, "[F10] oder [Alt] = Menü"_cp,
                     AktuellePalette(pp.kit).statuszeile);
    else if (pp.statusmeldungFehler) Fehler(b, pp.statusmeldung);
    else Hinweis(b, pp.statusmeldung);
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

Befehlsausgang Ausgang(Projektwahl wahl) {
    return wahl == Projektwahl::ProgrammEnde ? Befehlsausgang::ProgrammEnde : Befehlsausgang::Weiter;
}

Befehlsausgang MitProjekt(Planerprogramm& pp, Befehlsaktion aktion) {
    const Projektzustand& projekt = pp.planer.projekt;
    if (!projekt.Geladen() && ProjektWaehlen(pp) == Projektwahl::ProgrammEnde) return Befehlsausgang::ProgrammEnde;
    if (!projekt.Bereit() || EndeAngefordert()) return Befehlsausgang::Weiter;
    return aktion(pp);
}

Befehlsausgang Projektbefehl(Planerprogramm& pp, Befehlsaktion aktion) {
    BefehlBeginnen(pp);
    const Befehlsausgang ausgang = MitProjekt(pp, aktion);
    BefehlBeenden(pp);
    return ausgang;
}

void ProjektSpeichern(Planerprogramm& pp) {
    const bool geladen = pp.planer.projekt.Geladen();
    // A failed write keeps DatenGeaendert, so the changes are offered again;
    // which file failed and why has been shown in the message box.
    const bool gesichert = ProjektSchreiben(pp.planer);
    if (!geladen) return;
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

Befehlsausgang BefehlAusfuehren(Planerprogramm& pp, int id) {
    const Befehlszeile* zeile = PlanerBefehl(id);
    if (zeile == nullptr) return Befehlsausgang::Weiter;  // no command behind this id
    switch (zeile->rahmen) {
        case Befehlsrahmen::Ohne: return zeile->aktion(pp);
        case Befehlsrahmen::Projekt: return Projektbefehl(pp, zeile->aktion);
        case Befehlsrahmen::Befehl: break;
    }
    BefehlBeginnen(pp);
    const Befehlsausgang ausgang = zeile->aktion(pp);
    BefehlBeenden(pp);
    return ausgang;
}

void Hauptschleife(Planerprogramm& pp) {
    while (!pp.beendet) {
        StatuszeileMenue(pp);
        PufferLeeren(pp.p);
        const Ereignis e = NaechstesKitEreignis(pp.kit);
        const Befehlsausgang ausgang =
            e.art == Ereignis::Art::Menuebefehl ? BefehlAusfuehren(pp, e.kommando) : Befehlsausgang::Weiter;
        // An end request (SIGHUP, SIGTERM, SIGINT) or the user's choice in a
        // command to stop: the same orderly end as the menu's "Ende".
        if (!pp.beendet &&
            (e.art == Ereignis::Art::Ende || EndeAngefordert() || ausgang == Befehlsausgang::ProgrammEnde))
            PlanerprogrammBeenden(pp);
    }
}

}  // namespace vq
