#pragma once
// Where a report of the planner goes, and the screens' part of printing:
// the printer presets dialog, then the printer (after the readiness check)
// through the planner's printer channel, or, with DruckerArt "0", a text
// file in DRUDIR; the Esc question while a chart prints.

#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/bericht.hpp"
#include "planer/kern/listenbericht.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

// The bytes of a report into the printer channel (LPT1, aimed by DRPORT).
class Portsenke : public Drucksenke {
public:
    explicit Portsenke(Druckerport& port) : port_(port) {}
    bool Schreiben(std::string_view bytes) override { return port_.Schreiben(bytes); }

private:
    Druckerport& port_;
};

// The screen of a report command: the header line with the command's title
// at a column of row 1, in the given attribute or, without one, as
// characters only (the header's attribute stays).
void BerichtsseiteZeigen(Planer& pl, int spalte, std::string_view titel, int attribut = -1);

enum class Berichtsziel { Drucker, Datei, Keines };
// The printer presets dialog; any Esc in it gives Keines; then DruckerArt
// "0" gives Datei; a printer that is not ready (DruckerBereit) gives
// Keines; else Drucker.
Berichtsziel BerichtszielWaehlen(Planer& pl);

// A report's print state for the planner's printer: today's date, the
// company margin before the title, the printer variant and margin, and the
// page length of the listings.
void BerichtsdruckEinrichten(const Planer& pl, Berichtsdruck& d);
// The pitch for a report `breite` characters wide (the margin added):
// sent when it is not 10, and set back at the report's end.
void BerichtsdichteSetzen(const Planer& pl, Berichtsdruck& d, std::int32_t breite);
// Prints a listing: a new sheet, the portrait orientation on a laser
// printer, the company lines of SYSTEM.VQ and the listing's pages; the
// channel is closed at the end. A failed write is reported.
void ListenberichtAufDrucker(Planer& pl, const Listenbericht& b);

// A print's name for its PDF file: a title spelled out letter by letter is
// joined up ("T E R M I N - L I S T E" gives "Terminliste"), another stays.
std::string Druckname(std::string_view titel);

// After a print job: the printer channel's notice (the PDF file, or why it
// failed), when it has one.
void DruckkanalMelden(Planer& pl);

// Ends a print on the printer channel: closes it, then says where the
// bytes went ("Druck an LPT1.PRN gesendet" on the status line, or the
// channel's own notice, such as the PDF file) or, after a failed write,
// that the output failed (a notice).
void DruckAbschliessen(Planer& pl, const Berichtsdruck& d);

// The company lines of SYSTEM.VQ (none when it cannot be read).
std::vector<std::string> BerichtFirmenzeilen();
// Writes the lines of a text file (CP437 with CR LF, or UTF-8 with LF when
// SYSTEM.VQ says TEXTDATEIEN=UTF-8) through a new file and a
// rename and tells the user where it is ("Es wird eine Datei mit Namen ...
// erstellt"). False after a notice when it cannot be written.
bool TextdateiErstellen(Planer& pl, const std::string& name, const std::vector<std::string>& zeilen);

// Before each line of a chart print: a waiting Esc asks "Druck abbrechen?"
// (J sets Druckabbruch); then the line is counted on its page, a full page
// begins the next one (DruckzeileZaehlen). Does nothing once Druckabbruch is set.
void DruckzeilePruefen(Bildschirm& b, Berichtsdruck& d, std::string_view zeile);

}  // namespace vq
