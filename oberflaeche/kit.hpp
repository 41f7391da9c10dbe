#pragma once
// The user-interface kit of the programs: one Kit object per program, owned
// by its main, holding the platform, the kit's settings and palette, the
// menu bar, the mouse cursor state, the clock callback and the exit handlers.

#include <functional>
#include <string>
#include <vector>

#include "oberflaeche/menue.hpp"
#include "oberflaeche/palette.hpp"
#include "plattform/plattform.hpp"
#include "plattform/taste.hpp"

namespace vq {

// The settings the user can change in the kit's dialogs.
struct Einstellungen {
    int mausempfindlichkeit = 50;  // 0-100
    int warntonFrequenz = 1000;    // Hz, 37-32767
    int warntonDauer = 200;        // ms, 1-9999
    bool warntonEin = true;
    int farbpalette = BlauePalette;  // 0-4, as chosen; see AktuellePalette
};

// Bits naming single settings (for the ones the kit's own file holds).
namespace einstellung {
inline constexpr unsigned Maus = 1, Frequenz = 2, Dauer = 4, Ton = 8, Palette = 16;
}

struct Kit {
    explicit Kit(Plattform& plattform) : p(plattform) {}
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    Plattform& p;
    Einstellungen einstellungen;
    // Settings that the kit's file holds or the user changed in a dialog;
    // only these are written to the file, and they win over the OPTION line.
    unsigned eigeneEinstellungen = 0;
    std::string einstellungsdatei = "VQ-OBERF.INI";  // in the current directory

    Menueleiste leiste;
    // The mouse cursor is the terminal's own pointer; while it is off the
    // kit passes clicks over.
    bool mauszeiger = true;
    // Called whenever a wait of the kit passes a full second without input
    // (the programs redraw their clock there). Empty: no time-out.
    std::function<void()> sekundenTakt;

    // Exit handlers, run last registered first on every end through the kit.
    std::vector<std::function<void()>> ausgangsbehandler;
    // Ends the process; tests replace it (it must not return: a replacement
    // throws). The terminal has been handed back before it is called.
    std::function<void(int)> programmEnde;
};

// The palette in effect: the chosen one, palette 4 on a monochrome display.
const Palette& AktuellePalette(const Kit& kit);

// Next platform event other than a time-out; calls sekundenTakt once a
// second while waiting and passes clicks over while the mouse cursor is off.
Ereignis EreignisMitTakt(Kit& kit);

// The program's event loop: waits for the next user event. While the menu
// bar is active F10, Alt+hotkey letter and a click on a title open the
// menus; a chosen entry comes back as art Menuebefehl with its id. Other
// keys and clicks come back as they are; an end request as art Ende.
// sekundenTakt is also called once on entry, so a redrawn bar gets its clock.
Ereignis NaechstesKitEreignis(Kit& kit);

void MauszeigerEin(Kit& kit);
void MauszeigerAus(Kit& kit);

// The warning tone: when switched on, the terminal bell with the set pitch
// and length (handed to the display first).
void Warnton(Kit& kit);

// Row 25 filled with blanks in the palette's status colour.
void StatuszeileFuellen(Kit& kit);

// Registers an exit handler; it runs before the ones registered earlier.
void AusgangsbehandlerSetzen(Kit& kit, std::function<void()> behandler);
// Runs the exit handlers once (the list is empty afterwards).
void AusgangsbehandlerAusfuehren(Kit& kit);
// Ends the program: exit handlers, terminal handed back, then the exit code.
[[noreturn]] void ProgrammBeenden(Kit& kit, int exitcode);

}  // namespace vq
