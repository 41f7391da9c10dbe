/*
 * Builds the neutral exchange form from a loaded project and converts between ISO dates, stored
 * dates and day numbers. AustauschplanVon first gathers the activities with their links,
 * constraints, texts and resources, then the calendar, and adds the schedule last, when a valid
 * one exists. The schedule part relies on plan.aktivitaeten having the same order as the
 * activities of the network, because both are walked with one index. The date functions need no
 * project; readers use them to check dates as well.
 */
#include "austausch/austauschplan.hpp"

#include <cstdio>
#include <unordered_map>

#include "basis/kalenderdatei.hpp"
#include "basis/texte.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// "YYYY-MM-DD" as printf's "%04lld-%02lld-%02lld" writes it; the digits by
// hand where every part fits its width.
std::string IsoDatum(long long jahr, long long monat, long long tag) {
    // Parts too wide for their place go to snprintf, which widens the field, whereas the digit
    // arithmetic below would yield wrong characters.
    if (jahr < 0 || jahr > 9999 || monat < 0 || monat > 99 || tag < 0 || tag > 99) {
        char text[80];
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", jahr, monat, tag);
        return text;
    }
    const auto j = static_cast<int>(jahr), m = static_cast<int>(monat), t = static_cast<int>(tag);
    const char text[10] = {static_cast<char>('0' + j / 1000),
                           static_cast<char>('0' + j / 100 % 10),
                           static_cast<char>('0' + j / 10 % 10),
                           static_cast<char>('0' + j % 10),
                           '-',
                           static_cast<char>('0' + m / 10),
                           static_cast<char>('0' + m % 10),
                           '-',
                           static_cast<char>('0' + t / 10),
                           static_cast<char>('0' + t % 10)};
    // The array has no terminating zero, so its length must be passed.
    return std::string(text, sizeof text);
}

std::string IsoVon(const Tageseintrag& t) {
    // Datum holds month and day as one number: 1224 gives month 12 and day 24.
    return IsoDatum(KalenderjahrAusZiffern(t.Kurzjahr) % 10000, (t.Tag.Datum / 100) % 100, t.Tag.Datum % 100);
}

// The ISO date of working day n; "" outside the table.
std::string Arbeitstagdatum(const Plandaten& pl, std::int32_t n) {
    return n >= 1 && n <= pl.tage.AnzahlArbeitstage() ? IsoVon(pl.tage.Arbeitstag(n)) : std::string();
}

// The schedule dates of an activity; false when the earliest ones lie
// outside the calendar (the latest ones may, where constraints conflict:
// they stay empty then).
bool TermineSetzen(const Plandaten& pl, const Aktivitaet& a, Austauschaktivitaet& z) {
    // The end is the working day after the last one worked: start 5 and end 8 give 7 as the last
    // day. A duration of 0 has no day worked, so its start day stands in.
    const auto letzter = [&](std::int32_t anfang, std::int32_t ende) { return a.Dauer > 0 ? ende - 1 : anfang; };
    z.faz = Arbeitstagdatum(pl, a.FAZTag);
    z.fez = Arbeitstagdatum(pl, letzter(a.FAZTag, a.FEZTag));
    z.saz = Arbeitstagdatum(pl, a.SAZTag);
    z.sez = Arbeitstagdatum(pl, letzter(a.SAZTag, a.SEZTag));
    z.puffer = a.Puffer;
    z.kritisch = Kritisch(a, pl.konfiguration.KritischerPuffer);
    // The latest dates are cleared as a pair, so a writer does not meet one without the other.
    if (z.saz.empty() || z.sez.empty()) z.saz = z.sez = "";
    return !z.faz.empty() && !z.fez.empty();
}

Austauschaktivitaet AktivitaetVon(Plandaten& pl, const Aktivitaet& a, std::vector<int> vorgaenger) {
    Austauschaktivitaet z;
    z.nr = a.Nr;
    z.name = Cp437ZuUtf8(a.Bezeichnung);
    z.dauer = a.Dauer;
    z.vorgaenger = std::move(vorgaenger);
    if (const int i = VorgabePosition(pl.netz, a.Nr); i >= 0) {
        const DatumVorgabe& v = pl.netz.DatumVorgaben[static_cast<std::size_t>(i)];
        // Bit 1 stands for the earliest start and bit 2 for the latest end; a date whose bit is
        // not set is left out even if the constraint holds one.
        const std::uint8_t art = WirksameVorgabeArt(a);
        if (art & 1) z.frueh = IsoVonSpeicherdatum(v.FruehAnfang);
        if (art & 2) z.spaet = IsoVonSpeicherdatum(v.SpaetEnde);
    }
    const Textzeilen zeilen = ZusatztextVon(pl.netz, a.Nr);
    // Trims from the end only, so empty lines between others keep their place: "a", "", "b", "",
    // "" leaves three lines.
    std::size_t genutzt = zeilen.size();
    while (genutzt > 0 && zeilen[genutzt - 1].empty()) --genutzt;
    for (std::size_t i = 0; i < genutzt; ++i) z.texte.push_back(Cp437ZuUtf8(zeilen[i]));
    if (pl.arbeitsmittel.Offen())
        for (const auto& e : ArbeitsmittelVon(pl.arbeitsmittel, a.Nr)) z.arbeitsmittel.push_back(Cp437ZuUtf8(e.name));
    return z;
}

// Years are counted from March, which puts the leap day last. For 1970-01-01 the year becomes
// 1969, so era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
constexpr std::int64_t TageBisJahr(std::int64_t y, unsigned m, unsigned d) {
    // Days from civil (proleptic Gregorian), after H. Hinnant's algorithm.
    y -= m <= 2;
    // The shift by 399 makes the division round down for negative years too.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

Austauschplan AustauschplanVon(Plandaten& pl) {
    Austauschplan plan;
    plan.nummer = pl.Projektnummer;
    plan.bezeichnung = Cp437ZuUtf8(OhneEndLeerzeichen(pl.stamm.Projektbezeichnung));
    const Netzplan& n = pl.netz;
    // The predecessors of every activity in one walk of the links.
    std::unordered_map<int, std::vector<int>> vorgaenger;
    for (const Vorgaenger& v : n.Vorgaengerliste) vorgaenger[v.AktivitaetNr].push_back(v.VorgaengerNr);
    plan.aktivitaeten.reserve(n.Aktivitaeten.size());
    for (const Aktivitaet& a : n.Aktivitaeten) {
        const auto it = vorgaenger.find(a.Nr);
        plan.aktivitaeten.push_back(
            AktivitaetVon(pl, a, it == vorgaenger.end() ? std::vector<int>{} : std::move(it->second)));
        // The list was moved out just before, so the entry must not be used again.
        if (it != vorgaenger.end()) vorgaenger.erase(it);  // taken: numbers are unique once loaded
    }
    const auto& kalender = pl.tage.Kalendertagtabelle();
    if (!kalender.empty()) {
        plan.periodeVon = IsoVon(kalender.front());
        plan.periodeBis = IsoVon(kalender.back());
        for (const Tageseintrag& t : kalender)
            if (t.Tag.TageArt != 0) plan.freieTage.push_back({IsoVon(t), t.Tag.TageArt});
    }
    // Without a current calculation the plan goes out with terminiert false; the check for
    // activities also protects the front() below.
    if (!n.BerechnungMoeglich || n.NeuBerechnen || n.Aktivitaeten.empty()) return plan;
    bool imKalender = true;
    // TermineSetzen stands left of && so that it still runs for later activities after one has
    // failed.
    for (std::size_t i = 0; i < n.Aktivitaeten.size(); ++i)
        imKalender = TermineSetzen(pl, n.Aktivitaeten[i], plan.aktivitaeten[i]) && imKalender;
    // Schedule fields may already be filled here, so readers of the plan must go by terminiert,
    // not by whether a date is empty.
    if (!imKalender) return plan;
    plan.terminiert = true;
    plan.terminfolge = n.Terminfolge;
    plan.beginn = plan.aktivitaeten[static_cast<std::size_t>(n.Terminfolge.front())].faz;
    plan.ende = plan.beginn;
    // ISO dates of equal width sort as text in date order, and an empty latest date is smaller
    // than a real one, so it does not disturb the maximum.
    for (const Austauschaktivitaet& a : plan.aktivitaeten) plan.ende = std::max({plan.ende, a.fez, a.sez});
    return plan;
}

std::string IsoVonSpeicherdatum(std::string_view s) {
    // Text that is not eight characters long, the empty one included, is passed through unchanged.
    if (s.size() != 8) return std::string(s);
    return std::string(s.substr(0, 4)) + "-" + std::string(s.substr(4, 2)) + "-" + std::string(s.substr(6, 2));
}

std::string SpeicherdatumVonIso(std::string_view iso) {
    if (!TagesnummerVonIso(iso)) return "";
    return std::string(iso.substr(0, 4)) + std::string(iso.substr(5, 2)) + std::string(iso.substr(8, 2));
}

std::optional<std::int64_t> TagesnummerVonIso(std::string_view iso) {
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
    const std::string_view jahr = iso.substr(0, 4), monat = iso.substr(5, 2), tag = iso.substr(8, 2);
    // The digit check has to come before std::stoi, which would throw on letters.
    if (!NurZiffern(jahr) || !NurZiffern(monat) || !NurZiffern(tag)) return std::nullopt;
    const int j = std::stoi(std::string(jahr)), m = std::stoi(std::string(monat)), t = std::stoi(std::string(tag));
    if (m < 1 || m > 12 || t < 1) return std::nullopt;
    static constexpr int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
    // February has 29 days in 2000 and 2024 but 28 in 1900, so 1900-02-29 is no date.
    if (t > laenge[m - 1] + (m == 2 && schalt ? 1 : 0)) return std::nullopt;
    return TageBisJahr(j, static_cast<unsigned>(m), static_cast<unsigned>(t));
}

// The inverse of TageBisJahr. Day 0 gives 719468, so era 4, doe 135080, yoe 369, doy 306 and mp
// 10; that is day 1, month 1, and the year gains 1 because January belongs to the March year
// before: 1970-01-01.
std::string IsoVonTagesnummer(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return IsoDatum(y, m, d);
}

int WochentagVonTagesnummer(std::int64_t tage) {
    // 1970-01-01 was a Thursday.
    const std::int64_t w = ((tage % 7) + 7 + 3) % 7;  // 0 Monday
    return static_cast<int>(w) + 1;
}

}  // namespace vq
