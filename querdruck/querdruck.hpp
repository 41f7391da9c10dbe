#pragma once
// One run of the landscape print tool VQ-QUER: the readiness check of the
// printer, the printer set-up, the print file in strips as bit image, and
// the end. The bytes go to LPT1, whose target DRPORT in SYSTEM.VQ names.

#include <string>
#include <utility>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/druckerbereit.hpp"
#include "plattform/druckerport.hpp"
#include "querdruck/querparameter.hpp"

namespace vq {

// The state of one run, owned by the program's main.
struct Querdruck {
    Querdruck(Bildschirm& bildschirm, Querparameter parameter)
        : b(bildschirm), par(std::move(parameter)), status([this] { return drucker.Status(); }) {}
    Querdruck(const Querdruck&) = delete;
    Querdruck& operator=(const Querdruck&) = delete;

    Bildschirm& b;
    Querparameter par;
    Druckerport drucker;          // LPT1
    Druckerstatus status;         // the printer's status byte: the port's own, or a test's
    bool LaserDrucker = false;    // the tool never prints on a laser printer
    bool DruckerAbbruch = false;  // the user gave up in the status loop
    std::string fehler;           // why the run failed (UTF-8, for standard error)
    std::string hinweis;          // the printer channel's notice, e.g. the PDF file (UTF-8)
};

// The whole print. Gives the exit code: 0 printed, or ended by the user
// (printer not ready, N, Esc); 1 when the print file cannot be read or the
// printer channel fails (q.fehler then says why).
int QuerdruckAusfuehren(Querdruck& q);

}  // namespace vq
