/*
 * Leads from a typed project number to an open project with its calendar. ProjektWaehlen loops
 * over the number box, the optional master data dialog and the loading of the project, then passes
 * control to KalenderLaden, whose result is final. Both dialogs edit their fields through Eingeben
 * and decide by the Feldende it returns. Master data is edited on a copy that enters pl.stamm only
 * to be written, and the old data returns when writing fails.
 */
#include "planer/rahmen/projektwahl.hpp"

#include <cstdio>
#include <iterator>
#include <string>

#include "basis/kalenderdatei.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/masken/feld.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/kalenderdialog.hpp"
#include "planer/rahmen/programmstart_planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Normal = 15;
constexpr std::uint8_t Feldfarbe = 0x70;

// --- small screen helpers ------------------------------------------------------

// Edits one field of the full screen with its help; gives how it was left.
// The text comes back without trailing blanks.
Feldende Eingeben(Planer& pl, const Feld& f, std::string& text) {
    Bildschirm& b = pl.bildschirm;
    FeldZeigen(b, f, Feldfarbe, text);
    // Field positions are coordinates of the whole 80 by 25 screen, so the window is set to full
    // size before the cursor is placed.
    Fenster(b, 1, 1, 80, 25);
    b.p.video.HardwareCursor(f.x, f.y);
    b.p.video.textAttribut = Feldfarbe;
    const Feldende status = FeldBearbeiten(pl, f, text);
    b.p.video.textAttribut = Normal;
    // The text is cut first and then drawn again, so that the screen shows exactly the value the
    // caller gets.
    text = OhneEndLeerzeichen(text);
    FeldZeigen(b, f, Feldfarbe, text);
    return status;
}

// Gives the answer key. The callers compare it with 'J', so every other answer counts as a no.
std::uint8_t Frage(Bildschirm& b, std::string_view text) { return Meldung(b, 2, text); }

// --- the project number ---------------------------------------------------------

constexpr int NummerX = 44, NummerY = 11;
constexpr Feld Nummernfeld{NummerX, NummerY, ProjektnummerLaenge, Feldart::Gross, hilfethema::Projektnummer};

void NummerMaskeZeigen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    HilfefensterSchliessen(pl);
    b.Kopfzeile = std::string("Projekt wählen"_cp);
    ArbeitsflaecheLoeschen(b);
    b.p.video.textAttribut = Normal;
    RahmenFenster(b, 20, 9, 60, 14);
    Fenster(b, 1, 1, 80, 25);
    TextSchreiben(b, 24, NummerY, Normal, "Projekt-Nummer:"_cp);
    TextSchreiben(b, 24, 13, Normal, "Esc = Abbruch"_cp);
}

// Asks the number until it is well formed; false on Esc.
bool NummerErfragen(Planer& pl, std::string& nummer) {
    Bildschirm& b = pl.bildschirm;
    // The box is drawn once. A rejected number stays in `nummer`, so the user corrects it instead
    // of typing it anew.
    NummerMaskeZeigen(pl);
    for (;;) {
        const Feldende status = Eingeben(pl, Nummernfeld, nummer);
        if (status == Feldende::Abbruch) return false;
        // With a single field there is nowhere to move to, so any exit other than Fertig or
        // Abbruch just edits the field again.
        if (status != Feldende::Fertig) continue;
        if (ProjektnummerGueltig(nummer)) {
            StatuszeileLoeschen(b);
            return true;
        }
        Fehler(b, "Falsches Zeichen: Nur \"A\" - \"Z\" und \"0\" - \"9\" erlaubt!"_cp);
    }
}

// --- the calendar ----------------------------------------------------------------

// Loads the calendar of the freshly read project: it is ready then, or
// released.
Projektwahl KalenderLaden(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    // Only a missing file with the question answered J leads to another round. The result of the
    // tool's start is not used: if no file came of it, the next read reports it missing and the
    // question comes again.
    for (;;) {
        switch (ArbeitskalenderEinlesen(pl)) {
            case Kalenderergebnis::Geladen:
            // The user goes on without calendar: the plan itself is intact
            // and stays open, so that nothing entered is lost.
            case Kalenderergebnis::Aufgegeben: pl.projekt.Bereitgestellt(); return Projektwahl::Bereit;
            // Every way out that does not give Bereit releases the project first, so that the
            // caller never keeps a half-opened one.
            case Kalenderergebnis::Beenden: ProjektFreigeben(pl); return Projektwahl::ProgrammEnde;
            case Kalenderergebnis::DateiUnbrauchbar: ProjektFreigeben(pl); return Projektwahl::Abgebrochen;
            case Kalenderergebnis::DateiFehlt:
                // The end request is tested before the question, so that a program about to end
                // asks nothing more.
                if (EndeAngefordert() || Frage(pl.bildschirm, "Kalender jetzt anlegen?") != 'J') {
                    ProjektFreigeben(pl);
                    return Projektwahl::Abgebrochen;
                }
                KalenderprogrammStarten(pp, pl.FehlendesKalenderjahr);
                break;
        }
    }
}

// Proposes the configured country and two calendar years: in 2026 the fields show 2026 and 2027.
// Name and project manager are not filled in here.
Projektstamm NeuerStamm(const Planerprogramm& pp) {
    const Zeitpunkt heute = pp.p.uhr.Jetzt();
    Projektstamm s;
    s.Land = OhneEndLeerzeichen(pp.planer.konfiguration.AktuellesLand);
    s.VonJahr = std::to_string(heute.jahr);
    s.BisJahr = std::to_string(heute.jahr + 1);
    s.Erstellungsdatum = SpeicherdatumAus(heute);
    return s;
}

// --- the master data dialog -----------------------------------------------------------

// A field of the master data and the value it edits.
struct Stammfeld {
    Feld feld;
    std::string Projektstamm::*wert;
};

constexpr int FeldX = 32;
// Indexes into Stammfelder. They must follow the table when a row is added, removed or moved,
// since the year checks depend on them.
constexpr int VonFeld = 2, BisFeld = 3;
// The order of the rows is the order in which the cursor moves. The two years share screen row 10,
// at columns 32 and 52.
const Stammfeld Stammfelder[] = {
    {{FeldX, 8, 30, Feldart::Text, hilfethema::StammBezeichnung}, &Projektstamm::Projektbezeichnung},
    {{FeldX, 9, 3, Feldart::Gross, hilfethema::StammLand}, &Projektstamm::Land},
    {{FeldX, 10, 4, Feldart::Ganzzahl, hilfethema::StammJahre}, &Projektstamm::VonJahr},
    {{FeldX + 20, 10, 4, Feldart::Ganzzahl, hilfethema::StammJahre}, &Projektstamm::BisJahr},
    {{FeldX, 11, 20, Feldart::Text, hilfethema::StammLeiter}, &Projektstamm::Projektleiter},
};
constexpr int FeldAnzahl = static_cast<int>(std::size(Stammfelder));

// The project number and the creation date are plain text here and have no row in Stammfelder, so
// the cursor cannot reach them.
void StammMaskeZeigen(Planer& pl, const Projektstamm& s) {
    Bildschirm& b = pl.bildschirm;
    HilfefensterSchliessen(pl);
    b.Kopfzeile = std::string("Projekt-Stammdaten"_cp);
    ArbeitsflaecheLoeschen(b);
    b.p.video.textAttribut = Normal;
    RahmenFenster(b, 8, 5, 72, 17);
    Fenster(b, 1, 1, 80, 25);
    TextSchreiben(b, 11, 7, Normal, "Projekt-Nr.:"_cp);
    TextSchreiben(b, FeldX, 7, Normal, pl.Projektnummer);
    TextSchreiben(b, 11, 8, Normal, "Bezeichnung:"_cp);
    TextSchreiben(b, 11, 9, Normal, "Land:"_cp);
    TextSchreiben(b, 11, 10, Normal, "Kalender von Jahr:"_cp);
    TextSchreiben(b, FeldX + 8, 10, Normal, "bis Jahr:"_cp);
    TextSchreiben(b, 11, 11, Normal, "Projektleiter:"_cp);
    TextSchreiben(b, 11, 12, Normal, "Angelegt am:"_cp);
    TextSchreiben(b, FeldX, 12, Normal, s.Erstellungsdatum.empty() ? "" : DatumAnzeige(s.Erstellungsdatum));
    TextSchreiben(b, 11, 15, Normal, "Enter, ↑ ↓ = Feld wechseln   Esc = Abbruch"_cp);
    for (const Stammfeld& f : Stammfelder) FeldZeigen(b, f.feld, Feldfarbe, s.*f.wert);
}

// Checks a year field after it was left; false (with the error line) when
// it must be edited again.
bool JahrfeldPruefen(Bildschirm& b, const Stammfeld& f, std::string& jahr) {
    // The completed year goes back into the field and onto the screen before the check, so the
    // user sees the text that is judged.
    jahr = JahrtextErgaenzen(jahr);
    FeldZeigen(b, f.feld, Feldfarbe, jahr);
    if (JahrGueltig(jahr)) return true;
    // Four digits outside the permitted years, such as "1900", get the range message; anything
    // else that is not a year gets the general one.
    Fehler(b, jahr.size() == 4 && NurZiffern(jahr) ? KalenderjahrBereichFehler : std::string_view("Falsche Eingabe"));
    return false;
}

// The next field after an exit code, FeldAnzahl when the dialog is done.
int NaechstesFeld(int feld, Feldende status) {
    // Up on the first field stays there. Down or Enter on the last field, index 4, gives 5, which
    // is FeldAnzahl and so means done. Unlisted exit codes keep the field.
    switch (status) {
        case Feldende::Fertig:
        case Feldende::Runter: return feld + 1;
        case Feldende::Hoch: return feld > 0 ? feld - 1 : 0;
        case Feldende::BildRunter: return FeldAnzahl;
        default: return feld;
    }
}

// Edits the fields of s until done (true) or Esc (false).
bool StammfelderBearbeiten(Planer& pl, Projektstamm& s) {
    Bildschirm& b = pl.bildschirm;
    int feld = 0;
    for (;;) {
        const Stammfeld& f = Stammfelder[feld];
        // A reference into s: what was typed is kept even when a check sends the user back to the
        // field.
        std::string& wert = s.*f.wert;
        const Feldende status = Eingeben(pl, f.feld, wert);
        // Esc is handled before the year check, so the dialog can be left while a year is still
        // wrong.
        if (status == Feldende::Abbruch) return false;
        // A wrong year holds the cursor in its field for every direction, also upwards.
        if ((feld == VonFeld || feld == BisFeld) && !JahrfeldPruefen(b, f, wert)) continue;
        StatuszeileLoeschen(b);
        // Going from the from-year (2) to the to-year (3) is allowed with the years out of order,
        // since the to-year may still be corrected. From field 3 onwards they must fit. The
        // comparison is one of text, which matches the number order for years of four digits.
        const int naechstes = NaechstesFeld(feld, status);
        // Leaving the to-year forward, and finishing, need the years in order.
        if ((naechstes == FeldAnzahl || (naechstes > feld && feld >= BisFeld)) && s.BisJahr < s.VonJahr) {
            Fehler(b, " \"bis-Jahr\" ist kleiner");
            feld = VonFeld;
            continue;
        }
        feld = naechstes;
        if (feld < FeldAnzahl) continue;
        if (Frage(b, "Eingabe richtig?") == 'J') return true;
        // An end request counts as not confirmed; otherwise the dialog would start over at the
        // first field.
        if (EndeAngefordert()) return false;
        feld = 0;
    }
}

}  // namespace

// Length and digits are checked first, so std::stoi only ever sees four digits and cannot throw.
bool JahrGueltig(std::string_view jahr) {
    return jahr.size() == 4 && NurZiffern(jahr) && KalenderjahrErlaubt(std::stoi(std::string(jahr)));
}

bool ProjektnummerErfragen(Planer& pl, std::string& nummer) { return NummerErfragen(pl, nummer); }

bool StammdatenDialog(Planerprogramm& pp, bool neu) {
    Planer& pl = pp.planer;
    Projektstamm s = neu ? NeuerStamm(pp) : pl.stamm;
    // Existing master data without a creation date gets today's, which is stored if the dialog is
    // confirmed.
    if (s.Erstellungsdatum.empty()) s.Erstellungsdatum = SpeicherdatumAus(pp.p.uhr.Jetzt());
    StammMaskeZeigen(pl, s);
    const bool bestaetigt = StammfelderBearbeiten(pl, s);
    HilfefensterSchliessen(pl);
    if (!bestaetigt) return false;
    // StammdatenSchreiben is given only pl, so the new data must be in pl.stamm before the call.
    // The copy restores the former state if writing fails.
    const Projektstamm alt = pl.stamm;
    pl.stamm = s;
    if (StammdatenSchreiben(pl)) return true;
    pl.stamm = alt;
    return false;
}

Projektwahl ProjektWaehlen(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    Bildschirm& b = pl.bildschirm;
    // The mark is read before it is set to 1, so the offer to change master data holds for this
    // call only, until the mark is 0 again.
    const bool stammAnbieten = pp.Projektwahlmarke == 0;
    pp.Projektwahlmarke = 1;
    b.KopfzeileZusatz = pp.kit.leiste.info = "";  // no project open now
    // Declared outside the loop, so a declined or failed attempt proposes the same number again.
    std::string nummer;
    while (NummerErfragen(pl, nummer)) {
        HilfefensterSchliessen(pl);
        // ProjektVorhanden and the master data dialog take the number from pl, so it is set before
        // them.
        pl.Projektnummer = nummer;
        if (!ProjektVorhanden(pl)) {
            if (Frage(b, "Projekt " + nummer + " neu anlegen?") != 'J' || !StammdatenDialog(pp, true)) continue;
        } else if (stammAnbieten && Frage(b, "Projekt-Stammdaten ändern?"_cp) == 'J') {
            // The dialog edits a copy of pl.stamm, so the master data of this project must be read
            // first. Leaving it with Esc does not stop the project from being opened.
            StammdatenLesen(pl);
            StammdatenDialog(pp, false);
        }
        if (!ProjektLaden(pl, nummer)) continue;
        // Header line and menu bar say when nothing of it will be saved.
        b.KopfzeileZusatz = pp.kit.leiste.info = pl.NurLesen ? "Projekt " + nummer + " nur lesen" : "";
        // A calendar that fails ends the choice here; the number is not asked again.
        return KalenderLaden(pp);
    }
    return Projektwahl::Abgebrochen;
}

}  // namespace vq
