/*
 * Runs the renumbering dialogue as a loop: two number fields, a check of the resulting range with
 * a question, then the renumbering itself. The entered texts and their numbers live in the command
 * function, so stepping back from the second field or declining the range returns to the first
 * field with the earlier entries still there. Up to the answer J the plan is only read, for the
 * count and the current numbers; after it NummernNeuVergeben makes the change and reports how many
 * entries it dropped.
 */
#include "planer/masken/neunumerierung.hpp"

#include <string>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/kern/neunumerierung.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/maskenfeld.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int TextX = 10, FeldX = 36;
constexpr int BestandY = 4, AbY = 6, SchrittY = 8, BereichY = 11;

void Hinweiszeile(Planer& pl) {
    MaskenStatuszeile(pl, " Enter weiter  │ F1 Hilfe  │ Esc zurück, im ersten Feld Ende"_cp);
}

void MaskeZeigen(Planer& pl) {
    const Netzplan& n = pl.netz;
    Bildschirm& b = pl.bildschirm;
    MaskeBeginnen(pl, " Aktivitäten neu durchnumerieren"_cp);
    std::string bestand = Anzahl(static_cast<long long>(n.Aktivitaeten.size()), "Aktivität"_cp, "Aktivitäten"_cp);
    // front() needs at least one activity, so an empty plan shows the bare count without a number
    // range.
    if (!n.Aktivitaeten.empty())
        bestand += ", jetzt Nr. " + std::to_string(n.Aktivitaeten.front().Nr) + " bis " +
                   std::to_string(n.Aktivitaeten[static_cast<std::size_t>(LetzteAktivitaet(n))].Nr);
    TextSchreiben(b, TextX, BestandY, MaskeNormal, bestand);
    TextSchreiben(b, TextX, AbY, MaskeNormal, "Neue Numerierung ab Nr.");
    TextSchreiben(b, TextX, SchrittY, MaskeNormal, "Schrittweite");
}

// One of the two number fields; Enter and Down give Fertig once it holds a
// number from 1 to 9999 (the value is then valid). Other exit codes as they come.
Feldende ZahlFeld(Planer& pl, int y, std::string& text, int& wert, std::string_view falsch) {
    for (;;) {
        // The same string goes in on each round, so a refused entry is there again to be
        // corrected. Four characters are just enough for 9999.
        const Feldende status = FeldEingeben(pl, {FeldX, y, 4, Feldart::Ganzzahl, hilfethema::NeuNumerieren}, text);
        if (status != Feldende::Fertig && status != Feldende::Runter) return status;
        // The range is tested only once the text has been read as a number. The lower limit also
        // keeps out a step of 0, which would give all activities the same number.
        if (GanzzahlLesen(text, wert) && wert >= KleinsteNummer && wert <= GroessteNummer) {
            Hinweiszeile(pl);  // instead of an error shown before
            return Feldende::Fertig;
        }
        Fehler(pl.bildschirm, falsch);
    }
}

// Shows the new range and asks; false when it passes 9999 or is not wanted.
bool BereichBestaetigen(Planer& pl, int ab, int schritt) {
    Bildschirm& b = pl.bildschirm;
    const int anzahl = static_cast<int>(pl.netz.Aktivitaeten.size());
    // With 100 activities, a start of 100 and a step of 100, the last number would be 10000, one
    // past the limit, although both entries are valid by themselves.
    const std::int64_t letzte = LetzteNeueNummer(anzahl, ab, schritt);
    const std::string bereich = Cp437Text("Die Aktivitäten erhalten die Nummern "_cp) + std::to_string(ab) + " bis " +
                                std::to_string(letzte) + ".";
    // Padded to 70 columns, because the range of a declined round is still on this row and may be
    // longer.
    TextSchreiben(b, TextX, BereichY, MaskeNormal, LinksBuendig(bereich, 70));
    if (letzte > GroessteNummer) {
        Meldung(b, 1,
                std::string("Die letzte Nummer wäre "_cp) + std::to_string(letzte) +
                    Cp437Text(";\rhöher als 9999 geht es nicht.\rBitte kleiner beginnen oder kleinere Schritte."_cp));
        TextSchreiben(b, TextX, BereichY, MaskeNormal, std::string(70, ' '));  // the refused range is not the one used
        return false;
    }
    // Any answer other than J counts as a refusal and leads back to the first field.
    return Meldung(b, 2, "Neu numerieren?") == 'J';
}

// The line of the closing notice that tells what happens to the backups.
std::string SicherungenHinweis(std::size_t anzahl) {
    // The text brings its own leading \r, so it can be appended to the notice as it is; the empty
    // result adds no blank line.
    if (anzahl == 0) return {};
    if (anzahl == 1) return Cp437Text("\rDie Vergleichs-Sicherung wird beim Speichern mit umnumeriert."_cp);
    return "\r" + Cp437Text("Die "_cp) + std::to_string(anzahl) +
           Cp437Text(" Vergleichs-Sicherungen werden beim Speichern mit umnumeriert."_cp);
}

}  // namespace

void AktivitaetenNeuNumerieren(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    MaskeZeigen(pl);
    if (pl.netz.Aktivitaeten.empty()) {
        Meldung(b, 1, "Das Projekt hat noch keine Aktivitäten."_cp);
        StatuszeileLoeschen(b);
        return;
    }
    std::string abText = "10", schrittText = "10";
    // The step field is drawn here because its own input starts only after the first number is
    // accepted; otherwise its proposal would stay invisible until then.
    TextSchreiben(b, FeldX, SchrittY, MaskeNormal, schrittText);
    int ab = 10, schritt = 10;
    Hinweiszeile(pl);
    for (;;) {
        const Feldende erstes = ZahlFeld(pl, AbY, abText, ab, "Die erste Nummer muss zwischen 1 und 9999 liegen.");
        if (erstes == Feldende::Abbruch) break;
        if (erstes != Feldende::Fertig) continue;
        // Esc or Up in the step go back to the first number.
        if (ZahlFeld(pl, SchrittY, schrittText, schritt, "Die Schrittweite muss zwischen 1 und 9999 liegen.") !=
            Feldende::Fertig)
            continue;
        if (!BereichBestaetigen(pl, ab, schritt)) continue;
        int entfernt = 0;
        // A failure ends the screen instead of returning to the fields.
        if (!NummernNeuVergeben(pl, ab, schritt, &entfernt)) {
            Meldung(b, 1, "Die Aktivitäten wurden nicht neu numeriert."_cp);
            break;
        }
        std::string fertig = Cp437Text("Die Aktivitäten wurden neu numeriert."_cp);
        if (entfernt > 0)
            fertig += "\r" + std::to_string(entfernt) +
                      std::string(entfernt == 1 ? " Eintrag zu einer fehlenden Aktivität wurde entfernt."_cp
                                                : " Einträge zu fehlenden Aktivitäten wurden entfernt."_cp);
        // Counted after the renumbering, from the set in pl that waits for the next save; deleting
        // a backup takes its entry out again.
        fertig += SicherungenHinweis(pl.umnumerierteSicherungen.size());
        Meldung(b, 1, fertig);
        break;
    }
    StatuszeileLoeschen(b);
}

}  // namespace vq
