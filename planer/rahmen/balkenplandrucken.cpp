/*
 * Prints the bar chart from a single Balkenplanauftrag: title and bar type go in first,
 * preparation and rows then work on it, and a false return from either ends the run before the
 * landscape program can start.
 */
#include "planer/rahmen/balkenplandrucken.hpp"

#include "planer/masken/balkenplandruck.hpp"
#include "planer/rahmen/programmstart_planer.hpp"

namespace vq {

void BalkenplanDrucken(Planerprogramm& pp, int darstellungsart) {
    Planer& pl = pp.planer;
    Balkenplanauftrag a(pl);
    std::string titel;
    a.bericht.Einzug = 0;  // the title line at the chart's left edge, 74 characters
    BerichtTitel(a.bericht, titel, Balkenplantitel);
    a.d.Setzen(2, titel);
    a.d.Balkenart = 1;
    if (!BalkenplanVorbereiten(pl, a, darstellungsart) || !BalkenplanZeilenDrucken(pl, a)) return;
    if (a.d.ausgabe.weg != Druckweg::Querdruck) return;
    Kontrollpunkt(pl, 7);
    QuerdruckprogrammStarten(pp, a.d.ausgabe.QuerZeilen, a.d.ausgabe.QuerLaenge);
}

}  // namespace vq
