#pragma once
// What the kit's event loop hands the program: a menu command with its id,
// a key, a mouse click, or the request to end.

#include "plattform/taste.hpp"

namespace vq {

namespace ereignisart {
inline constexpr int Keins = 0;         // nothing (a menu closed without a choice)
inline constexpr int Taste = 1;         // taste
inline constexpr int Mausklick = 2;     // spalte, zeile, knopf
inline constexpr int Ende = 3;          // the process was asked to stop (EndeAngefordert())
inline constexpr int Menuebefehl = 11;  // kommando: id of the chosen entry
}  // namespace ereignisart

struct KitEreignis {
    int art = ereignisart::Keins;
    int kommando = 0;
    Taste taste{};
    int spalte = 0, zeile = 0, knopf = 0;
};

}  // namespace vq
