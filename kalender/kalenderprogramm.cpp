#include "kalender/kalenderprogramm.hpp"

#include "basis/kalenderordner.hpp"
#include "basis/landcodes.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/cursor.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kitstart.hpp"
#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "kalender/aenderungsdialog.hpp"
#include "kalender/jahresdialog.hpp"
#include "kalender/kalenderanzeige.hpp"
#include "kalender/kalenderaufbau.hpp"
#include "kalender/kern/feiertage.hpp"
#include "oberflaeche/meldungsdialog.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

bool MitTrenner(std::string_view pfad) { return !pfad.empty() && (pfad.back() == '\\' || pfad.back() == '/'); }

// The calendar directory of the command line, created when missing; a
// failure is shown and waits for a key, and the start goes on.
std::string VerzeichnisVorbereiten(Kalenderprogramm& kp, std::string verzeichnis) {
    if (verzeichnis.size() > 80) verzeichnis.resize(80);
    std::string ohneTrenner = verzeichnis;
    if (MitTrenner(ohneTrenner)) ohneTrenner.pop_back();
    if (!ohneTrenner.empty() && !VerzeichnisExistiert(ohneTrenner) && !VerzeichnisAnlegen(ohneTrenner)) {
        SchreibeZeile(kp.bild, NativerPfad(verzeichnis) + " kann nicht erzeugt werden");
        std::uint16_t scan = 0;
        std::uint8_t zeichen = 0;
        TasteLesen(kp.bild, scan, zeichen);
    }
    if (!verzeichnis.empty() && !MitTrenner(verzeichnis)) verzeichnis += '\\';
    return verzeichnis;
}

// Country and directory from the parameters: with a directory, a code that
// is none of the fifteen becomes the current country. Without one, the
// directory is the one the planner reads for the country: its folder in
// KALDIR, or KALDIR itself for another code.
void LandUndVerzeichnis(Kalenderprogramm& kp, const Kalenderparameter& par, const std::string& verzeichnis) {
    std::string land(1, 'D');
    if (par.MitLand()) {
        const std::string code = Grossbuchstaben(par.werte[0]).substr(0, 3);
        if (!par.MitVerzeichnis() || LandBekannt(code)) land = code;
    }
    kp.kal.Land = land;
    kp.landesordner = !par.MitVerzeichnis() && LandHatKalenderordner(land);
    kp.verzeichnis = par.MitVerzeichnis() ? verzeichnis : KalenderordnerFuerLand(kp.konf.KALDIR, land);
    kp.bild.KopfzeileZusatz = kp.kit.leiste.info = VerzeichnisKopf(kp);
}

// The end command: an unsaved calendar is offered for saving; when that
// save fails, the user decides whether to end anyway.
bool EndeBestaetigt(Kalenderprogramm& kp) {
    return SicherungPruefen(kp) || KalenderMeldung(kp, 2, "Kalender nicht gesichert!\rTrotzdem beenden?") == 'J';
}

// An end request cannot be asked "Sichern?": an unsaved calendar is saved.
// When that fails, a copy goes to the home or temporary directory and
// standard error tells where (the program then ends with exit code 1).
void BeimEndeSichern(Kalenderprogramm& kp) {
    Jahreskalender& k = kp.kal;
    if (k.Gesichert || k.Anzahl == 0 || k.JahrText.size() != 4) return;
    const std::string name = KalenderdateiName(kp.verzeichnis, k.JahrText);
    const std::string bytes = KalenderdateiBytes(&k.Tage[1], k.Anzahl);
    LandesordnerAnlegen(kp);  // as a save from the menu does; any other folder cannot be asked for now
    int fehler = 0;
    if (DateiSchreibenSicher(name, bytes, &fehler)) {
        k.Gesichert = true;
        return;
    }
    const std::string datei = KalenderdateiName("", k.JahrText);
    const std::string kopie = NotkopieSchreiben({{datei, bytes}});
    std::string text = "vq-kal: Der Kalender " + k.JahrText + " konnte beim Beenden nicht gesichert werden.\n" +
                       Cp437ZuUtf8(NativerPfad(name) + ": " + FehlerText(fehler)) + "\n";
    text += kopie.empty() ? std::string("Auch eine Kopie ließ sich nicht anlegen; die Änderungen sind verloren.\n")
                          : "Eine Kopie liegt in " + kopie + "/" + datei + "\n";
    EndfehlerMelden(text);
}

void Beenden(Kalenderprogramm& kp) {
    if (EndeAngefordert()) BeimEndeSichern(kp);
    Videospeicher& v = kp.bild.p.video;
    if (kp.arbeitsfenster.offen) FensterSchliessen(v, kp.arbeitsfenster);
    MenueleisteDeaktivieren(kp.kit);
    MauszeigerAus(kp.kit);
    Fenster(kp.bild, 1, 1, 80, 25);
    FlaecheFuellen(v, 1, 1, 80, 25, 0x07);
    v.textAttribut = 0x07;
    GeheZu(kp.bild, 1, 1);
    CursorNormal(kp.bild);
}

// A command of the menu that does not end the program; what it reports
// it has shown itself.
template <auto Aktion>
Kalenderbefehlsausgang Arbeiten(Kalenderprogramm& kp) {
    Aktion(kp);
    return {};
}

Kalenderbefehlsausgang Zeigen(Kalenderprogramm& kp) {
    KalenderAnzeigen(kp, false);
    return {};
}

// Loading and saving confirm on the status line what went through.
Kalenderbefehlsausgang Laden(Kalenderprogramm& kp) {
    if (KalenderLesen(kp)) return {"Kalender " + kp.kal.JahrText + " geladen"};
    return {};
}

Kalenderbefehlsausgang Speichern(Kalenderprogramm& kp) {
    if (KalenderSichern(kp)) return {"Kalender " + kp.kal.JahrText + " gespeichert"};
    return {};
}

Kalenderbefehlsausgang Ende(Kalenderprogramm& kp) { return {{}, EndeBestaetigt(kp)}; }

const Kalenderbefehlszeile Befehlszeilen[] = {
    {kalenderbefehl::Neu, "#Neu", " Kalender neu anlegen", false, true, Arbeiten<KalenderAufbauen>},
    {kalenderbefehl::Aendern, "#Ändern"_cp, " Kalender ändern", false, true, Arbeiten<KalenderAendern>},
    {kalenderbefehl::Laden, "#Laden", " Bereits vorhandenen Kalender einlesen", false, true, Laden},
    {kalenderbefehl::Speichern, "#Speichern", " Speichert den Kalender auf Platte", false, true, Speichern},
    {kalenderbefehl::Zeigen, "#Zeigen", " Zeigt eine Kalender-Übersicht"_cp, true, true, Zeigen},
    {kalenderbefehl::Drucken, "#Drucken", " Druckt eine Kalender-Übersicht"_cp, false, true, Arbeiten<KalenderDrucken>},
    {kalenderbefehl::Ende, "#Ende", " Beendet das Programm.", true, false, Ende},
};

Menuetabelle KalenderMenueAufbauen() {
    Menuetabelle t{{100, "#Kalender", " Kalender bearbeiten"}};
    for (const Kalenderbefehlszeile& z : Befehlszeilen) {
        if (z.trennlinieDavor) t.push_back({MenueTrennlinie, "", ""});
        t.push_back({static_cast<std::int16_t>(z.id), std::string(z.text), std::string(z.hilfe)});
    }
    t.push_back({MenueEnde, "", ""});
    return t;
}

}  // namespace

std::string VerzeichnisKopf(const Kalenderprogramm& kp) { return "Verzeichnis " + VerzeichnisAnzeige(kp.verzeichnis); }

std::span<const Kalenderbefehlszeile> KalenderBefehlstabelle() { return Befehlszeilen; }

const Kalenderbefehlszeile* KalenderBefehl(int id) {
    for (const Kalenderbefehlszeile& z : Befehlszeilen)
        if (z.id == id) return &z;
    return nullptr;
}

const Menuetabelle& KalenderMenue() {
    static const Menuetabelle tabelle = KalenderMenueAufbauen();
    return tabelle;
}

std::uint8_t KalenderMeldung(Kalenderprogramm& kp, int art, std::string_view text, int dx, int dy) {
    std::vector<std::string> zeilen;
    for (;;) {
        const std::size_t cr = text.find('\r');
        zeilen.emplace_back(text.substr(0, cr));
        if (cr == std::string_view::npos) break;
        text.remove_prefix(cr + 1);
    }
    return MeldungsDialog(kp.kit, zeilen, art, dx, dy);
}

Melder KalenderMelder(Kalenderprogramm& kp) {
    return [&kp](int art, std::string_view text) { return KalenderMeldung(kp, art, text); };
}

void KalenderText(Kalenderprogramm& kp, int x, int y, std::string_view text) {
    TextSchreiben(kp.bild, x, y, kp.bild.p.video.textAttribut, text);
}

Feldende FeldBearbeiten(Kalenderprogramm& kp, const Feld& f, std::string& text, Feldstart start) {
    for (;;) {
        const Feldende ende = FeldBearbeiten(kp.bild, f, text, start);
        if (ende != Feldende::F1) return ende;
    }
}

void ArbeitsmodusBeginnen(Kalenderprogramm& kp) {
    MenueleisteDeaktivieren(kp.kit);
    MauszeigerAus(kp.kit);
    if (!kp.arbeitsfenster.offen) FensterOeffnen(kp.bild.p.video, kp.arbeitsfenster, 1, 1, 80, 25, 0x0F);
    Fenster(kp.bild, 1, 1, 80, 25);
    CursorNormal(kp.bild);
}

void ArbeitsmodusBeenden(Kalenderprogramm& kp) {
    kp.bild.p.video.cursorform = Cursorform::Versteckt;
    Fenster(kp.bild, 1, 1, 80, 25);
    // The menu bar covers the header line: no clock over it.
    kp.bild.KopfzeileAktiv = false;
    MauszeigerEin(kp.kit);
    MenueleisteAktivieren(kp.kit);
    StatuszeileFuellen(kp.kit);
}

bool KalenderprogrammVorbereiten(Kalenderprogramm& kp, const Kalenderparameter& par) {
    BildschirmInit(kp.bild);
    kp.kal.JahrText.clear();
    // A start that ends for want of SYSTEM.VQ leaves no new directory behind.
    if (!KonfigurationLesen(kp.bild, kp.konf)) return false;
    std::string verzeichnis;
    if (par.MitVerzeichnis()) verzeichnis = VerzeichnisVorbereiten(kp, par.werte[1]);
    kp.drucker.ZielSetzen(kp.konf.DRPORT);
    KitMitKonfigurationStarten(kp.bild, kp.kit, kp.konf);
    // The clock of the header line runs in the kit's dialogs too; over the
    // menu bar there is none (the header line is not shown then).
    kp.kit.sekundenTakt = [&kp] {
        if (kp.bild.KopfzeileAktiv) UhrAnzeigen(kp.bild);
    };
    LandUndVerzeichnis(kp, par, verzeichnis);

    kp.kal.Gesichert = true;
    kp.kal.Jahr = 0;
    kp.bild.Kopfzeile = std::string(59, ' ');
    Fenster(kp.bild, 1, 1, 80, 25);
    FensterLoeschen(kp.bild);
    KalenderText(kp, 70, 2, "Land: " + kp.kal.Land);
    // Registered before the year's build, whose end of work mode shows the bar.
    MenueleisteAufbauen(kp.kit.leiste, KalenderMenue());
    if (par.MitJahr()) {
        kp.startjahr = par.werte[2].substr(0, 4);
        kp.startjahrOffen = true;
        ArbeitsmodusBeginnen(kp);
        KalenderAufbauen(kp);
        kp.startjahrOffen = false;
        ArbeitsmodusBeenden(kp);
    }
    MenueleisteAktivieren(kp.kit);
    StatuszeileFuellen(kp.kit);
    MauszeigerEin(kp.kit);
    return true;
}

bool KalenderbefehlAusfuehren(Kalenderprogramm& kp, int befehl) {
    const Kalenderbefehlszeile* zeile = KalenderBefehl(befehl);
    if (zeile == nullptr || !zeile->arbeitsmodus) return false;
    ArbeitsmodusBeginnen(kp);
    const std::string hinweis = zeile->aktion(kp).hinweis;
    ArbeitsmodusBeenden(kp);
    kp.hinweisSteht = !hinweis.empty();
    if (kp.hinweisSteht) Hinweis(kp.bild, hinweis);
    return true;
}

void KalenderprogrammAusfuehren(Kalenderprogramm& kp) {
    for (;;) {
        if (EndeAngefordert()) break;
        if (!kp.hinweisSteht) TextEinsetzen(kp.bild, 1, 25, "[F10] oder [Alt] = Menü"_cp);
        const Ereignis e = NaechstesKitEreignis(kp.kit);
        // The notice stays until the next input.
        if (kp.hinweisSteht) StatuszeileFuellen(kp.kit);
        kp.hinweisSteht = false;
        if (e.art != Ereignis::Art::Menuebefehl) continue;
        const Kalenderbefehlszeile* zeile = KalenderBefehl(e.kommando);
        if (zeile == nullptr) continue;
        if (zeile->arbeitsmodus) KalenderbefehlAusfuehren(kp, e.kommando);
        else if (zeile->aktion(kp).programmEnde) break;
    }
    Beenden(kp);
}

}  // namespace vq
