#pragma once
// A second, independent calendar of a year with its holidays, written from
// the rules of the calendar tool and not from its code, for tests that
// compare the tool's calendars and files with it day by day and byte by byte.
// Its arithmetic differs on purpose from the tool's: weekdays and week rows
// come from a day count since 1 January 1900 (a Monday), Easter Sunday from
// Oudin's rule, Buss- und Bettag as the Wednesday from 16 to 22 November.
// Header only and free of the tool's libraries, so the end-to-end tests can
// use it as well.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vq::test::referenz {

// The 20 country and state codes.
inline constexpr std::array<std::string_view, 20> Laender = {
    "D",   "BAY", "BW",  "NRW", "RPF", "HES", "SAA", "MVP", "BRB", "SAH",
    "SAC", "TRG", "BER", "HB",  "HH",  "NDS", "SH",  "CH",  "A",   "L",
};

constexpr bool IstSchaltjahr(int j) { return j % 4 == 0 && (j % 100 != 0 || j % 400 == 0); }
constexpr int Jahreslaenge(int j) { return IstSchaltjahr(j) ? 366 : 365; }

// Days from 1 January 1900 to 1 January of the year.
constexpr long TageSeit1900(int jahr) {
    constexpr auto schaltjahreBis = [](int j) { return j / 4 - j / 100 + j / 400; };
    return 365L * (jahr - 1900) + schaltjahreBis(jahr - 1) - schaltjahreBis(1899);
}

// Day of the year, counted from 0 for 1 January.
constexpr int Jahrestag(int jahr, int monat, int tag) {
    constexpr std::array<int, 13> vorMonat = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return vorMonat[static_cast<std::size_t>(monat)] + (monat > 2 && IstSchaltjahr(jahr) ? 1 : 0) + tag - 1;
}

// month * 100 + day of a day of the year.
constexpr int MonatTag(int jahr, int n) {
    int monat = 12;
    while (Jahrestag(jahr, monat, 1) > n) --monat;
    return monat * 100 + (n - Jahrestag(jahr, monat, 1) + 1);
}

constexpr int Wochentag(int jahr, int n) { return static_cast<int>((TageSeit1900(jahr) + n) % 7) + 1; }

// Monday-to-Sunday rows counted from the row of 1 January.
constexpr int Woche(int jahr, int n) { return (n + Wochentag(jahr, 0) - 1) / 7 + 1; }

// Easter Sunday as day of the year (Oudin's rule).
constexpr int Ostern(int y) {
    const int g = y % 19, c = y / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int monat = 3 + (l + 40) / 44;
    const int tag = l + 28 - 31 * (monat / 4);
    return Jahrestag(y, monat, tag);
}

constexpr int BussUndBettag(int jahr) {
    int n = Jahrestag(jahr, 11, 16);
    while (Wochentag(jahr, n) != 3) ++n;
    return n;
}

// One switch of the holiday selection. Codes are blank-separated lists.
enum class Art { Samstage, Sonntage, Fest, NachOstern, Buss };
struct Schalter {
    const char* bezeichnung;  // UTF-8
    Art art;
    int wert;  // Fest: month * 100 + day; NachOstern: days after Easter Sunday
    char vorgabe;
    const char* jFuer;
    const char* nFuer;
    const char* nurFuer;    // shown only for these codes; "" shown for all
    const char* nichtFuer;  // not shown for these codes
};

// In the order of the selection table.
inline constexpr std::array<Schalter, 30> Schalterliste = {{
    {"alle Samstage", Art::Samstage, 0, 'J', "", "", "", ""},
    {"alle Sonntage", Art::Sonntage, 0, 'J', "", "", "", ""},
    {"Neujahr", Art::Fest, 101, 'J', "", "", "", ""},
    {"Hl. 3 Könige", Art::Fest, 106, 'N', "A BAY BW SAH", "CH", "", ""},
    {"Rosenmontag", Art::NachOstern, -48, 'N', "L", "", "", ""},
    {"Karfreitag", Art::NachOstern, -2, 'J', "", "A L", "", ""},
    {"1. Ostertag", Art::NachOstern, 0, 'J', "", "", "", ""},
    {"2. Ostertag", Art::NachOstern, 1, 'J', "", "", "", ""},
    {"Tag der Arbeit", Art::Fest, 501, 'J', "", "", "", ""},
    {"Christi Himmelfahrt", Art::NachOstern, 39, 'J', "", "", "", ""},
    {"1. Pfingsttag", Art::NachOstern, 49, 'J', "", "", "", ""},
    {"2. Pfingsttag", Art::NachOstern, 50, 'J', "", "", "", ""},
    {"Fronleichnam", Art::NachOstern, 60, 'N', "CH A BAY BW NRW RPF HES SAA", "", "", ""},
    {"Bundesfeier", Art::Fest, 801, 'N', "CH", "", "CH", ""},
    {"Mariä Himmelfahrt", Art::Fest, 815, 'N', "CH A L BAY SAA", "", "", ""},
    {"Nationalfeiertag", Art::Fest, 1026, 'N', "A", "", "A", ""},
    {"Nationalfeiertag", Art::Fest, 623, 'N', "L", "", "L", ""},
    {"Tag der dt. Einheit", Art::Fest, 1003, 'J', "", "CH A L", "", "CH A L"},
    {"Reformationstag", Art::Fest, 1031, 'N', "MVP BRB SAH SAC TRG", "", "", ""},
    {"Allerheiligen", Art::Fest, 1101, 'N', "CH A L BAY BW NRW RPF SAA", "", "", ""},
    {"Mariä Empfängnis", Art::Fest, 1208, 'N', "CH A", "", "CH A L", ""},
    {"Buß- und Bettag", Art::Buss, 0, 'N', "SAC", "", "", "CH A L"},
    {"Heiligabend", Art::Fest, 1224, 'J', "", "", "", ""},
    {"1. Weihnachtstag", Art::Fest, 1225, 'J', "", "", "", ""},
    {"2. Weihnachtstag", Art::Fest, 1226, 'J', "", "", "", ""},
    {"Sylvester", Art::Fest, 1231, 'J', "", "", "", ""},
    {"Frauentag", Art::Fest, 308, 'N', "", "", "BER MVP", ""},
    {"Tag der Befreiung", Art::Fest, 508, 'N', "", "", "BER", ""},
    {"Europatag", Art::Fest, 509, 'N', "", "", "L", ""},
    {"Weltkindertag", Art::Fest, 920, 'N', "", "", "TRG", ""},
}};

// The holidays laws brought after the table was drawn up: switch, code and
// the years it is J in ("2019-" from 2019 on, "2020" that year alone).
struct Gesetz {
    std::size_t schalter;
    const char* code;  // "DE": every German code (and every code built like D)
    const char* jahre;
};
inline constexpr std::array<Gesetz, 11> Gesetze = {{
    {18, "DE", "2017"},
    {18, "HB", "2018-"},
    {18, "HH", "2018-"},
    {18, "NDS", "2018-"},
    {18, "SH", "2018-"},
    {26, "BER", "2019-"},
    {26, "MVP", "2023-"},
    {27, "BER", "2020"},
    {27, "BER", "2025"},
    {28, "L", "2019-"},
    {29, "TRG", "2019-"},
}};

inline bool GiltImJahr(const char* jahre, int jahr) {
    const std::string j(jahre);
    const int ab = std::stoi(j.substr(0, 4));
    return j.size() == 5 ? jahr >= ab : jahr == ab;
}

inline bool InListe(std::string_view code, std::string_view liste) {
    std::size_t anfang = 0;
    while (anfang < liste.size()) {
        std::size_t ende = liste.find(' ', anfang);
        if (ende == std::string_view::npos) ende = liste.size();
        if (liste.substr(anfang, ende - anfang) == code) return true;
        anfang = ende + 1;
    }
    return false;
}

// A code outside the list counts as D.
inline std::string_view Wirksam(std::string_view land) {
    for (const std::string_view l : Laender)
        if (l == land) return l;
    return "D";
}

inline bool Gezeigt(const Schalter& s, std::string_view land) {
    land = Wirksam(land);
    if (*s.nurFuer && !InListe(land, s.nurFuer)) return false;
    return !InListe(land, s.nichtFuer);
}

inline bool PerGesetz(std::size_t schalter, std::string_view land, int jahr) {
    land = Wirksam(land);
    for (const Gesetz& g : Gesetze) {
        const bool betroffen = std::string_view(g.code) == "DE" ? !InListe(land, "CH A L") : land == g.code;
        if (g.schalter == schalter && betroffen && GiltImJahr(g.jahre, jahr)) return true;
    }
    return false;
}

// The proposed switch: default, then the country's change, then the laws of
// the year; never J when not shown.
inline char Vorschlag(std::size_t schalter, std::string_view land, int jahr) {
    const Schalter& s = Schalterliste[schalter];
    land = Wirksam(land);
    if (!Gezeigt(s, land)) return 'N';
    if (PerGesetz(schalter, land, jahr)) return 'J';
    if (InListe(land, s.jFuer)) return 'J';
    if (InListe(land, s.nFuer)) return 'N';
    return s.vorgabe;
}

inline std::array<char, 30> Vorschlaege(std::string_view land, int jahr) {
    std::array<char, 30> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = Vorschlag(i, land, jahr);
    return a;
}

// Day of the year of a holiday switch; -1 for the two weekend switches.
constexpr int SchalterTag(const Schalter& s, int jahr) {
    switch (s.art) {
        case Art::Fest: return Jahrestag(jahr, s.wert / 100, s.wert % 100);
        case Art::NachOstern: return Ostern(jahr) + s.wert;
        case Art::Buss: return BussUndBettag(jahr);
        default: return -1;
    }
}

// The date a switch shows (month * 100 + day), 0 for the weekends.
constexpr int SchalterDatum(const Schalter& s, int jahr) {
    const int n = SchalterTag(s, jahr);
    return n < 0 ? 0 : MonatTag(jahr, n);
}

struct Tag {
    int datum, wochentag, tageArt, woche;
};

// The calendar of the year with the switches given (J marks).
inline std::vector<Tag> Kalender(int jahr, const std::array<char, 30>& schalter) {
    std::vector<Tag> tage;
    for (int n = 0; n < Jahreslaenge(jahr); ++n) {
        const int wt = Wochentag(jahr, n);
        int art = 0;
        if ((wt == 6 && schalter[0] == 'J') || (wt == 7 && schalter[1] == 'J')) art |= 1;
        for (std::size_t i = 2; i < Schalterliste.size(); ++i)
            if (schalter[i] == 'J' && SchalterTag(Schalterliste[i], jahr) == n) art |= 2;
        tage.push_back({MonatTag(jahr, n), wt, art, Woche(jahr, n)});
    }
    return tage;
}

inline std::vector<Tag> Kalender(int jahr, std::string_view land) { return Kalender(jahr, Vorschlaege(land, jahr)); }

// The file bytes: per day Datum (16 bits), Wochentag, TageArt, Woche (16 bits), little-endian.
inline std::string Dateiinhalt(const std::vector<Tag>& tage) {
    std::string b;
    for (const Tag& t : tage) {
        for (const int w : {t.datum & 0xFF, t.datum >> 8, t.wochentag, t.tageArt, t.woche & 0xFF, t.woche >> 8})
            b += static_cast<char>(static_cast<unsigned char>(w));
    }
    return b;
}

inline std::string Dateiname(int jahr) {
    const std::string j = std::to_string(jahr);
    return "KALENDER." + j.substr(2, 2);
}

// "14.04.1995" for messages.
inline std::string DatumText(int jahr, int datum) {
    auto zwei = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return zwei(datum % 100) + "." + zwei(datum / 100) + "." + std::to_string(jahr);
}

}  // namespace vq::test::referenz
