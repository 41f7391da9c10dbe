#pragma once
// What a program has of the machine: the video memory, a display that shows
// it, a source of keys and clicks, the clock, and the type-ahead buffer.
// The terminal and the headless test backend each provide display and source.

#include <deque>
#include <string>
#include <string_view>

#include "plattform/taste.hpp"
#include "plattform/uhr.hpp"
#include "plattform/videospeicher.hpp"

namespace vq {

class Anzeige {
public:
    virtual ~Anzeige() = default;
    // Shows the changed cells, the hardware cursor and its shape; sounds
    // pending bells. Called once before every wait for input.
    virtual void Zeigen(Videospeicher& video) = 0;
    // Monochrome adapter: a terminal without colours, or NO_COLOR set.
    virtual bool Monochrom() const = 0;
    // Hands the terminal to a child program (screen cleared, normal mode)...
    virtual void Aussetzen() = 0;
    // ...and takes it back; the next Zeigen redraws the whole screen.
    virtual void Fortsetzen() = 0;
    // While the terminal is handed over: one line of CP437 text on it (a
    // hint for the user before a child program starts).
    virtual void ZeileAusgeben(std::string_view /*text*/) {}
    // Pitch and length of the bell, where the terminal can set them.
    virtual void Warnton(int /*frequenzHz*/, int /*dauerMs*/) {}
};

class Tastenquelle {
public:
    virtual ~Tastenquelle() = default;
    // Waits up to ms milliseconds (negative: without limit) for the next
    // event. Gives Zeitablauf when none came, Ende once a stop was requested.
    virtual Ereignis Warten(int ms) = 0;
};

struct Plattform {
    Plattform(Anzeige& a, Tastenquelle& q, Uhr& u) : anzeige(a), quelle(q), uhr(u) {}
    Videospeicher video;
    Anzeige& anzeige;
    Tastenquelle& quelle;
    Uhr& uhr;
    std::deque<Ereignis> puffer;  // type-ahead buffer
    // A start that fails leaves its reason here (CP437); the program's main
    // writes it to standard error once the terminal is given back, where the
    // user can still read it.
    std::string startfehler;
};

// Next event: from the type-ahead buffer, else the screen is shown and the
// source waited on for up to ms milliseconds (negative: no limit).
Ereignis EreignisHolen(Plattform& p, int ms = -1);
// True when an event is waiting (it stays in the buffer); never blocks.
bool EreignisWartet(Plattform& p);
// Empties the type-ahead buffer, including what the source already has.
void PufferLeeren(Plattform& p);

// SIGHUP, SIGTERM and SIGINT only set a flag; the key sources report it as
// an Ende event and the programs end in order. SIGXFSZ is ignored as by
// DateigrenzeOhneSignal.
void EndeSignaleEinrichten();
// A file-size limit (ulimit -f) does not kill the program: a write beyond
// it fails with EFBIG and is handled like a full disk.
void DateigrenzeOhneSignal();
bool EndeAngefordert();
void EndeAnfordern();      // as a signal would (tests, error paths)
void EndeZuruecksetzen();  // also forgets the end errors below

// An end that lost something (a save that failed when nobody could be asked
// any more): the text (UTF-8, one or more lines) goes to standard error
// once the terminal has been given back, and the program ends with exit
// code 1 or higher.
void EndfehlerMelden(std::string_view text);
bool EndfehlerGemeldet();
// Writes the texts not yet written to standard error.
void EndfehlerAusgeben();

}  // namespace vq
