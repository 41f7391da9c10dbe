#pragma once
// What the review tests of the planer core share: a reference calendar and a
// reference schedule calculation of their own, the fixture that loads the
// calendar, and the raw record builders and the fixture for damaged files.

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
#include "planer/kern/termine.hpp"
#include "planer/masken/kalenderdialog.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::pruefung {

using W = std::int64_t;

// Runs f as often as it stops at a box waiting for a key, each run with
// one Enter more; gives the screens of the boxes in the order they came.
template <typename F>
inline std::vector<std::string> Meldungen(Kopflos& k, F&& f) {
    std::vector<std::string> schirme;
    for (int versuch = 0; versuch < 8; ++versuch) {
        try {
            f();
            return schirme;
        } catch (const SkriptLeer& e) {
            schirme.push_back(e.what());
        }
        k.Drueck(tasten::Enter, static_cast<int>(schirme.size()));
    }
    ADD_FAILURE() << "more than 8 notices";
    return schirme;
}

inline std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = s.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(s.substr(a, e - a));
    z.push_back(s.substr(a));
    return z;
}

// True when a number stands alone (not inside a longer number) in the text.
inline bool ZahlSteht(const std::string& text, int zahl) {
    const std::string z = std::to_string(zahl);
    for (std::size_t p = text.find(z); p != std::string::npos; p = text.find(z, p + 1)) {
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
    std::map<std::string, W> arbeitstag;  // Speicherdatum -> working-day position
    std::vector<W> kalenderposition;      // of working day n at [n - 1]
    std::vector<std::string> freieTage;   // some days that are no working days
    W kalendertage = 0;
};

inline std::string Speicherdatum(int jahr, int datum) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%04d", jahr, datum);
    return b;
}

inline Referenzkalender KalenderLaden(Planer& pl, int von, int bis, const std::set<int>& feiertage,
                                      bool wochenende = true) {
    Referenzkalender k;
    pl.tage.Anlegen();
    for (int j = von; j <= bis; ++j) {
        for (const Kalendertag& s : test::Jahrestage(j, wochenende, feiertage)) {
            pl.tage.TagAnhaengen(static_cast<std::int16_t>(j % 100), s);
            ++k.kalendertage;
            const std::string d = Speicherdatum(j, s.Datum);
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
    W FAZ, FEZ, SAZ, SEZ, Puffer, FAZTag, FEZTag, SAZTag, SEZTag;
    friend bool operator==(const Werte&, const Werte&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const Werte& w) {
    return o << "FAZ " << w.FAZ << " FEZ " << w.FEZ << " SAZ " << w.SAZ << " SEZ " << w.SEZ << " Puffer " << w.Puffer
             << " Tage " << w.FAZTag << "/" << w.FEZTag << "/" << w.SAZTag << "/" << w.SEZTag;
}

struct Referenz {
    bool moeglich = false;
    bool zyklus = false;
    std::vector<std::pair<int, std::string>> schlechteDaten;  // activity, constraint date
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
    Referenzrechnung(const Netzplan& n, const std::map<std::string, W>& arbeitstag) : n_(n) {
        const auto& akt = n.Aktivitaeten;
        k_ = akt.size();
        if (k_ == 0) return;
        std::map<int, std::size_t> nachNr;
        for (std::size_t i = 0; i < k_; ++i) nachNr.emplace(akt[i].Nr, i);
        frueh_.assign(k_, std::nullopt);
        spaetDanach_.assign(k_, std::nullopt);
        bool irgendeine = false;
        for (std::size_t i = 0; i < k_; ++i) {
            const int art = akt[i].VorgabeArt > 3 ? 0 : akt[i].VorgabeArt;
            const DatumVorgabe* e = nullptr;
            for (const auto& v : n.DatumVorgaben)
                if (v.AktivitaetNr == akt[i].Nr) {
                    e = &v;
                    break;
                }
            if (!e) continue;
            auto tag = [&](const std::string& d) -> std::optional<W> {
                irgendeine = true;
                const auto it = arbeitstag.find(d);
                if (it == arbeitstag.end()) {
                    r.schlechteDaten.emplace_back(akt[i].Nr, d);
                    return std::nullopt;
                }
                return it->second;
            };
            if ((art & 1) && !e->FruehAnfang.empty()) frueh_[i] = tag(e->FruehAnfang);
            if ((art & 2) && !e->SpaetEnde.empty())
                if (auto t = tag(e->SpaetEnde)) spaetDanach_[i] = *t + 1;
        }
        vor_.assign(k_, {});
        nach_.assign(k_, {});
        for (const auto& z : n.Vorgaengerliste) {
            const auto a = nachNr.find(z.VorgaengerNr), b = nachNr.find(z.AktivitaetNr);
            if (a == nachNr.end() || b == nachNr.end()) continue;
            vor_[b->second].push_back(a->second);
            nach_[a->second].push_back(b->second);
        }
        farbe_.assign(k_, 0);
        for (std::size_t i = 0; i < k_ && !r.zyklus; ++i) Besuchen(i);
        if (!irgendeine || !r.schlechteDaten.empty() || r.zyklus) return;
        Rechnen();
    }
    Referenz r;

private:
    W D(std::size_t i) const { return n_.Aktivitaeten[i].Dauer; }

    void Besuchen(std::size_t i) {  // depth first; a grey node met again closes a cycle
        if (farbe_[i] == 2) return;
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
        if (merkV_[i]) return *merkV_[i];  // computed: a value or none
        std::optional<W> w = spaetDanach_[i] ? spaetDanach_[i] : projektendeNurSpaet_;
        for (std::size_t s : nach_[i])
            if (auto x = NurVorgaben(s)) w = w ? std::min(*w, *x - D(s)) : *x - D(s);
        merkV_[i] = w;
        return w;
    }
    W Faz(std::size_t i) {
        if (merkF_[i]) return *merkF_[i];
        W w = 0;
        if (frueh_[i]) w = std::max(w, *frueh_[i] - r.versatz);
        for (std::size_t p : vor_[i]) w = std::max(w, Faz(p) + D(p));
        merkF_[i] = w;
        return w;
    }
    W Sez(std::size_t i) {
        if (merkS_[i]) return *merkS_[i];
        W w = r.ende;
        if (spaetDanach_[i]) w = std::min(w, *spaetDanach_[i] - r.versatz);
        for (std::size_t s : nach_[i]) w = std::min(w, Sez(s) - D(s));
        merkS_[i] = w;
        return w;
    }

    void Rechnen() {
        bool frueh = false;
        W start = 0;
        for (const auto& f : frueh_) {
            if (!f) continue;
            start = frueh ? std::min(start, *f) : *f;
            frueh = true;
        }
        if (!frueh) {
            for (const auto& sp : spaetDanach_)
                if (sp) projektendeNurSpaet_ = projektendeNurSpaet_ ? std::max(*projektendeNurSpaet_, *sp) : *sp;
            merkV_.assign(k_, std::nullopt);
            bool eine = false;
            for (std::size_t i = 0; i < k_; ++i) {
                const auto v = NurVorgaben(i);
                if (!v) continue;
                start = eine ? std::min(start, *v - D(i)) : *v - D(i);
                eine = true;
            }
            start = std::max<W>(start, 1);  // never before the first working day
        }
        r.versatz = start;
        merkF_.assign(k_, std::nullopt);
        merkS_.assign(k_, std::nullopt);
        r.ende = Faz(0) + D(0);  // the greatest FEZ
        for (std::size_t i = 0; i < k_; ++i) r.ende = std::max(r.ende, Faz(i) + D(i));
        if (projektendeNurSpaet_) r.ende = *projektendeNurSpaet_ - r.versatz;
        std::vector<std::pair<W, int>> ordnung;
        for (std::size_t i = 0; i < k_; ++i) {
            const W faz = Faz(i), sez = Sez(i), saz = sez - D(i), v = r.versatz;
            r.werte[n_.Aktivitaeten[i].Nr] = {faz,     faz + D(i),     saz,     sez,    saz - faz,
                                              faz + v, faz + D(i) + v, saz + v, sez + v};
            r.zeilenende = std::max({r.zeilenende, faz + D(i), sez});  // the chart reaches every bar's end
            ordnung.emplace_back(faz + v, n_.Aktivitaeten[i].Nr);
        }
        std::sort(ordnung.begin(), ordnung.end());
        for (const auto& [tag, nr] : ordnung) r.folge.push_back(nr);
        r.moeglich = true;
    }

    const Netzplan& n_;
    std::size_t k_ = 0;
    std::vector<std::optional<W>> frueh_, spaetDanach_, merkF_, merkS_;
    std::optional<W> projektendeNurSpaet_;  // with latest ends only: the day after the latest of them
    std::vector<std::optional<std::optional<W>>> merkV_;
    std::vector<std::vector<std::size_t>> vor_, nach_;
    std::vector<int> farbe_;
};

inline Werte Ist(const Aktivitaet& a) {
    return {a.FAZ, a.FEZ, a.SAZ, a.SEZ, a.Puffer, a.FAZTag, a.FEZTag, a.SAZTag, a.SEZTag};
}

inline std::vector<int> IstFolge(const Netzplan& n) {
    std::vector<int> f;
    for (int pos : n.Terminfolge) f.push_back(n.Aktivitaeten[static_cast<std::size_t>(pos)].Nr);
    return f;
}

// The constraint date as the notice shows it: DD.MM.YYYY, or the text as it is.
inline bool NenntDatum(const std::string& zeile, const std::string& d) {
    if (zeile.find(d) != std::string::npos) return true;
    return d.size() == 8 &&
           zeile.find(d.substr(6, 2) + "." + d.substr(4, 2) + "." + d.substr(0, 4)) != std::string::npos;
}

class Pruefung : public ::testing::Test, public test::Testplaner {
protected:
    Referenzkalender kal;
    void SetUp() override { kal = KalenderLaden(pl, 1995, 1996, {101, 417, 501, 1225, 1226}); }

    // Compares one calculation with the reference; the text names the plan.
    void Vergleichen(const std::string& plan) {
        const Referenz ref = Referenzrechnung(pl.netz, kal.arbeitstag).r;
        pl.netz.NeuBerechnen = true;
        pl.Druckzeilenlaenge = -1;
        const auto schirme = Meldungen(kp.kopflos, [&] { TermineBerechnen(pl); });
        ASSERT_EQ(pl.netz.BerechnungMoeglich, ref.moeglich) << plan;
        // Exactly one notice when a constraint date is no loaded working day,
        // naming one such activity and its date; none otherwise.
        ASSERT_EQ(schirme.size(), ref.schlechteDaten.empty() ? 0u : 1u) << plan;
        if (!schirme.empty()) {
            bool genannt = false;
            for (const auto& z : Zeilen(schirme[0]))
                for (const auto& [nr, d] : ref.schlechteDaten)
                    if (z.find("Aktivität") != std::string::npos && ZahlSteht(z, nr) && NenntDatum(z, d))
                        genannt = true;
            EXPECT_TRUE(genannt) << plan << schirme[0];
        }
        if (!ref.moeglich) return;
        EXPECT_FALSE(pl.netz.NeuBerechnen) << plan;
        EXPECT_EQ(pl.netz.ArbeitstagVersatz, ref.versatz) << plan;
        EXPECT_EQ(pl.Druckzeilenlaenge, 26 + ref.zeilenende) << plan;
        for (const auto& a : pl.netz.Aktivitaeten) EXPECT_EQ(Ist(a), ref.werte.at(a.Nr)) << plan << "Nr " << a.Nr;
        EXPECT_EQ(IstFolge(pl.netz), ref.folge) << plan;
    }

    std::string Beschreibung() const {
        std::string s = "Plan:";
        for (const auto& a : pl.netz.Aktivitaeten)
            s += " " + std::to_string(a.Nr) + "(" + std::to_string(a.Dauer) + "," + std::to_string(a.VorgabeArt) + ")";
        s += "\nLinks:";
        for (const auto& z : pl.netz.Vorgaengerliste)
            s += " " + std::to_string(z.VorgaengerNr) + ">" + std::to_string(z.AktivitaetNr);
        s += "\nVorgaben:";
        for (const auto& v : pl.netz.DatumVorgaben)
            s += " " + std::to_string(v.AktivitaetNr) + "[" + v.FruehAnfang + "|" + v.SpaetEnde + "]";
        return s + "\n";
    }
};

// --- 2. loading damaged files ----------------------------------------------------------

inline std::string Zahl16(int w) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(w));
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// A text field of n characters: the length byte (as given), then n bytes.
inline std::string Feld(std::string_view text, std::size_t n, int laengenbyte = -1) {
    std::string f(1, static_cast<char>(laengenbyte < 0 ? static_cast<int>(text.size()) : laengenbyte));
    f += std::string(text.substr(0, n));
    f.resize(n + 1, '#');  // what stands behind the text is never read
    return f;
}

inline std::string Akt(int nr, std::string_view name, int dauer, int art, int laengenbyte = -1) {
    return Zahl16(nr) + Feld(name, 20, laengenbyte) + Zahl16(dauer) + std::string(1, static_cast<char>(art));
}
inline std::string Link(int vor, int nach) { return Zahl16(vor) + Zahl16(nach); }
inline std::string Fix(int nr, std::string_view frueh, std::string_view spaet, int laengeFrueh = -1) {
    return Zahl16(nr) + Feld(frueh, 8, laengeFrueh) + Feld(spaet, 8);
}

inline const std::string Verzeichnis = "<Verzeichnis>";

struct Erwartet {
    int nr;
    std::string bezeichnung;
    int dauer, art;
    friend bool operator==(const Erwartet&, const Erwartet&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const Erwartet& e) {
    return o << e.nr << " '" << e.bezeichnung << "' " << e.dauer << " " << e.art;
}

// The activities of a .KNT file, read by the record layout.
inline std::vector<Erwartet> KntLesen(const std::string& b) {
    std::vector<Erwartet> v;
    EXPECT_EQ(b.size() % 26, 0u);
    auto zahl = [&](std::size_t p) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(b[p]) |
                                         (static_cast<unsigned char>(b[p + 1]) << 8));
    };
    for (std::size_t p = 0; p + 26 <= b.size(); p += 26)
        v.push_back({zahl(p), b.substr(p + 3, std::min<std::size_t>(static_cast<unsigned char>(b[p + 2]), 20)),
                     zahl(p + 23), static_cast<unsigned char>(b[p + 25])});
    return v;
}

class Laden : public Pruefung {
protected:
    test::Arbeitsverzeichnis ordner;

    void Anlegen(const std::string& name, const std::optional<std::string>& inhalt) {
        if (!inhalt) return;
        if (*inhalt == Verzeichnis) std::filesystem::create_directory(name);
        else ASSERT_TRUE(DateiSchreibenSicher(name, *inhalt));
    }
    std::vector<Erwartet> Modell() const {
        std::vector<Erwartet> v;
        for (const auto& a : pl.netz.Aktivitaeten) v.push_back({a.Nr, a.Bezeichnung, a.Dauer, a.VorgabeArt});
        return v;
    }
    std::string Datei(const std::string& name) {
        std::string inhalt;
        EXPECT_TRUE(DateiLesen(name, inhalt)) << name;
        return inhalt;
    }
    std::set<std::string> Ordnerinhalt() {
        std::set<std::string> s;
        for (const auto& e : std::filesystem::directory_iterator(".")) s.insert(e.path().filename().string());
        return s;
    }
};

}  // namespace vq::pruefung
