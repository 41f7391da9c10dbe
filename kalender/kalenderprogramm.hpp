#pragma once
// The state of one run of the calendar tool VQ-KAL, owned by its main, and
// the program's course: start-up from the command line, the menu loop, end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basis/konfiguration.hpp"
#include "basis/zielverzeichnis.hpp"
#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/feld.hpp"
#include "kalender/kern/jahreskalender.hpp"
#include "oberflaeche/bereich.hpp"
#include "oberflaeche/kit.hpp"
#include "oberflaeche/menue.hpp"
#include "plattform/druckerport.hpp"
#include "plattform/plattform.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/sperre.hpp"

namespace vq {

// The lock of a year asked for, until the year is the one in memory.
struct Jahrzugang {
    Sperre sperre;
    bool nurLesen = false;       // another tool works on the year
    bool schonGehalten = false;  // the year in memory: its lock is held already
};

struct Kalenderprogramm {
    explicit Kalenderprogramm(Plattform& p) : kit(p), bild(p) { bild.kit = &kit; }
    Kalenderprogramm(const Kalenderprogramm&) = delete;
    Kalenderprogramm& operator=(const Kalenderprogramm&) = delete;

    Kit kit;
    Bildschirm bild;
    Konfiguration konf;
    Jahreskalender kal;
    Druckerport drucker;  // LPT1
    Arbeitsfenster arbeitsfenster;
    std::string verzeichnis;    // calendar directory: empty or ending in "\"
    bool landesordner = false;  // verzeichnis is the country's folder in KALDIR
    std::string startjahr;      // year of the command line until the first year dialog takes it
    bool startjahrOffen = false;
    int druckrand = 6;                         // blanks before each print line; 3 once an HP LaserJet printed
    bool hinweisSteht = false;                 // the status line holds the notice of the last command
    Sperre sperre;                             // the lock of the year in memory, while it is worked on
    bool nurLesen = false;                     // another works on the year: it is only looked at
    std::optional<Dateistand> geladenerStand;  // the year's file as it was loaded, built or saved
};

// The command-line parameters, as far as given: country, calendar
// directory, year.
struct Kalenderparameter {
    std::vector<std::string> werte;
    bool MitLand() const { return !werte.empty(); }
    bool MitVerzeichnis() const { return werte.size() >= 2; }
    bool MitJahr() const { return werte.size() >= 3; }
};

namespace kalenderbefehl {
inline constexpr int Neu = 101, Aendern = 102, Laden = 103, Speichern = 104, Zeigen = 105, Drucken = 106, Ende = 107;
}

// What a command leaves behind: a notice for the status line (empty for
// none), and whether the program is to end.
struct Kalenderbefehlsausgang {
    std::string hinweis;
    bool programmEnde = false;
};
// One entry of the tool's menu "Kalender": id, label and help line (CP437,
// "#" before the hotkey letter), a separator line above it or not, and
// what runs; in work mode or not.
struct Kalenderbefehlszeile {
    int id = 0;
    std::string_view text;
    std::string_view hilfe;
    bool trennlinieDavor = false;
    bool arbeitsmodus = true;
    Kalenderbefehlsausgang (*aktion)(Kalenderprogramm&) = nullptr;
};
// The entries in menu order.
std::span<const Kalenderbefehlszeile> KalenderBefehlstabelle();
// The entry with this id; nullptr when there is none.
const Kalenderbefehlszeile* KalenderBefehl(int id);
// The menu table of VQ-KAL as the kit registers it: title 100, the entries
// with their separators, the end record.
const Menuetabelle& KalenderMenue();

// Start-up: printer channel, screen utilities and kit, parameters, SYSTEM.VQ,
// calendar directory, country, the calendar of a year given, menu bar.
// False when SYSTEM.VQ cannot be read (the program ends; the reason is the
// start error of the platform).
bool KalenderprogrammVorbereiten(Kalenderprogramm& kp, const Kalenderparameter& par);
// The menu loop until "Ende" or an end request; then the end steps. An end
// request saves an unsaved calendar without asking (nobody can answer).
void KalenderprogrammAusfuehren(Kalenderprogramm& kp);
// Runs one command of the menu that works in work mode (101..106); false
// for other ids.
// A save or load that went through is confirmed on the status line.
bool KalenderbefehlAusfuehren(Kalenderprogramm& kp, int befehl);

// Work mode around a command: menu bar off, mouse cursor off, work window on;
// and back.
void ArbeitsmodusBeginnen(Kalenderprogramm& kp);
void ArbeitsmodusBeenden(Kalenderprogramm& kp);

// The calendar directory as the header line and the menu bar show it.
std::string VerzeichnisKopf(const Kalenderprogramm& kp);

// The tool's message box (lines separated by CR), with the mouse cursor on
// while it is open; art 1 a notice, 2 a J/N question. dx, dy shift it.
std::uint8_t KalenderMeldung(Kalenderprogramm& kp, int art, std::string_view text, int dx = 0, int dy = 0);
// KalenderMeldung for the shared routines that ask or tell through a Melder.
Melder KalenderMelder(Kalenderprogramm& kp);
// Text in the current text attribute at a screen position.
void KalenderText(Kalenderprogramm& kp, int x, int y, std::string_view text);
// The tool's one field call: the field edited at its place with the field
// editor; the tool has no help texts, so F1 keeps the field open instead of
// leaving it. Gives how the field was left.
Feldende FeldBearbeiten(Kalenderprogramm& kp, const Feld& f, std::string& text, Feldstart start = Feldstart::Normal);

}  // namespace vq
