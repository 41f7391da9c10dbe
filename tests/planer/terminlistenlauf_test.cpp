// vq-plan --terminliste P [--csv]: the schedule list without a screen, in
// both forms, and its errors.
#include "planer/rahmen/terminlistenlauf.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "planer/kern/projektsaetze.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

// Runs the schedule list command in-process on small projects written to a working directory and
// checks exit code, standard output and standard error. The fixture's SetUp lays down the system
// file, the directories and a calendar for 1995 only; Projekt then writes one network, and a test
// may overwrite single files of it before Starten makes the run. The results fall into three
// groups: 0 with a list, 1 for trouble with the data or setup, 2 for a wrong call. Expected text
// is UTF-8, while the files written hold CP437 bytes.
struct Lauf {
    // -1 is none of the codes expected in these tests, so an unset result cannot pass for a real
    // one.
    int code = -1;
    std::string aus, fehler;
};

class Terminlistenlauf : public ::testing::Test {
public:
    // The paths in SetUp and the tests are relative. As a fixture member this is built before
    // SetUp runs and destroyed after each test, so every test starts with its own files.
    test::Arbeitsverzeichnis dir;
    // A fixed date keeps the page heading stable: it prints as 14. 3.1995 whatever day the tests
    // run.
    const Zeitpunkt heute{1995, 3, 14, 10, 0, 0, 2};

    void SetUp() override {
        // NETDIR and ASTDIR both point to NETZ, so a project's AST and NET files lie side by side.
        // \x94 is ö in CP437; the h after it is no hex digit and ends the escape.
        DateiSchreibenSicher("SYSTEM.VQ",
                             "FIRMA1=Bau & S\x94hne\r\nNETDIR=NETZ\r\nKALDIR=KAL\r\nASTDIR=NETZ\r\nKRITAG=0\r\nENDEVQ");
        VerzeichnisAnlegen("NETZ");
        VerzeichnisAnlegen("KAL/D");
        test::KalenderdateiAnlegen("KAL/D/", 1995);
    }
    // 1 -> 2 -> 3 and 1 -> 4; 4 has float. Master data for 1995 unless ohneStamm.
    void Projekt(const std::string& nr, bool ohneStamm = false, bool mitVorgabe = true) {
        if (!ohneStamm)
            DateiSchreibenSicher("NETZ/AST" + nr + ".DAT",
                                 StammBytes({Cp437Text("Halle Süd"_cp), "D", "1995", "1995", "X", "19950101"}));
        // The semicolon and quotes in activity 2 force CSV quoting, and the umlaut in activity 3
        // tests the conversion to UTF-8.
        std::vector<Aktivitaet> akt{NeueAktivitaet(1, "Planung", 3), NeueAktivitaet(2, "Bau; Teil \"A\"", 4),
                                    NeueAktivitaet(3, "Übergabe"_cp, 1), NeueAktivitaet(4, "Zaun", 2)};
        // The flag in the activity and the entry in the .FIX file belong together, so both follow
        // mitVorgabe.
        akt[0].VorgabeArt = mitVorgabe ? 1 : 0;
        DateiSchreibenSicher("NETZ/NET" + nr + ".KNT", AktivitaetenBytes(akt));
        // Each pair is predecessor first, then successor.
        DateiSchreibenSicher("NETZ/NET" + nr + ".ZGR", VorgaengerBytes({{1, 2}, {2, 3}, {1, 4}}));
        // Without a constraint the file is still written, but empty. The date in the entry is the
        // earliest start, which the lists show as FAZ of activity 1.
        DateiSchreibenSicher("NETZ/NET" + nr + ".FIX",
                             mitVorgabe ? VorgabenBytes({{1, "19950103", ""}}) : std::string());
    }
    Lauf Starten(const std::vector<std::string>& parameter) {
        std::ostringstream aus, fehler;
        Lauf l;
        l.code = TerminlisteLaufen(parameter, heute, aus, fehler);
        l.aus = aus.str();
        l.fehler = fehler.str();
        return l;
    }
    // getline drops the line ends, and a final newline adds no extra entry, so the size is the
    // number of printed lines. Trailing blanks stay and are compared.
    static std::vector<std::string> Zeilen(const std::string& text) {
        std::vector<std::string> z;
        std::istringstream in(text);
        for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
        return z;
    }
};

TEST_F(Terminlistenlauf, TextformMitUeberschriftInUtf8) {
    Projekt("P1");
    const Lauf l = Starten({"--terminliste", "P1"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    const auto z = Zeilen(l.aus);
    // Seven heading lines and four activities. The assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(z.size(), 11u);
    EXPECT_EQ(z[0], "Bau & Söhne");
    EXPECT_EQ(z[1], "14. 3.1995               T E R M I N - L I S T E                   Seite 1");
    EXPECT_EQ(z[2], std::string(74, '-'));
    EXPECT_EQ(z[3], "Projekt-Nr.: P1    Halle Süd");
    EXPECT_EQ(z[4], " ");
    EXPECT_EQ(z[5], " Erklärung: FAZ/FEZ = früheste Anfangs-/Endezeit  SAZ/SEZ = späteste Anfangs-/Endezeit");
    EXPECT_EQ(z[6], " Nr. Bezeichnung          Dauer      FAZ      FEZ        SAZ      SEZ      Puffer");
    EXPECT_EQ(z[7], "   1 Planung                  3    3. 1.95  5. 1.95    3. 1.95  5. 1.95        0 !!!            ");
    EXPECT_EQ(z[8].substr(0, 9), "   2 Bau;");
    EXPECT_EQ(z[9].substr(0, 8), "   4 Zau");  // schedule order: 4 starts with 2
    EXPECT_EQ(z[10],
              "   3 Übergabe                 1   12. 1.95 12. 1.95   12. 1.95 12. 1.95        0 !!!            ");
}

TEST_F(Terminlistenlauf, CsvFormInTerminfolge) {
    Projekt("P1");
    const Lauf l = Starten({"--terminliste", "p1", "--csv"});  // the number in small letters too
    ASSERT_EQ(l.code, 0) << l.fehler;
    // Activity 1 fills 3 to 5 January, activity 2 takes 6, 9, 10 and 11 around the weekend,
    // activity 3 follows on the 12th. Activity 4 may end as late as the 12th, so it can start on
    // the 11th instead of the 6th: 3 working days of float. Activities 2 and 4 start together, and
    // 2 comes first although it ends later.
    EXPECT_EQ(l.aus,
              "Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch\n"
              "1;Planung;3;1995-01-03;1995-01-05;1995-01-03;1995-01-05;0;1\n"
              "2;\"Bau; Teil \"\"A\"\"\";4;1995-01-06;1995-01-11;1995-01-06;1995-01-11;0;1\n"
              "4;Zaun;2;1995-01-06;1995-01-09;1995-01-11;1995-01-12;3;0\n"
              "3;Übergabe;1;1995-01-12;1995-01-12;1995-01-12;1995-01-12;0;1\n");
    EXPECT_EQ(Starten({"--csv", "--terminliste", "P1"}).aus, l.aus);
}

// A schedule past the calendar: the CSV writes no numbers as dates, names
// the years and activities on standard error and ends with 1; activity 1
// ends on the last working day of 1995 and shows it. The text form keeps
// the numbers and ends with 0.
TEST_F(Terminlistenlauf, TermineHinterDemKalender) {
    Projekt("P6");
    // Must come after Projekt, which writes its own .FIX file. Three working days from 27 December
    // end on Friday the 29th, so each successor falls into 1996, for which no calendar is loaded.
    DateiSchreibenSicher("NETZ/NETP6.FIX", VorgabenBytes({{1, "19951227", ""}}));
    // Both forms give this same message; only the exit code differs. The activities are named in
    // number order, not in the order of the rows.
    const std::string meldung =
        "vq-plan: Termine nach dem Kalenderende 1995: Kalender bis 1996 laden\n"
        "vq-plan: betrifft Aktivitäten 2, 3, 4\n";
    const Lauf csv = Starten({"--terminliste", "P6", "--csv"});
    EXPECT_EQ(csv.code, 1);
    EXPECT_EQ(csv.fehler, meldung);
    // Only the four date fields go empty. Duration, float and the critical mark do not need a
    // calendar date and stay filled.
    EXPECT_EQ(csv.aus,
              "Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch\n"
              "1;Planung;3;1995-12-27;1995-12-29;1995-12-27;1995-12-29;0;1\n"
              "2;\"Bau; Teil \"\"A\"\"\";4;;;;;0;1\n"
              "4;Zaun;2;;;;;3;0\n"
              "3;Übergabe;1;;;;;0;1\n");
    const Lauf text = Starten({"--terminliste", "P6"});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.fehler, meldung);
    const auto z = Zeilen(text.aus);
    ASSERT_EQ(z.size(), 11u);
    EXPECT_EQ(z[7].substr(0, 71), "   1 Planung                  3   27.12.95      260   27.12.95      260");
    // Activity 1 ends on working day 260, activity 2 takes 261 to 264, so activity 3 falls on 265.
    EXPECT_EQ(z[10].substr(0, 72), "   3 Übergabe                 1        265      265        265      265");
}

TEST_F(Terminlistenlauf, OhneStammdatenDieJahreDerVorgaben) {
    Projekt("P2", true);
    const Lauf l = Starten({"--terminliste", "P2", "--csv"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // The CSV heading and four activities.
    EXPECT_EQ(Zeilen(l.aus).size(), 5u);
}

TEST_F(Terminlistenlauf, FehlerAufStandardfehlerMitCode1) {
    // P1 is sound and serves the last case below, where the missing SYSTEM.VQ is the only thing
    // wrong.
    Projekt("P1");
    Projekt("P3", false, false);  // no date constraint
    Projekt("P4");
    DateiSchreibenSicher("NETZ/NETP4.ZGR", VorgaengerBytes({{1, 2}, {2, 1}}));  // a cycle
    // P5 has no .KNT file, yet it is not reported as not found like NIX: the run gets as far as
    // the calendar for 1996, which SetUp does not create.
    DateiSchreibenSicher("NETZ/ASTP5.DAT", StammBytes({"Fern", "D", "1996", "1996", "X", "19950101"}));
    DateiSchreibenSicher("NETZ/NETP5.FIX", VorgabenBytes({{1, "19960103", ""}}));
    struct Fall {
        std::string projekt, meldung;
    };
    const Fall faelle[] = {
        {"NIX", "vq-plan: Projekt NIX nicht gefunden (NETZ/ASTNIX.DAT, NETZ/NETNIX.KNT)\n"},
        {"P3", "vq-plan: Sie müssen mindestens 1 Datum (früh.Anfang oder spät.Ende) angeben!\n"},
        {"P4",
         "vq-plan: Die Berechnung ist nicht möglich. Prüfen Sie Vorgängerzuordnung oder Anzahl der Aktivitäten.\n"},
        {"P5", "vq-plan: Kalender-Datei KAL/D/KALENDER.96 nicht gefunden\n"},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Starten({"--terminliste", f.projekt});
        EXPECT_EQ(l.code, 1) << f.projekt;
        EXPECT_EQ(l.fehler, f.meldung) << f.projekt;
        EXPECT_EQ(l.aus, "") << f.projekt;
    }
    // Comes after the loop, because the cases there need the system file to reach their own
    // errors.
    DateiLoeschen("SYSTEM.VQ");
    const Lauf l = Starten({"--terminliste", "P1"});
    EXPECT_EQ(l.code, 1);
    // As the start with a screen says it: where it was looked for, and how to make a workspace.
    EXPECT_EQ(l.fehler, "vq-plan: Datei SYSTEM.VQ nicht gefunden (gesucht in " + AktuellesVerzeichnis() +
                            ")\nEinen Arbeitsbereich mit SYSTEM.VQ legt \"vq-arbeitsbereich VERZEICHNIS\" an.\n");
}

// A SYSTEM.VQ that is there but cannot be read is named with its reason,
// never as missing, and nothing is listed.
TEST_F(Terminlistenlauf, UnlesbareSystemVqNenntDenGrund) {
    Projekt("P1");
    DateiLoeschen("SYSTEM.VQ");
    // A directory of that name exists but cannot be read as a file, whatever the access rights.
    // SetUp's file has to go first to free the name.
    ASSERT_TRUE(VerzeichnisAnlegen("SYSTEM.VQ"));
    const Lauf l = Starten({"--terminliste", "P1"});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.fehler, "vq-plan: Datei SYSTEM.VQ nicht lesbar: Ist ein Verzeichnis\n");
    EXPECT_EQ(l.aus, "");
}

// A constraint date that is no working day: the calculation's own notice is the reason.
TEST_F(Terminlistenlauf, VorgabeAmWochenendeNenntDasDatum) {
    Projekt("P1");
    // 7 January 1995 is a Saturday.
    DateiSchreibenSicher("NETZ/NETP1.FIX", VorgabenBytes({{1, "19950107", ""}}));
    const Lauf l = Starten({"--terminliste", "P1"});
    EXPECT_EQ(l.code, 1);
    // Searched for rather than compared whole, since the general message checked below is in the
    // same output.
    EXPECT_NE(l.fehler.find("vq-plan: Aktivität 1: Datum 07.01.1995 ist kein Arbeitstag des geladenen Kalenders.\n"),
              std::string::npos)
        << l.fehler;
    EXPECT_NE(l.fehler.find("Die Berechnung ist nicht möglich."), std::string::npos) << l.fehler;
}

TEST_F(Terminlistenlauf, FalscherAufrufGibtDieAufrufzeileUndCode2) {
    // The project exists, so code 2 comes from the form of the call and not from missing data.
    Projekt("P1");
    // A-1 and ZUVIEL are refused as project numbers with the usage line, unlike NIX above, which
    // is looked up and ends with 1.
    const std::vector<std::vector<std::string>> faelle = {
        {"--terminliste"},
        {"--csv"},
        {"--terminliste", "A-1"},
        {"--terminliste", "ZUVIEL"},
        {"--terminliste", "P1", "mehr"},
        {"--terminliste", "P1", "--csv", "--csv"},
        {"--terminliste", "P1", "--terminliste", "P1"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starten(f);
        EXPECT_EQ(l.code, 2) << f.size();
        EXPECT_EQ(l.fehler, "Aufruf: vq-plan --terminliste PROJEKT [--csv]\n");
        EXPECT_EQ(l.aus, "");
    }
    // --csv alone already counts as a call for the list, which is why it gets the usage line
    // above.
    EXPECT_TRUE(TerminlistenAufruf({"--csv"}));
    EXPECT_FALSE(TerminlistenAufruf({"--demo-projekt"}));
    EXPECT_FALSE(TerminlistenAufruf({}));
}

}  // namespace
}  // namespace vq
