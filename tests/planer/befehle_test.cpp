// The planner's command frame, dispatch and end, headless.
#include "planer/rahmen/befehle.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "oberflaeche/laufzeitfehler.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/protokolle.hpp"
#include "planer/kern/terminliste.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq::test {

namespace {

// Fixture for the tests below. A test queues its keys first, with Waehle for a menu choice and
// tasten() for dialogs, and only then runs the main loop or a single command, which takes the keys
// in that order. Programs the planner would start are recorded in aufrufe, along with the
// planner's state at the moment of the call.
struct Befehle : PlanerprogrammTest {
    // Number, Enter, and J to the proposed calendar years.
    void ProjektEingeben(const std::string& nummer) { tasten().Tippen(nummer + "\r").Tippen("j"); }

    // Opens a project through the project selection, outside the menus.
    void ProjektDirektOeffnen(const std::string& nummer) {
        // The project and calendar files have to be on disk and the keys queued before
        // ProjektWaehlen runs, since the selection reads both. The loaded plan holds three
        // activities and one date constraint, the counts later tests build on.
        ProjektAnlegen(nummer);
        Kalender(1995);
        ProjektEingeben(nummer);
        ProjektWaehlen(*pp);
        // A fatal assertion leaves only this helper, not the test that called it, so the test
        // would carry on without a loaded project.
        ASSERT_TRUE(projekt().Geladen());
        ASSERT_TRUE(projekt().Bereit());
    }

    // Runs the main loop until the script is used up; gives the screen then.
    std::string Laufen() {
        // With no end among the keys, the loop stops wherever the script runs dry. A script that
        // ends inside a dialog therefore gives the screen with that dialog still open, which is
        // how many tests look at a question without answering it.
        return BildschirmDann([&] { Hauptschleife(*pp); });
    }
};

TEST_F(Befehle, MenueleisteUndArbeitsfensterWaehrendDesBefehlsVerstecktDanachWieder) {
    Waehle('A', 'K');
    Laufen();
    // Fatal on purpose: the next lines index aufrufe[0], which must not be read from an empty
    // list.
    ASSERT_EQ(aufrufe.size(), 1u);
    // The values in aufrufe[0] were taken while the program ran, those in pp are read after the
    // command has returned. Together they show that bar and window were hidden and then restored.
    EXPECT_FALSE(aufrufe[0].leisteAktiv);
    EXPECT_FALSE(aufrufe[0].fensterSichtbar);
    EXPECT_TRUE(pp->kit.leiste.aktiv);
    EXPECT_TRUE(pp->arbeitsfenster.sichtbar);
    EXPECT_EQ(ZeileText(video(), 1).substr(0, 12), "  Anlegen  B");
    EXPECT_EQ(ZeileText(video(), 25).substr(0, 24), "[F10] oder [Alt] = Menü");
}

// A terminal never sends Alt alone: the start screen names Alt with a letter.
TEST_F(Befehle, StartbildNenntAltMitBuchstabe) {
    // No key is queued and no loop runs here, so this is the screen as the fixture's set-up leaves
    // it.
    const std::string bild = BildschirmText(video());
    EXPECT_NE(bild.find("F10 oder Alt+Buchstabe öffnet das Menü"), std::string::npos) << bild;
    EXPECT_EQ(bild.find("Alt öffnet"), std::string::npos) << bild;
}

TEST_F(Befehle, KalenderOhneProjektBekommtLandUndLeeresVerzeichnis) {
    Waehle('A', 'K');
    Laufen();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].programm, "VQ-KAL.EXE");
    // Without a project the country code is the sole argument. With P1 open, a calendar directory
    // follows it as a second one, as the next test shows.
    EXPECT_EQ(aufrufe[0].parameter, std::vector<std::string>{"D"});
    EXPECT_FALSE(projekt().Geladen());
}

TEST_F(Befehle, KalenderSichertUndSchliesstDasProjektVorDemStart) {
    ProjektDirektOeffnen("P1");
    // The fourth activity sets the changed flag and makes a save measurable: the file grows from
    // three records to four. Many tests below use the same activity and the same size check.
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    std::string knt;
    // The file is read inside the hook, while the call is being made. Reading it after Laufen
    // would not tell a save before the start from one after it.
    beimAufruf = [&](const Programmaufruf&) { knt = Datei("NETZ/NETP1.KNT"); };
    Waehle('A', 'K');
    Laufen();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_FALSE(aufrufe[0].projektGeladen);
    EXPECT_EQ(aufrufe[0].parameter, (std::vector<std::string>{"D", "KALENDER\\D\\"}));
    EXPECT_EQ(knt.size(), 4u * AktivitaetSatzlaenge);  // the new activity was on disk before the tool ran
    EXPECT_FALSE(projekt().Geladen());
}

// The calendar command closes the project, so the following command finds none and has to ask for
// a number. The script ends at that prompt, which is the screen checked here.
TEST_F(Befehle, NachDemKalenderFragtDerNaechsteProjektbefehlWiederNachDemProjekt) {
    ProjektDirektOeffnen("P1");
    Waehle('A', 'K');
    Waehle('A', 'L');  // a project command
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
}

TEST_F(Befehle, VerzeichnisWirdMitMusterGestartetOhneProjekt) {
    Waehle('S', 'D');
    Laufen();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].programm, "VQ-VERZ.EXE");
    // The pattern is the whole argument list: this command passes neither a country code nor a
    // directory.
    EXPECT_EQ(aufrufe[0].parameter, std::vector<std::string>{"*.*"});
    EXPECT_FALSE(aufrufe[0].leisteAktiv);
    EXPECT_FALSE(projekt().Geladen());
}

TEST_F(Befehle, ProjektbefehlOhneProjektFragtErstNachDemProjekt) {
    Waehle('A', 'L');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    // The script ran dry at the number prompt, inside the command, so the menu bar is still
    // switched off and its text is absent from the screen.
    EXPECT_FALSE(pp->kit.leiste.aktiv);
    EXPECT_EQ(bild.find("Anlegen  Bildschirm"), std::string::npos) << bild;
}

// Esc at the number prompt ends the command as well as the selection. The delete question must not
// appear, and the key hint in the status line shows that the menu is waiting again.
TEST_F(Befehle, AbgebrocheneProjektwahlUeberspringtDenBefehl) {
    Waehle('A', 'L');
    tasten().Drueck(tasten::Esc);
    const std::string bild = Laufen();
    EXPECT_EQ(bild.find("Sind Sie sicher"), std::string::npos) << bild;
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    EXPECT_FALSE(projekt().Bereit());
    EXPECT_FALSE(projekt().Geladen());
}

TEST_F(Befehle, ProjektbefehlLaeuftErstWennDasProjektGeladenIst) {
    ProjektAnlegen("P1");
    Kalender(1995);
    Waehle('A', 'L');
    ProjektEingeben("P1");
    // The keys cover the project selection only, so the run stops at the delete question. The
    // project is loaded by then, and all three activities are still there because nothing has been
    // answered.
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Sind Sie sicher,"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Löschen Netzplan"), std::string::npos) << bild;
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_EQ(netz().Aktivitaeten.size(), 3u);
}

// Runs three editing commands in one session and checks the files written at the end. The project
// is selected once, by the first command; the other two find it loaded and go straight to their
// own dialogs.
TEST_F(Befehle, VorgaengerZusatztexteUndNeuNumerierenSindProjektbefehle) {
    ProjektAnlegen("P1");
    Kalender(1995);
    Waehle('A', 'V');
    ProjektEingeben("P1");
    // Two steps down lead from activity 1 to activity 3, where 1 is entered as its predecessor.
    // This adds the pair 1, 3 to the existing pairs 1, 2 and 2, 3.
    tasten().Drueck(tasten::Runter, 2).Drueck(tasten::Rechts).Tippen("1\r").Drueck(tasten::Esc);
    Waehle('A', 'Z');
    tasten().Tippen("2\r").Tippen("Zwei").Drueck(tasten::Esc).Drueck(tasten::Esc);
    Waehle('A', 'n');
    // Renumbering turns 1, 2, 3 into 10, 20, 30. The later checks follow that through every file:
    // the new pair reads 10, 30, the date constraint belongs to 10 and the additional text to 20.
    tasten().Tippen("\r\rj\r");
    MenueEnde();
    Hauptschleife(*pp);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    // The expected bytes come from the helper, except for the single byte at offset 25, which
    // replace sets to 1.
    EXPECT_EQ(Datei("NETZ/NETP1.KNT"), AktivitaetenBytes({NeueAktivitaet(10, "Eins", 3), NeueAktivitaet(20, "Zwei", 4),
                                                          NeueAktivitaet(30, "Drei", 2)})
                                           .replace(25, 1, 1, '\1'));
    EXPECT_EQ(Datei("NETZ/NETP1.ZGR"), VorgaengerBytes({{10, 20}, {20, 30}, {10, 30}}));
    EXPECT_EQ(Datei("NETZ/NETP1.FIX"), VorgabenBytes({{10, "19950306", ""}}));
    EXPECT_EQ(Datei("NETZ/NETP1.ZUS"), ZusatztexteBytes({{20, {"Zwei", "", "", "", ""}}}));
}

TEST_F(Befehle, LoeschenMitJLeertDenPlanUndDasEndeSchreibtIhn) {
    ProjektDirektOeffnen("P1");
    Waehle('A', 'L');
    tasten().Tippen("j").Drueck(tasten::Enter);  // question, then the notice
    MenueEnde();
    // Hauptschleife is called directly instead of through Laufen because the script contains the
    // end command: the loop returns by itself, and what counts is the state afterwards, not a
    // screen.
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    EXPECT_EQ(pp->exitcode, 0);
    // The delete only empties the plan in memory. It is the save at the end that carries the empty
    // plan to the files.
    EXPECT_EQ(Datei("NETZ/NETP1.KNT"), "");
    EXPECT_EQ(Datei("NETZ/NETP1.ZGR"), "");
    EXPECT_EQ(Datei("NETZ/NETP1.FIX"), "");
}

TEST_F(Befehle, LoeschenNimmtDieArbeitsmittelMit) {
    ProjektDirektOeffnen("P1");
    // The resources have to be made available before any can be added, so a failure here ends the
    // test at once.
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pp->planer));
    ArbeitsmittelHinzufuegen(pp->planer, 10, "Kran");
    ArbeitsmittelHinzufuegen(pp->planer, 20, "Bagger");
    BefehlAusfuehren(*pp, befehl::Speichern);
    // Two entries make 46 bytes, 23 for each. Checking this first matters: without it, the empty
    // file at the end could also mean that the resources had never been written.
    ASSERT_EQ(Datei("NETZ/NETP1.ARB").size(), 46u);
    Waehle('A', 'L');
    tasten().Tippen("j").Drueck(tasten::Enter);
    MenueEnde();
    Hauptschleife(*pp);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT"), "");
    EXPECT_EQ(Datei("NETZ/NETP1.ARB"), "");
    EXPECT_EQ(Datei("NETZ/NETP1.AIN"), "");
    EXPECT_EQ(Datei("NETZ/NETP1.AIA"), "");
}

TEST_F(Befehle, LoeschenMitNBehaeltDenPlanMarktIhnAberGeaendert) {
    ProjektDirektOeffnen("P1");
    Waehle('A', 'L');
    tasten().Tippen("n");
    Laufen();
    EXPECT_EQ(netz().Aktivitaeten.size(), 3u);
    EXPECT_EQ(netz().DatumVorgaben.size(), 1u);
    // The flag is set although the answer was N and the plan is as it was, so the plan counts as
    // having changes to save.
    EXPECT_TRUE(netz().DatenGeaendert);
}

TEST_F(Befehle, SpeichernOhneProjektAendertNichts) {
    const std::string vorher = BildschirmText(video());
    BefehlAusfuehren(*pp, befehl::Speichern);
    EXPECT_EQ(BildschirmText(video()), vorher);
    EXPECT_FALSE(projekt().Geladen());
    // NETZ/NET.KNT is the name that results when the project number is empty. Its absence shows
    // that the command stopped before it reached the files.
    EXPECT_FALSE(DateiExistiert("NETZ/NET.KNT"));
}

TEST_F(Befehle, SpeichernSchreibtUndDasProjektBleibtGeladen) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    BefehlAusfuehren(*pp, befehl::Speichern);
    // Saving differs here from the calendar command, which also writes the plan but then closes
    // the project. The cleared flag marks the plan in memory as equal to the files.
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_FALSE(netz().DatenGeaendert);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

// The save has no screen of its own: its outcome stands in the status line
// until the next key.
TEST_F(Befehle, SpeichernBestaetigtInDerStatuszeile) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    Waehle('A', 'S');
    // The script ends right after the command, so no further event has replaced the message yet.
    // The second run below supplies one.
    Laufen();
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(video(), 25)), "Hinweis:  Projekt P1 gespeichert");
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
    tasten().Drueck(tasten::Rechts);  // any event: the menu's key hint again
    Laufen();
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(video(), 25)), "[F10] oder [Alt] = Menü");
}

// A failed save keeps the change and the project, and says what failed.
TEST_F(Befehle, MisslungenesSpeichernBehaeltDieAenderungUndSagtWasMisslang) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    DateiLoeschen("NETZ/NETP1.KNT");
    // A directory under the file's name makes the write fail: the finished file cannot be renamed
    // over it. The original file has to go first, as both cannot have the same name.
    VerzeichnisAnlegen("NETZ/NETP1.KNT");
    // No key is queued, so the save stops at its message box and the box can be read from the
    // screen. The second attempt, through the menu, gets an Enter for the box and reaches the
    // status line.
    const std::string box = BildschirmDann([&] { BefehlAusfuehren(*pp, befehl::Speichern); });
    EXPECT_NE(box.find("NETP1.KNT"), std::string::npos) << box;
    EXPECT_NE(box.find("konnte nicht geschrieben werden:"), std::string::npos) << box;
    EXPECT_NE(box.find("Ist ein Verzeichnis"), std::string::npos) << box;
    Waehle('A', 'S');
    tasten().Drueck(tasten::Enter);  // the box
    Laufen();
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(video(), 25)), "Fehler:   Projekt P1 nicht gespeichert");
    EXPECT_TRUE(projekt().Geladen());
    EXPECT_TRUE(netz().DatenGeaendert);
}

TEST_F(Befehle, ProjektWechselnFragtAuchMitGeladenemProjektUndSichertVorher) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    Waehle('A', 'P');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    // The old project is saved and closed before the prompt appears, so at this point neither the
    // old nor a new one is loaded.
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

// A change of project that stopped at a failed save offers no master data
// to a later selection of another command.
TEST_F(Befehle, ProjektWechselnMitMisslungenerSicherungLaesstDieNaechsteWahlGewoehnlich) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    DateiLoeschen("NETZ/NETP1.KNT");
    VerzeichnisAnlegen("NETZ/NETP1.KNT");  // nothing can be renamed over it
    Waehle('A', 'P');
    tasten().Drueck(tasten::Enter);  // the notice naming the file
    Laufen();
    // The failed save must have stopped the change and kept P1 open. Only then does the rest of
    // the test begin from the state it is about.
    ASSERT_TRUE(projekt().Geladen());
    // With the directory gone the name is free again, so the save that the calendar command makes
    // first can succeed and the project can be closed.
    std::filesystem::remove("NETZ/NETP1.KNT");
    Waehle('A', 'K');  // saves and closes the project
    Waehle('A', 'L');  // a project command selects it again
    // The number is given without the J for the calendar years, so the run stops at the calendar
    // question. The master data question would have shown up instead if the aborted change had
    // left its mark.
    tasten().Tippen("P1\r");
    const std::string bild = Laufen();
    EXPECT_EQ(bild.find("Projekt-Stammdaten ändern?"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Kalender-Auswahl richtig?"), std::string::npos) << bild;
}

TEST_F(Befehle, ProjektWechselnOhneProjektFragtEbenfalls) {
    Waehle('A', 'P');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
}

TEST_F(Befehle, DarstellungBrauchtKeinProjektUndLaesstDasFensterSichtbar) {
    Waehle('B', 'D');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Darstellungsart"), std::string::npos) << bild;
    EXPECT_NE(bild.find("V Q - P L A N"), std::string::npos) << bild;  // the work window beneath
    // Unlike the calendar and directory commands, this one leaves the work window visible and
    // starts no program.
    EXPECT_TRUE(pp->arbeitsfenster.sichtbar);
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Befehle, DarstellungNimmtSiebenUndEscLaesstSie) {
    struct Fall {
        Taste taste;
        int erwartet;
    };
    // Each case begins at 5 and first presses x, which the dialog has to ignore. After that 7
    // gives 7, Esc keeps 5, and 5 gives 5. Resetting the value inside the loop keeps the 7 of the
    // first case out of the second.
    for (const Fall& f : {Fall{tasten::Zeichen('7'), 7}, Fall{tasten::Esc, 5}, Fall{tasten::Zeichen('5'), 5}}) {
        pl().konfiguration.Darstellungsart = 5;
        tasten().Drueck(tasten::Zeichen('x')).Drueck(f.taste);
        BefehlAusfuehren(*pp, befehl::Darstellung);
        EXPECT_EQ(pl().konfiguration.Darstellungsart, f.erwartet);
        EXPECT_TRUE(pp->kit.leiste.aktiv);
        EXPECT_FALSE(projekt().Geladen());
    }
    tasten().Tippen("7");
    BefehlAusfuehren(*pp, befehl::DarstellungAlt);  // 307: the same command without a menu entry
    EXPECT_EQ(pl().konfiguration.Darstellungsart, 7);
}

TEST_F(Befehle, DruckervoreinstellungLaeuftImBefehlsrahmenOhneProjekt) {
    pl().konfiguration.DruckerArt = '1';
    pl().konfiguration.DruckerModus = '1';
    // Starts from a variant that does not match the printer kind and mode set above. The change to
    // VarianteEpsonFx then proves that the dialog worked the variant out anew, even though the
    // presets were confirmed as they are.
    pl().konfiguration.Druckervariante = VarianteDiablo;
    Waehle('S', 'V');
    tasten().Tippen("j");  // the presets as they are
    Laufen();
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_EQ(pl().konfiguration.Druckervariante, VarianteEpsonFx);  // derived by the dialog
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

// Esc in the printer kind list of the presets leaves nothing behind that a
// later command reads: the schedule list still shows its screen.
TEST_F(Befehle, EscInDerDruckerartLaesstDieTerminlisteUnberuehrt) {
    ProjektDirektOeffnen("P1");
    Waehle('B', 'T');
    // Esc returns to the menu so that the presets can follow. The list is thus opened once before
    // and once after them, and the second opening is the one checked.
    tasten().Drueck(tasten::Esc);  // the schedule is computed and shown once
    Waehle('S', 'V');
    tasten().Tippen("n").Tippen("a").Drueck(tasten::Esc).Tippen("j").Tippen("n");
    Waehle('B', 'T');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Eins"), std::string::npos) << bild;
}

TEST_F(Befehle, IdsOhneBefehlTunNichts) {
    const std::string vorher = BildschirmText(video());
    // The screen is compared after each id, so a failure names the id that drew something.
    for (int id : {100, 999}) {
        BefehlAusfuehren(*pp, id);
        EXPECT_EQ(BildschirmText(video()), vorher) << id;
    }
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

// The command asks for the project, loads it and then goes on with what was chosen. The user does
// not have to pick the chart a second time.
TEST_F(Befehle, BalkenplanFragtOhneProjektNachDemProjektUndZeigtIhn) {
    ProjektAnlegen("P1");
    Kalender(1995);
    Waehle('B', 'B');
    ProjektEingeben("P1");
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Anzeigen Graphik"), std::string::npos) << bild;
    EXPECT_NE(bild.find("   1 Eins"), std::string::npos) << bild;
    EXPECT_FALSE(pp->kit.leiste.aktiv);  // the command is still running
    EXPECT_TRUE(projekt().Geladen());
}

TEST_F(Befehle, EndePerMenueSichertDasGeaenderteProjekt) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    MenueEnde();
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    EXPECT_EQ(pp->exitcode, 0);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
    EXPECT_FALSE(projekt().Geladen());
    // After the end all 25 rows must be blank, with no remains of menu or work window.
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(OhneEndLeerzeichen(ZeileText(video(), y)), "") << y;
}

TEST_F(Befehle, EndeMitMisslungenerSicherungFragtOb) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    DateiLoeschen("NETZ/NETP1.KNT");
    VerzeichnisAnlegen("NETZ/NETP1.KNT");  // nothing can be renamed over it
    MenueEnde();
    tasten().Drueck(tasten::Enter);  // the notice naming the file
    // Enter closes the notice and the script is then used up, so the run stops at the question
    // whether to end anyway.
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Trotzdem beenden?"), std::string::npos) << bild;
}

TEST_F(Befehle, EndeMitMisslungenerSicherungBleibtBeiNUndEndetBeiJ) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    DateiLoeschen("NETZ/NETP1.KNT");
    VerzeichnisAnlegen("NETZ/NETP1.KNT");
    MenueEnde();
    // After N the planner has to remain usable. Changing the display to 7 through the menu proves
    // it, and the second attempt to end then runs into the same failed save and is answered with
    // J.
    tasten().Drueck(tasten::Enter).Tippen("n");  // stays: the menu takes the next command
    Waehle('B', 'D');
    tasten().Tippen("7");
    MenueEnde();
    tasten().Drueck(tasten::Enter).Tippen("j");
    Hauptschleife(*pp);
    EXPECT_EQ(pl().konfiguration.Darstellungsart, 7);
    EXPECT_TRUE(pp->beendet);
    // Ending without a successful save still gives exit code 0, because the user chose it.
    EXPECT_EQ(pp->exitcode, 0);
}

TEST_F(Befehle, EndeanforderungImMenueSichertUndEndetGeordnet) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    // The end request comes through the key script while the menu waits. It has to take the same
    // path as the menu's end: save, then leave with exit code 0.
    tasten().Ende();
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    EXPECT_EQ(pp->exitcode, 0);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

TEST_F(Befehle, EndeanforderungMittenImDialogSichertEbenfalls) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    Waehle('A', 'L');  // the delete question is open when the request comes
    tasten().Ende();
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    // Esc answered the question with N: the plan with the new activity is on disk.
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

TEST_F(Befehle, EndeAngefordertVorDerSchleifeEndetSofort) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    // The request is made before the loop starts and no key is queued, so the loop has to notice
    // it without waiting for input, and still save the plan.
    EndeAnfordern();
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

TEST_F(Befehle, AusgangsbehandlerSichertNachLaufzeitfehler) {
    ProjektDirektOeffnen("P1");
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    // The replacement throws the exit code instead of ending the process. The exception leaves
    // LaufzeitFehler and is caught below, so the test can go on and look at the files.
    pp->kit.programmEnde = [](int code) { throw code; };
    tasten().Pause(0).Drueck(tasten::Enter);  // after the report has discarded the keys typed before
    // Starts at -1 so that a LaufzeitFehler that returned without ending the program would fail
    // the comparison.
    int code = -1;
    try {
        LaufzeitFehler(pp->kit, 5, "NETZ/NETP1.ARB");
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, LaufzeitFehlerExitcode);
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
}

TEST_F(Befehle, AusgangsbehandlerSchreibtNichtsUngeaendertes) {
    ProjektDirektOeffnen("P1");
    // The deleted file serves as a probe: the plan is unchanged, so the handler must not write,
    // and a save would bring the file back.
    DateiLoeschen("NETZ/NETP1.ZGR");
    AusgangsbehandlerAusfuehren(pp->kit);
    EXPECT_FALSE(DateiExistiert("NETZ/NETP1.ZGR"));
}

TEST_F(Befehle, KalenderdialogMitNBeendetDasProgramm) {
    ProjektAnlegen("P1");
    Kalender(1995);
    Waehle('A', 'L');
    tasten().Tippen("P1\r").Tippen("n");       // not the proposed years
    tasten().Drueck(tasten::Esc).Tippen("n");  // leave the year field; "Trotzdem weiter?" N
    // The script holds no end command. The loop returns because the two refusals, given during the
    // project selection, end the program before the chosen command gets to run.
    Hauptschleife(*pp);
    EXPECT_TRUE(pp->beendet);
    EXPECT_EQ(pp->exitcode, 0);
    EXPECT_FALSE(projekt().Geladen());
    EXPECT_FALSE(EndeAngefordert());  // the choice came back as the command's outcome, not as a signal
}

// The menu commands of the schedule list and the protocols (201, 301, 303,
// 304, 305, 306), with project P1 and its calendar on disk.
struct Listenbefehle : Befehle {
    void SetUp() override {
        Befehle::SetUp();
        // Only files are created here, nothing is loaded. A test that needs the project open has
        // to queue its number before the first command that asks for it.
        ProjektAnlegen("P1");
        Kalender(1995);
    }
};

TEST_F(Listenbefehle, TerminlisteAufDemBildschirmNachDerProjektwahl) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
    // Reads 25 columns from column 2: the activity number right-aligned in four places, a blank,
    // and the name padded to 20.
    EXPECT_EQ(ZeileText(video(), 4, 2, 25), "   1 Eins                ");
    EXPECT_EQ(ZeileText(video(), 5, 2, 25), "   2 Zwei                ");
    EXPECT_EQ(ZeileText(video(), 6, 2, 25), "   3 Drei                ");
    EXPECT_FALSE(pp->kit.leiste.aktiv);
}

TEST_F(Listenbefehle, EscFuehrtZumMenueZurueck) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    // Page down is handled within the list and does not leave it; it is the Esc that ends the
    // command and brings the bar back.
    tasten().Drueck(tasten::BildRunter).Drueck(tasten::Esc);
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    EXPECT_TRUE(pp->kit.leiste.aktiv);
    EXPECT_TRUE(projekt().Geladen());
}

// The message takes the place of the list: when the schedule cannot be computed, the list screen
// must not come up at all.
TEST_F(Listenbefehle, OhneMoeglicheBerechnungDieMeldungUndKeineListe) {
    DateiLoeschen("NETZ/NETP1.FIX");  // no date constraint: no schedule
    Waehle('B', 'T');
    ProjektEingeben("P1");
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Die Berechnung ist nicht möglich."), std::string::npos) << bild;
    EXPECT_EQ(bild.find("Termin-Liste anzeigen"), std::string::npos) << bild;
    tasten().Drueck(tasten::Enter);
    const std::string danach = Laufen();
    EXPECT_NE(danach.find("[F10] oder [Alt] = Menü"), std::string::npos) << danach;
}

TEST_F(Listenbefehle, TerminlisteDruckenInDieAsciiDatei) {
    Waehle('D', 'T');
    ProjektEingeben("P1");
    tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);  // presets, heading, the notice
    Laufen();
    const std::vector<std::string> z = Textzeilen(Datei(Terminlistendateiname(pl())));
    // Seven lines of heading and three activities make ten, so the activities stand at z[7] to
    // z[9].
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], "Testfirma");
    EXPECT_EQ(z[3], "Projekt-Nr.: P1    Testprojekt P1");
    EXPECT_EQ(z[7].substr(0, 9), "   1 Eins");
    EXPECT_EQ(z[9].substr(0, 9), "   3 Drei");
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

// TEXTDATEIEN=UTF-8: the schedule list and the protocols are UTF-8 with LF;
// the chart's print file stays code page 437 with CR LF (vq-quer reads it).
TEST_F(Listenbefehle, TextdateienInUtf8DruckdateiInCp437) {
    // The keys are queued for ProjektWaehlen, which loads the project before the encoding is
    // switched. The commands that follow therefore find it open and read only their own keys.
    ProjektEingeben("P1");
    ProjektWaehlen(*pp);
    pl().konfiguration.TextdateienUtf8 = true;
    tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);  // presets, heading, the notice
    BefehlAusfuehren(*pp, befehl::TerminlisteDrucken);
    const std::string liste = Datei(Terminlistendateiname(pl()));
    EXPECT_EQ(liste.find('\r'), std::string::npos);
    EXPECT_NE(liste.find("\n Erklärung: FAZ/FEZ = früheste"), std::string::npos) << liste;
    tasten().Tippen("j").Drueck(tasten::Enter);
    BefehlAusfuehren(*pp, befehl::ProtokollVorgaenger);
    const std::string protokoll = Datei(Protokolldateiname(pl()));
    EXPECT_EQ(protokoll.find('\r'), std::string::npos);
    EXPECT_NE(protokoll.find("Vorgänger"), std::string::npos) << protokoll;
    tasten().Tippen("j").Tippen("j").Drueck(tasten::Enter);  // presets, whole plan, the notice
    BefehlAusfuehren(*pp, befehl::BalkenDrucken);
    const std::string druck = Datei("NETP1.DRU");
    // \x84 is the letter ä in code page 437, a single byte. In UTF-8 it would take two bytes, so
    // this search fails if the chart's file followed the text file setting.
    EXPECT_NE(druck.find("Zeichenerkl\x84rung"), std::string::npos);
    EXPECT_NE(druck.find("\r\n"), std::string::npos);
    EXPECT_EQ(tasten().Uebrig(), 0u);
}

TEST_F(Listenbefehle, ProjektStammOhneProjektwahlUndOhneLaden) {
    Waehle('D', 'P');
    // There is no J for calendar years in this script: the command asks for the number itself and
    // does not go through the project selection, which is why nothing is loaded afterwards.
    tasten().Tippen("P1\r").Tippen("j").Drueck(tasten::Enter);  // number, presets, the notice
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("[F10] oder [Alt] = Menü"), std::string::npos) << bild;
    EXPECT_FALSE(projekt().Geladen());
    const std::vector<std::string> z = Textzeilen(Datei(Stammdruckdateiname(pl(), "P1")));
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[5], " Bezeichnung:       Testprojekt P1");
}

TEST_F(Listenbefehle, ProjektStammSchlaegtDasOffeneProjektVor) {
    Waehle('B', 'T');
    ProjektEingeben("P1");
    // Leaving the list returns to the menu with P1 still loaded. The next command then shows P1 in
    // its number field, five columns wide, before any key is typed.
    tasten().Drueck(tasten::Esc);
    Waehle('D', 'P');
    const std::string bild = Laufen();
    EXPECT_NE(bild.find("Projekt-Nummer:"), std::string::npos) << bild;
    EXPECT_EQ(ZeileText(video(), 11, 44, 5), "P1   ");
}

// "#Datum" shares its letter with "#Darstellung" in the print menu: the
// commands are run by their ids here.
TEST_F(Listenbefehle, ProtokolleDatumVorgaengerUndArbeitsmittelInDieDatei) {
    // These keys are used by the first command below, which finds no project loaded and asks for
    // one. The later commands need only the J for the presets and the Enter for the notice.
    ProjektEingeben("P1");
    tasten().Tippen("j").Drueck(tasten::Enter);  // presets, the notice
    BefehlAusfuehren(*pp, befehl::ProtokollDatum);
    std::vector<std::string> z = Textzeilen(Datei(Protokolldateiname(pl())));
    // The file is read anew after each command. The counts of 7, 9 and 9 lines hold only if a
    // protocol replaces the previous content; appended text would add up.
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[6], "   1 Eins                     3          06.03.1995");
    tasten().Tippen("j").Drueck(tasten::Enter);
    BefehlAusfuehren(*pp, befehl::ProtokollVorgaenger);
    z = Textzeilen(Datei(Protokolldateiname(pl())));
    // Seven heading lines and two entries: activity 1 has no predecessor and therefore gets no
    // line.
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[7], "   2 Zwei                     4       1");
    EXPECT_EQ(z[8], "   3 Drei                     2       2");
    // The resource exists only in memory. The protocol has to take it from the loaded plan, as
    // nothing is saved in between.
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl()));
    ArbeitsmittelHinzufuegen(pl(), 2, "Kran");
    tasten().Tippen("j").Drueck(tasten::Enter);
    BefehlAusfuehren(*pp, befehl::ProtokollArbeitsmittel);
    z = Textzeilen(Datei(Protokolldateiname(pl())));
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[7], "   2 Zwei                     4  Kran");
    EXPECT_EQ(tasten().Uebrig(), 0u);
    EXPECT_TRUE(pp->kit.leiste.aktiv);
}

// NETDIR removed while a changed plan is open, then an end request (right
// away, or after the offer to create the directory was refused): the
// changes go to a copy in the home directory and standard error says so.
class FehltNetdir : public Befehle {
protected:
    void BeimEndeBleibtEineKopie(bool erstAbgelehnt) {
        std::string heim = "/tmp/vq-heim-XXXXXX";
        // mkdtemp replaces the six X in the string's own buffer, so heim holds the path of the new
        // directory from here on.
        ASSERT_NE(::mkdtemp(heim.data()), nullptr);
        // HOME has to point to the new directory for as long as the main loop below runs. That is
        // why this is a named object: a temporary would be gone at the end of the statement.
        const test::Umgebungswert home("HOME", heim);
        ProjektDirektOeffnen("P1");
        AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
        // Removed only now, because the project has to be read from the directory first. From here
        // on the plan exists in memory alone.
        std::filesystem::remove_all("NETZ");
        if (erstAbgelehnt) {
            // Answers the offer to create the directory. The save then has no place to write to,
            // so the plan must keep its changed flag for the end to pick up.
            tasten().Tippen("N");
            BefehlAusfuehren(*pp, befehl::Speichern);
            EXPECT_TRUE(netz().DatenGeaendert);
        }
        // Checked before the end is requested, so that the report found afterwards can only come
        // from this end.
        EXPECT_FALSE(EndfehlerGemeldet());
        EndeAnfordern();
        Hauptschleife(*pp);
        EXPECT_TRUE(pp->beendet);
        EXPECT_TRUE(EndfehlerGemeldet());
        std::vector<std::filesystem::path> kopien;
        for (const auto& e : std::filesystem::directory_iterator(heim)) kopien.push_back(e.path());
        // Withdraws the end request before the next fatal assertion. If that one failed first, the
        // function would return and the request would still stand.
        EndeZuruecksetzen();
        // The home directory was empty, so its single entry is the copy: a directory holding the
        // plan under its usual file names, with all four activities.
        ASSERT_EQ(kopien.size(), 1u);
        EXPECT_EQ(Datei((kopien[0] / "NETP1.KNT").string()).size(), 4u * AktivitaetSatzlaenge);
        // The end must not create the missing directory on its own, whether or not the user was
        // asked before.
        EXPECT_FALSE(std::filesystem::exists("NETZ"));
        std::filesystem::remove_all(heim);
    }
};

TEST_F(FehltNetdir, BeimEndeBleibtEineKopie) { BeimEndeBleibtEineKopie(false); }
TEST_F(FehltNetdir, NachAbgelehntemAnlegenBleibtBeimEndeEineKopie) { BeimEndeBleibtEineKopie(true); }

}  // namespace

}  // namespace vq::test
