/*
 * Turns the arguments into an Aufruf, answers those calls that need no screen, and runs the others
 * on the terminal. The kind of call set while reading decides which of the two happens. A start
 * error takes its own way: it is stored in the Plattform during the run and printed once the
 * terminal has been given back.
 */
#include "basis/aufruf.hpp"

#include <algorithm>
#include <iostream>
#include <ostream>

#include "basis/texte.hpp"
#include "plattform/cp437.hpp"
#include "plattform/terminal.hpp"
#include "plattform/uhr.hpp"

namespace vq {

namespace {

bool IstOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

// The first argument that settles the call ends the reading: "--foo --help" is a wrong call if
// "--foo" is unknown, "--help --foo" asks for help.
Aufruf AufrufLesen(const Programmbeschreibung& b, const std::vector<std::string>& argumente) {
    Aufruf a;
    bool optionenZuEnde = false;
    for (const std::string& argument : argumente) {
        if (optionenZuEnde || !IstOption(argument)) {
            a.parameter.push_back(argument);
        } else if (argument == "--") {
            // From here on even a second "--" or a switch is taken as a plain parameter.
            optionenZuEnde = true;
        } else if (argument == "--help" || argument == "-h") {
            a.art = Aufruf::Art::Hilfe;
            return a;
        } else if (argument == "--version") {
            a.art = Aufruf::Art::Version;
            return a;
        } else if (std::find(b.schalter.begin(), b.schalter.end(), argument) != b.schalter.end()) {
            a.parameter.push_back(argument);
        } else {
            AufrufFalsch(a, "unbekannte Option \"" + argument + "\"");
            return a;
        }
    }
    return a;
}

Aufruf AufrufLesen(const Programmbeschreibung& b, int argc, const char* const* argv) {
    // Skips argv[0], the program's name, so argc must be at least 1.
    return AufrufLesen(b, std::vector<std::string>(argv + 1, argv + argc));
}

void AufrufFalsch(Aufruf& a, std::string fehler) {
    a.art = Aufruf::Art::Falsch;
    a.fehler = std::move(fehler);
}

// The optional holds a value even for exit code 0, so test whether it is set, not the number.
std::optional<int> AufrufBeantworten(const Programmbeschreibung& b, const Aufruf& a, std::ostream& aus,
                                     std::ostream& fehler) {
    switch (a.art) {
        case Aufruf::Art::Hilfe: aus << b.hilfe; return 0;
        case Aufruf::Art::Version: aus << b.name << " (VQ) " << Suiteversion << '\n'; return 0;
        case Aufruf::Art::Falsch: fehler << b.name << ": " << a.fehler << "\n\n" << b.hilfe; return 2;
        case Aufruf::Art::Programm: break;
    }
    return std::nullopt;
}

void Startfehler(Plattform& p, std::string_view text) { p.startfehler = text; }

std::string StartfehlerText(std::string_view name, const Plattform& p) {
    if (p.startfehler.empty()) return {};
    return FehlerzeilenUtf8(std::string(name) + ": ", p.startfehler);
}

int ImTerminalAusfuehren(std::string_view name, const std::function<int(Plattform&)>& programm, Bildende ende) {
    Terminal terminal;
    if (!terminal.Starten()) return 1;
    Systemuhr uhr;
    Plattform plattform(terminal, terminal, uhr);
    const int ergebnis = programm(plattform);
    // The terminal must be left before the error is printed, or the text would land on the
    // program's screen.
    if (ende == Bildende::AlsText) terminal.BeendenMitText(plattform.video);
    else terminal.Beenden();
    std::cerr << StartfehlerText(name, plattform) << std::flush;
    return ergebnis;
}

}  // namespace vq
