// VQ-VERZ: lists a directory, sorted, with disk usage. One argument: the
// search pattern (default "*.*").
#include <iostream>

#include "basis/aufruf.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "verzeichnis/verzeichnisanzeige.hpp"

namespace {

// The empty braces at the end mean that this tool names no switches of its own, unlike vq-plan.
const vq::Programmbeschreibung Beschreibung{
    "vq-verz",
    "Aufruf: vq-verz [MUSTER]\n"
    "Zeigt die Einträge eines Verzeichnisses mit Attributen, Datum, Uhrzeit und Größe,\n"
    "sortiert nach Name, Extension, Datum oder Größe, und die Belegung der Platte.\n"
    "\n"
    "  MUSTER     Dateimuster, auch mit Pfad, z. B. \"*.KNT\" oder \"NETZ/*.*\";\n"
    "             ein Verzeichnis (\"NETZ\", \"/srv/plaene/\") wird ganz gezeigt,\n"
    "             sonst wird ohne Punkt \".*\" angehängt (Vorgabe: \"*.*\").\n"
    "             Ein Muster, das mit \"-\" beginnt, steht nach \"--\".\n"
    "  --help     diese Hilfe zeigen\n"
    "  --version  die Version zeigen\n"
    "\n"
    "Tasten: Cursortasten und Bild auf/ab blättern, F1 Hilfe, F2 Pfad, Maske und\n"
    "Sortierung ändern, F3 Plattenbelegung, Esc beendet das Programm.\n",
    {}};

}  // namespace

int main(int argc, char** argv) {
    const vq::Aufruf aufruf = vq::AufrufLesen(Beschreibung, argc, argv);
    // Answered before the terminal is started, so this text goes to the ordinary output streams
    // and not to the text screen.
    if (const auto code = vq::AufrufBeantworten(Beschreibung, aufruf, std::cout, std::cerr)) return *code;
    return vq::ImTerminalAusfuehren(
        Beschreibung.name,
        [&](vq::Plattform& p) {
            // The screen is built inside the callback because it needs the platform, which is only
            // handed over there. It ends with the callback. The parameters are captured by
            // reference, which holds because aufruf belongs to main and outlives the call.
            vq::Bildschirm bildschirm(p);
            vq::BildschirmInit(bildschirm);
            return vq::VerzeichnisProgramm(bildschirm, aufruf.parameter);
        },
        vq::Bildende::AlsText);  // the last list stays readable at the shell prompt
}
