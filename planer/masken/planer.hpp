#pragma once
// The state of the planner program: the core's data (the settings, the
// network plan of the open project, the day tables of the loaded calendar)
// with its screen and the variables the planner's screens share. main owns
// one; every routine of the planner receives it by reference; tests build a
// fresh one per case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "oberflaeche/bereich.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/druckerport.hpp"

namespace vq {

// The core's notices on the message box and the status line.
class Bildschirmmeldungen : public Meldekanal {
public:
    explicit Bildschirmmeldungen(Bildschirm& b) : b_(b) {}
    std::uint8_t Meldung(int art, std::string_view text) override;
    void Fehler(std::string_view text) override;

private:
    Bildschirm& b_;
};

// The help viewer's state (masken/hilfe.hpp). The help file is read whole
// when it is first opened and then read forward line by line as a text
// file would be.
struct Hilfezustand {
    std::string Hilfedatei;  // its name; set at start-up
    bool HilfedateiOffen = false;
    std::vector<std::string> Zeilen;  // the lines of the open file, each at most 80 characters
    std::size_t Naechste = 0;         // the line read next
    std::string Zeile;                // the current line
    std::string Themenschluessel;     // first five characters of the last marker line read
    std::string Hilfethema;           // the topic asked for: "!" and four digits
    bool HilfefensterOffen = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the help window's frame
    Bildausschnitt darunter;             // the screen it covers
};

struct Planer : Plandaten {
    explicit Planer(Plattform& plattform) : Plandaten(bildschirmmeldungen), bildschirm(plattform) {}
    Planer(const Planer&) = delete;
    Planer& operator=(const Planer&) = delete;

    Bildschirm bildschirm;
    Bildschirmmeldungen bildschirmmeldungen{bildschirm};
    Druckerport drucker;  // LPT1: every report and chart print goes through it (DRPORT)

    Hilfezustand hilfe;
};

// Start-up of the planner: the help viewer (its file found), the day
// tables, SYSTEM.VQ (KonfigurationLesen), then PlanerZustandSetzen. False
// when SYSTEM.VQ could not be read (the error has been shown; the caller
// ends the program).
bool PlanerStarten(Planer& pl);

}  // namespace vq
