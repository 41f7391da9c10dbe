/*
 * Builds the day table of a year, works out the dates of its holidays and proposes which of them
 * are days off in a country. Dates are month * 100 + day, so they compare in calendar order.
 * AuswahlVorschlagen combines the rule table, the laws by year and the places in the selection
 * into J/N switches, and AuswahlAnwenden writes these into the day table. The table must be built
 * first, because one holiday is derived from a weekday stored in it.
 */
#include "kalender/kern/feiertage.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "plattform/cp437.hpp"

namespace vq {

namespace {

// True when land is one of the blank-separated codes.
bool Unter(std::string_view land, std::string_view codes) {
    while (!codes.empty()) {
        // Without a further blank, find gives npos, and min cuts it to the rest of the list. Codes
        // are compared whole, so "A" is not found in "SAA".
        const std::size_t ende = std::min(codes.find(' '), codes.size());
        if (codes.substr(0, ende) == land) return true;
        codes.remove_prefix(std::min(ende + 1, codes.size()));
    }
    return false;
}

// Label, default and the codes that turn the default round.
struct Regel {
    std::string_view bezeichnung;
    char vorgabe;
    std::string_view jFuer;  // blank-separated codes
    // Checked after jFuer, so it wins if a code were in both.
    std::string_view nFuer;
};

// Indexed by the Feiertag value, like the dates and switches of a selection: a new entry needs the
// same position in all of them. The last four have no codes here and are turned on through Gesetze
// alone.
constexpr std::array<Regel, FeiertagAnzahl> Regeln = {{
    {"alle Samstage"_cp, 'J', "", ""},
    {"alle Sonntage"_cp, 'J', "", ""},
    {"Neujahr"_cp, 'J', "", ""},
    {"Hl. 3 Könige"_cp, 'N', "A BAY BW SAH", "CH"},
    {"Rosenmontag"_cp, 'N', "L", ""},
    {"Karfreitag"_cp, 'J', "", "A L"},
    {"1. Ostertag"_cp, 'J', "", ""},
    {"2. Ostertag"_cp, 'J', "", ""},
    {"Tag der Arbeit"_cp, 'J', "", ""},
    {"Christi Himmelfahrt"_cp, 'J', "", ""},
    {"1. Pfingsttag"_cp, 'J', "", ""},
    {"2. Pfingsttag"_cp, 'J', "", ""},
    {"Fronleichnam"_cp, 'N', "CH A BAY BW NRW RPF HES SAA", ""},
    {"Bundesfeier"_cp, 'N', "CH", ""},
    {"Mariä Himmelfahrt"_cp, 'N', "CH A L BAY SAA", ""},
    {"Nationalfeiertag"_cp, 'N', "A", ""},
    {"Nationalfeiertag"_cp, 'N', "L", ""},
    {"Tag der dt. Einheit"_cp, 'J', "", "CH A L"},
    {"Reformationstag"_cp, 'N', "MVP BRB SAH SAC TRG", ""},
    {"Allerheiligen"_cp, 'N', "CH A L BAY BW NRW RPF SAA", ""},
    {"Mariä Empfängnis"_cp, 'N', "CH A", ""},
    {"Buß- und Bettag"_cp, 'N', "SAC", ""},
    {"Heiligabend"_cp, 'J', "", ""},
    {"1. Weihnachtstag"_cp, 'J', "", ""},
    {"2. Weihnachtstag"_cp, 'J', "", ""},
    {"Sylvester"_cp, 'J', "", ""},
    {"Frauentag"_cp, 'N', "", ""},
    {"Tag der Befreiung"_cp, 'N', "", ""},
    {"Europatag"_cp, 'N', "", ""},
    {"Weltkindertag"_cp, 'N', "", ""},
}};

// The codes not treated as German; any other code, "D" included, is.
bool Alpenland(std::string_view land) { return Unter(land, "CH A L"); }

// A holiday a law made a day off for some codes, in the years ab to bis.
struct Gesetz {
    Feiertag feiertag;
    std::string_view codes;  // blank-separated; empty: every German code
    int ab, bis;
};

constexpr int Unbefristet = 9999;

constexpr std::array<Gesetz, 8> Gesetze = {{
    {Reformationstag, "", 2017, 2017},  // the 500th anniversary, in all of Germany
    {Reformationstag, "HB HH NDS SH", 2018, Unbefristet},
    {Frauentag, "BER", 2019, Unbefristet},
    {Frauentag, "MVP", 2023, Unbefristet},
    {Weltkindertag, "TRG", 2019, Unbefristet},
    {Europatag, "L", 2019, Unbefristet},
    {TagDerBefreiung, "BER", 2020, 2020},  // 75th and 80th anniversary
    {TagDerBefreiung, "BER", 2025, 2025},
}};

// Both end years count, and a law can only turn a day on. Empty codes need their own branch
// because Unter finds nothing in an empty list: Reformationstag 2017 holds for "BAY" but not for
// "A".
bool PerGesetzFrei(Feiertag f, std::string_view land, int jahr) {
    return std::any_of(Gesetze.begin(), Gesetze.end(), [&](const Gesetz& g) {
        const bool betroffen = g.codes.empty() ? !Alpenland(land) : Unter(land, g.codes);
        return g.feiertag == f && jahr >= g.ab && jahr <= g.bis && betroffen;
    });
}

// Holidays in the order they are marked (the weekends come first, apart).
constexpr std::array<Feiertag, 28> Markierfolge = {
    Neujahr,
    HeiligeDreiKoenige,
    Karfreitag,
    Rosenmontag,
    Ostersonntag,
    Ostermontag,
    ChristiHimmelfahrt,
    Pfingstsonntag,
    Pfingstmontag,
    Fronleichnam,
    TagDerArbeit,
    Reformationstag,
    Allerheiligen,
    Heiligabend,
    Weihnachtstag1,
    Weihnachtstag2,
    Sylvester,
    TagDerDeutschenEinheit,
    BussUndBettag,
    MariaeHimmelfahrt,
    MariaeEmpfaengnis,
    NationalfeiertagOesterreich,
    NationalfeiertagLuxemburg,
    Bundesfeier,
    Frauentag,
    TagDerBefreiung,
    Europatag,
    Weltkindertag,
};

// Row of a holiday from Bundesfeier on in the selection, 0 when the country has no place for it.
// Holidays may share a row only if no country gets both: row 10 is MariaeEmpfaengnis for CH, A and
// L, and BussUndBettag for the others.
int RechteZeile(Feiertag f, std::string_view land) {
    switch (f) {
        case Bundesfeier: return land == "CH" ? 6 : 0;
        case MariaeHimmelfahrt: return Unter(land, "CH L") ? 7 : 6;
        case NationalfeiertagOesterreich: return land == "A" ? 7 : 0;
        case NationalfeiertagLuxemburg: return land == "L" ? 6 : 0;
        case TagDerDeutschenEinheit: return Alpenland(land) ? 0 : 7;
        case Reformationstag: return 8;
        case Allerheiligen: return 9;
        case MariaeEmpfaengnis: return Alpenland(land) ? 10 : 0;
        case BussUndBettag: return Alpenland(land) ? 0 : 10;
        case Heiligabend: return 11;
        case Weihnachtstag1: return 12;
        case Weihnachtstag2: return 13;
        case Sylvester: return 14;
        case Frauentag: return Unter(land, "BER MVP") ? 15 : 0;
        case TagDerBefreiung: return land == "BER" ? 16 : 0;
        case Europatag: return land == "L" ? 15 : 0;
        case Weltkindertag: return land == "TRG" ? 15 : 0;
        default: return 0;
    }
}

// Day number within the year: 301 in 2024 gives 31 + 29 + 1 = 61.
int Jahrestag(std::int16_t datum, int jahr) {
    int n = datum % 100;
    for (int m = 1; m < datum / 100; ++m) n += Monatslaenge(m, jahr);
    return n;
}

std::int16_t DatumAusJahrestag(int n, int jahr) {
    // The way back: 61 in 2024 loses 31, then 29, and leaves 1 in month 3, so 301. The number must
    // lie within the year, since the months stop at 1 and 12 and nothing carries over into another
    // year.
    int m = 1;
    while (m < 12 && n > Monatslaenge(m, jahr)) n -= Monatslaenge(m++, jahr);
    return static_cast<std::int16_t>(m * 100 + n);
}

std::int16_t BussUndBettagDatum(const Jahreskalender& k, int jahr) {
    const int i = TagSuchen(k, 1225);
    const int w = i > 0 ? k.Tage[static_cast<std::size_t>(i)].Wochentag : 0;
    // Going back 32 days plus the weekday of 25 December always hits a Wednesday, from 16 to 22
    // November. In 2024 that weekday is 3, and 35 days back is 20 November.
    return DatumVerschieben(1225, -(32 + w), jahr);
}

}  // namespace

// Relies on ascending dates and stops at the first later one: 229 in a year of 365 days ends at
// 301. 0 can mean "not found" because the days start at index 1.
int TagSuchen(const Jahreskalender& k, std::int16_t datum, int ab) {
    for (int i = std::max(ab, 1); i <= k.Anzahl; ++i) {
        const std::int16_t d = k.Tage[static_cast<std::size_t>(i)].Datum;
        if (d == datum) return i;
        if (d > datum) return 0;
    }
    return 0;
}

int Monatslaenge(int monat, int jahr) {
    static constexpr std::array<int, 12> laengen = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat == 2 && SchaltjahrGregorianisch(jahr)) return 29;
    // The clamp keeps the index valid for a month outside 1..12; month 0 counts as January.
    return laengen[static_cast<std::size_t>(std::clamp(monat, 1, 12) - 1)];
}

// Gauss's Easter formula, with m and n as the corrections for the century. For 2024 m = 24, n = 5,
// d = 4 and e = 5, so 22 + 9 = 31 gives 331; for 2025 d + e = 29 passes the end of March and gives
// 420.
std::int16_t Osterdatum(int y) {
    const int c = y / 100;
    const int m = (15 + c - c / 3 - c / 4) % 30;
    const int n = (4 + c - c / 4) % 7;
    const int a = y % 19, b = y % 4, cc = y % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * cc + 6 * d + n) % 7;
    // The two exceptions of the formula: 26 April becomes the 19th, and 25 April the 18th when a >
    // 10. They must come before the general case.
    if (d == 29 && e == 6) return 419;
    if (d == 28 && e == 6 && a > 10) return 418;
    if (22 + d + e <= 31) return static_cast<std::int16_t>(300 + 22 + d + e);
    return static_cast<std::int16_t>(400 + d + e - 9);
}

// Goes through the day number, so month lengths and leap days are taken care of: 331 plus 39 in
// 2024 is day 130, which is 509. The result must stay in the same year.
std::int16_t DatumVerschieben(std::int16_t datum, int tage, int jahr) {
    return DatumAusJahrestag(Jahrestag(datum, jahr) + tage, jahr);
}

// 1 January 1900 was a Monday (1), and each year moves the weekday on by one, a leap year by two.
// For 2024: 124 + 30 = 154, remainder 0, so Monday. Years before 1900 are not covered.
int WochentagNeujahr(int jahr) {
    int schaltjahre = 0;
    for (int j = 1900; j < jahr; ++j) schaltjahre += SchaltjahrGregorianisch(j) ? 1 : 0;
    return ((jahr - 1900) + schaltjahre) % 7 + 1;
}

void TageAufbauen(Jahreskalender& k, int jahr) {
    int wochentag = WochentagNeujahr(jahr);
    int woche = 1;
    int n = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int t = 1; t <= Monatslaenge(m, jahr); ++t) {
            Kalendertag& tag = k.Tage[static_cast<std::size_t>(++n)];
            tag.Datum = static_cast<std::int16_t>(m * 100 + t);
            tag.Wochentag = static_cast<std::uint8_t>(wochentag);
            tag.TageArt = 0;
            tag.Woche = static_cast<std::int16_t>(woche);
            // Week 1 is the week of 1 January however short, and a new one starts each Monday, so
            // these are not ISO week numbers. A leap year starting on a Sunday reaches week 54.
            if (wochentag == 7) ++woche;
            wochentag = wochentag % 7 + 1;
        }
    }
    k.Anzahl = n;
}

std::string_view FeiertagBezeichnung(Feiertag f) { return Regeln[f].bezeichnung; }

Auswahlplatz FeiertagPlatz(Feiertag f, std::string_view land) {
    // Up to Fronleichnam the row follows from the enum value, the same for each country.
    if (f <= Fronleichnam) return {true, 6 + f};
    return {false, RechteZeile(f, land)};
}

std::vector<Feiertag> Bearbeitungsreihenfolge(std::string_view land) {
    std::vector<Feiertag> folge;
    for (int f = AlleSamstage; f <= Fronleichnam; ++f) folge.push_back(static_cast<Feiertag>(f));
    // The upper limit must reach the largest row RechteZeile gives; a holiday placed further down
    // would be left out. Row 0 is never visited, so holidays without a place are skipped.
    for (int zeile = 6; zeile <= 16; ++zeile)
        for (int f = Bundesfeier; f < FeiertagAnzahl; ++f)
            if (RechteZeile(static_cast<Feiertag>(f), land) == zeile) folge.push_back(static_cast<Feiertag>(f));
    return folge;
}

Feiertagsauswahl AuswahlVorschlagen(const Jahreskalender& k, int jahr, std::string_view land) {
    // "D" is in none of the code lists, so an unknown country gets the defaults and the law for
    // all of Germany.
    if (!LandBekannt(land)) land = "D";
    Feiertagsauswahl a;
    const std::int16_t ostern = Osterdatum(jahr);
    auto nachOstern = [&](int tage) { return DatumVerschieben(ostern, tage, jahr); };
    // In the order of the Feiertag values; the two weekend switches have no date and hold 0. The
    // movable days count from Easter Sunday.
    a.datum = {0,
               0,
               101,
               106,
               nachOstern(-48),
               nachOstern(-2),
               ostern,
               nachOstern(1),
               501,
               nachOstern(39),
               nachOstern(49),
               nachOstern(50),
               nachOstern(60),
               801,
               815,
               1026,
               623,
               1003,
               1031,
               1101,
               1208,
               BussUndBettagDatum(k, jahr),
               1224,
               1225,
               1226,
               1231,
               308,
               508,
               509,
               920};
    for (int f = 0; f < FeiertagAnzahl; ++f) {
        const Regel& r = Regeln[static_cast<std::size_t>(f)];
        // Each step overrides the one before: default, country lists, law, place. Frauentag for
        // "BER" in 2024 starts as N, the law makes it J, and row 15 lets it stand.
        char s = r.vorgabe;
        if (Unter(land, r.jFuer)) s = 'J';
        if (Unter(land, r.nFuer)) s = 'N';
        if (PerGesetzFrei(static_cast<Feiertag>(f), land, jahr)) s = 'J';
        // Has the last word: a holiday without a row for the country could not be switched by the
        // user, so it stays off. A code added to Gesetze therefore needs a row in RechteZeile too.
        if (FeiertagPlatz(static_cast<Feiertag>(f), land).zeile == 0) s = 'N';
        a.schalter[static_cast<std::size_t>(f)] = s;
    }
    return a;
}

std::string AuswahlDatumText(std::int16_t datum) {
    char text[16];
    std::snprintf(text, sizeof text, "(%2d.%2d.)", datum % 100, datum / 100);
    return text;
}

Markierung FeiertagMarkieren(Jahreskalender& k, std::int16_t datum) {
    for (int i = 1; i <= k.Anzahl; ++i) {
        Kalendertag& tag = k.Tage[static_cast<std::size_t>(i)];
        if (tag.Datum == datum) {
            tag.TageArt |= TageArtFeiertag;
            return Markierung::Markiert;
        }
        // A later date turns up first, so the date is missing from the table; running off the end,
        // as with an empty table, is reported differently.
        if (tag.Datum > datum) return Markierung::KeinGueltigerTag;
    }
    return Markierung::NachLetztemTag;
}

std::vector<std::int16_t> AuswahlAnwenden(Jahreskalender& k, const Feiertagsauswahl& a) {
    const bool samstage = a.schalter[AlleSamstage] == 'J';
    const bool sonntage = a.schalter[AlleSonntage] == 'J';
    for (int i = 1; i <= k.Anzahl; ++i) {
        Kalendertag& tag = k.Tage[static_cast<std::size_t>(i)];
        // Must run before the holidays: the assignment would wipe their bits, whereas
        // FeiertagMarkieren only adds one, so a holiday on a Sunday keeps both marks.
        if ((samstage && tag.Wochentag == 6) || (sonntage && tag.Wochentag == 7)) tag.TageArt = TageArtWochenende;
    }
    std::vector<std::int16_t> ungueltig;
    for (const Feiertag f : Markierfolge) {
        if (a.schalter[f] != 'J') continue;
        // Only dates missing between the days are handed back; one after the last day is passed
        // over silently.
        if (FeiertagMarkieren(k, a.datum[f]) == Markierung::KeinGueltigerTag) ungueltig.push_back(a.datum[f]);
    }
    return ungueltig;
}

void KalenderMitVorschlag(Jahreskalender& k, int jahr, std::string_view land) {
    TageAufbauen(k, jahr);
    k.JahrText = std::to_string(jahr);
    k.Jahr = static_cast<std::int16_t>(jahr);
    k.Land = std::string(land);
    // Needs the finished day table for the weekday of 25 December. The returned list can be
    // dropped, as the proposed dates all exist in a full year.
    AuswahlAnwenden(k, AuswahlVorschlagen(k, jahr, land));
    k.Gesichert = false;
}

}  // namespace vq
