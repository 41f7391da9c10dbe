#include "planer/kern/neunumerierung.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/sicherungen.hpp"
#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"

namespace vq {

namespace {

// Old number -> new number, for the numbers the plan's activities have now.
class Nummernzuordnung {
    using Paar = std::pair<std::int16_t, std::int16_t>;

public:
    Nummernzuordnung(const std::vector<Aktivitaet>& akt, int ab, int schritt) {
        paare_.reserve(akt.size());
        for (std::size_t i = 0; i < akt.size(); ++i)
            paare_.push_back({akt[i].Nr, static_cast<std::int16_t>(ab + static_cast<int>(i) * schritt)});
        std::sort(paare_.begin(), paare_.end());
    }
    // False when no activity has the old number.
    bool Umsetzen(std::int16_t& nr) const {
        const auto it =
            std::lower_bound(paare_.begin(), paare_.end(), Paar{nr, std::numeric_limits<std::int16_t>::min()});
        if (it == paare_.end() || it->first != nr) return false;
        nr = it->second;
        return true;
    }

private:
    std::vector<Paar> paare_;
};

// Carries the numbers of one kind of entry; entries whose number names no
// activity are dropped and counted.
template <typename Eintrag, typename Umsetzer>
void Uebertragen(std::vector<Eintrag>& eintraege, Umsetzer umsetzen, int& entfernt) {
    const std::size_t vorher = eintraege.size();
    std::erase_if(eintraege, [&](Eintrag& e) { return !umsetzen(e); });
    entfernt += static_cast<int>(vorher - eintraege.size());
}

// The backups of the open project with their bytes as the plan's next save
// would leave them (renumbered before and not yet saved, or as on disk).
// False after a notice when one cannot be read.
bool SicherungenLesen(Plandaten& pl, std::map<std::string, std::string>& inhalte) {
    for (const Sicherung& s : SicherungenSuchen(pl, pl.Projektnummer)) {
        if (s.attribut & AttrVerzeichnis) continue;
        const std::string name = pl.konfiguration.NETDIR + s.name;
        if (const auto offen = pl.umnumerierteSicherungen.find(name); offen != pl.umnumerierteSicherungen.end()) {
            inhalte[name] = offen->second;
            continue;
        }
        int fehler = 0;
        if (!DateiLesen(name, inhalte[name], &fehler)) {
            pl.meldungen->Meldung(
                1, "Die Sicherung " + NativerPfad(name) + "\rkann nicht gelesen werden:\r" + FehlerText(fehler));
            return false;
        }
    }
    return true;
}

}  // namespace

std::int64_t LetzteNeueNummer(int anzahl, int ab, int schritt) {
    // Widened before multiplying, so large arguments reach the caller's limit check with their
    // true value instead of overflowing int.
    return static_cast<std::int64_t>(ab) + static_cast<std::int64_t>(std::max(anzahl - 1, 0)) * schritt;
}

bool NummernNeuVergeben(Plandaten& pl, int ab, int schritt, int* entfernt) {
    Netzplan& n = pl.netz;
    const int anzahl = static_cast<int>(n.Aktivitaeten.size());
    if (anzahl == 0 || ab < 1 || schritt < 1 || LetzteNeueNummer(anzahl, ab, schritt) > GroessteNummer) return false;
    if (!ArbeitsmittelBereitstellen(pl)) return false;  // their records must follow too
    std::map<std::string, std::string> sicherungen;
    if (!SicherungenLesen(pl, sicherungen)) return false;
    AktivitaetenVerketten(n);  // number order: the new numbers follow it
    const Nummernzuordnung zuordnung(n.Aktivitaeten, ab, schritt);
    const auto vergeben = [&](std::int16_t nr) {
        return nr >= ab && (nr - ab) % schritt == 0 && (nr - ab) / schritt < anzahl;
    };
    for (auto& [name, inhalt] : sicherungen)
        pl.umnumerierteSicherungen[name] = SicherungUmnumerieren(
            inhalt, [&](std::int16_t& nr) { return zuordnung.Umsetzen(nr); }, vergeben);
    int weg = 0;
    Uebertragen(
        n.Vorgaengerliste,
        [&](Vorgaenger& v) { return zuordnung.Umsetzen(v.VorgaengerNr) && zuordnung.Umsetzen(v.AktivitaetNr); }, weg);
    Uebertragen(
        n.DatumVorgaben, [&](DatumVorgabe& v) { return zuordnung.Umsetzen(v.AktivitaetNr); }, weg);
    Uebertragen(
        n.Zusatztexte, [&](Zusatztext& t) { return zuordnung.Umsetzen(t.AktivitaetNr); }, weg);
    weg += ArbeitsmittelUmnumerieren(pl, [&](std::int16_t& nr) { return zuordnung.Umsetzen(nr); });
    for (int i = 0; i < anzahl; ++i)
        n.Aktivitaeten[static_cast<std::size_t>(i)].Nr = static_cast<std::int16_t>(ab + i * schritt);
    if (entfernt) *entfernt += weg;
    n.DatenGeaendert = true;
    n.NeuBerechnen = true;
    n.ErfassungGeaendert = true;
    return true;
}

}  // namespace vq
