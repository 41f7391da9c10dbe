#pragma once
// The time-shift report ("Protokoll Zeitverschiebungen"): how far the
// schedule moved between two comparison backups, activity by activity. Its
// lines are found in one walk over both backups in number order; the screen
// and the printed report write the same lines, each in its layout.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/sicherungssaetze.hpp"

namespace vq {

struct Plandaten;

// One line of the report.
struct Verschiebung {
    enum class Art {
        Verschoben,    // in both backups, at least one of the five values changed
        FehltImNeuen,  // only in the previous backup (deleted since)
        FehltImAlten,  // only in the newest backup (added since)
    };
    Art art = Art::Verschoben;
    std::int16_t Nr = 0;
    std::string Bezeichnung;  // from the newest backup, for a deleted activity from the previous
    // Newest minus previous: FAZTag, FEZTag, SAZTag, SEZTag, Puffer (working days).
    std::array<int, 5> werte{};
    friend bool operator==(const Verschiebung&, const Verschiebung&) = default;
};

// The report's lines in ascending number: every activity present in only
// one backup, and every one present in both whose dates or float differ.
// One pass over both; every number counts, 9999 too, and an activity
// number found twice in a file is paired in turn.
// Pre: both in ascending Nr (as SicherungssaetzeAus gives them).
std::vector<Verschiebung> ZeitverschiebungenErmitteln(std::span<const Sicherungssatz> neu,
                                                      std::span<const Sicherungssatz> alt);

// The screen line: Nr right-aligned in 4, a blank, the name; from column 26
// "fehlt im neuen Sicherungsstand", "fehlt im alten Sicherungsstand" or the
// five differences right-aligned in 4, 4, 5, 4 and 6 places.
std::string Bildschirmzeile(const Verschiebung& v);
// The printed line: Nr in columns 7-10, the name from column 12, the text or
// the differences from column 33.
std::string Druckzeile(const Verschiebung& v);

inline constexpr int VerschiebungSeitenZeilen = 68;  // page length of the printed report
inline constexpr std::string_view VerschiebungTitel = "Protokoll Zeitverschiebungen";

// The text file of the report for printer kind "0": DRUDIR + "NET" + number + ".VER".
std::string Verschiebungsdateiname(const Plandaten& pl);

// The screen's three heading lines (rows 2 to 4).
std::vector<std::string> VerschiebungBildschirmkopf(std::string_view zeitpunktNeu, std::string_view zeitpunktAlt);
// The printed report's heading lines after the title line: the rule, the
// project line with its name, the two backup times and the column heading.
std::vector<std::string> VerschiebungDruckkopf(const Plandaten& pl, std::string_view zeitpunktNeu,
                                               std::string_view zeitpunktAlt);

}  // namespace vq
