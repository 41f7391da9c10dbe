/*
 * Places each day of a calendar in a month table and turns the same placement into print text.
 * UebersichtPlaetze derives row and column block from the stored week and date; the screen helpers
 * add window offsets to such a place, while DruckrasterFuellen sorts the places into cells.
 * KalenderDruckzeilen then writes the cells quarter by quarter through Quartal.
 */
#include "kalender/kalenderuebersicht.hpp"

#include "gemeinsam/bildschirm.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::string_view Zeilenende = "\r\n";
constexpr std::string_view Wochentage = "Mo Di Mi Do Fr Sa So";

// Month heading line of each quarter, in two pieces as they line up with the months.
constexpr std::array<std::array<std::string_view, 2>, 4> QuartalsKoepfe = {{
    {"         Januar               ", "     Februar                    März"_cp},
    {"          April               ", "      Mai                       Juni"},
    {"          Juli                ", "     August                  September"},
    {"        Oktober               ", "    November                  Dezember"},
}};

void Quartal(std::string& aus, const Druckraster& raster, int quartal, const Druckeinstellung& e,
             const Drucksteuerung& s) {
    const std::string rand(static_cast<std::size_t>(e.rand), ' ');
    aus += Zeilenende;
    aus += rand;
    for (const std::string_view teil : QuartalsKoepfe[static_cast<std::size_t>(quartal)]) aus += teil;
    aus += Zeilenende;
    aus += rand + "  " + std::string(Wochentage) + "      " + std::string(Wochentage) + "      " +
           std::string(Wochentage) + std::string(Zeilenende);
    // Bold is a running state across cells, months and lines, so a sequence goes out only where it
    // changes. Each quarter starts with it off; the last cell, Sunday of row 6, stays empty even
    // when 31 days start on a Sunday (they end on a Tuesday), so a regular calendar also leaves it
    // off.
    bool fett = false;
    for (int reihe = 0; reihe < 6; ++reihe) {
        // Days line up with the weekday heading: the first month starts at 1 + 1 = 2 after the
        // margin, the second at 1 + 21 + 5 + 1 = 28, which is 2 + 20 + 6 in the heading.
        aus += rand + " ";
        for (int m = 0; m < 3; ++m) {
            if (m > 0) aus += "     ";
            for (const Druckzelle& z :
                 raster[static_cast<std::size_t>(quartal * 3 + m)][static_cast<std::size_t>(reihe)]) {
                if (z.tageArt != 0 && !fett) {
                    fett = true;
                    if (e.fettdruck) aus += s.fettEin;
                } else if (z.tageArt == 0 && fett) {
                    fett = false;
                    if (e.fettdruck) aus += s.fettAus;
                }
                aus += " " + z.text;
            }
        }
        aus += Zeilenende;
    }
}

}  // namespace

std::vector<Tagesplatz> UebersichtPlaetze(const Jahreskalender& k) {
    std::vector<Tagesplatz> plaetze;
    int basis = 0;
    for (int i = 1; i <= k.Anzahl; ++i) {
        const Kalendertag& t = k.Tage[static_cast<std::size_t>(i)];
        Tagesplatz p;
        p.monat = t.Datum / 100;
        p.tag = t.Datum % 100;
        // Needs the days in date order, as the first of a month sets the base for the days after
        // it. With the first in week 9 basis is 8, and a day of week 11 lands in row 3.
        if (p.tag == 1) basis = t.Woche - 1;
        p.reihe = t.Woche - basis;
        const int spalte = p.monat % 3 == 0 ? 3 : p.monat % 3;
        p.versatz = (spalte - 1) * 29;
        p.wochentag = t.Wochentag;
        p.tageArt = t.TageArt;
        plaetze.push_back(p);
    }
    return plaetze;
}

// Three columns per weekday: Monday at 1, Sunday at 19, a Sunday of the third block at 19 + 58 =
// 77.
int UebersichtSpalte(const Tagesplatz& p) { return 3 * p.wochentag - 2 + p.versatz; }

int UebersichtZeile(const Tagesplatz& p) {
    const bool zweitesQuartal = (p.monat >= 4 && p.monat <= 6) || p.monat >= 10;
    return p.reihe + 2 + (zweitesQuartal ? 10 : 0);
}

int UebersichtSeite(int monat) { return monat <= 6 ? 1 : 2; }

Druckraster DruckrasterFuellen(const Jahreskalender& k) {
    Druckraster raster{};
    for (const Tagesplatz& p : UebersichtPlaetze(k)) {
        // Keeps the three array indices below in range; cells never filled stay two blanks of kind
        // 0.
        if (p.monat < 1 || p.monat > 12 || p.reihe < 1 || p.reihe > 6 || p.wochentag < 1 || p.wochentag > 7) continue;
        Druckzelle& z = raster[static_cast<std::size_t>(p.monat - 1)][static_cast<std::size_t>(p.reihe - 1)]
                              [static_cast<std::size_t>(p.wochentag - 1)];
        z.text = RechtsBuendig(std::to_string(p.tag), 2);
        z.tageArt = p.tageArt;
    }
    return raster;
}

std::string KalenderDruckzeilen(const Druckraster& raster, std::string_view jahrText, const Druckeinstellung& e) {
    const Drucksteuerung s = SteuerzeichenFuer(e.variante);
    const std::string rand(static_cast<std::size_t>(e.rand), ' ');
    const std::string einzug(29, ' ');
    std::string aus = rand + einzug + "Kalenderjahr  " + std::string(jahrText) + std::string(Zeilenende);
    // 18 signs underline "Kalenderjahr", two blanks and a four-digit year.
    aus += rand + einzug + std::string(18, '=') + std::string(Zeilenende);
    for (int q = 0; q < 4; ++q) Quartal(aus, raster, q, e, s);
    aus += '\f';
    return aus;
}

}  // namespace vq
