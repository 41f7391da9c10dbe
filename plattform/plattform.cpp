/*
 * Delivers events to the programs and carries a stop request and its error texts to the end of the
 * run. The stop flag comes first, then the type-ahead buffer, then the source, which is waited on
 * after the screen has been shown. Flag and texts belong to the process, not to a Plattform, so a
 * second run in the same process needs EndeZuruecksetzen.
 */
#include "plattform/plattform.hpp"

#include <unistd.h>

#include <csignal>
#include <string>

namespace vq {

namespace {
volatile std::sig_atomic_t endeSignal = 0;
std::string endfehler;  // not yet written
bool endfehlerGemeldet = false;
extern "C" void EndeSignalBehandeln(int) { endeSignal = 1; }
}  // namespace

Ereignis EreignisHolen(Plattform& p, int ms) {
    // Typed-ahead keys cannot delay the end, and the flag stays set, so further calls give Ende
    // again.
    if (EndeAngefordert()) {
        Ereignis e;
        e.art = Ereignis::Art::Ende;
        return e;
    }
    if (!p.puffer.empty()) {
        Ereignis e = p.puffer.front();
        p.puffer.pop_front();
        return e;
    }
    p.anzeige.Zeigen(p.video);
    return p.quelle.Warten(ms);
}

bool EreignisWartet(Plattform& p) {
    if (!p.puffer.empty()) return true;
    Ereignis e = p.quelle.Warten(0);
    if (e.art == Ereignis::Art::Zeitablauf) return false;
    p.puffer.push_back(e);
    return true;
}

void PufferLeeren(Plattform& p) {
    // An end request is never thrown away.
    while (EreignisWartet(p)) {
        // Ende stays in front for the next EreignisHolen.
        if (p.puffer.front().art == Ereignis::Art::Ende) return;
        p.puffer.pop_front();
    }
}

void EndeSignaleEinrichten() {
    struct sigaction sa {};
    sa.sa_handler = EndeSignalBehandeln;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a waiting poll returns with EINTR
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    DateigrenzeOhneSignal();
}

void DateigrenzeOhneSignal() { signal(SIGXFSZ, SIG_IGN); }

bool EndeAngefordert() { return endeSignal != 0; }
void EndeAnfordern() { endeSignal = 1; }
void EndeZuruecksetzen() {
    endeSignal = 0;
    endfehler.clear();
    endfehlerGemeldet = false;
}

void EndfehlerMelden(std::string_view text) {
    endfehlerGemeldet = true;
    endfehler += text;
    if (!text.empty() && text.back() != '\n') endfehler += '\n';
}

bool EndfehlerGemeldet() { return endfehlerGemeldet; }

void EndfehlerAusgeben() {
    std::string_view rest = endfehler;
    while (!rest.empty()) {
        const ssize_t n = ::write(2, rest.data(), rest.size());
        if (n <= 0) break;  // no standard error any more: nothing else to do
        // write may take only part of the text; the loop sends the remainder.
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // Only the texts go: endfehlerGemeldet stays true for the exit code.
    endfehler.clear();
}

}  // namespace vq
