/*
 * Builds the page as one string: HtmlSchreiben writes head, style sheet and header line, then
 * appends the chart from Diagramm and the table from Tabelle. Both walk plan.terminfolge, whose
 * entries are positions in plan.aktivitaeten, so row k of the chart and row k of the table show
 * the same activity. Diagramm fixes first day, length and day width in a Rahmen, and bars and time
 * axis get their x from it. The plan has to be scheduled, because its dates are converted and used
 * without a test.
 */
#include "austausch/html.hpp"

#include <algorithm>
#include <set>

namespace vq {

namespace {

// Works byte by byte; the bytes of a UTF-8 sequence are all above 127 and pass through unchanged.
// With the quote replaced too, the result fits element text and double-quoted attributes.
std::string Maskiert(const std::string& s) {
    std::string a;
    for (char c : s) {
        switch (c) {
            case '&': a += "&amp;"; break;
            case '<': a += "&lt;"; break;
            case '>': a += "&gt;"; break;
            case '"': a += "&quot;"; break;
            default: a += c;
        }
    }
    return a;
}

// Cuts the date by position: "2024-03-05" becomes "05.03.2024". Text of another length, such as an
// empty date, becomes a dash, so the table cell is not blank.
std::string Deutsch(const std::string& iso) {
    return iso.size() == 10 ? iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) : std::string("–");
}

const char* const Monate[] = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                              "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};

// ISO 8601 week number of a day.
int Kalenderwoche(std::int64_t tag) {
    // The Thursday of a week decides which year the week belongs to. For Monday 30 December 2024
    // it is 2 January 2025, one day after New Year, so 1 / 7 + 1 gives week 1.
    const std::int64_t donnerstag = tag - (WochentagVonTagesnummer(tag) - 1) + 3;
    const std::string iso = IsoVonTagesnummer(donnerstag);
    const std::int64_t neujahr = *TagesnummerVonIso(iso.substr(0, 4) + "-01-01");
    return static_cast<int>((donnerstag - neujahr) / 7 + 1);
}

// Maps day numbers to x. With a tagbreite of 16 the plan's third day starts at 220 + 2 * 16 = 252.
struct Rahmen {
    std::int64_t erster = 0, tage = 0;
    int tagbreite = 1;
    int X(std::int64_t tag) const { return html::Namensbreite + static_cast<int>(tag - erster) * tagbreite; }
};

// The width is raised to at least 1, so a narrow rectangle stays visible. farbe is inserted
// unescaped; the callers pass constants.
std::string Rechteck(int x, int y, int b, int h, std::string_view farbe) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(std::max(b, 1)) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + std::string(farbe) +
           "\"/>\n";
}

// extra is put directly behind the y attribute, so it must begin with a space; only text is
// escaped.
std::string Textelement(int x, int y, const std::string& text, const char* extra = "") {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"" + extra + ">" + Maskiert(text) +
           "</text>\n";
}

std::string Zeitachse(const Rahmen& r, int hoehe, const std::set<std::string>& frei) {
    std::string s;
    for (std::int64_t d = r.erster; d < r.erster + r.tage; ++d) {
        const std::string iso = IsoVonTagesnummer(d);
        if (frei.count(iso)) s += Rechteck(r.X(d), html::Kopfhoehe, r.tagbreite, hoehe - html::Kopfhoehe, "#e4e4dc");
        // The first day gets a line and a label as well, otherwise a plan starting in mid-month
        // would show no month until the next one.
        if (iso.substr(8, 2) == "01" || d == r.erster) {
            s += "<line x1=\"" + std::to_string(r.X(d)) + "\" y1=\"0\" x2=\"" + std::to_string(r.X(d)) + "\" y2=\"" +
                 std::to_string(hoehe) + "\" stroke=\"#808080\" stroke-width=\"1\"/>\n";
            s += Textelement(r.X(d) + 2, 14,
                             std::string(Monate[std::stoi(iso.substr(5, 2)) - 1]) + " " + iso.substr(0, 4));
        }
        // Week numbers stand at Mondays and only when a week has 28 pixels, that is from 4 pixels
        // per day; at 3 a week has 21 and the numbers are left out.
        if (WochentagVonTagesnummer(d) == 1 && r.tagbreite * 7 >= 28)
            s += Textelement(r.X(d) + 1, 34, std::to_string(Kalenderwoche(d)), " class=\"kw\"");
    }
    return s;
}

std::string Diagramm(const Austauschplan& plan) {
    Rahmen r;
    r.erster = *TagesnummerVonIso(plan.beginn);
    // Both ends count: a plan from 1 to 10 March has 10 days.
    r.tage = *TagesnummerVonIso(plan.ende) - r.erster + 1;
    r.tagbreite = html::Tagbreite(r.tage);
    const int breite = r.X(r.erster + r.tage) + 1;
    const int hoehe = html::Kopfhoehe + static_cast<int>(plan.terminfolge.size()) * html::Zeilenhoehe;
    std::set<std::string> frei;
    for (const FreierTag& f : plan.freieTage) frei.insert(f.datum);
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(breite) + "\" height=\"" +
                    std::to_string(hoehe) + "\" viewBox=\"0 0 " + std::to_string(breite) + " " + std::to_string(hoehe) +
                    "\" role=\"img\" aria-label=\"Balkenplan\">\n";
    // SVG paints in document order, so background and time axis must come before the bars or they
    // would cover them.
    s += Rechteck(0, 0, breite, hoehe, html::Hintergrund);
    s += Zeitachse(r, hoehe, frei);
    int y = html::Kopfhoehe;
    for (int pos : plan.terminfolge) {
        const Austauschaktivitaet& a = plan.aktivitaeten[static_cast<std::size_t>(pos)];
        // ende is the day after the last working day, so an activity that starts and ends on the
        // 5th is one day wide. With duration 0 nothing is added.
        const std::int64_t anfang = *TagesnummerVonIso(a.faz), ende = *TagesnummerVonIso(a.fez) + (a.dauer > 0 ? 1 : 0);
        // Without a latest end spaet equals ende, and no float line is drawn.
        const std::int64_t spaet = a.sez.empty() ? ende : *TagesnummerVonIso(a.sez) + (a.dauer > 0 ? 1 : 0);
        s += Textelement(4, y + 13, std::to_string(a.nr) + " " + a.name);
        if (spaet > ende)
            s += Rechteck(r.X(ende), y + html::Balkenoben + html::Balkenhoehe / 2 - 1, r.X(spaet) - r.X(ende), 3,
                          html::Puffer);
        // Duration 0 has no width to draw, so it becomes a diamond 12 pixels wide and high,
        // centred on the left edge of its day. It is painted after the float line and covers that
        // line's beginning.
        if (a.dauer > 0)
            s += Rechteck(r.X(anfang), y + html::Balkenoben, r.X(ende) - r.X(anfang), html::Balkenhoehe,
                          a.kritisch ? html::KritischerBalken : html::Balken);
        else
            s += "<path d=\"M" + std::to_string(r.X(anfang)) + " " + std::to_string(y + 3) +
                 " l6 6 l-6 6 l-6 -6 z\" fill=\"" + std::string(a.kritisch ? html::KritischerBalken : html::Balken) +
                 "\"/>\n";
        y += html::Zeilenhoehe;
    }
    return s + "</svg>\n";
}

std::string Tabelle(const Austauschplan& plan) {
    std::string t =
        "<table>\n<thead><tr><th>Nr.</th><th>Bezeichnung</th><th>Dauer</th><th>FAZ</th><th>FEZ</th><th>SAZ</th>"
        "<th>SEZ</th><th>Puffer</th><th>kritisch</th></tr></thead>\n<tbody>\n";
    for (int pos : plan.terminfolge) {
        const Austauschaktivitaet& a = plan.aktivitaeten[static_cast<std::size_t>(pos)];
        t += std::string("<tr") + (a.kritisch ? " class=\"kritisch\"" : "") + "><td>" + std::to_string(a.nr) +
             "</td><td>" + Maskiert(a.name) + "</td><td>" + std::to_string(a.dauer) + "</td><td>" + Deutsch(a.faz) +
             "</td><td>" + Deutsch(a.fez) + "</td><td>" + Deutsch(a.saz) + "</td><td>" + Deutsch(a.sez) + "</td><td>" +
             std::to_string(a.puffer) + "</td><td>" + (a.kritisch ? "!!!" : "") + "</td></tr>\n";
    }
    return t + "</tbody>\n</table>\n";
}

}  // namespace

int html::Tagbreite(std::int64_t tage) {
    // 50 days give 28, cut to 16; 200 days give 7; 2000 days give 0, raised to 1. A length below 1
    // counts as 1, which keeps the division defined.
    return static_cast<int>(std::clamp<std::int64_t>(1400 / std::max<std::int64_t>(tage, 1), 1, 16));
}

std::string HtmlSchreiben(const Austauschplan& plan, const std::string& heute) {
    // Kept unescaped, because it is escaped where it is inserted, in the title and in the heading;
    // escaping here too would do it twice.
    const std::string titel = "Projekt " + plan.nummer + (plan.bezeichnung.empty() ? "" : " – " + plan.bezeichnung);
    std::string h = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Maskiert(titel) +
                    "</title>\n<style>\n"
                    "@page { size: A4 landscape; margin: 10mm; }\n"
                    "body { font-family: sans-serif; font-size: 11px; margin: 8px; color: #000; background: #fff; }\n"
                    "h1 { font-size: 16px; margin: 0 0 4px 0; }\n"
                    "p.kopf { margin: 0 0 8px 0; }\n"
                    "svg { display: block; margin-bottom: 12px; }\n"
                    "svg text { font-size: 11px; font-family: sans-serif; }\n"
                    "svg text.kw { font-size: 9px; fill: #404040; }\n"
                    "table { border-collapse: collapse; }\n"
                    "th, td { border: 1px solid #a0a0a0; padding: 1px 5px; text-align: right; }\n"
                    "td:nth-child(2), th:nth-child(2) { text-align: left; }\n"
                    "tr.kritisch td { font-weight: bold; }\n"
                    "@media print { svg { max-width: 100%; height: auto; } tr { break-inside: avoid; } }\n"
                    "</style>\n</head>\n<body>\n";
    h += "<h1>" + Maskiert(titel) + "</h1>\n";
    h += "<p class=\"kopf\">Plan vom " + Deutsch(plan.beginn) + " bis " + Deutsch(plan.ende) + ", " +
         std::to_string(plan.aktivitaeten.size()) + " Aktivitäten; Stand " + Maskiert(heute) +
         ". Rot: kritische Aktivitäten; graue Linie: Puffer bis zum spätesten Ende.</p>\n";
    h += Diagramm(plan);
    h += Tabelle(plan);
    return h + "</body>\n</html>\n";
}

}  // namespace vq
