// VQ-KAL: the working-day calendar of a year for a country or German federal
// state: build, change, show, print, save. Parameters, all optional:
// country code, calendar directory, year. With "--ohne-dialog" the
// calendars of a range of years are written without any screen, with
// "--ics" the days off of one as iCalendar.
#include <iostream>
#include <string>
#include <vector>

#include "kalender/kalenderaufruf.hpp"
#include "kalender/kalenderprogramm.hpp"
#include "kalender/kern/kalenderics.hpp"
#include "kalender/kern/ohnedialog.hpp"
#include "plattform/plattform.hpp"

int main(int argc, char** argv) {
    vq::Aufruf aufruf = vq::AufrufLesen(vq::KalenderBeschreibung, argc, argv);
    vq::KalenderaufrufPruefen(aufruf);
    if (const auto code = vq::AufrufBeantworten(vq::KalenderBeschreibung, aufruf, std::cout, std::cerr)) return *code;
    const std::vector<std::string>& parameter = aufruf.parameter;
    if (!parameter.empty() && parameter[0] == vq::OhneDialogSchalter)
        return vq::OhneDialogAusfuehren({parameter.begin() + 1, parameter.end()}, std::cout, std::cerr);
    if (!parameter.empty() && parameter[0] == vq::IcsSchalter)
        return vq::IcsAusfuehren({parameter.begin() + 1, parameter.end()}, std::cout, std::cerr);

    return vq::ImTerminalAusfuehren(vq::KalenderBeschreibung.name, [&](vq::Plattform& p) {
        vq::Kalenderprogramm programm(p);
        const bool gestartet = vq::KalenderprogrammVorbereiten(programm, {parameter});
        if (gestartet) vq::KalenderprogrammAusfuehren(programm);
        return gestartet && !vq::EndfehlerGemeldet() ? 0 : 1;
    });
}
