#pragma once
// Small helpers of the planner tests: a headless planner and calendars
// built the way the calendar tool writes them.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "planer/masken/planer.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq::test {

// 1 Monday .. 7 Sunday (Gregorian).
inline int Wochentag(int jahr, int monat, int tag) {
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (monat < 3) jahr -= 1;
    const int w = (jahr + jahr / 4 - jahr / 100 + jahr / 400 + t[monat - 1] + tag) % 7;  // 0 Sunday
    return w == 0 ? 7 : w;
}

inline int TageImMonat(int jahr, int monat) {
    static const int n[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : n[monat - 1];
}

// The day records of a year: Saturdays and Sundays off (TageArt 1) unless
// wochenendeFrei is false, and the days in `feiertage` (MMDD) holidays (2).
inline std::vector<Kalendertag> Jahrestage(int jahr, bool wochenendeFrei = true, const std::set<int>& feiertage = {}) {
    std::vector<Kalendertag> tage;
    std::int16_t woche = 1;
    for (int m = 1; m <= 12; ++m) {
        for (int t = 1; t <= TageImMonat(jahr, m); ++t) {
            Kalendertag s;
            s.Datum = static_cast<std::int16_t>(m * 100 + t);
            s.Wochentag = static_cast<std::uint8_t>(Wochentag(jahr, m, t));
            if (wochenendeFrei && s.Wochentag >= 6) s.TageArt |= 1;
            if (feiertage.count(s.Datum)) s.TageArt |= 2;
            s.Woche = woche;
            if (s.Wochentag == 7) ++woche;
            tage.push_back(s);
        }
    }
    return tage;
}

// A calendar file's bytes.
inline std::string Kalenderbytes(const std::vector<Kalendertag>& tage) {
    std::string b;
    for (const auto& s : tage) {
        b.push_back(static_cast<char>(s.Datum & 0xFF));
        b.push_back(static_cast<char>((s.Datum >> 8) & 0xFF));
        b.push_back(static_cast<char>(s.Wochentag));
        b.push_back(static_cast<char>(s.TageArt));
        b.push_back(static_cast<char>(s.Woche & 0xFF));
        b.push_back(static_cast<char>((s.Woche >> 8) & 0xFF));
    }
    return b;
}

inline void KalenderdateiAnlegen(const std::string& verzeichnis, int jahr, bool wochenendeFrei = true,
                                 const std::set<int>& feiertage = {}) {
    const std::string zz = std::to_string(jahr).substr(2, 2);
    DateiSchreibenSicher(verzeichnis + "KALENDER." + zz, Kalenderbytes(Jahrestage(jahr, wochenendeFrei, feiertage)));
}

// The years von..bis straight into the day tables (as far as they hold them).
inline void JahreLaden(Planer& pl, int von, int bis, bool wochenendeFrei = true) {
    pl.tage.Anlegen();
    for (int j = von; j <= bis; ++j)
        for (const auto& s : Jahrestage(j, wochenendeFrei))
            if (pl.tage.Platz()) pl.tage.TagAnhaengen(static_cast<std::int16_t>(j % 100), s);
}

// The lines of a text file (CR LF); a last line end starts no further line.
inline std::vector<std::string> Textzeilen(std::string_view text) {
    std::vector<std::string> z;
    while (!text.empty()) {
        const auto ende = text.find("\r\n");
        z.emplace_back(text.substr(0, ende));
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 2);
    }
    return z;
}

// A fresh headless planner.
struct Testplaner {
    KopflosePlattform kp;
    Planer pl{kp.p};
};

// Runs f, which must stop at a modal box or key wait with nothing left in
// the script; gives the screen it showed then (UTF-8).
template <typename F>
std::string BildschirmBeimWarten(F&& f) {
    try {
        f();
    } catch (const SkriptLeer& e) {
        return e.what();
    }
    return "(kein Warten)";
}

}  // namespace vq::test
