/*
 * Sets up a workspace in one pass that can be repeated, since what is already there is kept and
 * only gaps are filled. ArbeitsbereichAuftrag turns the call's parameters into an order, and
 * ArbeitsbereichEinrichten carries it out. It creates the directory and changes into it, makes
 * sure of SYSTEM.VQ, evaluates that text, and then creates the directories and calendars it leads
 * to. The helpers share the current directory as hidden state: relative names such as SYSTEM.VQ
 * resolve correctly only after the change. Messages go out as UTF-8, so CP437 error texts are
 * converted on the way.
 */
#include "arbeitsbereich/arbeitsbereich.hpp"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "basis/kalenderdatei.hpp"
#include "basis/kalendertag.hpp"
#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "kalender/kern/feiertage.hpp"
#include "kalender/kern/ohnedialog.hpp"
#include "planer/kern/demoprojekt.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

// A path as a shell takes it: unchanged when it holds only characters
// without a meaning there (letters, digits, umlauts, "/._-+,:@%="), else
// in single quotes.
std::string FuerDieShell(const std::string& pfad) {
    // The test for empty is needed because all_of is true for an empty range, and an empty
    // argument must appear as '' in a shell. The cast to unsigned char keeps isalnum from getting
    // a negative value for bytes from 0x80 on.
    const bool einfach = !pfad.empty() && std::all_of(pfad.begin(), pfad.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || std::isalnum(b) || std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
    });
    if (einfach) return pfad;
    std::string text = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : pfad) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// A relative name, so SystemVqBereit must run after the change into the workspace.
constexpr std::string_view Systemdatei = "SYSTEM.VQ";
constexpr int Kalenderjahre = 3;  // this year and the next two

// Returns false so that a caller can report and fail in one statement.
bool Melden(std::ostream& fehler, const std::string& was, int nummer) {
    fehler << "vq-arbeitsbereich: " << was << ": " << Cp437ZuUtf8(FehlerText(nummer)) << '\n';
    return false;
}

// An empty name counts as ready, so a directory setting that is empty after evaluation creates
// nothing and is no error.
bool VerzeichnisBereit(const std::string& dosName, std::ostream& fehler) {
    int nummer = 0;
    if (dosName.empty() || VerzeichnisExistiert(dosName) || VerzeichnisAnlegen(dosName, &nummer)) return true;
    return Melden(fehler, "Verzeichnis " + NativerPfad(dosName) + " kann nicht angelegt werden", nummer);
}

// SYSTEM.VQ of the workspace, written from the sample when there is none.
bool SystemVqBereit(const std::string& land, std::string& inhalt, std::ostream& aus, std::ostream& fehler) {
    int nummer = 0;
    if (DateiExistiert(Systemdatei)) {
        if (DateiLesen(Systemdatei, inhalt, &nummer)) return true;
        return Melden(fehler, "Datei SYSTEM.VQ nicht lesbar", nummer);
    }
    // The text just written stays in inhalt, so the caller evaluates a new SYSTEM.VQ exactly as it
    // does one read from disk.
    inhalt = SystemVqFuer(land.empty() ? "D" : land);
    if (!DateiSchreibenSicher(Systemdatei, inhalt, &nummer))
        return Melden(fehler, "Datei SYSTEM.VQ kann nicht geschrieben werden", nummer);
    aus << "SYSTEM.VQ\n";
    return true;
}

// Why a calendar file that is there cannot serve its year (CP437), or empty.
std::string KalenderMangel(const std::string& name, int jahr) {
    std::string inhalt;
    int fehler = 0;
    if (!DateiLesen(name, inhalt, &fehler, KalenderdateiHoechstgroesse))
        return "kann nicht gelesen werden: " + FehlerText(fehler);
    const std::string mangel = KalenderdateiMangel(inhalt, jahr);
    return mangel.empty() ? std::string() : std::string("ist beschädigt: "_cp) + mangel;
}

// The calendars of a country that are still missing; a changed one stays,
// and one that is damaged stays too but is named (false then).
bool KalenderBereit(const std::string& kaldir, const std::string& land, int vonJahr, std::ostream& aus,
                    std::ostream& fehler) {
    const std::string verzeichnis = kaldir + land + "\\";
    bool alleGut = true;
    for (int jahr = vonJahr; jahr < vonJahr + Kalenderjahre; ++jahr) {
        const std::string jahrText = std::to_string(jahr);
        const std::string name = KalenderdateiName(verzeichnis, jahrText);
        if (DateiExistiert(name)) {
            // A damaged calendar does not end the loop, so one run names the damaged files of the
            // three years and still creates the missing ones. A calendar that cannot be created
            // ends it at once.
            if (const std::string mangel = KalenderMangel(name, jahr); !mangel.empty()) {
                fehler << ArbeitsbereichBeschreibung.name << ": Kalender-Datei " << Cp437ZuUtf8(NativerPfad(name))
                       << ' ' << Cp437ZuUtf8(mangel) << "; sie bleibt, wie sie ist\n";
                alleGut = false;
            }
            continue;
        }
        if (OhneDialogAusfuehren({land, verzeichnis, jahrText}, aus, fehler) != 0) return false;
    }
    return alleGut;
}

}  // namespace

// The list at the end repeats the options that ArbeitsbereichAuftrag evaluates; a new option
// belongs in the help text, in this list and in that loop.
const Programmbeschreibung ArbeitsbereichBeschreibung{
    "vq-arbeitsbereich",
    "Aufruf: vq-arbeitsbereich [--land LAND] [--demo] VERZEICHNIS\n"
    "Richtet einen Arbeitsbereich für vq-plan und vq-kal ein: das Verzeichnis, darin\n"
    "SYSTEM.VQ (aus dem kommentierten Muster), die Verzeichnisse, die SYSTEM.VQ nennt,\n"
    "und die Kalender des Landes für dieses und die beiden folgenden Jahre.\n"
    "Vorhandenes bleibt, wie es ist: eine eigene SYSTEM.VQ, geänderte Kalender, Projekte.\n"
    "\n"
    "  VERZEICHNIS  der Arbeitsbereich; wird angelegt, wenn es ihn nicht gibt\n"
    "  --land LAND  D, A, CH, L oder ein Bundesland: BAY, BW, BER, BRB, HB, HH,\n"
    "               HES, MVP, NDS, NRW, RPF, SAA, SAC, SAH, SH, TRG (die Namen\n"
    "               nennt vq-kal --help; Vorgabe: FTLAND einer vorhandenen\n"
    "               SYSTEM.VQ, sonst D)\n"
    "  --demo       auch das Beispielprojekt DEMO anlegen (mit den Kalendern von D)\n"
    "  --help       diese Hilfe zeigen\n"
    "  --version    die Version zeigen\n"
    "\n"
    "Danach: cd VERZEICHNIS && vq-plan\n",
    {"--land", "--demo"}};

const std::string_view SystemVqVorlage = {
#include "arbeitsbereich/systemvq_vorlage.inc"
};

std::string SystemVqFuer(std::string_view land) {
    std::string text(SystemVqVorlage);
    // The leading line end ties the match to the start of a line, so FTLAND= inside a comment line
    // is passed over.
    const std::string schluessel = "\r\nFTLAND=";
    const std::size_t von = text.find(schluessel);
    if (von == std::string::npos) return text;
    const std::size_t wert = von + schluessel.size();
    // Replaces up to the next CR, which stays: "FTLAND=D" becomes "FTLAND=BAY" with its line end
    // intact. Without a further CR, find gives npos and replace cuts the huge count down to the
    // rest of the text.
    text.replace(wert, text.find('\r', wert) - wert, land);
    return text;
}

Arbeitsbereichauftrag ArbeitsbereichAuftrag(Aufruf& a) {
    Arbeitsbereichauftrag auftrag;
    if (a.art != Aufruf::Art::Programm) return auftrag;
    const std::vector<std::string>& p = a.parameter;
    std::vector<std::string> verzeichnisse;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == "--demo") {
            auftrag.demo = true;
        } else if (p[i] != "--land") {
            verzeichnisse.push_back(p[i]);
        } else if (i + 1 == p.size()) {
            AufrufFalsch(a, "--land ohne LAND");
            return auftrag;
        } else {
            // The increment consumes the country, so it is not taken for a directory on the next
            // round: "--land bay plan" gives BAY and the directory plan. When --land is repeated,
            // the last one counts.
            auftrag.land = Grossbuchstaben(p[++i]);
            if (!LandBekannt(auftrag.land)) {
                AufrufFalsch(a, "unbekanntes Land \"" + p[i] + "\"");
                return auftrag;
            }
        }
    }
    // On these faults verzeichnis stays empty and the call is marked wrong, so the caller has to
    // look at the call before it uses the order.
    if (verzeichnisse.empty() || verzeichnisse[0].empty()) AufrufFalsch(a, "VERZEICHNIS fehlt");
    else if (verzeichnisse.size() > 1) AufrufFalsch(a, "nur ein VERZEICHNIS, nicht \"" + verzeichnisse[1] + "\"");
    else auftrag.verzeichnis = verzeichnisse[0];
    return auftrag;
}

int ArbeitsbereichEinrichten(const Arbeitsbereichauftrag& auftrag, const Zeitpunkt& heute, std::ostream& aus,
                             std::ostream& fehler) {
    int nummer = 0;
    if (!VerzeichnisBereit(auftrag.verzeichnis, fehler)) return 1;
    if (!VerzeichnisWechseln(auftrag.verzeichnis, &nummer)) {
        Melden(fehler, "Verzeichnis " + auftrag.verzeichnis + " nicht zugänglich", nummer);
        return 1;
    }

    std::string inhalt;
    if (!SystemVqBereit(auftrag.land, inhalt, aus, fehler)) return 1;
    Konfiguration konf;
    KonfigurationAuswerten(konf, inhalt, false);
    for (const std::string* dir : {&konf.NETDIR, &konf.KALDIR, &konf.ASTDIR, &konf.DRUDIR})
        if (!VerzeichnisBereit(*dir, fehler)) return 1;

    std::string land = auftrag.land;
    // The country of the order comes first, then a known FTLAND, then D. An existing SYSTEM.VQ
    // keeps its FTLAND even when the order names another country; just the calendars follow the
    // order.
    if (land.empty()) land = LandBekannt(konf.AktuellesLand) ? konf.AktuellesLand : "D";
    if (!KalenderBereit(konf.KALDIR, land, heute.jahr, aus, fehler)) return 1;
    // DEMO needs the calendars of D, so they are added when the workspace has another country, and
    // before the project is created.
    if (auftrag.demo && land != "D" && !KalenderBereit(konf.KALDIR, "D", heute.jahr, aus, fehler)) return 1;
    if (auftrag.demo && DemoprojektAnlegen(heute, aus, fehler) != 0) return 1;
    aus << "Arbeitsbereich " << auftrag.verzeichnis << " bereit; der Planer startet dort mit: cd "
        << FuerDieShell(auftrag.verzeichnis) << " && vq-plan\n";
    return 0;
}

}  // namespace vq
