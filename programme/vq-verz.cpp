// VQ-VERZ: lists a directory, sorted, with disk usage. One argument: the
// search pattern (default "*.*").
#include <string>
#include <vector>

#include "gemeinsam/bildschirm.hpp"
#include "plattform/terminal.hpp"
#include "plattform/uhr.hpp"
#include "verzeichnis/verzeichnisanzeige.hpp"

int main(int argc, char** argv) {
    vq::Terminal terminal;
    if (!terminal.Starten()) return 1;
    vq::Systemuhr uhr;
    vq::Plattform plattform(terminal, terminal, uhr);
    vq::Bildschirm bildschirm(plattform);
    vq::BildschirmInit(bildschirm);
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int ergebnis = vq::VerzeichnisProgramm(bildschirm, argumente);
    terminal.Beenden();
    return ergebnis;
}
