/*
 * Builds repeatable large plans and the files around them for the benchmarks. File names are
 * relative, so an Arbeitsordner must be alive before PlanAufPlatte or StapellaufDateien writes.
 * The project number BENCH set in PlanErzeugen has to match the ASTBENCH.DAT written for the batch
 * run.
 */
#include "bench/benchplan.hpp"

#include <cstdlib>
#include <random>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "plattform/umgebung.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::bench {

Arbeitsordner::Arbeitsordner(const char* basis) {
    // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
    std::string vorlage = std::string(basis) + "/vq-bench-XXXXXX";
    pfad = ::mkdtemp(vorlage.data());
    alt = std::filesystem::current_path();
    std::filesystem::current_path(pfad);
}

Arbeitsordner::~Arbeitsordner() {
    // Leaves the directory before deleting it, so the process does not stay in a removed one.
    std::filesystem::current_path(alt);
    std::filesystem::remove_all(pfad);
}

void PlanErzeugen(Planer& pl, int n) {
    test::JahreLaden(pl, 1995, 2000);
    // The fixed seed repeats the same plan from run to run. Adding, removing or reordering a draw
    // below changes what follows it, and with it the measured plan.
    std::mt19937 zufall(12345);
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    Netzplan& netz = pl.netz;
    netz.Aktivitaeten.reserve(static_cast<std::size_t>(n));
    for (int nr = 1; nr <= n; ++nr) {
        Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "Aktivitaet " + std::to_string(nr),
                                      static_cast<std::int16_t>(wuerfel(1, 10)));
        std::string frueh, spaet;
        if (nr == 1 || nr % 97 == 0) frueh = SpeicherdatumVon(pl, wuerfel(1, 300));
        if (nr % 101 == 0) spaet = SpeicherdatumVon(pl, wuerfel(800, 1400));
        // Bit 1 marks an earliest start, bit 2 a latest end; activity 9797 (97 times 101) gets
        // both and so 3.
        a.VorgabeArt = static_cast<std::uint8_t>((frueh.empty() ? 0 : 1) | (spaet.empty() ? 0 : 2));
        netz.Aktivitaeten.push_back(a);
        if (a.VorgabeArt) netz.DatumVorgaben.push_back({a.Nr, frueh, spaet});  // all kept, as loaded ones
        if (nr == 1) continue;
        // Activity 2 has one possible predecessor, so the drawn 2 to 4 is cut to 1. Predecessors
        // are drawn below nr, which keeps the network free of loops.
        const int links = std::min(nr - 1, wuerfel(2, 4));
        for (int l = 0; l < links; ++l)
            netz.Vorgaengerliste.push_back(
                {static_cast<std::int16_t>(wuerfel(std::max(1, nr - 60), nr - 1)), static_cast<std::int16_t>(nr)});
    }
    AktivitaetenVerketten(netz);
    pl.Projektnummer = "BENCH";
    ProjektdateinamenSetzen(pl);
}

void PlanAufPlatte(Planer& pl, int n) {
    PlanErzeugen(pl, n);
    pl.projekt.Gelesen();
    pl.netz.DatenGeaendert = true;
    ProjektSichern(pl);
}

void StapellaufDateien() {
    DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Bench GmbH\r\nKRITAG=0\r\nENDEVQ");
    // The second field, D, is the country code and also names the directory of the calendar files
    // created below.
    DateiSchreibenSicher("ASTBENCH.DAT", StammBytes({"Bench", "D", "1995", "2000", "", "19950101"}));
    VerzeichnisAnlegen("D");
    for (int j = 1995; j <= 2000; ++j) test::KalenderdateiAnlegen("D/", j);
}

}  // namespace vq::bench
