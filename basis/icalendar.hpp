#pragma once
// iCalendar (RFC 5545) files of all-day events, for the planner's plans and
// the calendar tool's days off: CR LF line ends, lines folded at 75 octets
// (never inside a UTF-8 character), texts escaped.

#include <ctime>
#include <string>
#include <vector>

namespace vq {

struct Ganztagstermin {
    std::string uid;       // stable across exports of the same thing
    std::string beginn;    // first day, YYYYMMDD
    std::string endeNach;  // the day after the last, YYYYMMDD
    std::string titel;     // UTF-8
    std::string beschreibung;
    std::vector<std::string> kategorien;
};

// A VCALENDAR named `name` (X-WR-CALNAME) with one VEVENT per entry;
// stempel is the DTSTAMP of every event (YYYYMMDDTHHMMSSZ).
std::string IcalendarSchreiben(const std::string& name, const std::vector<Ganztagstermin>& termine,
                               const std::string& stempel);

// The DTSTAMP of a moment: UTC, YYYYMMDDTHHMMSSZ.
std::string IcalZeitstempel(std::time_t zeit);

// One content line folded: CR LF and a blank before every further 74 octets.
std::string IcalZeile(const std::string& zeile);
// A TEXT value: backslash, ";", "," and line ends escaped.
std::string IcalText(const std::string& text);

}  // namespace vq
