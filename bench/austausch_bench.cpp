// The exchange of the 9 999-activity plan as a script runs it: the export
// in each format (load, calendar, calculation, format) and the import from
// CSV and Microsoft Project XML (read, check, write the project as one set).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "bench/benchplan.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/termine.hpp"
#include "planer/rahmen/austauschlauf.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

const char* const Formate[] = {"csv", "mspdi", "tjp", "ics", "html"};

// The generated plan with the 70 date constraints the entry screens allow
// (the first ones in number order; the others are dropped) and its
// durations halved until every earliest date lies in the calendar (the
// exports give dates), on disk.
void PlanMitSiebzigVorgaben() {
    test::Testplaner t;
    bench::PlanErzeugen(t.pl, 9999);
    Netzplan& n = t.pl.netz;
    auto& vorgaben = n.DatumVorgaben;
    for (std::size_t i = 70; i < vorgaben.size(); ++i)
        n.Aktivitaeten[static_cast<std::size_t>(vorgaben[i].AktivitaetNr - 1)].VorgabeArt = 0;
    if (vorgaben.size() > 70) vorgaben.resize(70);
    const auto passt = [&] {
        TermineBerechnen(t.pl);
        return std::all_of(n.Aktivitaeten.begin(), n.Aktivitaeten.end(),
                           [&](const Aktivitaet& a) { return a.FEZTag <= t.pl.tage.AnzahlArbeitstage(); });
    };
    const auto kuerzbar = [&] {
        return std::any_of(n.Aktivitaeten.begin(), n.Aktivitaeten.end(),
                           [](const Aktivitaet& a) { return a.Dauer > 1; });
    };
    while (!passt() && kuerzbar())
        for (Aktivitaet& a : n.Aktivitaeten) a.Dauer = static_cast<std::int16_t>((a.Dauer + 1) / 2);
    t.pl.projekt.Gelesen();
    n.DatenGeaendert = true;
    ProjektSichern(t.pl);
    bench::StapellaufDateien();
}

const Zeitpunkt Heute{2000, 1, 1, 0, 0, 0, 6};

void BM_Export(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    PlanMitSiebzigVorgaben();
    const std::vector<std::string> parameter{"--export", "BENCH", "--format", Formate[state.range(0)]};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream aus, fehler;
        if (AustauschLaufen(parameter, Heute, aus, fehler) != 0) state.SkipWithError(fehler.str().c_str());
        bytes = aus.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(Formate[state.range(0)]);
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Export)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    PlanMitSiebzigVorgaben();
    const std::string format = Formate[state.range(0)];
    std::ostringstream datei, fehler;
    if (AustauschLaufen({"--export", "BENCH", "--format", format}, Heute, datei, fehler) != 0)
        state.SkipWithError(fehler.str().c_str());
    DateiSchreibenSicher("plan." + format, datei.str());
    const std::vector<std::string> parameter{"--import", "plan." + format, "IMP", "--ersetzen"};
    for (auto _ : state) {
        std::ostringstream aus, meldungen;
        if (AustauschLaufen(parameter, Heute, aus, meldungen) != 0) state.SkipWithError(meldungen.str().c_str());
    }
    state.SetLabel(format);
    state.counters["Bytes"] = static_cast<double>(datei.str().size());
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
