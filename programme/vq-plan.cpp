// VQ-PLAN: the network planner. No parameters. "--demo-projekt" writes the
// sample project DEMO into the workspace in the current directory (used
// when the demo workspace is prepared) and ends without a screen.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "planer/rahmen/demoprojekt.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/terminlistenlauf.hpp"
#include "plattform/terminal.hpp"
#include "plattform/uhr.hpp"

int main(int argc, char** argv) {
    vq::Systemuhr uhr;
    if (const std::vector<std::string> parameter(argv + 1, argv + argc); vq::TerminlistenAufruf(parameter))
        return vq::TerminlisteLaufen(parameter, uhr.Jetzt(), std::cout, std::cerr);
    if (argc == 2 && std::string_view(argv[1]) == vq::DemoSchalter)
        return vq::DemoprojektAnlegen(uhr.Jetzt(), std::cout, std::cerr);
    vq::Terminal terminal;
    if (!terminal.Starten()) return 1;
    vq::Plattform plattform(terminal, terminal, uhr);
    const int ergebnis = vq::PlanerAusfuehren(plattform);
    terminal.Beenden();
    return ergebnis;
}
