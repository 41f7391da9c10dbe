/*
 * Writes a plan as Microsoft Project XML and reads such a file into a plan. MspdiSchreiben sends
 * calendar, tasks, resources and assignments through one Xmlschreiber, whose output follows the
 * order of the calls. MspdiLesen parses with pugixml, reads the file's calendar and then turns
 * each task into a Gelesen by way of FelderLesen and VorgangLesen. Links to left-out tasks,
 * replacement start dates and resource assignments wait until the task loop is done, because they
 * need the whole set. An error ends the import with a text in fehler, while rounding and left-out
 * tasks or links add a line to hinweise.
 */
#include "austausch/mspdi.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "austausch/textpruefung.hpp"
#include "planer/kern/projektsaetze.hpp"

namespace vq {

namespace {

// Eight hours. Arbeitszeiten (two blocks of four hours) and Dauertext (8 hours a day) rest on the
// same length and have to change with it.
constexpr int MinutenJeTag = 480;
constexpr long long SchlupfJeTag = MinutenJeTag * 10LL;  // TotalSlack counts tenths of minutes

// MSPDI values.
constexpr int VerknuepfungEA = 1;        // finish-to-start
constexpr int EinschraenkungSobald = 0;  // as soon as possible
constexpr int AnfangNichtFrueher = 4;    // start no earlier than
constexpr int EndeNichtSpaeter = 7;      // finish no later than
constexpr int DauerformatTage = 7;

// XML written straight into one string, laid out as pugixml lays out a
// document saved with one space of indent: every element on its own line,
// a text element on one line, an element without children as "<Name />".
// Texts are escaped as pugixml escapes character data (&, <, >, and control
// characters other than tab, line feed and carriage return as &#NN;), up to
// a NUL.
class Xmlschreiber {
public:
    // erwartet only sizes the buffer in advance; a wrong estimate costs reallocations, not
    // correctness.
    explicit Xmlschreiber(std::size_t erwartet) { aus_.reserve(erwartet); }

    // Opens an element whose children follow; Schliessen() closes it.
    void Oeffnen(std::string_view name) {
        // Beginnen runs before the push, because it indents by the number of elements already
        // open. The stack stores views, so a name must outlive its element; the callers pass
        // literals.
        Beginnen(name);
        offen_.push_back(name);
        leer_ = true;
    }
    void Schliessen() {
        // The name is popped first, so the closing tag gets the indent of its opening tag. If
        // leer_ is still set, the start tag has no '>' yet and " />" completes it. Afterwards
        // leer_ is false, since the parent now has a child.
        const std::string_view name = offen_.back();
        offen_.pop_back();
        if (leer_) {
            aus_ += " />";
        } else {
            Zeile(offen_.size());
            aus_ += "</";
            aus_ += name;
            aus_ += '>';
        }
        leer_ = false;
    }
    void Text(std::string_view name, std::string_view wert) {
        Beginnen(name);
        aus_ += '>';
        Maskiert(wert);
        Ende(name);
    }
    // A text made of two parts, the second one plain (a date and its time).
    void Text(std::string_view name, std::string_view wert, std::string_view zusatz) {
        Beginnen(name);
        aus_ += '>';
        // When a NUL cut the first part short, the second part is dropped too.
        if (Maskiert(wert)) aus_ += zusatz;
        Ende(name);
    }
    void Zahl(std::string_view name, long long wert) {
        Beginnen(name);
        aus_ += '>';
        // Room for the sign and the 19 digits of a 64-bit number.
        char ziffern[24];
        aus_.append(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, wert).ptr);
        Ende(name);
    }
    // The declaration and the root element with its namespace.
    void Kopf(std::string_view wurzel, std::string_view ns) {
        aus_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
        Beginnen(wurzel);
        aus_ += " xmlns=\"";
        aus_ += ns;
        aus_ += '"';
        offen_.push_back(wurzel);
        leer_ = true;
    }
    // Moves the text out, so the writer is spent afterwards. Each Oeffnen, and Kopf as well, needs
    // its Schliessen before this call.
    std::string Fertig() {
        aus_ += '\n';
        return std::move(aus_);
    }

private:
    void Zeile(std::size_t tiefe) {
        aus_ += '\n';
        aus_.append(tiefe, ' ');
    }
    void Beginnen(std::string_view name) {
        // A start tag stays without its '>' until the first child arrives, which is what lets
        // Schliessen write the short form for an empty element.
        if (leer_) aus_ += '>';
        leer_ = false;
        Zeile(offen_.size());
        aus_ += '<';
        aus_ += name;
    }
    void Ende(std::string_view name) {
        aus_ += "</";
        aus_ += name;
        aus_ += '>';
    }
    // False when a NUL ended the text.
    bool Maskiert(std::string_view wert) {
        for (const char c : wert) {
            const auto u = static_cast<unsigned char>(c);
            if (u == 0) return false;
            // The common case comes first: printable characters and the bytes of UTF-8 sequences
            // go out unchanged.
            if (u >= 32 && c != '&' && c != '<' && c != '>') {
                aus_ += c;
            } else if (c == '&') {
                aus_ += "&amp;";
            } else if (c == '<') {
                aus_ += "&lt;";
            } else if (c == '>') {
                aus_ += "&gt;";
            } else if (c == '\t' || c == '\n' || c == '\r') {
                aus_ += c;
            } else {
                // Only values below 32 get here, so two digits are enough: 7 is written with the
                // digits 07, 27 with 27.
                const char ersatz[] = {'&', '#', static_cast<char>('0' + u / 10), static_cast<char>('0' + u % 10), ';'};
                aus_.append(ersatz, sizeof ersatz);
            }
        }
        return true;
    }

    std::string aus_;
    std::vector<std::string_view> offen_;
    bool leer_ = false;  // the innermost open element has no child yet
};

// Three days become "PT24H0M0S". The number may use the buffer up to position 24, which leaves
// space for the five characters behind it.
void Dauertext(Xmlschreiber& x, int tage) {
    char text[32] = "PT";
    char* ende = std::to_chars(text + 2, text + 24, tage * 8).ptr;
    std::memcpy(ende, "H0M0S", 5);
    x.Text("Duration", std::string_view(text, static_cast<std::size_t>(ende + 5 - text)));
}

void Arbeitszeiten(Xmlschreiber& x) {
    x.Oeffnen("WorkingTimes");
    for (const auto& [von, bis] : {std::pair{"08:00:00", "12:00:00"}, std::pair{"13:00:00", "17:00:00"}}) {
        x.Oeffnen("WorkingTime");
        x.Text("FromTime", von);
        x.Text("ToTime", bis);
        x.Schliessen();
    }
    x.Schliessen();
}

// Writes a Monday to Friday week and then only the days of the plan's period that differ from it.
void KalenderSchreiben(Xmlschreiber& x, const Austauschplan& plan) {
    x.Oeffnen("Calendars");
    x.Oeffnen("Calendar");
    x.Zahl("UID", 1);
    x.Text("Name", "Standard");
    x.Zahl("IsBaseCalendar", 1);
    x.Zahl("BaseCalendarUID", -1);
    x.Oeffnen("WeekDays");
    for (int typ = 1; typ <= 7; ++typ) {  // 1 Sunday .. 7 Saturday
        x.Oeffnen("WeekDay");
        x.Zahl("DayType", typ);
        const bool arbeit = typ != 1 && typ != 7;
        x.Zahl("DayWorking", arbeit ? 1 : 0);
        if (arbeit) Arbeitszeiten(x);
        x.Schliessen();
    }
    x.Schliessen();
    // Exceptions: days off on Monday to Friday, and weekend days that are working days.
    std::set<std::int64_t> frei;
    // The dates become day numbers for the lookup below; one that cannot be converted is skipped.
    for (const FreierTag& f : plan.freieTage)
        if (const auto tag = TagesnummerVonIso(f.datum)) frei.insert(*tag);
    x.Oeffnen("Exceptions");
    const auto von = TagesnummerVonIso(plan.periodeVon), bis = TagesnummerVonIso(plan.periodeBis);
    // Without a readable period the loop runs from a start of at least 1 to 0 or is otherwise kept
    // from running by the missing end, so no exceptions are written.
    for (std::int64_t tag = von ? *von : 1, letzter = von && bis ? *bis : 0; tag <= letzter; ++tag) {
        const bool wochenende = WochentagVonTagesnummer(tag) >= 6;
        const bool istFrei = frei.count(tag) > 0;
        // A day off on a weekend and a working day from Monday to Friday already fit the week. A
        // Wednesday in freieTage becomes "frei", a Saturday not in it "Arbeitstag"; freieTage must
        // therefore contain the ordinary weekends as well.
        if (istFrei == wochenende) continue;
        const std::string datum = IsoVonTagesnummer(tag);
        x.Oeffnen("Exception");
        x.Zahl("EnteredByOccurrences", 0);
        x.Oeffnen("TimePeriod");
        x.Text("FromDate", datum, "T00:00:00");
        x.Text("ToDate", datum, "T23:59:00");
        x.Schliessen();
        x.Zahl("Occurrences", 1);
        x.Text("Name", istFrei ? "frei" : "Arbeitstag");
        x.Zahl("Type", 1);
        x.Zahl("DayWorking", istFrei ? 0 : 1);
        if (!istFrei) Arbeitszeiten(x);
        x.Schliessen();
    }
    x.Schliessen();
    x.Schliessen();
    x.Schliessen();
}

std::string Verbunden(const std::vector<std::string>& zeilen) {
    std::string s;
    for (std::size_t i = 0; i < zeilen.size(); ++i) s += (i ? "\n" : "") + zeilen[i];
    return s;
}

void VorgangSchreiben(Xmlschreiber& x, const Austauschaktivitaet& a) {
    x.Oeffnen("Task");
    // The activity number serves as UID; PredecessorUID and TaskUID refer to it, so the three must
    // stay the same number.
    x.Zahl("UID", a.nr);
    x.Zahl("ID", a.nr);
    x.Text("Name", a.name);
    x.Zahl("OutlineLevel", 1);
    x.Text("Start", a.faz, "T08:00:00");
    // Duration 0 finishes at 08:00, the time of day at which it starts, instead of at the end of
    // the day.
    x.Text("Finish", a.fez, a.dauer > 0 ? "T17:00:00" : "T08:00:00");
    Dauertext(x, a.dauer);
    x.Zahl("DurationFormat", DauerformatTage);
    x.Zahl("Milestone", a.dauer == 0 ? 1 : 0);
    x.Zahl("Summary", 0);
    x.Zahl("Critical", a.kritisch ? 1 : 0);
    // A float of 2 days is written as 9600.
    x.Zahl("TotalSlack", a.puffer * SchlupfJeTag);
    // A task has room for one constraint. If both dates are set, the earliest start takes it and
    // the latest end goes into Deadline below; VorgangLesen reads the pair back the same way.
    if (!a.frueh.empty()) {
        x.Zahl("ConstraintType", AnfangNichtFrueher);
        x.Text("ConstraintDate", a.frueh, "T08:00:00");
    } else if (!a.spaet.empty()) {
        x.Zahl("ConstraintType", EndeNichtSpaeter);
        x.Text("ConstraintDate", a.spaet, "T17:00:00");
    } else {
        x.Zahl("ConstraintType", EinschraenkungSobald);
    }
    if (!a.frueh.empty() && !a.spaet.empty()) x.Text("Deadline", a.spaet, "T17:00:00");
    if (!a.texte.empty()) x.Text("Notes", Verbunden(a.texte));
    for (int v : a.vorgaenger) {
        x.Oeffnen("PredecessorLink");
        x.Zahl("PredecessorUID", v);
        x.Zahl("Type", VerknuepfungEA);  // no LinkLag: 0
        x.Schliessen();
    }
    x.Schliessen();
}

void ArbeitsmittelSchreiben(Xmlschreiber& x, const Austauschplan& plan) {
    // The map removes duplicates and sorts by name: "Kran", "Bagger", "Kran" give Bagger 1 and
    // Kran 2. The numbers can only be given once the names of the whole plan are collected.
    std::map<std::string, int> nummer;
    for (const Austauschaktivitaet& a : plan.aktivitaeten)
        for (const std::string& m : a.arbeitsmittel) nummer.emplace(m, 0);
    int uid = 0;
    x.Oeffnen("Resources");
    for (auto& [name, n] : nummer) {
        n = ++uid;
        x.Oeffnen("Resource");
        x.Zahl("UID", n);
        x.Zahl("ID", n);
        x.Text("Name", name);
        x.Zahl("Type", 1);
        x.Schliessen();
    }
    x.Schliessen();
    x.Oeffnen("Assignments");
    int z = 0;
    for (const Austauschaktivitaet& a : plan.aktivitaeten) {
        for (const std::string& m : a.arbeitsmittel) {
            x.Oeffnen("Assignment");
            x.Zahl("UID", ++z);
            x.Zahl("TaskUID", a.nr);
            // The name is certain to be found, since the first loop entered the names of the same
            // activities.
            x.Zahl("ResourceUID", nummer[m]);
            x.Zahl("Units", 1);
            x.Schliessen();
        }
    }
    x.Schliessen();
}

// --- reading ---------------------------------------------------------------------

// The text of the child element, "" without one (valid while the document lives).
std::string_view Kind(pugi::xml_node n, const char* name) { return n.child(name).text().get(); }

// The copy supplies the terminating NUL that a view lacks. Text without a leading number gives 0.
int Atoi(std::string_view text) { return std::atoi(std::string(text).c_str()); }

// A time stamp "YYYY-MM-DDTHH:MM:SS": its day and its minute of the day.
bool Zeitpunkt(std::string_view text, std::int64_t& tag, int& minute) {
    // A text shorter than ten characters is simply passed on as it is; substr only fails for a
    // start beyond the end.
    const auto t = TagesnummerVonIso(text.substr(0, 10));
    if (!t) return false;
    tag = *t;
    minute = 0;
    // A stamp without a time of day keeps minute 0.
    if (text.size() >= 16 && text[10] == 'T') minute = Atoi(text.substr(11, 2)) * 60 + Atoi(text.substr(14, 2));
    return true;
}

// "PT24H0M0S" (also with days "P1DT2H"): minutes; -1 when it is none.
long long Minuten(std::string_view text) {
    if (text.size() < 2 || text[0] != 'P') return -1;
    // zahl and ziffer hold the number waiting for its unit. "P1DT2H" adds 480 at the D and 120 at
    // the H, 600 minutes in all.
    long long minuten = 0, zahl = 0;
    bool ziffer = false, zeit = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // The cap keeps a long run of digits from overflowing.
            zahl = std::min<long long>(zahl * 10 + (c - '0'), 1'000'000'000LL);
            ziffer = true;
            continue;
        }
        // "PT1.5H" therefore counts as one hour.
        if (c == '.') {  // fractions of a unit: the whole part counts, the rest is skipped
            while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
            continue;
        }
        if (c == 'T') {
            zeit = true;
            continue;
        }
        // A unit without a number makes the text invalid. An M before the T would mean months and
        // is refused below, as are years and weeks.
        if (!ziffer) return -1;
        if (c == 'D') minuten += zahl * MinutenJeTag;
        else if (c == 'H' && zeit) minuten += zahl * 60;
        else if (c == 'M' && zeit) minuten += zahl;
        else if (c == 'S' && zeit) minuten += zahl >= 30 ? 1 : 0;
        else return -1;
        zahl = 0;
        ziffer = false;
    }
    // Digits left over without a unit, as in "PT24", make the text invalid.
    return ziffer ? -1 : minuten;
}

// The file's calendar: working weekdays, exceptions and the end of the working day.
struct Dateikalender {
    // The preset values, Monday to Friday with the day ending at minute 1020 (17:00), hold for a
    // file without a calendar and for weekdays it does not describe.
    bool arbeit[8] = {false, false, true, true, true, true, true, false};  // by DayType 1 Sunday .. 7 Saturday
    int tagesende[8] = {1020, 1020, 1020, 1020, 1020, 1020, 1020, 1020};
    // By day number, true for a working day; an entry takes precedence over the weekday.
    std::map<std::int64_t, bool> ausnahmen;

    // From 1 Monday .. 7 Sunday to the file's count from Sunday: Sunday 7 % 7 + 1 = 1, Monday 2,
    // Saturday 7.
    static int Typ(std::int64_t tag) { return WochentagVonTagesnummer(tag) % 7 + 1; }
    bool Arbeitstag(std::int64_t tag) const {
        const auto it = ausnahmen.find(tag);
        return it != ausnahmen.end() ? it->second : arbeit[Typ(tag)];
    }
};

// "17:00:00" gives 1020, a text too short for a time gives 0.
int Uhrzeit(std::string_view text) {
    return text.size() >= 5 ? Atoi(text.substr(0, 2)) * 60 + Atoi(text.substr(3, 2)) : 0;
}

// The days of an exception's TimePeriod (at most 4000) as working days or not.
void AusnahmeLesen(pugi::xml_node ausnahme, Dateikalender& k) {
    std::int64_t von = 0, bis = 0;
    int m = 0;
    if (!Zeitpunkt(Kind(ausnahme.child("TimePeriod"), "FromDate"), von, m) ||
        !Zeitpunkt(Kind(ausnahme.child("TimePeriod"), "ToDate"), bis, m))
        return;
    const bool arbeit = Kind(ausnahme, "DayWorking") == "1";
    // A later exception overwrites an earlier one for the same day. The limit on the span keeps a
    // wrong end date from filling the map.
    for (std::int64_t d = von; d <= bis && d - von < 4000; ++d) k.ausnahmen[d] = arbeit;
}

Dateikalender KalenderLesen(pugi::xml_node projekt) {
    Dateikalender k;
    const std::string_view uid = Kind(projekt, "CalendarUID");
    pugi::xml_node kalender;
    // The first calendar stands in until one with the project's CalendarUID is found, so an
    // unknown or missing UID still yields a calendar.
    for (pugi::xml_node c : projekt.child("Calendars").children("Calendar"))
        if (!kalender || Kind(c, "UID") == uid) kalender = c;
    if (!kalender) return k;
    for (pugi::xml_node t : kalender.child("WeekDays").children("WeekDay")) {
        const int typ = Atoi(Kind(t, "DayType"));
        if (typ >= 1 && typ <= 7) {
            k.arbeit[typ] = Kind(t, "DayWorking") == "1";
            int ende = 0;
            for (pugi::xml_node z : t.child("WorkingTimes").children("WorkingTime"))
                ende = std::max(ende, Uhrzeit(Kind(z, "ToTime")));
            // A day without working times keeps the preset end, otherwise each start on it would
            // count as after the day's end.
            if (ende > 0) k.tagesende[typ] = ende;
            continue;
        }
        // Older files give exceptions as WeekDay with DayType 0 and a TimePeriod.
        if (typ == 0) AusnahmeLesen(t, k);
    }
    // Read after the weekdays, so these entries win over the older form for the same day.
    for (pugi::xml_node a : kalender.child("Exceptions").children("Exception")) AusnahmeLesen(a, k);
    return k;
}

// The working days from Start to Finish by the file's calendar: a start at
// or after the day's end counts from the next day, a finish at midnight
// ends the day before.
int ArbeitstageZwischen(const Dateikalender& k, std::string_view start, std::string_view ende, bool& gueltig) {
    std::int64_t von = 0, bis = 0;
    int mvon = 0, mbis = 0;
    gueltig = Zeitpunkt(start, von, mvon) && Zeitpunkt(ende, bis, mbis);
    if (!gueltig) return 0;
    // Friday 17:00 to Tuesday 17:00 is counted from Saturday; with a free weekend, Monday and
    // Tuesday give 2 days.
    if (mvon >= k.tagesende[Dateikalender::Typ(von)]) ++von;
    if (mbis == 0) --bis;
    int tage = 0;
    // Counting stops at 10001, which is already beyond the 9999 days NetzplanAufbauen accepts.
    for (std::int64_t d = von; d <= bis && tage <= 10000; ++d) tage += k.Arbeitstag(d) ? 1 : 0;
    return tage;
}

// The children of a task the import reads, found in one walk over its
// children: of each name the first, as child() finds it, and every link.
struct Vorgangsfelder {
    // The order must match the names in FelderLesen, which are found by index; Anzahl has to stay
    // last, as it sizes the arrays.
    enum Feld { Uid, Name, Dauer, Meilenstein, Start, Ende, Art, Datum, Termin, Notiz, Sammel, Leer, Anzahl };
    // Views into the parsed document, valid only as long as it lives.
    std::array<std::string_view, Anzahl> text{};
    std::vector<pugi::xml_node> verknuepfungen;
    std::string_view operator[](Feld f) const { return text[f]; }
};

void FelderLesen(pugi::xml_node t, Vorgangsfelder& f) {
    static constexpr std::string_view namen[Vorgangsfelder::Anzahl] = {
        "UID",      "Name",  "Duration", "Milestone", "Start", "Finish", "ConstraintType", "ConstraintDate",
        "Deadline", "Notes", "Summary",  "IsNull"};
    // Kept apart from the texts, because a first child with empty text must still win over a later
    // one of the same name.
    std::array<bool, Vorgangsfelder::Anzahl> gefunden{};
    // MspdiLesen reuses one object for its tasks, so the previous task's fields have to go first.
    f.text = {};
    f.verknuepfungen.clear();
    for (pugi::xml_node c = t.first_child(); c; c = c.next_sibling()) {
        const std::string_view name = c.name();
        if (name == "PredecessorLink") {
            f.verknuepfungen.push_back(c);
            continue;
        }
        for (std::size_t i = 0; i < Vorgangsfelder::Anzahl; ++i)
            if (name == namen[i]) {
                if (!gefunden[i]) f.text[i] = c.text().get();
                gefunden[i] = true;
                break;
            }
    }
}

// Uses the UID as it stands in the file, so a message can name the place even when the UID is no
// number.
std::string Ort(const Vorgangsfelder& f) { return "Task UID " + std::string(f[Vorgangsfelder::Uid]); }

bool Ganzzahl(std::string_view s, int& wert) {
    // At most nine characters, so the value fits an int; a tenth digit could exceed it.
    if (s.empty() || s.size() > 9 || s.find_first_not_of("-0123456789") != std::string_view::npos) return false;
    wert = Atoi(s);
    return true;
}

// Drops the time of day and leaves iso untouched on failure.
bool DatumVon(std::string_view zeit, std::string& iso) {
    std::int64_t tag = 0;
    int m = 0;
    if (!Zeitpunkt(zeit, tag, m)) return false;
    iso = IsoVonTagesnummer(tag);
    return true;
}

// A task between the task loop and the plan. hatVorgabe and start are kept for the decision on
// replacement start dates, which needs the whole file.
struct Gelesen {
    Austauschaktivitaet a;
    bool hatVorgabe = false;
    std::string start;
};

// Fills g field by field and stops at the first error; the returns use the comma operator to set
// fehler and yield false in one statement. Notices added before an error stay in hinweise.
bool VorgangLesen(const Vorgangsfelder& t, const Dateikalender& k, int minutenJeTag, Gelesen& g,
                  std::vector<std::string>& hinweise, std::string& fehler) {
    using F = Vorgangsfelder;
    Austauschaktivitaet& a = g.a;
    a.ort = Ort(t);
    if (!Ganzzahl(t[F::Uid], a.nr)) return fehler = a.ort + ": UID ist keine Nummer", false;
    a.name = t[F::Name];
    const std::string_view dauer = t[F::Dauer];
    // Only a milestone without Duration gets 0 here; a Duration takes precedence over the
    // milestone mark.
    if (t[F::Meilenstein] == "1" && dauer.empty()) {
        a.dauer = 0;
    } else if (!dauer.empty()) {
        const long long m = Minuten(dauer);
        if (m < 0) return fehler = a.ort + ": Duration \"" + std::string(dauer) + "\" ist keine Dauer", false;
        // Rounds up to whole days: 600 minutes at 480 a day give 1079 / 480 = 2, and since 2 * 480
        // is not 600 a notice follows.
        const long long tage = (m + minutenJeTag - 1) / minutenJeTag;
        // Makes the value fit an int while leaving it far outside 0..9999, so NetzplanAufbauen
        // still refuses it.
        a.dauer = static_cast<int>(std::min<long long>(tage, 100000));
        if (tage * minutenJeTag != m)
            hinweise.push_back(a.ort + ": Dauer " + std::string(dauer) + " auf " + std::to_string(a.dauer) +
                               " Arbeitstage aufgerundet");
    } else {
        bool gueltig = false;
        a.dauer = ArbeitstageZwischen(k, t[F::Start], t[F::Ende], gueltig);
        if (!gueltig) return fehler = a.ort + ": weder Duration noch Start und Finish", false;
    }
    g.start = t[F::Start];
    const std::string_view art = t[F::Art];
    std::string datum;
    if (art == "4" || art == "7") {
        if (!DatumVon(t[F::Datum], datum))
            return fehler = a.ort + ": ConstraintDate \"" + std::string(t[F::Datum]) + "\" ist kein Datum", false;
        (art == "4" ? a.frueh : a.spaet) = datum;
        g.hatVorgabe = true;
    } else if (!art.empty() && art != "0") {
        hinweise.push_back(a.ort + ": ConstraintType " + std::string(art) +
                           " ausgelassen (nur 4 und 7 werden gelesen)");
    }
    // Read after the constraint, so a Deadline replaces the latest end that a constraint of type 7
    // has set.
    if (!t[F::Termin].empty()) {
        if (!DatumVon(t[F::Termin], a.spaet))
            return fehler = a.ort + ": Deadline \"" + std::string(t[F::Termin]) + "\" ist kein Datum", false;
        g.hatVorgabe = true;
    }
    const std::string_view notiz = t[F::Notiz];
    if (!notiz.empty()) {
        std::istringstream zeilen{std::string(notiz)};
        for (std::string z; std::getline(zeilen, z);) {
            // Removes the rest of a CR LF line end. Empty lines at the end are dropped afterwards,
            // those in between stay: "A", "", "B", "" keeps three lines.
            if (!z.empty() && z.back() == '\r') z.pop_back();
            a.texte.push_back(z);
        }
        while (!a.texte.empty() && a.texte.back().empty()) a.texte.pop_back();
    }
    for (pugi::xml_node l : t.verknuepfungen) {
        const std::string_view typ = Kind(l, "Type"), lag = Kind(l, "LinkLag");
        int v = 0;
        // Checked before type and lag, so a bad number ends the import even on a link that would
        // be left out.
        if (!Ganzzahl(Kind(l, "PredecessorUID"), v)) return fehler = a.ort + ": PredecessorUID ist keine Nummer", false;
        // A missing Type counts as finish-to-start, and below a missing LinkLag counts as 0.
        if (!typ.empty() && typ != "1") {
            hinweise.push_back(a.ort + ": Verknüpfung mit " + std::to_string(v) + " vom Typ " + std::string(typ) +
                               " ausgelassen (nur Ende-Anfang)");
            continue;
        }
        if (!lag.empty() && lag != "0") {
            hinweise.push_back(a.ort + ": Verknüpfung mit " + std::to_string(v) + " mit Abstand " + std::string(lag) +
                               " ausgelassen");
            continue;
        }
        a.vorgaenger.push_back(v);
    }
    return true;
}

// The line is one more than the line feeds before the offset: three of them give "Zeile 4". The
// offset is clamped to the text, so the count stays inside it.
std::string Zeilenort(std::string_view text, std::ptrdiff_t offset) {
    const auto n =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    return "Zeile " + std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), '\n'));
}

}  // namespace

std::string MspdiSchreiben(const Austauschplan& plan) {
    Xmlschreiber x(4096 + plan.aktivitaeten.size() * 800);  // about what a task takes
    x.Kopf("Project", "http://schemas.microsoft.com/project");
    x.Zahl("SaveVersion", 14);
    x.Text("Name", plan.nummer);
    x.Text("Title", plan.bezeichnung);
    x.Zahl("ScheduleFromStart", 1);
    x.Text("StartDate", plan.beginn, "T08:00:00");
    x.Text("FinishDate", plan.ende, "T17:00:00");
    x.Text("DefaultStartTime", "08:00:00");
    x.Text("DefaultFinishTime", "17:00:00");
    // Must equal the UID that KalenderSchreiben gives its calendar.
    x.Zahl("CalendarUID", 1);
    x.Zahl("MinutesPerDay", MinutenJeTag);
    x.Zahl("MinutesPerWeek", MinutenJeTag * 5);
    x.Zahl("DurationFormat", DauerformatTage);
    KalenderSchreiben(x, plan);
    x.Oeffnen("Tasks");
    // Tasks go out in the order of aktivitaeten, not in schedule order.
    for (const Austauschaktivitaet& a : plan.aktivitaeten) VorgangSchreiben(x, a);
    x.Schliessen();
    ArbeitsmittelSchreiben(x, plan);
    x.Schliessen();
    return x.Fertig();
}

// An element's text goes into the element itself, not into a node of its
// own (half the nodes; text() reads it the same); the document type
// declaration is read only to be refused.
constexpr unsigned Leseoptionen = pugi::parse_default | pugi::parse_doctype | pugi::parse_embed_pcdata;

bool MspdiLesen(std::string_view text, Austauschplan& plan, std::vector<std::string>& hinweise, std::string& fehler) {
    pugi::xml_document doc;
    // load_buffer parses a copy, so text stays unchanged for the line count and the UTF-8 check
    // below. The views taken from here on point into doc.
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), Leseoptionen, pugi::encoding_utf8);
    if (!r) {
        fehler = Zeilenort(text, r.offset) + ": kein gültiges XML (" + r.description() + ")";
        return false;
    }
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_doctype) {
            fehler = "Element DOCTYPE: Dokumenttyp-Deklarationen und ihre Entitäten werden nicht gelesen";
            return false;
        }
    // The parser does not reject malformed UTF-8 itself, so the raw text is checked separately
    // before anything is taken from it.
    if (const int z = UngueltigeUtf8Zeile(text); z > 0) {
        fehler = "Zeile " + std::to_string(z) + ": kein gültiges UTF-8";
        return false;
    }
    const pugi::xml_node p = doc.child("Project");
    if (!p) {
        fehler = "Element Project fehlt: keine Microsoft-Project-XML-Datei";
        return false;
    }
    plan.bezeichnung = Kind(p, "Title").empty() ? Kind(p, "Name") : Kind(p, "Title");
    int minutenJeTag = Atoi(Kind(p, "MinutesPerDay"));
    // A missing or unreadable value arrives as 0; outside 1..1440 the eight-hour day is used,
    // which also keeps the division in VorgangLesen defined.
    if (minutenJeTag <= 0 || minutenJeTag > 1440) minutenJeTag = MinutenJeTag;
    const Dateikalender kalender = KalenderLesen(p);
    std::vector<Gelesen> vorgaenge;
    // UIDs of left-out tasks. A task may link to one that comes later in the file, so links are
    // only checked against this set after the loop.
    std::set<int> ausgelassen;
    Vorgangsfelder f;
    for (pugi::xml_node t : p.child("Tasks").children("Task")) {
        FelderLesen(t, f);
        const bool sammel = f[Vorgangsfelder::Sammel] == "1";
        if (sammel || f[Vorgangsfelder::Leer] == "1") {
            hinweise.push_back(Ort(f) + ": " + (sammel ? "Sammelvorgang" : "leerer Vorgang") + " ausgelassen");
            int uid = 0;
            if (Ganzzahl(f[Vorgangsfelder::Uid], uid)) ausgelassen.insert(uid);
            continue;
        }
        // Tested after the left-out tasks have been skipped, so those do not count towards the
        // limit.
        if (vorgaenge.size() == HoechstensAktivitaeten) {
            fehler = Ort(f) + ": Mehr als 9999 Aktivitäten";
            return false;
        }
        // An estimate of 500 bytes per task: a text of 1,000,000 bytes reserves 2001 places, never
        // more than the limit.
        if (vorgaenge.empty()) vorgaenge.reserve(std::min<std::size_t>(text.size() / 500 + 1, HoechstensAktivitaeten));
        Gelesen g;
        if (!VorgangLesen(f, kalender, minutenJeTag, g, hinweise, fehler)) return false;
        vorgaenge.push_back(std::move(g));
    }
    // Links to left-out summary tasks go too, named.
    for (Gelesen& g : vorgaenge) {
        auto& v = g.a.vorgaenger;
        // The notices come before the removal, which loses the numbers they name.
        for (int x : v)
            if (ausgelassen.count(x))
                hinweise.push_back(g.a.ort + ": Verknüpfung mit dem ausgelassenen Vorgang " + std::to_string(x) +
                                   " ausgelassen");
        v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return ausgelassen.count(x) > 0; }), v.end());
    }
    // A single constraint or deadline among the tasks read switches the replacement off for the
    // whole file.
    const bool ohneVorgaben =
        std::none_of(vorgaenge.begin(), vorgaenge.end(), [](const Gelesen& g) { return g.hatVorgabe; });
    for (Gelesen& g : vorgaenge) {
        // Only activities without predecessors get their Start as earliest start; the others
        // follow from their links. A task whose links were all removed above counts as having
        // none. An unreadable Start sets nothing and gives no notice.
        if (ohneVorgaben && g.a.vorgaenger.empty() && DatumVon(g.start, g.a.frueh))
            hinweise.push_back(g.a.ort + ": ohne Einschränkungen in der Datei: frühester Beginn " + g.a.frueh +
                               " aus Start");
        plan.aktivitaeten.push_back(std::move(g.a));
    }
    // Resource assignments.
    std::map<std::string, std::string> namen;
    // Keyed by the UID as text, since it is only compared with ResourceUID and never calculated
    // with.
    for (pugi::xml_node r : p.child("Resources").children("Resource"))
        namen[std::string(Kind(r, "UID"))] = Kind(r, "Name");
    // From activity number to position in the plan. If a number occurs twice the later one holds
    // here; NetzplanAufbauen refuses such a plan.
    std::map<int, std::size_t> stelle;
    for (std::size_t i = 0; i < plan.aktivitaeten.size(); ++i) stelle[plan.aktivitaeten[i].nr] = i;
    for (pugi::xml_node z : p.child("Assignments").children("Assignment")) {
        int task = 0;
        const auto name = namen.find(std::string(Kind(z, "ResourceUID")));
        // An assignment to an unknown or nameless resource, or to a task that was left out, is
        // passed over without a notice.
        if (!Ganzzahl(Kind(z, "TaskUID"), task) || name == namen.end() || name->second.empty() || !stelle.count(task))
            continue;
        plan.aktivitaeten[stelle[task]].arbeitsmittel.push_back(name->second);
    }
    return true;
}

}  // namespace vq
