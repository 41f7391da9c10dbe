#pragma once
// An independent reference for the calendar tests: dates by the standard
// library's calendar and Easter by the Meeus/Jones/Butcher rule, so the
// tests do not check the tool against its own arithmetic.

#include <chrono>
#include <cstdint>

namespace vq::test {

inline std::chrono::sys_days Tag(int jahr, int monat, int tag) {
    return std::chrono::sys_days{std::chrono::year{jahr} / monat / tag};
}

inline std::int16_t AlsDatum(std::chrono::sys_days d) {
    const std::chrono::year_month_day ymd{d};
    return static_cast<std::int16_t>(static_cast<unsigned>(ymd.month()) * 100 + static_cast<unsigned>(ymd.day()));
}

inline int IsoWochentag(std::chrono::sys_days d) { return static_cast<int>(std::chrono::weekday{d}.iso_encoding()); }

// Easter Sunday by the anonymous Gregorian algorithm.
inline std::chrono::sys_days OsternMeeus(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return Tag(y, monat, tag);
}

}  // namespace vq::test
