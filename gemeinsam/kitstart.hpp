#pragma once
// Start of a program's UI kit from its configuration.

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "oberflaeche/kit.hpp"

namespace vq {

// Hands the OPTION values of SYSTEM.VQ to the kit, which then reads its own
// settings file over them. A settings file that cannot be read is reported
// in the status line; the program goes on with the OPTION values.
void KitMitKonfigurationStarten(Bildschirm& b, Kit& kit, const Konfiguration& k);

}  // namespace vq
