#pragma once
// The command line of vq-druckbild:
//     vq-druckbild [--art ART] [--papier PAPIER] [--png SEITE [--aufloesung DPI] | --text] EINGABE|- AUSGABE|-
// reads the bytes a program sent to its printer and writes the printed
// image as PDF (or one page as PNG, or the text of the pages).

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "druckbild/interpreter.hpp"

namespace vq {

// The suite's version, set by the build (VQ_VERSION).
inline constexpr std::string_view DruckbildVersion = VQ_VERSION;

struct Druckbildauftrag {
    std::optional<Druckerart> art;  // nothing: the presets' kind
    std::string papier;             // empty: the kind's usual paper
    int pngSeite = 0;               // above 0: this page as PNG
    double aufloesung = 150;        // pixels per inch of the PNG
    bool text = false;              // the text of the pages instead of a PDF
    std::string eingabe, ausgabe;   // "-": standard input / output
};

// --help and --version answer on aus, a wrong call is reported on fehler.
// Gives the exit code when the program ends here (0 or 2), nothing when
// the job is ready.
std::optional<int> DruckbildAufrufLesen(const std::vector<std::string>& argumente, Druckbildauftrag& auftrag,
                                        std::ostream& aus, std::ostream& fehler);

// The printer presets of SYSTEM.VQ: kind and paper format (DRUCK1).
struct Druckervorgabe {
    Druckerart art = Druckerart::Epson;
    char papierformat = '1';
};

// Runs the job with the presets as defaults: 0 done (warnings about skipped
// sequences on fehler), 1 failed (the reason on fehler). Standard input and
// output are the streams given.
int DruckbildAusfuehren(const Druckbildauftrag& auftrag, const Druckervorgabe& vorgabe, std::istream& ein,
                        std::ostream& aus, std::ostream& fehler);

}  // namespace vq
