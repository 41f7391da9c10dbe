/*
 * Asks for the first and last calendar year and loads the years' files into the day tables in
 * pl.tage. ArbeitskalenderEinlesen draws the box, offers the stored proposals if they are usable,
 * and passes both year texts to Dialog. Dialog is a loop over Schritt: each step either names the
 * next one or returns the outcome, and the texts keep their contents when a step is repeated.
 * Every outcome except Geladen empties pl.tage before it is returned.
 */
#include "planer/masken/kalenderdialog.hpp"

#include <algorithm>
#include <array>

#include "basis/kalenderdatei.hpp"
#include "basis/zielverzeichnis.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr int KastenX1 = 40, KastenY1 = 8, KastenX2 = 79, KastenY2 = 15;
constexpr int VonSpalte = 60, BisSpalte = 74, JahrZeile = 11;
constexpr int LaengsteWartezeit = 65;  // seconds

// A year the calendar files can hold (text comparison; one that is no number
// is caught when the years are loaded).
bool ImBereich(std::string_view jahr) {
    // The length is tested first because text order agrees with number order only for digits of
    // equal length: as text, "3" is greater than "2000".
    return jahr.size() == 4 && jahr >= std::to_string(ErstesKalenderjahr) &&
           jahr <= std::to_string(LetztesKalenderjahr);
}

bool Vorschlag(std::string_view jahr) { return ImBereich(jahr); }

// Empty when a year field's text may be taken, else the error line.
std::string_view JahrFehler(std::string_view jahr) {
    // A text that is not four characters long gets the general message, a four-character text
    // outside the calendar's years the one that names the range. Letters may get through here;
    // step Laden catches them.
    if (jahr.size() != 4) return "Falsche Eingabe";
    return ImBereich(jahr) ? std::string_view{} : KalenderjahrBereichFehler;
}

void Schreiben(Planer& pl, int x, int y, std::string_view text) {
    TextSchreiben(pl.bildschirm, x, y, pl.bildschirm.p.video.textAttribut, text);
}

// The year field at an absolute column of the year row, with help on F1;
// gives the exit code.
Feldende JahrFeld(Planer& pl, int spalte, std::string& jahr) {
    return FeldBearbeiten(pl, {spalte, JahrZeile, 4, Feldart::Ganzzahl, hilfethema::Kalenderjahre}, jahr);
}

// Waits WARTEN seconds for the count to be read. A key ends the wait and
// is kept for whoever reads next.
void Warten(Planer& pl) {
    // Zero or a negative WARTEN means no wait at all. The cap keeps the wait at 65000 milliseconds
    // or less.
    const int sekunden = std::min<int>(pl.konfiguration.WARTEN, LaengsteWartezeit);
    if (sekunden <= 0) return;
    Plattform& p = pl.bildschirm.p;
    // An event already queued counts as the key that ends the wait, so the function returns at
    // once and leaves it there.
    if (!p.puffer.empty()) return;
    const Ereignis e = EreignisHolen(p, sekunden * 1000);
    // The event goes back to the front so that the next reader gets it before anything that
    // arrived later.
    if (e.art != Ereignis::Art::Zeitablauf) p.puffer.push_front(e);
}

enum class Schritt { VonJahr, BisJahr, Bestaetigen, Laden };

// A calendar file that is there but cannot be used (it was reported): the
// user's own file is never offered to be built anew.
Kalenderergebnis Unbrauchbar(Planer& pl) {
    pl.tage.Leeren();
    return Kalenderergebnis::DateiUnbrauchbar;
}

// The dialog after the proposals: from here the fields are edited until the
// years are loaded, a file is missing or the user gives up.
Kalenderergebnis Dialog(Planer& pl, Schritt schritt, std::string& von, std::string& bis) {
    Bildschirm& b = pl.bildschirm;
    for (;;) {
        switch (schritt) {
            case Schritt::VonJahr: {
                // Every way of leaving the field other than Fertig, not only Esc, leads to the
                // question whether to go on.
                if (JahrFeld(pl, VonSpalte, von) != Feldende::Fertig) {
                    const std::uint8_t antwort = Meldung(
                        b, 2, "Arbeitskalender nicht eingelesen,\rkeine Verarbeitung möglich!\rTrotzdem weiter?"_cp);
                    TastaturLeeren(b);
                    pl.tage.Leeren();
                    // Only N ends the program; any other answer the notice gives counts as going
                    // on without a calendar.
                    return antwort == 'N' ? Kalenderergebnis::Beenden : Kalenderergebnis::Aufgegeben;
                }
                von = JahrtextErgaenzen(von);
                // The completed text can differ from what was typed, so the field is written again
                // before the check.
                Schreiben(pl, VonSpalte, JahrZeile, von);
                // On an error the step stays the same, and the next round offers this field again
                // with the rejected text in it.
                if (const std::string_view fehler = JahrFehler(von); fehler.empty()) schritt = Schritt::BisJahr;
                else Fehler(b, fehler);
                break;
            }
            case Schritt::BisJahr: {
                StatuszeileLoeschen(b);
                // Leaving the second field does not give up the dialog but leads back to the
                // first; only from there can the user get out.
                if (JahrFeld(pl, BisSpalte, bis) != Feldende::Fertig) {
                    schritt = Schritt::VonJahr;
                    break;
                }
                bis = JahrtextErgaenzen(bis);
                Schreiben(pl, BisSpalte, JahrZeile, bis);
                // Both texts have four characters by now, so comparing them as text gives the
                // order of the years. Equal years pass and load a single year.
                if (const std::string_view fehler = JahrFehler(bis); !fehler.empty()) {
                    Fehler(b, fehler);
                } else if (bis < von) {
                    Fehler(b, " \"bis-Jahr\" ist kleiner");
                    schritt = Schritt::VonJahr;
                } else {
                    schritt = Schritt::Bestaetigen;
                }
                break;
            }
            case Schritt::Bestaetigen:
                StatuszeileLoeschen(b);
                schritt = Meldung(b, 2, "Eingabe richtig?") == 'J' ? Schritt::Laden : Schritt::VonJahr;
                break;
            case Schritt::Laden: {
                // std::stoi below throws on a text without a leading number, and the range check
                // compares text only. Accepted proposals come straight to this step, so the digits
                // are tested here for both ways in.
                if (!NurZiffern(von)) {
                    Fehler(b, "von-Kalenderjahr falsch eingegeben");
                    schritt = Schritt::VonJahr;
                    break;
                }
                if (!NurZiffern(bis)) {
                    Fehler(b, "bis-Kalenderjahr falsch eingegeben");
                    schritt = Schritt::BisJahr;
                    break;
                }
                StatuszeileLoeschen(b);
                std::string problem, grund;
                // The first year goes in as a number, the last as text; problem and grund come
                // back with the details for the messages.
                switch (KalenderjahreLesen(pl, std::stoi(von), bis, problem, grund)) {
                    case Jahrladen::JahrFalsch:
                        Fehler(b, "Falsches Jahr: " + problem);
                        pl.tage.Leeren();
                        schritt = Schritt::VonJahr;
                        break;
                    case Jahrladen::DateiFehlt: {
                        // When a directory on the way to the file is missing, the message names
                        // that directory instead of the file.
                        const std::string fehlt = FehlendesVerzeichnis(problem);
                        Meldung(b, 1,
                                fehlt.empty() ? "Datei " + NativerPfad(problem) + "\r nicht gefunden"
                                              : VerzeichnisFehltText(fehlt));
                        pl.tage.Leeren();
                        return Kalenderergebnis::DateiFehlt;
                    }
                    case Jahrladen::Unlesbar:
                        Meldung(b, 1, "Datei " + NativerPfad(problem) + "\rkann nicht gelesen werden: " + grund);
                        return Unbrauchbar(pl);
                    case Jahrladen::Beschaedigt:
                        Meldung(b, 1,
                                "Datei " + NativerPfad(problem) +
                                    std::string("\rist beschädigt und wird nicht geladen:\r"_cp) + grund);
                        return Unbrauchbar(pl);
                    case Jahrladen::Fertig:
                        Schreiben(pl, 42, 13, "Anzahl Arbeits-Tage: " + std::to_string(pl.tage.AnzahlArbeitstage()));
                        Warten(pl);
                        return Kalenderergebnis::Geladen;
                }
                // Reached only after JahrFalsch, which asks for the first year again; the other
                // results have returned above.
                break;
            }
        }
    }
}

}  // namespace

Kalenderergebnis ArbeitskalenderEinlesen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    auto& v = b.p.video;
    std::string von = "    ", bis = "    ";
    const int fx1 = v.FensterX1(), fy1 = v.FensterY1(), fx2 = v.FensterX2(), fy2 = v.FensterY2();

    // Closing the help window writes back the cells it covered, so it must happen before the box
    // is drawn, or old cells would land on top of the box.
    HilfefensterSchliessen(pl);
    RahmenFenster(b, KastenX1, KastenY1, KastenX2, KastenY2);
    KalenderverzeichnisBestimmen(pl);
    Schreiben(pl, 44, 9, "Kalender-Datei lesen, Land: " + pl.konfiguration.AktuellesLand);
    Schreiben(pl, 42, JahrZeile, "Kalender für Jahr ···· bis Jahr ····"_cp);

    Schritt start = Schritt::VonJahr;
    // Proposals count only as a pair: if one is out of range or they are in the wrong order, both
    // fields start blank.
    if (Vorschlag(pl.VonJahrVorschlag) && Vorschlag(pl.BisJahrVorschlag) &&
        pl.VonJahrVorschlag <= pl.BisJahrVorschlag) {
        von = pl.VonJahrVorschlag;
        bis = pl.BisJahrVorschlag;
        Schreiben(pl, VonSpalte, JahrZeile, von);
        Schreiben(pl, BisSpalte, JahrZeile, bis);
        StatuszeileLoeschen(b);
        // J skips both fields and the "Eingabe richtig?" question. Any other answer starts at the
        // first field, with the proposals left in place for editing.
        if (Meldung(b, 2, "Kalender-Auswahl richtig?") == 'J') start = Schritt::Laden;
    }
    const Kalenderergebnis ergebnis = Dialog(pl, start, von, bis);
    // Help opened from a year field may still be on the screen; it goes while the cells saved
    // under it still match the box.
    HilfefensterSchliessen(pl);

    v.Fenster(fx1, fy1, fx2, fy2);
    return ergebnis;
}

}  // namespace vq
