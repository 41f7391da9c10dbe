// VQ-QUER: prints a print file of the planner turned by 90 degrees on a
// 9-pin matrix printer. Parameters: project number, text lines per strip,
// characters per line, directory of the file (optional).
#include <iostream>
#include <string>
#include <vector>

#include "gemeinsam/bildschirm.hpp"
#include "plattform/terminal.hpp"
#include "plattform/uhr.hpp"
#include "querdruck/querdruck.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    vq::Querparameter par;
    if (const auto ende = vq::AufrufPruefen(argumente, par, std::cout, std::cerr)) return *ende;

    vq::Terminal terminal;
    if (!terminal.Starten()) return 1;
    vq::Systemuhr uhr;
    vq::Plattform plattform(terminal, terminal, uhr);
    vq::Bildschirm bildschirm(plattform);
    vq::BildschirmInit(bildschirm);
    vq::Querdruck querdruck(bildschirm, par);
    const int ergebnis = vq::QuerdruckAusfuehren(querdruck);
    terminal.Beenden();
    if (!querdruck.fehler.empty()) std::cerr << "vq-quer: " << querdruck.fehler << '\n';
    if (!querdruck.hinweis.empty()) std::cerr << "vq-quer: " << querdruck.hinweis << '\n';
    return ergebnis;
}
