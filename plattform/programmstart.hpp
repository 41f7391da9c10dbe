#pragma once
// Starting another program while the caller waits. The terminal is handed
// to the child and taken back afterwards; the whole screen is redrawn.

#include <string>
#include <string_view>

#include "plattform/plattform.hpp"

namespace vq {

struct Startergebnis {
    bool gestartet = false;  // the child ran (whatever its exit code)
    int exitcode = 0;        // the child's exit code
    std::string fehler;      // why it could not be started (German text)
};

// Starts a program word and its parameter text. A word with an extension
// (".EXE", ".COM", any case) is looked up without it, first beside the
// running program, then along PATH. It is run directly with the parameters
// split at blanks, never through a shell.
Startergebnis ProgrammStarten(Plattform& p, std::string_view programm, std::string_view parameter);

// The command interpreter ($SHELL, COMSPEC where set): interactively when
// the command is empty, else with "-c" and the command the user typed. A
// hint (CP437) is written on the handed-over terminal before it starts.
Startergebnis KommandoAusfuehren(Plattform& p, std::string_view kommando, std::string_view hinweis = {});

// Where a program word is found (empty when nowhere).
std::string ProgrammSuchen(std::string_view programm);

// The directory of the running program.
std::string EigenesVerzeichnis();

// In a child after fork, before exec: the signals as a freshly started
// program has them (default actions, none blocked).
void SignaleFuerKind();

}  // namespace vq
