// The printed image of a large print: the schedule list print of the plan of
// 9 999 activities (as the planner sends it to a matrix printer set to 17
// characters per inch) interpreted and rendered into a PDF.

#include <benchmark/benchmark.h>

#include "bench/benchplan.hpp"
#include "druckbild/interpreter.hpp"
#include "druckbild/zeichnen.hpp"
#include "planer/kern/termine.hpp"
#include "planer/masken/terminliste.hpp"
#include "plattform/dateien.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

// The print's bytes: ZEILEN as given (0: 66 lines a page), the printer in condensed mode.
std::string Terminlistendruck(int zeilen) {
    bench::Arbeitsordner ordner;
    test::Testplaner t;
    bench::PlanErzeugen(t.pl, 9999);
    DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Bench\r\nNETDIR=\r\nENDEVQ");
    t.pl.drucker.ZielSetzen("druck.prn");
    t.pl.konfiguration.DruckerArt = '1';
    t.pl.konfiguration.DruckerModus = '1';
    t.pl.konfiguration.Papierformat = '1';
    t.pl.konfiguration.ZEILEN = static_cast<std::int16_t>(zeilen);
    t.kp.kopflos.Tippen("j").Tippen("j");
    TerminlisteDrucken(t.pl);
    std::string bytes;
    DateiLesen("druck.prn", bytes, nullptr, 64u << 20);
    return "\x0f" + bytes;
}

void BM_TerminlisteAlsPdf(benchmark::State& state) {
    const std::string bytes = Terminlistendruck(static_cast<int>(state.range(0)));
    Schriften schriften;
    std::string fehler, pdf;
    if (!schriften.Laden(fehler)) state.SkipWithError(fehler.c_str());
    std::size_t seiten = 0;
    for (auto _ : state) {
        const Druckbild bild = Interpretieren(bytes, Druckerart::Epson, StandardPapier(Druckerart::Epson));
        if (!PdfErzeugen(bild, schriften, pdf, fehler)) state.SkipWithError(fehler.c_str());
        seiten = bild.seiten.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["Seiten"] = static_cast<double>(seiten);
    state.counters["PDF_MB"] = static_cast<double>(pdf.size()) / 1e6;
    state.counters["Druck_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_TerminlisteAlsPdf)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
