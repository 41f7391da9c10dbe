/*
 * Builds the whole calendar text in memory and returns it as a string. IcalendarSchreiben passes
 * free text through IcalText first and then every line through IcalZeile, so folding counts the
 * escape characters too. UIDs, dates and the stamp go in unescaped, so callers must pass them in
 * their final form.
 */
#include "basis/icalendar.hpp"

namespace vq {

std::string IcalZeitstempel(std::time_t zeit) {
    std::tm t{};
    gmtime_r(&zeit, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &t);
    return text;
}

std::string IcalZeile(const std::string& zeile) {
    std::string aus;
    // The limit counts bytes: 150 ASCII bytes come out as pieces of 75, 74 and 1.
    std::size_t pos = 0, grenze = 75;
    while (zeile.size() - pos > grenze) {
        std::size_t schnitt = pos + grenze;
        // Back to the first byte of a UTF-8 character.
        while (schnitt > pos && (static_cast<unsigned char>(zeile[schnitt]) & 0xC0) == 0x80) --schnitt;
        aus.append(zeile, pos, schnitt - pos);
        aus += "\r\n ";
        pos = schnitt;
        grenze = 74;  // the leading blank takes one octet
    }
    aus.append(zeile, pos, std::string::npos);
    return aus + "\r\n";
}

std::string IcalText(const std::string& text) {
    std::string aus;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') aus += '\\';
        if (c == '\n') {
            aus += "\\n";
            continue;
        }
        // Dropping CR turns a CR LF into the single escape \n written above.
        if (c == '\r') continue;
        aus += c;
    }
    return aus;
}

std::string IcalendarSchreiben(const std::string& name, const std::vector<Ganztagstermin>& termine,
                               const std::string& stempel) {
    std::string t = IcalZeile("BEGIN:VCALENDAR") + IcalZeile("VERSION:2.0") + IcalZeile("PRODID:-//VQ//vq 3.2//DE") +
                    IcalZeile("CALSCALE:GREGORIAN") + IcalZeile("X-WR-CALNAME:" + IcalText(name));
    for (const Ganztagstermin& e : termine) {
        t += IcalZeile("BEGIN:VEVENT") + IcalZeile("UID:" + e.uid) + IcalZeile("DTSTAMP:" + stempel) +
             IcalZeile("DTSTART;VALUE=DATE:" + e.beginn) + IcalZeile("DTEND;VALUE=DATE:" + e.endeNach) +
             IcalZeile("SUMMARY:" + IcalText(e.titel)) + IcalZeile("TRANSP:TRANSPARENT");
        if (!e.beschreibung.empty()) t += IcalZeile("DESCRIPTION:" + IcalText(e.beschreibung));
        if (!e.kategorien.empty()) {
            std::string k;
            // Each name is escaped by itself, so a comma inside it gets a backslash while the
            // separating commas stay bare.
            for (const std::string& c : e.kategorien) k += (k.empty() ? "" : ",") + IcalText(c);
            t += IcalZeile("CATEGORIES:" + k);
        }
        t += IcalZeile("END:VEVENT");
    }
    return t + IcalZeile("END:VCALENDAR");
}

}  // namespace vq
