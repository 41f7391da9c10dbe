#pragma once
// The page handling of the planner's printed reports (schedule list,
// protocols, master data, time-shift report, graphic chart): a report
// writer over a byte sink. It counts the lines of the page, begins a new
// page with a form feed when the page is full and repeats the title line
// (with the new page number) and the heading lines there. No screen: what
// asks the user (Esc while printing) is the screens' DruckzeilePruefen.
//
// A report runs:  Seitenvorschub; company lines with BerichtZeile;
// FirmenzeilenEnde; BerichtTitel and the heading lines into Kopfzeilen;
// BerichtKopf; the report's lines with BerichtZeile; BerichtEnde.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Where the bytes of a report go.
class Drucksenke {
public:
    virtual ~Drucksenke() = default;
    // False when the bytes could not be written.
    virtual bool Schreiben(std::string_view bytes) = 0;
};

// Collects the bytes (a text file, a test).
class Textsenke : public Drucksenke {
public:
    bool Schreiben(std::string_view b) override {
        bytes.append(b);
        return true;
    }
    std::string bytes;
};

inline constexpr int TitelBreite = 74;  // the rule under the title line
inline constexpr int KopfzeileLaenge = 255;

// The title line, TitelBreite wide: the date at its left, the text centred,
// "Seite " + the page number at its right.
std::string TitelZeile(std::string_view text, std::string_view datum, int seite);

// The shared print state of one report.
struct Berichtsdruck {
    // Pre: the sink outlives the report.
    explicit Berichtsdruck(Drucksenke& s) : senke(&s) {}

    int Zeilenzaehler = 0;     // lines printed on the current page
    int SeitenZeilen = 66;     // page length in lines
    int Kopfzeilenanzahl = 0;  // heading lines, the title line included
    int Seitenzaehler = 0;     // pages finished (the title shows this + 1)
    // The title line (Kopfzeilen[0], built by BerichtTitel) and the heading
    // lines after it, each up to 255 characters.
    std::vector<std::string> Kopfzeilen;
    int Firmenzeilenanzahl = 0;  // company lines printed by the first page
    bool Druckabbruch = false;   // set by DruckzeilePruefen: print no more lines

    std::string Datum;  // DatumHeute, at the left of the title line
    int Einzug = 0;     // blanks before the title line (6 on the printer)
    std::uint8_t Druckervariante = 0;
    std::int16_t LinkerRand = 0;  // LINKRD
    // Sent by BerichtEnde before its form feed: sets back a pitch the report set.
    std::string Dichteende;

    Drucksenke* senke;
    bool Schreibfehler = false;  // a write failed; nothing more is sent

    // Kept by BerichtTitel to build the title line of every page.
    std::string Titeltext;
    // Until KopfzeilenEnde the lines that DruckzeileZaehlen counts are the
    // graphic print's header and are kept in Kopfzeilen.
    bool KopfOffen = true;
};

// Sends bytes unchanged (the laser and reset sequences, a chart line).
void BerichtSenden(Berichtsdruck& d, std::string_view bytes);

// Starts a new sheet: a form feed when the current page has lines, then
// the counters of a fresh first page (no page finished, no heading yet).
void Seitenvorschub(Berichtsdruck& d);
// Builds the title line of the current page from a text such as
// "T E R M I N - L I S T E" into ziel, after Einzug blanks; keeps the text
// for the following pages.
void BerichtTitel(Berichtsdruck& d, std::string& ziel, std::string_view text);
// Prints the first page's heading: Kopfzeilen[0 .. Kopfzeilenanzahl-1].
// Zeilenzaehler is then Kopfzeilenanzahl.
void BerichtKopf(Berichtsdruck& d);
// Prints one line, also one longer than 80 characters (sent whole). When
// the page is full first a form feed, the title line with the new page
// number and the Kopfzeilenanzahl heading lines.
void BerichtZeile(Berichtsdruck& d, std::string_view zeile);
// Ends the company block: the lines printed so far are kept in
// Firmenzeilenanzahl and the page count starts again at 0 (the caller adds
// them to Zeilenzaehler after BerichtKopf).
void FirmenzeilenEnde(Berichtsdruck& d);
// Ends the report: the pitch set back (Dichteende), then its form feed
// (nothing after it, so that the next sheet starts at its first line).
void BerichtEnde(Berichtsdruck& d);

// The page count of the graphic print: counts one line on the page that it
// will go to; when the page is full a form feed begins the next page, on
// which the header lines are repeated. Before KopfzeilenEnde the line is
// part of the header and is kept for that. (The screens' DruckzeilePruefen
// asks about Esc first and then runs this.)
void DruckzeileZaehlen(Berichtsdruck& d, std::string_view zeile);
// Closes the chart header: the lines counted so far are the heading of
// every following page.
void KopfzeilenEnde(Berichtsdruck& d);

// HP LaserJet page orientation and line spacing.
void LaserHochformat(Berichtsdruck& d);
void LaserQuerformat(Berichtsdruck& d);
void LaserZeilenProZoll(Berichtsdruck& d, int n);

// SeitenZeilen of the listings: ZEILEN + 1 when ZEILEN is set (above 0), else 66.
int ListenSeitenZeilen(std::int16_t zeilen);

}  // namespace vq
