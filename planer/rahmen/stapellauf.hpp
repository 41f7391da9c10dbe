#pragma once
// What the planner's runs without a screen share (--terminliste, --export,
// --import): the core's notices as lines on standard error, the settings of
// SYSTEM.VQ, and a project loaded with the calendar of its years and
// calculated, each step naming its reason when it fails.

#include <iosfwd>
#include <string>
#include <string_view>

#include "planer/kern/meldekanal.hpp"

namespace vq {

struct Plandaten;

// Notices and error lines as "vq-plan: text" lines (UTF-8, the CR between
// lines of a notice as a blank); questions are answered N.
class Stapelkanal : public Meldekanal {
public:
    explicit Stapelkanal(std::ostream& fehler) : fehler_(fehler) {}
    std::uint8_t Meldung(int art, std::string_view text) override;
    void Fehler(std::string_view text) override;
    // A line of CP437 text; a "\n" in it starts a further line (without the name).
    void Zeile(std::string_view text);
    // A line that is UTF-8 already.
    void Utf8Zeile(std::string_view text);

private:
    std::ostream& fehler_;
};

// SYSTEM.VQ of the current directory into pl (state after start-up, day
// tables created); system gets the file's text. False after the reason.
bool StapelStarten(Plandaten& pl, std::string& system, Stapelkanal& kanal);

// Project `nummer` with the calendar of its years (from its master data,
// else from its constraint dates; the site's country without master data).
// With mitKalender false only the project. False after the reason.
bool StapelProjektLaden(Plandaten& pl, const std::string& nummer, bool mitKalender, Stapelkanal& kanal);

// The schedule; false after the reason.
bool StapelBerechnen(Plandaten& pl, Stapelkanal& kanal);

}  // namespace vq
