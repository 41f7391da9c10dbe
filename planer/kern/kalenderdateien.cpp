/*
 * Finds the directory of a country's calendar files and fills the day tables from one file per
 * year. KalenderverzeichnisBestimmen has to run before KalenderjahreLesen, since the file names
 * are built from the directory it sets. Reading stops at the first year that cannot be used and
 * tells the caller which one and why.
 */
#include "planer/kern/kalenderdateien.hpp"

#include <cerrno>

#include "basis/kalenderdatei.hpp"
#include "basis/kalenderordner.hpp"
#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/dateien.hpp"

namespace vq {

void KalenderTabellenAnlegen(Plandaten& pl) { pl.tage.Anlegen(); }

void KalenderTabellenFreigeben(Plandaten& pl) { pl.tage.Freigeben(); }

void KalenderverzeichnisBestimmen(Plandaten& pl) {
    const std::string land = LinksBuendig(pl.LandVorgabe, 3);
    auto& konf = pl.konfiguration;
    // The calendar tool builds the directory by the same rule, so that it
    // writes where the planner reads.
    pl.Kalenderverzeichnis = KalenderordnerFuerLand(konf.KALDIR, land);
    if (LandHatKalenderordner(land)) konf.AktuellesLand = land;
    if (land == "   ") konf.AktuellesLand = pl.StandardLand;
}

std::string ProjektKalenderdatei(const Plandaten& pl, std::string_view jahr4) {
    return KalenderdateiName(pl.Kalenderverzeichnis, jahr4).substr(0, 92);
}

// The tables are emptied first, and years read before a failure stay in them; only Fertig means
// that the whole range was gone through. The upper bound is compared as text, which orders years
// correctly while both have four digits.
Jahrladen KalenderjahreLesen(Plandaten& pl, int von, const std::string& bis, std::string& problem, std::string& grund) {
    pl.tage.Leeren();
    for (int jahr = von; std::to_string(jahr) <= bis; ++jahr) {
        const std::string text = std::to_string(jahr);
        const std::string ziffern = text.size() >= 4 ? text.substr(2, 2) : std::string();
        if (!NurZiffern(ziffern)) {
            problem = text;
            return Jahrladen::JahrFalsch;
        }
        const auto kurzjahr = static_cast<std::int16_t>(std::stoi(ziffern));
        const std::string name = ProjektKalenderdatei(pl, text);
        std::string inhalt;
        int fehler = 0;
        problem = name;
        if (!DateiLesen(name, inhalt, &fehler, KalenderdateiHoechstgroesse)) {
            // A file that does not exist is kept apart from one that cannot be read, because its
            // year is also noted in FehlendesKalenderjahr.
            if (fehler != ENOENT) {
                grund = FehlerText(fehler);
                return Jahrladen::Unlesbar;
            }
            pl.FehlendesKalenderjahr = text;
            return Jahrladen::DateiFehlt;
        }
        grund = KalenderdateiMangel(inhalt, KalenderjahrAusZiffern(kurzjahr));
        if (!grund.empty()) return Jahrladen::Beschaedigt;
        for (const Kalendertag& tag : KalenderdateiTage(inhalt)) {
            // Full tables are no error here: the remaining days are dropped and the result is
            // still Fertig. Five years with one leap day take 1826 of the 2000 places, so a sixth
            // gets its first 174 days.
            if (!pl.tage.Platz()) break;
            pl.tage.TagAnhaengen(kurzjahr, tag);
        }
    }
    return Jahrladen::Fertig;
}

}  // namespace vq
