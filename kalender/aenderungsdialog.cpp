#include "kalender/aenderungsdialog.hpp"

#include <algorithm>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "kalender/jahresdialog.hpp"
#include "kalender/kern/aenderungsregeln.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// The log lines scroll in rows 5 to 24; positions are columns of the current line.
constexpr int ProtokollOben = 5, ProtokollUnten = 24;

enum class Zahleingabe { Fertig, Leer, Verlassen };

int Zeile(const Kalenderprogramm& kp) { return kp.bild.p.video.CursorY(); }

void An(Kalenderprogramm& kp, int spalte, std::string_view text) {
    GeheZu(kp.bild, spalte, Zeile(kp));
    Schreibe(kp.bild, text);
}

void NeueZeile(Kalenderprogramm& kp) {
    GeheZu(kp.bild, 1, Zeile(kp));
    SchreibeZeile(kp.bild, "");
}

std::string Zweistellig(int wert) { return (wert < 10 ? "0" : "") + std::to_string(wert); }

// A number field of two places at a column of the current line; the value
// must be 0..hoechstens, otherwise the field is asked again. An empty field
// gives Leer when leerErlaubt, else it is asked again too.
Zahleingabe Zahlfeld(Kalenderprogramm& kp, int spalte, int hoechstens, int& wert, bool leerErlaubt = false) {
    for (;;) {
        std::string text;
        An(kp, spalte, "  ");
        const Feldende status =
            FeldBearbeiten(kp, FeldImFenster(kp.bild, spalte, Zeile(kp), 2, Feldart::Ganzzahl), text);
        if (status != Feldende::Fertig) return Zahleingabe::Verlassen;
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        if (text.empty() && leerErlaubt) return Zahleingabe::Leer;
        if (text.size() <= 2 && NurZiffern(text)) {
            wert = std::stoi(text);
            if (wert <= hoechstens) return Zahleingabe::Fertig;
        }
    }
}

// Day and month at two columns of the current line, checked as a date of the
// year. Fertig with datum; Verlassen when the day field was left. With a
// vorgabe (month * 100 + day), an empty day takes it whole and an empty
// month takes its month; the date taken is shown in the fields.
Zahleingabe DatumErfassen(Kalenderprogramm& kp, int tagSpalte, int monatSpalte, std::int16_t& datum,
                          std::int16_t vorgabe = 0) {
    const bool leerErlaubt = vorgabe != 0;
    for (;;) {
        int tag = vorgabe % 100, monat = vorgabe / 100;
        const Zahleingabe t = Zahlfeld(kp, tagSpalte, 31, tag, leerErlaubt);
        if (t == Zahleingabe::Verlassen) return Zahleingabe::Verlassen;
        if (t == Zahleingabe::Fertig && Zahlfeld(kp, monatSpalte, 12, monat, leerErlaubt) == Zahleingabe::Verlassen)
            continue;
        if (!AenderungsdatumGueltig(tag, monat, kp.kal.Jahr)) continue;
        if (leerErlaubt) {
            An(kp, tagSpalte, Zweistellig(tag));
            An(kp, monatSpalte, Zweistellig(monat));
        }
        datum = static_cast<std::int16_t>(monat * 100 + tag);
        return Zahleingabe::Fertig;
    }
}

void KindNeuSchreiben(Kalenderprogramm& kp, std::string_view name) {
    GeheZu(kp.bild, 22, Zeile(kp));
    ZeilenendeLoeschen(kp.bild);
    Schreibe(kp.bild, name);
    NeueZeile(kp);
}

void NichtGeaendert(Kalenderprogramm& kp) {
    StatuszeileLoeschen(kp.bild);  // nothing of a question and its key behind it
    TextEinsetzen(kp.bild, 1, 25, "Nicht geändert"_cp);
    NeueZeile(kp);
}

// Letter A. False when the same line takes the next start day.
bool Arbeitstag(Kalenderprogramm& kp, Kalendertag& t) {
    if (!ArbeitstagMoeglich(t)) return false;
    const std::uint8_t antwort = Abfrage(kp.bild, "Sind Sie sicher? ");
    if (antwort == 'J' || antwort == 'j') {
        t.TageArt = 0;
        kp.kal.Gesichert = false;
        KindNeuSchreiben(kp, TageArtName(0));
    } else {
        NichtGeaendert(kp);
    }
    return true;
}

bool Wochenende(Kalenderprogramm& kp, Kalendertag& t) {
    if (!WochenendeSetzen(t)) {
        Fehler(kp.bild, "Nur bei Samstag/Sonntag möglich!"_cp);
        return false;
    }
    kp.kal.Gesichert = false;
    KindNeuSchreiben(kp, TageArtName(t.TageArt));
    return true;
}

void Feiertag(Kalenderprogramm& kp, Kalendertag& t) {
    if (!FeiertagSetzen(t)) {
        NichtGeaendert(kp);
        return;
    }
    kp.kal.Gesichert = false;
    An(kp, 54, "eiertag");
    NeueZeile(kp);
}

// Letter U: the end date and the range. False when the end-day field was left.
bool Urlaub(Kalenderprogramm& kp, int anfang) {
    An(kp, 54, "rlaub bis ··.··"_cp);
    int ende = 0;
    for (;;) {
        std::int16_t endeDatum = 0;
        const std::int16_t anfangsdatum = kp.kal.Tage[static_cast<std::size_t>(anfang)].Datum;
        if (DatumErfassen(kp, 64, 67, endeDatum, anfangsdatum) != Zahleingabe::Fertig) return false;
        const Urlaubsende e = UrlaubsendeSuchen(kp.kal, anfang, endeDatum, ende);
        if (e == Urlaubsende::Gefunden) break;
        Fehler(kp.bild, e == Urlaubsende::VorAnfang ? "Ende-Datum kleiner als Anfang" : "Tag nicht gefunden");
    }
    NeueZeile(kp);
    UrlaubSetzen(kp.kal, anfang, ende);
    kp.kal.Gesichert = false;
    for (int i = anfang; i <= ende; ++i) {
        const Kalendertag& t = kp.kal.Tage[static_cast<std::size_t>(i)];
        An(kp, 2, RechtsBuendig(std::to_string(t.Datum % 100), 2));
        An(kp, 6, RechtsBuendig(std::to_string(t.Datum / 100), 2));
        An(kp, 12, WochentagName(t.Wochentag));
        An(kp, 22, TageArtName(t.TageArt));
        NeueZeile(kp);
    }
    return true;
}

// One change, from the start day to its log line. False when the operation ends.
bool EineAenderung(Kalenderprogramm& kp) {
    TextEinsetzen(kp.bild, 68, 25, "Esc = Ende");
    std::int16_t datum = 0;
    if (DatumErfassen(kp, 2, 6, datum) != Zahleingabe::Fertig) return false;
    const int nummer = TagSuchen(kp.kal, datum);
    if (nummer == 0) {
        KalenderMeldung(kp, 1, "Tag nicht gefunden");
        return false;
    }
    Kalendertag& t = kp.kal.Tage[static_cast<std::size_t>(nummer)];
    // The line may hold an earlier entry: blanks over what is left of it.
    An(kp, 12, LinksBuendig(WochentagName(t.Wochentag), 10));
    ZeilenendeLoeschen(kp.bild);
    Schreibe(kp.bild, TageArtName(t.TageArt));
    StatuszeileLoeschen(kp.bild);
    TextEinsetzen(kp.bild, 1, 25, "A = Arbeitstag / F = Feiertag / U = Urlaub / W = Wochenende");
    std::string buchstabe;
    An(kp, 53, " ");
    const Feldende status = FeldBearbeiten(kp, FeldImFenster(kp.bild, 53, Zeile(kp), 1, Feldart::Gross), buchstabe);
    if (status != Feldende::Fertig) return false;
    StatuszeileLoeschen(kp.bild);
    switch (AenderungsartVon(buchstabe.empty() ? ' ' : buchstabe[0])) {
        case Aenderungsart::Arbeitstag: Arbeitstag(kp, t); return true;
        case Aenderungsart::Wochenende: Wochenende(kp, t); return true;
        case Aenderungsart::Feiertag: Feiertag(kp, t); return true;
        case Aenderungsart::Urlaub: return Urlaub(kp, nummer);
        case Aenderungsart::Keine: NichtGeaendert(kp); return true;
    }
    return true;
}

}  // namespace

void KalenderAendern(Kalenderprogramm& kp) {
    AttributWeiss(kp.bild);
    if (kp.kal.JahrText.empty() && !KalenderLesen(kp)) return;
    kp.bild.Kopfzeile = " Kalender ändern"_cp;
    ArbeitsflaecheLoeschen(kp.bild);
    KalenderText(kp, 10, 2, std::string("Kalender für das Jahr "_cp) + kp.kal.JahrText);
    KalenderText(kp, 1, 4, "Tag  Monat");
    KalenderText(kp, 22, 4, "Tage-Art");
    KalenderText(kp, 53, 4, "Änderung: (A/F/U/W) "_cp);
    Fenster(kp.bild, 1, ProtokollOben, 80, ProtokollUnten);
    GeheZu(kp.bild, 1, 1);
    while (EineAenderung(kp) && !EndeAngefordert()) {
    }
    Fenster(kp.bild, 1, 1, 80, 25);
}

}  // namespace vq
