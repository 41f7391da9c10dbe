#include "kalender/kalenderanzeige.hpp"

#include <array>

#include "basis/zielverzeichnis.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/druckerbereit.hpp"
#include "gemeinsam/druckervorgaben.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/feld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "kalender/jahresdialog.hpp"
#include "kalender/kalenderuebersicht.hpp"
#include "oberflaeche/meldungsdialog.hpp"
#include "plattform/cp437.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Weiss = 0x0F;
constexpr std::uint8_t Hellrot = 0x0C;
// On a monochrome screen: normal against bright and underlined, as an MDA shows them.
constexpr std::uint8_t EinfarbigNormal = 0x07;
constexpr std::uint8_t EinfarbigHellUnterstrichen = 0x09;
constexpr std::string_view Wochentage = "Mo Di Mi Do Fr Sa So";
constexpr std::string_view ErstesHalbjahr = "PgUp = 1. Halbjahr                     Esc = Ende";
constexpr std::string_view ZweitesHalbjahr = "PgDn = 2. Halbjahr                     Esc = Ende";

// Month headings of each quarter (window row 1 or 11), at columns 5, 34 and 63.
constexpr std::array<std::array<std::string_view, 3>, 4> Monatskoepfe = {{
    {" Januar", " Februar", "  März"_cp},
    {"  April", "   Mai", "  Juni"},
    {"  Juli", " August", "September"},
    {" Oktober", "November", "Dezember"},
}};

// A day of the overview: days off light red, working days white; on a
// monochrome screen, where both would be bright, days off bright and
// underlined against normal working days.
std::uint8_t TagAttribut(const Kalenderprogramm& kp, std::uint8_t tageArt) {
    if (Monochrom(kp.bild)) return tageArt != 0 ? EinfarbigHellUnterstrichen : EinfarbigNormal;
    return tageArt != 0 ? Hellrot : Weiss;
}

// Text at a position of the current output window.
void FensterText(Kalenderprogramm& kp, int x, int y, std::uint8_t attr, std::string_view text) {
    const Videospeicher& v = kp.bild.p.video;
    TextSchreiben(kp.bild, v.FensterX1() + x - 1, v.FensterY1() + y - 1, attr, text);
}

void MonatskoepfeZeigen(Kalenderprogramm& kp, int quartal) {
    const int zeile = quartal % 2 == 0 ? 1 : 11;
    const std::array<int, 3> spalten = {5, 34, 63};
    const std::uint8_t attr = kp.bild.p.video.textAttribut;
    for (std::size_t m = 0; m < 3; ++m) {
        FensterText(kp, spalten[m], zeile, attr, Monatskoepfe[static_cast<std::size_t>(quartal)][m]);
        FensterText(kp, spalten[m] - 4, zeile + 1, attr, Wochentage);
    }
}

// Reads keys with a one-place field until PgUp/PgDn (`erwartet`) or Esc;
// the status line shows `hinweis` meanwhile. Gives the exit code.
Feldende TasteAbwarten(Kalenderprogramm& kp, std::string_view hinweis, Feldende erwartet) {
    Videospeicher& v = kp.bild.p.video;
    const int x1 = v.FensterX1(), y1 = v.FensterY1(), x2 = v.FensterX2(), y2 = v.FensterY2();
    Fenster(kp.bild, 1, 1, 80, 25);
    Feldende status = Feldende::Fertig;
    do {
        StatuszeileLoeschen(kp.bild);
        TextEinsetzen(kp.bild, 1, 25, hinweis);
        std::string text;
        status = FeldBearbeiten(kp.bild, Feld{51, 25, 1, Feldart::Text}, text);
    } while (status != erwartet && status != Feldende::Abbruch);
    StatuszeileLoeschen(kp.bild);
    Fenster(kp.bild, x1, y1, x2, y2);
    return status;
}

void Seitenkopf(Kalenderprogramm& kp) {
    KalenderText(kp, 31, 2, "Kalenderjahr  " + std::to_string(kp.kal.Jahr));
    KalenderText(kp, 70, 2, "Land: " + kp.kal.Land);
}

// The two screen pages once; true when PgUp asks for the first page again.
bool SeitenZeigen(Kalenderprogramm& kp) {
    Seitenkopf(kp);
    RahmenFenster(kp.bild, 1, 3, 80, 24);
    for (const Tagesplatz& p : UebersichtPlaetze(kp.kal)) {
        if (p.tag == 1 && p.monat == 7) {
            if (TasteAbwarten(kp, ZweitesHalbjahr, Feldende::BildRunter) == Feldende::Abbruch) return false;
            FensterLoeschen(kp.bild);
            KalenderText(kp, 70, 2, "Land: " + kp.kal.Land);
        }
        const bool imJahr = p.monat >= 1 && p.monat <= 12;  // a loaded file is not checked
        if (imJahr && p.tag == 1 && (p.monat - 1) % 3 == 0) MonatskoepfeZeigen(kp, (p.monat - 1) / 3);
        if (!imJahr || p.reihe < 1 || p.reihe > 6 || p.wochentag < 1 || p.wochentag > 7) continue;
        FensterText(kp, UebersichtSpalte(p), UebersichtZeile(p), TagAttribut(kp, p.tageArt),
                    RechtsBuendig(std::to_string(p.tag), 2));
    }
    return TasteAbwarten(kp, ErstesHalbjahr, Feldende::BildHoch) == Feldende::BildHoch;
}

void Ausdrucken(Kalenderprogramm& kp, Kalenderdruckausgabe& a) {
    Druckeinstellung e;
    e.rand = kp.druckrand;
    e.fettdruck = a.fettdruck;
    e.variante = kp.konf.Druckervariante;
    e.linkerRand = kp.konf.LINKRD;
    a.bytes += KalenderDruckzeilen(DruckrasterFuellen(kp.kal), std::to_string(kp.kal.Jahr), e);
    a.gedruckt = true;
    StatuszeileLoeschen(kp.bild);
}

// Sends a finished print; a failure is reported and the run goes on.
void Senden(Kalenderprogramm& kp, const Kalenderdruckausgabe& a) {
    if (a.inDatei) {
        if (!ZielverzeichnisBereit(KalenderMelder(kp), a.dateiname)) return;
        int fehler = 0;
        // A text file for people: in UTF-8 with LF when SYSTEM.VQ asks for it.
        if (!DateiSchreibenSicher(a.dateiname, TextdateiForm(a.bytes, kp.konf.TextdateienUtf8), &fehler)) {
            KalenderMeldung(kp, 1, NichtErzeugtText(a.dateiname, fehler));
            return;
        }
        KalenderMeldung(kp, 1,
                        "Es wurde eine Datei " + NativerPfad(a.dateiname) +
                            " erstellt.\r"
                            "Sie kann mit einem beliebigen Textprogramm\r"
                            "weiter bearbeitet werden.");
        return;
    }
    if (!a.gedruckt) return;
    kp.drucker.AuftragSetzen(kp.konf.Druckervariante, "", "Kalender");
    const bool gesendet = kp.drucker.Schreiben(a.bytes);
    kp.drucker.Schliessen();
    if (!gesendet) KalenderMeldung(kp, 1, "Drucker " + kp.drucker.ZielAnzeige() + "\rDie Ausgabe ist fehlgeschlagen.");
    else if (kp.drucker.Meldung().empty()) Hinweis(kp.bild, "Druck an " + kp.drucker.ZielAnzeige() + " gesendet");
    if (!kp.drucker.Meldung().empty()) KalenderMeldung(kp, 1, kp.drucker.Meldung());
}

}  // namespace

void KalenderAnzeigen(Kalenderprogramm& kp, bool drucken, Kalenderdruckausgabe* ausgabe) {
    if (kp.kal.JahrText.empty() && !KalenderLesen(kp)) return;
    AttributWeiss(kp.bild);
    kp.bild.Kopfzeile = drucken ? " Kalender drucken" : " Kalender anzeigen";
    ArbeitsflaecheLoeschen(kp.bild);
    Seitenkopf(kp);
    if (drucken && ausgabe == nullptr) drucken = false;
    if (drucken && !ausgabe->inDatei && !DruckerBereit(kp.bild, kp.drucker, kp.konf.LaserDrucker)) {
        drucken = false;
        kp.bild.Kopfzeile = " Kalender anzeigen";
        KopfzeileZeigen(kp.bild);
    }
    if (drucken) {
        Ausdrucken(kp, *ausgabe);
        return;
    }
    while (SeitenZeigen(kp)) {
    }
    Fenster(kp.bild, 1, 1, 80, 25);
}

void KalenderDrucken(Kalenderprogramm& kp) {
    AttributWeiss(kp.bild);
    kp.bild.Kopfzeile = " Kalender drucken";
    ArbeitsflaecheLoeschen(kp.bild);
    const Vorgabenende vorgaben = DruckerVoreinstellung(kp.bild, kp.konf);
    Fenster(kp.bild, 1, 1, 80, 25);
    if (!DruckFortsetzen(vorgaben)) return;
    Kalenderdruckausgabe a;
    a.inDatei = kp.konf.DruckerArt == '0';
    const std::uint8_t variante = kp.konf.Druckervariante;
    if (variante == VarianteLaserjetII || variante == VarianteLaserjetIII) {
        kp.druckrand = 3;
        // Only for the printer: a file without bold sequences holds no control
        // sequence but the reset, and a print into a file sends nothing to the port.
        if (!a.inDatei) a.bytes += LaserHochformatFolge();
    }
    if (a.inDatei) {
        a.dateiname = (kp.konf.DRUDIR + "KALENDER.DRU").substr(0, 60);
        const std::uint8_t antwort = KalenderMeldung(kp, MeldungFrageMitEsc,
                                                     "Sollen auch Steuerzeichen für Fettdruck\r"
                                                     "an die ASCII-Datei übergeben werden?"_cp);
        if (antwort == 27) return;  // Esc: nothing is written
        a.fettdruck = antwort == 'J';
    }
    KalenderAnzeigen(kp, true, &a);
    Senden(kp, a);
}

}  // namespace vq
