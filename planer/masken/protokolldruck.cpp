/*
 * Builds each report completely in memory and hands it to one shared routine, which shows the
 * page, asks for the destination and then prints or writes a text file. Master data or resources
 * that cannot be had therefore stop a command before its page appears. The three entry protocols
 * use the same file name function.
 */
#include "planer/masken/protokolldruck.hpp"

#include <algorithm>

#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/protokolle.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr int Titelspalte = 19;

// The report on the chosen output: the printer or the text file `datei`.
void Ausgeben(Planer& pl, std::string_view titel, const Listenbericht& bericht, const std::string& datei) {
    BerichtsseiteZeigen(pl, Titelspalte, titel);
    // The choice comes after the page is shown; with Keines the finished report is simply dropped.
    switch (BerichtszielWaehlen(pl)) {
        case Berichtsziel::Datei:
            TextdateiErstellen(pl, datei, Dateizeilen(bericht, BerichtFirmenzeilen(), DatumHeute(pl.bildschirm)));
            break;
        case Berichtsziel::Drucker: ListenberichtAufDrucker(pl, bericht); break;
        case Berichtsziel::Keines: break;
    }
}

// The master data of a project from its file; false after a notice.
bool StammVon(Planer& pl, std::string_view nummer, Projektstamm& stamm) {
    const std::string name = StammdateinameVon(pl, nummer);
    // Tested apart from reading, so that a project without master data gets its own notice and a
    // file that exists but cannot be read is reported with the system's reason.
    if (!DateiExistiert(name)) {
        Meldung(pl.bildschirm, 1,
                "Projekt " + std::string(nummer) + ": keine Stammdaten vorhanden\r(Datei " + NativerPfad(name) + ")");
        return false;
    }
    std::string inhalt;
    int fehler = 0;
    if (!DateiLesen(name, inhalt, &fehler)) {
        Meldung(pl.bildschirm, 1, "Datei " + NativerPfad(name) + "\rkann nicht gelesen werden:\r" + FehlerText(fehler));
        return false;
    }
    // A record shorter than StammSatzlaenge is filled up with zero bytes, so that StammAusSatz
    // finds a full record; the maximum keeps a longer file from being cut.
    inhalt.resize(std::max<std::size_t>(inhalt.size(), StammSatzlaenge), '\0');
    stamm = StammAusSatz(inhalt);
    return true;
}

}  // namespace

void ProjektStammDrucken(Planer& pl, std::string_view projektnummer) {
    Projektstamm stamm;
    // stamm is filled only when StammVon returns true; otherwise the notice has already been
    // shown.
    if (!StammVon(pl, projektnummer, stamm)) return;
    Ausgeben(pl, "    Projekt-Stammdaten drucken", StammdatenBericht(projektnummer, stamm),
             Stammdruckdateiname(pl, projektnummer));
}

void ProtokollDatum(Planer& pl) {
    Ausgeben(pl, "    Erfassungs-Protokoll Datum", ProtokollDatumBericht(pl), Protokolldateiname(pl));
}

void ProtokollVorgaenger(Planer& pl) {
    Ausgeben(pl, "    Erfassungs-Protokoll Vorgänger"_cp, ProtokollVorgaengerBericht(pl), Protokolldateiname(pl));
}

void ProtokollArbeitsmittel(Planer& pl) {
    // Has to succeed before the next statement, since the report is built from the resources while
    // the arguments of Ausgeben are evaluated.
    if (!ArbeitsmittelBereitstellen(pl)) return;
    Ausgeben(pl, "    Erfassungs-Protokoll Arbeitsmittel", ProtokollArbeitsmittelBericht(pl), Protokolldateiname(pl));
}

}  // namespace vq
