#pragma once
// The kit's settings: where they come from at start, the kit's own file and
// the dialogs in which the user changes them.
//
// Order at start: the kit's defaults, then the values of the OPTION line of
// SYSTEM.VQ as the program read them, then every setting the kit's own file
// (Kit::einstellungsdatei, "VQ-OBERF.INI" in the current directory) holds.
// The file holds only settings the user changed in the kit's dialogs, so a
// setting never touched there keeps following the OPTION line.
//
// File format: text lines "NAME=wert" with CR LF (or LF), names MAUS,
// FREQUENZ, DAUER, WARNTON (0/1) and PALETTE (0-4). Unknown names, other
// lines (comments), values that are no number or out of range are passed
// over and kept when the file is written again, in the file's form (code
// page 437 or UTF-8, its line ends). A new file is UTF-8 with a comment line.

#include <string>

#include "oberflaeche/kit.hpp"

namespace vq {

// The OPTION values as the configuration holds them (kit defaults where the
// line gave none, palette 4 already on a monochrome display).
struct KitOptionen {
    int mausempfindlichkeit = 50;
    int warntonFrequenz = 1000;
    int warntonDauer = 200;
    bool warntonEin = true;
    int farbpalette = BlauePalette;
};

// Takes the OPTION values; one outside its range keeps the current value.
void OptionenUebernehmen(Kit& kit, const KitOptionen& optionen);
// Reads the kit's file over the current settings. A missing file is no
// error; otherwise false and the errno in fehler (a file that is not a
// regular one or larger than 16 KiB is not read).
bool EinstellungenLesen(Kit& kit, int* fehler = nullptr);
// Writes the settings the file holds or the user changed (nothing to write:
// the file is left as it is). False and the errno in fehler on failure.
bool EinstellungenSpeichern(Kit& kit, int* fehler = nullptr);
// Hands the warning tone's pitch and length to the display.
void EinstellungenAnwenden(Kit& kit);
// Start of the kit: OptionenUebernehmen, EinstellungenLesen, EinstellungenAnwenden.
// Gives EinstellungenLesen's result.
bool KitStarten(Kit& kit, const KitOptionen& optionen, int* fehler = nullptr);

// The file's new text: the old one (empty: no file yet) with the settings
// of `welche` put in, each in the place of the first line that named it
// (later lines of that name dropped) or appended; the other lines stay.
std::string EinstellungenEinsetzen(std::string_view alt, const Einstellungen& e, unsigned welche);
// The other way round (for the file and its tests): the settings a text
// holds; gives the bits it took.
unsigned EinstellungenAusText(std::string_view text, Einstellungen& e);

// --- dialogs ------------------------------------------------------------------
// Each is a modal box; Enter takes the values, Esc (or an end request) leaves
// everything as it was. True when taken. A setting whose value changed is
// marked as the user's own (written by EinstellungenSpeichern).

// Mouse sensitivity 0-100: Left/Right by 1, PgUp/PgDn by 10, Home/End, digits.
bool MausDialog(Kit& kit);
// Frequency (Hz) and duration (ms) of the warning tone and on/off:
// Up/Down/Tab move between the fields, digits and Backspace edit a number,
// Left/Right change it in steps, Blank or Left/Right switch the tone on or
// off, T sounds a trial tone.
bool WarntonDialog(Kit& kit);
// Palette choice from the five names, Up/Down/Home/End, digits 0-4; the box
// shows the highlighted palette. The chosen palette is in effect at once
// (the menu bar is redrawn when active).
bool PaletteDialog(Kit& kit);

}  // namespace vq
