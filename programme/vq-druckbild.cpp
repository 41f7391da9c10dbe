// VQ-DRUCKBILD: the bytes a program sent to its printer, rendered as the
// printer would have put them on paper: a PDF, one page as PNG, or the text.
#include <iostream>
#include <string>
#include <vector>

#include "basis/konfiguration.hpp"
#include "druckbild/druckbildaufruf.hpp"

namespace {

// The printer presets of SYSTEM.VQ in the current directory, when there is one.
vq::Druckervorgabe Vorgabe() {
    vq::Druckervorgabe v;
    std::string inhalt, grund;
    if (!vq::KonfigurationsdateiLesen(inhalt, grund)) return v;
    vq::Konfiguration k;
    vq::KonfigurationAuswerten(k, inhalt, false);
    v.art = vq::DruckerartAusVorgaben(k.DruckerArt, k.DruckerModus);
    v.papierformat = k.Papierformat;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    vq::Druckbildauftrag auftrag;
    if (const auto ende = vq::DruckbildAufrufLesen(argumente, auftrag, std::cout, std::cerr)) return *ende;
    return vq::DruckbildAusfuehren(auftrag, Vorgabe(), std::cin, std::cout, std::cerr);
}
