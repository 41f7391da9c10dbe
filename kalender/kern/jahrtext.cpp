/*
 * Checks a year text digit by digit and range by range; jahr is written only after both checks
 * pass, so a refused text leaves it unchanged.
 */
#include "kalender/kern/jahrtext.hpp"

#include "basis/texte.hpp"

namespace vq {

std::string_view JahrtextFehler(std::string_view text, std::int16_t& jahr) {
    if (text.size() != 4 || !NurZiffern(text)) return "Kalenderjahr falsch eingegeben";
    int wert = 0;
    for (const char c : text) wert = wert * 10 + (c - '0');
    if (!KalenderjahrErlaubt(wert)) return KalenderjahrBereichFehler;
    jahr = static_cast<std::int16_t>(wert);
    return {};
}

}  // namespace vq
