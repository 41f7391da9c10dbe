#pragma once
// The printed bar chart (menu "Druck", entry "Balken"): the print dialog
// (whole plan or a date range and activity range), the choice of output
// and pitch, the printer set-up, the header block and the chart rows, to
// the printer through the planner's printer channel or into the print file
// "NET" + number + ".DRU" in DRUDIR.

#include <string>
#include <string_view>

#include "planer/kern/balkendruck.hpp"
#include "planer/kern/bericht.hpp"
#include "planer/masken/planer.hpp"

namespace vq {

// The bytes of a chart: straight to the printer channel, or collected for
// the print file (written whole at the end, through a new file and a rename).
class Balkensenke : public Drucksenke {
public:
    explicit Balkensenke(Druckerport& port) : port_(port) {}
    bool Schreiben(std::string_view bytes) override;
    bool direkt = false;
    std::string datei;  // the print file's bytes

private:
    Druckerport& port_;
};

// One chart print from the dialog to the end.
struct Balkenplanauftrag {
    explicit Balkenplanauftrag(Planer& pl);
    Balkenplanauftrag(const Balkenplanauftrag&) = delete;
    Balkenplanauftrag& operator=(const Balkenplanauftrag&) = delete;

    Balkendruck d;  // print state and the five line buffers
    Balkensenke senke;
    Berichtsdruck bericht;  // pages, header repetition and the Esc question of the direct print
    std::string dateiname;  // DRUDIR + "NET" + number + ".DRU"
    int titelzeile = -1;    // position of the title line among the kept header lines
};

inline constexpr std::string_view Balkenplantitel = "G A N T T - B A L K E N P L A N";

// The dialog and the preparation: range, output decision, printer set-up
// or print file, and the header block. False after an early end (dialog
// left, no schedule, printer not ready, print file not possible): then
// nothing has been printed. Pre: the title line stands in buffer 2.
bool BalkenplanVorbereiten(Planer& pl, Balkenplanauftrag& a, int darstellungsart);

// Emits buffer n: to the printer after DruckzeilePruefen (dropped once the
// print was given up), or into the print file; the first Druckzeilenlaenge
// characters and CR LF.
void DruckzeileAusgeben(Planer& pl, Balkenplanauftrag& a, int n);

// The header block (company lines, title, project line, legend, calendar scale).
void BalkenplanKopf(Planer& pl, Balkenplanauftrag& a, int darstellungsart);

// The chart rows of the activities in schedule order, then the end
// (GraphikdruckBeenden). False when the output failed (reported).
bool BalkenplanZeilenDrucken(Planer& pl, Balkenplanauftrag& a);
// The end of a graphic print after its rows: a form feed on the printer, or
// the print file written. False when the output failed (reported).
bool GraphikdruckBeenden(Planer& pl, Balkenplanauftrag& a);

// With DEBUG "1": the step number n at the top left for half a second.
void Kontrollpunkt(Planer& pl, int n);

}  // namespace vq
