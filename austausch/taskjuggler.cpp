/*
 * Builds the project text in one pass: header, days off, then the tasks. A loop over the period
 * compares its days with the set of free dates, and Vorgang writes the activities, with a
 * milestone before those that have an earliest start. Task names are formed from the activity
 * number in both functions, so the dependencies find their targets.
 */
#include "austausch/taskjuggler.hpp"

#include <set>

namespace vq {

namespace {

// A string of TaskJuggler: in double quotes, inner quotes and backslashes escaped.
std::string Zeichenkette(const std::string& s) {
    std::string z = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') z += '\\';
        // A line end becomes a space, which keeps the string on one line.
        z += c == '\n' ? ' ' : c;
    }
    return z + "\"";
}

std::string Vorgang(const Austauschaktivitaet& a) {
    std::string t =
        "task a" + std::to_string(a.nr) + " " + Zeichenkette(a.name.empty() ? "(ohne Bezeichnung)" : a.name) + " {\n";
    std::string abh;
    for (int v : a.vorgaenger) abh += (abh.empty() ? "" : ", ") + std::string("a") + std::to_string(v);
    // The name must match the milestone that TaskjugglerSchreiben writes for the same number.
    if (!a.frueh.empty()) abh += (abh.empty() ? "" : ", ") + std::string("f") + std::to_string(a.nr);
    if (!abh.empty()) t += "  depends " + abh + "\n";
    // A duration of 0 gives a milestone, 5 gives "length 5d".
    t += a.dauer > 0 ? "  length " + std::to_string(a.dauer) + "d\n" : std::string("  milestone\n");
    std::string notiz;
    for (const std::string& z : a.texte) notiz += (notiz.empty() ? "" : " / ") + z;
    if (!a.spaet.empty()) notiz += (notiz.empty() ? "" : " / ") + std::string("spätestes Ende ") + a.spaet;
    if (!notiz.empty()) t += "  note " + Zeichenkette(notiz) + "\n";
    return t + "}\n";
}

}  // namespace

std::string TaskjugglerSchreiben(const Austauschplan& plan) {
    std::string ende = plan.periodeBis;
    const auto b = TagesnummerVonIso(plan.beginn), e = TagesnummerVonIso(plan.ende);
    const auto letzter = TagesnummerVonIso(plan.periodeBis);
    // A plan that ends on or after the period's last day gets 30 days more. With both on day 100,
    // ende is day 130 and the header, which adds one day, names day 131.
    if (e && letzter && *letzter <= *e) ende = IsoVonTagesnummer(*e + 30);
    std::string t = "project p" + plan.nummer + " " +
                    Zeichenkette(plan.bezeichnung.empty() ? plan.nummer : plan.bezeichnung) + " " + plan.beginn +
                    " - " + IsoVonTagesnummer(TagesnummerVonIso(ende).value_or(b.value_or(0)) + 1) + " {\n";
    t += "  timezone \"UTC\"\n  dailyworkinghours 24\n";
    t += "  workinghours mon - fri 0:00 - 24:00\n  workinghours sat, sun off\n}\n\n";
    std::set<std::string> frei;
    for (const FreierTag& f : plan.freieTage) frei.insert(f.datum);
    const auto von = TagesnummerVonIso(plan.periodeVon), bis = TagesnummerVonIso(plan.periodeBis);
    // Unless both dates of the period can be read, the loop does not run.
    for (std::int64_t d = von.value_or(0); von && bis && d <= *bis; ++d) {
        const std::string iso = IsoVonTagesnummer(d);
        const bool wochenende = WochentagVonTagesnummer(d) >= 6;
        // Weekends are already off through the working hours, so only free weekdays need a leave.
        if (frei.count(iso) && !wochenende) t += "leaves holiday \"frei\" " + iso + "\n";
        if (!frei.count(iso) && wochenende) t += "# Arbeitstag am Wochenende (nicht übernommen): " + iso + "\n";
    }
    t += "\n";
    for (const Austauschaktivitaet& a : plan.aktivitaeten) {
        if (!a.frueh.empty())
            t += "task f" + std::to_string(a.nr) + " " + Zeichenkette("früh.Anfang " + std::to_string(a.nr)) +
                 " {\n  start " + a.frueh + "\n  milestone\n}\n";
        t += Vorgang(a);
    }
    return t;
}

}  // namespace vq
