/*
 * Runs the year dialog and moves one year's calendar between memory and its file. Loading passes
 * through JahrEingeben, JahrSperren, the read and its check, and ends in JahrUebernehmen; saving
 * takes the same lock if none belongs to the year yet, then compares the file with the state
 * remembered at the last load, build or save. The steps share kp.sperre, kp.nurLesen and
 * kp.geladenerStand, which have to describe the same year as kp.kal. A step that fails or is
 * cancelled returns false, and the callers stop there.
 */
#include "kalender/jahresdialog.hpp"

#include <algorithm>
#include <cerrno>

#include "basis/kalenderdatei.hpp"
#include "basis/zielverzeichnis.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "kalender/kern/jahrtext.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

// Shared by the field and JahrZeigen, so that typed and completed text cover the same cells.
constexpr int JahrSpalte = 48;
constexpr Feld Jahrfeld{JahrSpalte, 2, 4, Feldart::Ganzzahl};  // the year, on the full screen

// Drops blanks at any place, not just at the ends: "9 5" becomes "95", which JahrtextErgaenzen can
// complete because it then has exactly two characters.
std::string OhneLeerzeichen(std::string_view text) {
    std::string s(text);
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

void JahrZeigen(Kalenderprogramm& kp, const std::string& text) {
    KalenderText(kp, JahrSpalte, 2, LinksBuendig(text, 4));
}

// Step 3 of the dialog: the text of the command line once, else the field.
bool JahrErfassen(Kalenderprogramm& kp, std::string& text, bool& ausKommandozeile) {
    // Tells the caller where the text came from, since a year from the command line is not
    // confirmed with "Eingaben OK?".
    ausKommandozeile = kp.startjahrOffen;
    if (kp.startjahrOffen) {
        // Cleared before the text is checked: if the year turns out wrong, the next pass of
        // JahrEingeben opens the field instead of taking the same text again without end.
        kp.startjahrOffen = false;
        text = kp.startjahr;
        JahrZeigen(kp, text);
        return true;
    }
    JahrZeigen(kp, text);
    const Feldende status = FeldBearbeiten(kp, Jahrfeld, text);
    return status == Feldende::Fertig;
}

// The calendar directory before a save: the country's folder in an existing
// KALDIR is created as it is; any other missing directory is offered.
bool KalenderordnerBereit(Kalenderprogramm& kp, std::string_view dateiname) {
    // The question of ZielverzeichnisBereit is reached only when no country folder applies, KALDIR
    // is missing or the folder could not be created.
    return LandesordnerAnlegen(kp) || ZielverzeichnisBereit(KalenderMelder(kp), dateiname);
}

}  // namespace

bool LandesordnerAnlegen(Kalenderprogramm& kp) {
    // The order matters: without KALDIR the creation is not tried and the result is false, which
    // leaves the missing directory to the caller.
    return kp.landesordner && VerzeichnisExistiert(kp.konf.KALDIR) && VerzeichnisAnlegen(kp.verzeichnis);
}

bool SicherungPruefen(Kalenderprogramm& kp) {
    bool gesichert = true;
    if (!kp.kal.Gesichert) {
        const std::string frage = "Kalender " + kp.kal.JahrText + " nicht gesichert!\rSichern?";
        // Any answer but J leaves gesichert true, so the caller goes on and may replace the
        // unsaved calendar.
        if (KalenderMeldung(kp, 2, frage) == 'J') {
            // KalenderSichern sets its own title and draws on the work area; both are put back so
            // that the interrupted dialog can continue on an empty area.
            const std::string titel = kp.bild.Kopfzeile;
            gesichert = KalenderSichern(kp);
            kp.bild.Kopfzeile = titel;
            ArbeitsflaecheLoeschen(kp.bild);
        }
    }
    StatuszeileLoeschen(kp.bild);
    return gesichert;
}

bool JahrEingeben(Kalenderprogramm& kp, std::string& jahrText, std::int16_t& jahr) {
    // A failed save keeps the changed calendar instead of replacing it.
    if (!SicherungPruefen(kp)) return false;
    KalenderText(kp, 29, 2, "Kalender für Jahr "_cp);
    KalenderText(kp, 70, 2, "Land: " + kp.kal.Land);
    // The dialog works on a copy; jahrText is assigned only after the loop, so a cancel leaves the
    // caller's text as it was.
    std::string text = jahrText;
    for (;;) {
        bool ausKommandozeile = false;
        if (!JahrErfassen(kp, text, ausKommandozeile)) return false;
        // Completed and shown before the question, so the user confirms the full year: "95" typed
        // is seen as "1995".
        text = JahrtextErgaenzen(OhneLeerzeichen(text));
        JahrZeigen(kp, text);
        // Any answer but J returns to the field, which then starts with the completed text.
        if (!ausKommandozeile && KalenderMeldung(kp, 2, "Eingaben OK?") != 'J') continue;
        // An empty result means the year is accepted; the same call fills jahr for the caller.
        const std::string_view fehler = JahrtextFehler(text, jahr);
        if (fehler.empty()) break;
        Fehler(kp.bild, fehler);
    }
    jahrText = text;
    StatuszeileLoeschen(kp.bild);
    return true;
}

namespace {

std::string Sperrdatei(const std::string& kalenderdatei) {
    // The L goes behind the last dot: "KALENDER.95" gives "KALENDER.L95". The lock thus lies in
    // the same directory as the calendar.
    const auto punkt = kalenderdatei.rfind('.');
    return kalenderdatei.substr(0, punkt + 1) + "L" + kalenderdatei.substr(punkt + 1);
}

// True when the file is as it was loaded, built or saved, or the user
// agrees to replace what someone else wrote there.
bool UeberschreibenErlaubt(Kalenderprogramm& kp, const std::string& name) {
    if (!kp.geladenerStand) return true;
    const Dateistand jetzt = DateistandVon(name);
    // A missing file has nothing to lose. Something that is no normal file is not asked about
    // either; the write that follows deals with it and its failure is reported.
    if (jetzt == *kp.geladenerStand || !jetzt.vorhanden || !jetzt.normal) return true;
    return KalenderMeldung(
               kp, 2,
               "Kalender " + kp.kal.JahrText + " (" + NativerPfad(name) +
                   Cp437Text(")\rwurde seit dem Laden von anderer Seite geändert.\rTrotzdem überschreiben?"_cp)) == 'J';
}

}  // namespace

bool JahrSperren(Kalenderprogramm& kp, const std::string& jahrText, Jahrzugang& zugang) {
    const std::string sperrdatei = Sperrdatei(KalenderdateiName(kp.verzeichnis, jahrText));
    // Loading or building the year already in memory meets this program's own lock, which is kept
    // in use instead of being acquired a second time.
    zugang.schonGehalten = kp.sperre.Gehalten() && kp.sperre.Pfad() == NativerPfad(sperrdatei);
    if (zugang.schonGehalten) return true;
    const Sperrfrage frage = [&kp](int art, std::string_view text) { return KalenderMeldung(kp, art, text); };
    const Zugang z = SperreErwerben(zugang.sperre, sperrdatei, "Kalender " + jahrText, frage);
    // Looking only still counts as success here; the flag travels through JahrUebernehmen to
    // KalenderSichern, which then refuses to write.
    zugang.nurLesen = z == Zugang::NurAnsehen;
    return z != Zugang::Nicht;
}

void JahrUebernehmen(Kalenderprogramm& kp, const std::string& jahrText, Jahrzugang& zugang) {
    // With schonGehalten set, zugang.sperre was never filled; moving it would replace the held
    // lock with an empty one. kp.nurLesen stays valid for the same reason.
    if (!zugang.schonGehalten) {
        kp.sperre = std::move(zugang.sperre);
        kp.nurLesen = zugang.nurLesen;
    }
    kp.geladenerStand = DateistandVon(KalenderdateiName(kp.verzeichnis, jahrText));
}

bool KalenderSichern(Kalenderprogramm& kp) {
    kp.bild.Kopfzeile = " Kalender-Datei sichern";
    ArbeitsflaecheLoeschen(kp.bild);
    Jahreskalender& k = kp.kal;
    if (k.JahrText.empty()) {
        std::string text;
        std::int16_t jahr = 0;
        if (!JahrEingeben(kp, text, jahr)) return false;
        if (k.Anzahl == 0) {
            // Nothing built or loaded: an empty file would destroy the year's calendar.
            KalenderMeldung(kp, 1,
                            "Kein Kalender im Speicher:\rDatei " +
                                NativerPfad(KalenderdateiName(kp.verzeichnis, text)) + "\rwurde nicht geschrieben.");
            return false;
        }
        k.JahrText = text;
        k.Jahr = jahr;
    }
    const std::string name = KalenderdateiName(kp.verzeichnis, k.JahrText);
    if (!kp.geladenerStand) {  // a year set here, not loaded or built
        Jahrzugang zugang;
        if (!JahrSperren(kp, k.JahrText, zugang)) return false;
        JahrUebernehmen(kp, k.JahrText, zugang);
    }
    // Checked only now because JahrUebernehmen just above may have set the flag.
    if (kp.nurLesen) {
        KalenderMeldung(
            kp, 1,
            "Kalender " + k.JahrText + Cp437Text(" ist nur zum Ansehen geladen:\res wird nichts gespeichert."_cp));
        return false;
    }
    if (!KalenderordnerBereit(kp, name)) return false;
    if (!UeberschreibenErlaubt(kp, name)) return false;
    int fehler = 0;
    // Days are held from index 1 on; element 0 is not written.
    if (!DateiSchreibenSicher(name, KalenderdateiBytes(&k.Tage[1], k.Anzahl), &fehler)) {
        KalenderMeldung(kp, 1, NichtErzeugtText(name, fehler));
        return false;
    }
    // Without the new state the next save would take this program's own write for a change by
    // someone else.
    kp.geladenerStand = DateistandVon(name);
    k.Gesichert = true;
    return true;
}

std::string NichtErzeugtText(std::string_view name, int fehler) {
    std::string text = "Datei " + NativerPfad(name) + "\rkonnte nicht erzeugt werden.\r";
    if (fehler < FehlerKeineNormaleDatei) text += "Fehler-Code = " + std::to_string(fehler) + "\r";
    return text + FehlerText(fehler);
}

bool KalenderLesen(Kalenderprogramm& kp) {
    kp.bild.Kopfzeile = " Kalender-Datei lesen";
    ArbeitsflaecheLoeschen(kp.bild);
    std::string text = kp.kal.JahrText;
    std::int16_t jahr = 0;
    if (!JahrEingeben(kp, text, jahr)) return false;
    Jahrzugang zugang;
    // The new lock sits in the local zugang until the file has been accepted, so a failed read
    // leaves kp.sperre with the year in memory.
    if (!JahrSperren(kp, text, zugang)) return false;
    const std::string name = KalenderdateiName(kp.verzeichnis, text);
    std::string inhalt;
    int fehler = 0;
    if (!DateiLesen(name, inhalt, &fehler, KalenderdateiHoechstgroesse)) {
        // A file that is there but cannot be read is not reported missing.
        const std::string fehlt = fehler == ENOENT ? FehlendesVerzeichnis(name) : std::string();
        if (fehler != ENOENT)
            KalenderMeldung(kp, 1, "Datei " + NativerPfad(name) + "\rkann nicht gelesen werden: " + FehlerText(fehler));
        else
            KalenderMeldung(
                kp, 1,
                fehlt.empty() ? "Datei " + NativerPfad(name) + "\r nicht gefunden" : VerzeichnisFehltText(fehlt));
        return false;
    }
    // The whole content is checked before the first day is copied, so a damaged file cannot leave
    // a mixed calendar in memory.
    if (const std::string mangel = KalenderdateiMangel(inhalt, jahr); !mangel.empty()) {
        KalenderMeldung(
            kp, 1,
            "Datei " + NativerPfad(name) + std::string("\rist beschädigt und wird nicht geladen:\r"_cp) + mangel);
        return false;
    }
    const std::vector<Kalendertag> tage = KalenderdateiTage(inhalt);
    // Fills from index 1, as saving expects. Entries behind the copied days keep their old values:
    // 365 days loaded over 366 leave the former last one in place, so Anzahl is the limit for
    // readers.
    std::copy(tage.begin(), tage.end(), kp.kal.Tage.begin() + 1);
    kp.kal.Anzahl = static_cast<int>(tage.size());
    kp.kal.JahrText = text;
    kp.kal.Jahr = jahr;
    JahrUebernehmen(kp, text, zugang);
    return true;
}

}  // namespace vq
