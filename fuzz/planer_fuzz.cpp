// The whole planner, headless, driven by random keys over a small plan in a
// workspace of its own: no key sequence may crash it, and whatever it did,
// its plan in memory keeps its order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/planerprogramm.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace {

using namespace vq;

void ArbeitsbereichAnlegen() {
    DateiSchreibenSicher("SYSTEM.VQ",
                         "FIRMA1=Fuzz\r\nNETDIR=NETZ\\\r\nKALDIR=KALENDER\\\r\nASTDIR=STAMM\\\r\nDRUDIR=DRUCK\\\r\n"
                         "FTLAND=D\r\nWARTEN=0\r\nDRPORT=LPT1.PRN\r\nENDEVQ");
    for (const char* v : {"NETZ", "STAMM", "DRUCK", "KALENDER/D"}) VerzeichnisAnlegen(v);
    test::KalenderdateiAnlegen("KALENDER/D/", 1995);
    Projektstamm s{"Fuzzprojekt", "D", "1995", "1995", "Leiter", "19950101"};
    DateiSchreibenSicher("STAMM/ASTT.DAT", StammBytes(s));
    std::vector<Aktivitaet> akt{NeueAktivitaet(1, "Eins", 3), NeueAktivitaet(2, "Zwei", 4),
                                NeueAktivitaet(3, "(Drei)", 2)};
    akt[0].VorgabeArt = 1;
    DateiSchreibenSicher("NETZ/NETT.KNT", AktivitaetenBytes(akt));
    DateiSchreibenSicher("NETZ/NETT.ZGR", VorgaengerBytes({{1, 2}, {2, 3}}));
    DateiSchreibenSicher("NETZ/NETT.FIX", VorgabenBytes({{1, "19950306", ""}}));
}

// The keys a user meets: the menu, the cursor block, answers, digits,
// letters, the function keys, and now and then an end request.
Taste TasteAus(std::uint8_t b) {
    static constexpr Taste feste[] = {tasten::Enter, tasten::Esc,        tasten::Hoch,     tasten::Runter,
                                      tasten::Links, tasten::Rechts,     tasten::BildHoch, tasten::BildRunter,
                                      tasten::Tab,   tasten::Ruecktaste, tasten::Pos1,     tasten::Ende,
                                      tasten::Einfg, tasten::Entf,       tasten::ShiftTab};
    constexpr std::uint8_t anzahl = sizeof(feste) / sizeof(feste[0]);
    if (b < anzahl) return feste[b];
    if (b < anzahl + 10) return tasten::F(b - anzahl + 1);
    if (b < 64) return tasten::Alt("ADPTSEKV"[b % 8]);
    if (b < 100) return tasten::Zeichen(static_cast<std::uint8_t>('0' + b % 10));
    if (b < 180) return tasten::Zeichen(static_cast<std::uint8_t>('A' + b % 26));
    if (b < 200) return tasten::Zeichen(static_cast<std::uint8_t>(b % 2 ? 'J' : 'N'));
    return tasten::Zeichen(static_cast<std::uint8_t>(b % 2 ? 'T' : ' '));
}

Startergebnis Gestartet(Plattform&) {
    Startergebnis e;
    e.gestartet = true;
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse > 400) return 0;  // long scripts only repeat what short ones reach
    fuzz::EigenesVerzeichnis();
    ArbeitsbereichAnlegen();
    KopflosePlattform kp;
    for (std::size_t i = 0; i < groesse; ++i) {
        if (daten[i] == 255) kp.kopflos.Ende();
        else if (daten[i] == 254) kp.kopflos.Pause(0);
        else kp.kopflos.Drueck(TasteAus(daten[i]));
    }
    auto pp = std::make_unique<Planerprogramm>(kp.p);
    pp->programmStarter = [](Plattform& p, std::string_view, const std::vector<std::string>&) { return Gestartet(p); };
    pp->kommandoStarter = [](Plattform& p, std::string_view, std::string_view) { return Gestartet(p); };
    try {
        if (PlanerprogrammStarten(*pp)) Hauptschleife(*pp);
    } catch (const SkriptLeer&) {
        // the keys ran out: the normal end of a run
    }
    const auto& akt = pp->planer.netz.Aktivitaeten;
    for (std::size_t i = 1; i < akt.size(); ++i)
        fuzz::Pruefen(akt[i - 1].Nr <= akt[i].Nr, "Aktivitaeten in Nummernfolge");
    return 0;
}
