#include "austausch/mspdi.hpp"

#include <pugixml.hpp>

#include <algorithm>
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
    explicit Xmlschreiber(std::size_t erwartet) { aus_.reserve(erwartet); }

    // Opens an element whose children follow; Schliessen() closes it.
    void Oeffnen(std::string_view name) {
        Beginnen(name);
        offen_.push_back(name);
        leer_ = true;
    }
    void Schliessen() {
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
        if (Maskiert(wert)) aus_ += zusatz;
        Ende(name);
    }
    void Zahl(std::string_view name, long long wert) {
        Beginnen(name);
        aus_ += '>';
        char ziffern[24];
        const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, wert);
        aus_.append(ziffern, ende);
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
    for (const FreierTag& f : plan.freieTage)
        if (const auto tag = TagesnummerVonIso(f.datum)) frei.insert(*tag);
    x.Oeffnen("Exceptions");
    const auto von = TagesnummerVonIso(plan.periodeVon), bis = TagesnummerVonIso(plan.periodeBis);
    for (std::int64_t tag = von ? *von : 1, letzter = von && bis ? *bis : 0; tag <= letzter; ++tag) {
        const bool wochenende = WochentagVonTagesnummer(tag) >= 6;
        const bool istFrei = frei.count(tag) > 0;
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
    x.Zahl("UID", a.nr);
    x.Zahl("ID", a.nr);
    x.Text("Name", a.name);
    x.Zahl("OutlineLevel", 1);
    x.Text("Start", a.faz, "T08:00:00");
    x.Text("Finish", a.fez, a.dauer > 0 ? "T17:00:00" : "T08:00:00");
    Dauertext(x, a.dauer);
    x.Zahl("DurationFormat", DauerformatTage);
    x.Zahl("Milestone", a.dauer == 0 ? 1 : 0);
    x.Zahl("Summary", 0);
    x.Zahl("Critical", a.kritisch ? 1 : 0);
    x.Zahl("TotalSlack", a.puffer * SchlupfJeTag);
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
            x.Zahl("ResourceUID", nummer[m]);
            x.Zahl("Units", 1);
            x.Schliessen();
        }
    }
    x.Schliessen();
}

// --- reading ---------------------------------------------------------------------

std::string Kind(pugi::xml_node n, const char* name) { return n.child(name).text().get(); }

// A time stamp "YYYY-MM-DDTHH:MM:SS": its day and its minute of the day.
bool Zeitpunkt(const std::string& text, std::int64_t& tag, int& minute) {
    const auto t = TagesnummerVonIso(std::string_view(text).substr(0, 10));
    if (!t) return false;
    tag = *t;
    minute = 0;
    if (text.size() >= 16 && text[10] == 'T')
        minute = std::atoi(text.substr(11, 2).c_str()) * 60 + std::atoi(text.substr(14, 2).c_str());
    return true;
}

// "PT24H0M0S" (also with days "P1DT2H"): minutes; -1 when it is none.
long long Minuten(const std::string& text) {
    if (text.size() < 2 || text[0] != 'P') return -1;
    long long minuten = 0, zahl = 0;
    bool ziffer = false, zeit = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            zahl = std::min<long long>(zahl * 10 + (c - '0'), 1'000'000'000LL);
            ziffer = true;
            continue;
        }
        if (c == '.') {  // fractions of a unit: the whole part counts, the rest is skipped
            while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
            continue;
        }
        if (c == 'T') {
            zeit = true;
            continue;
        }
        if (!ziffer) return -1;
        if (c == 'D') minuten += zahl * MinutenJeTag;
        else if (c == 'H' && zeit) minuten += zahl * 60;
        else if (c == 'M' && zeit) minuten += zahl;
        else if (c == 'S' && zeit) minuten += zahl >= 30 ? 1 : 0;
        else return -1;
        zahl = 0;
        ziffer = false;
    }
    return ziffer ? -1 : minuten;
}

// The file's calendar: working weekdays, exceptions and the end of the working day.
struct Dateikalender {
    bool arbeit[8] = {false, false, true, true, true, true, true, false};  // by DayType 1 Sunday .. 7 Saturday
    int tagesende[8] = {1020, 1020, 1020, 1020, 1020, 1020, 1020, 1020};
    std::map<std::int64_t, bool> ausnahmen;

    static int Typ(std::int64_t tag) { return WochentagVonTagesnummer(tag) % 7 + 1; }
    bool Arbeitstag(std::int64_t tag) const {
        const auto it = ausnahmen.find(tag);
        return it != ausnahmen.end() ? it->second : arbeit[Typ(tag)];
    }
};

int Uhrzeit(const std::string& text) {
    return text.size() >= 5 ? std::atoi(text.substr(0, 2).c_str()) * 60 + std::atoi(text.substr(3, 2).c_str()) : 0;
}

// The days of an exception's TimePeriod (at most 4000) as working days or not.
void AusnahmeLesen(pugi::xml_node ausnahme, Dateikalender& k) {
    std::int64_t von = 0, bis = 0;
    int m = 0;
    if (!Zeitpunkt(Kind(ausnahme.child("TimePeriod"), "FromDate"), von, m) ||
        !Zeitpunkt(Kind(ausnahme.child("TimePeriod"), "ToDate"), bis, m))
        return;
    const bool arbeit = Kind(ausnahme, "DayWorking") == "1";
    for (std::int64_t d = von; d <= bis && d - von < 4000; ++d) k.ausnahmen[d] = arbeit;
}

Dateikalender KalenderLesen(pugi::xml_node projekt) {
    Dateikalender k;
    const std::string uid = Kind(projekt, "CalendarUID");
    pugi::xml_node kalender;
    for (pugi::xml_node c : projekt.child("Calendars").children("Calendar"))
        if (!kalender || Kind(c, "UID") == uid) kalender = c;
    if (!kalender) return k;
    for (pugi::xml_node t : kalender.child("WeekDays").children("WeekDay")) {
        const int typ = std::atoi(Kind(t, "DayType").c_str());
        if (typ >= 1 && typ <= 7) {
            k.arbeit[typ] = Kind(t, "DayWorking") == "1";
            int ende = 0;
            for (pugi::xml_node z : t.child("WorkingTimes").children("WorkingTime"))
                ende = std::max(ende, Uhrzeit(Kind(z, "ToTime")));
            if (ende > 0) k.tagesende[typ] = ende;
            continue;
        }
        // Older files give exceptions as WeekDay with DayType 0 and a TimePeriod.
        if (typ == 0) AusnahmeLesen(t, k);
    }
    for (pugi::xml_node a : kalender.child("Exceptions").children("Exception")) AusnahmeLesen(a, k);
    return k;
}

// The working days from Start to Finish by the file's calendar: a start at
// or after the day's end counts from the next day, a finish at midnight
// ends the day before.
int ArbeitstageZwischen(const Dateikalender& k, const std::string& start, const std::string& ende, bool& gueltig) {
    std::int64_t von = 0, bis = 0;
    int mvon = 0, mbis = 0;
    gueltig = Zeitpunkt(start, von, mvon) && Zeitpunkt(ende, bis, mbis);
    if (!gueltig) return 0;
    if (mvon >= k.tagesende[Dateikalender::Typ(von)]) ++von;
    if (mbis == 0) --bis;
    int tage = 0;
    for (std::int64_t d = von; d <= bis && tage <= 10000; ++d) tage += k.Arbeitstag(d) ? 1 : 0;
    return tage;
}

std::string Ort(pugi::xml_node task) { return "Task UID " + Kind(task, "UID"); }

bool Ganzzahl(const std::string& s, int& wert) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("-0123456789") != std::string::npos) return false;
    wert = std::atoi(s.c_str());
    return true;
}

bool DatumVon(const std::string& zeit, std::string& iso) {
    std::int64_t tag = 0;
    int m = 0;
    if (!Zeitpunkt(zeit, tag, m)) return false;
    iso = IsoVonTagesnummer(tag);
    return true;
}

struct Gelesen {
    Austauschaktivitaet a;
    bool hatVorgabe = false;
    std::string start;
};

bool VorgangLesen(pugi::xml_node t, const Dateikalender& k, int minutenJeTag, Gelesen& g,
                  std::vector<std::string>& hinweise, std::string& fehler) {
    Austauschaktivitaet& a = g.a;
    a.ort = Ort(t);
    if (!Ganzzahl(Kind(t, "UID"), a.nr)) return fehler = a.ort + ": UID ist keine Nummer", false;
    a.name = Kind(t, "Name");
    const std::string dauer = Kind(t, "Duration");
    if (Kind(t, "Milestone") == "1" && dauer.empty()) {
        a.dauer = 0;
    } else if (!dauer.empty()) {
        const long long m = Minuten(dauer);
        if (m < 0) return fehler = a.ort + ": Duration \"" + dauer + "\" ist keine Dauer", false;
        const long long tage = (m + minutenJeTag - 1) / minutenJeTag;
        a.dauer = static_cast<int>(std::min<long long>(tage, 100000));
        if (tage * minutenJeTag != m)
            hinweise.push_back(a.ort + ": Dauer " + dauer + " auf " + std::to_string(a.dauer) +
                               " Arbeitstage aufgerundet");
    } else {
        bool gueltig = false;
        a.dauer = ArbeitstageZwischen(k, Kind(t, "Start"), Kind(t, "Finish"), gueltig);
        if (!gueltig) return fehler = a.ort + ": weder Duration noch Start und Finish", false;
    }
    g.start = Kind(t, "Start");
    const std::string art = Kind(t, "ConstraintType");
    std::string datum;
    if (art == "4" || art == "7") {
        if (!DatumVon(Kind(t, "ConstraintDate"), datum))
            return fehler = a.ort + ": ConstraintDate \"" + Kind(t, "ConstraintDate") + "\" ist kein Datum", false;
        (art == "4" ? a.frueh : a.spaet) = datum;
        g.hatVorgabe = true;
    } else if (!art.empty() && art != "0") {
        hinweise.push_back(a.ort + ": ConstraintType " + art + " ausgelassen (nur 4 und 7 werden gelesen)");
    }
    if (!Kind(t, "Deadline").empty()) {
        if (!DatumVon(Kind(t, "Deadline"), a.spaet))
            return fehler = a.ort + ": Deadline \"" + Kind(t, "Deadline") + "\" ist kein Datum", false;
        g.hatVorgabe = true;
    }
    const std::string notiz = Kind(t, "Notes");
    if (!notiz.empty()) {
        std::istringstream zeilen(notiz);
        for (std::string z; std::getline(zeilen, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            a.texte.push_back(z);
        }
        while (!a.texte.empty() && a.texte.back().empty()) a.texte.pop_back();
    }
    for (pugi::xml_node l : t.children("PredecessorLink")) {
        const std::string typ = Kind(l, "Type"), lag = Kind(l, "LinkLag");
        int v = 0;
        if (!Ganzzahl(Kind(l, "PredecessorUID"), v)) return fehler = a.ort + ": PredecessorUID ist keine Nummer", false;
        if (!typ.empty() && typ != "1") {
            hinweise.push_back(a.ort + ": Verknüpfung mit " + std::to_string(v) + " vom Typ " + typ +
                               " ausgelassen (nur Ende-Anfang)");
            continue;
        }
        if (!lag.empty() && lag != "0") {
            hinweise.push_back(a.ort + ": Verknüpfung mit " + std::to_string(v) + " mit Abstand " + lag +
                               " ausgelassen");
            continue;
        }
        a.vorgaenger.push_back(v);
    }
    return true;
}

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
    x.Zahl("CalendarUID", 1);
    x.Zahl("MinutesPerDay", MinutenJeTag);
    x.Zahl("MinutesPerWeek", MinutenJeTag * 5);
    x.Zahl("DurationFormat", DauerformatTage);
    KalenderSchreiben(x, plan);
    x.Oeffnen("Tasks");
    for (const Austauschaktivitaet& a : plan.aktivitaeten) VorgangSchreiben(x, a);
    x.Schliessen();
    ArbeitsmittelSchreiben(x, plan);
    x.Schliessen();
    return x.Fertig();
}

bool MspdiLesen(std::string_view text, Austauschplan& plan, std::vector<std::string>& hinweise, std::string& fehler) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!r) {
        fehler = Zeilenort(text, r.offset) + ": kein gültiges XML (" + r.description() + ")";
        return false;
    }
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_doctype) {
            fehler = "Element DOCTYPE: Dokumenttyp-Deklarationen und ihre Entitäten werden nicht gelesen";
            return false;
        }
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
    int minutenJeTag = std::atoi(Kind(p, "MinutesPerDay").c_str());
    if (minutenJeTag <= 0 || minutenJeTag > 1440) minutenJeTag = MinutenJeTag;
    const Dateikalender kalender = KalenderLesen(p);
    std::vector<Gelesen> vorgaenge;
    std::set<int> ausgelassen;
    for (pugi::xml_node t : p.child("Tasks").children("Task")) {
        if (Kind(t, "Summary") == "1" || Kind(t, "IsNull") == "1") {
            hinweise.push_back(Ort(t) + ": " + (Kind(t, "Summary") == "1" ? "Sammelvorgang" : "leerer Vorgang") +
                               " ausgelassen");
            int uid = 0;
            if (Ganzzahl(Kind(t, "UID"), uid)) ausgelassen.insert(uid);
            continue;
        }
        if (vorgaenge.size() == HoechstensAktivitaeten) {
            fehler = Ort(t) + ": Mehr als 9999 Aktivitäten";
            return false;
        }
        Gelesen g;
        if (!VorgangLesen(t, kalender, minutenJeTag, g, hinweise, fehler)) return false;
        vorgaenge.push_back(std::move(g));
    }
    // Links to left-out summary tasks go too, named.
    for (Gelesen& g : vorgaenge) {
        auto& v = g.a.vorgaenger;
        for (int x : v)
            if (ausgelassen.count(x))
                hinweise.push_back(g.a.ort + ": Verknüpfung mit dem ausgelassenen Vorgang " + std::to_string(x) +
                                   " ausgelassen");
        v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return ausgelassen.count(x) > 0; }), v.end());
    }
    const bool ohneVorgaben =
        std::none_of(vorgaenge.begin(), vorgaenge.end(), [](const Gelesen& g) { return g.hatVorgabe; });
    for (Gelesen& g : vorgaenge) {
        if (ohneVorgaben && g.a.vorgaenger.empty() && DatumVon(g.start, g.a.frueh))
            hinweise.push_back(g.a.ort + ": ohne Einschränkungen in der Datei: frühester Beginn " + g.a.frueh +
                               " aus Start");
        plan.aktivitaeten.push_back(std::move(g.a));
    }
    // Resource assignments.
    std::map<std::string, std::string> namen;
    for (pugi::xml_node r : p.child("Resources").children("Resource")) namen[Kind(r, "UID")] = Kind(r, "Name");
    std::map<int, std::size_t> stelle;
    for (std::size_t i = 0; i < plan.aktivitaeten.size(); ++i) stelle[plan.aktivitaeten[i].nr] = i;
    for (pugi::xml_node z : p.child("Assignments").children("Assignment")) {
        int task = 0;
        const auto name = namen.find(Kind(z, "ResourceUID"));
        if (!Ganzzahl(Kind(z, "TaskUID"), task) || name == namen.end() || name->second.empty() || !stelle.count(task))
            continue;
        plan.aktivitaeten[stelle[task]].arbeitsmittel.push_back(name->second);
    }
    return true;
}

}  // namespace vq
