// Terminal bytes through the key decoder into the field editor, field after
// field like an entry screen: every byte sequence decodes without harm, and
// no field ever hands back a text longer than it is wide.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/tastendekoder.hpp"

namespace {

using namespace vq;

void Einspielen(Kopflos& k, const std::vector<Ereignis>& ereignisse) {
    for (const auto& e : ereignisse) {
        if (e.art == Ereignis::Art::Taste) k.Drueck(e.taste);
        else if (e.art == Ereignis::Art::Maus) k.Klick(e.spalte, e.zeile, e.knopf);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    static constexpr Feldart arten[] = {Feldart::Text,    Feldart::Gross, Feldart::GrossVerdeckt, Feldart::Ganzzahl,
                                        Feldart::Dezimal, Feldart::Datum, Feldart::Tastenleser,   Feldart::TextVoll};
    const Feldart art = arten[daten[0] % 8];
    const int breite = 1 + daten[1] % 80;

    KopflosePlattform kp;
    Tastendekoder dekoder((daten[0] & 8) ? Tastaturdialekt::Rxvt : Tastaturdialekt::Xterm);
    std::vector<Ereignis> ereignisse;
    for (std::size_t i = 2; i < groesse; ++i) dekoder.Zufuehren(daten[i], ereignisse);
    dekoder.Zeitablauf(ereignisse);
    Einspielen(kp.kopflos, ereignisse);

    Bildschirm b(kp.p);
    BildschirmInit(b);
    std::string text;
    try {
        for (int feld = 0; feld < 64 && !kp.kopflos.SkriptLeerGelaufen(); ++feld) {
            GeheZu(b, 81 - breite, 5);
            Schreibe(b, text);
            GeheZu(b, 81 - breite, 5);
            Eingabefeld(b, text, breite, art);
            const std::size_t hoechstens = static_cast<std::size_t>(breite) + (art == Feldart::Dezimal ? 1 : 0);
            fuzz::Pruefen(text.size() <= hoechstens, "Text nicht laenger als das Feld");
        }
    } catch (const SkriptLeer&) {
        // the keys ran out inside a field or a wait: the normal end of a run
    }
    return 0;
}
