// Project selection and the master data dialog, headless.
#include "planer/rahmen/projektwahl.hpp"
#include "basis/kalenderdatei.hpp"
#include "planer/kern/projektdateien.hpp"

#include <gtest/gtest.h>

#include "planer/kern/kalenderdateien.hpp"
#include "planer/rahmen/befehle.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {

namespace {

// The tests type their keys ahead and then run the selection. Where a script ends too early, the
// screen of the waiting dialog is checked; where it suffices, the state of the project is.
struct Projektwahl : PlanerprogrammTest {
    std::string Waehlen() {
        return BildschirmDann([&] { ProjektWaehlen(*pp); });
    }
    // Reads the master data from disk, apart from what the planner holds. A wrong length is
    // reported and gives an empty record, so StammAusSatz never gets bytes that do not fill a
    // record.
    Projektstamm StammAufPlatte(const std::string& nummer) {
        const std::string bytes = Datei("STAMM/AST" + nummer + ".DAT");
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(StammSatzlaenge));
        return bytes.size() == static_cast<std::size_t>(StammSatzlaenge) ? StammAusSatz(bytes) : Projektstamm{};
    }
};

TEST_F(Projektwahl, FalscheZeichenGebenDieFehlerzeileUndFragenErneut) {
    // One forbidden character in each: a hyphen, a dot, an umlaut and a leading blank.
    for (const char* eingabe : {"A-1", "X.Y", "Ä1", " AB"}) {
        tasten().Tippen(std::string(eingabe) + "\r");
        const std::string bild = Waehlen();
        EXPECT_NE(bild.find("Fehler:   Falsches Zeichen: Nur \"A\" - \"Z\" und \"0\" - \"9\" erlaubt!"),
                  std::string::npos)
            << eingabe << bild;
        // The number is asked for again below the error line, and no project has been opened.
        EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
        EXPECT_FALSE(projekt().Geladen());
    }
}

TEST_F(Projektwahl, EscGibtAufOhneProjekt) {
    tasten().Tippen("P1").Drueck(tasten::Esc);
    // The project exists, so the empty result comes from Esc and not from an unknown number.
    ProjektAnlegen("P1");
    ProjektWaehlen(*pp);
    EXPECT_FALSE(projekt().Bereit());
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_TRUE(netz().Aktivitaeten.empty());
}

TEST_F(Projektwahl, KleinbuchstabenWerdenGrossUndDasProjektGeladen) {
    ProjektAnlegen("P1");
    Kalender(1995);
    // The small p must find the project P1. The j then accepts the proposed calendar years.
    tasten().Tippen("p1\r").Tippen("j");
    ProjektWaehlen(*pp);
    EXPECT_EQ(pl().Projektnummer, "P1");
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_TRUE(projekt().Bereit());
    EXPECT_EQ(netz().Aktivitaeten.size(), 3u);
    EXPECT_EQ(netz().DatumVorgaben.size(), 1u);
    // 1995 has 260 days from Monday to Friday: 52 full weeks and one more Sunday.
    EXPECT_EQ(pl().tage.AnzahlArbeitstage(), 260);
    EXPECT_EQ(pl().Kalenderverzeichnis, "KALENDER\\D\\");
    EXPECT_EQ(pl().stamm.Projektbezeichnung, "Testprojekt P1");
}

TEST_F(Projektwahl, UnbekanntesProjektMitNFragtDieNummerErneut) {
    tasten().Tippen("NEU\r").Tippen("n");
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    // The refusal comes before the master data dialog, so there must be no file for the number.
    EXPECT_FALSE(DateiExistiert("STAMM/ASTNEU.DAT"));
    EXPECT_FALSE(projekt().Geladen());
}

TEST_F(Projektwahl, NeuAnlegenFragtMitDerNummer) {
    tasten().Tippen("NEU\r");
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Projekt NEU neu anlegen?"), std::string::npos) << bild;
}

TEST_F(Projektwahl, NeuesProjektUeberDenStammdialogMitKalender) {
    Kalender(1995);
    Kalender(1996);
    // Enter ends the number, and j agrees to create the project, which opens the master data
    // dialog.
    tasten().Tippen("NEU\r").Tippen("j");
    tasten().Tippen("Brücke Nord\r");  // name
    tasten().Tippen("\r");             // country: D as proposed
    tasten().Tippen("95\r96\r");       // years, completed to 1995 and 1996
    tasten().Tippen("Müller\r");       // project manager
    tasten().Tippen("j");              // "Eingabe richtig?"
    tasten().Tippen("j");              // "Kalender-Auswahl richtig?"
    ProjektWaehlen(*pp);
    const Projektstamm s = StammAufPlatte("NEU");
    EXPECT_EQ(s.Projektbezeichnung, "Brücke Nord"_cp);
    EXPECT_EQ(s.Land, "D");
    EXPECT_EQ(s.VonJahr, "1995");
    EXPECT_EQ(s.BisJahr, "1996");
    EXPECT_EQ(s.Projektleiter, "Müller"_cp);
    EXPECT_EQ(s.Erstellungsdatum, "19950314");  // the test clock's day
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_TRUE(projekt().Bereit());
    EXPECT_TRUE(netz().Aktivitaeten.empty());
    // The working days of both years are added up: 260 for 1995 and 262 for 1996, a leap year
    // whose two days beyond the 52 weeks are a Monday and a Tuesday.
    EXPECT_EQ(pl().tage.AnzahlArbeitstage(), 260 + 262);
    EXPECT_FALSE(DateiExistiert("NETZ/NETNEU.KNT"));  // nothing to save yet
}

// Esc in a help window closes the help alone: the dialogs go on with what was typed.
TEST_F(Projektwahl, EscInDerHilfeLaesstNummerUndStammdialogOffen) {
    // F1 needs a help file to show, so the fixture's planner is pointed at the one named by the
    // build.
    pl().hilfe.Hilfedatei = VQ_HILFEDATEI;
    Kalender(1995);
    Kalender(1996);
    // If the Esc reached the field behind the help window, it would give up the selection and the
    // remaining keys would go astray.
    tasten().Drueck(tasten::F(1)).Drueck(tasten::Esc).Tippen("NEU\r").Tippen("j");
    // Help is opened in the middle of a field: the Enter after it must still take the whole name
    // typed before.
    tasten().Tippen("Brücke Nord").Drueck(tasten::F(1)).Drueck(tasten::Esc).Tippen("\r");
    tasten().Tippen("\r95\r96\r");
    tasten().Tippen("Müller").Drueck(tasten::F(1)).Drueck(tasten::Esc).Tippen("\r");
    tasten().Tippen("j").Tippen("j");
    ProjektWaehlen(*pp);
    const Projektstamm s = StammAufPlatte("NEU");
    EXPECT_EQ(s.Projektbezeichnung, "Brücke Nord"_cp);
    EXPECT_EQ(s.Projektleiter, "Müller"_cp);
    EXPECT_TRUE(projekt().Geladen());
    // After three help windows opened and closed, none may still be marked as open.
    EXPECT_FALSE(pl().hilfe.HilfefensterOffen);
}

TEST_F(Projektwahl, StammdialogZeigtVorschlaegeUndDatum) {
    tasten().Tippen("NEU\r").Tippen("j");
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Projekt-Nr.:         NEU"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Kalender von Jahr:   1995    bis Jahr:   1996"), std::string::npos) << bild;
    // The dialog shows the day as 14.03.1995, while the record on disk keeps it as 19950314.
    EXPECT_NE(bild.find("Angelegt am:         14.03.1995"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Land:                D  "), std::string::npos) << bild;
}

TEST_F(Projektwahl, EscImStammdialogLegtNichtsAnUndFragtDieNummerErneut) {
    // Esc comes with a name half entered. It ends the dialog but not the selection, which goes
    // back to the number.
    tasten().Tippen("NEU\r").Tippen("j").Tippen("Name").Drueck(tasten::Esc);
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    EXPECT_FALSE(DateiExistiert("STAMM/ASTNEU.DAT"));
}

TEST_F(Projektwahl, FalschesJahrImStammdialog) {
    // Two Enters pass over name and country. Three digits are neither a short year nor a full one,
    // so 195 is refused.
    tasten().Tippen("NEU\r").Tippen("j").Tippen("\r\r").Tippen("195\r");
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Fehler:   Falsche Eingabe"), std::string::npos) << bild;
}

TEST_F(Projektwahl, BisJahrKleinerAlsVonJahr) {
    // Eight digits fill both year fields without an Enter: 1996 as the from-year and 1995 as the
    // to-year.
    tasten().Tippen("NEU\r").Tippen("j").Tippen("\r\r").Tippen("19961995");  // full fields move on by themselves
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Fehler:    \"bis-Jahr\" ist kleiner"), std::string::npos) << bild;
}

// PgDn finishes the dialog from any field: the years must be in order then too.
TEST_F(Projektwahl, BisJahrKleinerAuchBeimAbschliessenAusEinemFrueherenFeld) {
    // From-year 1997 (to-year 1996 as proposed), back up from the to-year and finished there.
    tasten().Tippen("NEU\r").Tippen("j").Tippen("\r\r").Tippen("1997");
    // The cursor moves on to the to-year by itself after the fourth digit. Going up and pressing
    // PgDn closes the dialog without the to-year having been entered, so the check has to run at
    // closing as well.
    tasten().Drueck(tasten::Hoch).Drueck(tasten::BildRunter);
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Fehler:    \"bis-Jahr\" ist kleiner"), std::string::npos) << bild;
    // The error must come before the confirmation, or a wrong pair of years could be confirmed and
    // stored.
    EXPECT_EQ(bild.find("Eingabe richtig?"), std::string::npos) << bild;
    EXPECT_FALSE(DateiExistiert("STAMM/ASTNEU.DAT"));
}

TEST_F(Projektwahl, JahreWerdenWieImKalenderdialogErgaenzt) {
    struct Fall {
        const char* ein;
        const char* aus;
        bool gueltig;
    };
    // Two digits below 50 fall in the 2000s and the others in the 1900s: 49 gives 2049, 50 gives
    // 1950. Any other length is left as typed. Valid years run from 1950 to 2049, so 1949 and 2050
    // are the first ones outside.
    for (const Fall& f : {Fall{"95", "1995", true}, Fall{"49", "2049", true}, Fall{"50", "1950", true},
                          Fall{"00", "2000", true}, Fall{"195", "195", false}, Fall{"2050", "2050", false},
                          Fall{"1949", "1949", false}, Fall{"", "", false}, Fall{"2100", "2100", false}}) {
        EXPECT_EQ(JahrtextErgaenzen(f.ein), f.aus) << f.ein;
        // The validity check is given the completed text, the way a typed 95 becomes valid as
        // 1995.
        EXPECT_EQ(JahrGueltig(JahrtextErgaenzen(f.ein)), f.gueltig) << f.ein;
    }
}

TEST_F(Projektwahl, FehlenderKalenderWirdAufWunschAngelegtUndDannGeladen) {
    ProjektAnlegen("P1", "1995", "1996");
    Kalender(1995);
    // Stands in for the calendar program: when it is called, the missing calendar appears on disk,
    // and the second attempt can load it.
    beimAufruf = [](const Programmaufruf&) { Kalender(1996); };
    tasten().Tippen("P1\r").Tippen("j");  // number; proposed years
    tasten().Drueck(tasten::Enter);       // "Datei ... nicht gefunden"
    tasten().Tippen("j");                 // "Kalender jetzt anlegen?"
    tasten().Tippen("j");                 // the proposed years again
    ProjektWaehlen(*pp);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].programm, "VQ-KAL.EXE");
    // The call names the country, its directory and the missing year. 1995 is already there and is
    // not asked for.
    EXPECT_EQ(aufrufe[0].parameter, (std::vector<std::string>{"D", "KALENDER\\D\\", "1996"}));
    EXPECT_TRUE(projekt().Bereit());
    EXPECT_TRUE(projekt().Geladen());
    // Both years count, which shows that loading started over after the call and did not go on
    // with 1995 alone.
    EXPECT_EQ(pl().tage.AnzahlArbeitstage(), 260 + 262);
}

TEST_F(Projektwahl, FehlenderKalenderDerGetipptenJahreGehtAnDasKalenderprogramm) {
    ProjektAnlegen("P1", "1995", "1995");
    Kalender(1995);
    // The calendars on either side exist, so the gap lies at 1996, inside the typed range and
    // outside the years of the project's master data.
    Kalender(1997);
    beimAufruf = [](const Programmaufruf&) { Kalender(1996); };
    // Answers are taken in capitals as well as in small letters.
    tasten().Tippen("P1\r").Tippen("N");                 // number; the proposal refused
    tasten().Tippen("95\r").Tippen("97\r").Tippen("J");  // years typed, "Eingabe richtig?"
    tasten().Drueck(tasten::Enter);                      // "Datei ...KALENDER.96 nicht gefunden"
    tasten().Tippen("j");                                // "Kalender jetzt anlegen?"
    tasten().Tippen("j");                                // the proposed year 1995
    ProjektWaehlen(*pp);
    ASSERT_EQ(aufrufe.size(), 1u);
    // The year passed on comes from the range typed, 1995 to 1997; the project's own years would
    // have missed nothing.
    EXPECT_EQ(aufrufe[0].parameter, (std::vector<std::string>{"D", "KALENDER\\D\\", "1996"}));
    EXPECT_TRUE(projekt().Bereit());
}

TEST_F(Projektwahl, UnlesbarerKalenderWirdGemeldetUndNichtNeuAngeboten) {
    ProjektAnlegen("P1", "1995", "1996");
    Kalender(1995);
    // A directory under the calendar's name exists but cannot be read as a file. Creating a
    // calendar would not help here, so the user must get an error and not the offer.
    VerzeichnisAnlegen("KALENDER/D/KALENDER.96");  // there, but no file to read
    tasten().Tippen("P1\r").Tippen("j");
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Datei KALENDER/D/KALENDER.96"), std::string::npos) << bild;
    EXPECT_NE(bild.find("kann nicht gelesen werden: Ist ein Verzeichnis"), std::string::npos) << bild;
    // The first run broke off at the notice with the project partly opened; it is released so that
    // the second run starts afresh.
    ProjektFreigeben(pl());                                     // what the interrupted run left open
    tasten().Tippen("P1\r").Tippen("j").Drueck(tasten::Enter);  // no question follows the notice
    ProjektWaehlen(*pp);
    // No key left over and no call made: the notice took the Enter, and the selection ended
    // without offering a new calendar.
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(projekt().Bereit());
    EXPECT_FALSE(projekt().Geladen());
}

TEST_F(Projektwahl, LeereStammdatenNehmenDasStandardland) {
    ProjektAnlegen("P1");
    // An empty file is shorter than a master data record, so neither country nor years can come
    // from it.
    DateiSchreibenSicher("STAMM/ASTP1.DAT", "");
    Kalender(1995);
    tasten().Tippen("P1\r").Drueck(tasten::Enter);  // the notice about the short master data
    tasten().Tippen("j");                           // the years of the constraint, 1995
    ProjektWaehlen(*pp);
    EXPECT_TRUE(projekt().Bereit());
    // With no country in the master data the default D applies, and the calendar directory follows
    // from it.
    EXPECT_EQ(pl().LandVorgabe, "D");
    EXPECT_EQ(pl().Kalenderverzeichnis, "KALENDER\\D\\");
    EXPECT_EQ(pl().tage.AnzahlArbeitstage(), 260);
}

TEST_F(Projektwahl, FehlenderKalenderFragtNachDemAnlegen) {
    ProjektAnlegen("P1", "1995", "1996");
    Kalender(1995);
    // The script ends right after the notice about the missing file, so the screen shows the
    // question that comes next.
    tasten().Tippen("P1\r").Tippen("j").Drueck(tasten::Enter);
    const std::string bild = Waehlen();
    EXPECT_NE(bild.find("Kalender jetzt anlegen?"), std::string::npos) << bild;
}

TEST_F(Projektwahl, FehlenderKalenderOhneAnlegenLaesstKeinProjektOffen) {
    ProjektAnlegen("P1", "1995", "1996");
    Kalender(1995);
    tasten().Tippen("P1\r").Tippen("j").Drueck(tasten::Enter).Tippen("n");
    ProjektWaehlen(*pp);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(projekt().Bereit());
    EXPECT_FALSE(projekt().Geladen());
    // Declining must not leave the activities of the project in memory, where they could be taken
    // for an open plan.
    EXPECT_TRUE(netz().Aktivitaeten.empty());
}

TEST_F(Projektwahl, OhneKalenderWeiterBehaeltDenPlanMitSeinenVorgaben) {
    ProjektAnlegen("P1");
    // No calendar was set up in this test, so there are no working days to load for any year.
    tasten().Tippen("P1\r").Tippen("n");       // not the proposed years
    tasten().Drueck(tasten::Esc).Tippen("j");  // leave the year field; "Trotzdem weiter?" J
    ProjektWaehlen(*pp);
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_TRUE(projekt().Bereit());
    EXPECT_EQ(netz().Aktivitaeten.size(), 3u);
    // The date constraint has to survive although no working day stands for its date; dropping it
    // would lose it at the next save.
    EXPECT_EQ(netz().DatumVorgaben.size(), 1u);
    // Ready does not imply a calendar: code that uses the working days has to cope with a count of
    // 0.
    EXPECT_EQ(pl().tage.AnzahlArbeitstage(), 0);
}

TEST_F(Projektwahl, ProjektWechselnBietetDieStammdatenAn) {
    ProjektAnlegen("P1");
    Kalender(1995);
    tasten().Pause(0).Drueck(tasten::Alt('A')).Tippen("P");                  // "Projekt wechseln"
    tasten().Tippen("P1\r").Tippen("j");                                     // "Projekt-Stammdaten ändern?"
    // Enter takes the new name and PgDn ends the dialog from the next field, leaving the later
    // fields as they were.
    tasten().Tippen("Neuer Name\r").Drueck(tasten::BildRunter).Tippen("j");  // name, done, "Eingabe richtig?"
    tasten().Tippen("j");                                                    // calendar years
    // The main loop runs until the keys are used up; the checks then look at the file and at the
    // planner's memory.
    BildschirmDann([&] { Hauptschleife(*pp); });
    EXPECT_EQ(StammAufPlatte("P1").Projektbezeichnung, "Neuer Name");
    // The project manager was not touched in the dialog and must be written back unchanged.
    EXPECT_EQ(StammAufPlatte("P1").Projektleiter, "Leiter");
    EXPECT_EQ(pl().stamm.Projektbezeichnung, "Neuer Name");
    EXPECT_TRUE(projekt().Bereit());
}

TEST_F(Projektwahl, GewoehnlicheWahlFragtNichtNachDenStammdaten) {
    ProjektAnlegen("P1");
    tasten().Tippen("P1\r");
    // The script stops at the question about the calendar years, the first one after the number,
    // so a question about the master data would have shown here instead.
    const std::string bild = Waehlen();
    EXPECT_EQ(bild.find("Stammdaten"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Kalender-Auswahl richtig?"), std::string::npos) << bild;
}

TEST_F(Projektwahl, EndeanforderungImNummernfeldGibtAuf) {
    // The request to quit arrives with a number half typed. It has to end the selection as Esc
    // does, without opening anything or asking again.
    tasten().Tippen("P").Ende();
    ProjektWaehlen(*pp);
    EXPECT_FALSE(projekt().Bereit());
    EXPECT_FALSE(projekt().Geladen());
}

}  // namespace

}  // namespace vq::test
