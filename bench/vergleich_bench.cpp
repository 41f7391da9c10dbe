// The comparison backups of a plan of 9 999 activities: writing one, and
// the time-shift report between two of them (the walk alone, and reading
// both files with the walk and the printed lines).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "planer/kern/plandaten.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/zeitverschiebungen.hpp"
#include "plattform/dateien.hpp"

namespace vq {
namespace {

class Stumm : public Meldekanal {
public:
    std::uint8_t Meldung(int, std::string_view) override { return 'N'; }
    void Fehler(std::string_view) override {}
};

// A plan of n activities whose dates all moved by one day when `verschoben`,
// every tenth without float then: the previous and the newest backup.
Netzplan Plan(int n, bool verschoben) {
    Netzplan netz;
    for (int nr = 1; nr <= n; ++nr) {
        Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "Aktivitaet " + std::to_string(nr), 3);
        const int v = verschoben ? 1 : 0;
        a.FAZTag = nr + v;
        a.FEZTag = nr + 3 + v;
        a.SAZTag = nr + 5;
        a.SEZTag = nr + 8;
        a.Puffer = verschoben && nr % 10 == 0 ? 0 : 5 - v;
        netz.Aktivitaeten.push_back(a);
    }
    return netz;
}

// Two backups in a fresh directory, NETDIR of the plan data.
struct Sicherungsordner {
    Sicherungsordner() : pl(kanal) {
        char vorlage[] = "/tmp/vq-bench-vergleich-XXXXXX";
        ordner = ::mkdtemp(vorlage);
        pl.konfiguration.NETDIR = ordner + "/";
        pl.Projektnummer = "BENCH";
    }
    ~Sicherungsordner() { std::filesystem::remove_all(ordner); }
    Stumm kanal;
    Plandaten pl;
    std::string ordner;
};

void BM_SicherungSchreiben(benchmark::State& state) {
    Sicherungsordner o;
    o.pl.netz = Plan(static_cast<int>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(SicherungSchreiben(o.pl, 1));
}
BENCHMARK(BM_SicherungSchreiben)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_ZeitverschiebungenErmitteln(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto alt = SicherungssaetzeAus(SicherungBytes(Plan(n, false)));
    const auto neu = SicherungssaetzeAus(SicherungBytes(Plan(n, true)));
    for (auto _ : state) benchmark::DoNotOptimize(ZeitverschiebungenErmitteln(neu, alt));
}
BENCHMARK(BM_ZeitverschiebungenErmitteln)->Arg(9999)->Unit(benchmark::kMicrosecond);

// What the printed report does before the printer: both files found and
// read, the walk, every line in print form.
void BM_ZeitverschiebungsberichtAusDateien(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Sicherungsordner o;
    o.pl.netz = Plan(n, false);
    SicherungSchreiben(o.pl, 1);
    o.pl.netz = Plan(n, true);
    SicherungSchreiben(o.pl, 2);
    for (auto _ : state) {
        const std::vector<Sicherung> s = SicherungenSuchen(o.pl, "BENCH");
        std::string neu, alt;
        DateiLesen(o.pl.konfiguration.NETDIR + s[1].name, neu);
        DateiLesen(o.pl.konfiguration.NETDIR + s[0].name, alt);
        std::size_t zeichen = 0;
        for (const Verschiebung& v : ZeitverschiebungenErmitteln(SicherungssaetzeAus(neu), SicherungssaetzeAus(alt)))
            zeichen += Druckzeile(v).size();
        benchmark::DoNotOptimize(zeichen);
    }
}
BENCHMARK(BM_ZeitverschiebungsberichtAusDateien)->Arg(9999)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vq
