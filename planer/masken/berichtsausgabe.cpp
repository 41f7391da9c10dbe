/*
 * Decides where a report goes and carries it there. BerichtszielWaehlen settles the target;
 * ListenberichtAufDrucker then names the job, fills a Berichtsdruck, sends the set-up and the
 * pages through a Portsenke and ends in DruckAbschliessen, while TextdateiErstellen writes
 * finished lines to a file without using the printer channel. The Berichtsdruck ties the printing
 * steps together: BerichtsdruckEinrichten must fill it before the steps that read the printer
 * variant, and its error flag decides the closing message.
 */
#include "planer/masken/berichtsausgabe.hpp"

#include <cctype>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/druckerbereit.hpp"
#include "gemeinsam/druckervorgaben.hpp"
#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/balkendruck.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

bool Laser(std::uint8_t variante) { return variante == VarianteLaserjetII || variante == VarianteLaserjetIII; }

}  // namespace

void BerichtsseiteZeigen(Planer& pl, int spalte, std::string_view titel, int attribut) {
    Bildschirm& b = pl.bildschirm;
    // The planner's name alone, so that the title at column 18 or 19 stands clear of it.
    b.Kopfzeile = "VQ-PLAN";
    ArbeitsflaecheLoeschen(b);
    AttributWeiss(b);
    if (attribut < 0) TextEinsetzen(b, spalte, 1, titel);
    else TextSchreiben(b, spalte, 1, static_cast<std::uint8_t>(attribut), titel);
}

Berichtsziel BerichtszielWaehlen(Planer& pl) {
    const Vorgabenende ende = DruckerVoreinstellung(pl.bildschirm, pl.konfiguration);
    // Set ahead of the returns, so the window is the whole screen again however the dialog ended.
    Fenster(pl.bildschirm, 1, 1, 80, 25);
    if (!DruckFortsetzen(ende)) return Berichtsziel::Keines;
    // Read only after the dialog, which works on this same configuration; a file target skips the
    // readiness check.
    if (pl.konfiguration.DruckerArt == '0') return Berichtsziel::Datei;
    if (!DruckerBereit(pl.bildschirm, pl.drucker, pl.konfiguration.LaserDrucker)) return Berichtsziel::Keines;
    return Berichtsziel::Drucker;
}

void BerichtsdruckEinrichten(const Planer& pl, Berichtsdruck& d) {
    const Konfiguration& k = pl.konfiguration;
    d.Datum = DatumHeute(pl.bildschirm);
    d.Einzug = Firmenrand;
    d.Druckervariante = k.Druckervariante;
    d.LinkerRand = k.LINKRD;
    d.SeitenZeilen = ListenSeitenZeilen(k.ZEILEN);
}

std::string Druckname(std::string_view titel) {
    bool gesperrt = titel.size() > 2;
    // Spelled out means longer than two characters with a blank at each odd index: "A B"
    // qualifies, "AB" does not.
    for (std::size_t i = 1; i < titel.size(); i += 2) gesperrt = gesperrt && titel[i] == ' ';
    if (!gesperrt) return std::string(titel);
    std::string name;
    // Takes the even positions, drops hyphens and keeps the case of the first letter only, so "G A
    // N T T - P L A N" gives "Ganttplan". The cast is needed because tolower is undefined for
    // negative char values.
    for (std::size_t i = 0; i < titel.size(); i += 2)
        if (titel[i] != '-')
            name += static_cast<char>(name.empty() ? titel[i] : std::tolower(static_cast<unsigned char>(titel[i])));
    return name;
}

void DruckkanalMelden(Planer& pl) {
    if (!pl.drucker.Meldung().empty()) Meldung(pl.bildschirm, 1, pl.drucker.Meldung());
}

void BerichtsdichteSetzen(const Planer& pl, Berichtsdruck& d, std::int32_t breite) {
    // The left margin takes up columns too, so it counts towards the width that selects the pitch.
    const int dichte = Berichtsdichte(pl.konfiguration, breite + pl.konfiguration.LINKRD);
    if (dichte == 10) return;
    BerichtSenden(d, Zeichendichte(d.Druckervariante, dichte));
    // Only stored here, not sent; at pitch 10 the function has already returned and there is
    // nothing to set back.
    d.Dichteende = DichteZuruecksetzen(d.Druckervariante);
}

void ListenberichtAufDrucker(Planer& pl, const Listenbericht& b) {
    pl.drucker.AuftragSetzen(pl.konfiguration.Druckervariante, pl.Projektnummer, Druckname(b.titel));
    Portsenke senke(pl.drucker);
    Berichtsdruck d(senke);
    // Has to precede the laser test and the pitch, since both read the variant from d.
    BerichtsdruckEinrichten(pl, d);
    Seitenvorschub(d);
    if (Laser(d.Druckervariante)) LaserHochformat(d);
    BerichtsdichteSetzen(pl, d, Druckbreite(b));
    ListenberichtDrucken(d, b, BerichtFirmenzeilen());
    DruckAbschliessen(pl, d);
}

// The channel is closed before its notice is read. After a good print the user gets either the
// status line or the channel's notice; after a failed write the error comes first, followed by the
// notice if there is one.
void DruckAbschliessen(Planer& pl, const Berichtsdruck& d) {
    pl.drucker.Schliessen();
    if (d.Schreibfehler)
        Meldung(pl.bildschirm, 1, "Drucker " + pl.drucker.ZielAnzeige() + "\rDie Ausgabe ist fehlgeschlagen.");
    else if (pl.drucker.Meldung().empty()) Hinweis(pl.bildschirm, "Druck an " + pl.drucker.ZielAnzeige() + " gesendet");
    DruckkanalMelden(pl);
}

std::vector<std::string> BerichtFirmenzeilen() {
    std::vector<std::string> zeilen;
    FirmenzeilenLesen(zeilen);
    return zeilen;
}

bool TextdateiErstellen(Planer& pl, const std::string& name, const std::vector<std::string>& zeilen) {
    int fehler = 0;
    const std::string pfad = NativerPfad(name);
    if (!DateiSchreibenSicher(name, TextdateiForm(Dateitext(zeilen), pl.konfiguration.TextdateienUtf8), &fehler)) {
        Meldung(pl.bildschirm, 1, "Datei " + pfad + "\rkann nicht erstellt werden:\r" + FehlerText(fehler));
        return false;
    }
    Meldung(pl.bildschirm, 1,
            "Es wird eine Datei mit Namen " + pfad +
                Cp437Text(" erstellt\rSie können diese Datei mit jedem Textprogramm beauskunften,\r"
                          "weiterbearbeiten oder ausdrucken."_cp));
    return true;
}

void DruckzeilePruefen(Bildschirm& b, Berichtsdruck& d, std::string_view zeile) {
    if (d.Druckabbruch) return;
    const std::optional<Taste> t = TasteVorhanden(b);
    // If an end request is pending, Esc breaks off without the question. Any answer but J falls
    // through and the line is counted as usual; the line at which the print is given up is not
    // counted.
    if (t && t->zeichen == tasten::Esc.zeichen && (EndeAngefordert() || Meldung(b, 2, "Druck abbrechen?") == 'J')) {
        d.Druckabbruch = true;
        return;
    }
    DruckzeileZaehlen(d, zeile);
}

}  // namespace vq
