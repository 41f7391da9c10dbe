/*
 * Provides the steps of a run without a screen, and the channel that carries notices to an error
 * stream. StapelStarten comes first because it fills the configuration and tables in pl;
 * StapelProjektLaden then brings in project and calendar, and StapelBerechnen works out the
 * schedule from them. A step that fails returns false, and the run should go no further.
 */
#include "planer/rahmen/stapellauf.hpp"

#include <algorithm>
#include <ostream>

#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {
constexpr std::string_view Name = "vq-plan: ";
}

// The kind is ignored, so plain notices get 'N' too; nobody is there to press a key.
std::uint8_t Stapelkanal::Meldung(int, std::string_view text) {
    Zeile(text);
    return 'N';
}

void Stapelkanal::Fehler(std::string_view text) { Zeile(text); }

void Stapelkanal::Zeile(std::string_view text) {
    std::string zeile(text);
    std::replace(zeile.begin(), zeile.end(), '\r', ' ');
    fehler_ << FehlerzeilenUtf8(Name, zeile);
}

// Skips the CP437 conversion of Zeile, which would garble umlauts that are UTF-8 already.
void Stapelkanal::Utf8Zeile(std::string_view text) {
    std::string zeile(text);
    std::replace(zeile.begin(), zeile.end(), '\r', ' ');
    fehler_ << Name << zeile << '\n';
}

bool StapelStarten(Plandaten& pl, std::string& system, Stapelkanal& kanal) {
    std::string grund;
    if (!KonfigurationsdateiLesen(system, grund)) {
        kanal.Zeile(grund);
        return false;
    }
    // `system` stays with the caller as well, because more is read from it later, such as the
    // company lines of the date list.
    KonfigurationAuswerten(pl.konfiguration, system, false);
    PlanerZustandSetzen(pl);
    KalenderTabellenAnlegen(pl);
    return true;
}

bool StapelProjektLaden(Plandaten& pl, const std::string& nummer, bool mitKalender, Stapelkanal& kanal) {
    pl.Projektnummer = nummer;
    // The file names depend on the number, so they are set after it and before the checks that use
    // them.
    ProjektdateinamenSetzen(pl);
    // Either file is enough for the project to count as found; the message names both because both
    // are missing.
    if (!ProjektVorhanden(pl) && !DateiExistiert(pl.Aktivitaetendatei)) {
        kanal.Zeile("Projekt " + nummer + " nicht gefunden (" + NativerPfad(Projektstammdateiname(pl)) + ", " +
                    NativerPfad(pl.Aktivitaetendatei) + ")");
        return false;
    }
    if (!ProjektLaden(pl, nummer, Zugriff::Lesen)) return false;  // reads only: no lock
    if (!mitKalender) return true;
    // Without master data the calendar is the one of the site's country (FTLAND).
    if (OhneEndLeerzeichen(pl.LandVorgabe).empty()) pl.LandVorgabe = pl.StandardLand;
    KalenderverzeichnisBestimmen(pl);
    // This check also protects std::stoi below, which throws on text without a number.
    if (pl.VonJahrVorschlag.empty() || !NurZiffern(pl.VonJahrVorschlag)) {
        kanal.Zeile("Projekt " + nummer + ": keine Kalenderjahre (weder Stammdaten noch Datumsvorgaben)");
        return false;
    }
    std::string problem, grund;
    // `problem` holds a file name or, for JahrFalsch, the year itself. `grund` is used only for an
    // unreadable or damaged file.
    switch (KalenderjahreLesen(pl, std::stoi(pl.VonJahrVorschlag), pl.BisJahrVorschlag, problem, grund)) {
        case Jahrladen::Fertig: return true;
        case Jahrladen::DateiFehlt: kanal.Zeile("Kalender-Datei " + NativerPfad(problem) + " nicht gefunden"); break;
        case Jahrladen::Unlesbar:
            kanal.Zeile("Kalender-Datei " + NativerPfad(problem) + " kann nicht gelesen werden: " + grund);
            break;
        case Jahrladen::Beschaedigt:
            kanal.Zeile(Cp437Text("Kalender-Datei "_cp) + NativerPfad(problem) + Cp437Text(" ist beschädigt: "_cp) +
                        grund);
            break;
        case Jahrladen::JahrFalsch: kanal.Zeile("Falsches Kalenderjahr: " + problem); break;
    }
    return false;
}

bool StapelBerechnen(Plandaten& pl, Stapelkanal& kanal) {
    // The two known obstacles are tested before the calculation so that each gets its own message.
    // What only the calculation can find shows afterwards in BerechnungMoeglich.
    if (pl.netz.Aktivitaeten.empty()) {
        kanal.Zeile(Cp437Text("Die Berechnung ist nicht möglich: das Projekt hat keine Aktivitäten."_cp));
        return false;
    }
    if (pl.netz.DatumVorgaben.empty()) {
        kanal.Zeile(Cp437Text("Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!"_cp));
        return false;
    }
    TermineBerechnen(pl);
    if (pl.netz.BerechnungMoeglich) return true;
    kanal.Zeile(
        Cp437Text("Die Berechnung ist nicht möglich. Prüfen Sie Vorgängerzuordnung oder Anzahl der Aktivitäten."_cp));
    return false;
}

}  // namespace vq
