#pragma once
// The state of the planner program: the core's data (the settings, the
// network plan of the open project, the day tables of the loaded calendar)
// with its screen and the variables the planner's screens share. main owns
// one; every routine of the planner receives it by reference; tests build a
// fresh one per case.

#include <cstdint>
#include <string>

#include "gemeinsam/bildschirm.hpp"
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

struct Planer : Plandaten {
    explicit Planer(Plattform& plattform) : Plandaten(bildschirmmeldungen), bildschirm(plattform) {}
    Planer(const Planer&) = delete;
    Planer& operator=(const Planer&) = delete;

    Bildschirm bildschirm;
    Bildschirmmeldungen bildschirmmeldungen{bildschirm};
    Druckerport drucker;  // LPT1: every report and chart print goes through it (DRPORT)

    // Status words.
    std::int16_t Eingabestatus = 0;  // exit code of the field editor; 99 cancelled; 999 calendar missing
    std::int16_t Listenstatus = 0;   // exit code of the list screens

    // Shared entry buffers of the entry screens.
    std::string Zahlpuffer;          // numeric input, up to 80 characters
    std::string Namenpuffer;         // a name, up to 20 characters
    std::int16_t SuchNummer = 0;     // activity number to look up

    // The user chose to end the program (the calendar dialog's "Trotzdem
    // weiter?" answered N). The main loop ends in order when it sees this.
    bool ProgrammBeenden = false;
};

// Start-up of the planner: the day tables, SYSTEM.VQ (KonfigurationLesen),
// then PlanerZustandSetzen. False when SYSTEM.VQ could not be read (the
// error has been shown; the caller ends the program).
bool PlanerStarten(Planer& pl);

}  // namespace vq
