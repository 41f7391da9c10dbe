// VQ-PLAN: the network planner. No parameters. "--demo-projekt" writes the
// sample project DEMO into the workspace in the current directory (used
// when a workspace is set up with the demo) and ends without a screen.
#include <iostream>

#include "basis/aufruf.hpp"
#include "planer/kern/demoprojekt.hpp"
#include "planer/rahmen/austauschlauf.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/terminlistenlauf.hpp"
#include "plattform/uhr.hpp"

namespace {

// DemoSchalter in the list at the end is the same constant that main compares the first parameter
// with. The help text spells the switches out once more as plain text, so a renamed switch has to
// be changed there too.
const vq::Programmbeschreibung Beschreibung{
    "vq-plan",
    "Aufruf: vq-plan [--demo-projekt | --terminliste PROJEKT [--csv]\n"
    "                | --export PROJEKT --format FORMAT [-o DATEI]\n"
    "                | --import DATEI PROJEKT [--format csv|mspdi] [--ersetzen]]\n"
    "Netzplantechnik: Terminplanung mit kritischem Weg auf Arbeitstagen, Termin-Liste\n"
    "und Balkenplan, im Textterminal (mindestens 80 x 25 Zeichen).\n"
    "\n"
    "Das Programm arbeitet im aktuellen Verzeichnis und liest dort SYSTEM.VQ; einen\n"
    "Arbeitsbereich legt \"vq-arbeitsbereich VERZEICHNIS\" an. F10 oder Alt öffnet\n"
    "das Menü, das Menü \"Ende\" beendet das Programm.\n"
    "\n"
    "  --demo-projekt  das Beispielprojekt DEMO im Arbeitsbereich anlegen\n"
    "                  (ohne Bildschirm; ein vorhandenes bleibt unverändert)\n"
    "  --terminliste PROJEKT [--csv]\n"
    "                  die Termin-Liste des Projekts ohne Bildschirm auf die\n"
    "                  Standardausgabe (UTF-8); mit --csv je Aktivität eine Zeile\n"
    "                  Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch\n"
    "  --export PROJEKT --format csv|mspdi|tjp|ics|html [-o DATEI]\n"
    "                  den Plan für andere Programme schreiben: CSV, Microsoft\n"
    "                  Project XML, TaskJuggler, iCalendar oder eine HTML-Seite mit\n"
    "                  Balkenplan; ohne -o auf die Standardausgabe\n"
    "  --import DATEI PROJEKT [--format csv|mspdi] [--ersetzen]\n"
    "                  einen Plan aus CSV oder Microsoft Project XML als Projekt\n"
    "                  anlegen (das Format nach der Endung .csv/.xml oder dem\n"
    "                  Inhalt); ein vorhandenes Projekt nur mit --ersetzen\n"
    "  --help          diese Hilfe zeigen\n"
    "  --version       die Version zeigen\n",
    {vq::DemoSchalter, vq::TerminlisteSchalter, vq::CsvSchalter, vq::ExportSchalter, vq::ImportSchalter,
     vq::FormatSchalter, vq::AusgabeSchalter, vq::ErsetzenSchalter}};

}  // namespace

// Sorts the call by its parameters: exchange first, then the schedule list, each of which gets all
// the parameters and supplies the exit code itself. What remains is the demo project or the
// planner on the screen, and for these two main counts the parameters.
int main(int argc, char** argv) {
    vq::Aufruf aufruf = vq::AufrufLesen(Beschreibung, argc, argv);
    // The test of art keeps calls that are not a program run out of both branches; they go on to
    // AufrufBeantworten.
    if (aufruf.art == vq::Aufruf::Art::Programm && vq::AustauschAufrufGewuenscht(aufruf.parameter))
        return vq::AustauschLaufen(aufruf.parameter, vq::Systemuhr().Jetzt(), std::cout, std::cerr);
    if (aufruf.art == vq::Aufruf::Art::Programm && vq::TerminlistenAufruf(aufruf.parameter))
        return vq::TerminlisteLaufen(aufruf.parameter, vq::Systemuhr().Jetzt(), std::cout, std::cerr);
    const bool demo = !aufruf.parameter.empty() && aufruf.parameter[0] == vq::DemoSchalter;
    // Serves as the permitted count and as the index of the first surplus parameter. For
    // "--demo-projekt X" it is 1, the size 2 exceeds it and X is named; for "X" alone it is 0 and
    // X is named as well. The size test below also guarantees that this index exists.
    const std::size_t erlaubt = demo ? 1 : 0;
    if (aufruf.art == vq::Aufruf::Art::Programm && aufruf.parameter.size() > erlaubt)
        vq::AufrufFalsch(aufruf, "unerwarteter Parameter \"" + aufruf.parameter[erlaubt] + "\"");
    // Stands after the count check, which may have altered aufruf. The test asks whether there is
    // a code, not what it is, so an exit code of 0 ends the program too.
    if (const auto code = vq::AufrufBeantworten(Beschreibung, aufruf, std::cout, std::cerr)) return *code;
    // Runs before any terminal is set up, so the sample project can be written without a screen.
    if (demo) return vq::DemoprojektAnlegen(vq::Systemuhr().Jetzt(), std::cout, std::cerr);
    return vq::ImTerminalAusfuehren(Beschreibung.name, [](vq::Plattform& p) { return vq::PlanerAusfuehren(p); });
}
