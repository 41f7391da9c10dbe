#pragma once
// How the planner's core speaks to the user. The core never draws: it hands
// its notices, questions and error lines to the channel that the program
// installs (the screens put one on the message box and the status line;
// tests of the core may record what was said).

#include <cstdint>
#include <string_view>

namespace vq {

class Meldekanal {
public:
    virtual ~Meldekanal() = default;
    // A notice (art 1, waits for a key) or a question (art 2, gives 'J' or
    // 'N'); lines of the text are separated by CR.
    virtual std::uint8_t Meldung(int art, std::string_view text) = 0;
    // An error line in the status row: beeps and does not wait.
    virtual void Fehler(std::string_view text) = 0;
};

}  // namespace vq
