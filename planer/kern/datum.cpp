/*
 * Keeps the days of the planning period in two tables, all calendar days and the working days
 * among them, and converts between date texts and 1-based positions in them. TagAnhaengen fills
 * both tables together; the lookups go through Suchen, where 0 means not found. The operations on
 * Plandaten share Datumsstatus, which the checks and number lookups set anew on each call, and
 * report errors through meldungen. NaechsterArbeitstag and VorigerArbeitstag step through the
 * calendar with the same check that validates typed dates.
 */
#include "planer/kern/datum.hpp"

#include <algorithm>
#include <cstdio>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// Order key of a day: four-digit year, then Datum (any 16-bit value).
std::int64_t Schluessel(int kurzjahr, int datum) {
    // The offset lifts any 16-bit Datum into 0 to 65535, so it can never carry into the year: 1231
    // becomes 33999, below 65536.
    return static_cast<std::int64_t>(KalenderjahrAusZiffern(kurzjahr)) * 65536 + (datum + 32768);
}

std::int64_t Schluessel(const Tageseintrag& e) { return Schluessel(e.Kurzjahr, e.Tag.Datum); }

// Gives the 1-based position of a day, or 0. Ordered tables are searched by halving; otherwise the
// entries are scanned from the front, and the first entry with a later date ends the scan.
int Suchen(const std::vector<Tageseintrag>& tabelle, bool geordnet, int kurzjahr, int monatTag) {
    const std::int64_t gesucht = Schluessel(kurzjahr, monatTag);
    auto passt = [&](const Tageseintrag& e) { return e.Kurzjahr == kurzjahr && e.Tag.Datum == monatTag; };
    if (geordnet) {
        auto it = std::lower_bound(tabelle.begin(), tabelle.end(), gesucht,
                                   [](const Tageseintrag& e, std::int64_t s) { return Schluessel(e) < s; });
        // lower_bound gives the first entry not before the wanted day, which may be another day,
        // so the fields themselves are compared.
        return it != tabelle.end() && passt(*it) ? static_cast<int>(it - tabelle.begin()) + 1 : 0;
    }
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (passt(tabelle[i])) return static_cast<int>(i) + 1;
        if (Schluessel(tabelle[i]) > gesucht) return 0;
    }
    return 0;
}

// Value of a text of decimal digits; false for anything else (also empty).
bool Zahlwert(std::string_view text, int& wert) {
    if (text.empty()) return false;
    int w = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // No overflow check is needed, as the callers pass at most four digits. wert is written
        // only on success.
        w = w * 10 + (c - '0');
    }
    wert = w;
    return true;
}

std::string ZweiStellen(int n, char fuell) {
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(s.begin(), 2 - s.size(), fuell);
    return s;
}

std::string AnzeigeText(const Tageseintrag& e) {
    // Datum holds month * 100 + day: 305 is split into day 5 and month 3 and gives "05.03." before
    // the year.
    return ZweiStellen(e.Tag.Datum % 100, '0') + "." + ZweiStellen(e.Tag.Datum / 100, '0') + "." +
           std::to_string(KalenderjahrAusZiffern(e.Kurzjahr));
}

std::string SpeicherText(const Tageseintrag& e) {
    std::string md = std::to_string(e.Tag.Datum);
    // Months before October give only three digits; 305 must become "0305" to keep the text at
    // eight characters.
    if (md.size() < 4) md.insert(md.begin(), 4 - md.size(), '0');
    return std::to_string(KalenderjahrAusZiffern(e.Kurzjahr)) + md;
}

// Entry n (1-based) of a day table as a text; asterisks outside the table,
// for the Speicherdatum with the notice.
std::string AnzeigedatumIn(const std::vector<Tageseintrag>& tabelle, int n) {
    if (n < 1 || n > static_cast<int>(tabelle.size())) return std::string(10, '*');
    return AnzeigeText(tabelle[static_cast<std::size_t>(n - 1)]);
}

std::string SpeicherdatumIn(Plandaten& pl, const std::vector<Tageseintrag>& tabelle, int n) {
    // Set first, because AusserhalbMelden replaces it with DatumAusserhalb when n lies outside the
    // table.
    pl.Datumsstatus = DatumOk;
    if (n < 1 || n > static_cast<int>(tabelle.size())) {
        AusserhalbMelden(pl);
        return std::string(8, '*');
    }
    return SpeicherText(tabelle[static_cast<std::size_t>(n - 1)]);
}

void DatumFalsch(Plandaten& pl, std::string_view text) {
    pl.meldungen->Fehler(std::string("Datum falsch: ") + std::string(text));
}

// The common check of SpeicherdatumPruefen and AnzeigedatumPruefen.
bool Pruefen(Plandaten& pl, std::string_view text, std::size_t laenge, std::string_view jahr,
             std::string_view monatTag) {
    pl.Datumsstatus = DatumOk;
    // An empty text fails with a status but without a message, unlike the other malformed ones.
    if (text.empty()) {
        pl.Datumsstatus = DatumLaengeFalsch;
        return false;
    }
    if (text.size() != laenge) {
        DatumFalsch(pl, text);
        pl.Datumsstatus = DatumLaengeFalsch;
        return false;
    }
    int j = 0, mt = 0;
    if (!Zahlwert(jahr, j) || !Zahlwert(monatTag, mt)) {
        DatumFalsch(pl, text);
        pl.Datumsstatus = DatumNichtNumerisch;
        return false;
    }
    const bool gefunden = pl.tage.ArbeitstagSuchen(j, mt) != 0;
    if (!gefunden) pl.meldungen->Fehler("kein Arbeitstag");
    // Set whether or not the day was found: the status only says that the lookup took place, and
    // the result tells a working day from a day off.
    pl.Datumsstatus = DatumNachgeschlagen;
    return gefunden;
}

// The working text of ArbeitstagnummerVon: an Anzeigedatum is rearranged.
std::string Arbeitstext(std::string_view datum) {
    if (datum.size() > 8) return DatumSpeicher(datum).substr(0, 8);
    return std::string(datum);
}

template <typename SucheT>
std::int16_t NummerVon(Plandaten& pl, std::string_view datum, SucheT suche) {
    // Shared by the working-day and the calendar-day lookup, which differ only in suche. A
    // well-formed date that is not in the table gives 0 with the status still DatumOk and no
    // message, so 0 alone does not tell it from a malformed one.
    pl.Datumsstatus = DatumOk;
    const std::string text = Arbeitstext(datum);
    if (text.size() != 8) {
        // Malformed dates give 0; callers only pass checked dates.
        pl.Datumsstatus = DatumLaengeFalsch;
        return 0;
    }
    int j = 0, mt = 0;
    // Only the last two year digits are used: "20240305" gives j = 24 and mt = 305.
    if (!Zahlwert(std::string_view(text).substr(2, 2), j) || !Zahlwert(std::string_view(text).substr(4, 4), mt)) {
        DatumFalsch(pl, text);
        pl.Datumsstatus = DatumNichtNumerisch;
        return 0;
    }
    return static_cast<std::int16_t>(suche(j, mt));
}

// The leap year rule of the planner's date texts: every year divisible by four.
bool SchaltjahrDurchVier(int jahr) { return jahr % 4 == 0; }

int Monatslaenge(int monat, int jahr) {
    if (monat == 2) return SchaltjahrDurchVier(jahr) ? 29 : 28;
    if (monat == 4 || monat == 6 || monat == 9 || monat == 11) return 30;
    return 31;
}

struct Tagesdatum {
    int tag = 0, monat = 0, jahr = 0;
};

bool Zerlegen(std::string_view anzeige, Tagesdatum& d) {
    // The characters at positions 2 and 5 are skipped unchecked. On failure d may already hold the
    // parts read so far.
    return anzeige.size() == 10 && Zahlwert(anzeige.substr(0, 2), d.tag) && Zahlwert(anzeige.substr(3, 2), d.monat) &&
           Zahlwert(anzeige.substr(6, 4), d.jahr);
}

std::string Zusammensetzen(const Tagesdatum& d) {
    std::string jahr = std::to_string(d.jahr);
    // Padding keeps the text at ten characters, the length that AnzeigedatumPruefen and Zerlegen
    // demand.
    if (jahr.size() < 4) jahr.insert(jahr.begin(), 4 - jahr.size(), '0');
    return ZweiStellen(d.tag, '0') + "." + ZweiStellen(d.monat, '0') + "." + jahr;
}

void Vorwaerts(Tagesdatum& d) {
    // The day overflows into the month and the month into the year: 31.12.2024 becomes 32, then
    // 01.01.2025.
    if (++d.tag > Monatslaenge(d.monat, d.jahr)) {
        d.tag = 1;
        if (++d.monat > 12) {
            d.monat = 1;
            ++d.jahr;
        }
    }
}

void Rueckwaerts(Tagesdatum& d) {
    if (--d.tag < 1) {
        // The month goes back before its length is taken, since the new day is the last of the
        // previous month: 01.03.2024 becomes 29.02.2024.
        if (--d.monat < 1) {
            d.monat = 12;
            --d.jahr;
        }
        d.tag = Monatslaenge(d.monat, d.jahr);
    }
}

std::int64_t Schluessel(const Tagesdatum& d) {
    // Built on the same scale as the keys of the table entries, so stepped dates and working days
    // can be compared directly.
    return static_cast<std::int64_t>(d.jahr) * 65536 + (d.monat * 100 + d.tag + 32768);
}

// Smallest and greatest working day of the period by date order.
bool Grenzen(const Tagestabellen& t, std::int64_t& erster, std::int64_t& letzter, int& posErster, int& posLetzter) {
    const auto& a = t.Arbeitstagtabelle();
    // The whole table is scanned because its entries may be out of date order, so the first and
    // last entries need not be the limits. Positions are 1-based; of equal days the first one
    // counts.
    if (a.empty()) return false;
    posErster = posLetzter = 1;
    erster = letzter = Schluessel(a[0]);
    for (std::size_t i = 1; i < a.size(); ++i) {
        const auto s = Schluessel(a[i]);
        if (s < erster) erster = s, posErster = static_cast<int>(i) + 1;
        if (s > letzter) letzter = s, posLetzter = static_cast<int>(i) + 1;
    }
    return true;
}

// Steps day by day in one direction until a working day is found. Once the
// candidate lies beyond the last (before the first) working day of the
// period the search gives up. A candidate on the far side of the whole
// period jumps to its nearest working day: every day in between is off, so
// only the repeated status line message is saved.
std::string ArbeitstagSchritte(Plandaten& pl, std::string_view anzeigedatum, bool vor) {
    Tagesdatum d;
    if (!Zerlegen(anzeigedatum, d)) {
        // Called for its status and message; the result is not needed, as the text cannot be
        // stepped.
        AnzeigedatumPruefen(pl, anzeigedatum);
        return {};
    }
    std::int64_t erster = 0, letzter = 0;
    int posErster = 0, posLetzter = 0;
    const bool periode = Grenzen(pl.tage, erster, letzter, posErster, posLetzter);
    for (;;) {
        // The step comes before the first test, so the given day itself is not the answer even if
        // it is a working day.
        vor ? Vorwaerts(d) : Rueckwaerts(d);
        const std::string text = Zusammensetzen(d);
        if (AnzeigedatumPruefen(pl, text)) return text;
        const auto s = Schluessel(d);
        // Comes after the test, so that the last (or first) working day itself can still be
        // returned. Without any working day the search ends after one step.
        if (!periode || (vor ? s >= letzter : s <= erster)) return {};
        // With a first working day 02.01.2025, a forward search from 10.12.2024 tests 11.12.2024,
        // finds it before the period and jumps straight to 02.01.2025.
        if (vor ? s < erster : s > letzter) {
            const std::string naechst = AnzeigedatumVon(pl, vor ? posErster : posLetzter);
            if (AnzeigedatumPruefen(pl, naechst)) return naechst;
            Zerlegen(naechst, d);  // a period out of date order: go on stepping from there
        }
    }
}

}  // namespace

// --- Tagestabellen -----------------------------------------------------------

void Tagestabellen::Anlegen() {
    // Emptied before reserving, so days from an earlier period cannot stay in front of the new
    // ones.
    Leeren();
    arbeitstage_.reserve(Kapazitaet);
    kalendertage_.reserve(Kapazitaet);
    kalenderposition_.reserve(Kapazitaet);
    arbeitstageVor_.reserve(Kapazitaet);
}

// Replaces the whole object by a new one, while Leeren clears the vectors and keeps their capacity
// for the next filling.
void Tagestabellen::Freigeben() { *this = Tagestabellen{}; }

void Tagestabellen::Leeren() {
    arbeitstage_.clear();
    kalendertage_.clear();
    kalenderposition_.clear();
    arbeitstageVor_.clear();
    // Empty tables count as ordered; TagAnhaengen can only take this back, so a flag stays false
    // until the next Leeren.
    arbeitstageGeordnet_ = kalendertageGeordnet_ = true;
}

void Tagestabellen::TagAnhaengen(std::int16_t kurzjahr, const vq::Kalendertag& tag) {
    const Tageseintrag e{kurzjahr, tag};
    if (!kalendertage_.empty() && Schluessel(e) < Schluessel(kalendertage_.back())) kalendertageGeordnet_ = false;
    // Taken before the day itself is added, so it counts the working days ahead of it. For working
    // day, day off, working day the entries are 0, 1, 1.
    arbeitstageVor_.push_back(AnzahlArbeitstage());
    kalendertage_.push_back(e);
    // TageArt 0 marks a working day; any other value leaves the day in the calendar table only.
    if (tag.TageArt == 0) {
        if (!arbeitstage_.empty() && Schluessel(e) < Schluessel(arbeitstage_.back())) arbeitstageGeordnet_ = false;
        arbeitstage_.push_back(e);
        // Runs after the calendar table has grown, so the count is this day's own 1-based
        // position. In the same three-day example the entries are 1 and 3.
        kalenderposition_.push_back(AnzahlKalendertage());
    }
}

int Tagestabellen::ArbeitstagSuchen(int kurzjahr, int monatTag) const {
    return Suchen(arbeitstage_, arbeitstageGeordnet_, kurzjahr, monatTag);
}

int Tagestabellen::KalendertagSuchen(int kurzjahr, int monatTag) const {
    return Suchen(kalendertage_, kalendertageGeordnet_, kurzjahr, monatTag);
}

// --- the operations ----------------------------------------------------------

std::string MonatsKuerzel(int monat) {
    static constexpr std::string_view namen[] = {"Jan."_cp, "Feb."_cp, "März"_cp, "Apr."_cp, "Mai"_cp,  "Juni"_cp,
                                                 "Juli"_cp, "Aug."_cp, "Sep."_cp, "Okt."_cp, "Nov."_cp, "Dez."_cp};
    if (monat < 1 || monat > 12) return {};
    return std::string(namen[monat - 1]);
}

bool SpeicherdatumPruefen(Plandaten& pl, std::string_view d) {
    // The size tests keep substr from throwing on short texts. The empty parts passed instead are
    // never read, since Pruefen rejects the length first.
    return Pruefen(pl, d, 8, d.size() >= 4 ? d.substr(2, 2) : std::string_view{},
                   d.size() >= 8 ? d.substr(4, 4) : std::string_view{});
}

bool AnzeigedatumPruefen(Plandaten& pl, std::string_view d) {
    // Leaves before the substr calls below, which could throw on a short text; Pruefen reports the
    // wrong length.
    if (d.size() != 10) return Pruefen(pl, d, 10, {}, {});
    // Day and month change places to match the table's order: "05.03.2024" gives "0305" and the
    // year "24".
    const std::string mt = std::string(d.substr(3, 2)) + std::string(d.substr(0, 2));
    return Pruefen(pl, d, 10, d.substr(8, 2), mt);
}

std::int16_t ArbeitstagnummerVon(Plandaten& pl, std::string_view datum) {
    return NummerVon(pl, datum, [&](int j, int mt) { return pl.tage.ArbeitstagSuchen(j, mt); });
}

std::int16_t KalendertagnummerVon(Plandaten& pl, std::string_view datum) {
    return NummerVon(pl, datum, [&](int j, int mt) { return pl.tage.KalendertagSuchen(j, mt); });
}

std::string KurzdatumVon(const Plandaten& pl, int n) {
    if (n < 1 || n > pl.tage.AnzahlArbeitstage()) return std::string(8, '*');
    const auto& e = pl.tage.Arbeitstag(n);
    // The schedule list writes thousands of these: no temporary texts.
    char text[40];
    // Pads with blanks, not zeros: Datum 305 with Kurzjahr 24 gives " 5. 3.24", as wide as the
    // eight asterisks above.
    std::snprintf(text, sizeof text, "%2d.%2d.%2d", e.Tag.Datum % 100, e.Tag.Datum / 100, e.Kurzjahr);
    return text;
}

std::string AnzeigedatumVon(const Plandaten& pl, int n) { return AnzeigedatumIn(pl.tage.Arbeitstagtabelle(), n); }

std::string SpeicherdatumVon(Plandaten& pl, int n) { return SpeicherdatumIn(pl, pl.tage.Arbeitstagtabelle(), n); }

std::string KalenderAnzeigedatumVon(const Plandaten& pl, int n) {
    return AnzeigedatumIn(pl.tage.Kalendertagtabelle(), n);
}

std::string KalenderSpeicherdatumVon(Plandaten& pl, int n) {
    return SpeicherdatumIn(pl, pl.tage.Kalendertagtabelle(), n);
}

std::string NaechsterArbeitstag(Plandaten& pl, std::string_view anzeigedatum) {
    return ArbeitstagSchritte(pl, anzeigedatum, true);
}

std::string VorigerArbeitstag(Plandaten& pl, std::string_view anzeigedatum) {
    return ArbeitstagSchritte(pl, anzeigedatum, false);
}

void AusserhalbMelden(Plandaten& pl) {
    pl.meldungen->Meldung(1, "Datum außerhalb Bearbeitungszeitraum"_cp);
    pl.Datumsstatus = DatumAusserhalb;
}

std::string VorgabeDatum(Plandaten& pl, std::int16_t nr, int art) {
    pl.Datumsstatus = DatumOk;
    for (const auto& v : pl.netz.DatumVorgaben) {
        // Any art other than 1 selects SpaetEnde. The stored text is returned as it is, also when
        // empty, with the status DatumOk.
        if (v.AktivitaetNr == nr) return art == 1 ? v.FruehAnfang : v.SpaetEnde;
        // Relies on DatumVorgaben rising by AktivitaetNr: once a greater number appears, nr cannot
        // follow.
        if (v.AktivitaetNr > nr) break;
    }
    AusserhalbMelden(pl);
    return {};
}

int ArbeitstagStill(const Tagestabellen& t, std::string_view d) {
    int j = 0, mt = 0;
    // Works on the tables alone, so neither a message nor Datumsstatus results; a malformed date
    // and a day that is not a working day both give 0.
    if (d.size() != 8 || !Zahlwert(d.substr(2, 2), j) || !Zahlwert(d.substr(4, 4), mt)) return 0;
    return t.ArbeitstagSuchen(j, mt);
}

std::string SpeicherdatumAus(const Zeitpunkt& z) {
    char puffer[16];
    // The remainders limit each part to its width, so for values from 0 up the text has exactly
    // eight digits: 5 March 2024 gives "20240305".
    std::snprintf(puffer, sizeof puffer, "%04d%02d%02d", z.jahr % 10000, z.monat % 100, z.tag % 100);
    return puffer;
}

std::chrono::sys_days KalenderdatumVon(const Tageseintrag& t) {
    namespace chr = std::chrono;
    // The result converts to a day count, which needs a month from 1 to 12; a day past the month's
    // end runs on into the next month.
    return chr::year_month_day{chr::year{KalenderjahrAusZiffern(t.Kurzjahr)},
                               chr::month{static_cast<unsigned>(t.Tag.Datum / 100 % 100)},
                               chr::day{static_cast<unsigned>(t.Tag.Datum % 100)}};
}

Wochennummer IsoWoche(const Tageseintrag& t) {
    namespace chr = std::chrono;
    const chr::sys_days tag = KalenderdatumVon(t);
    // An ISO week belongs to the year of its Thursday, so the date moves there first. Monday
    // 30.12.2024 moves 3 days to 02.01.2025.
    const auto donnerstag = tag + chr::days{4 - static_cast<int>(chr::weekday{tag}.iso_encoding())};
    const chr::year jahr = chr::year_month_day{donnerstag}.year();
    const chr::sys_days neujahr{jahr / chr::January / 1};
    // Full weeks since 1 January, plus 1: 02.01.2025 is 1 day on, so 1 / 7 + 1 = 1 and the result
    // is week 1 of 2025. Sunday 01.01.2023 goes back to 29.12.2022, 362 days on, and gives week 52
    // of 2022.
    return {static_cast<int>((donnerstag - neujahr).count() / 7 + 1), static_cast<int>(jahr)};
}

}  // namespace vq
