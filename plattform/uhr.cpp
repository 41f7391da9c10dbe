/*
 * Fills the calendar fields from the system's local time, and moves the test clock by letting the
 * C library normalise an overflowing seconds field.
 */
#include "plattform/uhr.hpp"

#include <chrono>
#include <ctime>

namespace vq {

Zeitpunkt Systemuhr::Jetzt() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

int Systemuhr::MillisekundenBisSekunde() const {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    // The remainder is 0 to 999 for times since 1970, so the wait is never 0: at 250 ms it is 750,
    // on the full second 1000.
    return static_cast<int>(1000 - ms);
}

void Testuhr::Weiter(int sekunden) {
    std::tm tm{};
    tm.tm_year = zeit.jahr - 1900;
    tm.tm_mon = zeit.monat - 1;
    tm.tm_mday = zeit.tag;
    tm.tm_hour = zeit.stunde;
    tm.tm_min = zeit.minute;
    tm.tm_sec = zeit.sekunde + sekunden;
    tm.tm_isdst = 0;
    // timegm takes the fields as UTC, so the machine's time zone cannot shift them. 23:59:59 plus
    // 2 becomes 00:00:01 of the next day, and gmtime_r supplies the new weekday.
    const std::time_t t = timegm(&tm);
    gmtime_r(&t, &tm);
    zeit = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace vq
