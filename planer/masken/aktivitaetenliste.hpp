#pragma once
// The activity list of the entry screens, shared by the new-activity
// screen and the row editing: its frame, its rows and the list display
// that pages through the plan in number order, and the status lines of
// these screens.
//
// The list window is columns 2-79, rows 4-23 (20 lines); a page holds 19
// activities, the line below them is the entry row. The display continues
// with Netzplan::AnzeigeAktivitaet; KeineAktivitaet there means "after the
// last activity" (a forward display then starts again with the first).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vq {

struct Planer;
struct Aktivitaet;

inline constexpr int ListeX1 = 2, ListeY1 = 4, ListeX2 = 79, ListeY2 = 23;
inline constexpr int ListenZeilen = ListeY2 - ListeY1 + 1;
inline constexpr int Seitenzeilen = 19;

// The modes of AktivitaetenZeigen.
namespace listenmodus {
inline constexpr int Anfang = 0;     // frame, then 19 from the first
inline constexpr int Alle = 99;      // frame, then every activity (the window scrolls)
inline constexpr int Weiter = 19;    // 1..98: that many more below what is shown
inline constexpr int Zurueck = -19;  // -1..-19: back by 19 + |mode|, then 19
inline constexpr int EineZurueck = -1;
inline constexpr int EineWeiter = 1;
}  // namespace listenmodus

// The numbers the list window shows at the start of its lines, kept by
// whoever writes there (0: none), so that a line's activity is known
// without reading the screen.
class Listennummern {
public:
    // Window line 1-20; other lines are none.
    std::int16_t An(int zeile) const;
    void Setzen(int zeile, std::int16_t nummer);
    void Leeren() { nummern_.fill(0); }
    // The window scrolled up by one line.
    void Rollen();

private:
    std::array<std::int16_t, ListenZeilen> nummern_{};
};

// The number at the start of the cursor's line (4 places, right-aligned;
// blanks for 0), also into the numbers.
void ListennummerSchreiben(Planer& pl, Listennummern& nummern, std::int16_t nummer);
// CR LF at the cursor; on the window's last line the window scrolls, the numbers with it.
void Listenvorschub(Planer& pl, Listennummern& nummern);

// The frame around the list (attribute 15), the column header in row 2
// (attribute 7); the list window becomes the output window, cleared.
void ListenrahmenZeichnen(Planer& pl, Listennummern& nummern);

// Shows activities in the list window as the mode says, each in the row
// layout at the cursor's line followed by a line feed. Afterwards the
// display continues after the last one shown. Each step writes at most one
// page: "every activity" of mode 99 shows the screen that scrolling through
// all of them leaves, its last 19. The numbers follow what is shown.
void AktivitaetenZeigen(Planer& pl, Listennummern& nummern, int modus);

// Shows the page again that begins with the activity on the window's first
// line (or, when that one is gone, the next one in number order): the list
// cleared, 19 activities from there. The display continues after them.
void SeiteWiederZeigen(Planer& pl, Listennummern& nummern);

// One row (70 characters): number right-aligned in 4, a blank, the name in
// 20 from column 6, the duration right-aligned in 4 from column 28, the
// earliest start from column 42 and the latest end from column 61 (blank
// where there is none). A VorgabeArt above 3 becomes 0 first.
std::string Aktivitaetszeile(Planer& pl, Aktivitaet& a);

// An 80-character status line: `anfang`, "│" at the columns, then a blank
// and `ende` after the last one.
std::string Statustext(std::string_view anfang, std::initializer_list<int> trenner, std::string_view ende);
// Row 25 in attribute 70 hex.
void StatuszeileSchreiben(Planer& pl, std::string_view text);
// The entry screen's: the up arrow, " Korrektur", separators in columns 21,
// 34, 50 and 68, "Esc Abbruch".
std::string KorrekturStatus();

}  // namespace vq
