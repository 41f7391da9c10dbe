// The resource files of a project (.ARB records, .AIN and .AIA indexes) as
// the planner opens them: whatever the files held, both indexes then name
// every record in use exactly once, under its key, in key order. Then a
// record is stored, one freed and another changed; what was closed opens
// again as the same records and walks, with no index to rebuild.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/satzdateien.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace {

using namespace vq;
using Gang = std::vector<std::pair<std::string, int>>;

constexpr int Satz = Arbeitsmitteldateien::Satzlaenge;

Gang Gehen(Indexdatei& index) {
    Gang g;
    std::string schluessel;
    int ref = 0;
    index.Zuruecksetzen();
    while (index.Naechster(schluessel, ref)) g.emplace_back(schluessel, ref);
    return g;
}

void IndexStimmt(const Satzdatei& saetze, Indexdatei& index, int offset) {
    const Gang g = Gehen(index);
    fuzz::Pruefen(static_cast<int>(g.size()) == saetze.Belegte(), "ein Eintrag je belegtem Satz");
    std::vector<char> gesehen(static_cast<std::size_t>(saetze.Anzahl()), 0);
    for (std::size_t i = 0; i < g.size(); ++i) {
        const auto& [schluessel, ref] = g[i];
        fuzz::Pruefen(ref >= 0 && ref < saetze.Anzahl() && saetze.Belegt(ref), "Eintrag nennt einen belegten Satz");
        fuzz::Pruefen(!gesehen[static_cast<std::size_t>(ref)], "jeder Satz nur einmal");
        gesehen[static_cast<std::size_t>(ref)] = 1;
        fuzz::Pruefen(schluessel == index.SchluesselAus(saetze.Lesen(ref), offset), "Schluessel des Satzes");
        fuzz::Pruefen(i == 0 || g[i - 1].first <= schluessel, "Schluessel aufsteigend");
    }
}

void AlleStimmen(Arbeitsmitteldateien& d) {
    IndexStimmt(d.saetze, d.nummern, Arbeitsmitteldateien::NummerOffset);
    IndexStimmt(d.saetze, d.texte, Arbeitsmitteldateien::TextOffset);
}

void Einfuegen(Arbeitsmitteldateien& d, std::string_view satz) {
    const int ref = d.saetze.Speichern(satz);
    const std::string s = d.saetze.Lesen(ref);
    d.nummern.Einfuegen(d.nummern.SchluesselAus(s, Arbeitsmitteldateien::NummerOffset), ref);
    d.texte.Einfuegen(d.texte.SchluesselAus(s, Arbeitsmitteldateien::TextOffset), ref);
}

void Entfernen(Arbeitsmitteldateien& d, int ref) {
    const std::string s = d.saetze.Lesen(ref);
    fuzz::Pruefen(d.nummern.Entfernen(d.nummern.SchluesselAus(s, Arbeitsmitteldateien::NummerOffset), ref),
                  "Nummernschluessel entfernt");
    fuzz::Pruefen(d.texte.Entfernen(d.texte.SchluesselAus(s, Arbeitsmitteldateien::TextOffset), ref),
                  "Textschluessel entfernt");
    d.saetze.Freigeben(ref);
}

// A record made of input bytes (status word whatever it was: storing sets it).
std::string SatzAus(std::string_view b) {
    std::string s(b.substr(0, Satz));
    s.resize(Satz, 'x');
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    std::string_view arb, ain, aia;
    // The first two bytes: records of the .ARB, entries of the .AIN; the .AIA takes the rest.
    fuzz::Teilen(fuzz::Bytes(daten, groesse), arb, ain, aia, Satz, 8);
    DateiSchreibenSicher("NETF.ARB", arb);
    DateiSchreibenSicher("NETF.AIN", ain);
    DateiSchreibenSicher("NETF.AIA", aia);

    Arbeitsmitteldateien d;
    fuzz::Pruefen(d.Oeffnen("NETF.ARB", "NETF.AIN", "NETF.AIA"), "regulaere Dateien werden geoeffnet");
    fuzz::Pruefen(d.saetze.Anzahl() == static_cast<int>(arb.size() / Satz), "ganze Saetze gelesen");
    AlleStimmen(d);

    Einfuegen(d, SatzAus(aia));
    for (int ref = 0; ref < d.saetze.Anzahl(); ++ref)
        if (d.saetze.Belegt(ref)) {
            Entfernen(d, ref);
            break;
        }
    for (int ref = d.saetze.Anzahl(); ref-- > 0;)
        if (d.saetze.Belegt(ref)) {
            const std::string alt = d.saetze.Lesen(ref);
            Entfernen(d, ref);
            Einfuegen(d, SatzAus(ain.empty() ? alt : ain));
            break;
        }
    AlleStimmen(d);

    std::vector<std::string> saetze;
    for (int ref = 0; ref < d.saetze.Anzahl(); ++ref) saetze.push_back(d.saetze.Lesen(ref));
    const Gang nummern = Gehen(d.nummern), texte = Gehen(d.texte);
    fuzz::Pruefen(d.Schliessen(), "Schliessen gelingt");

    Arbeitsmitteldateien wieder;
    fuzz::Pruefen(wieder.Oeffnen("NETF.ARB", "NETF.AIN", "NETF.AIA"), "Gespeichertes wird geoeffnet");
    fuzz::Pruefen(!wieder.Geaendert(), "gespeicherte Indexe stimmen mit den Saetzen");
    std::vector<std::string> gelesen;
    for (int ref = 0; ref < wieder.saetze.Anzahl(); ++ref) gelesen.push_back(wieder.saetze.Lesen(ref));
    fuzz::Pruefen(gelesen == saetze, "dieselben Saetze");
    fuzz::Pruefen(Gehen(wieder.nummern) == nummern && Gehen(wieder.texte) == texte, "dieselben Indexgaenge");
    return 0;
}
