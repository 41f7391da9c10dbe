/*
 * Turns the words of the command line into a Querparameter, or into an exit code with a message.
 * AufrufPruefen deals with options first and then calls ParameterLesen, which reads project
 * number, lines, length and directory in this order and stops at the first wrong one.
 * Druckdateiname later joins the checked parts into the file name.
 */
#include "querdruck/querparameter.hpp"

#include <ostream>

namespace vq {

namespace {

constexpr std::string_view Aufruf = "Aufruf: vq-quer PROJEKTNUMMER ZEILEN LAENGE [VERZEICHNIS]";
constexpr std::string_view MehrHilfe = "Mehr dazu: vq-quer --help";

constexpr std::string_view Hilfetext =
    "Druckt eine Druckdatei des Planers um 90 Grad gedreht als Bitbild auf einem\n"
    "9-Nadel-Drucker, in Streifen von ZEILEN Textzeilen: so passt ein Balkenplan,\n"
    "der breiter als das Papier ist, längs auf das Papier.\n"
    "\n"
    "  PROJEKTNUMMER  1 bis 5 Zeichen A-Z und 0-9; die Datei heißt NET + Nummer + .DRU\n"
    "  ZEILEN         Textzeilen je Streifen, 1 bis 83 (der Planer nimmt 50, 72 oder 82)\n"
    "  LAENGE         Zeichen je Textzeile, 1 bis 844\n"
    "  VERZEICHNIS    Verzeichnis der Druckdatei; ohne Angabe das aktuelle\n"
    "\n"
    "Die Druckdaten gehen an die Druckerschnittstelle, deren Ziel der Schlüssel\n"
    "DRPORT in SYSTEM.VQ im aktuellen Verzeichnis nennt (ohne ihn die Datei LPT1.PRN).\n"
    "Vor dem Druck fragt das Programm, ob der Drucker bereit ist; Esc bricht den\n"
    "Druck ab.\n"
    "\n"
    "Beispiel: vq-quer DEMO 50 300 DRUCK\n"
    "\n"
    "  --help     diese Hilfe\n"
    "  --version  die Version\n";

// What the two number parameters differ in; the same limit serves the check and the error text, so
// the two cannot drift apart.
struct Zahlparameter {
    std::string_view name;
    std::string_view bedeutung;
    int hoechstens;
};

constexpr Zahlparameter ZeilenParameter{"ZEILEN", "Textzeilen je Streifen", QuerHoechstZeilen};
constexpr Zahlparameter LaengeParameter{"LAENGE", "Zeichen je Textzeile", QuerHoechstLaenge};

std::string Bereich(const Zahlparameter& p) {
    return std::string(p.name) + " (" + std::string(p.bedeutung) + ", 1 bis " + std::to_string(p.hoechstens) + ")";
}

// A decimal number from 1 to the parameter's limit.
bool ZahlLesen(const std::vector<std::string>& a, std::size_t i, const Zahlparameter& p, int& wert,
               std::string& fehler) {
    if (i >= a.size()) {
        fehler = Bereich(p) + " fehlt";
        return false;
    }
    const std::string& text = a[i];
    // Six digits at most keep the value within 999999, so the sum below cannot overflow an int.
    // Leading zeros count as digits: "083" gives 83, but "0000083" is refused for its length.
    bool gut = !text.empty() && text.size() <= 6;
    wert = 0;
    // Once gut is false no further digit is added: "8x3" leaves wert at 8 and is refused. The
    // caller's field therefore holds a partial value after a failure.
    for (const char c : text) {
        if (c < '0' || c > '9') gut = false;
        else if (gut) wert = wert * 10 + (c - '0');
    }
    if (!gut || wert < 1 || wert > p.hoechstens) {
        fehler = Bereich(p) + " ist falsch: \"" + text + "\"";
        return false;
    }
    return true;
}

bool ProjektnummerLesen(const std::vector<std::string>& a, std::string& nummer, std::string& fehler) {
    constexpr std::string_view Form = "PROJEKTNUMMER (1 bis 5 Zeichen A-Z, 0-9)";
    if (a.empty()) {
        fehler = std::string(Form) + " fehlt";
        return false;
    }
    nummer = a[0];
    bool gut = !nummer.empty() && nummer.size() <= 5;
    // Lower case is raised in place, so "demo" becomes "DEMO" and the file name is in capitals.
    // The error message quotes a[0] instead, the word as it was typed.
    for (char& c : nummer) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) gut = false;
    }
    if (!gut) fehler = std::string(Form) + " ist falsch: \"" + a[0] + "\"";
    return gut;
}

// The rest of the line is the directory: a directory with blanks reaches
// the program in several words.
std::string Verzeichnis(const std::vector<std::string>& a) {
    std::string v;
    // The words "MEINE" and "PLAENE" become "MEINE PLAENE" with a single blank, however many
    // separated them in the shell.
    for (std::size_t i = 3; i < a.size(); ++i) v += (i > 3 ? " " : "") + a[i];
    // An empty directory stays empty: with a separator added, the file name would point to the
    // root instead of the current directory.
    if (!v.empty() && v.back() != '\\' && v.back() != '/') v += '\\';
    return v;
}

}  // namespace

// Fills par step by step, so after false the fields read so far are already changed.
bool ParameterLesen(const std::vector<std::string>& argumente, Querparameter& par, std::string& fehler) {
    if (!ProjektnummerLesen(argumente, par.projektnummer, fehler)) return false;
    if (!ZahlLesen(argumente, 1, ZeilenParameter, par.zeilen, fehler)) return false;
    if (!ZahlLesen(argumente, 2, LaengeParameter, par.laenge, fehler)) return false;
    par.verzeichnis = Verzeichnis(argumente);
    return true;
}

// Relies on the directory ending in a separator: "DRUCK\" and "DEMO" give "DRUCK\NETDEMO.DRU".
std::string Druckdateiname(const Querparameter& par) { return par.verzeichnis + "NET" + par.projektnummer + ".DRU"; }

std::optional<int> AufrufPruefen(const std::vector<std::string>& argumente, Querparameter& par, std::ostream& aus,
                                 std::ostream& fehler) {
    // Only the first word can be an option. No valid call is lost by this, since a project number
    // cannot contain "-".
    if (!argumente.empty() && argumente[0].starts_with('-')) {
        if (argumente[0] == "--help" || argumente[0] == "-h") {
            aus << Aufruf << "\n\n" << Hilfetext;
            return 0;
        }
        if (argumente[0] == "--version") {
            aus << "vq-quer (VQ) " << QuerVersion << '\n';
            return 0;
        }
        fehler << "vq-quer: unbekannte Option \"" << argumente[0] << "\"\n" << Aufruf << '\n' << MehrHilfe << '\n';
        return 2;
    }
    std::string meldung;
    if (!ParameterLesen(argumente, par, meldung)) {
        fehler << "vq-quer: " << meldung << '\n' << Aufruf << '\n' << MehrHilfe << '\n';
        return 2;
    }
    return std::nullopt;
}

}  // namespace vq
