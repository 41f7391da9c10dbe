/*
 * Settles which year two digits mean and checks a calendar file against the Gregorian calendar
 * computed here. KalenderdateiMangel tests the size first, has KalenderdateiTage decode the
 * records, then walks the year day by day. It returns at the first difference, so a file with
 * several wrong days reports only one.
 */
#include "basis/kalenderdatei.hpp"

#include <cstdint>
#include <vector>

namespace vq {

namespace {

int Monatslaenge(int monat, int jahr) {
    static constexpr int laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && SchaltjahrGregorianisch(jahr) ? 29 : laengen[monat - 1];
}

// 1 Monday .. 7 Sunday (Gregorian calendar).
int Wochentag(int jahr, int monat, int tag) {
    static constexpr int versatz[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that a leap day takes effect only from
    // March. For 1 January 1995 the sum is 1994 + 498 - 19 + 4 + 0 + 1 = 2478, which leaves 0 for
    // Sunday and becomes 7 below.
    if (monat < 3) --jahr;
    const int sonntagNull = (jahr + jahr / 4 - jahr / 100 + jahr / 400 + versatz[monat - 1] + tag) % 7;
    return (sonntagNull + 6) % 7 + 1;
}

std::string Abweichung(int tag, const char* feld, int gelesen, int erwartet) {
    return "Tag " + std::to_string(tag) + ": " + feld + " " + std::to_string(gelesen) + " statt " +
           std::to_string(erwartet);
}

}  // namespace

int KalenderjahrAusZiffern(int kurzjahr) { return kurzjahr < 50 ? 2000 + kurzjahr : 1900 + kurzjahr; }

bool KalenderjahrErlaubt(int jahr) { return jahr >= ErstesKalenderjahr && jahr <= LetztesKalenderjahr; }

std::string JahrtextErgaenzen(std::string_view text) {
    if (text.size() != 2) return std::string(text);
    return (text < "50" ? "20" : "19") + std::string(text);
}

bool SchaltjahrGregorianisch(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

std::string KalenderdateiMangel(std::string_view bytes, int jahr) {
    if (bytes.empty()) return "ist leer";
    const int tage = SchaltjahrGregorianisch(jahr) ? 366 : 365;
    // The exact size also guarantees the loop below a record for each day, since the cap of 732 in
    // KalenderdateiTage exceeds 366.
    if (bytes.size() != static_cast<std::size_t>(tage) * KalendertagGroesse)
        return "hat " + std::to_string(bytes.size()) + " Bytes statt " + std::to_string(tage * KalendertagGroesse) +
               " (" + std::to_string(tage) + " Tage des Jahres " + std::to_string(jahr) + ")";
    const std::vector<Kalendertag> saetze = KalenderdateiTage(bytes);
    int nummer = 0, woche = 1;
    for (int monat = 1; monat <= 12; ++monat) {
        for (int tag = 1; tag <= Monatslaenge(monat, jahr); ++tag) {
            const Kalendertag& satz = saetze[static_cast<std::size_t>(nummer++)];
            const int wochentag = Wochentag(jahr, monat, tag);
            const int gelesenesDatum = satz.Datum, gelesenerTag = satz.Wochentag;
            const int art = satz.TageArt, geleseneWoche = satz.Woche;
            if (gelesenesDatum != monat * 100 + tag)
                return Abweichung(nummer, "Datum", gelesenesDatum, monat * 100 + tag);
            if (gelesenerTag != wochentag) return Abweichung(nummer, "Wochentag", gelesenerTag, wochentag);
            if (art > 7) return "Tag " + std::to_string(nummer) + ": unbekannte Tagesart " + std::to_string(art);
            if (geleseneWoche != woche) return Abweichung(nummer, "Woche", geleseneWoche, woche);
            // The row changes after Sunday, so a year starting on one has a first row of a single
            // day and, with 366 days, reaches row 54.
            if (wochentag == 7) ++woche;
        }
    }
    return "";
}

}  // namespace vq
