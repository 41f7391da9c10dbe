#include "planer/rahmen/terminlistenlauf.hpp"

#include <algorithm>
#include <ostream>

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/terminliste.hpp"
#include "planer/rahmen/stapellauf.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

struct Aufruf {
    std::string projekt;
    bool csv = false;
};

bool AufrufLesen(const std::vector<std::string>& parameter, Aufruf& a) {
    bool schalter = false;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        if (parameter[i] == CsvSchalter && !a.csv) {
            a.csv = true;
        } else if (parameter[i] == TerminlisteSchalter && !schalter && i + 1 < parameter.size()) {
            schalter = true;
            a.projekt = Grossbuchstaben(parameter[++i]);
        } else {
            return false;
        }
    }
    return schalter && ProjektnummerGueltig(a.projekt);
}

// The output in UTF-8, lines ending in LF.
std::string Ausgabe(const Plandaten& pl, bool csv, const std::vector<std::string>& firmen, const Zeitpunkt& heute) {
    std::vector<std::string> zeilen;
    if (csv) {
        zeilen.reserve(pl.netz.Terminfolge.size() + 1);
        zeilen.emplace_back(CsvKopf);
        for (std::size_t k = 0; k < pl.netz.Terminfolge.size(); ++k) zeilen.push_back(CsvZeile(pl, TerminzeileAn(pl, k)));
    } else {
        zeilen = Dateizeilen(Terminlistenbericht(pl), firmen, DatumText(heute));
    }
    std::string text;
    text.reserve(zeilen.size() * 100);
    for (const std::string& z : zeilen) {
        text += Cp437ZuUtf8(z);
        text += '\n';
    }
    return text;
}

}  // namespace

bool TerminlistenAufruf(const std::vector<std::string>& parameter) {
    return std::any_of(parameter.begin(), parameter.end(),
                       [](const std::string& p) { return p == TerminlisteSchalter || p == CsvSchalter; });
}

int TerminlisteLaufen(const std::vector<std::string>& parameter, const Zeitpunkt& heute, std::ostream& aus,
                      std::ostream& fehler) {
    Aufruf aufruf;
    if (!AufrufLesen(parameter, aufruf)) {
        fehler << TerminlisteAufruf << '\n';
        return 2;
    }
    Stapelkanal kanal(fehler);
    Plandaten pl(kanal);
    std::string system;
    if (!StapelStarten(pl, system, kanal)) return 1;
    if (!StapelProjektLaden(pl, aufruf.projekt, true, kanal) || !StapelBerechnen(pl, kanal)) return 1;
    aus << Ausgabe(pl, aufruf.csv, FirmenzeilenAuswerten(system), heute);
    aus.flush();
    if (!aus) {
        kanal.Zeile("Die Ausgabe konnte nicht geschrieben werden.");
        return 1;
    }
    return 0;
}

}  // namespace vq
