#pragma once
// Starting another program while the caller waits. The terminal is handed
// to the child and taken back afterwards; the whole screen is redrawn.

#include <string>
#include <string_view>
#include <vector>

#include "plattform/plattform.hpp"

namespace vq {

struct Startergebnis {
    bool gestartet = false;  // the child ran (whatever its exit code)
    int exitcode = 0;        // the child's exit code
    std::string fehler;      // why it could not be started (German text)
};

// Starts a program word and its parameter text. The word is looked up
// first beside the running program, then along PATH (a word with a path
// only there), under exactly these names: the installed form of a DOS name
// (small letters, without ".EXE" or ".COM"), the name without the
// extension, the name as given; a file whose name differs only in case is
// never started. It is run directly with the parameters split at blanks,
// never through a shell.
Startergebnis ProgrammStarten(Plattform& p, std::string_view programm, std::string_view parameter);
// The same with the parameters as they are, each one argument of the
// program (a directory with a blank stays one parameter).
Startergebnis ProgrammStarten(Plattform& p, std::string_view programm, const std::vector<std::string>& parameter);

// The command interpreter ($SHELL, COMSPEC where set): interactively when
// the command is empty, else with "-c" and the command the user typed. A
// hint (CP437) is written on the handed-over terminal before it starts.
Startergebnis KommandoAusfuehren(Plattform& p, std::string_view kommando, std::string_view hinweis = {});

// A parameter text split at blanks and tabs (runs of them count as one).
std::vector<std::string> ParameterTeilen(std::string_view text);

// Where a program word is found (empty when nowhere).
std::string ProgrammSuchen(std::string_view programm);

// The directory of the running program.
std::string EigenesVerzeichnis();

// In a child after fork, before exec: the signals as a freshly started
// program has them (default actions, none blocked).
void SignaleFuerKind();

}  // namespace vq
