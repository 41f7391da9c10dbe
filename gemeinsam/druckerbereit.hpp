#pragma once
// The readiness check that every print runs before it sends anything: the
// question whether the printer is on and loaded, then the status loop on the
// printer port's status byte until the printer is ready or the user gives up.

#include <cstdint>
#include <functional>

#include "gemeinsam/bildschirm.hpp"
#include "plattform/druckerport.hpp"

namespace vq {

// Gives the status byte of the printer as the BIOS printer service reports it.
using Druckerstatus = std::function<std::uint8_t()>;

// The status loop: asks (or notifies) for the five status values that stop a
// print, and re-reads the status after each answer; every other value counts
// as ready. For a laser printer the status is not looked at. Afterwards
// druckerAbbruch says whether the user gave up (N or Esc).
void DruckerPruefen(Bildschirm& b, const Druckerstatus& status, bool laserDrucker, bool& druckerAbbruch);
void DruckerPruefen(Bildschirm& b, Druckerport& port, bool laserDrucker, bool& druckerAbbruch);

// "Ist Drucker eingeschaltet und Papier eingelegt?" and then the status loop
// (also when the answer was no). True means: print now.
bool DruckerBereit(Bildschirm& b, const Druckerstatus& status, bool laserDrucker);
bool DruckerBereit(Bildschirm& b, Druckerport& port, bool laserDrucker);

}  // namespace vq
