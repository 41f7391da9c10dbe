/*
 * Joins platform events, menu bar, warning tone and program end through the one Kit object. Events
 * rise through two layers: EreignisMitTakt turns time-outs into clock calls and drops clicks while
 * the mouse cursor is off, and NaechstesKitEreignis lets the menu bar take its keys and clicks
 * before the program sees the rest. At the end, the exit handlers run before the terminal is
 * handed back and the process stops.
 */
#include "oberflaeche/kit.hpp"

#include <cstdlib>
#include <utility>

#include "oberflaeche/bereich.hpp"

namespace vq {

const Palette& AktuellePalette(const Kit& kit) {
    return PaletteNummer(WirksamePalette(kit.einstellungen.farbpalette, kit.p.anzeige.Monochrom()));
}

Ereignis EreignisMitTakt(Kit& kit) {
    for (;;) {
        // Worked out anew on each round, so the wait ends at the next full second; without a clock
        // callback, -1 stands for no time-out.
        const int ms = kit.sekundenTakt ? kit.p.uhr.MillisekundenBisSekunde() : -1;
        const Ereignis e = EreignisHolen(kit.p, ms);
        if (e.art == Ereignis::Art::Zeitablauf) {
            if (kit.sekundenTakt) kit.sekundenTakt();
            continue;
        }
        if (e.art == Ereignis::Art::Maus && !kit.mauszeiger) continue;
        return e;
    }
}

Ereignis NaechstesKitEreignis(Kit& kit) {
    if (kit.sekundenTakt) kit.sekundenTakt();
    for (;;) {
        const Ereignis e = EreignisMitTakt(kit);
        Ereignis r;
        r.art = Ereignis::Art::Keins;
        const bool leiste = kit.leiste.aktiv && !kit.leiste.menues.empty();
        // Negative means that no menu is asked for; 0 is a real index, the first menu, which F10
        // opens.
        int menue = -1;
        switch (e.art) {
            case Ereignis::Art::Ende: r.art = Ereignis::Art::Ende; return r;
            case Ereignis::Art::Taste:
                if (leiste && e.taste == tasten::F(10)) menue = 0;
                else if (leiste) menue = MenueZuAltTaste(kit.leiste, e.taste);
                if (menue < 0) {
                    r.art = Ereignis::Art::Taste;
                    r.taste = e.taste;
                    return r;
                }
                break;
            case Ereignis::Art::Maus:
                if (leiste && e.zeile == 1) menue = TitelBeiSpalte(kit.leiste, e.spalte);
                if (menue < 0) {
                    r.art = Ereignis::Art::Maus;
                    r.spalte = e.spalte;
                    r.zeile = e.zeile;
                    r.knopf = e.knopf;
                    return r;
                }
                break;
            case Ereignis::Art::Zeitablauf:
            case Ereignis::Art::Menuebefehl:
            case Ereignis::Art::Keins: continue;
        }
        // Reached only with a menu to open. Keins means it was closed without a choice, and the
        // loop goes on waiting.
        r = MenueBedienen(kit, menue);
        if (r.art != Ereignis::Art::Keins) return r;
        // Closed without a choice: the bar waits again.
    }
}

void MauszeigerEin(Kit& kit) { kit.mauszeiger = true; }
void MauszeigerAus(Kit& kit) { kit.mauszeiger = false; }

void Warnton(Kit& kit) {
    if (!kit.einstellungen.warntonEin) return;
    kit.p.anzeige.Warnton(kit.einstellungen.warntonFrequenz, kit.einstellungen.warntonDauer);
    kit.p.video.Piepen();
}

void StatuszeileFuellen(Kit& kit) {
    FlaecheFuellen(kit.p.video, 1, BildschirmZeilen, BildschirmSpalten, BildschirmZeilen,
                   AktuellePalette(kit).statuszeile);
}

void AusgangsbehandlerSetzen(Kit& kit, std::function<void()> behandler) {
    // An empty function is not stored, as calling it at the end would throw
    // std::bad_function_call.
    if (behandler) kit.ausgangsbehandler.push_back(std::move(behandler));
}

void AusgangsbehandlerAusfuehren(Kit& kit) {
    // Taken out first, so that an end from inside a handler does not run them again.
    auto liste = std::exchange(kit.ausgangsbehandler, {});
    for (auto i = liste.rbegin(); i != liste.rend(); ++i) (*i)();
}

// Handlers run while the terminal is still held, and end errors are printed after it is given
// back. A reported error turns exit code 0 into 1; other codes stay as they are.
void ProgrammBeenden(Kit& kit, int exitcode) {
    AusgangsbehandlerAusfuehren(kit);
    kit.p.anzeige.Aussetzen();
    EndfehlerAusgeben();
    if (EndfehlerGemeldet() && exitcode == 0) exitcode = 1;
    if (kit.programmEnde) kit.programmEnde(exitcode);
    std::exit(exitcode);
}

}  // namespace vq
