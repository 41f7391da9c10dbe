#pragma once
// The command line of the programs and their run on the terminal: --help
// and --version are answered without a terminal, a wrong call gets the usage
// on standard error and exit code 2, and a start that fails on the screen
// (SYSTEM.VQ missing) has its reason written to standard error after the
// terminal is given back.
//
// A program's main:
//     const vq::Aufruf a = vq::AufrufLesen(Beschreibung, argc, argv);
//     if (const auto code = vq::AufrufBeantworten(Beschreibung, a, std::cout, std::cerr)) return *code;
//     return vq::ImTerminalAusfuehren(Beschreibung.name, [&](vq::Plattform& p) { ... });

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/plattform.hpp"

namespace vq {

// The version of the suite, as the planner's start screen shows it; the
// build sets it from the project's version (VQ_VERSION).
inline constexpr std::string_view Suiteversion = VQ_VERSION;

struct Programmbeschreibung {
    std::string_view name;   // "vq-kal"
    std::string_view hilfe;  // the usage text for --help, UTF-8, ending in a line end
    // Further switches of the program; they stay among the parameters.
    std::vector<std::string_view> schalter;
};

struct Aufruf {
    enum class Art { Programm, Hilfe, Version, Falsch };
    Art art = Art::Programm;
    std::vector<std::string> parameter;  // in order, without --help, --version and "--"
    std::string fehler;                  // for Falsch: what is wrong (UTF-8)
};

// Reads the arguments: "--help" or "-h" and "--version" wherever they stand;
// "--" ends the options (a parameter may then begin with "-"); any other
// argument that begins with "-" and is not one of the program's switches is
// a wrong call. A lone "-" is a parameter.
Aufruf AufrufLesen(const Programmbeschreibung& b, int argc, const char* const* argv);
Aufruf AufrufLesen(const Programmbeschreibung& b, const std::vector<std::string>& argumente);

// Marks the call wrong with a reason, for the checks a program makes of its
// own parameters.
void AufrufFalsch(Aufruf& a, std::string fehler);

// Answers --help (usage on aus, 0), --version (0) and a wrong call (reason
// and usage on fehler, 2). Nothing for a call that the program is to run.
std::optional<int> AufrufBeantworten(const Programmbeschreibung& b, const Aufruf& a, std::ostream& aus,
                                     std::ostream& fehler);

// A start that fails: the reason (CP437, lines separated by "\n") is kept
// for standard error, where ImTerminalAusfuehren writes it after the screen.
void Startfehler(Plattform& p, std::string_view text);

// How the terminal is left: clean, or with the last screen's text as plain
// lines after it (Terminal::BeendenMitText).
enum class Bildende { Leer, AlsText };

// Runs a full-screen program on the terminal of standard input and output
// with the system clock. Afterwards, with the terminal given back, a start
// error is written to standard error as "name: reason". Gives the program's
// exit code; 1 when there is no terminal that can show the screen (the
// reason is on standard error then).
int ImTerminalAusfuehren(std::string_view name, const std::function<int(Plattform&)>& programm,
                         Bildende ende = Bildende::Leer);

// The start error as ImTerminalAusfuehren writes it: UTF-8, "name: " before
// its first line, a line end after its last; empty when there is none.
std::string StartfehlerText(std::string_view name, const Plattform& p);

}  // namespace vq
