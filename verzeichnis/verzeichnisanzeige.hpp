#pragma once
// The directory lister's screens: the list with its heading and paging,
// the parameter dialog (F2), the attribute help (F1), the disk usage (F3)
// and the program run from the command line to Esc.

#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/bildschirm.hpp"
#include "verzeichnis/verzeichnisliste.hpp"

namespace vq {

// A rectangle of the screen (columns and rows from 1) and room for its
// characters and colours while a box covers it.
struct Bildschirmbereich {
    int links = 1, oben = 1, rechts = 1, unten = 1;
    std::vector<std::uint8_t> puffer;  // empty: not reserved
    std::size_t Groesse() const { return static_cast<std::size_t>((rechts - links + 1) * (unten - oben + 1) * 2); }
};

// Copy the rectangle's cells from the screen into the buffer and back, row
// by row. A box without a reserved buffer does nothing.
void BereichSichern(Bildschirm& b, Bildschirmbereich& bereich);
void BereichHerstellen(Bildschirm& b, const Bildschirmbereich& bereich);

// The state of one run of the lister.
struct Verzeichnisprogramm {
    explicit Verzeichnisprogramm(Bildschirm& bildschirm) : b(bildschirm) {}
    Bildschirm& b;
    Verzeichniseinstellungen einstellungen;
    Verzeichnisliste liste;
    Bildschirmbereich parameterBereich{5, 3, 75, 15, {}};
    Bildschirmbereich hilfeBereich{1, 16, 80, 24, {}};
    Bildschirmbereich belegungBereich{1, 17, 80, 24, {}};
};

// Reserves the three box buffers; a buffer larger than the free memory is
// not reserved, and the status line says so ("Nur ... Bytes frei").
void BereicheReservieren(Verzeichnisprogramm& v, std::uint32_t freierSpeicher);

// Frame, heading and the first page of the list, read afresh.
void Auflisten(Verzeichnisprogramm& v);
// The twenty list rows from the top line.
void ListenSeiteZeigen(Verzeichnisprogramm& v);

void ParameterEingabe(Verzeichnisprogramm& v);  // F2
void AttributHilfe(Verzeichnisprogramm& v);     // F1
void PlattenBelegung(Verzeichnisprogramm& v);   // F3

// The whole program: the pattern from the arguments (without the program
// name), the list until Esc. Gives the exit code (0).
int VerzeichnisProgramm(Bildschirm& b, const std::vector<std::string>& argumente);
// The same with a given amount of free memory for the box buffers.
int VerzeichnisProgramm(Bildschirm& b, const std::vector<std::string>& argumente, std::uint32_t freierSpeicher);

}  // namespace vq
