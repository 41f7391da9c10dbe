#include "planer/rahmen/terminlistenlauf.hpp"

#include <algorithm>
#include <ostream>

#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/kalenderueberschreitung.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/termine.hpp"
#include "planer/kern/terminliste.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr std::string_view Name = "vq-plan: ";

// The core's notices as lines on standard error; questions are answered N.
class Fehlerkanal : public Meldekanal {
public:
    explicit Fehlerkanal(std::ostream& fehler) : fehler_(fehler) {}
    std::uint8_t Meldung(int, std::string_view text) override {
        Zeile(text);
        return 'N';
    }
    void Fehler(std::string_view text) override { Zeile(text); }
    void Zeile(std::string_view text) {
        std::string zeile(text);
        std::replace(zeile.begin(), zeile.end(), '\r', ' ');
        fehler_ << FehlerzeilenUtf8(Name, zeile);
    }

private:
    std::ostream& fehler_;
};

struct Aufruf {
    std::string projekt;
    bool csv = false;
};

bool AufrufLesen(const std::vector<std::string>& parameter, Aufruf& a) {
    bool schalter = false;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        if (parameter[i] == CsvSchalter && !a.csv) {
            a.csv = true;
        } else if (parameter[i] == TerminlisteSchalter && !schalter && i + 1 < parameter.size()) {
            schalter = true;
            a.projekt = Grossbuchstaben(parameter[++i]);
        } else {
            return false;
        }
    }
    return schalter && ProjektnummerGueltig(a.projekt);
}

// The project and its calendar; false after the message.
bool Laden(Plandaten& pl, const std::string& nummer, Fehlerkanal& kanal) {
    pl.Projektnummer = nummer;
    ProjektdateinamenSetzen(pl);
    if (!ProjektVorhanden(pl) && !DateiExistiert(pl.Aktivitaetendatei)) {
        kanal.Zeile("Projekt " + nummer + " nicht gefunden (" + NativerPfad(Projektstammdateiname(pl)) + ", " +
                    NativerPfad(pl.Aktivitaetendatei) + ")");
        return false;
    }
    if (!ProjektLaden(pl, nummer, Zugriff::Lesen)) return false;  // reads only: no lock
    // Without master data the calendar is the one of the site's country (FTLAND).
    if (OhneEndLeerzeichen(pl.LandVorgabe).empty()) pl.LandVorgabe = pl.StandardLand;
    KalenderverzeichnisBestimmen(pl);
    if (pl.VonJahrVorschlag.empty() || !NurZiffern(pl.VonJahrVorschlag)) {
        kanal.Zeile("Projekt " + nummer + ": keine Kalenderjahre (weder Stammdaten noch Datumsvorgaben)");
        return false;
    }
    std::string problem, grund;
    switch (KalenderjahreLesen(pl, std::stoi(pl.VonJahrVorschlag), pl.BisJahrVorschlag, problem, grund)) {
        case Jahrladen::Fertig: return true;
        case Jahrladen::DateiFehlt: kanal.Zeile("Kalender-Datei " + NativerPfad(problem) + " nicht gefunden"); break;
        case Jahrladen::Unlesbar:
            kanal.Zeile("Kalender-Datei " + NativerPfad(problem) + " kann nicht gelesen werden: " + grund);
            break;
        case Jahrladen::Beschaedigt:
            kanal.Zeile(Cp437Text("Kalender-Datei "_cp) + NativerPfad(problem) + Cp437Text(" ist beschädigt: "_cp) + grund);
            break;
        case Jahrladen::JahrFalsch: kanal.Zeile("Falsches Kalenderjahr: " + problem); break;
    }
    return false;
}

// The schedule; false after the message with its reason.
bool Berechnen(Plandaten& pl, Fehlerkanal& kanal) {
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
    kanal.Zeile(Cp437Text("Die Berechnung ist nicht möglich. Prüfen Sie Vorgängerzuordnung oder Anzahl der Aktivitäten."_cp));
    return false;
}

// Dates outside the loaded calendar: the years missing and the activities
// concerned. True when there are any (the CSV then has empty date cells).
bool KalenderMelden(const Plandaten& pl, Fehlerkanal& kanal) {
    const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
    if (!u.Vorhanden()) return false;
    kanal.Zeile(UeberschreitungText(u));
    kanal.Zeile("betrifft " + UeberschreitungAktivitaeten(u));
    return true;
}

// The output in UTF-8, lines ending in LF.
std::string Ausgabe(const Plandaten& pl, bool csv, const std::vector<std::string>& firmen, const Zeitpunkt& heute) {
    std::vector<std::string> zeilen;
    if (csv) {
        zeilen.reserve(pl.netz.Terminfolge.size() + 1);
        zeilen.emplace_back(CsvKopf);
        for (std::size_t k = 0; k < pl.netz.Terminfolge.size(); ++k) zeilen.push_back(CsvZeile(pl, TerminzeileAn(pl, k)));
    } else {
        zeilen = Dateizeilen(Terminlistenbericht(pl), firmen, DatumText(heute));
    }
    std::string text;
    text.reserve(zeilen.size() * 100);
    for (const std::string& z : zeilen) {
        text += Cp437ZuUtf8(z);
        text += '\n';
    }
    return text;
}

}  // namespace

bool TerminlistenAufruf(const std::vector<std::string>& parameter) {
    return std::any_of(parameter.begin(), parameter.end(),
                       [](const std::string& p) { return p == TerminlisteSchalter || p == CsvSchalter; });
}

int TerminlisteLaufen(const std::vector<std::string>& parameter, const Zeitpunkt& heute, std::ostream& aus,
                      std::ostream& fehler) {
    Aufruf aufruf;
    if (!AufrufLesen(parameter, aufruf)) {
        fehler << TerminlisteAufruf << '\n';
        return 2;
    }
    Fehlerkanal kanal(fehler);
    std::string system, grund;
    if (!KonfigurationsdateiLesen(system, grund)) {
        kanal.Zeile(grund);
        return 1;
    }
    Plandaten pl(kanal);
    KonfigurationAuswerten(pl.konfiguration, system, false);
    PlanerZustandSetzen(pl);
    KalenderTabellenAnlegen(pl);
    if (!Laden(pl, aufruf.projekt, kanal) || !Berechnen(pl, kanal)) return 1;
    aus << Ausgabe(pl, aufruf.csv, FirmenzeilenAuswerten(system), heute);
    aus.flush();
    if (!aus) {
        kanal.Zeile("Die Ausgabe konnte nicht geschrieben werden.");
        return 1;
    }
    return KalenderMelden(pl, kanal) && aufruf.csv ? 1 : 0;
}

}  // namespace vq
