#pragma once
// The planner's commands, one row each: id, label, help line, the frame the
// command runs in and what runs. The six pull-down menus in bar order are
// these rows with their titles, separators and end records; the dispatch
// looks the id up in the same rows.

#include <cstdint>
#include <span>
#include <string_view>

#include "oberflaeche/menue.hpp"

namespace vq {

struct Planerprogramm;

namespace befehl {
inline constexpr std::int16_t Kalender = 101;
inline constexpr std::int16_t ProjektWechseln = 102;
inline constexpr std::int16_t Aktivitaeten = 103;
inline constexpr std::int16_t Vorgaenger = 104;
inline constexpr std::int16_t Zusatztexte = 105;
inline constexpr std::int16_t NeuNumerieren = 106;
inline constexpr std::int16_t NetzplanLoeschen = 107;
inline constexpr std::int16_t Speichern = 108;
inline constexpr std::int16_t TerminlisteZeigen = 201;
inline constexpr std::int16_t BalkenZeigen = 202;
inline constexpr std::int16_t Darstellung = 203;
inline constexpr std::int16_t TerminlisteDrucken = 301;
inline constexpr std::int16_t BalkenDrucken = 302;
inline constexpr std::int16_t ProjektStamm = 303;
inline constexpr std::int16_t ProtokollDatum = 304;
inline constexpr std::int16_t ProtokollVorgaenger = 305;
inline constexpr std::int16_t ProtokollArbeitsmittel = 306;
inline constexpr std::int16_t DarstellungAlt = 307;  // no menu entry carries it
inline constexpr std::int16_t ArbeitsmittelErfassen = 401;
inline constexpr std::int16_t ArbeitsmittelDrucken = 402;
inline constexpr std::int16_t Zusammenfassung = 403;
inline constexpr std::int16_t SicherungErstellen = 404;
inline constexpr std::int16_t VerschiebungAnzeigen = 405;
inline constexpr std::int16_t VerschiebungDrucken = 406;
inline constexpr std::int16_t SicherungLoeschen = 407;
inline constexpr std::int16_t Verzeichnis = 502;
inline constexpr std::int16_t DruckerVoreinstellung = 503;
inline constexpr std::int16_t Betriebssystem = 504;
inline constexpr std::int16_t Maussteuerung = 505;
inline constexpr std::int16_t Warnton = 506;
inline constexpr std::int16_t Farbpalette = 507;
inline constexpr std::int16_t Ende = 32001;
}  // namespace befehl

// What the main loop does after a command.
enum class Befehlsausgang {
    Weiter,       // wait for the next command
    ProgrammEnde  // the user chose to end the program: the orderly end follows
};

// The frame a command runs in.
enum class Befehlsrahmen {
    Ohne,    // the command shows and hides what it needs itself
    Befehl,  // BefehlBeginnen, the command, BefehlBeenden
    Projekt  // the project command pattern: a project is chosen first when none is open
};

// What a row of the table is.
enum class Zeilenart {
    Titel,       // a pull-down's title on the bar (id 100 x menu number)
    Befehl,      // an entry of the pull-down that runs a command
    Verborgen,   // a command the dispatch knows that no menu shows
    Trennlinie,  // a separator line of the pull-down
    Menueende    // the end of one pull-down
};

using Befehlsaktion = Befehlsausgang (*)(Planerprogramm&);

// One row of the planner's command table. Texts are CP437; the label
// carries "#" before its hotkey letter, the help line begins with a blank.
struct Befehlszeile {
    Zeilenart art = Zeilenart::Trennlinie;
    std::int16_t id = MenueTrennlinie;
    std::string_view text;
    std::string_view hilfe;
    Befehlsrahmen rahmen = Befehlsrahmen::Ohne;
    Befehlsaktion aktion = nullptr;  // set for Befehl and Verborgen rows
};

// Every row in bar order, hidden commands last.
std::span<const Befehlszeile> PlanerBefehlstabelle();
// The first command row with this id (menu entry or hidden), nullptr when
// no command has it.
const Befehlszeile* PlanerBefehl(int id);
// The rows as the kit registers them: per menu its title record, its
// entries and separators, and an end record (-1); no hidden commands.
const Menuetabelle& PlanerMenuetabelle();

}  // namespace vq
