#include "planer/masken/sicherungsmasken.hpp"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/druckerbereit.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/feld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "oberflaeche/dateiauswahl.hpp"
#include "planer/kern/listenbericht.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/zeitverschiebungen.hpp"
#include "planer/masken/berichtsausgabe.hpp"
#include "planer/masken/terminvorlauf.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Normal = 15;
constexpr std::uint8_t Feldfarbe = 0x70;
constexpr int SeitenzeilenBildschirm = 19;  // report lines on the screen before each pause
constexpr int DateiNichtGefunden = 2;       // the search's code for a name it does not find
constexpr std::uint8_t AlleAttribute = AttrVersteckt | AttrSystem | AttrVerzeichnis;

void Seite(Bildschirm& b, std::string_view kopfzeile) {
    b.Kopfzeile = std::string(kopfzeile);
    ArbeitsflaecheLoeschen(b);
    AttributWeiss(b);
}

// An error line that stays until a key is pressed: the menu's status line
// would replace it at once.
void FehlerZeigen(Bildschirm& b, std::string_view text) {
    Fehler(b, text);
    TasteHolen(b);
    StatuszeileLoeschen(b);
}

// The checks before a backup or the report: a date constraint and a
// schedule (calculated first when it is out of date).
bool TermineVorhanden(Planer& pl) { return DatumVorgabeVorhanden(pl) && TermineBereit(pl); }

// --- create --------------------------------------------------------------------------

void SicherungAnlegen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    const std::vector<Sicherung> vorhandene = SicherungenSuchen(pl, pl.Projektnummer);
    if (vorhandene.empty()) SchreibeZeile(b, "Keine alte Sicherung gefunden.");
    else
        SchreibeZeile(
            b, "Die letzte Sicherung hat den Namen " + NativerPfad(pl.konfiguration.NETDIR + vorhandene.back().name));
    const int nummer = NeueSicherungsnummer(vorhandene);
    if (nummer == KeineSicherungsnummer) {
        Meldung(b, 1,
                Cp437Text("Es gibt schon eine Sicherung mit der höchsten Nummer 999.\r"
                          "Eine neue Sicherung ist erst möglich,\rwenn diese gelöscht ist."_cp));
        return;
    }
    SchreibeZeile(b, "");
    SchreibeZeile(b,
                  Cp437Text("Die neue Sicherung erhält den Namen "_cp) + NativerPfad(Sicherungsdateiname(pl, nummer)));
    if (SicherungSchreiben(pl, nummer)) BitteTaste(b);
}

// --- delete --------------------------------------------------------------------------

// Asks a project number at row 5 until it is well formed; false on Esc.
bool ProjektnummerErfragen(Bildschirm& b, std::string& nummer) {
    constexpr Feld f{14, 5, ProjektnummerLaenge, Feldart::Gross};
    TextSchreiben(b, 1, f.y, Normal, "Projekt-Nr.:");
    TextSchreiben(b, 1, 7, Normal, "Esc = Abbruch");
    for (;;) {
        FeldZeigen(b, f, Feldfarbe, nummer);
        b.p.video.textAttribut = Feldfarbe;
        const Feldende status = FeldBearbeiten(b, f, nummer);
        b.p.video.textAttribut = Normal;
        nummer = OhneEndLeerzeichen(nummer);
        if (status == Feldende::Abbruch) return false;
        if (status != Feldende::Fertig) continue;
        if (ProjektnummerGueltig(nummer)) return true;
        Fehler(b, "Falsches Zeichen: Nur \"A\" - \"Z\" und \"0\" - \"9\" erlaubt!"_cp);
    }
}

void GewaehlteLoeschen(Planer& pl, const std::string& name) {
    Bildschirm& b = pl.bildschirm;
    TextSchreiben(b, 1, 5, Normal, Cp437Text("Name der zu löschenden Sicherungsdatei: "_cp) + name);
    const std::string pfad = pl.konfiguration.NETDIR + name;
    Dateisuche suche;
    if (!suche.Erste(pfad, AlleAttribute)) {
        Fehler(b, "(" + std::to_string(DateiNichtGefunden) + ") Datei nicht gefunden");
        return;
    }
    const std::uint32_t zeit = suche.Eintrag().datumZeit;
    TextSchreiben(b, 1, 6, Normal, "Erstellt am " + SicherungsDatum(zeit) + " um " + SicherungsUhrzeit(zeit) + " Uhr");
    if (Grossbuchstabe(Abfrage(b, "Datei löschen?"_cp)) != 'J') {
        Achtung(b, "Datei wird   n i c h t   gelöscht! "_cp);
        return;
    }
    Achtung(b, "Datei wird   g e l ö s c h t ! "_cp);
    int fehler = 0;
    if (!DateiLoeschen(pfad, &fehler)) Fehler(b, "Nicht gelöscht: " + FehlerText(fehler));
    else pl.umnumerierteSicherungen.erase(pfad);  // the next save must not bring it back
}

// --- the time-shift report ------------------------------------------------------------

// The largest backup the report reads: one record per activity a project
// can hold, and an incomplete last one.
constexpr std::size_t SicherungHoechstgroesse = HoechstensAktivitaeten * SicherungSatzlaenge + SicherungSatzlaenge - 1;

// Why a backup cannot be read, for the error line: missing, or its name and
// the reason (a directory, a FIFO, too large, no permission, ...).
std::string SicherungNichtLesbar(const Sicherung& s, int fehler) {
    if (fehler == ENOENT) return "Sicherungsdatei nicht gefunden";
    return "Sicherungsdatei " + s.name + ": " + FehlerText(fehler);
}

// Reads a backup's records; false when it cannot be read, with the reason
// in grund. A last record that is incomplete is named in a notice and left out.
bool SicherungLesen(Planer& pl, const Sicherung& s, std::vector<Sicherungssatz>& saetze, std::string& grund) {
    const std::string pfad = pl.konfiguration.NETDIR + s.name;
    std::string bytes;
    int fehler = 0;
    if (!DateiLesen(pfad, bytes, &fehler, SicherungHoechstgroesse)) {
        grund = SicherungNichtLesbar(s, fehler);
        return false;
    }
    saetze = SicherungssaetzeAus(bytes);
    if (bytes.size() % SicherungSatzlaenge != 0)
        Meldung(pl.bildschirm, 1,
                "Datei " + NativerPfad(pfad) +
                    Cp437Text("\rendet mit einem unvollständigen Datensatz;\rer wird nicht verglichen."_cp));
    return true;
}

bool VergleichLesen(Planer& pl, const Sicherung& neu, const Sicherung& alt, std::vector<Verschiebung>& zeilen,
                    std::string& grund) {
    std::vector<Sicherungssatz> neuSaetze, altSaetze;
    if (!SicherungLesen(pl, neu, neuSaetze, grund) || !SicherungLesen(pl, alt, altSaetze, grund)) return false;
    zeilen = ZeitverschiebungenErmitteln(neuSaetze, altSaetze);
    return true;
}

void AufBildschirm(Planer& pl, const Sicherung& neu, const Sicherung& alt) {
    Bildschirm& b = pl.bildschirm;
    ArbeitsflaecheLoeschen(b);
    GeheZu(b, 1, 2);
    for (const std::string& z :
         VerschiebungBildschirmkopf(Sicherungszeitpunkt(neu.datumZeit), Sicherungszeitpunkt(alt.datumZeit)))
        SchreibeZeile(b, z);
    Fenster(b, 1, 5, 80, 24);
    std::vector<Verschiebung> zeilen;
    std::string grund;
    if (VergleichLesen(pl, neu, alt, zeilen, grund)) {
        int zaehler = 0;
        for (const Verschiebung& v : zeilen) {
            if (zaehler >= SeitenzeilenBildschirm) {
                BitteTaste(b);
                zaehler = 0;
            }
            SchreibeZeile(b, Bildschirmzeile(v));
            ++zaehler;
        }
        BitteTaste(b);
    } else {
        FehlerZeigen(b, grund);
    }
    Fenster(b, 1, 1, 80, 25);
}

// Printer kind "0": the report as a text file, in the screen's layout under
// the title line, the rule and the project line.
void InDatei(Planer& pl, const Sicherung& neu, const Sicherung& alt) {
    std::vector<Verschiebung> zeilen;
    std::string grund;
    if (!VergleichLesen(pl, neu, alt, zeilen, grund)) return FehlerZeigen(pl.bildschirm, grund);
    std::vector<std::string> text{TitelZeile(VerschiebungTitel, DatumHeute(pl.bildschirm), 1), Trennlinie(false),
                                  Projektzeile(pl, false)};
    for (std::string& z :
         VerschiebungBildschirmkopf(Sicherungszeitpunkt(neu.datumZeit), Sicherungszeitpunkt(alt.datumZeit)))
        text.push_back(std::move(z));
    for (const Verschiebung& v : zeilen) text.push_back(Bildschirmzeile(v));
    TextdateiErstellen(pl, Verschiebungsdateiname(pl), text);
}

void AufDrucker(Planer& pl, const Sicherung& neu, const Sicherung& alt) {
    if (pl.konfiguration.DruckerArt == '0') return InDatei(pl, neu, alt);
    if (!DruckerBereit(pl.bildschirm, pl.drucker, pl.konfiguration.LaserDrucker)) return;
    pl.drucker.AuftragSetzen(pl.konfiguration.Druckervariante, pl.Projektnummer, "Zeitverschiebungen");
    Portsenke senke(pl.drucker);
    Berichtsdruck d(senke);
    BerichtsdruckEinrichten(pl, d);
    Seitenvorschub(d);
    d.SeitenZeilen = VerschiebungSeitenZeilen;
    d.Kopfzeilen.resize(1);
    BerichtTitel(d, d.Kopfzeilen[0], VerschiebungTitel);
    for (std::string& z :
         VerschiebungDruckkopf(pl, Sicherungszeitpunkt(neu.datumZeit), Sicherungszeitpunkt(alt.datumZeit)))
        d.Kopfzeilen.push_back(std::move(z));
    d.Kopfzeilenanzahl = static_cast<int>(d.Kopfzeilen.size());
    // The lines are read first, so that the pitch fits the widest of them.
    std::vector<Verschiebung> zeilen;
    std::string grund;
    const bool gelesen = VergleichLesen(pl, neu, alt, zeilen, grund);
    std::vector<std::string> druckzeilen;
    std::size_t breite = 0;
    for (const std::string& z : d.Kopfzeilen) breite = std::max(breite, z.size());
    for (const Verschiebung& v : zeilen) breite = std::max(breite, druckzeilen.emplace_back(Druckzeile(v)).size());
    BerichtsdichteSetzen(pl, d, static_cast<std::int32_t>(breite));
    BerichtKopf(d);
    for (const std::string& z : druckzeilen) BerichtZeile(d, z);
    // The page ends with a form feed also when a backup could not be read.
    BerichtEnde(d);
    DruckAbschliessen(pl, d);
    if (!gelesen) FehlerZeigen(pl.bildschirm, grund);
}

}  // namespace

void SicherungErstellen(Planer& pl) {
    Seite(pl.bildschirm, "Erstellen einer Sicherung");
    GeheZu(pl.bildschirm, 1, 5);
    if (TermineVorhanden(pl)) SicherungAnlegen(pl);
}

void SicherungLoeschen(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    Bildschirm& b = pl.bildschirm;
    Seite(b, "Löschen einer Sicherung"_cp);
    if (pl.Projektnummer.empty()) {
        std::string nummer;
        if (!ProjektnummerErfragen(b, nummer)) return;
        // Stored only once the number is well formed; Esc has left above without touching
        // Projektnummer. The page is then drawn afresh to remove the prompt.
        pl.Projektnummer = nummer;
        Seite(b, "Löschen einer Sicherung"_cp);
    }
    const std::vector<Sicherung> sicherungen = SicherungenSuchen(pl, pl.Projektnummer);
    std::vector<std::string> namen;
    // Only files with the archive attribute are offered for deletion; the time-shift report takes
    // its backups from the same search without this filter.
    for (const Sicherung& s : sicherungen)
        if ((s.attribut & AttrArchiv) != 0) namen.push_back(s.name);
    const std::string gewaehlt =
        namen.empty() ? std::string() : DateiAuswahl(pp.kit, namen, "Sicherungsdatei löschen"_cp);
    // The empty list is reported first, so "nothing chosen" refers to a list that was really
    // shown. There empty() has to precede back(), which is undefined for an empty string.
    if (namen.empty()) TextSchreiben(b, 1, 5, Normal, "Keine Sicherungsdatei gefunden");
    else if (gewaehlt.empty() || gewaehlt.back() == '?') TextSchreiben(b, 1, 5, Normal, "Keine Datei ausgewählt"_cp);
    else GewaehlteLoeschen(pl, gewaehlt);
    BitteTaste(b);
}

void ZeitverschiebungenZeigen(Planer& pl, char ausgabe) {
    Bildschirm& b = pl.bildschirm;
    Seite(b, "Protokoll Zeitverschiebungen");
    GeheZu(b, 1, 5);
    if (!TermineVorhanden(pl)) return;
    const std::vector<Sicherung> s = SicherungenSuchen(pl, pl.Projektnummer);
    if (s.empty()) return FehlerZeigen(b, "Keine Sicherungsdatei gefunden");
    if (s.size() == 1)
        return FehlerZeigen(
            b, "Nur eine Sicherungsdatei gefunden: " + s[0].name + " vom " + SicherungsDatum(s[0].datumZeit));
    const Sicherung& neu = s[s.size() - 1];
    const Sicherung& alt = s[s.size() - 2];
    if (ausgabe == AusgabeBildschirm) AufBildschirm(pl, neu, alt);
    else AufDrucker(pl, neu, alt);
}

}  // namespace vq
