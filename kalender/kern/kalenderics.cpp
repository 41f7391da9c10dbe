/*
 * Turns the days off of one year into iCalendar text, sent to a stream or a file. IcsAusfuehren
 * checks the arguments, then TageLesen fetches the days, from the saved calendar file or, failing
 * that, from a calendar built on the spot. FreieTageIcs makes one event of each day whose TageArt
 * is not 0. The names come from the country's proposal, computed afresh for the year, even where
 * the days come from a file.
 */
#include "kalender/kern/kalenderics.hpp"

#include <cstdio>
#include <ctime>
#include <map>
#include <ostream>

#include "basis/icalendar.hpp"
#include "basis/kalenderdatei.hpp"
#include "basis/kalenderordner.hpp"
#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "kalender/kern/feiertage.hpp"
#include "kalender/kern/jahreskalender.hpp"
#include "kalender/kern/jahrtext.hpp"
#include "kalender/kern/ohnedialog.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

constexpr const char* Aufruf = "Aufruf: vq-kal --ics LAND JAHR [-o DATEI]";

// The date is month * 100 + day, so zero-padding to four digits gives MMDD: 2024 and 106 become
// "20240106". The remainders limit the number of digits, so the buffer is large enough.
std::string Kompakt(int jahr, int datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%04d", jahr % 10000, datum % 10000);
    return text;
}

// The holidays the country's proposal names, by date.
std::map<int, std::string> Feiertagsnamen(int jahr, const std::string& land) {
    Jahreskalender k;
    TageAufbauen(k, jahr);
    const Feiertagsauswahl a = AuswahlVorschlagen(k, jahr, land);
    std::map<int, std::string> namen;
    // Starting at Neujahr passes over the two weekend switches, whose date is 0. emplace keeps the
    // first name for a date, so the order of the enum decides when two holidays coincide: on 1 May
    // 2008, also Ascension Day, TagDerArbeit wins if both are switched on.
    for (int f = Neujahr; f < FeiertagAnzahl; ++f)
        if (a.schalter[static_cast<std::size_t>(f)] == 'J')
            namen.emplace(a.datum[static_cast<std::size_t>(f)],
                          Cp437ZuUtf8(FeiertagBezeichnung(static_cast<Feiertag>(f))));
    return namen;
}

// The days of the year: its file in the workspace, else the proposal.
bool TageLesen(const std::string& land, int jahr, std::vector<Kalendertag>& tage, std::ostream& fehler) {
    std::string system, grund;
    if (KonfigurationsdateiLesen(system, grund)) {
        Konfiguration konf;
        KonfigurationAuswerten(konf, system, false);
        const std::string name = KalenderdateiName(KalenderordnerFuerLand(konf.KALDIR, land), std::to_string(jahr));
        std::string bytes;
        int code = 0;
        // Only a file that does not exist leads on to the proposal. One that exists but cannot be
        // read or fails the check ends the export, so a damaged calendar is not silently replaced
        // by proposed days.
        if (DateiExistiert(name)) {
            if (!DateiLesen(name, bytes, &code, KalenderdateiHoechstgroesse)) {
                fehler << "vq-kal: " << Cp437ZuUtf8(NativerPfad(name))
                       << " kann nicht gelesen werden: " << Cp437ZuUtf8(FehlerText(code)) << '\n';
                return false;
            }
            // The check must come before KalenderdateiTage, which is given the raw bytes and whose
            // result is used without a further test.
            if (const std::string mangel = KalenderdateiMangel(bytes, jahr); !mangel.empty()) {
                fehler << "vq-kal: " << Cp437ZuUtf8(NativerPfad(name)) << " " << Cp437ZuUtf8(mangel) << '\n';
                return false;
            }
            tage = KalenderdateiTage(bytes);
            return true;
        }
        fehler << "vq-kal: keine Kalender-Datei " << Cp437ZuUtf8(NativerPfad(name))
               << ": die vorgeschlagenen Feiertage von " << land << '\n';
    }
    Jahreskalender k;
    KalenderMitVorschlag(k, jahr, land);
    // The calendar counts its days from 1 and record 0 is scratch, so the copy starts at Tage[1];
    // in the vector 1 January has index 0.
    tage.assign(&k.Tage[1], &k.Tage[1] + k.Anzahl);
    return true;
}

}  // namespace

std::string FreieTageIcs(const std::vector<Kalendertag>& tage, int jahr, const std::string& land,
                         const std::string& stempel) {
    const std::map<int, std::string> namen = Feiertagsnamen(jahr, land);
    std::vector<Ganztagstermin> termine;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        const Kalendertag& t = tage[i];
        if (t.TageArt == 0) continue;
        Ganztagstermin e;
        e.beginn = Kompakt(jahr, t.Datum);
        e.uid = "vq-kal-" + land + "-" + e.beginn + "@vq-kal";
        // An all-day event in iCalendar ends on the day after it, which is not part of it. The
        // next record supplies that date, so month ends need no arithmetic: 131 in 2024 is
        // followed by 201, giving "20240201". The last record ends on 1 January of the next year.
        // This relies on tage holding the days in order without gaps.
        e.endeNach = i + 1 < tage.size() ? Kompakt(jahr, tage[i + 1].Datum) : Kompakt(jahr + 1, 101);
        const auto name = namen.find(t.Datum);
        // A holiday name needs both the Feiertag bit and a proposed holiday on that date. A day
        // marked as a holiday that the proposal does not know gets the name of its kind, and so
        // does a proposed date whose bit is not set.
        e.titel =
            (t.TageArt & TageArtFeiertag) && name != namen.end() ? name->second : Cp437ZuUtf8(TageArtName(t.TageArt));
        e.kategorien.push_back(Cp437ZuUtf8(TageArtName(t.TageArt)));
        termine.push_back(std::move(e));
    }
    return IcalendarSchreiben("Kalender " + land + " " + std::to_string(jahr), termine, stempel);
}

int IcsAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
    // Two arguments or four are accepted, four only with "-o" in third place; the size is tested
    // first, so args[2] exists when it is compared.
    const bool mitDatei = args.size() == 4 && args[2] == "-o";
    if (args.size() != 2 && !mitDatei) {
        fehler << Aufruf << '\n';
        return 2;
    }
    std::string land;
    if (!LandAusParameter(args[0], land, fehler)) return 2;
    std::int16_t jahr = 0;
    // The message quotes the argument as typed, not the completed text that was checked. The
    // returned view does not point into that temporary text, so it can still be used in the body.
    if (const std::string_view mangel = JahrtextFehler(JahrtextErgaenzen(args[1]), jahr); !mangel.empty()) {
        fehler << "vq-kal: " << mangel << ": \"" << args[1] << "\"\n";
        return 2;
    }
    std::vector<Kalendertag> tage;
    if (!TageLesen(land, jahr, tage, fehler)) return 1;
    const std::string text = FreieTageIcs(tage, jahr, land, IcalZeitstempel(std::time(nullptr)));
    if (mitDatei) {
        int code = 0;
        if (DateiSchreibenSicher(args[3], text, &code)) return 0;
        fehler << "vq-kal: " << Cp437ZuUtf8(NativerPfad(args[3]))
               << " konnte nicht geschrieben werden: " << Cp437ZuUtf8(FehlerText(code)) << '\n';
        return 1;
    }
    // Flushing before the stream is tested lets a write error that shows only on output reach the
    // exit code.
    aus << text << std::flush;
    return aus ? 0 : 1;
}

}  // namespace vq
