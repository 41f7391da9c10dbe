#pragma once
// The screens of the comparison backups: creating a new backup of the open
// project's schedule, deleting a chosen backup, and the time-shift report
// between the two newest backups on the screen or on the printer.

#include "planer/masken/planerprogramm.hpp"

namespace vq {

// "Erstellen einer Sicherung": needs a date constraint and a schedule;
// names the newest backup found and the new one, one number above it, and
// writes it. With backup 999 in place no new one is made (a notice says so).
void SicherungErstellen(Planer& pl);

// Deletes a backup chosen from the kit's file list, after the question
// "Datei löschen?" (J or j deletes). Without a project number chosen so far
// it asks for one first (and keeps it as the last chosen number).
void SicherungLoeschen(Planerprogramm& pp);

inline constexpr char AusgabeDrucker = '1';
inline constexpr char AusgabeBildschirm = '2';

// "Protokoll Zeitverschiebungen": the two newest backups compared, on the
// screen (ausgabe '2', 19 lines a page, then "Bitte Taste drücken!") or on
// the printer (ausgabe '1', after the readiness check; a form feed ends it,
// also when a backup cannot be read after the heading went out).
void ZeitverschiebungenZeigen(Planer& pl, char ausgabe);

}  // namespace vq
