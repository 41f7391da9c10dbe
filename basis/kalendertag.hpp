#pragma once
// One day of the working-day calendar and the file of a year ("KALENDER.95"):
// 6-byte little-endian records, one per day from 1 January, nothing else.
// The planner reads these files too, so this header needs no screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Day kinds, a set of bits in Kalendertag::TageArt; 0 is a working day.
inline constexpr std::uint8_t TageArtWochenende = 1;
inline constexpr std::uint8_t TageArtFeiertag = 2;
inline constexpr std::uint8_t TageArtUrlaub = 4;

struct Kalendertag {
    std::int16_t Datum = 0;      // month * 100 + day: 101 is 1 January
    std::uint8_t Wochentag = 0;  // 1 Monday .. 7 Sunday
    std::uint8_t TageArt = 0;    // TageArtWochenende | TageArtFeiertag | TageArtUrlaub
    std::int16_t Woche = 0;      // Monday-to-Sunday row from 1 January, 1..54
    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

inline constexpr int KalendertagGroesse = 6;    // bytes of one record in a file
inline constexpr int KalenderKapazitaet = 732;  // days a calendar in memory holds

// The name of a TageArt value ("Wochenende + Feiertag"); bits above 2 are ignored.
std::string_view TageArtName(std::uint8_t tageArt);
// "Montag" .. "Sonntag" ("Donnerst." for Thursday); empty outside 1..7.
std::string_view WochentagName(int wochentag);

// The bytes of a file holding the given days.
std::string KalenderdateiBytes(const Kalendertag* tage, int anzahl);
// The days of a file's bytes: at most KalenderKapazitaet records, a partial
// record at the end is ignored. The records are taken as they are.
std::vector<Kalendertag> KalenderdateiTage(std::string_view bytes);

// Calendar directory (empty or ending in "\") + "KALENDER." + the 3rd and 4th
// character of the year text. Pre: jahrText has four characters.
std::string KalenderdateiName(std::string_view verzeichnis, std::string_view jahrText);

}  // namespace vq
