/*
 * Prints the bar chart, to the printer or into a print file. BalkenplanVorbereiten checks the
 * dates, runs the dialog, chooses and sets up the output and prints the header; only after it has
 * returned true can BalkenplanZeilenDrucken send the activities, and that ends the job through
 * GraphikdruckBeenden. The Balkenplanauftrag carries the state through all steps: the chart
 * settings and line buffers in d, the page counting in bericht and the target in senke. Printer
 * output leaves line by line, while file output is collected in memory and written at the end.
 */
#include "planer/masken/balkenplandruckmaske.hpp"

#include <charconv>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/druckerbereit.hpp"
#include "gemeinsam/druckervorgaben.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/listenbericht.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "planer/masken/feldlesen.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Normal = 15;
constexpr int DialogZeile = 4, AktivitaetenZeile = 5;
constexpr std::string_view Zeilenende = "\r\n";
constexpr std::string_view Seitentitel = "    Graphik drucken                     ";
constexpr std::string_view MehrAlsEinDruck = "Für den gesamten Netzplan sind mehr als 1 Druck erforderlich"_cp;
constexpr std::string_view KeineBerechnung =
    "            Die Berechnung ist nicht möglich.\rPrüfen Sie Vorgängerzuordnung oder Anzahl der Aktivitäten."_cp;

void Text(Planer& pl, int x, int y, std::string_view t) { TextSchreiben(pl.bildschirm, x, y, Normal, t); }

void Seite(Planer& pl) { BerichtsseiteZeigen(pl, 19, Seitentitel); }

void LaengeZeigen(Planer& pl, std::int32_t laenge) { Text(pl, 29, 2, RechtsBuendig(std::to_string(laenge), 4)); }

std::int32_t Versatz(const Planer& pl) { return pl.netz.ArbeitstagVersatz; }

bool Wochen(const Balkendruck& d) { return d.Darstellungsart == Kalendertagmodus; }

// --- the dialog ---------------------------------------------------------------------

enum class Weiter { Ja, Neustart, Abbruch };

// J or N; 0 when the field was left otherwise.
char JaNeinLesen(Planer& pl) {
    Text(pl, 10, DialogZeile, "Druck Anfang bis Ende? J/N               ");
    // A letter other than J or N just asks again without a message; only leaving the field gives
    // 0, which ends the whole dialog.
    for (;;) {
        std::string antwort;
        const Feldende status = FeldLesen(pl.bildschirm, 37, DialogZeile, 1, Feldart::Gross, antwort);
        if (status != Feldende::Fertig) return 0;
        if (antwort == "J" || antwort == "N") return antwort[0];
    }
}

// A date field until the date is a loaded working day. False when it was left.
bool DatumLesen(Planer& pl, int spalte, std::string& datum) {
    for (;;) {
        // datum is both proposal and result: Enter takes the date shown, and after a rejected one
        // the field opens again with what datum then holds.
        Text(pl, spalte, DialogZeile, datum);
        const Feldende status = FeldLesen(pl.bildschirm, spalte, DialogZeile, 10, Feldart::Datum, datum);
        if (status != Feldende::Fertig) return false;
        if (AnzeigedatumPruefen(pl, datum)) return true;
    }
}

// The date of chart column `spalte` (0 the first) of the print range.
std::string SpaltenDatum(Planer& pl, const Balkendruck& d, std::int32_t spalte) {
    const Zeitachse achse = Druckachse(pl, d);
    return Wochen(d) ? KalenderAnzeigedatumVon(pl, achse.ErsterTag + spalte)
                     : AnzeigedatumVon(pl, achse.ErsterTag + spalte);
}

// The end date, proposed Druckspanne days after the start (calendar days in
// mode 7), until it is not before the start. Gives the days from the first
// chart column to it; -1 when the field was left.
std::int32_t EndeLesen(Planer& pl, const Balkendruck& d, const std::string& ab) {
    Text(pl, 40, DialogZeile, "bis Datum:             ");
    Text(pl, 63, DialogZeile, "(ENTER = bis Ende)");
    // Both dates go through the same count, calendar days or working days, so that they can be
    // compared and subtracted.
    auto nummer = [&](const std::string& datum) {
        return Wochen(d) ? KalendertagnummerVon(pl, datum) : ArbeitstagnummerVon(pl, datum);
    };
    const std::int32_t anfang = nummer(ab);
    // Mode 7 counts from the Monday the chart begins with.
    const std::int32_t ersteSpalte = Wochen(d) ? Druckachse(pl, d).ErsterTag : anfang;
    std::string bis =
        Wochen(d) ? KalenderAnzeigedatumVon(pl, anfang + d.Druckspanne) : AnzeigedatumVon(pl, anfang + d.Druckspanne);
    for (;;) {
        if (!DatumLesen(pl, 51, bis)) return -1;
        const std::int32_t ende = nummer(bis);
        // The result cannot be negative here, which keeps -1 free for a field that was left; in
        // mode 5 the same day twice gives a valid 0. In mode 7 a start on Wednesday and an end on
        // Friday of the next week give 11, counted from the Monday, not 9.
        if (ende >= anfang) return ende - ersteSpalte;
        Fehler(pl.bildschirm, "Das bis-Datum liegt vor dem ab-Datum");
    }
}

// Start and end date: Druckbeginn, and the line length up to the end date.
bool DatumsbereichLesen(Planer& pl, Balkendruck& d) {
    Text(pl, 10, DialogZeile, "Drucken ab Datum:            ");
    Text(pl, 40, DialogZeile, "(ENTER = ab Beginn)");
    std::string ab = AnzeigedatumVon(pl, Versatz(pl));
    if (!DatumLesen(pl, 28, ab)) return false;
    // Druckbeginn counts from the plan's start, so the offset is taken off. It has to be set
    // before EndeLesen, which gets the first chart column from d.
    d.Druckbeginn = ArbeitstagnummerVon(pl, ab) - Versatz(pl);
    const std::int32_t n = EndeLesen(pl, d, ab);
    if (n < 0) return false;
    Text(pl, 63, DialogZeile, std::string(18, ' '));
    d.Druckspanne = n;
    d.Druckende = n + d.Druckbeginn;
    // n is the index of the last chart column, so n = 0 still prints one column after the line
    // head.
    d.Druckzeilenlaenge = n + Druckzeilenkopf + 1;  // the end date is printed too
    return true;
}

// A number field of four places; 0 when it holds no number. False when it was left.
bool NummerLesen(Planer& pl, int spalte, std::int16_t& nummer) {
    std::string text;
    const Feldende status = FeldLesen(pl.bildschirm, spalte, AktivitaetenZeile, 4, Feldart::Ganzzahl, text);
    if (status != Feldende::Fertig) return false;
    std::string t;
    // std::from_chars does not skip blanks, so they are removed first.
    for (char c : text)
        if (c != ' ') t += c;
    std::int16_t wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    // The number counts only if the whole text was used up: "12a" stops at the letter and gives 0,
    // as does an empty field. In the activity range 0 stands for no limit.
    nummer = fehler == std::errc{} && ende == t.data() + t.size() ? wert : 0;
    return true;
}

bool AktivitaetenLesen(Planer& pl, Balkendruck& d) {
    Text(pl, 18, AktivitaetenZeile, "ab Aktivität:            (ENTER = ab Anfang)"_cp);
    if (!NummerLesen(pl, 32, d.AbAktivitaet)) return false;
    Text(pl, 40, AktivitaetenZeile, "bis Aktivität:       (ENTER = bis Ende)"_cp);
    for (;;) {
        if (!NummerLesen(pl, 55, d.BisAktivitaet)) return false;
        // A range that holds no activity would print the header alone.
        if (d.AbAktivitaet == 0 || d.BisAktivitaet == 0 || d.BisAktivitaet >= d.AbAktivitaet) break;
        Fehler(pl.bildschirm, "Die bis-Aktivität liegt vor der ab-Aktivität"_cp);
    }
    Text(pl, 59, AktivitaetenZeile, std::string(20, ' '));
    return true;
}

// One pass of the dialog, from its start.
Weiter Dialogdurchlauf(Planer& pl, Balkenplanauftrag& a, std::int32_t grundlaenge, bool& hinweis) {
    Balkendruck& d = a.d;
    // Each pass sets the range, the lengths and the hint back to the whole plan, so a restart
    // carries over nothing from the entries that were broken off.
    Seite(pl);
    d.AbAktivitaet = d.BisAktivitaet = 0;
    d.Druckzeilenlaenge = grundlaenge;
    d.Druckbeginn = 0;
    // The reverse of the sum in DatumsbereichLesen: the line length less the head and less 1 is
    // the index of the last column.
    d.Druckende = d.Druckspanne = grundlaenge - Druckzeilenkopf - 1;
    hinweis = false;
    Text(pl, 10, 2, std::string("Länge Druckzeile = "_cp) + RechtsBuendig(std::to_string(grundlaenge), 4) + " Zeichen");
    const char antwort = JaNeinLesen(pl);
    if (antwort == 0) return Weiter::Abbruch;
    const bool bereich = antwort == 'N';
    // Leaving a date or activity field starts the dialog again, whereas leaving the first question
    // gives up the print.
    if (bereich && !DatumsbereichLesen(pl, d)) return Weiter::Neustart;
    if (d.Druckzeilenlaenge > MaxDruckzeilenlaenge) {
        Hinweis(pl.bildschirm, MehrAlsEinDruck);
        hinweis = true;
        d.Druckzeilenlaenge = MaxDruckzeilenlaenge;
        d.Druckspanne = MaxDruckzeilenlaenge - Druckzeilenkopf;
        d.Druckende = d.Druckbeginn + d.Druckspanne;
        // The end date entered no longer fits, so the field now shows the date of the last column
        // that does. Counted from 0, that is Druckspanne - 1.
        if (bereich) Text(pl, 51, DialogZeile, SpaltenDatum(pl, d, d.Druckspanne - 1));
    }
    LaengeZeigen(pl, d.Druckzeilenlaenge);
    if (bereich && !AktivitaetenLesen(pl, d)) return Weiter::Neustart;
    d.LetzteBalkenspalte = d.Druckspanne;
    return Weiter::Ja;
}

// --- output -----------------------------------------------------------------------

void Senden(Balkenplanauftrag& a, std::string_view bytes) { BerichtSenden(a.bericht, bytes); }

bool Bereit(Planer& pl) { return DruckerBereit(pl.bildschirm, pl.drucker, pl.konfiguration.LaserDrucker); }

// The print file is created at once (a file that is there is replaced), up
// to three attempts; its lines are written when the chart is complete.
bool DruckdateiAnlegen(Planer& pl, Balkenplanauftrag& a) {
    const Konfiguration& k = pl.konfiguration;
    // From here on, what is sent is collected in senke.datei.
    a.senke.direkt = false;
    a.bericht.Druckabbruch = false;
    const std::string name = "NET" + pl.Projektnummer + ".DRU";
    // DRUDIR is put in front of the name as it stands, so it has to end with its separator.
    a.dateiname = k.DRUDIR + name;
    int fehler = 0;
    bool angelegt = false;
    for (int versuch = 0; versuch < 3 && !angelegt; ++versuch)
        angelegt = DateiSchreibenSicher(a.dateiname, "", &fehler);
    if (!angelegt) {
        Meldung(pl.bildschirm, 1,
                "Datei " + NativerPfad(a.dateiname) + "\r kann nicht erstellt werden\r" + FehlerText(fehler));
        return false;
    }
    if (k.DruckerArt == '0') {
        std::string text = "Es wurde eine Datei " + name;
        if (!k.DRUDIR.empty()) text += "\rim Verzeichnis " + NativerPfad(k.DRUDIR);
        Meldung(pl.bildschirm, 1,
                text + " erstellt.\rSie kann mit einem beliebigen Textprogramm\rweiter bearbeitet werden.");
    }
    StatuszeileLoeschen(pl.bildschirm);
    TextEinsetzen(pl.bildschirm, 1, BildschirmZeilen, "Druck wird vorbereitet, bitte warten");
    return true;
}

// The printer reset, then the margin (matrix printers only) and the pitch.
void DruckerEinstellen(Planer& pl, Balkenplanauftrag& a, bool mitRand) {
    const Konfiguration& k = pl.konfiguration;
    // Has to be set before the first Senden, or the control sequences would be collected as file
    // text instead of reaching the printer.
    a.senke.direkt = true;
    a.bericht.SeitenZeilen = a.d.ausgabe.SeitenZeilen;
    pl.drucker.AuftragSetzen(k.Druckervariante, pl.Projektnummer, a.d.Balkenart == 1 ? "Balkenplan" : "Arbeitsmittel");
    // The reset goes first because it would undo the margin, the page orientation and the pitch,
    // which are sent after it.
    Senden(a, DruckerGrundstellung(k.Druckervariante));
    if (mitRand && k.LINKRD > 0) Senden(a, LinkerRandSetzen(k.LINKRD));
}

// The pitch of the chart; one other than 10 is set back at the end.
void DichteSenden(Planer& pl, Balkenplanauftrag& a) {
    const std::uint8_t variante = pl.konfiguration.Druckervariante;
    const int dichte = a.d.ausgabe.Zeichendichte;
    Senden(a, Zeichendichte(variante, dichte));
    // The sequence is only stored here and sent when the report ends. Pitch 10 needs none, as
    // nothing has to be set back.
    if (dichte != 10) a.bericht.Dichteende = DichteZuruecksetzen(variante);
}

bool LaserEinrichten(Planer& pl, Balkenplanauftrag& a) {
    // Asked before anything is sent, so a printer that is not ready ends the setup without a
    // half-configured job.
    if (!Bereit(pl)) return false;
    const Balkendruckausgabe& o = a.d.ausgabe;
    DruckerEinstellen(pl, a, false);
    if (o.Querformat) LaserQuerformat(a.bericht);
    else LaserHochformat(a.bericht);
    if (o.LaserZeilenProZollSetzen) LaserZeilenProZoll(a.bericht, pl.konfiguration.ZLZOLL);
    DichteSenden(pl, a);
    return true;
}

bool DirektEinrichten(Planer& pl, Balkenplanauftrag& a, bool mitRand) {
    if (!Bereit(pl)) return false;
    DruckerEinstellen(pl, a, mitRand);
    DichteSenden(pl, a);
    return true;
}

// Output decision, then the printer or the print file made ready.
bool AusgabeEinrichten(Planer& pl, Balkenplanauftrag& a, bool hinweis) {
    Konfiguration& k = pl.konfiguration;
    Balkendruck& d = a.d;
    // The length is settled with the legend before the output is chosen, because the decision
    // depends on the final line length.
    d.Druckzeilenlaenge = MitLegendenbreite(k, d.Balkenart, d.Druckzeilenlaenge);
    d.ausgabe = Ausgabeentscheidung(k, d.Druckzeilenlaenge);
    // o refers to d.ausgabe itself, so d.ausgabe must not be assigned again while o is in use.
    const Balkendruckausgabe& o = d.ausgabe;
    if (o.weg != Druckweg::Datei) {
        if (o.Kuerzung > 0) {
            Hinweis(pl.bildschirm, MehrAlsEinDruck);
            hinweis = true;
            // The line is too long for the chosen printer, so the end of the range moves forward
            // by the columns that are cut off.
            d.Druckende -= o.Kuerzung;
        }
        d.Druckzeilenlaenge = o.Druckzeilenlaenge;
        LaengeZeigen(pl, d.Druckzeilenlaenge);
        if (!hinweis) StatuszeileLoeschen(pl.bildschirm);  // a hint stays readable
    }
    switch (o.weg) {
        case Druckweg::Laser: return LaserEinrichten(pl, a);
        case Druckweg::Diablo: return DirektEinrichten(pl, a, false);
        case Druckweg::Matrix: return DirektEinrichten(pl, a, true);
        default: return DruckdateiAnlegen(pl, a);
    }
}

// --- header -------------------------------------------------------------------------

// Page width in columns at a pitch.
int Seitenbreite(int zeichendichte) {
    // 12 and 15 give eight times the pitch, 17 gives 132, and any other value counts as pitch 10
    // with 80 columns.
    switch (zeichendichte) {
        case 12: return 96;
        case 15: return 120;
        case 17: return 132;
        default: return 80;
    }
}

// A header line: through DruckzeileAusgeben, or, with a wide company line,
// straight to the printer (counted on the page, without the Esc question).
void Kopfzeile(Planer& pl, Balkenplanauftrag& a, int n, bool breitkopf) {
    if (!breitkopf) {
        DruckzeileAusgeben(pl, a, n);
        return;
    }
    const std::string zeile = a.d.Zeile(n);
    // The line bypasses DruckzeileAusgeben, so it has to be counted here; otherwise the page would
    // hold more lines than the counter says.
    DruckzeileZaehlen(a.bericht, zeile);
    Senden(a, zeile + std::string(Zeilenende));
}

// The title line of the next page, when the next line begins one.
void TitelErneuern(Balkenplanauftrag& a) {
    Berichtsdruck& r = a.bericht;
    // Nothing is done while the header is still being printed, while the page has room left, or
    // when there is no stored title line to replace.
    if (r.KopfOffen || r.Zeilenzaehler < r.SeitenZeilen || a.titelzeile < 0 ||
        a.titelzeile >= static_cast<int>(r.Kopfzeilen.size()))
        return;
    // The page counter is one behind the page being printed, so the next page is Seitenzaehler +
    // 2: while it is 0, the new title carries page 2.
    const std::string titel = Zeichenkette(r.Einzug, ' ') + TitelZeile(r.Titeltext, r.Datum, r.Seitenzaehler + 2);
    std::string& zeile = r.Kopfzeilen[static_cast<std::size_t>(a.titelzeile)];
    // The new title is padded to the length of the old one, so the stored header line keeps its
    // width when the page number grows.
    zeile = LinksBuendig(titel, static_cast<int>(zeile.size()));
}

}  // namespace

bool Balkensenke::Schreiben(std::string_view bytes) {
    // Collecting in memory reports success; an error in writing the file shows up only in
    // GraphikdruckBeenden. In direct mode the result is the port's own.
    if (!direkt) {
        datei.append(bytes);
        return true;
    }
    return port_.Schreiben(bytes);
}

// The report is built on senke rather than on the printer, so that its output follows the direkt
// switch as well.
Balkenplanauftrag::Balkenplanauftrag(Planer& pl) : senke(pl.drucker), bericht(senke) {
    BerichtsdruckEinrichten(pl, bericht);
    Seitenvorschub(bericht);
}

void Kontrollpunkt(Planer& pl, int n) {
    // Does nothing unless DEBUG is '1'; then the number of the step appears in the top left corner
    // and stays there for a moment.
    if (pl.konfiguration.DEBUG != '1') return;
    TextSchreiben(pl.bildschirm, 1, 1, 0x70, RechtsBuendig(std::to_string(n), 6));
    Plattform& p = pl.bildschirm.p;
    // With input already waiting there is no pause, since EreignisHolen is only meant to wait here
    // and not to take an event from the queue.
    if (!p.puffer.empty()) return;
    const Ereignis e = EreignisHolen(p, 500);
    if (e.art != Ereignis::Art::Zeitablauf) p.puffer.push_front(e);  // a key waits for whoever reads next
}

void DruckzeileAusgeben(Planer& pl, Balkenplanauftrag& a, int n) {
    const std::string zeile = a.d.Zeile(n);
    // File output has no pages: the line is added without counting, without renewing the title and
    // without the question about stopping.
    if (!a.d.ausgabe.Direktdruck) {
        a.senke.datei += zeile + std::string(Zeilenende);
        return;
    }
    // The title has to be renewed before DruckzeilePruefen deals with the line, because that is
    // where a full page is followed by the next one.
    TitelErneuern(a);
    DruckzeilePruefen(pl.bildschirm, a.bericht, zeile);
    // Once the print is stopped, the line is no longer sent.
    if (a.bericht.Druckabbruch) return;
    Senden(a, zeile + std::string(Zeilenende));
}

void BalkenplanKopf(Planer& pl, Balkenplanauftrag& a, int darstellungsart) {
    Balkendruck& d = a.d;
    bool breitkopf = false, gefunden = false;
    for (const std::string& text : Firmenzeilen(pl.bildschirm, gefunden)) {
        // A company line wider than the chart but not wider than the page turns breitkopf on for
        // itself and the header lines after it. With a chart line of 90 and pitch 15, a text of
        // 110 characters does so, as 110 is at most 120; one of 130 does not.
        const auto laenge = static_cast<std::int32_t>(text.size());
        if (!breitkopf && d.ausgabe.Direktdruck && laenge > d.Druckzeilenlaenge &&
            laenge <= Seitenbreite(d.ausgabe.Zeichendichte))
            breitkopf = true;
        // Line buffer 5 is borrowed for the company lines and emptied after each, since in mode 7
        // it is printed again below as part of the scale.
        d.Leeren(5);
        d.Setzen(5, text);
        Kopfzeile(pl, a, 5, breitkopf);
        d.Leeren(5);
    }
    KalenderskalaSetzen(pl, d);
    // The number of header lines stored so far is the index the title is about to get;
    // TitelErneuern uses it to find the line again.
    a.titelzeile = static_cast<int>(a.bericht.Kopfzeilen.size());
    Kopfzeile(pl, a, 2, breitkopf);
    d.Leeren(2);
    d.Setzen(2, Projektzeile(pl, true));
    Kopfzeile(pl, a, 2, breitkopf);
    d.Leeren(2);
    d.Setzen(2, Legende(pl.konfiguration, d.Balkenart, d.Druckzeilenlaenge));
    Kopfzeile(pl, a, 2, breitkopf);
    d.Leeren(2);
    d.Leeren(1);
    // Buffer 1 has just been emptied, so this prints a blank row between the legend and the scale.
    DruckzeileAusgeben(pl, a, 1);
    if (darstellungsart == Kalendertagmodus) {
        Kopfzeile(pl, a, 5, breitkopf);
        d.Leeren(5);
    }
    DruckzeileAusgeben(pl, a, 3);
    DruckzeileAusgeben(pl, a, 4);
}

bool BalkenplanVorbereiten(Planer& pl, Balkenplanauftrag& a, int darstellungsart) {
    Kontrollpunkt(pl, 1);
    Seite(pl);
    if (!DatumVorgabeVorhanden(pl) || !TermineBereit(pl, KeineBerechnung)) return false;
    Balkendruck& d = a.d;
    d.Darstellungsart = darstellungsart == Kalendertagmodus ? Kalendertagmodus : Arbeitstagmodus;
    std::int32_t laenge = pl.Druckzeilenlaenge;
    // Mode 7 has a column for each calendar day, so the length is converted before the dialog uses
    // it as the proposal.
    if (Wochen(d)) laenge = Kalenderlaenge(pl, laenge);
    const std::int32_t grundlaenge = Grundlaenge(laenge);
    const Vorgabenende vorgaben = DruckerVoreinstellung(pl.bildschirm, pl.konfiguration);
    // The printer presets use the screen too, so the output window is set to the full screen again
    // before anything else is drawn.
    Fenster(pl.bildschirm, 1, 1, 80, 25);
    if (!DruckFortsetzen(vorgaben)) return false;
    a.bericht.Druckervariante = pl.konfiguration.Druckervariante;  // as the presets now have them
    a.bericht.LinkerRand = pl.konfiguration.LINKRD;
    Kontrollpunkt(pl, 2);
    bool hinweis = false;
    // Starting with Neustart gives at least one pass. Neustart repeats it, Ja leaves the loop with
    // d filled in, and Abbruch ends the preparation.
    for (Weiter w = Weiter::Neustart; w != Weiter::Ja;) {
        w = Dialogdurchlauf(pl, a, grundlaenge, hinweis);
        if (w == Weiter::Abbruch) return false;
    }
    Kontrollpunkt(pl, 3);
    if (!AusgabeEinrichten(pl, a, hinweis)) return false;
    Kontrollpunkt(pl, 4);
    BalkenplanKopf(pl, a, d.Darstellungsart);
    if (d.ausgabe.Direktdruck) {
        // Closes the header once all its lines are out. Until then TitelErneuern does nothing, so
        // this has to happen before the first chart line.
        KopfzeilenEnde(a.bericht);
        // A page always holds a chart line below its header.
        a.bericht.SeitenZeilen = std::max(a.bericht.SeitenZeilen, a.bericht.Kopfzeilenanzahl + 1);
    }
    Kontrollpunkt(pl, 5);
    return true;
}

bool BalkenplanZeilenDrucken(Planer& pl, Balkenplanauftrag& a) {
    const Netzplan& n = pl.netz;
    // Terminfolge holds positions in Aktivitaeten in schedule order, not activity numbers.
    for (int pos : n.Terminfolge) {
        const Aktivitaet& akt = n.Aktivitaeten[static_cast<std::size_t>(pos)];
        if (!ImDruck(a.d, akt)) continue;
        for (const std::string& zeile : Aktivitaetszeilen(pl, a.d, akt)) {
            // All chart lines pass through buffer 1, which is emptied first so that a shorter line
            // keeps nothing of the one before.
            a.d.Leeren(1);
            a.d.Setzen(1, zeile);
            DruckzeileAusgeben(pl, a, 1);
        }
        // A stopped print leaves only the loop; the job is still closed below, so the printer gets
        // its closing sequences.
        if (a.bericht.Druckabbruch) break;
    }
    return GraphikdruckBeenden(pl, a);
}

bool GraphikdruckBeenden(Planer& pl, Balkenplanauftrag& a) {
    Kontrollpunkt(pl, 6);
    if (a.d.ausgabe.Direktdruck) {
        BerichtEnde(a.bericht);
        DruckAbschliessen(pl, a.bericht);
        // Only a write error makes a direct print fail; one the user stopped without such an error
        // still returns true.
        return !a.bericht.Schreibfehler;
    }
    int fehler = 0;
    // Replaces the empty file from DruckdateiAnlegen with the collected chart in one write.
    if (DateiSchreibenSicher(a.dateiname, a.senke.datei, &fehler)) return true;
    Meldung(pl.bildschirm, 1,
            "Datei " + NativerPfad(a.dateiname) + "\rkann nicht geschrieben werden:\r" + FehlerText(fehler));
    return false;
}

}  // namespace vq
