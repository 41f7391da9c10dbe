#pragma once
// The whole planner program: the planner's state, the user-interface kit
// with its menu bar, the work window and what the menu commands keep
// between them. main owns one; tests build a fresh one per case.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "oberflaeche/bereich.hpp"
#include "oberflaeche/kit.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/programmstart.hpp"

namespace vq {

// Runs a sibling program: program word and its parameters, each one argument.
using Programmstarter = std::function<Startergebnis(Plattform&, std::string_view, const std::vector<std::string>&)>;
// Runs the command interpreter: interactively for an empty command, after
// the hint (CP437) on the handed-over terminal.
using Kommandostarter = std::function<Startergebnis(Plattform&, std::string_view befehl, std::string_view hinweis)>;

struct Planerprogramm {
    explicit Planerprogramm(Plattform& plattform);
    Planerprogramm(const Planerprogramm&) = delete;
    Planerprogramm& operator=(const Planerprogramm&) = delete;

    Plattform& p;
    Planer planer;
    Kit kit;
    // Columns 1-80, rows 2-24, opened at start-up and held for the whole run.
    Arbeitsfenster arbeitsfenster;

    // Read by ProjektWaehlen: 0 when the selection comes from "Projekt
    // wechseln", which also offers to change the master data of the project
    // being opened. Any selection sets it back to 1.
    std::uint8_t Projektwahlmarke = 1;
    // Scratch path of the shell command (the directory to return to).
    std::string Pfad;
    // Every start of another program goes through here (the platform's
    // ProgrammStarten; tests record the calls instead).
    Programmstarter programmStarter;
    Kommandostarter kommandoStarter;
    // Result of the last program start: 0 when the child ran and ended,
    // 2 when the program was not found or could not be run.
    std::int16_t Ausfuehrungsstatus = 0;

    // A status-line message of a command without a screen of its own
    // ("Speichern"): the main loop shows it once, in place of the menu's key
    // hint, until the next event. Empty: none.
    std::string statusmeldung;
    bool statusmeldungFehler = false;

    // The end command has run: the main loop stops, the exit code stands here.
    bool beendet = false;
    int exitcode = 0;
};

}  // namespace vq
