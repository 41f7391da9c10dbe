/*
 * Turns each entry of plan.terminfolge into an all-day event and hands the list, with calendar
 * name and stamp, to IcalendarSchreiben. The dates must be present, since they are cut by position
 * and converted without a test.
 */
#include "austausch/icalendar.hpp"

#include "basis/icalendar.hpp"

namespace vq {

namespace {

std::string Kompakt(const std::string& iso) { return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2); }

}  // namespace

std::string IcsSchreiben(const Austauschplan& plan, const std::string& stempel) {
    std::vector<Ganztagstermin> termine;
    termine.reserve(plan.aktivitaeten.size());
    for (int pos : plan.terminfolge) {
        const Austauschaktivitaet& a = plan.aktivitaeten[static_cast<std::size_t>(pos)];
        Ganztagstermin t;
        t.uid = "vq-" + plan.nummer + "-" + std::to_string(a.nr) + "@vq-plan";
        t.beginn = Kompakt(a.faz);
        // The end is exclusive, hence one day more: an earliest end of 2024-03-31 gives 20240401.
        // Going through the day number carries over month and year ends.
        t.endeNach = Kompakt(IsoVonTagesnummer(*TagesnummerVonIso(a.fez) + 1));
        t.titel = std::to_string(a.nr) + " " + a.name;
        std::string text = "Dauer " + std::to_string(a.dauer) + " Arbeitstage, Puffer " + std::to_string(a.puffer);
        for (const std::string& z : a.texte) text += "\n" + z;
        t.beschreibung = text;
        if (a.kritisch) t.kategorien.push_back("Kritisch");
        termine.push_back(std::move(t));
    }
    const std::string name = "Projekt " + plan.nummer + (plan.bezeichnung.empty() ? "" : " " + plan.bezeichnung);
    return IcalendarSchreiben(name, termine, stempel);
}

}  // namespace vq
