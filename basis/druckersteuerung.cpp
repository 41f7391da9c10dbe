/*
 * Maps a printer variant to its bold and reset sequences and builds the LaserJet sequences for
 * orientation and line spacing.
 */
#include "basis/druckersteuerung.hpp"

#include "basis/konfiguration.hpp"

namespace vq {

Drucksteuerung SteuerzeichenFuer(int variante) {
    switch (variante) {
        case VarianteLaserjetII:
        case VarianteLaserjetIII:
            // The literal is split because E is a hex digit, so \x1bE would be one escape.
            return {"\x1b(s3B", "\x1b(s0B",
                    "\x1b"
                    "E"};
        case VarianteDiablo: return {"\x1bW", "\x1b&", "\x1b\rP"};
        default:
            return {
                "\x1b"
                "E",
                "\x1b"
                "F",
                "\x1b@"};
    }
}

std::string LaserHochformatFolge() { return "\x1b&l0O"; }

std::string LaserQuerformatFolge() { return "\x1b&l1O"; }

std::string LaserZeilenProZollFolge(int n) { return "\x1b&l" + std::to_string(n) + "D"; }

}  // namespace vq
