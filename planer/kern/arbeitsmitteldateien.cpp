/*
 * Opens, fills and writes back a project's three resource files as one set. The caller holds the
 * Arbeitsmitteldateien object that all three functions work on: storing changes it, and closing
 * hands its changed contents over for writing.
 */
#include "planer/kern/arbeitsmitteldateien.hpp"

#include <string>
#include <vector>

#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

bool ArbeitsmittelDateienOeffnen(Plandaten& pl, std::string_view projektnummer, Arbeitsmitteldateien& d) {
    int fehler = 0;
    std::string name;
    if (d.Oeffnen(Projektdateiname(pl, projektnummer, "ARB"), Projektdateiname(pl, projektnummer, "AIN"),
                  Projektdateiname(pl, projektnummer, "AIA"), &fehler, &name))
        return true;
    LesefehlerMelden(pl, name, fehler);
    return false;
}

bool ArbeitsmittelDateienSchliessen(Plandaten& pl, Arbeitsmitteldateien& d) {
    if (!d.Offen()) return true;
    const auto aenderungen = d.Aenderungen();
    std::vector<DateiMitInhalt> dateien;
    for (const auto& [name, inhalt] : aenderungen) dateien.push_back({name, inhalt});
    // With no changes nothing is written. A failed write returns before Verwerfen, so the changes
    // are still held and closing can be tried again.
    if (!dateien.empty() && !ProjektdateienSchreiben(pl, dateien)) return false;
    d.Verwerfen();
    return true;
}

bool ArbeitsmittelSpeichern(Arbeitsmitteldateien& d, std::string_view satz) {
    if (!d.saetze.Offen() || !d.nummern.Offen() || !d.texte.Offen()) return false;
    const int ref = d.saetze.Speichern(satz);
    // The keys are cut from the record as read back, not from the caller's text, so they match
    // what is stored.
    const std::string voll = d.saetze.Lesen(ref);
    d.nummern.Einfuegen(d.nummern.SchluesselAus(voll, Arbeitsmitteldateien::NummerOffset), ref);
    d.texte.Einfuegen(d.texte.SchluesselAus(voll, Arbeitsmitteldateien::TextOffset), ref);
    return true;
}

}  // namespace vq
