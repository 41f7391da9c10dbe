// Two comparison backups as the time-shift report reads them: the input's
// first two bytes give the length of the previous backup (NETF.001), the
// rest is the newest (NETF.002). The records read are the whole ones in
// number order; the report's lines are those of pairing the records by
// number; and the report runs on the headless screen through its pauses.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/zeitverschiebungen.hpp"
#include "planer/masken/sicherungsmasken.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace {

using namespace vq;

std::vector<Sicherungssatz> Lesen(const std::string& name, std::string_view erwartet) {
    std::string bytes;
    fuzz::Pruefen(DateiLesen(name, bytes) && bytes == erwartet, "Sicherung gelesen wie geschrieben");
    std::vector<Sicherungssatz> saetze = SicherungssaetzeAus(bytes);
    fuzz::Pruefen(saetze.size() == bytes.size() / SicherungSatzlaenge, "alle ganzen Saetze");
    for (std::size_t i = 1; i < saetze.size(); ++i) fuzz::Pruefen(saetze[i - 1].Nr <= saetze[i].Nr, "Nummernfolge");
    return saetze;
}

// The lines by another way: the k-th record of a number in one backup is
// paired with the k-th of the same number in the other.
std::vector<Verschiebung> Nachschlagen(const std::vector<Sicherungssatz>& neu, const std::vector<Sicherungssatz>& alt) {
    std::map<int, std::pair<std::vector<Sicherungssatz>, std::vector<Sicherungssatz>>> nachNr;
    for (const auto& s : neu) nachNr[s.Nr].first.push_back(s);
    for (const auto& s : alt) nachNr[s.Nr].second.push_back(s);
    std::vector<Verschiebung> zeilen;
    using Art = Verschiebung::Art;
    for (const auto& [nr, paar] : nachNr) {
        const auto& [n, a] = paar;
        for (std::size_t k = 0; k < std::max(n.size(), a.size()); ++k) {
            if (k >= a.size()) {
                zeilen.push_back({Art::FehltImAlten, n[k].Nr, n[k].Bezeichnung, {}});
            } else if (k >= n.size()) {
                zeilen.push_back({Art::FehltImNeuen, a[k].Nr, a[k].Bezeichnung, {}});
            } else {
                Verschiebung v{Art::Verschoben,
                               n[k].Nr,
                               n[k].Bezeichnung,
                               {n[k].FAZTag - a[k].FAZTag, n[k].FEZTag - a[k].FEZTag, n[k].SAZTag - a[k].SAZTag,
                                n[k].SEZTag - a[k].SEZTag, n[k].Puffer - a[k].Puffer}};
                if (v.werte != std::array<int, 5>{}) zeilen.push_back(v);
            }
        }
    }
    return zeilen;
}

void AufDemBildschirm(std::size_t zeilen) {
    test::Testplaner t;
    Planer& pl = t.pl;
    pl.Projektnummer = "F";
    pl.netz.Aktivitaeten.push_back(NeueAktivitaet(1, "A", 1));
    pl.netz.DatumVorgaben.push_back({1, "19950306", ""});
    pl.netz.NeuBerechnen = false;
    pl.netz.BerechnungMoeglich = true;
    // A key for every pause and the end; a notice about a short file takes one too.
    for (std::size_t i = 0; i < zeilen / 19 + 4; ++i) t.kp.kopflos.Pause(0).Drueck(tasten::Enter);
    try {
        ZeitverschiebungenZeigen(pl, AusgabeBildschirm);
    } catch (const SkriptLeer&) {
        fuzz::Verletzt("Bericht wartet oefter als erwartet");
    }
    fuzz::Pruefen(ZeileText(t.kp.p.video, 2).rfind("Vergleich Sicherungsstand vom ", 0) == 0, "Kopfzeile");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    std::string_view b = fuzz::Bytes(daten, groesse);
    std::size_t laengeAlt = 0;
    if (b.size() >= 2) {
        laengeAlt = static_cast<std::uint8_t>(b[0]) | (static_cast<std::size_t>(static_cast<std::uint8_t>(b[1])) << 8);
        b.remove_prefix(2);
    }
    const std::string_view alt = b.substr(0, std::min(laengeAlt, b.size())), neu = b.substr(alt.size());
    DateiSchreibenSicher("NETF.001", alt);
    DateiSchreibenSicher("NETF.002", neu);

    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    const std::vector<Sicherung> gefunden = SicherungenSuchen(pl, "F");
    fuzz::Pruefen(gefunden.size() == 2 && gefunden[0].nummer == 1 && gefunden[1].nummer == 2,
                  "beide Sicherungen gefunden");
    fuzz::Pruefen(NeueSicherungsnummer(gefunden) == 3, "naechste Nummer");

    const auto altSaetze = Lesen("NETF.001", alt), neuSaetze = Lesen("NETF.002", neu);
    const std::vector<Verschiebung> zeilen = ZeitverschiebungenErmitteln(neuSaetze, altSaetze);
    fuzz::Pruefen(zeilen == Nachschlagen(neuSaetze, altSaetze), "Zeilen wie beim Nachschlagen nach Nummer");
    for (const Verschiebung& v : zeilen)
        fuzz::Pruefen(Bildschirmzeile(v).size() <= 80 && Druckzeile(v).size() <= 87, "Zeilenlaenge");
    AufDemBildschirm(zeilen.size());
    return 0;
}
