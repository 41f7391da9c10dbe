/*
 * Checks that giving the activities new numbers carries every reference along: links, date
 * constraints, extra texts, resources and the comparison backups. The kernel tests call
 * NummernNeuVergeben directly with a first number and a step, while the screen tests drive
 * AktivitaetenNeuNumerieren with queued keys. Both work on the small plan that the fixture builds
 * in memory. Renumbering changes only memory; ProjektSichern then writes the project files and the
 * waiting backups, and ProjektFreigeben drops those backups unwritten. A refused request must
 * leave the plan as it was.
 */
#include "planer/kern/neunumerierung.hpp"

#include <gtest/gtest.h>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/sicherungen.hpp"
#include "planer/kern/sicherungssaetze.hpp"
#include "planer/masken/neunumerierung.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/dateien.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

// Gives each test a planner with a small plan that has gaps in its numbers and entries pointing to
// activities that do not exist. Those orphans are what the counts of removed entries refer to.
class NeunumerierungTest : public ::testing::Test, public test::Testplaner {
protected:
    // The tests use bare file names such as NETR.KNT, which are resolved against the current
    // directory.
    test::Arbeitsverzeichnis verzeichnis;
    // Activities 3, 7, 8 with the links 3 -> 7, 7 -> 8, 3 -> 8 and one from
    // the missing 5; a constraint on 7, texts on 8 and on the missing 20.
    void SetUp() override {
        Netzplan& n = pl.netz;
        // Inserted out of order on purpose: the plan keeps its activities sorted by number, so
        // they stand as 3, 7, 8, and new numbers are dealt out in that order.
        for (std::int16_t nr : {8, 3, 7}) AktivitaetEinfuegen(n, NeueAktivitaet(nr, "Akt " + std::to_string(nr), 2));
        for (auto [v, a] : {std::pair<int, int>{3, 7}, {7, 8}, {3, 8}, {5, 8}})
            VorgaengerAnhaengen(n, static_cast<std::int16_t>(v), static_cast<std::int16_t>(a));
        VorgabeSetzen(n, 7, "19950306", "19950331");
        ZusatztextSetzen(n, 8, Textzeilen{"acht", "", "", "", ""});
        ZusatztextSetzen(n, 20, Textzeilen{"verwaist", "", "", "", ""});
        // Makes 8 the current activity, so a test can check that the selection stays on the same
        // activity after its number has changed.
        AktivitaetSuchen(n, 8);
        // Building the plan may set these flags. They are cleared last, so that a set flag in a
        // test comes from the renumbering.
        n.DatenGeaendert = n.NeuBerechnen = n.ErfassungGeaendert = false;
    }
    std::vector<std::int16_t> Nummern() const {
        std::vector<std::int16_t> v;
        for (const auto& a : pl.netz.Aktivitaeten) v.push_back(a.Nr);
        return v;
    }
};

TEST_F(NeunumerierungTest, NeueNummernInAllenVerweisen) {
    int entfernt = 0;
    // From 10 in steps of 10, the activities 3, 7, 8 become 10, 20, 30.
    ASSERT_TRUE(NummernNeuVergeben(pl, 10, 10, &entfernt));
    const Netzplan& n = pl.netz;
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{10, 20, 30}));
    EXPECT_EQ(n.Aktivitaeten[1].Bezeichnung, "Akt 7");
    // The remaining links keep their order with both ends translated, so 3 -> 8 becomes 10 -> 30.
    // The link 5 -> 8 has no new number for its start and is gone.
    EXPECT_EQ(n.Vorgaengerliste, (std::vector<Vorgaenger>{{10, 20}, {20, 30}, {10, 30}}));
    EXPECT_EQ(n.DatumVorgaben, (std::vector<DatumVorgabe>{{20, "19950306", "19950331"}}));
    EXPECT_EQ(n.Zusatztexte, (std::vector<Zusatztext>{{30, {"acht", "", "", "", ""}}}));
    EXPECT_EQ(entfernt, 2);  // the link from 5 and the text of 20
    // AktuelleAktivitaet is an index into the list and not an activity number, so it has to be
    // used as a subscript here.
    EXPECT_EQ(n.Aktivitaeten[static_cast<std::size_t>(n.AktuelleAktivitaet)].Bezeichnung, "Akt 8");
    EXPECT_TRUE(n.DatenGeaendert);
    EXPECT_TRUE(n.NeuBerechnen);
    EXPECT_TRUE(n.ErfassungGeaendert);
}

TEST_F(NeunumerierungTest, DieDateienTragenDieNeuenNummern) {
    pl.Projektnummer = "R";
    // The file names are formed from the project number, R giving NETR.KNT and so on, so the
    // number has to be set before this call.
    ProjektdateinamenSetzen(pl);
    pl.projekt.Gelesen();
    // From 1 in steps of 5, 3, 7, 8 become 1, 6, 11; the files are then compared byte for byte
    // with records built from these numbers.
    ASSERT_TRUE(NummernNeuVergeben(pl, 1, 5));
    ASSERT_TRUE(ProjektSichern(pl));
    std::string knt, zgr, fix, zus;
    DateiLesen("NETR.KNT", knt);
    DateiLesen("NETR.ZGR", zgr);
    DateiLesen("NETR.FIX", fix);
    DateiLesen("NETR.ZUS", zus);
    std::vector<Aktivitaet> akt{NeueAktivitaet(1, "Akt 3", 2), NeueAktivitaet(6, "Akt 7", 2),
                                NeueAktivitaet(11, "Akt 8", 2)};
    EXPECT_EQ(knt, AktivitaetenBytes(akt));
    EXPECT_EQ(zgr, VorgaengerBytes({{1, 6}, {6, 11}, {1, 11}}));
    EXPECT_EQ(fix, VorgabenBytes({{6, "19950306", "19950331"}}));
    EXPECT_EQ(zus, ZusatztexteBytes({{11, {"acht", "", "", "", ""}}}));
}

TEST_F(NeunumerierungTest, ArbeitsmittelGehenMit) {
    pl.Projektnummer = "R";
    ProjektdateinamenSetzen(pl);
    pl.projekt.Gelesen();
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    ArbeitsmittelHinzufuegen(pl, 8, "Kran");
    ArbeitsmittelHinzufuegen(pl, 3, "Bagger");
    ArbeitsmittelHinzufuegen(pl, 20, "verwaist");
    // A second resource for 8, entered after those of other activities, shows that one activity's
    // entries move together and keep their order.
    ArbeitsmittelHinzufuegen(pl, 8, "Walze");
    ASSERT_TRUE(ProjektSichern(pl));  // closed: the renumbering opens them again
    pl.projekt.Gelesen();
    int entfernt = 0;
    ASSERT_TRUE(NummernNeuVergeben(pl, 10, 10, &entfernt));
    EXPECT_EQ(entfernt, 3);  // the link from 5, the text and the resource of 20
    ASSERT_TRUE(ProjektSichern(pl));
    // Reads the resources back after the save, so the checks below see what reached the disk and
    // not what was left in memory.
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    EXPECT_FALSE(pl.arbeitsmittel.Geaendert());
    auto namen = [&](std::int16_t nr) {
        std::vector<std::string> v;
        for (const auto& e : ArbeitsmittelVon(pl.arbeitsmittel, nr)) v.push_back(e.name);
        return v;
    };
    EXPECT_EQ(namen(10), (std::vector<std::string>{"Bagger"}));
    EXPECT_EQ(namen(30), (std::vector<std::string>{"Kran", "Walze"}));
    EXPECT_TRUE(namen(8).empty());
    // The resource of the missing 20 has also vanished from the list of names, not just from its
    // activity.
    EXPECT_EQ(ArbeitsmittelNamen(pl.arbeitsmittel), (std::vector<std::string>{"Bagger", "Kran", "Walze"}));
}

TEST_F(NeunumerierungTest, UnlesbareArbeitsmittelVerhindernDasNeuNumerieren) {
    pl.Projektnummer = "R";
    // A directory with the name of the resource file makes reading it fail. The renumbering then
    // has to stop, since resources left under old numbers would belong to the wrong activities.
    ASSERT_TRUE(VerzeichnisAnlegen("NETR.AIA"));
    kp.kopflos.Drueck(tasten::Enter);  // the notice naming the file
    EXPECT_FALSE(NummernNeuVergeben(pl, 10, 10));
    // The Enter was used up, so the notice did appear and wait for it.
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{3, 7, 8}));
    EXPECT_FALSE(pl.netz.DatenGeaendert);
}

TEST_F(NeunumerierungTest, UngueltigeBereicheAendernNichts) {
    struct Fall {
        int ab, schritt;
        bool moeglich;
    };
    // With three activities the last number is the first plus two steps: 9990 + 2 * 5 = 10000 is
    // one too high, 9989 + 2 * 5 = 9999 just fits, and 1 + 2 * 5000 = 10001 is out again. A first
    // number or a step below 1 is refused as well.
    for (const Fall& f : {Fall{9990, 5, false}, Fall{9989, 5, true}, Fall{0, 10, false}, Fall{10, 0, false},
                          Fall{-5, 10, false}, Fall{1, 5000, false}}) {
        // The permitted case really renumbers the plan, so each case starts from an empty one and
        // fills it again by calling SetUp by hand.
        pl.netz = Netzplan{};
        SetUp();
        const Netzplan vorher = pl.netz;
        EXPECT_EQ(NummernNeuVergeben(pl, f.ab, f.schritt), f.moeglich) << f.ab << " " << f.schritt;
        if (!f.moeglich) {
            EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{3, 7, 8}));
            EXPECT_EQ(pl.netz.Vorgaengerliste, vorher.Vorgaengerliste);
            EXPECT_FALSE(pl.netz.DatenGeaendert);
        }
    }
    // The arguments are the count of activities, the first number and the step. A single activity
    // gets the first number itself, whatever the step.
    EXPECT_EQ(LetzteNeueNummer(3, 9989, 5), 9999);
    EXPECT_EQ(LetzteNeueNummer(1, 10, 10), 10);
    EXPECT_EQ(LetzteNeueNummer(9999, 30000, 30000), 299970000LL);  // no 16-bit wrap
    pl.netz = Netzplan{};
    EXPECT_FALSE(NummernNeuVergeben(pl, 10, 10));  // no activities
}

// The comparison backups follow the plan, so the time-shift report still
// pairs each activity with itself; they are rewritten only by the save.
class NeunumerierungSicherungen : public NeunumerierungTest {
protected:
    void SetUp() override {
        NeunumerierungTest::SetUp();
        pl.Projektnummer = "R";
        ProjektdateinamenSetzen(pl);
        pl.projekt.Gelesen();
    }
    // A backup with the plan's activities and, by hand, records of the gone
    // activities 5 and 6.
    std::string SicherungMitVerwaisten() {
        // Works on a copy, so the extra activities 5 and 6 exist only in the backup and the plan
        // keeps its three.
        Netzplan n = pl.netz;
        AktivitaetEinfuegen(n, NeueAktivitaet(5, "weg 5", 1));
        AktivitaetEinfuegen(n, NeueAktivitaet(6, "weg 6", 1));
        return SicherungBytes(n);
    }
    std::vector<std::pair<int, std::string>> Saetze(const std::string& datei) {
        std::string bytes;
        // EXPECT and not ASSERT, because a fatal assertion can only return from a function without
        // a result. After a failed read the comparison in the test goes on with whatever bytes
        // holds.
        EXPECT_TRUE(DateiLesen(datei, bytes)) << datei;
        std::vector<std::pair<int, std::string>> v;
        for (const auto& s : SicherungssaetzeAus(bytes)) v.push_back({s.Nr, s.Bezeichnung});
        return v;
    }
};

TEST_F(NeunumerierungSicherungen, ImSelbenSicherungssatzWieDerPlan) {
    ASSERT_TRUE(DateiSchreibenSicher("NETR.001", SicherungMitVerwaisten()));
    ASSERT_TRUE(DateiSchreibenSicher("NETR.002", SicherungBytes(pl.netz) + "abc"));  // an incomplete last record
    ASSERT_TRUE(NummernNeuVergeben(pl, 1, 5));                                       // 3, 7, 8 -> 1, 6, 11
    // Both backups are now held in memory under their new numbers, waiting for the save.
    EXPECT_EQ(pl.umnumerierteSicherungen.size(), 2u);
    EXPECT_EQ(Saetze("NETR.001").front().first, 3);  // the disk is untouched until the save

    ASSERT_TRUE(ProjektSichern(pl));
    // 5 names no activity now and stays; 6 would pair with the new 6: dropped.
    EXPECT_EQ(Saetze("NETR.001"),
              (std::vector<std::pair<int, std::string>>{{1, "Akt 3"}, {5, "weg 5"}, {6, "Akt 7"}, {11, "Akt 8"}}));
    std::string zwei;
    ASSERT_TRUE(DateiLesen("NETR.002", zwei));
    // The complete records match a backup of the renumbered plan, and the three odd bytes behind
    // them are carried over unchanged.
    EXPECT_EQ(zwei.substr(0, 3 * SicherungSatzlaenge), SicherungBytes(pl.netz));
    EXPECT_EQ(zwei.substr(3 * SicherungSatzlaenge), "abc");
    EXPECT_TRUE(pl.umnumerierteSicherungen.empty());
}

TEST_F(NeunumerierungSicherungen, ZweimalVorDemSpeichern) {
    ASSERT_TRUE(DateiSchreibenSicher("NETR.001", SicherungBytes(pl.netz)));
    ASSERT_TRUE(NummernNeuVergeben(pl, 10, 10));
    // The second run has to build on the waiting backup with 10, 20, 30. The file still holds 3,
    // 7, 8, and those numbers would find no partner in the translation 10 -> 100, 20 -> 101, 30 ->
    // 102.
    ASSERT_TRUE(NummernNeuVergeben(pl, 100, 1));
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(Saetze("NETR.001"),
              (std::vector<std::pair<int, std::string>>{{100, "Akt 3"}, {101, "Akt 7"}, {102, "Akt 8"}}));
}

TEST_F(NeunumerierungSicherungen, VerworfenMitDemPlan) {
    const std::string vorher = SicherungBytes(pl.netz);
    ASSERT_TRUE(DateiSchreibenSicher("NETR.001", vorher));
    ASSERT_TRUE(NummernNeuVergeben(pl, 10, 10));
    // Releasing the project without saving must also discard the waiting backup; otherwise a later
    // save could write numbers that the plan on disk never received.
    ProjektFreigeben(pl);
    std::string nachher;
    ASSERT_TRUE(DateiLesen("NETR.001", nachher));
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(pl.umnumerierteSicherungen.empty());
}

// --- the screen ------------------------------------------------------------------

using tasten::Enter;
using tasten::Esc;

class NeunumerierungMaske : public NeunumerierungTest {
protected:
    Kopflos& tasten() { return kp.kopflos; }
    std::string Zeile(int y, int x, int n) { return ZeileText(kp.p.video, y, x, n); }
};

TEST_F(NeunumerierungMaske, VorschlagZehnUndZehnNachFrage) {
    // The two Enters accept the proposed first number and step. The question gets no answer, so
    // the picture shows it still open.
    tasten().Drueck(Enter).Drueck(Enter);
    const std::string schirm = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_NE(schirm.find("Neu numerieren?"), std::string::npos) << schirm;
    EXPECT_EQ(Zeile(4, 10, 36), "3 Aktivitäten, jetzt Nr. 3 bis 8    ");
    EXPECT_EQ(Zeile(6, 10, 30), "Neue Numerierung ab Nr.   10  ");
    EXPECT_EQ(Zeile(8, 10, 30), "Schrittweite              10  ");
    EXPECT_EQ(Zeile(11, 10, 47), "Die Aktivitäten erhalten die Nummern 10 bis 30.");
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{3, 7, 8}));  // nothing yet

    // The screen is entered afresh, so both fields have to be confirmed again before the j.
    tasten().Drueck(Enter).Drueck(Enter).Tippen("j");
    const std::string fertig = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_NE(fertig.find("Die Aktivitäten wurden neu numeriert."), std::string::npos) << fertig;
    // The two entries are the link from the missing 5 and the text of the missing 20.
    EXPECT_NE(fertig.find("2 Einträge zu fehlenden Aktivitäten wurden entfernt."), std::string::npos) << fertig;
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{10, 20, 30}));
    EXPECT_EQ(pl.netz.Vorgaengerliste, (std::vector<Vorgaenger>{{10, 20}, {20, 30}, {10, 30}}));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.NeuBerechnen);
    EXPECT_TRUE(pl.netz.ErfassungGeaendert);
}

TEST_F(NeunumerierungMaske, DerHinweisNenntDieSicherungen) {
    pl.Projektnummer = "R";
    ProjektdateinamenSetzen(pl);
    // Two backups have to be on disk before the screen runs, since the notice states their count.
    ASSERT_TRUE(DateiSchreibenSicher("NETR.001", SicherungBytes(pl.netz)));
    ASSERT_TRUE(DateiSchreibenSicher("NETR.002", SicherungBytes(pl.netz)));
    tasten().Drueck(Enter).Drueck(Enter).Tippen("j");
    const std::string fertig = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_NE(fertig.find("Die 2 Vergleichs-Sicherungen werden beim Speichern mit umnumeriert."), std::string::npos)
        << fertig;
}

TEST_F(NeunumerierungMaske, BereichUeber9999WirdAbgelehntBevorSichEtwasAendert) {
    // Four digits fill the field and go on to the next one, as in every field.
    tasten().Tippen("9990").Tippen("5").Drueck(Enter);
    const std::string schirm = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    // 9990 + 2 * 5 = 10000, one above the limit.
    EXPECT_NE(schirm.find("Die letzte Nummer wäre 10000;"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("höher als 9999 geht es nicht."), std::string::npos) << schirm;

    // After the notice the first number is asked again, and the refused range
    // is no longer shown as if it were the one that will be used.
    tasten().Tippen("9990").Tippen("5").Drueck(Enter).Drueck(Enter);
    test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_EQ(Zeile(11, 10, 70), std::string(70, ' '));

    // Answered N, nothing changes.
    tasten().Tippen("9990").Tippen("5").Drueck(Enter).Drueck(Enter);
    // 9989 fits only with a step of up to 5, as 9989 + 2 * 5 = 9999. The Enter keeps the step
    // entered before; with the proposed 10 the range would end at 10009 and be refused. The n
    // declines and Esc leaves the screen.
    tasten().Tippen("9989").Drueck(Enter).Tippen("n").Drueck(Esc);
    AktivitaetenNeuNumerieren(pl);
    // The call returned by itself and used every key; had it waited for another one, the empty
    // script would have ended the test with an exception.
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{3, 7, 8}));
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_FALSE(pl.netz.ErfassungGeaendert);
}

TEST_F(NeunumerierungMaske, FalscheZahlenWerdenNochEinmalGefragt) {
    tasten().Tippen("0").Drueck(Enter);
    test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    // A wrong number is reported in the bottom row and not in a window, so no key is needed to
    // dismiss it.
    EXPECT_EQ(Zeile(25, 1, 59), "Fehler:   Die erste Nummer muss zwischen 1 und 9999 liegen.");

    // A step of 0 is asked again; Esc there goes back to the first number.
    tasten().Tippen("1").Drueck(Enter).Tippen("0").Drueck(Enter).Drueck(Esc);
    // After the Esc the first number is entered anew: 100 with step 1 gives 100, 101, 102. The
    // last Enter closes the notice of success.
    tasten().Tippen("100").Drueck(Enter).Tippen("1").Drueck(Enter).Tippen("j").Drueck(Enter);
    AktivitaetenNeuNumerieren(pl);
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{100, 101, 102}));
}

TEST_F(NeunumerierungMaske, HilfeAufF1) {
    // The help text is read from this file, so its path has to be set before F1 is pressed.
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(tasten::F(1));
    const std::string schirm = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_NE(schirm.find("Die Aktivitäten bekommen in ihrer jetzigen Reihenfolge neue"), std::string::npos) << schirm;
}

TEST_F(NeunumerierungMaske, OhneAktivitaetenEinHinweis) {
    pl.netz = Netzplan{};
    // No keys are queued: with an empty plan the notice comes at once, in place of the questions.
    const std::string schirm = test::BildschirmBeimWarten([&] { AktivitaetenNeuNumerieren(pl); });
    EXPECT_NE(schirm.find("Das Projekt hat noch keine Aktivitäten."), std::string::npos) << schirm;
}

}  // namespace
}  // namespace vq
