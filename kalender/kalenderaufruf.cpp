/*
 * Supplies the usage text and checks the parameters of a call that is to run. The check first
 * looks for a leading mode switch, then for a stray -o, and only then treats the parameters as
 * country, directory and year, because their meaning depends on the mode. One fault at most is
 * marked, through AufrufFalsch.
 */
#include "kalender/kalenderaufruf.hpp"

#include <algorithm>

#include "kalender/kern/jahrtext.hpp"
#include "kalender/kern/kalenderics.hpp"
#include "kalender/kern/ohnedialog.hpp"

namespace vq {

namespace {

// The same limit at which the program start cuts the directory; a longer one is refused here, so
// it is not silently shortened there.
constexpr std::size_t VerzeichnisMaxLaenge = 80;

}  // namespace

// The list at the end names the switches that KalenderaufrufPruefen looks for; text, list and
// check have to be kept in step.
const Programmbeschreibung KalenderBeschreibung{
    "vq-kal",
    "Aufruf: vq-kal [LAND [VERZEICHNIS [JAHR]]]\n"
    "   oder vq-kal --ohne-dialog LAND VERZEICHNIS VONJAHR [BISJAHR]\n"
    "   oder vq-kal --ics LAND JAHR [-o DATEI]\n"
    "Arbeitstage-Kalender eines Jahres mit den Feiertagen eines Landes: anlegen,\n"
    "ändern, zeigen, drucken und als Datei KALENDER.JJ speichern.\n"
    "\n"
    "  LAND            das Land oder Bundesland der Feiertage (Vorgabe: D):\n"
    "                  D Deutschland, BAY Bayern, BW Baden-Württemberg, BER Berlin,\n"
    "                  BRB Brandenburg, HB Bremen, HH Hamburg, HES Hessen,\n"
    "                  MVP Mecklenburg-Vorpommern, NDS Niedersachsen,\n"
    "                  NRW Nordrhein-Westfalen, RPF Rheinland-Pfalz, SAA Saarland,\n"
    "                  SAC Sachsen, SAH Sachsen-Anhalt, SH Schleswig-Holstein,\n"
    "                  TRG Thüringen, CH Schweiz, A Österreich, L Luxemburg\n"
    "  VERZEICHNIS     Verzeichnis der Kalenderdateien, höchstens 80 Zeichen; es\n"
    "                  wird angelegt, wenn es fehlt (Vorgabe: der Ordner des Landes\n"
    "                  in KALDIR aus SYSTEM.VQ, z. B. KALENDER/D/, wo der Planer\n"
    "                  liest; für ein anderes Land KALDIR selbst)\n"
    "  JAHR            den Kalender dieses Jahres (1950 bis 2049, auch zweistellig)\n"
    "                  gleich anlegen\n"
    "  --ohne-dialog   die Kalender der Jahre VONJAHR bis BISJAHR mit den Feiertagen\n"
    "                  des Landes ohne Bildschirm in VERZEICHNIS schreiben\n"
    "  --ics           die freien Tage des Kalenders von LAND und JAHR als iCalendar\n"
    "                  (RFC 5545), ein ganztägiger Termin je Tag, auf die\n"
    "                  Standardausgabe oder mit -o in DATEI; aus der Kalenderdatei\n"
    "                  des Arbeitsbereichs, ohne sie mit den vorgeschlagenen Feiertagen\n"
    "  --help          diese Hilfe zeigen\n"
    "  --version       die Version zeigen\n"
    "\n"
    "Das Programm liest SYSTEM.VQ im aktuellen Verzeichnis. F10 oder Alt+Buchstabe\n"
    "öffnet das Menü, \"Ende\" im Menü beendet das Programm.\n",
    {OhneDialogSchalter, IcsSchalter, "-o"}};

void KalenderaufrufPruefen(Aufruf& a) {
    // Calls of another kind are left as they are.
    if (a.art != Aufruf::Art::Programm) return;
    const auto& p = a.parameter;
    for (const char* lauf : {OhneDialogSchalter, IcsSchalter}) {
        const auto schalter = std::find(p.begin(), p.end(), lauf);
        if (schalter == p.end()) continue;
        // Behind another parameter the switch would pass for a directory or a year: "D" followed
        // by the --ics switch is marked wrong.
        if (schalter != p.begin()) AufrufFalsch(a, std::string(lauf) + " muss als erstes stehen");
        // Leaves in both cases: what follows a leading switch is not checked here, and the limit
        // of three parameters does not apply to it.
        return;
    }
    // Reached only when neither mode switch was given.
    if (std::find(p.begin(), p.end(), "-o") != p.end()) {
        AufrufFalsch(a, "-o nur mit --ics");
        return;
    }
    // Needed only as the output of JahrtextFehler; the value is not used further.
    std::int16_t jahr = 0;
    // One chain, so the first fault found is the one reported. The year is completed before its
    // check, "95" to "1995", while the message quotes it as typed; with fewer than three
    // parameters there is no year to check.
    if (p.size() > 3) AufrufFalsch(a, "zu viele Parameter (höchstens LAND, VERZEICHNIS und JAHR)");
    else if (p.size() >= 2 && p[1].size() > VerzeichnisMaxLaenge)
        AufrufFalsch(a, "Verzeichnis länger als 80 Zeichen: \"" + p[1] + "\"");
    else if (const std::string_view fehler = p.size() == 3 ? JahrtextFehler(JahrtextErgaenzen(p[2]), jahr) : "";
             !fehler.empty())
        AufrufFalsch(a, std::string(fehler) + ": \"" + p[2] + "\"");
}

}  // namespace vq
