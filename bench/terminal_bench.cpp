// The screens of the 9 999-activity plan through the real terminal layer
// (ncurses) on a pseudo terminal: the CPU per key and the write calls and
// bytes that reach the terminal per key. The keys are typed one at a time,
// each just before the screen waits for it, so every key gets its own
// redraw as at a keyboard; a thread on the other side of the pseudo
// terminal takes the output away.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchplan.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/termine.hpp"
#include "planer/masken/balkenplananzeige.hpp"
#include "planer/masken/neueaktivitaeten.hpp"
#include "planer/masken/planer.hpp"
#include "planer/masken/sicherungsmasken.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/masken/vorgaengererfassung.hpp"
#include "plattform/terminal.hpp"

namespace vq {
namespace {

// The write calls and bytes this thread has made so far.
struct Schreibstand {
    long long aufrufe = 0, bytes = 0;
};
Schreibstand SchreibstandLesen() {
    Schreibstand s;
    if (std::FILE* f = std::fopen("/proc/thread-self/io", "r")) {
        char name[32];
        long long wert = 0;
        while (std::fscanf(f, "%31s %lld", name, &wert) == 2) {
            if (std::string(name) == "syscw:") s.aufrufe = wert;
            if (std::string(name) == "wchar:") s.bytes = wert;
        }
        std::fclose(f);
    }
    return s;
}

// xterm's bytes of the keys used.
namespace taste {
const std::string BildRunter = "\x1b[6~", BildHoch = "\x1b[5~", Rechts = "\x1b[C", Links = "\x1b[D", Esc = "\x1b",
                  Leer = " ";
}

// The terminal as key source, typing the next key of the script into the
// pseudo terminal whenever the screen waits for one. Out of keys it asks
// the program to end (the screen is left, the benchmark reports it).
class Tipper : public Tastenquelle {
public:
    Tipper(Terminal& t, int meister) : terminal_(t), meister_(meister) {}
    void Skript(std::vector<std::string> tasten, bool jeTasteZaehlen) {
        tasten_ = std::move(tasten);
        naechste_ = 0;
        zaehlen_ = jeTasteZaehlen;
        jeTaste_.clear();
        leer_ = false;
    }
    Ereignis Warten(int ms) override {
        if (ms == 0) return terminal_.Warten(0);
        if (zaehlen_) jeTaste_.push_back(SchreibstandLesen());
        if (naechste_ >= tasten_.size()) {
            leer_ = true;
            EndeAnfordern();
            return terminal_.Warten(0);
        }
        const std::string& t = tasten_[naechste_++];
        if (::write(meister_, t.data(), t.size()) != static_cast<ssize_t>(t.size())) EndeAnfordern();
        return terminal_.Warten(ms);
    }
    bool Leer() const { return leer_; }
    // The write calls and bytes between two waits, the typed key taken off.
    std::vector<Schreibstand> JeTaste() const {
        std::vector<Schreibstand> d;
        for (std::size_t i = 1; i < jeTaste_.size(); ++i)
            d.push_back({jeTaste_[i].aufrufe - jeTaste_[i - 1].aufrufe - 1,
                         jeTaste_[i].bytes - jeTaste_[i - 1].bytes - static_cast<long long>(tasten_[i - 1].size())});
        return d;
    }

private:
    Terminal& terminal_;
    int meister_;
    std::vector<std::string> tasten_;
    std::size_t naechste_ = 0;
    bool zaehlen_ = false, leer_ = false;
    std::vector<Schreibstand> jeTaste_;
};

// A pseudo terminal of 80 x 25 (xterm-256color) with the terminal layer
// started on it, a planner on that terminal with the generated plan of
// 9 999 activities calculated, and the reader of the other side.
struct Terminalplaner {
    Terminalplaner() {
        ::setenv("TERM", "xterm-256color", 1);
        ::unsetenv("NO_COLOR");
        meister = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(meister);
        ::unlockpt(meister);
        knecht = ::open(::ptsname(meister), O_RDWR | O_NOCTTY);
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ::ioctl(meister, TIOCSWINSZ, &ws);
        leser = std::thread([this] {
            char puffer[65536];
            while (::read(meister, puffer, sizeof puffer) > 0) {
            }
        });
        terminal = std::make_unique<Terminal>(knecht, knecht);
        gestartet = terminal->Starten();
        tipper = std::make_unique<Tipper>(*terminal, meister);
        plattform = std::make_unique<Plattform>(*terminal, *tipper, uhr);
        planer = std::make_unique<Planer>(*plattform);
        bench::PlanErzeugen(*planer, 9999);
        TermineBerechnen(*planer);
    }
    ~Terminalplaner() {
        planer.reset();
        terminal->Beenden();
        ::close(knecht);
        ::close(meister);  // ends the reader
        leser.join();
        EndeZuruecksetzen();
    }
    int meister = -1, knecht = -1;
    std::thread leser;
    Testuhr uhr{Zeitpunkt{2000, 1, 1, 12, 0, 0, 6}};  // a still clock: no header changes between keys
    std::unique_ptr<Terminal> terminal;
    bool gestartet = false;
    std::unique_ptr<Tipper> tipper;
    std::unique_ptr<Plattform> plattform;
    std::unique_ptr<Planer> planer;
};

std::vector<std::string> Mal(const std::string& taste, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), taste);
}
std::vector<std::string> Und(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs the screen with the keys, first once counting per key (the most
// write calls and bytes of one key), then timed.
void Bildschirmlauf(benchmark::State& state, const std::vector<std::string>& tasten,
                    const std::function<void(Planer&)>& bildschirm, const std::function<void(Planer&)>& vorher = {}) {
    Terminalplaner t;
    if (!t.gestartet) return state.SkipWithError("kein Terminal");
    if (vorher) vorher(*t.planer);
    t.tipper->Skript(tasten, true);
    bildschirm(*t.planer);
    if (t.tipper->Leer()) return state.SkipWithError("Tasten zu Ende, der Bildschirm lief weiter");
    long long meisteAufrufe = 0, meisteBytes = 0;
    for (const Schreibstand& s : t.tipper->JeTaste()) {
        meisteAufrufe = std::max(meisteAufrufe, s.aufrufe);
        meisteBytes = std::max(meisteBytes, s.bytes);
    }
    Schreibstand summe{};
    for (auto _ : state) {
        t.tipper->Skript(tasten, false);
        const Schreibstand vor = SchreibstandLesen();
        bildschirm(*t.planer);
        const Schreibstand nach = SchreibstandLesen();
        summe.aufrufe += nach.aufrufe - vor.aufrufe - static_cast<long long>(tasten.size());
        summe.bytes += nach.bytes - vor.bytes;
    }
    long long tastenbytes = 0;
    for (const std::string& k : tasten) tastenbytes += static_cast<long long>(k.size());
    const double tastenzahl = static_cast<double>(tasten.size()) * static_cast<double>(state.iterations());
    summe.bytes -= tastenbytes * state.iterations();
    state.counters["Schreiben/Taste"] = static_cast<double>(summe.aufrufe) / tastenzahl;
    state.counters["Bytes/Taste"] = static_cast<double>(summe.bytes) / tastenzahl;
    state.counters["Schreiben max"] = static_cast<double>(meisteAufrufe);
    state.counters["Bytes max"] = static_cast<double>(meisteBytes);
    state.counters["je Taste"] =
        benchmark::Counter(static_cast<double>(tasten.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The activity list of the entry screen: 50 times page up, 50 times page down.
void BM_TerminalAktivitaetenliste(benchmark::State& state) {
    Bildschirmlauf(state, Und(Und(Mal(taste::BildHoch, 50), Mal(taste::BildRunter, 50)), {taste::Esc}),
                   [](Planer& pl) { NeueAktivitaeten(pl); });
}
BENCHMARK(BM_TerminalAktivitaetenliste)->Unit(benchmark::kMillisecond);

// The schedule list: 100 pages down.
void BM_TerminalTerminliste(benchmark::State& state) {
    Bildschirmlauf(state, Und(Mal(taste::BildRunter, 100), {taste::Esc}), [](Planer& pl) { TerminlisteAnzeigen(pl); });
}
BENCHMARK(BM_TerminalTerminliste)->Unit(benchmark::kMillisecond);

// The bar chart (argument: 5 working days, 7 calendar weeks): 50 pages
// down, 20 steps right, 20 left.
void BM_TerminalBalkenplan(benchmark::State& state) {
    const int art = static_cast<int>(state.range(0));
    Bildschirmlauf(
        state, Und(Und(Und(Mal(taste::BildRunter, 50), Mal(taste::Rechts, 20)), Mal(taste::Links, 20)), {taste::Esc}),
        [art](Planer& pl) { BalkenplanAnzeigen(pl, art); });
}
BENCHMARK(BM_TerminalBalkenplan)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

// The predecessors of all activities: 100 pages down.
void BM_TerminalVorgaenger(benchmark::State& state) {
    Bildschirmlauf(state, Und(Mal(taste::BildRunter, 100), {taste::Esc}), [](Planer& pl) { VorgaengerErfassen(pl); });
}
BENCHMARK(BM_TerminalVorgaenger)->Unit(benchmark::kMillisecond);

// The time-shift report on the screen between two backups whose dates all
// differ: every one of its 527 pages waits for a key.
void BM_TerminalZeitverschiebungen(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    constexpr int Seiten = (9999 + 18) / 19;
    Bildschirmlauf(
        state, Mal(taste::Leer, Seiten), [](Planer& pl) { ZeitverschiebungenZeigen(pl, AusgabeBildschirm); },
        [](Planer& pl) {
            SicherungSchreiben(pl, 1);
            for (Aktivitaet& a : pl.netz.Aktivitaeten) a.Dauer = static_cast<std::int16_t>(a.Dauer + 1);
            pl.netz.NeuBerechnen = true;
            TermineBerechnen(pl);
            SicherungSchreiben(pl, 2);
        });
}
BENCHMARK(BM_TerminalZeitverschiebungen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
