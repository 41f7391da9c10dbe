/*
 * Converts between day records in memory and the bytes of a calendar file, and supplies the German
 * names of day kinds and weekdays. Both directions go field by field, with the date at offset 0,
 * weekday at 2, day kind at 3 and week at 4, so the file depends on neither struct padding nor the
 * machine's byte order.
 */
#include "basis/kalendertag.hpp"

#include <algorithm>
#include <array>

#include "basis/binaerfelder.hpp"

namespace vq {

namespace {

// The index is the bit set itself, so the order is fixed: 1 + 4 = 5 must be "Wochenende + Urlaub".
constexpr std::array<std::string_view, 8> TageArtNamen = {
    "Arbeitstag", "Wochenende",          "Feiertag",          "Wochenende + Feiertag",
    "Urlaub",     "Wochenende + Urlaub", "Feiertag + Urlaub", "Wochenende + Feiertag + Urlaub",
};

constexpr std::array<std::string_view, 7> WochentagNamen = {
    "Montag", "Dienstag", "Mittwoch", "Donnerst.", "Freitag", "Samstag", "Sonntag",
};

}  // namespace

std::string_view TageArtName(std::uint8_t tageArt) { return TageArtNamen[tageArt & 7]; }

std::string_view WochentagName(int wochentag) {
    if (wochentag < 1 || wochentag > 7) return {};
    return WochentagNamen[static_cast<std::size_t>(wochentag - 1)];
}

std::string KalenderdateiBytes(const Kalendertag* tage, int anzahl) {
    std::string aus;
    // A negative count would become a huge size_t here; clamped to 0 it gives an empty result.
    aus.reserve(static_cast<std::size_t>(std::max(anzahl, 0)) * KalendertagGroesse);
    for (int i = 0; i < anzahl; ++i) {
        Wort16Schreiben(aus, aus.size(), tage[i].Datum);
        aus += static_cast<char>(tage[i].Wochentag);
        aus += static_cast<char>(tage[i].TageArt);
        Wort16Schreiben(aus, aus.size(), tage[i].Woche);
    }
    return aus;
}

std::vector<Kalendertag> KalenderdateiTage(std::string_view bytes) {
    const std::size_t anzahl = std::min<std::size_t>(bytes.size() / KalendertagGroesse, KalenderKapazitaet);
    std::vector<Kalendertag> tage(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::size_t pos = i * KalendertagGroesse;
        tage[i].Datum = Wort16Lesen(bytes, pos);
        tage[i].Wochentag = static_cast<std::uint8_t>(bytes[pos + 2]);
        tage[i].TageArt = static_cast<std::uint8_t>(bytes[pos + 3]);
        tage[i].Woche = Wort16Lesen(bytes, pos + 4);
    }
    return tage;
}

std::string KalenderdateiName(std::string_view verzeichnis, std::string_view jahrText) {
    std::string name(verzeichnis);
    name += "KALENDER.";
    // "1995" gives "95"; a shorter text leaves the name ending in the dot.
    if (jahrText.size() >= 4) name += jahrText.substr(2, 2);
    return name;
}

}  // namespace vq
