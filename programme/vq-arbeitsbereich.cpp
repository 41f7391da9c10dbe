// VQ-ARBEITSBEREICH: sets up a workspace for the programs (SYSTEM.VQ, its
// directories, this year's calendars, optionally the demo project).
#include <iostream>

#include "arbeitsbereich/arbeitsbereich.hpp"
#include "plattform/uhr.hpp"

int main(int argc, char** argv) {
    vq::Aufruf aufruf = vq::AufrufLesen(vq::ArbeitsbereichBeschreibung, argc, argv);
    const vq::Arbeitsbereichauftrag auftrag = vq::ArbeitsbereichAuftrag(aufruf);
    if (const auto code = vq::AufrufBeantworten(vq::ArbeitsbereichBeschreibung, aufruf, std::cout, std::cerr))
        return *code;
    return vq::ArbeitsbereichEinrichten(auftrag, vq::Systemuhr().Jetzt(), std::cout, std::cerr);
}
