/*
 * Asks for source project, target project and number offset in turn and then merges the two plans.
 * NetzplaeneZusammenfassen is a small state machine: a step moves on only when its field ended
 * with Fertig and its data passed the check, Esc moves one step back, and a refusal asks the same
 * field again with its text kept. The two page objects are filled by QuelleOeffnen and
 * ZielOeffnen, compared by VersatzPruefen and handed to Abschliessen, so the order of the steps
 * matters. Whatever the outcome, the resource files of both pages are discarded at the end.
 */
#include "planer/masken/zusammenfassung.hpp"

#include <string>

#include "basis/texte.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/zusammenfassung.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/maskenfeld.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

// Both project captions end in column 25: the first has 25 characters from column 1, the second 14
// from column 12. Fields in column 27 therefore leave one blank between.
constexpr int NummerX = 27, QuelleY = 5, ZielY = 6;
constexpr int VersatzX = 25, VersatzY = 8, VersatzBreite = 4;
constexpr Feld Versatzfeld{VersatzX, VersatzY, VersatzBreite, Feldart::Ganzzahl, hilfethema::Zusammenfassung};
constexpr int HinweisY = 15;

void MaskeZeigen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    b.Kopfzeile = Cp437Text("Zusammenfassung versch. Netzpläne"_cp);
    ArbeitsflaecheLoeschen(b);
    Fenster(b, 1, 1, 80, 25);
    b.p.video.textAttribut = MaskeNormal;
    TextSchreiben(b, 1, QuelleY, MaskeNormal, "Übernahme von Projekt-Nr."_cp);
    TextSchreiben(b, 12, ZielY, MaskeNormal, "in Projekt-Nr.");
    TextSchreiben(b, 1, VersatzY, MaskeNormal, "Neue Numerierung ab Nr.");
}

// Padding to the full 80 columns wipes the rest of a longer hint shown by the step before.
void Tastenhinweis(Planer& pl, std::string_view text) {
    TextSchreiben(pl.bildschirm, 1, HinweisY, MaskeNormal, LinksBuendig(text, 80));
}

// Steps 1 and 3: a project number, edited again after a wrong character,
// for the target also while it is the source's (whatever key left the
// field), and after F10. Gives the exit code.
Feldende ProjektnummerFeld(Planer& pl, int y, std::string& nummer, const std::string* quelle) {
    // nummer is edited in place, so each further round offers the text typed last for correction.
    for (;;) {
        const Feldende status =
            FeldEingeben(pl, {NummerX, y, ProjektnummerLaenge, Feldart::Gross, hilfethema::Zusammenfassung}, nummer);
        bool nochmal = status == Feldende::F10;
        // The characters are checked only on Fertig; a source field with a wrong character can
        // still be left with Esc.
        if (status == Feldende::Fertig && !ProjektnummerGueltig(nummer)) {
            nochmal = true;
            Fehler(pl.bildschirm, "Falsches Zeichen: Nur \"A\" - \"Z\" und \"0\" - \"9\" erlaubt!"_cp);
        }
        // quelle is null for the source field, which has nothing to differ from.
        if (quelle && nummer == *quelle) {
            nochmal = true;
            Fehler(pl.bildschirm, "Die Projekt-Nummern dürfen nicht gleich sein!"_cp);
        }
        if (!nochmal) return status;
    }
}

// Step 5: the offset, 0 for an empty field.
Feldende VersatzFeld(Planer& pl, std::string& text, int& versatz) {
    for (;;) {
        const Feldende status = FeldEingeben(pl, Versatzfeld, text);
        if (status != Feldende::Fertig) return status;
        // The reset comes before the parsing, so that an empty field yields 0 and not the value of
        // an earlier round. On any other exit code versatz is left untouched.
        versatz = 0;
        if (text.empty() || GanzzahlLesen(text, versatz)) return status;
        Fehler(pl.bildschirm, "Der Versatz muss eine ganze Zahl sein.");
    }
}

// Step 2: false sends back to the source field.
bool QuelleOeffnen(Planer& pl, const std::string& nummer, Zusammenfassungsseite& quelle) {
    const Zusammenfassungslesen r = QuelleLesen(pl, nummer, quelle);
    if (!r.gelesen) {
        // Two kinds of missing files are told apart: fehlt names the one that stopped the reading,
        // while those in fehlende only cause a warning and the dialog goes on.
        if (!r.fehlt.empty()) Fehler(pl.bildschirm, "Datei " + NativerPfad(r.fehlt) + " nicht gefunden");
        return false;
    }
    for (const std::string& name : r.fehlende) Achtung(pl.bildschirm, "Datei " + NativerPfad(name) + " nicht gefunden");
    return true;
}

// Step 4: false sends back to the target field.
bool ZielOeffnen(Planer& pl, const std::string& nummer, const Zusammenfassungsseite& quelle,
                 Zusammenfassungsseite& ziel) {
    const Zusammenfassungslesen r = ZielLesen(pl, nummer, quelle, ziel);
    if (!r.gelesen) {
        // Without an error code for the master data no notice is given here, but the target field
        // is asked again all the same.
        if (r.stammFehler != 0)
            Fehler(pl.bildschirm,
                   "(" + std::to_string(r.stammFehler) + ") Das Projekt " + nummer + " ist nicht angelegt");
        return false;
    }
    for (const std::string& name : r.fehlende)
        Achtung(pl.bildschirm, "Datei " + NativerPfad(name) + " nicht gefunden, wird angelegt");
    return true;
}

// Runs the merge and reports its outcome. The counts in z are read only in the Fertig case; the
// last three results end without a further notice.
void Abschliessen(Planer& pl, Zusammenfassungsseite& quelle, Zusammenfassungsseite& ziel, int versatz) {
    Bildschirm& b = pl.bildschirm;
    Zusammenfassungsbilanz z;
    switch (Zusammenfassen(pl, quelle, ziel, versatz, &z)) {
        case Zusammenfassungsergebnis::Fertig:
            Meldung(b, 1,
                    "Projekt " + quelle.nummer + " ist in Projekt " + ziel.nummer + Cp437Text(" übernommen"_cp) +
                        "\r(Versatz der Nummern: " + std::to_string(versatz) + "):\r" +
                        Anzahl(z.aktivitaeten, "Aktivität"_cp, "Aktivitäten"_cp) + ", " +
                        Anzahl(z.vorgaenger, "Vorgänger"_cp, "Vorgänger"_cp) + ", " +
                        Anzahl(z.vorgaben, "Datum-Vorgabe", "Datum-Vorgaben") + ",\r" +
                        Anzahl(z.zusatztexte, "Zusatztext", "Zusatztexte") + ", " +
                        Anzahl(z.arbeitsmittel, "Arbeitsmittel", "Arbeitsmittel") + ".");
            break;
        case Zusammenfassungsergebnis::FalscheArbeitsmittelNummer:
            Fehler(b, "Falsches Zeichen in Arb.-Nr.");
            Meldung(b, 1,
                    Cp437Text("Die Zusammenfassung ist nicht erfolgt;\rdas Projekt "_cp) + ziel.nummer +
                        Cp437Text(" bleibt unverändert."_cp));
            break;
        case Zusammenfassungsergebnis::Schreibfehler:  // the notice has named the file
        case Zusammenfassungsergebnis::Gesperrt:       // the notice has named who works on it
        case Zusammenfassungsergebnis::Abgelehnt:      // checked in the dialog before
            break;
    }
}

}  // namespace

void NetzplaeneZusammenfassen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    MaskeZeigen(pl);
    Zusammenfassungsseite quelle, ziel;
    // The three texts live outside the loop, so a user who steps back and forth finds the earlier
    // entries in the fields.
    std::string von, in, versatzText;
    enum class Schritt { Quelle, Ziel, Versatz } schritt = Schritt::Quelle;
    for (bool fertig = false; !fertig;) {
        if (schritt == Schritt::Quelle) {
            Tastenhinweis(pl, "Esc = Abbruch");
            // Leaving the first field with anything but Fertig ends the dialog, since there is no
            // step before it.
            if (ProjektnummerFeld(pl, QuelleY, von, nullptr) != Feldende::Fertig) break;
            StatuszeileLoeschen(b);
            // If opening fails, schritt stays as it is and the next round asks the same field
            // again.
            if (QuelleOeffnen(pl, von, quelle)) schritt = Schritt::Ziel;
        } else if (schritt == Schritt::Ziel) {
            Tastenhinweis(pl, "Esc = \"von Projekt\"");
            if (ProjektnummerFeld(pl, ZielY, in, &von) != Feldende::Fertig) {
                schritt = Schritt::Quelle;
                continue;
            }
            StatuszeileLoeschen(b);
            if (ZielOeffnen(pl, in, quelle, ziel)) schritt = Schritt::Versatz;
        } else {
            Tastenhinweis(pl, "Esc = \"in Projekt\" ");
            int versatz = 0;
            if (VersatzFeld(pl, versatzText, versatz) != Feldende::Fertig) {
                schritt = Schritt::Ziel;
                continue;
            }
            StatuszeileLoeschen(b);
            // The check needs both plans loaded and is repeated for every offset entered, as going
            // back may have changed either project.
            const Versatzpruefung p = VersatzPruefen(quelle, ziel, versatz);
            if (p.art == Versatzpruefung::Frei) {
                Abschliessen(pl, quelle, ziel, versatz);
                // The dialog ends after the merge attempt whatever came of it; a failed one does
                // not return to the offset field.
                fertig = true;
                continue;
            }
            Fehler(b, Versatzmeldung(p, in));
            // A negative proposal means there is none, and the refused text stays in the field. A
            // proposal of 300 puts "300" there, so that Enter alone accepts it.
            if (p.vorschlag >= 0) versatzText = std::to_string(p.vorschlag);
        }
    }
    // The resource files of both sides are closed on every way out.
    quelle.arbeitsmittel.Verwerfen();
    ziel.arbeitsmittel.Verwerfen();
    StatuszeileLoeschen(b);
}

}  // namespace vq
