/*
 * Prints the bar chart and the resource plan through one shared sequence. Graphikdruck puts title
 * and Balkenart into a Balkenplanauftrag, has it prepared and then calls the row printer it was
 * given, which works on the same order. A false return from either step ends the print, so the
 * landscape program starts only after both succeeded and only for Querdruck.
 */
#include "planer/rahmen/grafikdruckbefehle.hpp"

#include <functional>
#include <string_view>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/masken/balkenplandruckmaske.hpp"
#include "planer/rahmen/programmstart_planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

inline constexpr std::string_view Arbeitsmitteltitel = "A R B E I T S M I T T E L - P L A N U N G";

// One graphic print: the title, the dialog and header, the rows `zeilen`
// print (false when the output failed), then VQ-QUER for a print file made
// for it.
void Graphikdruck(Planerprogramm& pp, int darstellungsart, std::string_view titeltext, int balkenart,
                  const std::function<bool(Planer&, Balkenplanauftrag&)>& zeilen) {
    Planer& pl = pp.planer;
    Balkenplanauftrag a(pl);
    std::string titel;
    a.bericht.Einzug = 0;  // the title line at the chart's left edge, 74 characters
    BerichtTitel(a.bericht, titel, titeltext);
    a.d.Setzen(2, titel);
    a.d.Balkenart = balkenart;
    if (!BalkenplanVorbereiten(pl, a, darstellungsart) || !zeilen(pl, a)) return;
    if (a.d.ausgabe.weg != Druckweg::Querdruck) return;
    Kontrollpunkt(pl, 7);
    QuerdruckprogrammStarten(pp, a.d.ausgabe.QuerZeilen, a.d.ausgabe.QuerLaenge);
}

bool ArbeitsmittelZeilenDrucken(Planer& pl, Balkenplanauftrag& a,
                                const std::vector<Arbeitsmittelbelegung>& belegungen) {
    for (const Arbeitsmittelbelegung& b : belegungen) {
        a.d.Leeren(1);
        a.d.Setzen(1, Arbeitsmittelzeile(pl, a.d, b));
        DruckzeileAusgeben(pl, a, 1);
        if (a.bericht.Druckabbruch) break;
    }
    // Reached after an abort too: the print is still closed, and this result decides whether
    // Graphikdruck goes on.
    return GraphikdruckBeenden(pl, a);
}

}  // namespace

void BalkenplanDrucken(Planerprogramm& pp, int darstellungsart) {
    Graphikdruck(pp, darstellungsart, Balkenplantitel, 1, BalkenplanZeilenDrucken);
}

void ArbeitsmittelDrucken(Planerprogramm& pp, int darstellungsart) {
    Planer& pl = pp.planer;
    if (!ArbeitsmittelBereitstellen(pl)) return;
    const std::vector<Arbeitsmittelbelegung> belegungen = ArbeitsmittelBelegungen(pl.arbeitsmittel);
    if (belegungen.empty()) {
        Meldung(pl.bildschirm, 1, "Es sind keine Arbeitsmittel erfaßt."_cp);
        return;
    }
    // The lambda holds belegungen by reference, which works because Graphikdruck calls it before
    // returning and does not keep it.
    Graphikdruck(pp, darstellungsart, Arbeitsmitteltitel, 2,
                 [&](Planer& p, Balkenplanauftrag& a) { return ArbeitsmittelZeilenDrucken(p, a, belegungen); });
}

}  // namespace vq
