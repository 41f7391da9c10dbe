// Review tests of the planner core, written from the rules of the routines
// and not from their code: the schedule calculation against a reference
// of its own on thousands of random plans, damaged project files, saving
// that fails, the conversions between working and calendar days, and the
// date lookups against a plain scan.

#include "planer/kern/termine.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "gemeinsam/bildschirm.hpp"
#include "planer/kern/datum.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/netzplan.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/kalenderdialog.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

using W = std::int64_t;

// Runs f as often as it stops at a box waiting for a key, each run with
// one Enter more; gives the screens of the boxes in the order they came.
template <typename F>
std::vector<std::string> Meldungen(Kopflos& k, F&& f) {
    // Pictures from stopped runs are kept across the repeats, while f itself starts from the
    // beginning each time. f must therefore bear being run more than once, and a result it hands
    // out by reference is the one of its last run.
    std::vector<std::string> schirme;
    // The bound keeps a routine that asks again and again from looping for good. Eight stops end
    // in a reported failure, and the screens gathered so far still go back to the caller.
    for (int versuch = 0; versuch < 8; ++versuch) {
        try {
            f();
            return schirme;
        } catch (const SkriptLeer& e) {
            schirme.push_back(e.what());
        }
        // The next run meets the earlier boxes again, so it needs one Enter for each box seen so
        // far. After the second stop two are queued: one for the first box, one for the second,
        // and the run then gets as far as a third box or the end.
        k.Drueck(tasten::Enter, static_cast<int>(schirme.size()));
    }
    ADD_FAILURE() << "more than 8 notices";
    return schirme;
}

std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::size_t a = 0;
    // The rest behind the last line break is kept even when it is empty: "a\n" gives "a" and "",
    // and an empty text gives one empty line.
    for (std::size_t e; (e = s.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(s.substr(a, e - a));
    z.push_back(s.substr(a));
    return z;
}

// True when a number stands alone (not inside a longer number) in the text.
bool ZahlSteht(const std::string& text, int zahl) {
    const std::string z = std::to_string(zahl);
    // The search goes on one character after a hit that fails, so a later stand-alone number is
    // still found. For 12 in "112 12" the hit at 1 has a digit before it and is passed over; the
    // hit at 4 ends with the text and counts.
    for (std::size_t p = text.find(z); p != std::string::npos; p = text.find(z, p + 1)) {
        // isdigit needs a value in the range of unsigned char. A plain char may be negative for
        // the bytes of an umlaut, hence the cast here and below.
        const bool links = p == 0 || !std::isdigit(static_cast<unsigned char>(text[p - 1]));
        const std::size_t e = p + z.size();
        const bool rechts = e >= text.size() || !std::isdigit(static_cast<unsigned char>(text[e]));
        if (links && rechts) return true;
    }
    return false;
}

// --- the reference calendar ------------------------------------------------------
// The days of the years von..bis with weekends and the given holidays off,
// loaded into the planner's tables; the reference keeps its own account of
// which Speicherdatum is which working day.
struct Referenzkalender {
    // The keys are eight digits, year first, so the order of the map is the order of the dates.
    // Tests rely on this when they pick the first working days of the calendar.
    std::map<std::string, W> arbeitstag;       // Speicherdatum -> working-day position
    std::vector<W> kalenderposition;           // of working day n at [n - 1]
    std::vector<std::string> freieTage;        // some days that are no working days
    // Counts working and free days alike. After the load it is the position of the last calendar
    // day, from which the positions beyond the calendar are worked out.
    W kalendertage = 0;
};

// datum is month * 100 + day without leading zeros. The padding restores them: 1995 and 102 give
// "19950102".
std::string Speicherdatum(int jahr, int datum) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%04d", jahr, datum);
    return b;
}

Referenzkalender KalenderLaden(Planer& pl, int von, int bis, const std::set<int>& feiertage, bool wochenende = true) {
    Referenzkalender k;
    // The tables are started anew, so a second call replaces the earlier calendar. Without this
    // the counts of k and of the planner would drift apart after the first reload.
    pl.tage.Anlegen();
    for (int j = von; j <= bis; ++j) {
        for (const Kalendertag& s : test::Jahrestage(j, wochenende, feiertage)) {
            // The tables hold the year with two digits, 1995 as 95, while the keys of the
            // reference hold all four.
            pl.tage.TagAnhaengen(static_cast<std::int16_t>(j % 100), s);
            ++k.kalendertage;
            const std::string d = Speicherdatum(j, s.Datum);
            // TageArt 0 marks a working day. The calendar count has already been raised here, so
            // both positions start at 1: with 1 January 1995 off, 2 January is calendar day 2 and
            // working day 1, which gives kalenderposition[0] = 2 and arbeitstag["19950102"] = 1.
            if (s.TageArt == 0) {
                k.kalenderposition.push_back(k.kalendertage);
                k.arbeitstag[d] = static_cast<W>(k.kalenderposition.size());
            } else {
                k.freieTage.push_back(d);
            }
        }
    }
    return k;
}

// --- the reference calculation ---------------------------------------------------
struct Werte {
    // The first four values count from the project start, the four with Tag are the same ones plus
    // the offset of the start. Ends are exclusive: an activity of 3 days from 0 has FEZ 3, the day
    // after its last. The lists in braces that fill a Werte depend on this order of the fields.
    W FAZ, FEZ, SAZ, SEZ, Puffer, FAZTag, FEZTag, SAZTag, SEZTag;
    friend bool operator==(const Werte&, const Werte&) = default;
};

std::ostream& operator<<(std::ostream& o, const Werte& w) {
    return o << "FAZ " << w.FAZ << " FEZ " << w.FEZ << " SAZ " << w.SAZ << " SEZ " << w.SEZ << " Puffer " << w.Puffer
             << " Tage " << w.FAZTag << "/" << w.FEZTag << "/" << w.SAZTag << "/" << w.SEZTag;
}

struct Referenz {
    // Stays false on each early return of the calculation, so a plan without a schedule needs no
    // special result. zyklus and schlechteDaten then tell the reasons apart; when neither is set,
    // there were no activities or no constraint in force.
    bool moeglich = false;
    bool zyklus = false;
    std::vector<std::pair<int, std::string>> schlechteDaten;  // activity, constraint date
    // versatz is an absolute working day, the project start. ende and zeilenende count from it, as
    // FAZ and SEZ do.
    W versatz = 0, ende = 0, zeilenende = 0;
    std::map<int, Werte> werte;
    std::vector<int> folge;
};

// The rules: constraint dates as working days (each date the calendar does
// not hold is reported); no activities, no constraint or a cycle: no
// schedule. Start: the earliest earliest start, else the earliest start the
// latest ends force, but not before working day 1. FAZ = max(predecessors'
// FEZ, own earliest start, 0); SEZ = min(successors' SAZ, the day after the
// own latest end, the project end). The project end is max FEZ, or with
// latest ends only the latest of them. Numbers in the plan are unique.
class Referenzrechnung {
public:
    // The whole calculation runs in the constructor, and callers read r from the finished object.
    // The steps build on each other: dates to working days, links to neighbour lists, the search
    // for cycles, and then the schedule if nothing speaks against it.
    Referenzrechnung(const Netzplan& n, const std::map<std::string, W>& arbeitstag) : n_(n) {
        const auto& akt = n.Aktivitaeten;
        k_ = akt.size();
        // Must come before everything else, since the schedule part takes activity 0 as its
        // starting value.
        if (k_ == 0) return;
        std::map<int, std::size_t> nachNr;
        for (std::size_t i = 0; i < k_; ++i) nachNr.emplace(akt[i].Nr, i);
        frueh_.assign(k_, std::nullopt);
        spaetDanach_.assign(k_, std::nullopt);
        bool irgendeine = false;
        for (std::size_t i = 0; i < k_; ++i) {
            // The kind is a pair of bits: 1 asks for the earliest start, 2 for the latest end, 3
            // for both. Values above 3 count as no constraint, so that 5 does not pass for 1.
            const int art = akt[i].VorgabeArt > 3 ? 0 : akt[i].VorgabeArt;
            const DatumVorgabe* e = nullptr;
            // The first entry of an activity decides and later ones are ignored. The planner has
            // to choose the same entry, which the test with two entries of one activity checks.
            for (const auto& v : n.DatumVorgaben)
                if (v.AktivitaetNr == akt[i].Nr) {
                    e = &v;
                    break;
                }
            if (!e) continue;
            // Called only for a date that its kind asks for and that is not empty. It notes that
            // the plan has a constraint even if the date is unknown, so such a plan is told apart
            // from one without constraints by its list of bad dates.
            auto tag = [&](const std::string& d) -> std::optional<W> {
                irgendeine = true;
                const auto it = arbeitstag.find(d);
                if (it == arbeitstag.end()) {
                    r.schlechteDaten.emplace_back(akt[i].Nr, d);
                    return std::nullopt;
                }
                return it->second;
            };
            // The bit is tested before the date is looked up. A date that the kind does not ask
            // for therefore has no effect, and a bad one among them must not lead to a notice.
            if ((art & 1) && !e->FruehAnfang.empty()) frueh_[i] = tag(e->FruehAnfang);
            // One is added because ends are exclusive. A latest end on 13 January 1995, working
            // day 10, is kept as 11.
            if ((art & 2) && !e->SpaetEnde.empty())
                if (auto t = tag(e->SpaetEnde)) spaetDanach_[i] = *t + 1;
        }
        vor_.assign(k_, {});
        nach_.assign(k_, {});
        for (const auto& z : n.Vorgaengerliste) {
            const auto a = nachNr.find(z.VorgaengerNr), b = nachNr.find(z.AktivitaetNr);
            // Links to numbers outside the plan are left out of the calculation, though they stay
            // in the plan. A link given twice is entered twice, which changes nothing, as the
            // neighbours only feed a maximum or a minimum.
            if (a == nachNr.end() || b == nachNr.end()) continue;
            vor_[b->second].push_back(a->second);
            nach_[a->second].push_back(b->second);
        }
        // Colour 0 is not visited yet, 1 lies on the path being followed, 2 is finished with all
        // its successors.
        farbe_.assign(k_, 0);
        for (std::size_t i = 0; i < k_ && !r.zyklus; ++i) Besuchen(i);
        // The test for a cycle is more than a result here: Faz, Sez and NurVorgaben follow the
        // links recursively and note a value only at the end, so on a cycle they would not come
        // back.
        if (!irgendeine || !r.schlechteDaten.empty() || r.zyklus) return;
        Rechnen();
    }
    Referenz r;

private:
    // Widened to 64 bits, so that the sums over long chains of 16-bit durations cannot overflow.
    W D(std::size_t i) const { return n_.Aktivitaeten[i].Dauer; }

    void Besuchen(std::size_t i) {  // depth first; a grey node met again closes a cycle
        if (farbe_[i] == 2) return;
        // A link of an activity to itself is caught here as well: the node is grey when its own
        // successor list leads back to it. The callers further up go on with their lists, which
        // ends because no node is white twice.
        if (farbe_[i] == 1) {
            r.zyklus = true;
            return;
        }
        farbe_[i] = 1;
        for (std::size_t s : nach_[i]) Besuchen(s);
        farbe_[i] = 2;
    }

    // Latest end (exclusive, absolute) that the latest-end constraints and
    // the project end (the latest of them) force.
    std::optional<W> NurVorgaben(std::size_t i) {
        // The outer optional says whether the value was worked out, the inner one whether there is
        // a bound. Without this memory, plans with many joining paths would be walked again for
        // every path.
        if (merkV_[i]) return *merkV_[i];  // computed: a value or none
        // The own date is never later than the project end, which is the greatest of these dates,
        // so it replaces it without a comparison.
        std::optional<W> w = spaetDanach_[i] ? spaetDanach_[i] : projektendeNurSpaet_;
        // A successor's bound less its duration is its latest start, and that is the latest
        // exclusive end here. In a chain 1 -> 2 with 3 and 2 days and a latest end on day 10,
        // activity 2 gets 11 and activity 1 gets min(11, 11 - 2) = 9.
        for (std::size_t s : nach_[i])
            if (auto x = NurVorgaben(s)) w = w ? std::min(*w, *x - D(s)) : *x - D(s);
        merkV_[i] = w;
        return w;
    }
    // Walks backwards to the predecessors and keeps each result. r.versatz has to be final before
    // the first call, because the kept values are relative to it and are not worked out again.
    W Faz(std::size_t i) {
        if (merkF_[i]) return *merkF_[i];
        // Starting at 0 keeps activities without predecessors or dates at the project start, and
        // holds back those whose predecessors have negative durations.
        W w = 0;
        // Turns the absolute working day into a distance from the project start. With a start on
        // day 2, an earliest start on 9 January 1995 (day 6) gives 4.
        if (frueh_[i]) w = std::max(w, *frueh_[i] - r.versatz);
        for (std::size_t p : vor_[i]) w = std::max(w, Faz(p) + D(p));
        merkF_[i] = w;
        return w;
    }
    W Sez(std::size_t i) {
        if (merkS_[i]) return *merkS_[i];
        // Needs the final project end, just as Faz needs the offset: a value kept under another
        // end would stay wrong for the rest of the calculation.
        W w = r.ende;
        // The result may fall below the earliest end or even below 0. It is not raised, since the
        // negative float that follows is how a conflict of dates shows.
        if (spaetDanach_[i]) w = std::min(w, *spaetDanach_[i] - r.versatz);
        for (std::size_t s : nach_[i]) w = std::min(w, Sez(s) - D(s));
        merkS_[i] = w;
        return w;
    }

    // Fixes the absolute start first, then the earliest values, then the project end, and last the
    // latest values. Each of these is an input of the next, so the order cannot be changed.
    void Rechnen() {
        bool frueh = false;
        W start = 0;
        // The earliest of the dates becomes the project start; the flag is needed because 0 as a
        // first value would win every minimum.
        for (const auto& f : frueh_) {
            if (!f) continue;
            start = frueh ? std::min(start, *f) : *f;
            frueh = true;
        }
        // With no earliest start at all, the plan is calculated backwards: the start is the
        // smallest latest start of all activities.
        if (!frueh) {
            // Has to run through completely before NurVorgaben is first called, since that uses
            // the project end as a bound and keeps what it finds.
            for (const auto& sp : spaetDanach_)
                if (sp) projektendeNurSpaet_ = projektendeNurSpaet_ ? std::max(*projektendeNurSpaet_, *sp) : *sp;
            merkV_.assign(k_, std::nullopt);
            bool eine = false;
            for (std::size_t i = 0; i < k_; ++i) {
                const auto v = NurVorgaben(i);
                if (!v) continue;
                // Bound less duration is the day on which the activity must begin at the latest.
                // In the chain of 3 and 2 days due on day 10 these are 9 - 3 = 6 and 11 - 2 = 9,
                // so the project starts on day 6.
                start = eine ? std::min(start, *v - D(i)) : *v - D(i);
                eine = true;
            }
            // Five days due on day 2 would have to begin on 3 - 5 = -2. The start is raised to 1
            // instead, and the missing 3 days come out as a float of -3.
            start = std::max<W>(start, 1);  // never before the first working day
        }
        r.versatz = start;
        merkF_.assign(k_, std::nullopt);
        merkS_.assign(k_, std::nullopt);
        // Begins with a real activity and not with 0: damaged files can bring in negative
        // durations, and then the greatest FEZ itself may be negative.
        r.ende = Faz(0) + D(0);  // the greatest FEZ
        for (std::size_t i = 0; i < k_; ++i) r.ende = std::max(r.ende, Faz(i) + D(i));
        // The end is set by the dates here and not by the work. If the latest of them is day 20
        // and the start day 11, the end is 21 - 11 = 10, also for activities that have no date or
        // link of their own.
        if (projektendeNurSpaet_) r.ende = *projektendeNurSpaet_ - r.versatz;
        std::vector<std::pair<W, int>> ordnung;
        for (std::size_t i = 0; i < k_; ++i) {
            // Puffer is the latest start less the earliest start. For 2 days starting on day 7 and
            // due on day 5: FAZ 0, SEZ 6 - 7 = -1, SAZ -3, so the float is -3.
            const W faz = Faz(i), sez = Sez(i), saz = sez - D(i), v = r.versatz;
            r.werte[n_.Aktivitaeten[i].Nr] = {faz, faz + D(i), saz, sez, saz - faz, faz + v, faz + D(i) + v, saz + v, sez + v};
            // Both ends are needed: with float SEZ lies further right, with negative float FEZ
            // does. The value starts at 0 and so is not negative.
            r.zeilenende = std::max({r.zeilenende, faz + D(i), sez});  // the chart reaches every bar's end
            ordnung.emplace_back(faz + v, n_.Aktivitaeten[i].Nr);
        }
        // Sorting the pairs orders by start day and, on the same day, by number. That second rule
        // makes the expected sequence unique, so it can be compared exactly.
        std::sort(ordnung.begin(), ordnung.end());
        for (const auto& [tag, nr] : ordnung) r.folge.push_back(nr);
        r.moeglich = true;
    }

    // Held as a reference and not copied; the plan must stay unchanged while the constructor runs.
    const Netzplan& n_;
    std::size_t k_ = 0;
    // The two constraint lists hold absolute working days, the latest end already as the day
    // after. The two memories hold distances from the project start. An empty entry means no
    // constraint in the former and not worked out yet in the latter.
    std::vector<std::optional<W>> frueh_, spaetDanach_, merkF_, merkS_;
    std::optional<W> projektendeNurSpaet_;  // with latest ends only: the day after the latest of them
    std::vector<std::optional<std::optional<W>>> merkV_;
    // These lists hold positions in the plan's activity list, not activity numbers; the numbers
    // were translated when the links were read.
    std::vector<std::vector<std::size_t>> vor_, nach_;
    std::vector<int> farbe_;
};

// Brings the planner's result into the form of the reference, so that one comparison covers all
// nine values and a failure prints them side by side.
Werte Ist(const Aktivitaet& a) {
    return {a.FAZ, a.FEZ, a.SAZ, a.SEZ, a.Puffer, a.FAZTag, a.FEZTag, a.SAZTag, a.SEZTag};
}

std::vector<int> IstFolge(const Netzplan& n) {
    std::vector<int> f;
    // Terminfolge holds positions in the activity list. They are turned into numbers, since the
    // reference gives its sequence as numbers.
    for (int pos : n.Terminfolge) f.push_back(n.Aktivitaeten[static_cast<std::size_t>(pos)].Nr);
    return f;
}

// The constraint date as the notice shows it: DD.MM.YYYY, or the text as it is.
bool NenntDatum(const std::string& zeile, const std::string& d) {
    if (zeile.find(d) != std::string::npos) return true;
    // "19950113" is looked for as "13.01.1995". The length test comes first because substr throws
    // when it starts beyond the end, and short texts do occur among the bad dates.
    return d.size() == 8 && zeile.find(d.substr(6, 2) + "." + d.substr(4, 2) + "." + d.substr(0, 4)) != std::string::npos;
}

class Pruefung : public ::testing::Test, public test::Testplaner {
protected:
    // The reference's view of the calendar. It has to match what is loaded in pl.tage, so a test
    // that changes the planner's calendar and then calls Vergleichen must change this too.
    Referenzkalender kal;
    // The holidays are written as month * 100 + day, so 417 is 17 April. The same list applies to
    // both years, whether or not the day falls on a weekend.
    void SetUp() override { kal = KalenderLaden(pl, 1995, 1996, {101, 417, 501, 1225, 1226}); }

    // Compares one calculation with the reference; the text names the plan.
    void Vergleichen(const std::string& plan) {
        const Referenz ref = Referenzrechnung(pl.netz, kal.arbeitstag).r;
        // Set by hand so that the check further down shows that this very run cleared it.
        pl.netz.NeuBerechnen = true;
        // A value that no calculation gives, as the expected length is at least 26. A length left
        // over from an earlier plan therefore cannot pass for the result.
        pl.Druckzeilenlaenge = -1;
        // A box makes the calculation run a second time with an Enter queued, so the plan is
        // compared as it stands after the last run.
        const auto schirme = Meldungen(kp.kopflos, [&] { TermineBerechnen(pl); });
        // The fatal checks leave this method only, not the test that called it. Loops over many
        // plans therefore ask HasFatalFailure after the call.
        ASSERT_EQ(pl.netz.BerechnungMoeglich, ref.moeglich) << plan;
        // Exactly one notice when a constraint date is no loaded working day,
        // naming one such activity and its date; none otherwise.
        ASSERT_EQ(schirme.size(), ref.schlechteDaten.empty() ? 0u : 1u) << plan;
        // Number and date must stand in the same line of the box. The planner may name any one of
        // the bad dates, so the expected pair is searched for and not fixed.
        if (!schirme.empty()) {
            bool genannt = false;
            for (const auto& z : Zeilen(schirme[0]))
                for (const auto& [nr, d] : ref.schlechteDaten)
                    if (z.find("Aktivität") != std::string::npos && ZahlSteht(z, nr) && NenntDatum(z, d)) genannt = true;
            EXPECT_TRUE(genannt) << plan << schirme[0];
        }
        // Without a schedule there are no values to compare; the planner's old ones are not looked
        // at.
        if (!ref.moeglich) return;
        EXPECT_FALSE(pl.netz.NeuBerechnen) << plan;
        EXPECT_EQ(pl.netz.ArbeitstagVersatz, ref.versatz) << plan;
        // The length is 26 plus the furthest end counted from the project start: a plan that ends
        // after 5 days gives 31.
        EXPECT_EQ(pl.Druckzeilenlaenge, 26 + ref.zeilenende) << plan;
        for (const auto& a : pl.netz.Aktivitaeten) EXPECT_EQ(Ist(a), ref.werte.at(a.Nr)) << plan << "Nr " << a.Nr;
        EXPECT_EQ(IstFolge(pl.netz), ref.folge) << plan;
    }

    // Writes the plan so that a failing round can be rebuilt by hand: number(duration,kind) for
    // the activities, predecessor>successor for the links and number[earliest start|latest end]
    // for the dates.
    std::string Beschreibung() const {
        std::string s = "Plan:";
        for (const auto& a : pl.netz.Aktivitaeten)
            s += " " + std::to_string(a.Nr) + "(" + std::to_string(a.Dauer) + "," + std::to_string(a.VorgabeArt) + ")";
        s += "\nLinks:";
        for (const auto& z : pl.netz.Vorgaengerliste) s += " " + std::to_string(z.VorgaengerNr) + ">" + std::to_string(z.AktivitaetNr);
        s += "\nVorgaben:";
        for (const auto& v : pl.netz.DatumVorgaben) s += " " + std::to_string(v.AktivitaetNr) + "[" + v.FruehAnfang + "|" + v.SpaetEnde + "]";
        return s + "\n";
    }
};

// --- 1. the calculation -------------------------------------------------------------

TEST_F(Pruefung, TermineWieDieReferenzAufZufaelligenPlaenen) {
    // The fixed seed makes the plans repeat from run to run, so a round named in a failure can be
    // found again.
    std::mt19937 zufall(20240517);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::vector<std::string> gute;
    for (const auto& [d, n] : kal.arbeitstag)
        if (n <= 60) gute.push_back(d);  // close together, so that constraints meet and conflict
    // Dates that the calendar does not have as working days: a Saturday, two holidays, a day
    // before and one after the loaded years, and malformed texts. The first two also serve below
    // for activities that do not exist.
    const std::vector<std::string> schlechte = {"19950107", "19950101", "19951225", "19940103", "19970102",
                                                "1995013",  "1995X103", "19951301", "abcdefgh"};
    // One date in 61 is bad. More would leave too few plans that can be calculated, since a single
    // bad date stops the whole plan.
    auto datum = [&] {
        if (w(0, 60) == 0) return schlechte[static_cast<std::size_t>(w(0, static_cast<int>(schlechte.size()) - 1))];
        return gute[static_cast<std::size_t>(w(0, static_cast<int>(gute.size()) - 1))];
    };
    int berechnet = 0, negativ = 0, nurSpaet = 0, zyklen = 0, gemeldet = 0, ohneVorgabe = 0, ohneKalender = 0;
    for (int runde = 0; runde < 4000; ++runde) {
        NetzplanLoeschen(pl.netz);
        // In about one round of 41 the planner has no calendar at all, so every date that counts
        // has to be reported as unknown.
        const bool keinKalender = w(0, 40) == 0;
        if (keinKalender) pl.tage.Leeren();
        // Mostly small plans, where a failure can be followed by hand, and about one in 13 with 30
        // to 80 activities.
        const int k = w(0, 12) == 0 ? w(30, 80) : w(1, 14);
        // The set keeps the numbers unique. The range goes up to 3 * k + 5 and so holds more than
        // k numbers, which lets the loop end; a few numbers lie close to 32767, the limit of 16
        // bits.
        std::set<int> nummern;
        while (static_cast<int>(nummern.size()) < k) nummern.insert(w(0, 8) == 0 ? w(30000, 32767) : w(1, 3 * k + 5));
        std::vector<int> folge(nummern.begin(), nummern.end());
        // The links run from an earlier to a later place in this list, which rules out cycles
        // however the numbers themselves are ordered.
        std::shuffle(folge.begin(), folge.end(), zufall);  // the order the links follow
        const bool spaetOnly = w(0, 3) == 0;
        std::vector<DatumVorgabe> vorgaben;
        for (int nr : folge) {
            const int dauer = w(0, 3) == 0 ? 0 : w(1, 9);
            // Kinds 0 to 3 are the regular ones, and one in 26 is above 3. For a plan with latest
            // ends only the mask leaves 0 or 2, so no earliest start can count.
            int art = w(0, 3);
            if (w(0, 25) == 0) art = w(4, 255);
            if (spaetOnly) art &= 2;
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "A", static_cast<std::int16_t>(dauer));
            a.VorgabeArt = static_cast<std::uint8_t>(art);
            AktivitaetEinfuegen(pl.netz, a);
            // A third of the activities get no entry whatever their kind says, because a kind
            // without a date must not act as a constraint.
            if (w(0, 2) == 0) continue;
            // The entry's dates mostly agree with the kind; now and then not.
            const bool f = w(0, 9) == 0 ? true : (art & 1) != 0, s = w(0, 9) == 0 ? true : (art & 2) != 0;
            if (f || s) vorgaben.push_back({static_cast<std::int16_t>(nr), f ? datum() : "", s ? datum() : ""});
        }
        // The numbers -5 to 0 are not given to activities, and both dates are bad. If the planner
        // looked at these entries, a notice would appear that the reference does not expect.
        for (int m = w(0, 2); m > 0; --m)  // constraints of activities that do not exist
            vorgaben.push_back({static_cast<std::int16_t>(w(-5, 0)), schlechte[0], schlechte[1]});
        // The list is written directly into the plan, so it is put in number order here, as it
        // also is after loading a file.
        std::stable_sort(vorgaben.begin(), vorgaben.end(),
                         [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; });
        pl.netz.DatumVorgaben = vorgaben;
        // A plan of one activity gets no links: both draws would give the same place, and equal
        // places are skipped anyway.
        const int links = w(0, 3 * k);
        for (int l = 0; l < links && k > 1; ++l) {
            int a = w(0, k - 1), b = w(0, k - 1);
            if (a == b) continue;
            // Puts the earlier place first, which keeps the regular links free of cycles; the
            // special cases below depart from this on purpose.
            if (a > b) std::swap(a, b);
            // Of the 101 values, 2 give a backward link, 1 a link of an activity to itself, 5 a
            // missing successor and 4 a missing predecessor. The remaining 89 give a regular link,
            // 8 of them entered twice.
            const int r = w(0, 100);
            auto nr = [&](int i) { return static_cast<std::int16_t>(folge[static_cast<std::size_t>(i)]); };
            if (r < 2) VorgaengerAnhaengen(pl.netz, nr(b), nr(a));  // backwards: perhaps a cycle
            else if (r < 3) VorgaengerAnhaengen(pl.netz, nr(a), nr(a));
            else if (r < 8) VorgaengerAnhaengen(pl.netz, nr(a), static_cast<std::int16_t>(-100 - w(0, 5)));
            else if (r < 12) VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(-100 - w(0, 5)), nr(b));
            else {
                VorgaengerAnhaengen(pl.netz, nr(a), nr(b));
                if (r < 20) VorgaengerAnhaengen(pl.netz, nr(a), nr(b));  // twice
            }
        }
        // Calculated apart from Vergleichen, and before the edits below change the plan, because
        // the counters at the end of the round are to describe the plan as it was drawn.
        const Referenz ref = Referenzrechnung(pl.netz, keinKalender ? std::map<std::string, W>{} : kal.arbeitstag).r;
        // Kept because a round without a calendar empties the reference's dates, so that
        // Vergleichen sees the same empty calendar as the planner.
        const auto gemerkt = kal;
        if (keinKalender) kal.arbeitstag.clear();
        Vergleichen("Runde " + std::to_string(runde) + "\n" + Beschreibung());
        // After a fatal difference the remaining rounds would only bury the message, so the test
        // ends here.
        if (HasFatalFailure()) return;
        if (!keinKalender) {
            // Then a chain of edits on the same plan, each calculated: durations
            // and constraints (the order is kept), links removed or changed in place.
            std::mt19937 aendern(static_cast<unsigned>(runde));
            // The edits are chosen with a generator of their own, seeded with the round; new dates
            // still come from the main one.
            auto a = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(aendern); };
            for (int schritt = 0; schritt < 4 && !pl.netz.Aktivitaeten.empty(); ++schritt) {
                auto& n = pl.netz;
                Aktivitaet& akt = n.Aktivitaeten[static_cast<std::size_t>(a(0, static_cast<int>(n.Aktivitaeten.size()) - 1))];
                // When there is nothing to edit for kind 1 or 2, the choice falls through to the
                // last branch, which redirects a link if there is one. A redirected link may close
                // a cycle, and an edited date may be unknown, so a plan can lose its schedule
                // between two steps and regain it.
                const int art = a(0, 3);
                if (art == 0) akt.Dauer = static_cast<std::int16_t>(a(0, 9));
                else if (art == 1 && !n.DatumVorgaben.empty())
                    n.DatumVorgaben[static_cast<std::size_t>(a(0, static_cast<int>(n.DatumVorgaben.size()) - 1))].FruehAnfang = datum();
                else if (art == 2 && !n.Vorgaengerliste.empty())
                    n.Vorgaengerliste.erase(n.Vorgaengerliste.begin() + a(0, static_cast<int>(n.Vorgaengerliste.size()) - 1));
                else if (!n.Vorgaengerliste.empty())
                    n.Vorgaengerliste[static_cast<std::size_t>(a(0, static_cast<int>(n.Vorgaengerliste.size()) - 1))].AktivitaetNr = akt.Nr;
                Vergleichen("Runde " + std::to_string(runde) + " Schritt " + std::to_string(schritt) + "\n" + Beschreibung());
                if (HasFatalFailure()) return;
            }
        }
        // The order matters for a round without a calendar: the reference gets its dates back
        // first, then the planner's emptied tables are loaded again together with it.
        kal = gemerkt;
        if (keinKalender) kal = KalenderLaden(pl, 1995, 1996, {101, 417, 501, 1225, 1226});
        // Counts what kind of plan the round was. The checks after the loop use these counts to
        // show that the agreement was not reached on trivial plans alone.
        if (ref.moeglich) {
            ++berechnet;
            if (std::any_of(ref.werte.begin(), ref.werte.end(), [](const auto& e) { return e.second.Puffer < 0; })) ++negativ;
            if (spaetOnly) ++nurSpaet;
        }
        if (ref.zyklus) ++zyklen;
        if (!ref.schlechteDaten.empty()) ++gemeldet;
        if (keinKalender && !ref.schlechteDaten.empty()) ++ohneKalender;
        // What remains when neither a cycle nor a bad date explains the missing schedule: plans in
        // which no constraint is in force.
        if (!ref.moeglich && !ref.zyklus && ref.schlechteDaten.empty()) ++ohneVorgabe;
    }
    // The sample holds every kind of plan.
    EXPECT_GT(berechnet, 1500);
    // The limits guard the test itself. A change to the probabilities above that starves one kind
    // of plan fails here, where it would otherwise pass unnoticed.
    EXPECT_GT(negativ, 200);
    EXPECT_GT(nurSpaet, 200);
    EXPECT_GT(zyklen, 50);
    EXPECT_GT(gemeldet, 50);
    EXPECT_GT(ohneKalender, 10);
    EXPECT_GT(ohneVorgabe, 50);
}

TEST_F(Pruefung, HandgerechneteFaelle) {
    // Small plans whose values are worked out by hand from the rules.
    // Working days of January 1995 (1 January is a holiday and a Sunday):
    // 2.1. = 1, 3.1. = 2, ... 6.1. = 5, 9.1. = 6, 10.1. = 7, 13.1. = 10.
    struct Akt {
        // An empty text means no date. The kind is given apart from the dates, as it is in the
        // plan.
        std::int16_t nr, dauer;
        std::uint8_t art;
        const char *frueh, *spaet;
    };
    // versatz is the expected project start as an absolute working day; erwartet lists number and
    // values in the field order of Werte.
    struct Fall {
        const char* name;
        std::vector<Akt> akt;
        std::vector<Vorgaenger> links;
        W versatz;
        std::vector<std::pair<int, Werte>> erwartet;
        std::vector<int> folge;
    };
    // How the values arise, in the case with two starts: 3 January is day 2 and sets the start, 9
    // January is day 6 and gives activity 5 a FAZ of 4. Activity 8 follows at 5 and ends at 6.
    // Activity 3 ends at 2 but need not end before 5, so it has a float of 3.
    const Fall faelle[] = {
        {"only a latest end, chain 1 -> 2",
         {{1, 3, 0, "", ""}, {2, 2, 2, "", "19950113"}},
         {{1, 2}},
         6,  // 2 must end on day 10: starts 9, 1 starts 6
         {{1, {0, 3, 0, 3, 0, 6, 9, 6, 9}}, {2, {3, 5, 3, 5, 0, 9, 11, 9, 11}}},
         {1, 2}},
        {"latest end before the earliest start: negative float",
         {{1, 2, 3, "19950110", "19950106"}},
         {},
         7,
         {{1, {0, 2, -3, -1, -3, 7, 9, 4, 6}}},
         {1}},
        {"zero durations and a missing predecessor",
         {{1, 0, 1, "19950103", ""}, {2, 0, 0, "", ""}, {3, 4, 0, "", ""}},
         {{1, 2}, {99, 2}, {2, 3}, {2, 3}},
         2,
         {{1, {0, 0, 0, 0, 0, 2, 2, 2, 2}}, {2, {0, 0, 0, 0, 0, 2, 2, 2, 2}}, {3, {0, 4, 0, 4, 0, 2, 6, 2, 6}}},
         {1, 2, 3}},
        {"a latest end earlier than the calendar allows: start on day 1, negative float",
         {{1, 5, 2, "", "19950103"}},
         {},
         1,
         {{1, {0, 5, -3, 2, -3, 1, 6, -2, 3}}},
         {1}},
        {"latest ends only: an activity without links also ends by the latest of them",
         {{1, 10, 0, "", ""}, {2, 1, 2, "", "19950127"}},
         {},
         11,  // 27 January is day 20: 1 runs days 11-20
         {{1, {0, 10, 0, 10, 0, 11, 21, 11, 21}}, {2, {0, 1, 9, 10, 9, 11, 12, 20, 21}}},
         {1, 2}},
        {"two starts: the earlier is the project start, the later pushes",
         {{5, 1, 1, "19950109", ""}, {3, 2, 1, "19950103", ""}, {8, 1, 0, "", ""}},
         {{5, 8}, {3, 8}},
         2,
         {{3, {0, 2, 3, 5, 3, 2, 4, 5, 7}}, {5, {4, 5, 4, 5, 0, 6, 7, 6, 7}}, {8, {5, 6, 5, 6, 0, 7, 8, 7, 8}}},
         {3, 5, 8}},
    };
    for (const auto& f : faelle) {
        NetzplanLoeschen(pl.netz);
        for (const auto& a : f.akt) {
            Aktivitaet x = NeueAktivitaet(a.nr, "x", a.dauer);
            x.VorgabeArt = a.art;
            AktivitaetEinfuegen(pl.netz, x);
            // An activity without dates gets no entry at all, which is a different state from an
            // entry with two empty texts.
            if (*a.frueh || *a.spaet) {
                ASSERT_TRUE(VorgabeSetzen(pl.netz, a.nr, a.frueh, a.spaet));
            }
        }
        for (const auto& z : f.links) VorgaengerAnhaengen(pl.netz, z.VorgaengerNr, z.AktivitaetNr);
        // Called without Meldungen: no key is queued, so an unexpected box would end the test
        // here.
        TermineBerechnen(pl);
        ASSERT_TRUE(pl.netz.BerechnungMoeglich) << f.name;
        EXPECT_EQ(pl.netz.ArbeitstagVersatz, f.versatz) << f.name;
        // The activities are listed by number and not in the order of the case, so each one is
        // looked up by its number before it is compared.
        for (const auto& [nr, werte] : f.erwartet)
            EXPECT_EQ(Ist(pl.netz.Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(pl.netz, static_cast<std::int16_t>(nr)))]), werte)
                << f.name << " Nr " << nr;
        EXPECT_EQ(IstFolge(pl.netz), f.folge) << f.name;
        Vergleichen(f.name);  // and the reference agrees with the hand
    }
}

TEST_F(Pruefung, DoppelterVorgabeeintragZaehltWieErAngezeigtWird) {
    // A file may hold two constraint entries of one activity. The screens
    // show the first (VorgabeDatum); the calculation must use the same one
    // and not take the earliest start of the second.
    Aktivitaet a = NeueAktivitaet(1, "a", 2);
    // With kind 3 both dates count, so which entry is used makes the difference: the first has no
    // earliest start, the second one on working day 2.
    a.VorgabeArt = 3;
    AktivitaetEinfuegen(pl.netz, a);
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "b", 1));
    // Written directly into the list, since VorgabeSetzen changes the entry an activity already
    // has and would not make a second one.
    pl.netz.DatumVorgaben = {{1, "", "19950113"}, {1, "19950103", "19950120"}};
    EXPECT_EQ(VorgabeDatum(pl, 1, 1), "");
    EXPECT_EQ(VorgabeDatum(pl, 1, 2), "19950113");
    TermineBerechnen(pl);
    ASSERT_TRUE(pl.netz.BerechnungMoeglich);
    EXPECT_EQ(pl.netz.ArbeitstagVersatz, 9);  // a must end on day 10 (13 January): it starts on day 9
    // The latest end on day 10 is kept as 11, so the start is 11 - 2 = 9. Had the second entry
    // been used, its earliest start would have given 2.
    EXPECT_EQ(Ist(pl.netz.Aktivitaeten[0]), (Werte{0, 2, 0, 2, 0, 9, 11, 9, 11}));
    Vergleichen("two entries of activity 1");
}

TEST_F(Pruefung, LangeKetteUndBreiterPlan) {
    // 3000 activities in one chain with a latest end only, then 3000 in
    // parallel; both against the reference.
    for (int form = 0; form < 2; ++form) {
        NetzplanLoeschen(pl.netz);
        // The durations repeat 1, 2, 0, so the chain takes 3000 working days altogether. That is
        // far more than the time up to the latest end in March 1995, and the start has to be held
        // at working day 1.
        for (int i = 1; i <= 3000; ++i) {
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(i), "K", static_cast<std::int16_t>(i % 3));
            AktivitaetEinfuegen(pl.netz, a);
            if (form == 0 && i > 1) VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(i));
        }
        // The activities were entered in rising order, so the last one in the list is number 3000,
        // whose date is set next.
        pl.netz.Aktivitaeten.back().VorgabeArt = 2;
        ASSERT_TRUE(VorgabeSetzen(pl.netz, 3000, "", "19950301"));
        // In the parallel form activity 1 starts in June, after the latest end of activity 3000 in
        // March. This sets the project start by an earliest start and leaves activity 3000 with
        // negative float. In the chain there is a latest end only.
        pl.netz.Aktivitaeten.front().VorgabeArt = form == 1 ? 1 : 0;
        if (form == 1) {
            ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950601", ""));
        }
        Vergleichen(form == 0 ? "chain" : "parallel");
        EXPECT_TRUE(pl.netz.BerechnungMoeglich);
    }
}

TEST_F(Pruefung, ArbeitstagUndKalendertagWieDieTabellen) {
    struct Fall {
        const char* name;
        int von, bis;
        bool wochenende;
    };
    // 1995 begins with a Sunday and a holiday and ends with a weekend; 1996
    // ends on a Tuesday; a calendar without any working day; none loaded.
    const Fall faelle[] = {{"1995-1996", 1995, 1996, true}, {"1996", 1996, 1996, true}, {"leer", 1, 0, true}};
    for (const auto& f : faelle) {
        // The fixture's kal is left as it was, so Vergleichen must not be used in this test; the
        // account in k is the one that fits. For "leer" the range 1 to 0 holds no year and nothing
        // is appended.
        const Referenzkalender k = KalenderLaden(pl, f.von, f.bis, {101, 1225, 1226}, f.wochenende);
        const W a = static_cast<W>(k.kalenderposition.size()), kt = k.kalendertage;
        ASSERT_EQ(pl.tage.AnzahlArbeitstage(), a);
        // Runs 40 days past the calendar, where each further day counts as a working day: day a +
        // 1 is calendar day kt + 1. Position 0 stands for no day and stays 0.
        for (W n = 0; n <= a + 40; ++n) {
            const W erwartet = n == 0 ? 0 : n <= a ? k.kalenderposition[static_cast<std::size_t>(n - 1)] : kt + (n - a);
            EXPECT_EQ(ArbeitstagZuKalendertag(pl, static_cast<std::int32_t>(n)), erwartet) << f.name << " n " << n;
        }
        for (W c = 0; c <= kt + 40; ++c) {
            W erwartet = 0;
            // The reverse of the rule above for days past the calendar: the distance to its end is
            // added to the number of working days.
            if (c > kt) erwartet = a + (c - kt);
            else if (c > 0) {  // the first working day on or after c; the one after the table when none follows
                erwartet = a + 1;
                // A free day gives the next working day. In 1995, calendar day 7 is a Saturday and
                // day 8 a Sunday, so both give working day 6, which is 9 January at calendar
                // position 9.
                for (W n = 1; n <= a; ++n)
                    if (k.kalenderposition[static_cast<std::size_t>(n - 1)] >= c) {
                        erwartet = n;
                        break;
                    }
            }
            EXPECT_EQ(KalendertagZuArbeitstag(pl, static_cast<std::int32_t>(c)), erwartet) << f.name << " k " << c;
        }
    }
    // Every day off, a year long.
    pl.tage.Anlegen();
    for (const Kalendertag& s : test::Jahrestage(1995)) {
        Kalendertag t = s;
        // Any kind but 0 would do here; it takes the day out of the working days while the
        // calendar keeps its 365 days.
        t.TageArt = 2;
        pl.tage.TagAnhaengen(95, t);
    }
    // With no working day in the table the count begins after its end: working day 1 is 365 + 1 =
    // 366. The other way round, day 1 gives 0 + 1 = 1 as no working day follows in the table, and
    // day 370 gives 370 - 365 = 5.
    EXPECT_EQ(ArbeitstagZuKalendertag(pl, 1), 366);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 1), 1);
    EXPECT_EQ(KalendertagZuArbeitstag(pl, 370), 5);
}

// --- 2. loading damaged files ----------------------------------------------------------

std::string Zahl16(int w) {
    // Goes through the unsigned type so that negative numbers split into plain bytes, the low one
    // first: 258 gives 02 01 and -2 gives FE FF.
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(w));
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// A text field of n characters: the length byte (as given), then n bytes.
std::string Feld(std::string_view text, std::size_t n, int laengenbyte = -1) {
    // A length byte below 0 stands for the true length. Giving it apart from the text lets a test
    // write a length the field cannot hold, such as 255 for 20 characters.
    std::string f(1, static_cast<char>(laengenbyte < 0 ? static_cast<int>(text.size()) : laengenbyte));
    f += std::string(text.substr(0, n));
    f.resize(n + 1, '#');  // what stands behind the text is never read
    return f;
}

// A record of 26 bytes: number at 0, length at 2, text from 3, duration at 23, kind at 25.
// KntLesen and the test with random bytes use these positions directly.
std::string Akt(int nr, std::string_view name, int dauer, int art, int laengenbyte = -1) {
    return Zahl16(nr) + Feld(name, 20, laengenbyte) + Zahl16(dauer) + std::string(1, static_cast<char>(art));
}
std::string Link(int vor, int nach) { return Zahl16(vor) + Zahl16(nach); }
// A record of 20 bytes: the number and two fields of 9. The length byte of the earliest start can
// be given wrongly, that of the latest end follows its text.
std::string Fix(int nr, std::string_view frueh, std::string_view spaet, int laengeFrueh = -1) {
    return Zahl16(nr) + Feld(frueh, 8, laengeFrueh) + Feld(spaet, 8);
}

// Stands in for a file's content in the tables of cases; Anlegen then makes a directory under that
// name.
const std::string Verzeichnis = "<Verzeichnis>";

// The part of an activity that its file record holds, without calculated values. What was read
// from a file and what is in memory can thus be compared in one form.
struct Erwartet {
    int nr;
    std::string bezeichnung;
    int dauer, art;
    friend bool operator==(const Erwartet&, const Erwartet&) = default;
};
std::ostream& operator<<(std::ostream& o, const Erwartet& e) {
    return o << e.nr << " '" << e.bezeichnung << "' " << e.dauer << " " << e.art;
}

// The activities of a .KNT file, read by the record layout.
std::vector<Erwartet> KntLesen(const std::string& b) {
    std::vector<Erwartet> v;
    // Not fatal, and the loop below leaves out an incomplete last record, so the whole ones are
    // still compared.
    EXPECT_EQ(b.size() % 26, 0u);
    // The bytes are widened without sign, put together and then cut to 16 bits, which gives
    // negative numbers back as they were written.
    auto zahl = [&](std::size_t p) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(b[p]) | (static_cast<unsigned char>(b[p + 1]) << 8));
    };
    // Reads the bytes without the program's own reader, so an error made alike in writing and
    // reading would still show. The length is capped at the 20 bytes of the field.
    for (std::size_t p = 0; p + 26 <= b.size(); p += 26)
        v.push_back({zahl(p), b.substr(p + 3, std::min<std::size_t>(static_cast<unsigned char>(b[p + 2]), 20)), zahl(p + 23),
                     static_cast<unsigned char>(b[p + 25])});
    return v;
}

class Laden : public Pruefung {
protected:
    test::Arbeitsverzeichnis ordner;

    void Anlegen(const std::string& name, const std::optional<std::string>& inhalt) {
        // No value means that the file is missing, which differs from an empty text: that one
        // makes a file of length 0.
        if (!inhalt) return;
        if (*inhalt == Verzeichnis) std::filesystem::create_directory(name);
        else ASSERT_TRUE(DateiSchreibenSicher(name, *inhalt));
    }
    // Gives the plan in memory in the same form as KntLesen gives a file, in the order of the
    // activity list.
    std::vector<Erwartet> Modell() const {
        std::vector<Erwartet> v;
        for (const auto& a : pl.netz.Aktivitaeten) v.push_back({a.Nr, a.Bezeichnung, a.Dauer, a.VorgabeArt});
        return v;
    }
    std::string Datei(const std::string& name) {
        std::string inhalt;
        // A file that cannot be read is reported as a failure, and the test goes on with whatever
        // the text holds.
        EXPECT_TRUE(DateiLesen(name, inhalt)) << name;
        return inhalt;
    }
    std::set<std::string> Ordnerinhalt() {
        // A set, because the order in which a directory lists its entries is not fixed. Comparing
        // the whole set also shows files that should not be there.
        std::set<std::string> s;
        for (const auto& e : std::filesystem::directory_iterator(".")) s.insert(e.path().filename().string());
        return s;
    }
};

TEST_F(Laden, BeschaedigteProjektdateien) {
    // 75 lies above the 70 entries up to which new dates are accepted; loading has to take them
    // all. The records run backwards so that loading also has to sort them.
    std::string siebzig, siebzigFix;
    for (int nr = 75; nr >= 1; --nr) {  // 75 constrained activities, backwards
        siebzig += Akt(nr, "V", 1, 1);
        siebzigFix += Fix(nr, "19950103", "");
    }
    struct Fall {
        const char* name;
        // A missing value is a missing file, an empty text a file of length 0. Both must load as
        // an empty plan without a notice.
        std::optional<std::string> knt, zgr, fix;
        bool klein;  // the files in small letters, as old disks have them
        bool geladen;
        std::vector<std::vector<std::string>> meldungen;  // per notice, texts it shows
        std::vector<Erwartet> akt;                       // empty: not checked
        std::size_t links, vorgaben;
        bool geaendert;
    };
    // In the case with duplicate numbers, the first record with a number keeps it and later ones
    // get new numbers above the highest, in file order. With 5, 9, 5, 2, 5, 9 the highest is 9, so
    // the second 5 becomes 10, the third 11 and the second 9 becomes 12.
    const Fall faelle[] = {
        {"out of number order",
         Akt(3, "Drei", 1, 0) + Akt(1, "Eins", 2, 1) + Akt(2, "Zwei", 3, 2),
         Link(1, 3) + Link(2, 3),
         Fix(2, "", "19950120") + Fix(1, "19950103", ""),
         false, true, {},
         {{1, "Eins", 2, 1}, {2, "Zwei", 3, 2}, {3, "Drei", 1, 0}}, 2, 2, false},
        {"partial record in .KNT",
         Akt(1, "Eins", 2, 0) + Akt(2, "Zwei", 3, 0) + "1234567", std::nullopt, std::nullopt, false, true,
         {{"Datei NETP.KNT"}}, {{1, "Eins", 2, 0}, {2, "Zwei", 3, 0}}, 0, 0, false},
        {"partial record in .ZGR",
         Akt(1, "Eins", 2, 0), Link(1, 2) + Link(2, 3) + "abc", std::nullopt, false, true,
         {{"Datei NETP.ZGR"}}, {{1, "Eins", 2, 0}}, 2, 0, false},
        {"partial record in .FIX",
         Akt(1, "Eins", 2, 1), std::nullopt, Fix(1, "19950103", "") + std::string(19, 'x'), false, true,
         {{"Datei NETP.FIX"}}, {{1, "Eins", 2, 1}}, 0, 1, false},
        {"length bytes above the field size",
         Akt(1, "ABCDEFGHIJKLMNOPQRST", 2, 1, 255) + Akt(2, "abcdefghijklmnopqrst", 1, 0, 21),
         std::nullopt, Fix(1, "19950103", "", 200), false, true, {},
         {{1, "ABCDEFGHIJKLMNOPQRST", 2, 1}, {2, "abcdefghijklmnopqrst", 1, 0}}, 0, 1, false},
        {"VorgabeArt above 3",
         Akt(1, "a", 1, 4) + Akt(2, "b", 1, 9) + Akt(3, "c", 1, 255) + Akt(4, "d", 1, 3), std::nullopt, std::nullopt,
         false, true, {}, {{1, "a", 1, 0}, {2, "b", 1, 0}, {3, "c", 1, 0}, {4, "d", 1, 3}}, 0, 0, false},
        {"links naming missing activities are kept",
         Akt(1, "a", 1, 1) + Akt(2, "b", 1, 0), Link(1, 99) + Link(98, 2) + Link(1, 2), Fix(1, "19950103", ""), false,
         true, {}, {{1, "a", 1, 1}, {2, "b", 1, 0}}, 3, 1, false},
        {"duplicate numbers",
         Akt(5, "a", 1, 0) + Akt(9, "neun", 1, 0) + Akt(5, "b", 2, 0) + Akt(2, "zwei", 1, 0) + Akt(5, "c", 3, 0) +
             Akt(9, "neun b", 4, 0),
         std::nullopt, std::nullopt, false, true, {{"5 -> 10", "5 -> 11", "9 -> 12"}},
         {{2, "zwei", 1, 0}, {5, "a", 1, 0}, {9, "neun", 1, 0}, {10, "b", 2, 0}, {11, "c", 3, 0}, {12, "neun b", 4, 0}},
         0, 0, true},
        {"75 date constraints", siebzig, std::nullopt, siebzigFix, false, true, {}, {}, 0, 75, false},
        {"zero-length files", "", "", "", false, true, {}, {}, 0, 0, false},
        {"no files", std::nullopt, std::nullopt, std::nullopt, false, true, {}, {}, 0, 0, false},
        {"small letters", Akt(1, "a", 1, 1), Link(1, 1), Fix(1, "19950103", ""), true, true, {}, {{1, "a", 1, 1}}, 1, 1,
         false},
        {".KNT is a directory", Verzeichnis, Link(1, 2), std::nullopt, false, false, {{"Datei NETP.KNT"}}, {}, 0, 0, false},
        {".ZGR is a directory", Akt(1, "a", 1, 0), Verzeichnis, std::nullopt, false, false, {{"Datei NETP.ZGR"}}, {}, 0, 0,
         false},
        {".FIX is a directory", Akt(1, "a", 1, 0), std::nullopt, Verzeichnis, false, false, {{"Datei NETP.FIX"}}, {}, 0,
         0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Deletes everything in the current directory, so that no file of the previous case is
        // found. This may run only in a directory set up for the test.
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        Anlegen(f.klein ? "netp.knt" : "NETP.KNT", f.knt);
        Anlegen(f.klein ? "netp.zgr" : "NETP.ZGR", f.zgr);
        Anlegen(f.klein ? "netp.fix" : "NETP.FIX", f.fix);
        // Ends the project of the previous case; its plan would otherwise still be in memory where
        // a case expects nothing to be loaded.
        ProjektFreigeben(pl);
        // Set inside the repeated call, so it holds the answer of the run that got through, after
        // the box was closed.
        bool geladen = false;
        const auto schirme = Meldungen(kp.kopflos, [&] { geladen = ProjektLaden(pl, "P"); });
        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(pl.netz.ProjektGeladen, f.geladen);
        // Fatal, because the loop below uses the same index for the screens and for the expected
        // texts.
        ASSERT_EQ(schirme.size(), f.meldungen.size()) << (schirme.empty() ? "" : schirme[0]);
        for (std::size_t i = 0; i < schirme.size(); ++i)
            for (const auto& text : f.meldungen[i]) EXPECT_NE(schirme[i].find(text), std::string::npos) << text << schirme[i];
        // One file that cannot be read rejects the whole project: nothing may remain in the plan,
        // not even activities from a readable .KNT. There is then nothing to calculate either.
        if (!f.geladen) {
            EXPECT_TRUE(pl.netz.Aktivitaeten.empty());
            EXPECT_TRUE(pl.netz.Vorgaengerliste.empty());
            continue;
        }
        if (!f.akt.empty()) {
            EXPECT_EQ(Modell(), f.akt);
        }
        EXPECT_TRUE(std::is_sorted(pl.netz.Aktivitaeten.begin(), pl.netz.Aktivitaeten.end(),
                                   [](const Aktivitaet& a, const Aktivitaet& b) { return a.Nr < b.Nr; }));
        EXPECT_EQ(pl.netz.Vorgaengerliste.size(), f.links);
        EXPECT_EQ(pl.netz.DatumVorgaben.size(), f.vorgaben);
        EXPECT_TRUE(std::is_sorted(pl.netz.DatumVorgaben.begin(), pl.netz.DatumVorgaben.end(),
                                   [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; }));
        // Covers the case with length byte 200: the text must end with its field of 8 characters.
        for (const auto& v : pl.netz.DatumVorgaben) EXPECT_LE(v.FruehAnfang.size(), 8u);
        // True for renumbered activities alone. Dropped partial records and kinds set to 0 do not
        // mark the plan as changed.
        EXPECT_EQ(pl.netz.DatenGeaendert, f.geaendert);
        EXPECT_TRUE(pl.netz.NeuBerechnen);
        // Whatever was read, the calculation agrees with the reference (no
        // calendar problem: every constraint above is a working day).
        Vergleichen(f.name);
    }
}

TEST_F(Laden, RepariertePlaeneWerdenGesichertUndGleichGelesen) {
    // The second record with number 4 becomes 5, the next above the highest, and it is the
    // renumbering that marks the plan as changed. The entry in the .FIX file still belongs to the
    // first 4.
    ASSERT_TRUE(DateiSchreibenSicher("NETR.KNT", Akt(4, "a", 1, 1) + Akt(4, "b", 2, 0) + Akt(1, "c", 3, 0)));
    ASSERT_TRUE(DateiSchreibenSicher("NETR.FIX", Fix(4, "19950103", "")));
    ASSERT_EQ(Meldungen(kp.kopflos, [&] { ProjektLaden(pl, "R"); }).size(), 1u);
    ASSERT_TRUE(pl.netz.DatenGeaendert);
    // Taken before saving, since the project is closed and loaded again below.
    const auto vorher = Modell();
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(KntLesen(Datei("NETR.KNT")), vorher);
    ProjektFreigeben(pl);
    // No box may appear this time: the new numbers are in the file, so there is nothing left to
    // repair.
    EXPECT_TRUE(Meldungen(kp.kopflos, [&] { ASSERT_TRUE(ProjektLaden(pl, "R")); }).empty());
    EXPECT_EQ(Modell(), vorher);
    EXPECT_FALSE(pl.netz.DatenGeaendert);
}

TEST_F(Laden, KleingeschriebeneDateienBehaltenBeimSichernIhrenNamen) {
    ASSERT_TRUE(DateiSchreibenSicher("netk.knt", Akt(1, "a", 1, 0)));
    // Empty but present, so that its name in small letters is found and kept when links are
    // written to it later.
    ASSERT_TRUE(DateiSchreibenSicher("netk.zgr", ""));
    ASSERT_TRUE(ProjektLaden(pl, "K"));
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "b", 3));
    VorgaengerAnhaengen(pl.netz, 1, 2);
    ASSERT_TRUE(ProjektSichern(pl));
    // The two files that existed keep their small letters, and no second copy in capitals appears
    // beside them. The files that were missing are made with capital names.
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"netk.knt", "netk.zgr", "NETK.FIX", "NETK.ZUS"}));
    EXPECT_EQ(KntLesen(Datei("netk.knt")), (std::vector<Erwartet>{{1, "a", 1, 0}, {2, "b", 3, 0}}));
    EXPECT_EQ(Datei("netk.zgr"), Link(1, 2));
}

TEST_F(Laden, UeberSiebzigVorgabenBleibenAlleNurNeueWerdenAbgelehnt) {
    std::string knt, fix;
    // Activities 1 to 71 have a date, one more than the 70 that new entries may reach; activity 72
    // has none and is the one to be refused.
    for (int nr = 1; nr <= 72; ++nr) {
        knt += Akt(nr, "V", 1, nr <= 71 ? 1 : 0);
        if (nr <= 71) fix += Fix(nr, "19950103", "");
    }
    ASSERT_TRUE(DateiSchreibenSicher("NETV.KNT", knt));
    ASSERT_TRUE(DateiSchreibenSicher("NETV.FIX", fix));
    ASSERT_TRUE(ProjektLaden(pl, "V"));
    ASSERT_EQ(pl.netz.DatumVorgaben.size(), 71u);
    EXPECT_TRUE(VorgabeSetzen(pl.netz, 71, "19950104", ""));  // an existing entry may change
    EXPECT_EQ(pl.netz.DatumVorgaben.back().FruehAnfang, "19950104");
    EXPECT_FALSE(VorgabeSetzen(pl.netz, 72, "19950104", ""));  // a new one is refused
    VorgabeEntfernen(pl.netz, 71);
    EXPECT_FALSE(VorgabeSetzen(pl.netz, 72, "19950104", ""));  // still 70 in use
    VorgabeEntfernen(pl.netz, 70);
    EXPECT_TRUE(VorgabeSetzen(pl.netz, 72, "19950104", ""));   // 69 in use: room for one
    EXPECT_EQ(pl.netz.DatumVorgaben.size(), 70u);
    ASSERT_TRUE(ProjektSichern(pl));
    // The 70 remaining entries take 20 bytes each, which shows that saving does not cut the list
    // either.
    EXPECT_EQ(Datei("NETV.FIX").size(), 70u * 20u);
}

TEST_F(Laden, BeschaedigteOderUnlesbareKalenderdateienWerdenNichtGenommen) {
    // Each is reported with its name and why; nothing of the years is loaded
    // and no new calendar is offered over the user's file.
    const std::string jahr96 = test::Kalenderbytes(test::Jahrestage(1996));
    std::vector<Kalendertag> rueckwaerts = test::Jahrestage(1996);
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    const std::string beschaedigt = "ist beschädigt und wird nicht geladen:";
    const std::string unlesbar = "kann nicht gelesen werden: ";
    struct Fall {
        const char* name;
        std::string inhalt;  // of KALENDER.96; Verzeichnis for a directory, Rohr for a FIFO, Geraet for /dev/zero
        std::string zeile2, zeile3;
    };
    const Fall faelle[] = {
        {"partial last record", jahr96.substr(0, 2190) + "abcd", beschaedigt, "hat 2194 Bytes statt 2196 (366 Tage des Jahres 1996)"},
        {"zero length", "", beschaedigt, "ist leer"},
        {"days out of order", test::Kalenderbytes(rueckwaerts), beschaedigt, "Tag 1: Datum 1231 statt 101"},
        {"the year 1997", test::Kalenderbytes(test::Jahrestage(1997)), beschaedigt,
         "hat 2190 Bytes statt 2196 (366 Tage des Jahres 1996)"},
        {"too large", jahr96 + jahr96, unlesbar + "Datei ist größer, als ihr Format erlaubt", ""},
        {"a directory", Verzeichnis, unlesbar + "Ist ein Verzeichnis", ""},
        {"a FIFO", "Rohr", unlesbar + "Ist keine normale Datei", ""},
        {"a device", "Geraet", unlesbar + "Ist keine normale Datei", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        // 1995 gets a sound file, so the refusal must come from 1996. That nothing is loaded at
        // the end shows that the good year is not kept alone.
        test::KalenderdateiAnlegen("", 1995);
        // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end. The
        // planner must therefore look at the kind of file before it reads; otherwise this test
        // would hang.
        if (f.inhalt == "Rohr") ASSERT_EQ(::mkfifo("KALENDER.96", 0644), 0);
        else if (f.inhalt == "Geraet") std::filesystem::create_symlink("/dev/zero", "KALENDER.96");
        else Anlegen("KALENDER.96", f.inhalt);
        pl.VonJahrVorschlag = "1995";
        pl.BisJahrVorschlag = "1996";
        pl.konfiguration.WARTEN = 0;
        kp.kopflos.Tippen("J");
        // The first run has an answer for the question but no key for the notice, so it stops
        // there and its screen can be read. The second run below has both keys and gives the
        // result.
        const std::string schirm = test::BildschirmBeimWarten([&] { ArbeitskalenderEinlesen(pl); });
        EXPECT_NE(schirm.find("Datei KALENDER.96"), std::string::npos) << schirm;
        EXPECT_NE(schirm.find(f.zeile2), std::string::npos) << schirm;
        EXPECT_NE(schirm.find(f.zeile3), std::string::npos) << schirm;
        EXPECT_EQ(schirm.find("nicht gefunden"), std::string::npos) << schirm;
        kp.kopflos.Tippen("J").Drueck(tasten::Enter);
        EXPECT_EQ(ArbeitskalenderEinlesen(pl), Kalenderergebnis::DateiUnbrauchbar);
        // Both keys were used up. A further question, such as the offer of a new calendar, would
        // have found no key and stopped the run.
        EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
        EXPECT_EQ(pl.tage.AnzahlKalendertage(), 0);
        EXPECT_EQ(pl.tage.AnzahlArbeitstage(), 0);
    }
}

TEST_F(Laden, ZufaelligeBytesWerdenGelesenUndBerechnet) {
    // Files of random bytes: every whole record is read, numbers are made
    // unique, texts and kinds are within their limits, and the calculation
    // agrees with the reference whatever came in.
    std::mt19937 zufall(99);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    auto bytes = [&](std::size_t n) {
        std::string b;
        for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<char>(w(0, 255)));
        return b;
    };
    int berechnet = 0;
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE(runde);
        const int k = w(0, 30);
        std::string knt;
        for (int i = 0; i < k; ++i) {
            std::string satz = bytes(26);
            // One record in six stays wholly random. In the others the name and its length byte
            // stay random, which covers lengths far above 20.
            if (w(0, 5)) {  // mostly small numbers and durations, so that links and dates meet them
                const int nr = w(0, 3) ? w(1, 40) : w(-32768, 32767);
                // Positions 0, 23 and 25 are the number, the duration and the kind in the 26-byte
                // record. Up to 30 records with numbers mostly from 1 to 40 make duplicates
                // frequent.
                satz.replace(0, 2, Zahl16(nr));
                satz.replace(23, 2, Zahl16(w(0, 3) ? w(0, 9) : w(-32768, 32767)));
                if (w(0, 3)) satz[25] = static_cast<char>(w(0, 3));
            }
            knt += satz;
        }
        std::string zgr, fix;
        for (int i = w(0, 40); i > 0; --i) {
            // The smaller number goes first, so these links cannot form a longer cycle; equal
            // draws make a link of an activity to itself.
            const int a = w(1, 40), b = w(1, 40);  // mostly forward: few cycles
            zgr += w(0, 30) ? Link(std::min(a, b), std::max(a, b)) : bytes(4);
        }
        for (int i = w(0, 10); i > 0; --i) {
            const auto& gut = kal.arbeitstag;
            auto datum = [&] {
                // Stepping through the map gives the first 81 working days, as its keys are in
                // date order. One date in five is left empty.
                if (w(0, 4) == 0) return std::string();
                auto it = gut.begin();
                std::advance(it, w(0, 80));
                return it->first;
            };
            fix += w(0, 20) ? Fix(w(1, 40), datum(), datum()) : bytes(20);
        }
        // At most 3 bytes are added, fewer than the smallest record of 4. They never complete a
        // record, so the counts by whole division below still hold.
        for (std::string* d : {&knt, &zgr, &fix})
            if (w(0, 6) == 0) *d += bytes(static_cast<std::size_t>(w(1, 3)));  // a partial record
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.KNT", knt));
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.ZGR", zgr));
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.FIX", fix));
        ProjektFreigeben(pl);
        bool geladen = false;
        // The number of notices is not checked here, since it depends on the bytes drawn.
        // Meldungen confirms them and would report more than 8.
        Meldungen(kp.kopflos, [&] { geladen = ProjektLaden(pl, "Z"); });
        ASSERT_TRUE(geladen);
        const auto& n = pl.netz;
        ASSERT_EQ(n.Aktivitaeten.size(), knt.size() / 26);
        EXPECT_EQ(n.Vorgaengerliste.size(), zgr.size() / 4);
        EXPECT_EQ(n.DatumVorgaben.size(), fix.size() / 20);
        std::set<int> gesehen;
        for (const auto& a : n.Aktivitaeten) {
            EXPECT_TRUE(gesehen.insert(a.Nr).second) << a.Nr;
            EXPECT_LE(a.Bezeichnung.size(), 20u);
            EXPECT_LE(a.VorgabeArt, 3);
        }
        // Checked before the calculation: loading alone must already give the sequence one place
        // for each activity.
        EXPECT_EQ(n.Terminfolge.size(), n.Aktivitaeten.size());
        for (const auto& v : n.DatumVorgaben) {
            EXPECT_LE(v.FruehAnfang.size(), 8u);
            EXPECT_LE(v.SpaetEnde.size(), 8u);
        }
        Vergleichen("Runde " + std::to_string(runde) + "\n" + Beschreibung());
        if (HasFatalFailure()) return;
        berechnet += n.BerechnungMoeglich;
    }
    EXPECT_GT(berechnet, 30);  // the sample reaches the calculation too
}

TEST_F(Laden, GesichertUndWiedergelesenGleich) {
    std::mt19937 zufall(5);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 100; ++runde) {
        // The file names follow from the project number, so it is set first. The files of the
        // previous round stay in place, and saving has to replace them completely.
        pl.Projektnummer = "W";
        ProjektdateinamenSetzen(pl);
        NetzplanLoeschen(pl.netz);
        std::set<int> nummern;
        for (int i = w(0, 30); i > 0; --i) nummern.insert(w(-32768, 32767));
        for (int nr : nummern) {
            std::string name;
            // Any byte may occur in a name, also 0 and line breaks. It must come back unchanged,
            // so the length byte and not an end mark has to limit the text.
            for (int c = w(0, 20); c > 0; --c) name.push_back(static_cast<char>(w(0, 255)));
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), name, static_cast<std::int16_t>(w(-32768, 32767)));
            // Kinds up to 3 only, because loading turns higher ones into 0 and the comparison
            // would then fail for a good reason.
            a.VorgabeArt = static_cast<std::uint8_t>(w(0, 3));
            AktivitaetEinfuegen(pl.netz, a);
            if (a.VorgabeArt) VorgabeSetzen(pl.netz, a.Nr, (a.VorgabeArt & 1) ? "19950103" : "", (a.VorgabeArt & 2) ? "19960229" : "");
        }
        // Most of these numbers belong to no activity. Links are kept as they are, so they must
        // survive saving and loading in the same order.
        for (int i = w(0, 40); i > 0; --i)
            VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(w(-32768, 32767)), static_cast<std::int16_t>(w(-32768, 32767)));
        // The plan was built in memory and not loaded, so the mark is set by hand before saving.
        pl.netz.ProjektGeladen = true;
        // Copies of all three parts, taken before the project is released and its plan is gone.
        const auto akt = Modell();
        const auto links = pl.netz.Vorgaengerliste;
        const auto vorgaben = pl.netz.DatumVorgaben;
        ASSERT_TRUE(ProjektSichern(pl));
        ProjektFreigeben(pl);
        ASSERT_TRUE(Meldungen(kp.kopflos, [&] { ASSERT_TRUE(ProjektLaden(pl, "W")); }).empty());
        EXPECT_EQ(Modell(), akt) << runde;
        EXPECT_EQ(pl.netz.Vorgaengerliste, links) << runde;
        EXPECT_EQ(pl.netz.DatumVorgaben, vorgaben) << runde;
        EXPECT_FALSE(pl.netz.DatenGeaendert);
    }
}

// --- 3. saving -----------------------------------------------------------------------

// Runs f with files limited to `bytes` (a write beyond fails with EFBIG, as
// on a full disk); gives its result.
template <typename F>
auto MitDateigrenze(rlim_t bytes, F&& f) {
    // By default this signal ends the process when a write goes past the limit. When it is
    // ignored, the write fails with EFBIG and the program can report it.
    const auto alterSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    // Only the soft limit is lowered. The hard limit stays as it is, because a process without
    // special rights could not raise it again afterwards.
    rlimit eng = alt;
    eng.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &eng);
    auto ergebnis = f();
    ::setrlimit(RLIMIT_FSIZE, &alt);
    // The signal comes back after the limit, so that no write in between can end the process.
    std::signal(SIGXFSZ, alterSignal);
    return ergebnis;
}

class Sichern : public Laden {
protected:
    // Needs at least two activities for its links. The links are copies of one and the same, since
    // what matters to the tests is the size of the file: 4 bytes for each.
    void PlanAnlegen(int aktivitaeten, int links) {
        pl.Projektnummer = "S";
        ProjektdateinamenSetzen(pl);
        NetzplanLoeschen(pl.netz);
        for (int i = 1; i <= aktivitaeten; ++i) AktivitaetEinfuegen(pl.netz, NeueAktivitaet(static_cast<std::int16_t>(i), "Neu", 2));
        for (int l = 0; l < links; ++l) VorgaengerAnhaengen(pl.netz, 1, 2);
        // Gives the .FIX file one record of 20 bytes. The kind of the activity stays 0, which the
        // expected records show.
        ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950103", ""));
        pl.netz.ProjektGeladen = true;
    }
};

TEST_F(Sichern, ErsetztDieDateienOhneRueckstaende) {
    ASSERT_TRUE(DateiSchreibenSicher("NETS.KNT", "alter Inhalt"));
    PlanAnlegen(2, 1);
    ASSERT_TRUE(ProjektSichern(pl));
    // The exact set of names also shows that no temporary file or backup is left after a
    // successful save.
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX", "NETS.ZUS"}));
    EXPECT_EQ(KntLesen(Datei("NETS.KNT")), (std::vector<Erwartet>{{1, "Neu", 2, 0}, {2, "Neu", 2, 0}}));
    EXPECT_EQ(Datei("NETS.ZGR"), Link(1, 2));
    // The first 11 bytes are the number and the field of the earliest start, 2 + 9. Behind the
    // length byte at 11 only filling follows, so it is not compared.
    const std::string fix = Datei("NETS.FIX");
    ASSERT_EQ(fix.size(), 20u);
    EXPECT_EQ(fix.substr(0, 11), Zahl16(1) + Feld("19950103", 8));
    EXPECT_EQ(fix[11], 0);  // no latest end: length 0
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    // A successful save also closes the project. After a failed one the mark has to stay, which
    // the following tests check.
    EXPECT_FALSE(pl.netz.ProjektGeladen);
}

TEST_F(Sichern, FehlgeschlagenesSchreibenBehaeltAlteDateiUndAenderung) {
    // A file size limit makes the write fail part way (EFBIG), as a full
    // disk would: the file that failed keeps its old bytes.
    struct Fall {
        const char* name;
        int aktivitaeten, links;
        const char* scheitert;
    };
    // Sized for the limit of 100 bytes: 10 activities take 260 and fail at once, while 2 take 52
    // and pass, so that with 30 links the 120 bytes of the .ZGR file are the ones to fail.
    const Fall faelle[] = {{"activities too big", 10, 1, "NETS.KNT"}, {"links too big", 2, 30, "NETS.ZGR"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
        PlanAnlegen(f.aktivitaeten, f.links);
        bool gesichert = true;
        // The limit holds for the repeated run too, which must fail in the same way after the box
        // is confirmed. gesichert then holds the answer of that run.
        const auto schirme = MitDateigrenze(100, [&] { return Meldungen(kp.kopflos, [&] { gesichert = ProjektSichern(pl); }); });

        EXPECT_FALSE(gesichert);
        ASSERT_EQ(schirme.size(), 1u);
        EXPECT_NE(schirme[0].find(std::string("Datei ") + f.scheitert), std::string::npos) << schirme[0];
        // The error text comes in the CP437 character set and the screen as UTF-8, so it is
        // converted before the search.
        EXPECT_NE(schirme[0].find(Cp437ZuUtf8(FehlerText(EFBIG))), std::string::npos) << schirme[0];
        EXPECT_EQ(Datei(f.scheitert), std::string("alt ") + f.scheitert);
        EXPECT_TRUE(pl.netz.DatenGeaendert);
        EXPECT_TRUE(pl.netz.ProjektGeladen);
        EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));  // no half file left

        ASSERT_TRUE(ProjektSichern(pl));  // without the limit it is written
        // The sizes follow from the records, 26 bytes for an activity and 4 for a link. The same
        // plan could be saved again because the failure left it in memory.
        EXPECT_EQ(Datei("NETS.KNT").size(), static_cast<std::size_t>(26 * f.aktivitaeten));
        EXPECT_EQ(Datei("NETS.ZGR").size(), static_cast<std::size_t>(4 * f.links));
        EXPECT_EQ(Datei("NETS.FIX").size(), 20u);
        EXPECT_FALSE(pl.netz.DatenGeaendert);
    }
}

namespace {
// Counts the renames of one save. It is shared with a plain function, as the hook takes no state
// of its own.
int umbenennungen = 0;
// Lets the first rename through and fails the second, as a damaged medium might.
int ZweitesUmbenennenScheitert(int a, const char* alt, int b, const char* neu) {
    // Only the second call fails. Later ones go through again, which the way back needs: the first
    // file has been replaced by then and must be put back.
    if (++umbenennungen == 2) {
        errno = EIO;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

TEST_F(Sichern, ScheitertEinUmbenennenBleibtDerGanzeAltePlan) {
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    PlanAnlegen(3, 2);
    ErsetzenDurch(ZweitesUmbenennenScheitert);
    bool gesichert = true;
    const auto schirme = Meldungen(kp.kopflos, [&] {
        // Reset inside the repeated call. In the second run the counter would otherwise stand
        // above 2 already, no rename would fail and the save would succeed.
        umbenennungen = 0;
        gesichert = ProjektSichern(pl);
    });
    // The hook holds for the whole process, so it is taken out before the checks, some of which
    // can end the test.
    ErsetzenDurch(nullptr);
    EXPECT_FALSE(gesichert);
    ASSERT_EQ(schirme.size(), 1u);
    EXPECT_NE(schirme[0].find("Datei NETS.ZGR"), std::string::npos) << schirme[0];
    EXPECT_NE(schirme[0].find("Die bisherigen Dateien bleiben erhalten."), std::string::npos) << schirme[0];
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) EXPECT_EQ(Datei(d), std::string("alt ") + d);  // the KNT put back
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
}

TEST_F(Sichern, MisslingtDasSichernBeimEndeBleibtEineKopie) {
    std::string heim = "/tmp/vq-heim-XXXXXX";
    // mkdtemp writes the final name into the text it is given, so it needs the string's own
    // buffer, and heim holds the real path afterwards.
    ASSERT_NE(::mkdtemp(heim.data()), nullptr);
    // Points HOME to the new directory while the test runs, so that the copy made on exit lands
    // where it can be examined and removed.
    const test::Umgebungswert home("HOME", heim);
    std::filesystem::create_directory("NETS.ZGR");  // cannot be replaced by a file
    PlanAnlegen(3, 2);
    EndeAnfordern();  // SIGTERM: nobody is there to answer
    // Called without Meldungen: once the end has been requested, a box waiting for a key would
    // find none and stop the test.
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(EndfehlerGemeldet());
    std::vector<std::filesystem::path> kopien;
    for (const auto& e : std::filesystem::directory_iterator(heim)) kopien.push_back(e.path());
    // The home directory was empty, so the one entry is the folder with the copy. Its files are
    // compared with the plan, which is still in memory after the failed save.
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.KNT"), AktivitaetenBytes(pl.netz.Aktivitaeten));
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.ZGR"), VorgaengerBytes(pl.netz.Vorgaengerliste));
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.FIX"), VorgabenBytes(pl.netz.DatumVorgaben));
    // The request to end holds beyond this test and would change how later ones in the same
    // process behave.
    EndeZuruecksetzen();
    std::filesystem::remove_all(heim);
}

TEST_F(Sichern, ArbeitsmittelUndNetzplanAlsEinSatz) {
    // The resource records name activities by number: the plan and its
    // resource files are replaced together. Under a file size limit the
    // resource file cannot be written, so no file of the set is replaced
    // and everything stays in memory to be saved again.
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    PlanAnlegen(2, 1);
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "S", pl.arbeitsmittel));
    // A resource record has 23 bytes, with the length of its number text at position 2. Five of
    // them make 115 bytes and go over the limit of 100, while the plan's own files stay below it
    // with 52, 4 and 20.
    std::string satz(23, 'x');
    satz[2] = 4;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ArbeitsmittelSpeichern(pl.arbeitsmittel, satz));  // 115 bytes
    bool gesichert = true;
    const auto schirme = MitDateigrenze(100, [&] { return Meldungen(kp.kopflos, [&] { gesichert = ProjektSichern(pl); }); });

    EXPECT_FALSE(gesichert);
    ASSERT_EQ(schirme.size(), 1u);
    EXPECT_NE(schirme[0].find("Datei NETS.ARB"), std::string::npos) << schirme[0];
    // The plan's files could have been written under this limit. That they still hold their old
    // bytes shows that nothing is replaced before the whole set is ready.
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) EXPECT_EQ(Datei(d), std::string("alt ") + d);
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.ProjektGeladen);
    // The resource files stay open like the plan, so the second save below can write the complete
    // set from memory.
    EXPECT_TRUE(pl.arbeitsmittel.Offen());

    ASSERT_TRUE(ProjektSichern(pl));  // without the limit the whole set is written
    EXPECT_EQ(KntLesen(Datei("NETS.KNT")), (std::vector<Erwartet>{{1, "Neu", 2, 0}, {2, "Neu", 2, 0}}));
    EXPECT_EQ(Datei("NETS.ARB").size(), 5u * 23u);
    // The first two bytes were given as x and are 0 in the file, so saving sets them itself and
    // does not take them from the record.
    EXPECT_EQ(Datei("NETS.ARB").substr(0, 3), std::string({0, 0, 4}));  // in use, number text of 4
    EXPECT_EQ(Datei("NETS.AIN").size(), 5u * 8u);
    EXPECT_EQ(Datei("NETS.AIA").size(), 5u * 19u);
    EXPECT_FALSE(pl.arbeitsmittel.Offen());
    EXPECT_FALSE(pl.netz.ProjektGeladen);
}

// --- 4. dates ------------------------------------------------------------------------

// The day lookup as a plain scan from the first entry.
int Scan(const std::vector<Tageseintrag>& t, int j, int mt) {
    // Two-digit years from 50 on belong to the 1900s, those below to the 2000s: 99 is 1999, 0 is
    // 2000, 49 is 2049. Comparing the bare numbers would put 0 before 99.
    auto jahr = [](int kj) { return kj >= 50 ? 1900 + kj : 2000 + kj; };
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The match is tested first, so of several equal entries the first one counts. The scan
        // gives up at the first later date, and on a table out of order it therefore misses a
        // match behind it; the planner's lookups must give the same answer there.
        if (t[i].Kurzjahr == j && t[i].Tag.Datum == mt) return static_cast<int>(i) + 1;
        if (jahr(t[i].Kurzjahr) > jahr(j) || (jahr(t[i].Kurzjahr) == jahr(j) && t[i].Tag.Datum > mt)) return 0;
    }
    return 0;
}

TEST_F(Pruefung, TagsucheWieDerLaufVonVorn) {
    std::mt19937 zufall(7);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    // The years lie on both sides of the change from 49 to 50 and of that from 99 to 0, where an
    // order by bare numbers would go wrong.
    const int jahre[] = {49, 50, 99, 0, 3, 95};
    const int daten[] = {101, 102, 105, 229, 1231, 1301};
    for (int runde = 0; runde < 300; ++runde) {
        std::vector<Tageseintrag> e;
        // An empty table can occur as well. With six years and six dates, 25 entries often repeat
        // a day.
        for (int i = w(0, 25); i > 0; --i)
            e.push_back({static_cast<std::int16_t>(jahre[w(0, 5)]), {static_cast<std::int16_t>(daten[w(0, 5)]), 1, static_cast<std::uint8_t>(w(0, 2) == 0 ? 1 : 0), 1}});
        if (runde % 2 == 0)  // half of the tables in date order (duplicates stay)
            std::stable_sort(e.begin(), e.end(), [](const Tageseintrag& a, const Tageseintrag& b) {
                auto j = [](int kj) { return kj >= 50 ? 1900 + kj : 2000 + kj; };
                return std::pair(j(a.Kurzjahr), a.Tag.Datum) < std::pair(j(b.Kurzjahr), b.Tag.Datum);
            });
        pl.tage.Anlegen();
        for (const auto& x : e) pl.tage.TagAnhaengen(x.Kurzjahr, x.Tag);
        for (int j : jahre)
            for (int mt : daten) {
                char d[16];
                // The century is written as 19 even for years like 3, so the text reads 1903. The
                // lookups must go by the last two digits of the year, as the tables do.
                std::snprintf(d, sizeof d, "19%02d%04d", j, mt);
                // Scanned in each table separately, since the two give different positions: a free
                // day is found in the calendar table alone.
                const int arbeit = Scan(pl.tage.Arbeitstagtabelle(), j, mt), kalender = Scan(pl.tage.Kalendertagtabelle(), j, mt);
                EXPECT_EQ(ArbeitstagnummerVon(pl, d), arbeit) << d << " Runde " << runde;
                EXPECT_EQ(KalendertagnummerVon(pl, d), kalender) << d << " Runde " << runde;
                EXPECT_EQ(SpeicherdatumPruefen(pl, d), arbeit != 0) << d;
                EXPECT_EQ(pl.Datumsstatus, 8);
            }
    }
}

TEST_F(Pruefung, DatumsgrenzenUndFehlformen) {
    // 1995 (holidays 1.1., 17.4., 1.5., 25./26.12.) and 1996 are loaded.
    const int a = pl.tage.AnzahlArbeitstage();
    struct Zahlfall {
        const char* text;
        int arbeitstag, kalendertag;
    };
    // 731 is 365 + 366, the days of both years. Storage and display form of the same day must give
    // the same numbers.
    const Zahlfall zahlen[] = {
        {"19961231", a, 731},   // the last day of the period, a Tuesday
        {"31.12.1996", a, 731},
        {"19950101", 0, 1},     // a holiday: only in the calendar table
        {"", 0, 0},             // malformed: 0
        {"1995", 0, 0},
        {"1995X102", 0, 0},
        {"19951301", 0, 0},
        {"31.02.1995", 0, 0},
        {"ab.cd.efgh", 0, 0},
        {"19970102", 0, 0},     // after the period
    };
    for (const auto& f : zahlen) {
        EXPECT_EQ(ArbeitstagnummerVon(pl, f.text), f.arbeitstag) << f.text;
        EXPECT_EQ(KalendertagnummerVon(pl, f.text), f.kalendertag) << f.text;
    }
    // The last working day is found by every lookup as SpeicherdatumVon formats it.
    const std::string letzter = SpeicherdatumVon(pl, a);
    EXPECT_EQ(letzter, "19961231");
    EXPECT_TRUE(SpeicherdatumPruefen(pl, letzter));
    EXPECT_TRUE(AnzeigedatumPruefen(pl, AnzeigedatumVon(pl, a)));
    EXPECT_EQ(ArbeitstagnummerVon(pl, AnzeigedatumVon(pl, a)), a);

    struct Suchfall {
        bool vor;
        const char* von;
        const char* ergebnis;
    };
    // The starting day need not be a working day or lie within the calendar: from 31 December 1994
    // the search forwards finds the first working day of 1995. A malformed date gives an empty
    // text in either direction.
    const Suchfall suchen[] = {
        {true, "22.12.1995", "27.12.1995"},   // over a weekend and two holidays
        {false, "27.12.1995", "22.12.1995"},
        {true, "31.12.1996", ""},             // the searches stop at the ends: empty text
        {true, "30.12.1996", "31.12.1996"},
        {false, "02.01.1995", ""},            // 1 January 1995 is no working day, nor anything before
        {false, "03.01.1995", "02.01.1995"},
        {true, "31.12.1994", "02.01.1995"},
        {true, "3.1.1995", ""},               // malformed: no date
        {false, "xx.yy.zzzz", ""},
    };
    for (const auto& f : suchen) {
        const std::string r = f.vor ? NaechsterArbeitstag(pl, f.von) : VorigerArbeitstag(pl, f.von);
        EXPECT_EQ(r, f.ergebnis) << f.von;
    }
    // Only 1995: it ends with Friday 29 December; nothing follows.
    kal = KalenderLaden(pl, 1995, 1995, {101});
    EXPECT_EQ(NaechsterArbeitstag(pl, "29.12.1995"), "");
    // From a day far behind the calendar the search backwards ends at the last working day it
    // holds, while the search forwards from that day finds nothing.
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.2030"), "29.12.1995");
    // No calendar at all: nothing is found, and the searches end.
    pl.tage.Leeren();
    EXPECT_EQ(NaechsterArbeitstag(pl, "01.01.1995"), "");
    EXPECT_EQ(VorigerArbeitstag(pl, "01.01.1995"), "");
    EXPECT_EQ(ArbeitstagnummerVon(pl, "19950102"), 0);
}

}  // namespace
}  // namespace vq

