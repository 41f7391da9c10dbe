/*
 * Builds a year's calendar in a copy and lets the user switch the proposed holidays before the
 * copy replaces the one in memory. KalenderAufbauen asks for and locks the year, fills the days
 * and draws the selection; AuswahlBestaetigen then changes only the switches, which reach the days
 * through AuswahlAnwenden. A return before the final assignment leaves the days in memory alone.
 */
#include "kalender/kalenderaufbau.hpp"

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "kalender/jahresdialog.hpp"
#include "kalender/kern/feiertage.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Columns of label, date and switch in the left and the right block.
struct Spalten {
    int bezeichnung, datum, schalter;
};
constexpr Spalten Links{3, 22, 32};
constexpr Spalten Rechts{43, 62, 72};

const Spalten& SpaltenVon(const Auswahlplatz& p) { return p.links ? Links : Rechts; }

void AuswahlZeigen(Kalenderprogramm& kp, const Feiertagsauswahl& a) {
    KalenderText(kp, 33, 4, "Arbeitsfrei sind:");
    for (int i = 0; i < FeiertagAnzahl; ++i) {
        const Feiertag f = static_cast<Feiertag>(i);
        const Auswahlplatz p = FeiertagPlatz(f, kp.kal.Land);
        if (p.zeile == 0) continue;
        const Spalten& s = SpaltenVon(p);
        KalenderText(kp, s.bezeichnung, p.zeile, FeiertagBezeichnung(f));
        // A holiday with date 0 keeps its label and switch but shows no date.
        if (a.datum[i] != 0) KalenderText(kp, s.datum, p.zeile, AuswahlDatumText(a.datum[i]));
        KalenderText(kp, s.schalter, p.zeile, std::string(1, a.schalter[i]));
    }
}

// One switch: repeated until it holds J or N; another exit keeps it.
void SchalterBearbeiten(Kalenderprogramm& kp, Feiertagsauswahl& a, Feiertag f) {
    const Auswahlplatz p = FeiertagPlatz(f, kp.kal.Land);
    const Feld schalter{SpaltenVon(p).schalter, p.zeile, 1, Feldart::Gross};
    for (;;) {
        // The field edits a copy, so a character other than J or N never gets into the selection.
        std::string text(1, a.schalter[f]);
        KalenderText(kp, schalter.x, schalter.y, text);
        const Feldende status = FeldBearbeiten(kp, schalter, text);
        if (status != Feldende::Fertig) break;
        if (text == "J" || text == "N") {
            a.schalter[f] = text[0];
            break;
        }
    }
    // Redraws the stored switch, since an exit key may leave another character on the screen.
    KalenderText(kp, schalter.x, schalter.y, std::string(1, a.schalter[f]));
}

// Until the user answers J; false on an end request.
bool AuswahlBestaetigen(Kalenderprogramm& kp, Feiertagsauswahl& a) {
    for (;;) {
        const std::uint8_t antwort = KalenderMeldung(kp, 2, "In Ordnung?", 6, 6);
        // Tested before the answer, so an end request gives up the build even if the answer reads
        // J.
        if (EndeAngefordert()) return false;
        if (antwort == 'J') return true;
        if (antwort != 'N') continue;
        // N leads through the switches once, then the question comes again. An exit key in one
        // field only moves on to the next holiday.
        for (const Feiertag f : Bearbeitungsreihenfolge(kp.kal.Land)) SchalterBearbeiten(kp, a, f);
    }
}

}  // namespace

void KalenderAufbauen(Kalenderprogramm& kp) {
    kp.bild.Kopfzeile = " Kalender aufbauen";
    AttributWeiss(kp.bild);
    ArbeitsflaecheLoeschen(kp.bild);
    std::string jahrText = kp.kal.JahrText;
    std::int16_t jahr = 0;
    Jahrzugang zugang;
    if (!JahrEingeben(kp, jahrText, jahr) || !JahrSperren(kp, jahrText, zugang)) return;
    RahmenFenster(kp.bild, 1, 3, 80, 24);
    Fenster(kp.bild, 1, 1, 80, 25);

    Jahreskalender neu = kp.kal;
    TageAufbauen(neu, jahr);
    Feiertagsauswahl auswahl = AuswahlVorschlagen(neu, jahr, neu.Land);
    AuswahlZeigen(kp, auswahl);
    if (!AuswahlBestaetigen(kp, auswahl)) return;

    // Dates that could not be applied are reported one by one; the build still goes on.
    for (const std::int16_t datum : AuswahlAnwenden(neu, auswahl))
        Fehler(kp.bild, std::to_string(datum) + std::string(" kein gültiger Tag"_cp));
    neu.JahrText = jahrText;
    neu.Jahr = jahr;
    neu.Gesichert = false;
    kp.kal = neu;
    // Remembers the year's file as it is now, so a later save replaces an existing file without
    // asking unless it changes in between.
    JahrUebernehmen(kp, jahrText, zugang);
    StatuszeileLoeschen(kp.bild);
}

}  // namespace vq
