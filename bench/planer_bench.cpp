// The planner's heavy paths: the schedule calculation on large plans,
// loading and saving those plans, loading a calendar of seven years, and
// the schedule list of a large plan (the batch run, paging the screen) and
// the entry screen on a plan of 9 999 activities (opening, paging, the
// row editing, inserting 1 000 activities one by one).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

#include "bench/benchplan.hpp"
#include "bench/minimallauf.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/neunumerierung.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/termine.hpp"
#include "planer/masken/balkenplananzeige.hpp"
#include "planer/masken/kalenderdialog.hpp"
#include "planer/masken/neueaktivitaeten.hpp"
#include "planer/masken/planer.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/masken/vorgaengererfassung.hpp"
#include "planer/rahmen/terminlistenlauf.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using bench::Arbeitsordner;
using bench::PlanAufPlatte;
using bench::PlanErzeugen;

void BM_TermineBerechnen(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t.pl.netz.NeuBerechnen = true;
        TermineBerechnen(t.pl);
        benchmark::DoNotOptimize(t.pl.netz.Aktivitaeten.data());
    }
    if (!t.pl.netz.BerechnungMoeglich) state.SkipWithError("keine Berechnung");
    state.counters["Verbindungen"] = static_cast<double>(t.pl.netz.Vorgaengerliste.size());
}
BENCHMARK(BM_TermineBerechnen)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The first calculation of a plan: the order and the link lists are built
// as well (the repeated one above keeps them while the links stay).
void BM_TermineErstmals(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t.pl.termingeruest = {};
        TermineBerechnen(t.pl);
        benchmark::DoNotOptimize(t.pl.netz.Aktivitaeten.data());
    }
    if (!t.pl.netz.BerechnungMoeglich) state.SkipWithError("keine Berechnung");
}
BENCHMARK(BM_TermineErstmals)->Arg(9999)->Unit(benchmark::kMicrosecond);

// A duration changed before every calculation: only the two passes run again.
void BM_TermineNachDauer(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        Aktivitaet& a = t.pl.netz.Aktivitaeten[i++ % t.pl.netz.Aktivitaeten.size()];
        a.Dauer = static_cast<std::int16_t>(a.Dauer % 10 + 1);
        TermineBerechnen(t.pl);
        benchmark::DoNotOptimize(t.pl.netz.Aktivitaeten.data());
    }
    if (!t.pl.netz.BerechnungMoeglich) state.SkipWithError("keine Berechnung");
}
BENCHMARK(BM_TermineNachDauer)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Saving the generated plan again and again in a directory below basis.
void Sichern(benchmark::State& state, const char* basis) {
    Arbeitsordner ordner(basis);
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t.pl.projekt.Gelesen();
        t.pl.netz.DatenGeaendert = true;
        if (!ProjektSichern(t.pl)) state.SkipWithError("Sichern fehlgeschlagen");
    }
}

void BM_ProjektSichern(benchmark::State& state) { Sichern(state, "/tmp"); }
BENCHMARK(BM_ProjektSichern)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The same in memory (/dev/shm): the save's own work without the wait for the disk.
void BM_ProjektSichernOhneFsync(benchmark::State& state) { Sichern(state, "/dev/shm"); }
BENCHMARK(BM_ProjektSichernOhneFsync)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_ProjektLaden(benchmark::State& state) {
    Arbeitsordner ordner;
    test::Testplaner t;
    PlanAufPlatte(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!ProjektLaden(t.pl, "BENCH")) state.SkipWithError("Laden fehlgeschlagen");
        benchmark::DoNotOptimize(t.pl.netz.Aktivitaeten.data());
    }
}
BENCHMARK(BM_ProjektLaden)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Load, calculate and save, as one round of work on a plan.
void BM_LadenBerechnenSichern(benchmark::State& state) {
    Arbeitsordner ordner;
    test::Testplaner t;
    PlanAufPlatte(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ProjektLaden(t.pl, "BENCH");
        TermineBerechnen(t.pl);
        t.pl.netz.DatenGeaendert = true;
        if (!ProjektSichern(t.pl)) state.SkipWithError("Sichern fehlgeschlagen");
    }
}
BENCHMARK(BM_LadenBerechnenSichern)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_KalenderSiebenJahre(benchmark::State& state) {
    Arbeitsordner ordner;
    for (int j = 1995; j <= 2001; ++j) test::KalenderdateiAnlegen("", j);
    test::Testplaner t;
    t.pl.konfiguration.WARTEN = 0;
    t.pl.VonJahrVorschlag = "1995";
    t.pl.BisJahrVorschlag = "2001";
    KalenderTabellenAnlegen(t.pl);
    for (auto _ : state) {
        t.kp.kopflos.Tippen("J");
        if (ArbeitskalenderEinlesen(t.pl) != Kalenderergebnis::Geladen) state.SkipWithError("nicht geladen");
    }
    state.counters["Kalendertage"] = t.pl.tage.AnzahlKalendertage();
}
BENCHMARK(BM_KalenderSiebenJahre)->Unit(benchmark::kMicrosecond);

// --- the entry screen ------------------------------------------------------------

// The generated plan of 9 999 activities without the numbers 5, 15, ...,
// 9995 (8 999 activities): room for 1 000 inserted in the middle.
void PlanMitLuecken(Planer& pl) {
    PlanErzeugen(pl, 9999);
    Netzplan& n = pl.netz;
    const auto luecke = [](int nr) { return nr % 10 == 5; };
    std::erase_if(n.Aktivitaeten, [&](const Aktivitaet& a) { return luecke(a.Nr); });
    std::erase_if(n.Vorgaengerliste,
                  [&](const Vorgaenger& v) { return luecke(v.VorgaengerNr) || luecke(v.AktivitaetNr); });
    std::erase_if(n.DatumVorgaben, [&](const DatumVorgabe& v) { return luecke(v.AktivitaetNr); });
    n.Terminfolge.clear();
    AktivitaetenVerketten(n);
}

// Runs the entry screen on the plan with the keys (which end it with Esc).
void Neueingabe(test::Testplaner& t, const std::function<void(Kopflos&)>& tasten) {
    tasten(t.kp.kopflos);
    t.kp.kopflos.Drueck(tasten::Esc);
    NeueAktivitaeten(t.pl);
}

// Opening: the list drawn on its last page, the proposal in the new row.
void BM_NeueingabeOeffnen(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state) Neueingabe(t, [](Kopflos&) {});
}
BENCHMARK(BM_NeueingabeOeffnen)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Paging: 50 times page up, 50 times page down (and the opening).
void BM_NeueingabeBlaettern(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    constexpr int Tasten = 100;
    for (auto _ : state)
        Neueingabe(t,
                   [](Kopflos& k) { k.Drueck(tasten::BildHoch, Tasten / 2).Drueck(tasten::BildRunter, Tasten / 2); });
    state.counters["je Taste"] =
        benchmark::Counter(Tasten, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NeueingabeBlaettern)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The row editing: the bar up through 100 activities (the list scrolls a
// line at every step after the first 19), then Esc and the list again.
void BM_ZeilenmodusHoch(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    constexpr int Tasten = 100;
    for (auto _ : state) Neueingabe(t, [](Kopflos& k) { k.Drueck(tasten::Hoch, Tasten).Drueck(tasten::Esc); });
    state.counters["je Taste"] =
        benchmark::Counter(Tasten, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZeilenmodusHoch)->Arg(9999)->Unit(benchmark::kMicrosecond);

// 1 000 rows typed into the plan with gaps, each with a corrected number
// that puts it in the middle of the list: number, name, duration.
void BM_TausendEinfuegen(benchmark::State& state) {
    test::Testplaner basis;
    PlanMitLuecken(basis.pl);
    for (auto _ : state) {
        state.PauseTiming();
        test::Testplaner t;
        t.pl.tage = basis.pl.tage;
        t.pl.netz = basis.pl.netz;
        for (int nr = 5; nr <= 9995; nr += 10) {
            // A full field of four digits ends by itself.
            const std::string nummer = std::to_string(nr) + (nr < 1000 ? "\r" : "");
            t.kp.kopflos.Drueck(tasten::Links).Tippen(nummer + "Neu " + std::to_string(nr) + "\r3\r");
        }
        state.ResumeTiming();
        Neueingabe(t, [](Kopflos&) {});
        if (t.pl.netz.Aktivitaeten.size() != 9999) state.SkipWithError("nicht alle eingefügt");
    }
    state.counters["je Aktivitaet"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TausendEinfuegen)->Unit(benchmark::kMillisecond);

// The same 1 000 insertions in the core alone, without the screen.
void BM_TausendEinfuegenKern(benchmark::State& state) {
    test::Testplaner basis;
    PlanMitLuecken(basis.pl);
    for (auto _ : state) {
        state.PauseTiming();
        Netzplan n = basis.pl.netz;
        state.ResumeTiming();
        for (int nr = 5; nr <= 9995; nr += 10) {
            AktivitaetAnlegen(n, static_cast<std::int16_t>(nr), "Neu", 3);
            AktivitaetenVerketten(n);
        }
        benchmark::DoNotOptimize(n.Aktivitaeten.data());
    }
    state.counters["je Aktivitaet"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TausendEinfuegenKern)->Unit(benchmark::kMillisecond);
// The predecessor screen on a large plan: opened and left, then paged
// through as well (the argument: pages).
void BM_VorgaengerErfassenBlaettern(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, 9999);
    for (auto _ : state) {
        t.kp.kopflos.Drueck(tasten::BildRunter, static_cast<int>(state.range(0))).Drueck(tasten::Esc);
        VorgaengerErfassen(t.pl);
    }
}
BENCHMARK(BM_VorgaengerErfassenBlaettern)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// One predecessor typed in the predecessor screen: the grid's check, the
// cycle search and the activity's links rebuilt (plus opening and leaving).
void BM_VorgaengerEintragen(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    const std::vector<Vorgaenger> links = t.pl.netz.Vorgaengerliste;
    for (auto _ : state) {
        t.kp.kopflos.Drueck(tasten::Runter).Tippen("1\r").Drueck(tasten::Esc);  // activity 2 after 1
        VorgaengerErfassen(t.pl);
        state.PauseTiming();
        t.pl.netz.Vorgaengerliste = links;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VorgaengerEintragen)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_NummernNeuVergeben(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!NummernNeuVergeben(t.pl, 1, 1)) state.SkipWithError("abgelehnt");
}
BENCHMARK(BM_NummernNeuVergeben)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The bar chart screen on a large plan: paged from its first to its last
// page (Page down moves nine activities), then the time window moved to the
// right and back. One key is one redraw; the time is per key.
void BM_BalkenplanBlaettern(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, static_cast<int>(state.range(0)));
    TermineBerechnen(t.pl);
    if (!t.pl.netz.BerechnungMoeglich) state.SkipWithError("keine Berechnung");
    const int seiten = static_cast<int>(state.range(0)) / 9, schritte = 40;
    for (auto _ : state) {
        t.kp.kopflos.Drueck(tasten::BildRunter, seiten)
            .Drueck(tasten::Rechts, schritte)
            .Drueck(tasten::Links, schritte);
        t.kp.kopflos.Drueck(tasten::Esc);
        BalkenplanAnzeigen(t.pl, static_cast<int>(state.range(1)));
    }
    state.SetItemsProcessed(state.iterations() * (seiten + 2 * schritte));
}
BENCHMARK(BM_BalkenplanBlaettern)->Args({9999, 5})->Args({9999, 7})->Unit(benchmark::kMillisecond);

// --- the schedule list ------------------------------------------------------------

// Standard output that takes every byte at once and counts them: the batch
// run and its floor are timed without the writing itself.
struct Zaehlpuffer : std::streambuf {
    std::streamsize bytes = 0;
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += n;
        return n;
    }
};

// The batch run "vq-plan --terminliste BENCH [--csv]" as a script starts it:
// SYSTEM.VQ, the project files, the master data and the calendar files of
// 1995 to 2000 on disk; load, calculate and format (text form 0, CSV 1).
void BM_TerminlisteStapellauf(benchmark::State& state) {
    Arbeitsordner ordner;
    test::Testplaner t;
    PlanAufPlatte(t.pl, 9999);
    bench::StapellaufDateien();
    std::vector<std::string> parameter{"--terminliste", "BENCH"};
    if (state.range(0) == 1) parameter.emplace_back("--csv");
    const Zeitpunkt heute{2000, 1, 1, 0, 0, 0, 6};
    Zaehlpuffer puffer;
    std::ostream aus(&puffer);
    std::ostringstream fehler;
    for (auto _ : state)
        if (TerminlisteLaufen(parameter, heute, aus, fehler) != 0) state.SkipWithError(fehler.str().c_str());
    state.counters["Bytes"] = static_cast<double>(puffer.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TerminlisteStapellauf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of the batch run: the minimal program on the same files, its
// CSV checked against the batch run's before the timing.
void BM_TerminlisteMinimal(benchmark::State& state) {
    Arbeitsordner ordner;
    test::Testplaner t;
    PlanAufPlatte(t.pl, 9999);
    bench::StapellaufDateien();
    std::ostringstream csv, fehler;
    TerminlisteLaufen({"--terminliste", "BENCH", "--csv"}, Zeitpunkt{2000, 1, 1, 0, 0, 0, 6}, csv, fehler);
    if (bench::MinimaleTerminliste("BENCH") != csv.str()) state.SkipWithError("nicht dieselbe CSV");
    Zaehlpuffer puffer;
    std::ostream aus(&puffer);
    for (auto _ : state) {
        const std::string text = bench::MinimaleTerminliste("BENCH");
        aus.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
BENCHMARK(BM_TerminlisteMinimal)->Unit(benchmark::kMicrosecond);

// One page of the list on the screen at a position of the Terminfolge
// (the first, the middle and the last page of 9 999 activities).
void BM_TerminlisteSeite(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, 9999);
    TermineBerechnen(t.pl);
    const auto start = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(TerminlisteSeiteZeigen(t.pl, start));
}
BENCHMARK(BM_TerminlisteSeite)->Arg(0)->Arg(4998)->Arg(9996)->Unit(benchmark::kMicrosecond);

// The list screen paged through all 589 pages of 9 999 activities with
// Page down and back with Page up, then Esc: the time per iteration covers
// 1 178 page changes with their key reads.
void BM_TerminlisteDurchblaettern(benchmark::State& state) {
    test::Testplaner t;
    PlanErzeugen(t.pl, 9999);
    TermineBerechnen(t.pl);
    constexpr int Seiten = (9999 + ListenZeilen - 1) / ListenZeilen;
    for (auto _ : state) {
        state.PauseTiming();
        t.kp.kopflos.Drueck(tasten::BildRunter, Seiten - 1).Drueck(tasten::BildHoch, Seiten - 1).Drueck(tasten::Esc);
        state.ResumeTiming();
        TerminlisteAnzeigen(t.pl);
    }
    state.counters["Seitenwechsel"] = 2.0 * (Seiten - 1);
}
BENCHMARK(BM_TerminlisteDurchblaettern)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
