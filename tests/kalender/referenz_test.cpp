// The tool's calendars against the independent reference of
// kalenderreferenz.hpp: every year 1900..2100, every country and state code
// (and an unknown one), day by day and byte by byte; by the library, by the
// script mode and by the menu command "Neu".
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "basis/kalenderdatei.hpp"
#include "kalender/kern/feiertage.hpp"
#include "kalender/kern/ohnedialog.hpp"
#include "plattform/cp437.hpp"
#include "tests/kalender/kalenderfixture.hpp"
#include "tests/kalender/kalenderreferenz.hpp"

using namespace vq;
namespace ref = vq::test::referenz;

namespace {

// The range takes in 1900 and 2100, which divide by four but have no 29 February, and 2000, which
// has one, so the century rule is tried from both sides.
constexpr int ErstesJahr = 1900;
constexpr int LetztesJahr = 2100;

// The 20 codes and one outside the list, which counts as D.
std::vector<std::string> AlleCodes() {
    // Copied from the reference's own list, so a code added there is tested here as well.
    std::vector<std::string> codes(ref::Laender.begin(), ref::Laender.end());
    codes.push_back("XY");
    return codes;
}

// Stops a comparison loop from flooding the log once something is wrong.
struct Fehlerzaehler {
    // Counts single differences. The loops ask Genug() only before the next day or year, so the
    // count can pass 20: at 19, a day with four wrong fields ends at 23.
    int anzahl = 0;
    bool Genug() const { return anzahl >= 20; }
};

// Compares the days held with the reference; one failure per differing field.
void TageVergleichen(const std::string& wer, int jahr, const Kalendertag* tage, int anzahl,
                     const std::vector<ref::Tag>& soll, Fehlerzaehler& z) {
    // A wrong count is reported once and ends the comparison, because the loop below indexes soll
    // by i and would read past its end if the tool held more days.
    if (anzahl != static_cast<int>(soll.size())) {
        ADD_FAILURE() << wer << " " << jahr << ": " << anzahl << " Tage, Referenz " << soll.size();
        ++z.anzahl;
        return;
    }
    for (int i = 0; i < anzahl && !z.Genug(); ++i) {
        const Kalendertag& t = tage[i];
        const ref::Tag& r = soll[static_cast<std::size_t>(i)];
        // Putting the four fields into one table as int lets a single loop compare them and name
        // the differing one in the message.
        const struct {
            const char* feld;
            int ist, soll;
        } felder[] = {{"Datum", t.Datum, r.datum},
                      {"Wochentag", t.Wochentag, r.wochentag},
                      {"TageArt", t.TageArt, r.tageArt},
                      {"Woche", t.Woche, r.woche}};
        for (const auto& f : felder) {
            if (f.ist == f.soll) continue;
            // The date comes from the reference, so the message names the right day even when
            // Datum is the field that differs. i counts from 0, the printed day from 1.
            ADD_FAILURE() << wer << ", " << ref::DatumText(jahr, r.datum) << " (Tag " << i + 1 << "): " << f.feld
                          << " Programm " << f.ist << ", Referenz " << f.soll;
            ++z.anzahl;
        }
    }
}

// First differing byte of two files, for the message.
std::string ErsterUnterschied(const std::string& ist, const std::string& soll) {
    // Ends at the first difference or at the end of the shorter string; for equal strings it is
    // their length.
    std::size_t i = 0;
    while (i < ist.size() && i < soll.size() && ist[i] == soll[i]) ++i;
    std::ostringstream s;
    // A record has six bytes, so index 13 is reported as Satz 3, Byte 1: records count from 1, the
    // bytes within one from 0.
    s << "Länge " << ist.size() << "/" << soll.size() << ", erstes abweichendes Byte " << i << " (Satz " << i / 6 + 1
      << ", Byte " << i % 6 << ")";
    return s.str();
}

}  // namespace

// The reference itself against the calendar of the standard library and the
// dates the rules name, so that a fault on both sides cannot pass unseen.
TEST(KalenderReferenz, StimmtMitStandardkalenderUndBekanntenDaten) {
    using namespace std::chrono;
    for (int jahr = ErstesJahr; jahr <= LetztesJahr; ++jahr) {
        const sys_days neujahr{year{jahr} / 1 / 1};
        // The distance between two New Year's Days is the length of the year: 366 for 2000, 365
        // for 1900. A wrong length stops the test before the day loop relies on it.
        ASSERT_EQ(ref::Jahreslaenge(jahr), (sys_days{year{jahr + 1} / 1 / 1} - neujahr).count()) << jahr;
        // n is the offset from 1 January, so 0 is that day itself and 31 is 1 February.
        for (int n = 0; n < ref::Jahreslaenge(jahr); ++n) {
            const year_month_day ymd{neujahr + days{n}};
            // Dates are packed as month times 100 plus day: 25 December is 1225.
            ASSERT_EQ(ref::MonatTag(jahr, n), static_cast<int>(unsigned(ymd.month()) * 100 + unsigned(ymd.day())))
                << jahr << " Tag " << n;
            // ISO numbering, Monday 1 to Sunday 7.
            ASSERT_EQ(ref::Wochentag(jahr, n), static_cast<int>(weekday{neujahr + days{n}}.iso_encoding()))
                << jahr << " Tag " << n;
        }
        const int buss = ref::MonatTag(jahr, ref::BussUndBettag(jahr));
        // A Wednesday before 23 November can fall on the 16th at the earliest and the 22nd at the
        // latest.
        ASSERT_TRUE(buss >= 1116 && buss <= 1122) << jahr;
        // Christmas Day less its weekday number is a Sunday, and 32 days before that, four weeks
        // and four days, is a Wednesday. With Christmas on a Sunday the distance is 39 and leads
        // to 16 November; on a Monday it is 33 and leads to 22 November.
        ASSERT_EQ(ref::Jahrestag(jahr, 12, 25) - ref::BussUndBettag(jahr),
                  32 + ref::Wochentag(jahr, ref::Jahrestag(jahr, 12, 25)))
            << jahr;
    }
    // Known Easter dates, among them 1954, 1981 and 2049, where the plain Gauss formula comes out
    // a week late and needs its exception rules.
    const struct {
        int jahr, ostern;
    } ostern[] = {{1995, 416}, {1981, 419}, {1954, 418}, {2049, 418},
                  {2022, 417}, {2044, 417}, {2000, 423}, {2008, 323}};
    for (const auto& o : ostern) EXPECT_EQ(ref::MonatTag(o.jahr, ref::Ostern(o.jahr)), o.ostern) << o.jahr;
    // Rosenmontag is 48 days before Easter, which is 17 April in both years. In the leap year 2044
    // that is day 108 less 48, day 60 or 29 February; in 2022 it is day 107 less 48, day 59 or 28
    // February.
    EXPECT_EQ(ref::SchalterDatum(ref::Schalterliste[4], 2044), 229);  // Rosenmontag
    EXPECT_EQ(ref::SchalterDatum(ref::Schalterliste[4], 2022), 228);
    const std::vector<ref::Tag> k1995 = ref::Kalender(1995, "D");
    // 1 January 1995 was a Sunday. The Monday after it already opens week 2 and the year ends in
    // week 53, so these are not ISO weeks, which would start week 1 on that Monday.
    EXPECT_EQ(k1995[0].wochentag, 7);
    EXPECT_EQ(k1995[0].tageArt, 3);
    EXPECT_EQ(k1995[1].woche, 2);
    EXPECT_EQ(k1995.back().woche, 53);
    // 365 days of six bytes each, with nothing before or after them.
    EXPECT_EQ(ref::Dateiinhalt(k1995).size(), 2190u);
    // An unknown code gets the whole row of proposals of D, not an empty one.
    EXPECT_EQ(ref::Vorschlaege("XY", 2017), ref::Vorschlaege("D", 2017));
    EXPECT_EQ(ref::Vorschlaege("XY", 2027), ref::Vorschlaege("D", 2027));
    // Some proposals depend on country and year together: switch 18 is on for BAY in 2017 but off
    // in 2018, and off for CH even in 2017. Switch 27 is on for BER in 2025, but off a year later
    // and off for D in 2025.
    EXPECT_EQ(ref::Vorschlaege("BAY", 2017)[18], 'J');
    EXPECT_EQ(ref::Vorschlaege("BAY", 2018)[18], 'N');
    EXPECT_EQ(ref::Vorschlaege("CH", 2017)[18], 'N');
    EXPECT_EQ(ref::Vorschlaege("BER", 2025)[27], 'J');
    EXPECT_EQ(ref::Vorschlaege("BER", 2026)[27], 'N');
    EXPECT_EQ(ref::Vorschlaege("D", 2025)[27], 'N');
}

TEST(KalenderReferenz, OsterdatumJedesJahr) {
    for (int jahr = ErstesJahr; jahr <= LetztesJahr; ++jahr)
        EXPECT_EQ(Osterdatum(jahr), ref::MonatTag(jahr, ref::Ostern(jahr))) << "Ostersonntag " << jahr;
}

// The proposal of the selection screen: every switch's date, whether it is
// shown for the country, and its J or N.
TEST(KalenderReferenz, VorschlagJedesJahrJedesLand) {
    // The index i must mean the same holiday in the tool's enum and in the reference's list.
    // Everything below relies on that, so a name out of order stops the test. The reference's
    // names are converted because the tool holds its own in code page 437.
    for (std::size_t i = 0; i < ref::Schalterliste.size(); ++i)
        ASSERT_EQ(FeiertagBezeichnung(static_cast<Feiertag>(i)), Utf8ZuCp437(ref::Schalterliste[i].bezeichnung)) << i;
    // One counter serves all codes: once it is full, the year loop of each later code ends before
    // its first round.
    Fehlerzaehler z;
    for (const std::string& land : AlleCodes()) {
        for (int jahr = ErstesJahr; jahr <= LetztesJahr && !z.Genug(); ++jahr) {
            Jahreskalender k;
            // The days of the year are laid out first, because the proposal is made from this
            // calendar.
            TageAufbauen(k, jahr);
            const Feiertagsauswahl a = AuswahlVorschlagen(k, jahr, land);
            for (std::size_t i = 0; i < ref::Schalterliste.size(); ++i) {
                const ref::Schalter& s = ref::Schalterliste[i];
                // The reference's date does not depend on the country, so it is compared even for
                // a switch the country does not show.
                const int sollDatum = ref::SchalterDatum(s, jahr);
                const char sollSchalter = ref::Vorschlag(i, land, jahr);
                if (a.datum[i] != sollDatum) {
                    ADD_FAILURE() << land << " " << jahr << ", " << s.bezeichnung << ": Datum Programm " << a.datum[i]
                                  << ", Referenz " << sollDatum;
                    ++z.anzahl;
                }
                // Row 0 means that the switch has no place on the screen for this country. The
                // year plays no part here, so one wrong place is counted again for each year and
                // soon fills the counter.
                const bool gezeigt = FeiertagPlatz(static_cast<Feiertag>(i), land).zeile != 0;
                if (gezeigt != ref::Gezeigt(s, land)) {
                    // Reached only when the two differ, so the reference's value is the opposite
                    // of the tool's.
                    ADD_FAILURE() << land << ", " << s.bezeichnung << ": gezeigt Programm " << gezeigt << ", Referenz "
                                  << !gezeigt;
                    ++z.anzahl;
                }
                if (a.schalter[i] != sollSchalter) {
                    ADD_FAILURE() << land << " " << jahr << ", " << s.bezeichnung << ": Schalter Programm "
                                  << a.schalter[i] << ", Referenz " << sollSchalter;
                    ++z.anzahl;
                }
            }
        }
    }
}

// The whole build with the proposal, and the bytes of its file.
TEST(KalenderReferenz, KalenderUndDateiJedesJahrJedesLand) {
    Fehlerzaehler z;
    for (const std::string& land : AlleCodes()) {
        for (int jahr = ErstesJahr; jahr <= LetztesJahr && !z.Genug(); ++jahr) {
            Jahreskalender k;
            KalenderMitVorschlag(k, jahr, land);
            const std::vector<ref::Tag> soll = ref::Kalender(jahr, land);
            // The tool's first day is Tage[1], the reference's is element 0; passing the address
            // of Tage[1] lines the two up.
            TageVergleichen(land, jahr, &k.Tage[1], k.Anzahl, soll, z);
            // Built from the same days, so bytes that differ while the fields above agree point to
            // the encoding and not to the calendar.
            const std::string bytes = KalenderdateiBytes(&k.Tage[1], k.Anzahl);
            const std::string sollBytes = ref::Dateiinhalt(soll);
            if (bytes != sollBytes) {
                ADD_FAILURE() << land << " " << jahr << ": Dateiinhalt weicht ab, "
                              << ErsterUnterschied(bytes, sollBytes);
                ++z.anzahl;
            }
            // The directory goes before the name unchanged, its final backslash included.
            EXPECT_EQ(KalenderdateiName("C:\\KAL\\", k.JahrText), "C:\\KAL\\" + ref::Dateiname(jahr))
                << land << " " << jahr;
            EXPECT_EQ(k.Jahr, jahr);
            // A calendar just built counts as unsaved until its file is written.
            EXPECT_FALSE(k.Gesichert);
        }
    }
}

// Switches as the user may set them: every holiday on, every one off, and
// every other one, so each date rule is marked or left alone at least once.
TEST(KalenderReferenz, GeaenderteSchalterJedesJahr) {
    std::array<char, 30> alleJ{}, alleN{}, gerade{}, ungerade{};
    for (std::size_t i = 0; i < 30; ++i) {
        alleJ[i] = 'J';
        alleN[i] = 'N';
        // The two alternating patterns are opposites, so between them each holiday is once on and
        // once off while its neighbours are the other way round.
        gerade[i] = i % 2 == 0 ? 'J' : 'N';
        ungerade[i] = i % 2 == 0 ? 'N' : 'J';
    }
    Fehlerzaehler z;
    for (const auto* muster : {&alleJ, &alleN, &gerade, &ungerade}) {
        for (int jahr = ErstesJahr; jahr <= LetztesJahr && !z.Genug(); ++jahr) {
            Jahreskalender k;
            TageAufbauen(k, jahr);
            // Only the dates of this proposal are kept. They are the same for each country, so D
            // will do.
            Feiertagsauswahl a = AuswahlVorschlagen(k, jahr, "D");
            a.schalter = *muster;
            // The returned list must be empty, because dates taken from the proposal all exist in
            // that year.
            const std::vector<std::int16_t> ungueltig = AuswahlAnwenden(k, a);
            EXPECT_TRUE(ungueltig.empty()) << jahr << ": " << ungueltig.size() << " ungültige Daten";
            // The 30 letters of the pattern go into the message, so a failure shows which switches
            // were set.
            TageVergleichen("Schalter " + std::string(muster->begin(), muster->end()), jahr, &k.Tage[1], k.Anzahl,
                            ref::Kalender(jahr, *muster), z);
        }
    }
}

// The script mode writes the files of a year range; each file as the
// reference's, one line per file on the output.
TEST(KalenderReferenz, OhneDialogSchreibtDateienWieReferenz) {
    // Held until the end of the test, because the files are written and read by relative paths.
    const test::Arbeitsverzeichnis wd;
    struct Fall {
        std::string land;
        int von, bis;
    };
    std::vector<Fall> faelle;
    for (std::size_t i = 0; i < ref::Laender.size(); ++i) {
        // Ranges of five years that follow one another without a gap: the first code gets offsets
        // 0 to 4, the second 5 to 9.
        const int von = ErstesKalenderjahr + static_cast<int>(i) * 5;  // spread over the years a file can hold
        faelle.push_back({std::string(ref::Laender[i]), von, von + 4});
    }
    // The edges of the range: a long run up to the last year, then a run whose first and last year
    // are the same.
    faelle.push_back({"SAC", 2001, LetztesKalenderjahr});
    faelle.push_back({"A", ErstesKalenderjahr, ErstesKalenderjahr});
    for (const Fall& f : faelle) {
        // File names depend on the year alone, so each case gets its own directory; otherwise SAC
        // and A could overwrite files of the codes that share their years.
        const std::string verzeichnis = "kal_" + f.land + "_" + std::to_string(f.von);
        std::ostringstream aus, fehler;
        // Years are passed as text, as on a command line. A failed run stops the test, since there
        // would be no files to compare.
        ASSERT_EQ(
            OhneDialogAusfuehren({f.land, verzeichnis, std::to_string(f.von), std::to_string(f.bis)}, aus, fehler), 0)
            << f.land << " " << f.von << ".." << f.bis << ": " << fehler.str();
        std::istringstream zeilen(aus.str());
        for (int jahr = f.von; jahr <= f.bis; ++jahr) {
            const std::string name = verzeichnis + "/" + ref::Dateiname(jahr);
            std::string zeile;
            // Lines are taken in step with the years, so a file reported out of order fails as
            // well.
            std::getline(zeilen, zeile);
            EXPECT_EQ(zeile, name) << f.land << " " << jahr;
            std::string inhalt;
            ASSERT_TRUE(DateiLesen(name, inhalt)) << name;
            const std::string soll = ref::Dateiinhalt(ref::Kalender(jahr, f.land));
            // Compared with == inside EXPECT_TRUE, so a failure prints one position instead of two
            // binary files.
            EXPECT_TRUE(inhalt == soll) << f.land << " " << jahr << " " << name << ": "
                                        << ErsterUnterschied(inhalt, soll);
        }
        // After one line for each year the output must be at its end.
        std::string rest;
        EXPECT_FALSE(std::getline(zeilen, rest)) << "überzählige Zeile: " << rest;
    }
}

// The menu command "Neu" with the proposal taken, then "Speichern": the
// file of the year as the reference's.
class KalenderReferenzMenue : public test::KalenderTest {};

TEST_F(KalenderReferenzMenue, NeuUndSpeichernWieReferenz) {
    // The cases include years with a 29 February (2000, 2008, 2044), BER in 2025, when switch 27
    // is on, and the unknown code XY.
    const struct {
        const char* land;
        int jahr;
    } faelle[] = {{"D", 1950},   {"BAY", 1995}, {"SAC", 2000}, {"CH", 2008},  {"A", 2044}, {"L", 2022},
                  {"MVP", 2049}, {"XY", 1981},  {"BER", 2025}, {"TRG", 2019}, {"HH", 2017}};
    for (const auto& f : faelle) {
        Neu();
        kp().kal.Land = f.land;
        // Keys are queued before the command runs, because it reads them while it works: first the
        // year, then j twice.
        tasten().Tippen(std::to_string(f.jahr)).Tippen("j").Tippen("j");
        ASSERT_TRUE(KalenderbefehlAusfuehren(kp(), kalenderbefehl::Neu));
        Fehlerzaehler z;
        const std::vector<ref::Tag> soll = ref::Kalender(f.jahr, f.land);
        // Compared in memory before saving, so a failure tells a wrong build from a wrong write.
        TageVergleichen(std::string("Neu ") + f.land, f.jahr, &kp().kal.Tage[1], kp().kal.Anzahl, soll, z);
        ASSERT_TRUE(KalenderbefehlAusfuehren(kp(), kalenderbefehl::Speichern)) << Bild();
        const std::string name = "kal/" + ref::Dateiname(f.jahr);
        const std::string inhalt = Inhalt(name);
        EXPECT_TRUE(inhalt == ref::Dateiinhalt(soll))
            << f.land << " " << f.jahr << ": " << ErsterUnterschied(inhalt, ref::Dateiinhalt(soll));
    }
}

// A year on the command line builds its calendar at start-up (country and
// directory from the command line too); saved, it is the reference's file.
TEST_F(KalenderReferenzMenue, StartMitJahrWieReferenz) {
    // Arguments as typed and what becomes of them: small letters are raised, the unknown xy is
    // stored as D, and two-digit years are completed, 96 to 1996 but 49 to 2049.
    const struct {
        const char* land;
        const char* verzeichnis;
        const char* jahr;
        const char* sollLand;
        int sollJahr;
    } faelle[] = {
        {"sac", "kal2\\", "96", "SAC", 1996}, {"xy", "kal3\\", "1950", "D", 1950}, {"l", "kal4\\", "49", "L", 2049}};
    for (const auto& f : faelle) {
        // A new program for each case, since the arguments are taken at start-up; the platform
        // stays the same.
        prog = std::make_unique<Kalenderprogramm>(pf.p);
        tasten().Tippen("j");
        ASSERT_TRUE(KalenderprogrammVorbereiten(kp(), {{f.land, f.verzeichnis, f.jahr}}));
        // Checked before the days, because with a wrong country their differences would only be
        // consequences.
        ASSERT_EQ(kp().kal.Land, f.sollLand);
        Fehlerzaehler z;
        const std::vector<ref::Tag> soll = ref::Kalender(f.sollJahr, f.sollLand);
        TageVergleichen(std::string("Start ") + f.land, f.sollJahr, &kp().kal.Tage[1], kp().kal.Anzahl, soll, z);
        ASSERT_TRUE(KalenderbefehlAusfuehren(kp(), kalenderbefehl::Speichern)) << Bild();
        std::string name = f.verzeichnis;
        name.back() = '/';
        const std::string inhalt = Inhalt(name + ref::Dateiname(f.sollJahr));
        EXPECT_TRUE(inhalt == ref::Dateiinhalt(soll))
            << f.land << " " << f.sollJahr << ": " << ErsterUnterschied(inhalt, ref::Dateiinhalt(soll));
    }
}
