/*
 * Holds the planner's menu as one flat list whose order is its structure: a heading opens a menu,
 * its commands and separators follow, and an end marker closes it. The number of a command entry
 * comes from namespace befehl; when the user chooses the entry, the main loop passes that number
 * to BefehlAusfuehren, which selects the routine by it. The list is built once, on first use, and
 * then shared read-only.
 */
#include "planer/rahmen/menuetabelle.hpp"

#include <string>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Copies both texts into strings of the entry, so the views passed in need not outlive the call.
Menuepunkt Punkt(std::int16_t nummer, std::string_view text, std::string_view hilfe) {
    return {nummer, std::string(text), std::string(hilfe)};
}

// A separator has the marker MenueTrennlinie in place of a command number and needs no texts.
Menuepunkt Trennlinie() { return {MenueTrennlinie, "", ""}; }
// Needed after the last entry of each menu, the final one included; the Punkt that follows it is
// the heading of the next menu.
Menuepunkt Menueende() { return {MenueEnde, "", ""}; }

// A new command needs three things: a number in befehl, an entry here inside the right menu, and a
// case in BefehlAusfuehren. Without the case the entry can be chosen, but the default branch does
// nothing.
Menuetabelle TabelleAufbauen() {
    using namespace befehl;
    // These three help texts are named because their entries stand in both the screen menu and the
    // print menu. The two Darstellung entries also share one number and so run the same command.
    const auto balkenHilfe = " Grafische Ausgabe des GANTT-Balkenplanes"_cp;
    const auto terminHilfe = " Auflistung der frühesten/spätesten Termine"_cp;
    const auto darstellungHilfe = " Darstellungsart: Woche oder 5 Tage"_cp;
    // The first menu shows the pattern: heading 100, the calendar command, a separator, seven
    // project commands and the end marker. Headings have literal numbers, commands the names from
    // befehl. The last menu has heading 32000 and a single command, Ende.
    return {
        Punkt(100, "#Anlegen"_cp, " Erfassen und Ändern der Daten"_cp),
        Punkt(Kalender, "#Kalender"_cp, " VQ-KAL: Kalender anlegen / ändern / drucken"_cp),
        Trennlinie(),
        Punkt(ProjektWechseln, "#Projekt wechseln"_cp, " Andere Projekt-Nummer eingeben"_cp),
        Punkt(Aktivitaeten, "#Aktivitäten"_cp, " Aktivitäten zum Projekt anlegen, ändern, löschen"_cp),
        Punkt(Vorgaenger, "#Vorgänger"_cp, " Vorgänger zu den Aktivitäten anlegen"_cp),
        Punkt(Zusatztexte, "#Zusatztexte"_cp, " Zusätzlicher Text zu den Aktivitäten"_cp),
        Punkt(NeuNumerieren, "#neu numerieren"_cp, " Aktivitäten neu durchnumerieren"_cp),
        Punkt(NetzplanLoeschen, "#Löschen"_cp, " Gesamtes Projekt löschen"_cp),
        Punkt(Speichern, "#Speichern"_cp, " Erfassung in Datei speichern"_cp),
        Menueende(),

        Punkt(200, "#Bildschirm"_cp, " Bildschirm-Anzeige der Netzplan-Auswertungen (Listen, Grafiken)"_cp),
        Punkt(TerminlisteZeigen, "#Terminliste"_cp, terminHilfe),
        Punkt(BalkenZeigen, "#Balken"_cp, balkenHilfe),
        Trennlinie(),
        Punkt(Darstellung, "#Darstellung"_cp, darstellungHilfe),
        Menueende(),

        Punkt(300, "#Druck"_cp,
              " Druck Netzplan-Auswertungen (Termin-Listen, Grafiken) und Erfassungs-Protokolle"_cp),
        Punkt(TerminlisteDrucken, "#Terminliste"_cp, terminHilfe),
        Punkt(BalkenDrucken, "#Balken"_cp, balkenHilfe),
        Trennlinie(),
        Punkt(ProjektStamm, "#Projekt-Stamm"_cp, " Projekt-Stammdaten drucken"_cp),
        Punkt(ProtokollDatum, "#Datum"_cp, " Erfassungs-Protokoll der Aktivitäten mit Datum"_cp),
        Punkt(ProtokollVorgaenger, "#Vorgänger"_cp, " Erfassungs-Protokoll der Aktivitäten mit Vorgängern"_cp),
        Punkt(ProtokollArbeitsmittel, "#Arbeitsmittel"_cp,
              " Erfassungs-Protokoll der Aktivitäten mit Arbeitsmitteln"_cp),
        Trennlinie(),
        Punkt(Darstellung, "#Darstellung"_cp, darstellungHilfe),
        Menueende(),

        Punkt(400, "#VQ-PLAN2"_cp, " Programmerweiterung VQ-PLAN2"_cp),
        Punkt(ArbeitsmittelErfassen, "#Erfassen Arb.-Mittel"_cp, " Arbeitsmittel zu den Aktivitäten erfassen"_cp),
        Punkt(ArbeitsmittelDrucken, "#Drucken Arb.-Mittel"_cp, " Arbeitsmittel-Planung drucken"_cp),
        Trennlinie(),
        Punkt(Zusammenfassung, "#Zusammenfassung"_cp, " Zusammenfassen von 2 Netzplänen"_cp),
        Trennlinie(),
        Punkt(SicherungErstellen, "#Erstellen Vergl.-Datei"_cp, " Sicherungsdatei für Vergleich erstellen"_cp),
        Punkt(VerschiebungAnzeigen, "#Anzeigen"_cp, " Zeitverschiebungen von 2 Sicherungen anzeigen"_cp),
        Punkt(VerschiebungDrucken, "#Drucken"_cp, " Zeitverschiebungen von 2 Sicherungen drucken"_cp),
        Punkt(SicherungLoeschen, "#Löschen Vergl.-Datei"_cp, " Sicherungsdatei löschen"_cp),
        Menueende(),

        Punkt(500, "#Sonstiges"_cp, " Weitere nützliche Hilfsmittel"_cp),
        Punkt(Verzeichnis, "#Directory"_cp, " VQ-VERZ: Dateiverzeichnis anzeigen (besser als DOS-Befehl \"DIR\")"_cp),
        Punkt(DruckerVoreinstellung, "#Voreinstellung Drucker"_cp,
              " Voreinstellungen für Drucker: Art, Modus, Papierformat"_cp),
        Punkt(Betriebssystem, "#Betriebssystem..."_cp, " Kehrt vorübergehend zum Betriebssystem zurück."_cp),
        Trennlinie(),
        Punkt(Maussteuerung, "#Maussteuerung..."_cp, " Verändern der Mausempfindlichkeit."_cp),
        Punkt(Warnton, "#Warnton..."_cp, " Verändern von Dauer und Frequenz des Warntons."_cp),
        Punkt(Farbpalette, "#Farbpalette wählen..."_cp, " Ermöglicht das Festlegen der Bildschirmfarben."_cp),
        Menueende(),

        Punkt(32000, "#Ende"_cp, " Programm-Ende"_cp),
        Punkt(Ende, "#Ende"_cp, " Programm-Ende"_cp),
        Menueende(),
    };
}

}  // namespace

// The static table is built on the first call, and the reference stays valid until the program
// ends. Callers cannot change the entries through it.
const Menuetabelle& PlanerMenuetabelle() {
    static const Menuetabelle tabelle = TabelleAufbauen();
    return tabelle;
}

}  // namespace vq
