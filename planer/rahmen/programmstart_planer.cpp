/*
 * Starts child programs and the command interpreter for the planner and turns the result of a
 * start into Ausfuehrungsstatus. Two small helpers choose between a starter set in pp and the
 * platform's own function. The calendar, print and lister starts share KindprogrammStarten, which
 * shows a notice on failure, while ProgrammAusfuehren only hands back the status.
 * BetriebssystemAufruf puts an interpreter session between saving and restoring the current
 * directory.
 */
#include "planer/rahmen/programmstart_planer.hpp"

#include "oberflaeche/laufzeitfehler.hpp"
#include "plattform/cp437.hpp"
#include "plattform/pfade.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::int16_t NichtGestartet = 2;

void StartfehlerMelden(Planerprogramm& pp, std::string_view datei, const Startergebnis& e) {
    std::string text = "Das Programm " + NativerPfad(datei) + "\r" + std::string("kann nicht gestartet werden:"_cp);
    if (!e.fehler.empty()) text += "\r" + e.fehler;
    Meldung(pp.planer.bildschirm, 1, text);
}

// A starter set in pp replaces the platform's function; while it is unset, the call goes to
// ProgrammStarten.
Startergebnis Direkt(Planerprogramm& pp, std::string_view wort, const std::vector<std::string>& parameter) {
    if (pp.programmStarter) return pp.programmStarter(pp.p, wort, parameter);
    return ProgrammStarten(pp.p, wort, parameter);
}

Startergebnis Interpreter(Planerprogramm& pp, std::string_view befehl, std::string_view hinweis) {
    if (pp.kommandoStarter) return pp.kommandoStarter(pp.p, befehl, hinweis);
    return KommandoAusfuehren(pp.p, befehl, hinweis);
}

// "  VQ-VERZ.EXE *.*" loses its leading blanks and splits into the word "VQ-VERZ.EXE" and the rest
// " *.*"; the dot in the word selects the direct start.
Startergebnis Ausfuehren(Planerprogramm& pp, std::string_view befehl, std::string_view hinweis = {}) {
    const auto start = befehl.find_first_not_of(' ');
    // A line of blanks only finds no start position, and substr would throw on npos, so it becomes
    // the empty line explicitly.
    befehl = start == std::string_view::npos ? std::string_view{} : befehl.substr(start);
    const std::string_view wort = befehl.substr(0, befehl.find(' '));
    const std::string_view rest = befehl.substr(wort.size());
    // A named program file is never handed to the interpreter, even when it
    // is not found: its parameters would be taken as shell syntax.
    const Startergebnis e = wort.find('.') != std::string_view::npos ? Direkt(pp, wort, ParameterTeilen(rest))
                                                                     : Interpreter(pp, befehl, hinweis);
    // The status tells only whether the start worked; the child's own exit code is not looked at
    // here.
    pp.Ausfuehrungsstatus = e.gestartet ? 0 : NichtGestartet;
    return e;
}

}  // namespace

std::int16_t ProgrammAusfuehren(Planerprogramm& pp, std::string_view befehl) {
    Ausfuehren(pp, befehl);
    return pp.Ausfuehrungsstatus;
}

bool KindprogrammStarten(Planerprogramm& pp, std::string_view datei, const std::vector<std::string>& parameter) {
    const Startergebnis e = Direkt(pp, datei, parameter);
    pp.Ausfuehrungsstatus = e.gestartet ? 0 : NichtGestartet;
    if (!e.gestartet) StartfehlerMelden(pp, datei, e);
    return e.gestartet;
}

// With no directory known and the year "1999" the list is the country, an empty string and "1999".
// Without a year it is the country alone.
std::vector<std::string> KalenderParameter(const Planer& pl, std::string_view jahr) {
    std::vector<std::string> parameter{OhneEndLeerzeichen(pl.konfiguration.AktuellesLand)};
    // Without a directory the tool takes KALDIR; a year needs its place after it.
    if (!pl.Kalenderverzeichnis.empty() || !jahr.empty()) parameter.push_back(pl.Kalenderverzeichnis);
    if (!jahr.empty()) parameter.emplace_back(jahr);
    return parameter;
}

bool KalenderprogrammStarten(Planerprogramm& pp, std::string_view jahr) {
    return KindprogrammStarten(pp, KalenderProgrammdatei, KalenderParameter(pp.planer, jahr));
}

std::vector<std::string> QuerdruckParameter(const Planer& pl, int querZeilen, int querLaenge) {
    return {pl.Projektnummer, std::to_string(querZeilen), std::to_string(querLaenge), pl.konfiguration.DRUDIR};
}

bool QuerdruckprogrammStarten(Planerprogramm& pp, int querZeilen, int querLaenge) {
    return KindprogrammStarten(pp, QuerdruckProgrammdatei, QuerdruckParameter(pp.planer, querZeilen, querLaenge));
}

bool VerzeichnisprogrammStarten(Planerprogramm& pp) {
    return KindprogrammStarten(pp, VerzeichnisProgrammdatei, {"*.*"});
}

void BetriebssystemAufruf(Planerprogramm& pp) {
    // The directory must be noted before the session, because the return below goes back to
    // pp.Pfad. That step also runs after a failed start.
    pp.Pfad = AktuellesVerzeichnis();
    const Startergebnis e = Ausfuehren(pp, "", BetriebssystemHinweis);
    if (!e.gestartet) StartfehlerMelden(pp, "Befehlsinterpreter", e);
    int fehler = 0;
    if (!VerzeichnisWechseln(pp.Pfad, &fehler)) LaufzeitFehler(pp.kit, fehler, pp.Pfad);
}

}  // namespace vq
