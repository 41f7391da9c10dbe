#pragma once
// The planner's help text viewer: a topic of the help file in a framed
// window whose place the topic itself gives. Entry fields offer it on F1
// (FeldBearbeiten, planer/masken/feld.hpp); the window stays on the screen beside the field until
// the next field or the next help request.
//
// The help file "VQ-PLAN.HLP" is a text file (CR LF, code page 437). A line
// whose first character is "!" is a topic marker: characters 1-5 are the
// topic key ("!" and the topic code in four digits), characters 7-8, 10-11,
// 13-14 and 16-17 the corners x1, y1, x2, y2 of the window's frame as
// two-digit numbers ("!0007 18 12 79 24"). The topic's text is the lines
// after the marker up to the next one; the topics follow each other in
// ascending order of their keys; the file's last line is never shown.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/eingabefeld.hpp"

namespace vq {

struct Planer;

inline constexpr std::string_view HilfedateiName = "VQ-PLAN.HLP";

// The topic codes of the planner's fields.
namespace hilfethema {
inline constexpr int Nummer = 1;                  // new activity: its number
inline constexpr int Bezeichnung = 2;             // new activity: its name
inline constexpr int Dauer = 3;                   // new activity: its duration
inline constexpr int DialogBezeichnung = 4;       // activity dialog: name
inline constexpr int DialogDauer = 5;             // activity dialog: duration
inline constexpr int Datum = 7;                   // activity dialog: earliest start and latest end
inline constexpr int VorgaengerRaster = 8;        // activity dialog: the predecessor grid
inline constexpr int VorgaengerMaske = 9;         // the predecessors of all activities (menu "Vorgänger")
inline constexpr int ZusatztextNummer = 10;       // additional texts: the activity number
inline constexpr int ZusatztextZeilen = 11;       // additional texts: the five lines
inline constexpr int NeuNumerieren = 12;          // renumbering: first number and step
inline constexpr int ArbeitsmittelNummer = 13;    // resources: the activity number
inline constexpr int ArbeitsmittelNamen = 14;     // resources: the names of an activity
inline constexpr int Projektnummer = 20;          // project selection
inline constexpr int StammBezeichnung = 21;       // master data: project name
inline constexpr int StammLand = 22;              // master data: country
inline constexpr int StammJahre = 23;             // master data: calendar years
inline constexpr int StammLeiter = 24;            // master data: project manager
inline constexpr int Kalenderjahre = 30;          // the calendar year dialog
inline constexpr int Druckervoreinstellung = 40;  // the printer presets
inline constexpr int Zusammenfassung = 50;        // the merge of two plans: both project numbers and the offset
inline constexpr std::array Alle = {Nummer,
                                    Bezeichnung,
                                    Dauer,
                                    DialogBezeichnung,
                                    DialogDauer,
                                    Datum,
                                    VorgaengerRaster,
                                    VorgaengerMaske,
                                    ZusatztextNummer,
                                    ZusatztextZeilen,
                                    NeuNumerieren,
                                    ArbeitsmittelNummer,
                                    ArbeitsmittelNamen,
                                    Projektnummer,
                                    StammBezeichnung,
                                    StammLand,
                                    StammJahre,
                                    StammLeiter,
                                    Kalenderjahre,
                                    Druckervoreinstellung,
                                    Zusammenfassung};
}  // namespace hilfethema

// The help file: beside the program, else in the installed data
// directory (share/vq next to the program's bin, then the one configured
// at build time); when none has it, the name beside the program (the
// first request then says that the file is missing).
std::string HilfedateiSuchen();

// No help file open, no help window (start-up).
void HilfeZuruecksetzen(Planer& pl);
// Hilfethema := "!" and the topic code in four digits.
void HilfethemaSetzen(Planer& pl, int thema);

// Shows the topic Hilfethema: a window of the earlier help is closed, the
// file opened when it is not yet ("Hilfe-Datei nicht gefunden" when it
// cannot be), the topic searched from the current place on (from the
// beginning when it lies before; "Hilfe-Text nicht gefunden" when it is
// missing) and shown page by page ("Tastendruck = weiter; Esc = Ende").
// The window stays open; output window, text attribute and cursor are as
// before.
void HilfeZeigen(Planer& pl);
// Removes the help window: the screen below comes back.
void HilfefensterSchliessen(Planer& pl);

}  // namespace vq
