/*
 * Checks how a project's files are written and read back as one set: activities (.KNT, 26 bytes a
 * record), links (.ZGR, 4), date constraints (.FIX, 20), additional texts (.ZUS, 307), and with
 * them the master data and resource files. Tests build a plan in memory or raw bytes on disk, run
 * the save or load, and compare bytes, model and notices. A notice waits for a key: with an empty
 * script the call stops there and its screen can be read, with scripted keys it runs on to its
 * result. Later tests swap the rename functions or limit the file size to make a save fail part
 * way. These hooks, the limit and the requested end outlast a single call, so each test that sets
 * them also resets them.
 */
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/sicherungssaetze.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "planer/kern/termine.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"
#include "tests/planer/projektdateientest.hpp"
#include "tests/planer/pruefhilfe.hpp"

namespace vq {
namespace {

using test::AktSatz;
using test::Bytes;
using test::Lesen;
using test::ProjektdateienTest;

TEST_F(ProjektdateienTest, SichernUndLadenGleicheBytes) {
    Oeffnen("P1");
    pl.projekt.Gelesen();
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "Zwei", 4));
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    // Index 0 is activity 1 although it was inserted second: inserting keeps the list in number
    // order, and the file below follows that order.
    pl.netz.Aktivitaeten[0].VorgabeArt = 1;
    VorgaengerAnhaengen(pl.netz, 1, 2);
    VorgabeSetzen(pl.netz, 1, "19950103", "");
    ASSERT_TRUE(ProjektSichern(pl));
    // A successful save also closes the project, so the load further down starts from the files
    // and not from a plan still open.
    EXPECT_FALSE(pl.projekt.Geladen());
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_EQ(Lesen("NETP1.KNT"), AktSatz(1, "Eins", 3, 1) + AktSatz(2, "Zwei", 4, 0));
    // A link is two 16-bit numbers, low byte first, predecessor before successor: 1 -> 2 gives 01
    // 00 02 00.
    EXPECT_EQ(Lesen("NETP1.ZGR"), Bytes({1, 0, 2, 0}));
    EXPECT_EQ(Lesen("NETP1.FIX"), VorgabenBytes({{1, "19950103", ""}}));

    ASSERT_TRUE(ProjektLaden(pl, "P1"));
    EXPECT_TRUE(pl.projekt.Geladen());
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    // The files hold numbers, names, durations, kinds, links and constraints but no calculated
    // dates, so a loaded plan is marked for calculation while it still counts as unchanged.
    EXPECT_TRUE(pl.netz.NeuBerechnen);
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(pl.netz.Aktivitaeten[1].Bezeichnung, "Zwei");
    EXPECT_EQ(pl.netz.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 2}}));
    EXPECT_EQ(pl.netz.DatumVorgaben, (std::vector<DatumVorgabe>{{1, "19950103", ""}}));

    // Unchanged: nothing is written.
    std::filesystem::remove("NETP1.ZGR");
    // The removed file makes a needless write visible: had the save written the set again,
    // NETP1.ZGR would be back.
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_FALSE(DateiExistiert("NETP1.ZGR"));
}

// Builds the expected bytes of one text record independently of the code under test: a 16-bit
// number, low byte first, then five fields of one length byte and 60 characters, 2 + 5 * 61 = 307
// bytes.
std::string TextSatz(std::int16_t nr, std::initializer_list<std::string_view> zeilen) {
    std::string s = Bytes({nr & 0xFF, (nr >> 8) & 0xFF});
    std::size_t i = 0;
    for (std::string_view z : zeilen) {
        s += static_cast<char>(z.size());
        s += std::string(z);
        // Pads the current field with zeros to its end: `i` is raised before the multiplication,
        // so the first line ends at byte 63 and the second at 124.
        s.resize(2 + ++i * 61, '\0');
    }
    // Lines not given become empty fields; with no lines at all the record is its number and 305
    // zero bytes.
    s.resize(307, '\0');
    return s;
}

TEST_F(ProjektdateienTest, ZusatztexteMitDemProjektGesichertUndGelesen) {
    Oeffnen("T");
    EXPECT_EQ(pl.Zusatztextdatei, "NETT.ZUS");
    pl.projekt.Gelesen();
    for (std::int16_t nr : {1, 2, 3}) AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, "Akt", 1));
    const std::string genehmigung = Cp437Text("Genehmigung für den Kran einholen"_cp);
    // The line of 60 characters fills its field exactly, and the empty lines between texts have to
    // keep their places.
    const Textzeilen eins{genehmigung, "", "", "", ""}, drei{"", "Baustrom", "", "", std::string(60, 'z')};
    // The texts are set for 3 before 1, yet the file holds 1 before 3. Activity 2 has no text and
    // gets no record.
    ZusatztextSetzen(pl.netz, 3, drei);
    ZusatztextSetzen(pl.netz, 1, eins);
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(Lesen("NETT.ZUS"),
              TextSatz(1, {genehmigung}) + TextSatz(3, {"", "Baustrom", "", "", std::string(60, 'z')}));

    ASSERT_TRUE(ProjektLaden(pl, "T"));
    EXPECT_EQ(pl.netz.Zusatztexte, (std::vector<Zusatztext>{{1, eins}, {3, drei}}));
    // No keys were scripted, so a notice during the save or load would have ended the test with an
    // exception.
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

TEST_F(ProjektdateienTest, BeschaedigteZusatztextdateiWirdGelesenSoweitSieReicht) {
    // Out of order, a length byte above 60, a record without text, a second
    // record for 4, and half a record at the end.
    std::string zus = TextSatz(9, {"neun"}) + TextSatz(4, {"vier"}) + TextSatz(7, {}) + TextSatz(4, {"nochmal vier"});
    std::string lang = TextSatz(2, {std::string(60, 'L')});
    // Byte 2 is the length byte of the first line, right after the number. 200 is more than the
    // field holds, so the reader has to stop at 60 characters.
    lang[2] = static_cast<char>(200);
    zus += lang + TextSatz(5, {"halb"}).substr(0, 100);
    DateiSchreibenSicher("NETD.ZUS", zus);
    // Five whole records come before the 100 bytes of the broken one (9, 4, 7, 4 and 2), and the
    // notice counts those, including the ones that are dropped afterwards.
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "D"); });
    EXPECT_NE(schirm.find("Datei NETD.ZUS"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("gelesen: 5 vollständige Datensätze."), std::string::npos) << schirm;

    kp.kopflos.Drueck(tasten::Enter);
    ASSERT_TRUE(ProjektLaden(pl, "D"));
    // Of the five records three remain, in number order: 7 has no text, and the second record for
    // 4 loses to the first.
    std::vector<Zusatztext> erwartet{
        {2, {std::string(60, 'L'), "", "", "", ""}}, {4, {"vier", "", "", "", ""}}, {9, {"neun", "", "", "", ""}}};
    EXPECT_EQ(pl.netz.Zusatztexte, erwartet);
    EXPECT_EQ(ZusatztexteAusBytes(ZusatztexteBytes(erwartet)), erwartet);
}

TEST_F(ProjektdateienTest, ZusatztexteGehoerenZumSatzDerPlandateien) {
    Oeffnen("X");
    std::filesystem::create_directory("NETX.ZUS");  // cannot be replaced by a file
    pl.projekt.Gelesen();
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    ZusatztextSetzen(pl.netz, 1, Textzeilen{"Text", "", "", "", ""});
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETX.ZUS"), std::string::npos) << schirm;
    EXPECT_EQ(schirm.find("bisherige"), std::string::npos) << schirm;  // there were none
    // The run above stopped inside the notice and gave no result. The same save is repeated with
    // an Enter scripted, so that its return value and the state after it can be checked.
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.projekt.Geladen());
    for (const char* d : {"NETX.KNT", "NETX.ZGR", "NETX.FIX"})
        EXPECT_FALSE(std::filesystem::exists(d)) << d;  // none of the set written alone
}

// A missing file is no error, unlike one that exists but can't be read: the load succeeds silently
// with an empty plan and default master data. Only ProjektVorhanden tells that nothing is there
// yet.
TEST_F(ProjektdateienTest, FehlendeDateienSindEinLeererPlan) {
    ASSERT_TRUE(ProjektLaden(pl, "NEU"));
    EXPECT_TRUE(pl.projekt.Geladen());
    EXPECT_TRUE(pl.netz.Aktivitaeten.empty());
    EXPECT_TRUE(pl.stamm == Projektstamm{});
    EXPECT_FALSE(ProjektVorhanden(pl));
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

// A first save that fails has no previous file to keep, and says nothing of one.
TEST_F(ProjektdateienTest, ErstesSchreibenOhneBisherigeDatei) {
    pl.konfiguration.NETDIR = "NETZ\\";
    std::filesystem::create_directories("NETZ/NETX.ZGR");  // no file can replace a directory
    Oeffnen("X");
    pl.projekt.Gelesen();
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETZ/NETX.ZGR"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("konnte nicht geschrieben werden"), std::string::npos) << schirm;
    EXPECT_EQ(schirm.find("bisherige"), std::string::npos) << schirm;

    std::filesystem::remove("NETZ/NETX.ZGR");
    // Second stage: now .ZGR is an ordinary file with old bytes and .FIX is blocked by a
    // directory. One earlier file exists, so the notice speaks of it in the singular; with .KNT
    // added in the third stage it uses the plural.
    DateiSchreibenSicher("NETZ\\NETX.ZGR", "alt");
    std::filesystem::create_directory("NETZ/NETX.FIX");
    schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Die bisherige Datei bleibt erhalten."), std::string::npos) << schirm;
    DateiSchreibenSicher("NETZ\\NETX.KNT", "alt");
    schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Die bisherigen Dateien bleiben erhalten."), std::string::npos) << schirm;
    // Both files still hold their old bytes after two failed saves, so no part of the new set was
    // left in place.
    EXPECT_EQ(Lesen("NETZ/NETX.ZGR"), "alt");
    EXPECT_EQ(Lesen("NETZ/NETX.KNT"), "alt");
}

// Before the planner writes into a configured directory that does not
// exist, it names it and offers to create it.
TEST_F(ProjektdateienTest, FehlendesNetzverzeichnisWirdAngeboten) {
    pl.konfiguration.NETDIR = "NETZ\\";
    Oeffnen("X");
    pl.projekt.Gelesen();
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Verzeichnis NETZ/ fehlt"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("Verzeichnis anlegen? J/N"), std::string::npos) << schirm;

    // Refusing makes the save fail, creates nothing and keeps the change, so that the same save
    // can be tried again and accepted with J.
    kp.kopflos.Tippen("N");
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_FALSE(std::filesystem::exists("NETZ"));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    kp.kopflos.Tippen("J");
    EXPECT_TRUE(ProjektSichern(pl));
    // One activity is one record: number 2, length byte and name 21, duration 2, kind 1, together
    // 26 bytes.
    EXPECT_EQ(Lesen("NETZ/NETX.KNT").size(), 26u);
    EXPECT_EQ(kp.kopflos.Uebrig(), 0u);
}

TEST_F(ProjektdateienTest, FehlgeschlagenesSchreibenBehaeltAlteDateiUndAenderung) {
    Oeffnen("X");
    DateiSchreibenSicher("NETX.FIX", "alt");
    std::filesystem::create_directory("NETX.ZGR");  // cannot be replaced by a file
    pl.projekt.Gelesen();
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    // The blocked file is the second of the set; .KNT before it and .FIX after it must not be
    // changed either, which the "alt" in NETX.FIX shows below.
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETX.ZGR"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("konnte nicht geschrieben werden"), std::string::npos) << schirm;

    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.projekt.Geladen());
    EXPECT_EQ(Lesen("NETX.FIX"), "alt");
    EXPECT_TRUE(std::filesystem::is_directory("NETX.ZGR"));

    std::filesystem::remove("NETX.ZGR");  // the next try succeeds
    EXPECT_TRUE(ProjektSichern(pl));
    // The plan has no constraints, and the save writes this as an empty file over the old one;
    // leaving "alt" in place would bring old bytes into the new plan.
    EXPECT_EQ(Lesen("NETX.FIX"), "");
    EXPECT_FALSE(pl.netz.DatenGeaendert);
}

TEST_F(ProjektdateienTest, BeschaedigteDateienWerdenGelesen) {
    // Out of order, a name with a length byte above 20, VorgabeArt 9, a
    // duplicate number, a link to a missing activity, and 3 stray bytes.
    const std::string knt = AktSatz(5, "Fuenf", 2, 1) + AktSatz(3, std::string(20, 'L'), 1, 9, 200) +
                            AktSatz(5, "Doppelt", 4, 0) + AktSatz(1, "Eins", 1, 0) + AktSatz(3, "Auch3", 1, 0) + "xyz";
    DateiSchreibenSicher("NETD.KNT", knt);
    DateiSchreibenSicher("NETD.ZGR", VorgaengerBytes({{1, 5}, {5, 42}, {3, 5}}) + "z");
    std::vector<DatumVorgabe> fix;
    // Eighty constraints with falling numbers, 100 down to 21, and one more for 5 make 81: above
    // the limit of 70 for new ones and in the wrong order.
    for (int nr = 100; nr > 20; --nr) fix.push_back({static_cast<std::int16_t>(nr), "19950102", ""});
    fix.push_back({5, "19950103", "1995011012"});  // length byte 10 for an 8-character field
    std::string fixBytes = VorgabenBytes(fix);
    // A constraint record ends in a length byte and 8 characters, so the last length byte stands 9
    // bytes before the end. It is set to 10, and the 8 characters after it are written anew so
    // that the record keeps its 20 bytes.
    fixBytes[fixBytes.size() - 9] = 10;
    fixBytes.replace(fixBytes.size() - 8, 8, "19950110");
    DateiSchreibenSicher("NETD.FIX", fixBytes);

    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "D"); });
    EXPECT_NE(schirm.find("Datei NETD.KNT"), std::string::npos) << schirm;  // the stray bytes

    kp.kopflos.Drueck(tasten::Enter).Drueck(tasten::Enter).Drueck(tasten::Enter);
    ASSERT_TRUE(ProjektLaden(pl, "D"));
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());  // three notices: .KNT, duplicates, .ZGR
    // The highest number in the file is 5, so the repeated records get the next free ones in file
    // order: the second 5 becomes 6, the second 3 becomes 7.
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{1, 3, 5, 6, 7}));
    const auto& akt = pl.netz.Aktivitaeten;
    EXPECT_EQ(akt[1].Bezeichnung, std::string(20, 'L'));
    EXPECT_EQ(akt[1].VorgabeArt, 0);
    EXPECT_EQ(akt[2].Bezeichnung, "Fuenf");  // the first of a number keeps it
    EXPECT_EQ(akt[3].Bezeichnung, "Doppelt");
    EXPECT_EQ(akt[4].Bezeichnung, "Auch3");
    EXPECT_TRUE(pl.netz.DatenGeaendert);  // the new numbers are saved
    // The link from 5 to the missing 42 is kept in the list and only the stray byte is left out.
    EXPECT_EQ(pl.netz.Vorgaengerliste.size(), 3u);
    ASSERT_EQ(pl.netz.DatumVorgaben.size(), 81u);  // all kept, in number order
    EXPECT_EQ(pl.netz.DatumVorgaben.front().AktivitaetNr, 5);
    EXPECT_EQ(pl.netz.DatumVorgaben.front().SpaetEnde, "19950110");
    EXPECT_EQ(pl.netz.DatumVorgaben.back().AktivitaetNr, 100);
    EXPECT_FALSE(VorgabeSetzen(pl.netz, 1, "19950102", ""));  // no new ones beyond 70

    // The link to 42 is passed over by the calculation.
    test::JahreLaden(pl, 1995, 1995);
    TermineBerechnen(pl);
    EXPECT_TRUE(pl.netz.BerechnungMoeglich);
}

TEST_F(ProjektdateienTest, DoppelteNummernMeldung) {
    DateiSchreibenSicher("NETQ.KNT",
                         AktSatz(4, "a", 1, 0) + AktSatz(4, "b", 1, 0) + AktSatz(2, "c", 1, 0) + AktSatz(2, "d", 1, 0));
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "Q"); });
    EXPECT_NE(schirm.find("Doppelte Aktivitäten-Nummern"), std::string::npos) << schirm;
    // New numbers go on from the highest, 4, and are given in file order, not in number order: the
    // second 4 comes first and gets 5, the second 2 gets 6.
    EXPECT_NE(schirm.find("4 -> 5, 2 -> 6"), std::string::npos) << schirm;
}

TEST_F(ProjektdateienTest, UnlesbareDateiOeffnetNichts) {
    // A directory of that name exists but can't be read as a file. The load must refuse here and
    // not take it for a missing file, which would open an empty plan.
    std::filesystem::create_directory("NETU.KNT");
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "U"); });
    EXPECT_NE(schirm.find("Datei NETU.KNT"), std::string::npos) << schirm;
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektLaden(pl, "U"));
    EXPECT_FALSE(pl.projekt.Geladen());
    EXPECT_TRUE(pl.netz.Aktivitaeten.empty());
}

TEST_F(ProjektdateienTest, StammdatenUndKalendervorschlag) {
    Oeffnen("S");
    pl.stamm = {"Projekt S", "BAY", "1996", "1997", "Huber", "19950314"};
    ASSERT_TRUE(StammdatenSchreiben(pl));
    EXPECT_EQ(Lesen("ASTS.DAT").size(), 75u);
    EXPECT_TRUE(ProjektVorhanden(pl));

    // The master data say 1996 to 1997. The start in 1995 and the end in 1999 widen this range at
    // both sides, while 2150 is passed over.
    DateiSchreibenSicher("NETS.FIX", VorgabenBytes({{1, "19950601", ""}, {2, "", "19990110"}, {3, "21500101", ""}}));
    ASSERT_TRUE(ProjektLaden(pl, "S"));
    EXPECT_EQ(pl.stamm.Projektleiter, "Huber");
    EXPECT_EQ(pl.LandVorgabe, "BAY");
    EXPECT_EQ(pl.VonJahrVorschlag, "1995");  // widened to the constraints (2150 is no year of a calendar)
    EXPECT_EQ(pl.BisJahrVorschlag, "1999");

    pl.stamm = Projektstamm{};
    // Both sources of the suggestion are emptied; with neither master years nor constraints
    // nothing is suggested.
    pl.netz.DatumVorgaben.clear();
    KalendervorschlagSetzen(pl);
    EXPECT_EQ(pl.VonJahrVorschlag, "");
    EXPECT_EQ(pl.BisJahrVorschlag, "");
}

TEST_F(ProjektdateienTest, KurzeStammdateiWirdGemeldetUndGelesen) {
    Oeffnen("K");
    pl.stamm = {"Kurz", "D", "1995", "1995", "", ""};
    // The record is cut after 26 bytes. The description lies wholly before the cut and is read,
    // while VonJahr comes back empty although "1995" was written.
    DateiSchreibenSicher("ASTK.DAT", StammBytes(pl.stamm).substr(0, 26));
    kp.kopflos.Drueck(tasten::Enter);
    ASSERT_TRUE(StammdatenLesen(pl));
    EXPECT_EQ(pl.stamm.Projektbezeichnung, "Kurz");
    EXPECT_EQ(pl.stamm.VonJahr, "");
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

// A save of another planner, slowed between the renames of its set, while
// this one loads the plan again and again: every load gives one save's files.
int LangsamUmbenennen(int altVerzeichnis, const char* alt, int neuVerzeichnis, const char* neu) {
    // Stretches the time in which some files of a set are new and others old, so that a load that
    // didn't guard against it would meet that state often.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return ::renameat(altVerzeichnis, alt, neuVerzeichnis, neu);
}

TEST_F(ProjektdateienTest, LadenMischtNieZweiSicherungen) {
    Oeffnen("M");
    // Two states of the plan: k activities, each with one link and a constraint.
    auto satz = [](int k) {
        Netzplan n;
        for (int i = 1; i <= k; ++i) {
            AktivitaetEinfuegen(n, NeueAktivitaet(static_cast<std::int16_t>(i), "A", 1));
            VorgaengerAnhaengen(n, static_cast<std::int16_t>(i == 1 ? k : i - 1), static_cast<std::int16_t>(i));
        }
        n.DatumVorgaben = {{1, "20270104", ""}};
        return std::array<std::string, 3>{AktivitaetenBytes(n.Aktivitaeten), VorgaengerBytes(n.Vorgaengerliste),
                                          VorgabenBytes(n.DatumVorgaben)};
    };
    const auto klein = satz(10), gross = satz(20);
    auto schreiben = [&](const std::array<std::string, 3>& b) {
        return DateienSchreibenSicher({{"NETM.KNT", b[0]}, {"NETM.ZGR", b[1]}, {"NETM.FIX", b[2]}});
    };
    ASSERT_TRUE(schreiben(klein));
    // The slow rename is set after the first plain write and before the second thread starts, and
    // is reset only after that thread has been joined, so it doesn't change during a save.
    ErsetzenDurch(LangsamUmbenennen);
    std::atomic<bool> fertig{false};
    std::thread anderer([&] {
        for (int i = 0; !fertig; ++i) {
            // The first round writes the large plan over the small one already on disk, and from
            // then on each write changes both counts, 10 to 20 or back.
            schreiben(i % 2 ? klein : gross);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    int gemischt = 0, fehlgeschlagen = 0;
    for (int i = 0; i < 3000; ++i) {
        // A load that fails is counted on its own: being disturbed by the other save is no more
        // allowed than reading a mixture.
        if (!ProjektdateienLesen(pl)) {
            ++fehlgeschlagen;
            continue;
        }
        // The constraint file is the same in both states, so a mixture can only show in the counts
        // of activities and links.
        if (pl.netz.Aktivitaeten.size() != pl.netz.Vorgaengerliste.size()) ++gemischt;
    }
    // The other thread loops until this flag is set; joining before that would wait forever.
    fertig = true;
    anderer.join();
    ErsetzenDurch(nullptr);
    EXPECT_EQ(gemischt, 0);
    EXPECT_EQ(fehlgeschlagen, 0);
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

class SatzdateienTest : public ::testing::Test, public test::Testplaner {
protected:
    test::Arbeitsverzeichnis verzeichnis;
};

TEST_F(SatzdateienTest, Sicherungen) {
    pl.Projektnummer = "7";
    ProjektdateinamenSetzen(pl);
    EXPECT_EQ(Sicherungsdateiname(pl, 1), "NET7.001");
    EXPECT_EQ(Sicherungsdateiname(pl, 42), "NET7.042");
    EXPECT_EQ(Projektdateiname(pl, "7", "ARB"), "NET7.ARB");
    Netzplan n;
    Aktivitaet a = NeueAktivitaet(2, "Zwei", 3);
    a.FAZTag = 5, a.FEZTag = 8, a.SAZTag = 6, a.SEZTag = 9, a.Puffer = 1;
    AktivitaetEinfuegen(n, a);
    a.Nr = 1;
    // 70000 does not fit into 16 signed bits and is written as the largest value, 32767, whose
    // bytes are the FF 7F checked below. Keeping only the low 16 bits would give 4464.
    a.Puffer = 70000;  // cut to 16 bits
    AktivitaetEinfuegen(n, a);
    const std::string b = SicherungBytes(n);
    // A record has 33 bytes: number 2, length byte and name 21, and five 16-bit values. Two make
    // 66, and the values begin at byte 23.
    ASSERT_EQ(b.size(), 66u);
    EXPECT_EQ(b.substr(0, 2), Bytes({1, 0}));
    EXPECT_EQ(b.substr(23, 10), Bytes({5, 0, 8, 0, 6, 0, 9, 0, 0xFF, 0x7F}));
    // The second record starts at byte 33. It is activity 2, inserted first but sorted behind 1,
    // and its slack was stored before `a` was changed.
    EXPECT_EQ(SicherungssatzAusSatz(std::string_view(b).substr(33)), (Sicherungssatz{2, "Zwei", 5, 8, 6, 9, 1}));
}

}  // namespace
}  // namespace vq

// --- damaged files, and saving that fails --------------------------------------
namespace vq {
namespace {

using namespace pruefung;

TEST_F(Laden, BeschaedigteProjektdateien) {
    std::string siebzig, siebzigFix;
    // Written from 75 down to 1, so that the case also needs sorting; the checks for number order
    // in the loop apply to it although its activities aren't listed.
    for (int nr = 75; nr >= 1; --nr) {  // 75 constrained activities, backwards
        siebzig += Akt(nr, "V", 1, 1);
        siebzigFix += Fix(nr, "19950103", "");
    }
    struct Fall {
        const char* name;
        // No value means the file is not created at all, which differs from an empty string, a
        // file of length zero. Both have to give an empty plan.
        std::optional<std::string> knt, zgr, fix;
        bool klein;  // the files in small letters, as old disks have them
        bool geladen;
        // One entry per expected notice, in order of appearance. The number of notices has to
        // match too, so an empty list demands a silent load.
        std::vector<std::vector<std::string>> meldungen;  // per notice, texts it shows
        std::vector<Erwartet> akt;                        // empty: not checked
        std::size_t links, vorgaben;
        bool geaendert;
    };
    // Length bytes of 255 and 21 both give names of 20 characters, and kinds above 3 become 0
    // while 3 stays. In the case of duplicate numbers the file has 5, 9, 5, 2, 5, 9: the highest
    // is 9, so the repeats become 10, 11 and 12 in file order. Only that case marks the plan as
    // changed.
    const Fall faelle[] = {
        {"out of number order",
         Akt(3, "Drei", 1, 0) + Akt(1, "Eins", 2, 1) + Akt(2, "Zwei", 3, 2),
         Link(1, 3) + Link(2, 3),
         Fix(2, "", "19950120") + Fix(1, "19950103", ""),
         false,
         true,
         {},
         {{1, "Eins", 2, 1}, {2, "Zwei", 3, 2}, {3, "Drei", 1, 0}},
         2,
         2,
         false},
        {"partial record in .KNT",
         Akt(1, "Eins", 2, 0) + Akt(2, "Zwei", 3, 0) + "1234567",
         std::nullopt,
         std::nullopt,
         false,
         true,
         {{"Datei NETP.KNT"}},
         {{1, "Eins", 2, 0}, {2, "Zwei", 3, 0}},
         0,
         0,
         false},
        {"partial record in .ZGR",
         Akt(1, "Eins", 2, 0),
         Link(1, 2) + Link(2, 3) + "abc",
         std::nullopt,
         false,
         true,
         {{"Datei NETP.ZGR"}},
         {{1, "Eins", 2, 0}},
         2,
         0,
         false},
        {"partial record in .FIX",
         Akt(1, "Eins", 2, 1),
         std::nullopt,
         Fix(1, "19950103", "") + std::string(19, 'x'),
         false,
         true,
         {{"Datei NETP.FIX"}},
         {{1, "Eins", 2, 1}},
         0,
         1,
         false},
        {"length bytes above the field size",
         Akt(1, "ABCDEFGHIJKLMNOPQRST", 2, 1, 255) + Akt(2, "abcdefghijklmnopqrst", 1, 0, 21),
         std::nullopt,
         Fix(1, "19950103", "", 200),
         false,
         true,
         {},
         {{1, "ABCDEFGHIJKLMNOPQRST", 2, 1}, {2, "abcdefghijklmnopqrst", 1, 0}},
         0,
         1,
         false},
        {"VorgabeArt above 3",
         Akt(1, "a", 1, 4) + Akt(2, "b", 1, 9) + Akt(3, "c", 1, 255) + Akt(4, "d", 1, 3),
         std::nullopt,
         std::nullopt,
         false,
         true,
         {},
         {{1, "a", 1, 0}, {2, "b", 1, 0}, {3, "c", 1, 0}, {4, "d", 1, 3}},
         0,
         0,
         false},
        {"links naming missing activities are kept",
         Akt(1, "a", 1, 1) + Akt(2, "b", 1, 0),
         Link(1, 99) + Link(98, 2) + Link(1, 2),
         Fix(1, "19950103", ""),
         false,
         true,
         {},
         {{1, "a", 1, 1}, {2, "b", 1, 0}},
         3,
         1,
         false},
        {"duplicate numbers",
         Akt(5, "a", 1, 0) + Akt(9, "neun", 1, 0) + Akt(5, "b", 2, 0) + Akt(2, "zwei", 1, 0) + Akt(5, "c", 3, 0) +
             Akt(9, "neun b", 4, 0),
         std::nullopt,
         std::nullopt,
         false,
         true,
         {{"5 -> 10", "5 -> 11", "9 -> 12"}},
         {{2, "zwei", 1, 0}, {5, "a", 1, 0}, {9, "neun", 1, 0}, {10, "b", 2, 0}, {11, "c", 3, 0}, {12, "neun b", 4, 0}},
         0,
         0,
         true},
        {"75 date constraints", siebzig, std::nullopt, siebzigFix, false, true, {}, {}, 0, 75, false},
        {"zero-length files", "", "", "", false, true, {}, {}, 0, 0, false},
        {"no files", std::nullopt, std::nullopt, std::nullopt, false, true, {}, {}, 0, 0, false},
        {"small letters",
         Akt(1, "a", 1, 1),
         Link(1, 1),
         Fix(1, "19950103", ""),
         true,
         true,
         {},
         {{1, "a", 1, 1}},
         1,
         1,
         false},
        {".KNT is a directory",
         Verzeichnis,
         Link(1, 2),
         std::nullopt,
         false,
         false,
         {{"Datei NETP.KNT"}},
         {},
         0,
         0,
         false},
        {".ZGR is a directory",
         Akt(1, "a", 1, 0),
         Verzeichnis,
         std::nullopt,
         false,
         false,
         {{"Datei NETP.ZGR"}},
         {},
         0,
         0,
         false},
        {".FIX is a directory",
         Akt(1, "a", 1, 0),
         std::nullopt,
         Verzeichnis,
         false,
         false,
         {{"Datei NETP.FIX"}},
         {},
         0,
         0,
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts in an empty directory, so that neither files in the other letter case
        // nor leftovers of the case before are read.
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        Anlegen(f.klein ? "netp.knt" : "NETP.KNT", f.knt);
        Anlegen(f.klein ? "netp.zgr" : "NETP.ZGR", f.zgr);
        Anlegen(f.klein ? "netp.fix" : "NETP.FIX", f.fix);
        ProjektFreigeben(pl);
        bool geladen = false;
        // Unlike BildschirmBeimWarten this lets the load run to its end and gives one screen per
        // notice, so the result and the notices can be checked from a single call.
        const auto schirme = Meldungen(kp.kopflos, [&] { geladen = ProjektLaden(pl, "P"); });
        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(pl.projekt.Geladen(), f.geladen);
        ASSERT_EQ(schirme.size(), f.meldungen.size()) << (schirme.empty() ? "" : schirme[0]);
        for (std::size_t i = 0; i < schirme.size(); ++i)
            for (const auto& text : f.meldungen[i])
                EXPECT_NE(schirme[i].find(text), std::string::npos) << text << schirme[i];
        // After a refused load nothing of the files read before the unreadable one may remain in
        // the plan; the checks that follow apply to loaded plans.
        if (!f.geladen) {
            EXPECT_TRUE(pl.netz.Aktivitaeten.empty());
            EXPECT_TRUE(pl.netz.Vorgaengerliste.empty());
            continue;
        }
        if (!f.akt.empty()) {
            EXPECT_EQ(Modell(), f.akt);
        }
        EXPECT_TRUE(std::is_sorted(pl.netz.Aktivitaeten.begin(), pl.netz.Aktivitaeten.end(),
                                   [](const Aktivitaet& a, const Aktivitaet& b) { return a.Nr < b.Nr; }));
        EXPECT_EQ(pl.netz.Vorgaengerliste.size(), f.links);
        EXPECT_EQ(pl.netz.DatumVorgaben.size(), f.vorgaben);
        EXPECT_TRUE(std::is_sorted(
            pl.netz.DatumVorgaben.begin(), pl.netz.DatumVorgaben.end(),
            [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; }));
        for (const auto& v : pl.netz.DatumVorgaben) EXPECT_LE(v.FruehAnfang.size(), 8u);
        EXPECT_EQ(pl.netz.DatenGeaendert, f.geaendert);
        EXPECT_TRUE(pl.netz.NeuBerechnen);
        // Whatever was read, the calculation agrees with the reference (no
        // calendar problem: every constraint above is a working day).
        Vergleichen(f.name);
    }
}

TEST_F(Laden, RepariertePlaeneWerdenGesichertUndGleichGelesen) {
    // The second 4 is renumbered to 5, the next number after the highest, which gives the one
    // notice expected and marks the plan as changed.
    ASSERT_TRUE(DateiSchreibenSicher("NETR.KNT", Akt(4, "a", 1, 1) + Akt(4, "b", 2, 0) + Akt(1, "c", 3, 0)));
    ASSERT_TRUE(DateiSchreibenSicher("NETR.FIX", Fix(4, "19950103", "")));
    ASSERT_EQ(Meldungen(kp.kopflos, [&] { ProjektLaden(pl, "R"); }).size(), 1u);
    ASSERT_TRUE(pl.netz.DatenGeaendert);
    const auto vorher = Modell();
    ASSERT_TRUE(ProjektSichern(pl));
    // The renumbered plan is what reaches the disk. The load after it therefore finds no
    // duplicates, shows no notice and leaves the plan unchanged.
    EXPECT_EQ(KntLesen(Datei("NETR.KNT")), vorher);
    ProjektFreigeben(pl);
    EXPECT_TRUE(Meldungen(kp.kopflos, [&] { ASSERT_TRUE(ProjektLaden(pl, "R")); }).empty());
    EXPECT_EQ(Modell(), vorher);
    EXPECT_FALSE(pl.netz.DatenGeaendert);
}

namespace {
// Has the parameters of renameat and fails as on a read-only file system, setting errno as the
// real call would, because the caller's message depends on it.
int NichtZuruecklegen(int, const char*, int, const char*) {
    errno = EROFS;
    return -1;
}
}  // namespace

// A save left NETM.KNT new and its old bytes beside it, and they cannot be
// put back yet (a disk gone read-only): the load says which file is of
// which save; once they can, the next load brings the old plan back.
TEST_F(Laden, GemischterSatzSagtWelcheDateiVonWelcherSicherungIst) {
    // Written directly: a save would finish the set at once.
    std::ofstream(".NETM.KNT.alt-K00000000001", std::ios::binary) << Akt(1, "alt", 2, 0);
    std::ofstream("NETM.KNT", std::ios::binary) << Akt(1, "neu", 2, 0) + Akt(2, "neu", 2, 0);
    std::ofstream("NETM.ZGR", std::ios::binary) << "";  // empty files
    // The old copy of .ZGR is a second link to the file still in place, and its new version lies
    // beside it, so this file was not yet replaced. .KNT has no new version left and differs from
    // its old copy, so it was. The shared ending marks both as one save.
    std::filesystem::create_hard_link("NETM.ZGR", ".NETM.ZGR.alt-K00000000001");
    std::ofstream(".NETM.ZGR.neu-K00000000001", std::ios::binary) << "";
    ZuruecklegenDurch(NichtZuruecklegen);
    const auto meldungen = Meldungen(kp.kopflos, [&] { ProjektLaden(pl, "M"); });
    // Reset before the checks, as an ASSERT that fails would leave the test with the failing
    // function still set.
    ZuruecklegenDurch(nullptr);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Eine Sicherung von Projekt M wurde nicht abgeschlossen."), std::string::npos)
        << meldungen[0];
    EXPECT_NE(meldungen[0].find("Noch von ihr: NETM.KNT"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find("die übrigen von der vorigen."), std::string::npos) << meldungen[0];
    ProjektFreigeben(pl);
    EXPECT_TRUE(Meldungen(kp.kopflos, [&] { ASSERT_TRUE(ProjektLaden(pl, "M")); }).empty());
    // One activity is the old plan; the new .KNT had two. The copies beside the files are gone as
    // well, and the lock of the open project is the only addition.
    EXPECT_EQ(pl.netz.Aktivitaeten.size(), 1u);
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETM.KNT", "NETM.ZGR", "NETM.LCK"}));
}

TEST_F(Laden, KleingeschriebeneDateienBehaltenBeimSichernIhrenNamen) {
    ASSERT_TRUE(DateiSchreibenSicher("netk.knt", Akt(1, "a", 1, 0)));
    ASSERT_TRUE(DateiSchreibenSicher("netk.zgr", ""));
    ASSERT_TRUE(ProjektLaden(pl, "K"));
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "b", 3));
    VorgaengerAnhaengen(pl.netz, 1, 2);
    ASSERT_TRUE(ProjektSichern(pl));
    // The lock of the open project stands beside its files until it is released.
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"netk.knt", "netk.zgr", "NETK.FIX", "NETK.ZUS", "NETK.LCK"}));
    EXPECT_EQ(KntLesen(Datei("netk.knt")), (std::vector<Erwartet>{{1, "a", 1, 0}, {2, "b", 3, 0}}));
    EXPECT_EQ(Datei("netk.zgr"), Link(1, 2));
}

TEST_F(Laden, UeberSiebzigVorgabenBleibenAlleNurNeueWerdenAbgelehnt) {
    std::string knt, fix;
    // Activities 1 to 71 get a constraint and 72 has none, so the file is already one above the
    // limit of 70 and 72 can be used to try a new entry.
    for (int nr = 1; nr <= 72; ++nr) {
        knt += Akt(nr, "V", 1, nr <= 71 ? 1 : 0);
        if (nr <= 71) fix += Fix(nr, "19950103", "");
    }
    ASSERT_TRUE(DateiSchreibenSicher("NETV.KNT", knt));
    ASSERT_TRUE(DateiSchreibenSicher("NETV.FIX", fix));
    ASSERT_TRUE(ProjektLaden(pl, "V"));
    ASSERT_EQ(pl.netz.DatumVorgaben.size(), 71u);
    // The limit applies to adding only. An entry for 71 exists, so it is changed in place even
    // with 71 entries, and the count stays the same.
    EXPECT_TRUE(VorgabeSetzen(pl.netz, 71, "19950104", ""));  // an existing entry may change
    EXPECT_EQ(pl.netz.DatumVorgaben.back().FruehAnfang, "19950104");
    EXPECT_FALSE(VorgabeSetzen(pl.netz, 72, "19950104", ""));  // a new one is refused
    VorgabeEntfernen(pl.netz, 71);
    EXPECT_FALSE(VorgabeSetzen(pl.netz, 72, "19950104", ""));  // still 70 in use
    VorgabeEntfernen(pl.netz, 70);
    EXPECT_TRUE(VorgabeSetzen(pl.netz, 72, "19950104", ""));  // 69 in use: room for one
    EXPECT_EQ(pl.netz.DatumVorgaben.size(), 70u);
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(Datei("NETV.FIX").size(), 70u * 20u);
}

TEST_F(Laden, ZufaelligeBytesWerdenGelesenUndBerechnet) {
    // Files of random bytes: every whole record is read, numbers are made
    // unique, texts and kinds are within their limits, and the calculation
    // agrees with the reference whatever came in.
    std::mt19937 zufall(99);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    auto bytes = [&](std::size_t n) {
        std::string b;
        for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<char>(w(0, 255)));
        return b;
    };
    int berechnet = 0;
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE(runde);
        const int k = w(0, 30);
        std::string knt;
        for (int i = 0; i < k; ++i) {
            std::string satz = bytes(26);
            // Five of six records are patched at their fixed places: number at byte 0, duration at
            // 23, kind at 25. The others stay wholly random, and even patched ones now and then
            // get a number or duration from the full 16-bit range.
            if (w(0, 5)) {  // mostly small numbers and durations, so that links and dates meet them
                const int nr = w(0, 3) ? w(1, 40) : w(-32768, 32767);
                satz.replace(0, 2, Zahl16(nr));
                satz.replace(23, 2, Zahl16(w(0, 3) ? w(0, 9) : w(-32768, 32767)));
                if (w(0, 3)) satz[25] = static_cast<char>(w(0, 3));
            }
            knt += satz;
        }
        std::string zgr, fix;
        for (int i = w(0, 40); i > 0; --i) {
            const int a = w(1, 40), b = w(1, 40);  // mostly forward: few cycles
            // Ordering the two ends makes most links point from the smaller to the larger number,
            // which can't form a ring; equal ends still give a link of an activity to itself.
            zgr += w(0, 30) ? Link(std::min(a, b), std::max(a, b)) : bytes(4);
        }
        for (int i = w(0, 10); i > 0; --i) {
            const auto& gut = kal.arbeitstag;
            auto datum = [&] {
                if (w(0, 4) == 0) return std::string();
                auto it = gut.begin();
                // Steps up to 80 entries into the working days, so the calendar has to hold at
                // least 81 of them.
                std::advance(it, w(0, 80));
                return it->first;
            };
            fix += w(0, 20) ? Fix(w(1, 40), datum(), datum()) : bytes(20);
        }
        // Adds 1 to 3 bytes, less than the smallest record of 4, so whole-number division below
        // still gives the number of complete records.
        for (std::string* d : {&knt, &zgr, &fix})
            if (w(0, 6) == 0) *d += bytes(static_cast<std::size_t>(w(1, 3)));  // a partial record
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.KNT", knt));
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.ZGR", zgr));
        ASSERT_TRUE(DateiSchreibenSicher("NETZ.FIX", fix));
        ProjektFreigeben(pl);
        bool geladen = false;
        Meldungen(kp.kopflos, [&] { geladen = ProjektLaden(pl, "Z"); });
        ASSERT_TRUE(geladen);
        const auto& n = pl.netz;
        // No whole record may be lost: a repeated number is changed and its activity kept, so the
        // counts follow from the file sizes alone.
        ASSERT_EQ(n.Aktivitaeten.size(), knt.size() / 26);
        EXPECT_EQ(n.Vorgaengerliste.size(), zgr.size() / 4);
        EXPECT_EQ(n.DatumVorgaben.size(), fix.size() / 20);
        std::set<int> gesehen;
        for (const auto& a : n.Aktivitaeten) {
            EXPECT_TRUE(gesehen.insert(a.Nr).second) << a.Nr;
            EXPECT_LE(a.Bezeichnung.size(), 20u);
            EXPECT_LE(a.VorgabeArt, 3);
        }
        EXPECT_EQ(n.Terminfolge.size(), n.Aktivitaeten.size());
        for (const auto& v : n.DatumVorgaben) {
            EXPECT_LE(v.FruehAnfang.size(), 8u);
            EXPECT_LE(v.SpaetEnde.size(), 8u);
        }
        Vergleichen("Runde " + std::to_string(runde) + "\n" + Beschreibung());
        // A fatal check inside a helper only leaves the helper. Without this line the loop would
        // go on and bury the first failure under later ones.
        if (HasFatalFailure()) return;
        // Adds 1 for each plan that could be calculated; the check after the loop makes sure that
        // the random files don't all end before that stage.
        berechnet += n.BerechnungMoeglich;
    }
    EXPECT_GT(berechnet, 30);  // the sample reaches the calculation too
}

TEST_F(Laden, GesichertUndWiedergelesenGleich) {
    std::mt19937 zufall(5);
    auto w = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 100; ++runde) {
        pl.Projektnummer = "W";
        ProjektdateinamenSetzen(pl);
        NetzplanLoeschen(pl.netz);
        std::set<int> nummern;
        // The set removes repeated numbers, so the load has nothing to renumber and may show no
        // notice. At most 30 activities also stay below the limit of 70 constraints.
        for (int i = w(0, 30); i > 0; --i) nummern.insert(w(-32768, 32767));
        for (int nr : nummern) {
            std::string name;
            // A name may contain any byte, zero included, because its length is stored in front of
            // it and no end mark is searched for.
            for (int c = w(0, 20); c > 0; --c) name.push_back(static_cast<char>(w(0, 255)));
            Aktivitaet a =
                NeueAktivitaet(static_cast<std::int16_t>(nr), name, static_cast<std::int16_t>(w(-32768, 32767)));
            a.VorgabeArt = static_cast<std::uint8_t>(w(0, 3));
            AktivitaetEinfuegen(pl.netz, a);
            // Bit 1 of the kind stands for an earliest start and bit 2 for a latest end, so 3 sets
            // both dates and 0 gets no entry. Kind and constraint have to agree for the plan to
            // come back equal.
            if (a.VorgabeArt)
                VorgabeSetzen(pl.netz, a.Nr, (a.VorgabeArt & 1) ? "19950103" : "",
                              (a.VorgabeArt & 2) ? "19960229" : "");
        }
        // The ends of the links need not name existing activities; such links have to survive
        // saving and loading too.
        for (int i = w(0, 40); i > 0; --i)
            VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(w(-32768, 32767)),
                                static_cast<std::int16_t>(w(-32768, 32767)));
        pl.projekt.Gelesen();
        const auto akt = Modell();
        const auto links = pl.netz.Vorgaengerliste;
        const auto vorgaben = pl.netz.DatumVorgaben;
        ASSERT_TRUE(ProjektSichern(pl));
        ProjektFreigeben(pl);
        ASSERT_TRUE(Meldungen(kp.kopflos, [&] { ASSERT_TRUE(ProjektLaden(pl, "W")); }).empty());
        EXPECT_EQ(Modell(), akt) << runde;
        EXPECT_EQ(pl.netz.Vorgaengerliste, links) << runde;
        EXPECT_EQ(pl.netz.DatumVorgaben, vorgaben) << runde;
        EXPECT_FALSE(pl.netz.DatenGeaendert);
    }
}

// Runs f with files limited to `bytes` (a write beyond fails with EFBIG, as
// on a full disk); gives its result.
template <typename F>
auto MitDateigrenze(rlim_t bytes, F&& f) {
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Only when it is
    // ignored does the write return with EFBIG, as the callers expect.
    const auto alterSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without special rights.
    rlimit eng = alt;
    eng.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &eng);
    // The result is kept so that limit and signal can be restored before returning. These lines
    // stand after the call, so `f` has to return normally and give a value; callers pass saves
    // whose notices are answered or which wait for none.
    auto ergebnis = f();
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterSignal);
    return ergebnis;
}

class Sichern : public Laden {
protected:
    // Makes a plan whose file sizes are known: 26 bytes per activity, 4 per link and 20 for the
    // one constraint. Tests choose the two counts so that a given file goes over the size limit.
    // There must be an activity 1 for the constraint.
    void PlanAnlegen(int aktivitaeten, int links) {
        pl.Projektnummer = "S";
        ProjektdateinamenSetzen(pl);
        NetzplanLoeschen(pl.netz);
        for (int i = 1; i <= aktivitaeten; ++i)
            AktivitaetEinfuegen(pl.netz, NeueAktivitaet(static_cast<std::int16_t>(i), "Neu", 2));
        // The same link is added again and again, which is enough as only the size of the link
        // file matters here.
        for (int l = 0; l < links; ++l) VorgaengerAnhaengen(pl.netz, 1, 2);
        ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950103", ""));
        pl.projekt.Gelesen();
        pl.geladeneStaende.clear();  // a plan made in memory, not loaded from the files
    }
};

TEST_F(Sichern, ErsetztDieDateienOhneRueckstaende) {
    ASSERT_TRUE(DateiSchreibenSicher("NETS.KNT", "alter Inhalt"));
    PlanAnlegen(2, 1);
    ASSERT_TRUE(ProjektSichern(pl));
    // Only the four files of the set may remain: no new version and no copy of the old file under
    // a name of its own.
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX", "NETS.ZUS"}));
    EXPECT_EQ(KntLesen(Datei("NETS.KNT")), (std::vector<Erwartet>{{1, "Neu", 2, 0}, {2, "Neu", 2, 0}}));
    EXPECT_EQ(Datei("NETS.ZGR"), Link(1, 2));
    const std::string fix = Datei("NETS.FIX");
    ASSERT_EQ(fix.size(), 20u);
    EXPECT_EQ(fix.substr(0, 11), Zahl16(1) + Feld("19950103", 8));
    // Byte 11 is the second length byte, after the number (2), the first length byte (1) and its 8
    // characters.
    EXPECT_EQ(fix[11], 0);  // no latest end: length 0
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_FALSE(pl.projekt.Geladen());
}

TEST_F(Sichern, FehlgeschlagenesSchreibenBehaeltAlteDateiUndAenderung) {
    // A file size limit makes the write fail part way (EFBIG), as a full
    // disk would: the file that failed keeps its old bytes.
    struct Fall {
        const char* name;
        int aktivitaeten, links;
        const char* scheitert;
    };
    // With a limit of 100 bytes, 10 activities need 260 and fail in .KNT. In the second case 2
    // activities need 52 and pass, but 30 links need 120, so .ZGR fails.
    const Fall faelle[] = {{"activities too big", 10, 1, "NETS.KNT"}, {"links too big", 2, 30, "NETS.ZGR"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
        for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
            ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
        PlanAnlegen(f.aktivitaeten, f.links);
        bool gesichert = true;
        const auto schirme =
            MitDateigrenze(100, [&] { return Meldungen(kp.kopflos, [&] { gesichert = ProjektSichern(pl); }); });

        EXPECT_FALSE(gesichert);
        ASSERT_EQ(schirme.size(), 1u);
        EXPECT_NE(schirme[0].find(std::string("Datei ") + f.scheitert), std::string::npos) << schirme[0];
        EXPECT_NE(schirme[0].find(Cp437ZuUtf8(FehlerText(EFBIG))), std::string::npos) << schirme[0];
        EXPECT_EQ(Datei(f.scheitert), std::string("alt ") + f.scheitert);
        EXPECT_TRUE(pl.netz.DatenGeaendert);
        EXPECT_TRUE(pl.projekt.Geladen());
        EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));  // no half file left

        // The failed save kept plan and change in memory, so the same call works once the limit is
        // gone, without building the plan again.
        ASSERT_TRUE(ProjektSichern(pl));  // without the limit it is written
        EXPECT_EQ(Datei("NETS.KNT").size(), static_cast<std::size_t>(26 * f.aktivitaeten));
        EXPECT_EQ(Datei("NETS.ZGR").size(), static_cast<std::size_t>(4 * f.links));
        EXPECT_EQ(Datei("NETS.FIX").size(), 20u);
        EXPECT_FALSE(pl.netz.DatenGeaendert);
    }
}

namespace {
int umbenennungen = 0;
// Lets the first rename through and fails the second, as a damaged medium might.
int ZweitesUmbenennenScheitert(int a, const char* alt, int b, const char* neu) {
    // The count starts at 0 before a save. The first rename puts the new .KNT in place, the second
    // is that of .ZGR and fails; later ones pass again, so only one step of the save is disturbed.
    if (++umbenennungen == 2) {
        errno = EIO;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

TEST_F(Sichern, ScheitertEinUmbenennenBleibtDerGanzeAltePlan) {
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
        ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    PlanAnlegen(3, 2);
    ErsetzenDurch(ZweitesUmbenennenScheitert);
    bool gesichert = true;
    const auto schirme = Meldungen(kp.kopflos, [&] {
        umbenennungen = 0;
        gesichert = ProjektSichern(pl);
    });
    ErsetzenDurch(nullptr);
    EXPECT_FALSE(gesichert);
    ASSERT_EQ(schirme.size(), 1u);
    EXPECT_NE(schirme[0].find("Datei NETS.ZGR"), std::string::npos) << schirme[0];
    EXPECT_NE(schirme[0].find("Die bisherigen Dateien bleiben erhalten."), std::string::npos) << schirme[0];
    // .KNT had already been replaced when .ZGR failed. Its old bytes show that the save undid the
    // finished rename and didn't just stop.
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
        EXPECT_EQ(Datei(d), std::string("alt ") + d);  // the KNT put back
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
}

// Putting back fails too (a disk gone read-only): the notice names what is
// on disk now, and the next load, once the disk can be written, brings the
// whole old plan back.
TEST_F(Sichern, ScheitertAuchDasZuruecklegenSagtDieMeldungWasAufDerPlatteSteht) {
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
        ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    PlanAnlegen(3, 2);
    ErsetzenDurch(ZweitesUmbenennenScheitert);
    // Undoing has its own hook, separate from the replacing one, so both steps can be made to fail
    // independently.
    ZuruecklegenDurch(NichtZuruecklegen);
    umbenennungen = 0;
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });  // one try
    ErsetzenDurch(nullptr);
    ZuruecklegenDurch(nullptr);
    EXPECT_NE(schirm.find("Schon neu geschrieben: NETS.KNT;"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("die übrigen sind die bisherigen."), std::string::npos) << schirm;
    // The usual sentence would be untrue here because .KNT is already the new one, so it must not
    // appear beside the list of replaced files.
    EXPECT_EQ(schirm.find("Die bisherigen Dateien bleiben erhalten."), std::string::npos) << schirm;
    EXPECT_EQ(Datei("NETS.KNT"), AktivitaetenBytes(pl.netz.Aktivitaeten));  // as the notice says
    EXPECT_EQ(Datei("NETS.ZGR"), "alt NETS.ZGR");
    EXPECT_TRUE(pl.netz.DatenGeaendert);

    // While the disk stays so, a second save is refused: it would bury the
    // only copy of the old activity file under a second set.
    ZuruecklegenDurch(NichtZuruecklegen);
    umbenennungen = 0;
    const std::string zweiter = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    ZuruecklegenDurch(nullptr);
    EXPECT_NE(zweiter.find("Eine frühere Sicherung ließ sich noch nicht abschließen"), std::string::npos) << zweiter;
    EXPECT_EQ(Datei("NETS.ZGR"), "alt NETS.ZGR");

    // The project is released and loaded with both hooks reset. The load finishes what the save
    // couldn't: it puts the old .KNT back before reading.
    ProjektFreigeben(pl);
    bool geladen = false;
    Meldungen(kp.kopflos, [&] { geladen = ProjektLaden(pl, "S"); });
    EXPECT_TRUE(geladen);
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) EXPECT_EQ(Datei(d), std::string("alt ") + d);
}

TEST_F(Sichern, MisslingtDasSichernBeimEndeBleibtEineKopie) {
    std::string heim = "/tmp/vq-heim-XXXXXX";
    // mkdtemp writes the chosen name over the six X in the string itself, so the string must not
    // be constant and holds the real path afterwards.
    ASSERT_NE(::mkdtemp(heim.data()), nullptr);
    const test::Umgebungswert home("HOME", heim);
    std::filesystem::create_directory("NETS.ZGR");  // cannot be replaced by a file
    PlanAnlegen(3, 2);
    EndeAnfordern();  // SIGTERM: nobody is there to answer
    // No key is scripted, so a notice that waited would end the test with an exception. Once an
    // end is requested the save returns false and notes the failure for later.
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(EndfehlerGemeldet());
    std::vector<std::filesystem::path> kopien;
    for (const auto& e : std::filesystem::directory_iterator(heim)) kopien.push_back(e.path());
    // The copy is a single entry in the home directory, a directory that holds the plan files
    // under their usual names with the unsaved contents.
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.KNT"), AktivitaetenBytes(pl.netz.Aktivitaeten));
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.ZGR"), VorgaengerBytes(pl.netz.Vorgaengerliste));
    EXPECT_EQ(test::DateiInhalt(kopien[0] / "NETS.FIX"), VorgabenBytes(pl.netz.DatumVorgaben));
    // The requested end is kept outside the fixture; without this reset later tests would run as
    // if the program were ending.
    EndeZuruecksetzen();
    std::filesystem::remove_all(heim);
}

// At an end, a save that fails and whose copy cannot be written either
// (a file size limit stops both) says exactly that on standard error and
// leaves the files it had.
TEST_F(Sichern, OhneKopieSagtDasEndeDassDieAenderungenVerlorenSind) {
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
        ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    // The home directory is the working directory itself, so the listing at the end also shows
    // that no begun copy was left behind.
    const test::Umgebungswert home("HOME", std::filesystem::current_path().string());
    PlanAnlegen(10, 2);  // 260 bytes of activities
    EndeAnfordern();
    // The limit holds for the save and for the copy alike: 260 bytes of activities fit into
    // neither, so both fail within this one call.
    EXPECT_FALSE(MitDateigrenze(100, [&] { return ProjektSichern(pl); }));
    EXPECT_TRUE(EndfehlerGemeldet());
    testing::internal::CaptureStderr();
    EndfehlerAusgeben();
    const std::string text = testing::internal::GetCapturedStderr();
    EndeZuruecksetzen();
    EXPECT_NE(text.find("Beim Beenden konnte das Projekt nicht gesichert werden."), std::string::npos) << text;
    EXPECT_NE(text.find("Auch eine Kopie ließ sich nicht anlegen; die Änderungen sind verloren."), std::string::npos)
        << text;
    // The search minds capitals: "Eine Kopie" would begin a sentence about a copy that was made,
    // while the expected text has "eine" in small letters and doesn't match.
    EXPECT_EQ(text.find("Eine Kopie"), std::string::npos) << text;
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) EXPECT_EQ(Datei(d), std::string("alt ") + d);
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));
}

TEST_F(Sichern, ArbeitsmittelUndNetzplanAlsEinSatz) {
    // The resource records name activities by number: the plan and its
    // resource files are replaced together. Under a file size limit the
    // resource file cannot be written, so no file of the set is replaced
    // and everything stays in memory to be saved again.
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"})
        ASSERT_TRUE(DateiSchreibenSicher(d, std::string("alt ") + d));
    PlanAnlegen(2, 1);
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "S", pl.arbeitsmittel));
    std::string satz(23, 'x');
    satz[2] = 4;
    // Five records of 23 bytes make 115, above the limit of 100. The plan files stay below it with
    // 52, 4 and 20 bytes, so the resource file is the one that fails.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ArbeitsmittelSpeichern(pl.arbeitsmittel, satz));  // 115 bytes
    bool gesichert = true;
    const auto schirme =
        MitDateigrenze(100, [&] { return Meldungen(kp.kopflos, [&] { gesichert = ProjektSichern(pl); }); });

    EXPECT_FALSE(gesichert);
    ASSERT_EQ(schirme.size(), 1u);
    EXPECT_NE(schirme[0].find("Datei NETS.ARB"), std::string::npos) << schirme[0];
    for (const char* d : {"NETS.KNT", "NETS.ZGR", "NETS.FIX"}) EXPECT_EQ(Datei(d), std::string("alt ") + d);
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"NETS.KNT", "NETS.ZGR", "NETS.FIX"}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.projekt.Geladen());
    // The resource files stay open after the failed save, so their five records are still there
    // for the second try.
    EXPECT_TRUE(pl.arbeitsmittel.Offen());

    ASSERT_TRUE(ProjektSichern(pl));  // without the limit the whole set is written
    EXPECT_EQ(KntLesen(Datei("NETS.KNT")), (std::vector<Erwartet>{{1, "Neu", 2, 0}, {2, "Neu", 2, 0}}));
    EXPECT_EQ(Datei("NETS.ARB").size(), 5u * 23u);
    // The record was stored with "xx" in its first two bytes and comes out with zeros there, so
    // storing sets these bytes itself and takes the rest as given. The list form of the string
    // keeps the zero bytes, which a literal would end at.
    EXPECT_EQ(Datei("NETS.ARB").substr(0, 3), std::string({0, 0, 4}));  // in use, number text of 4
    EXPECT_EQ(Datei("NETS.AIN").size(), 5u * 8u);
    EXPECT_EQ(Datei("NETS.AIA").size(), 5u * 19u);
    // Success closes the project and its resource files together, just as the failure above left
    // both open.
    EXPECT_FALSE(pl.arbeitsmittel.Offen());
    EXPECT_FALSE(pl.projekt.Geladen());
}

}  // namespace
}  // namespace vq
