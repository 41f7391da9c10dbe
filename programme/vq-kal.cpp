// VQ-KAL: the working-day calendar of a year for a country or German federal
// state: build, change, show, print, save. Parameters, all optional:
// country code, calendar directory, year. With "--ohne-dialog" the
// calendars of a range of years are written without any screen.
#include <iostream>
#include <string>
#include <vector>

#include "kalender/kalenderprogramm.hpp"
#include "kalender/ohnedialog.hpp"
#include "plattform/terminal.hpp"
#include "plattform/uhr.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    if (!argumente.empty() && argumente[0] == vq::OhneDialogSchalter)
        return vq::OhneDialogAusfuehren({argumente.begin() + 1, argumente.end()}, std::cout, std::cerr);

    vq::Terminal terminal;
    if (!terminal.Starten()) return 1;
    vq::Systemuhr uhr;
    vq::Plattform plattform(terminal, terminal, uhr);
    vq::Kalenderprogramm programm(plattform);
    const bool gestartet = vq::KalenderprogrammStarten(programm, {argumente});
    if (gestartet) vq::KalenderprogrammAusfuehren(programm);
    terminal.Beenden();
    return gestartet ? 0 : 1;
}
