/*
 * Carries out the run that writes the date list as text or CSV and gives its exit code. The
 * parameters are checked first, then the project is loaded and calculated through the Stapel
 * steps, and the whole output is built in memory before anything is written. Notices go to
 * `fehler`, so `aus` receives the list alone.
 */
#include "planer/rahmen/terminlistenlauf.hpp"

#include <algorithm>
#include <ostream>

#include "basis/konfiguration.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/kalenderueberschreitung.hpp"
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

// Takes the switches in any order, each once; a repeated or unknown one fails. TerminlisteSchalter
// followed by "ab1" gives the project "AB1", and the increment skips the number so that it is not
// read as a switch.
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
    // CsvSchalter alone is not enough: without a project there is nothing to list.
    return schalter && ProjektnummerGueltig(a.projekt);
}

// Dates outside the loaded calendar: the years missing and the activities
// concerned. True when there are any (the CSV then has empty date cells).
bool KalenderMelden(const Plandaten& pl, Stapelkanal& kanal) {
    const Kalenderueberschreitung u = UeberschreitungPruefen(pl);
    if (!u.Vorhanden()) return false;
    kanal.Zeile(UeberschreitungText(u));
    kanal.Zeile("betrifft " + UeberschreitungAktivitaeten(u));
    return true;
}

// The output in UTF-8, lines ending in LF, in one text.
std::string Ausgabe(const Plandaten& pl, bool csv, const std::vector<std::string>& firmen, const Zeitpunkt& heute) {
    std::string text;
    // An estimate that saves reallocations: 200 activities as text reserve 100 * 216 = 21600
    // bytes. Longer output still fits, as the string grows.
    text.reserve((csv ? 64 : 100) * (pl.netz.Terminfolge.size() + 16));
    // The CSV form has this one head line; company lines and date are used only by the text form.
    std::vector<std::string> kopf{std::string(CsvKopf)};
    if (!csv) kopf = Dateizeilen(Terminlistenkopf(pl), firmen, DatumText(heute));
    for (const std::string& z : kopf) {
        Cp437ZuUtf8Anhaengen(text, z);
        text += '\n';
    }
    TerminzeilenAnhaengen(text, pl, csv);
    return text;
}

}  // namespace

// A lone CsvSchalter counts as well; TerminlisteLaufen then answers it with the usage line and
// code 2.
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
    const std::string text = Ausgabe(pl, aufruf.csv, FirmenzeilenAuswerten(system), heute);
    aus.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the test brings errors of buffered output into the stream state, so a full
    // disk is noticed.
    aus.flush();
    if (!aus) {
        kanal.Zeile("Die Ausgabe konnte nicht geschrieben werden.");
        return 1;
    }
    // KalenderMelden stands first so that it reports for both forms. Only the CSV form turns dates
    // outside the calendar into exit code 1.
    return KalenderMelden(pl, kanal) && aufruf.csv ? 1 : 0;
}

}  // namespace vq
