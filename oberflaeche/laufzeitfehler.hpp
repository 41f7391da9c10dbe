#pragma once
// The run-time error report: how a program ends after a file error that it
// does not handle itself.

#include <string_view>

namespace vq {

struct Kit;

// Shows a framed report with the operating system's error number and text
// and the file's name, waits for a key (or an end request), runs the exit
// handlers, hands the terminal back and ends the program with exit code 2
// (through Kit::programmEnde).
[[noreturn]] void LaufzeitFehler(Kit& kit, int fehlernummer, std::string_view dateiname);

inline constexpr int LaufzeitFehlerExitcode = 2;

}  // namespace vq
