/*
 * Merges one project's network plan into another on real files, first through the core functions
 * and then through the dialog. The core tests write two projects, read them with QuelleLesen and
 * then ZielLesen, which needs the source already read, and hand both sides to Zusammenfassen with
 * an offset for the numbers. They then check raw file bytes, the project as loaded again and the
 * messages collected on the way. Where a merge must be refused or fails, the NETZ folder is
 * compared with a snapshot taken before. The dialog tests feed a key script and compare screen
 * rows.
 */
#include "planer/kern/zusammenfassung.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/zusammenfassung.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"

namespace vq {
namespace {

namespace fs = std::filesystem;

// Records what the core says; answers questions with J.
struct Mitschrift : Meldekanal {
    // Notices, questions and errors land in one list in the order they come, so an empty list
    // means the core said nothing at all.
    std::vector<std::string> meldungen;
    std::uint8_t Meldung(int, std::string_view text) override {
        meldungen.emplace_back(text);
        return 'J';
    }
    void Fehler(std::string_view text) override { meldungen.emplace_back(text); }
};

// A plan as the tests describe it.
struct Plan {
    // Each member has an empty default, so a braced list may stop early: {{10}} is a plan with one
    // activity and nothing else.
    std::vector<int> nummern = {};
    // Each pair is the predecessor's number first, then the activity's.
    std::vector<Vorgaenger> links = {};
    std::vector<DatumVorgabe> vorgaben = {};
    std::vector<Zusatztext> texte = {};
    // Number and name; one number may occur several times with different names.
    std::vector<std::pair<int, std::string>> arbeitsmittel = {};
};

// Project and number are both in the name, so after a merge a record still shows where it came
// from: "1-20" is activity 20 of project 1.
std::string Bezeichnung(const std::string& projekt, int nr) { return projekt + "-" + std::to_string(nr); }
// Gives 1 to 7, for example 4 for number 10 and 7 for number 20. It depends on the original
// number, so a shifted activity must keep the duration of its old one.
int Dauer(int nr) { return nr % 7 + 1; }
Textzeilen Text(const std::string& zeile) { return {zeile, "", "", "", ""}; }

// A project's files as the planner saves them, and its master data.
void PlanAnlegen(const Konfiguration& konfiguration, Meldekanal& kanal, const std::string& nummer, const Plan& plan,
                 bool stamm = true) {
    // ASSERT_ macros need a function returning void, and a failure ends only this helper; the
    // calling test goes on.
    Plandaten p{kanal};
    p.konfiguration = konfiguration;
    p.Projektnummer = nummer;
    ProjektdateinamenSetzen(p);
    // Opening existing resource files would carry on with their records. Some tests create the
    // same project number repeatedly, so the old ones go first.
    for (const char* ext : {"ARB", "AIN", "AIA"}) DateiLoeschen(Projektdateiname(p, nummer, ext));
    for (int nr : plan.nummern)
        AktivitaetEinfuegen(p.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), Bezeichnung(nummer, nr),
                                                   static_cast<std::int16_t>(Dauer(nr))));
    p.netz.Vorgaengerliste = plan.links;
    p.netz.DatumVorgaben = plan.vorgaben;
    p.netz.Zusatztexte = plan.texte;
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(p, nummer, p.arbeitsmittel));
    for (const auto& [nr, name] : plan.arbeitsmittel)
        ArbeitsmittelSpeichern(p.arbeitsmittel, ArbeitsmittelSatz(static_cast<std::int16_t>(nr), name));
    // The plan was put together in memory and not loaded, so it is marked as read and as changed
    // by hand before ProjektSichern is called.
    p.projekt.Gelesen();
    p.netz.DatenGeaendert = true;
    ASSERT_TRUE(ProjektSichern(p));
    if (stamm) {
        ASSERT_TRUE(StammdatenSchreiben(p));
    }
}

// A resource record as another program might leave it: a number text of
// its own form, the name.
std::string FremderSatz(const std::string& nummerntext, const std::string& name) {
    // The record has 23 bytes: a length byte at 2, the number text from 3, a length byte at 7 and
    // the name from 8. For " 7" and "Lkw" that is 2, blank, 7, two zero bytes, 3 and the name. The
    // number may have at most 4 characters, or it would run into the name's length, and the name
    // at most 15, or the record would grow.
    std::string s(23, '\0');
    s[2] = static_cast<char>(nummerntext.size());
    s.replace(3, nummerntext.size(), nummerntext);
    s[7] = static_cast<char>(name.size());
    s.replace(8, name.size(), name);
    return s;
}

class ZusammenfassungTest : public ::testing::Test {
protected:
    // Declared first, so it is set up before the other members and torn down after them.
    test::Arbeitsverzeichnis verzeichnis;
    Mitschrift kanal;
    // Takes a reference to kanal, which therefore has to be declared above it.
    Plandaten pl{kanal};

    void SetUp() override {
        // The configured folders end in a backslash while the tests use native paths; NativerPfad
        // translates between the two. Results such as fehlende show the configured form, messages
        // the native one.
        pl.konfiguration.NETDIR = "NETZ\\";
        pl.konfiguration.ASTDIR = "STAMM\\";
        fs::create_directory("NETZ");
        fs::create_directory("STAMM");
    }

    // A second, unloaded set of plan data for a project, separate from pl, so that reading back
    // does not rely on anything the merge left in memory.
    Plandaten Projekt(const std::string& nummer) {
        Plandaten p{kanal};
        p.konfiguration = pl.konfiguration;
        p.Projektnummer = nummer;
        ProjektdateinamenSetzen(p);
        return p;
    }

    void Anlegen(const std::string& nummer, const Plan& plan, bool stamm = true) {
        PlanAnlegen(pl.konfiguration, kanal, nummer, plan, stamm);
    }

    std::string Datei(const std::string& nummer, const std::string& ext) {
        return test::DateiInhalt(NativerPfad(Projektdateiname(pl, nummer, ext)));
    }

    // File names with their whole contents. Comparing two of these shows changed, missing and
    // additional files alike, including temporary ones left behind.
    std::map<std::string, std::string> Ordner() {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::directory_iterator("NETZ")) inhalt[e.path().filename()] = test::DateiInhalt(e.path());
        return inhalt;
    }

    // Reads both sides and merges. It uses EXPECT_ because a function with a return value cannot
    // hold ASSERT_.
    Zusammenfassungsergebnis Zusammenfassen(const std::string& von, const std::string& in, int versatz,
                                            Zusammenfassungsbilanz* bilanz = nullptr) {
        Zusammenfassungsseite quelle, ziel;
        EXPECT_TRUE(QuelleLesen(pl, von, quelle).gelesen);
        EXPECT_TRUE(ZielLesen(pl, in, quelle, ziel).gelesen);
        // Needs the vq:: prefix, since the member function of the same name hides the free one.
        return vq::Zusammenfassen(pl, quelle, ziel, versatz, bilanz);
    }

    // The project as the planner's load reads it.
    Netzplan Geladen(const std::string& nummer) {
        Plandaten p = Projekt(nummer);
        EXPECT_TRUE(ProjektLaden(p, nummer));
        return p.netz;
    }

    // The resource records in the order of the number index: number text and name.
    std::vector<std::pair<std::string, std::string>> Arbeitsmittel(const std::string& nummer) {
        // Goes through the number index and not straight through the record file, so a record the
        // index does not know would be missing from the list.
        Plandaten p = Projekt(nummer);
        Arbeitsmitteldateien d;
        EXPECT_TRUE(ArbeitsmittelDateienOeffnen(p, nummer, d));
        std::vector<std::pair<std::string, std::string>> liste;
        std::string schluessel;
        int ref = 0;
        // The index is set back to its start before the first Naechster; each step then yields a
        // key and the reference of its record.
        d.nummern.Zuruecksetzen();
        while (d.nummern.Naechster(schluessel, ref))
            liste.emplace_back(ArbeitsmittelNummer(d.saetze.Lesen(ref)), ArbeitsmittelName(d.saetze.Lesen(ref)));
        return liste;
    }
};

// Keeps the order of the plan, so comparing the result checks the sorting as well as the numbers.
std::vector<int> Nummern(const Netzplan& n) {
    std::vector<int> v;
    for (const auto& a : n.Aktivitaeten) v.push_back(a.Nr);
    return v;
}

// --- the merge's own cases ----------------------------------------------------

TEST_F(ZusammenfassungTest, AktivitaetenUndVorgaengerHinterDenEigenenVerschoben) {
    Anlegen("1", {{10, 20, 30}, {{10, 20}, {20, 30}}});
    Anlegen("2", {{1, 2}, {{1, 2}}});
    // Taken before the merge, to show afterwards that it only reads the source.
    const std::string quelleVorher = Datei("1", "KNT") + Datei("1", "ZGR");
    const std::string zielKnt = Datei("2", "KNT"), quelleKnt = Datei("1", "KNT");

    Zusammenfassungsbilanz bilanz;
    ASSERT_EQ(Zusammenfassen("1", "2", 1000, &bilanz), Zusammenfassungsergebnis::Fertig);

    // The target's records first, then the source's, copied but for the number.
    const std::string knt = Datei("2", "KNT");
    // Two target records and three source records of 26 bytes each: the target's own take bytes 0
    // to 51, the source's start at 52.
    ASSERT_EQ(knt.size(), 5u * 26u);
    EXPECT_EQ(knt.substr(0, 52), zielKnt);
    for (int i = 0; i < 3; ++i) {
        const Aktivitaet a = AktivitaetAusSatz(std::string_view(knt).substr(static_cast<std::size_t>(52 + 26 * i), 26));
        // Only the first two bytes of a record, its number, may change. For i = 1 the record at
        // byte 78 must read 1020, made from 20, and its other 24 bytes must equal those at byte 28
        // of the source file.
        EXPECT_EQ(a.Nr, 1010 + 10 * i);
        EXPECT_EQ(knt.substr(static_cast<std::size_t>(52 + 26 * i + 2), 24),
                  quelleKnt.substr(static_cast<std::size_t>(26 * i + 2), 24));
    }
    // Both ends of a link move by the offset: 10 to 20 becomes 1010 to 1020.
    EXPECT_EQ(Datei("2", "ZGR"), VorgaengerBytes({{1, 2}, {1010, 1020}, {1020, 1030}}));
    EXPECT_EQ(Datei("1", "KNT") + Datei("1", "ZGR"), quelleVorher);  // the source stays as it was
    // A completed merge marks the caller's plan data as changed; the refused and failed ones
    // further down must leave this flag alone.
    EXPECT_TRUE(pl.netz.ErfassungGeaendert);
    EXPECT_EQ(bilanz.aktivitaeten, 3);
    EXPECT_EQ(bilanz.vorgaenger, 2);

    const Netzplan n = Geladen("2");
    EXPECT_EQ(Nummern(n), (std::vector<int>{1, 2, 1010, 1020, 1030}));
    EXPECT_EQ(n.Aktivitaeten[3].Bezeichnung, "1-20");
    EXPECT_EQ(n.Aktivitaeten[3].Dauer, Dauer(20));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(kanal.meldungen.empty()) << kanal.meldungen.front();
}

TEST_F(ZusammenfassungTest, VersatzNullUebernimmtDieNummern) {
    // 10 and 20 are not in use in the target, so offset 0 is as valid as any other.
    Anlegen("1", {{10, 20}, {{10, 20}}});
    Anlegen("2", {{1, 2}, {}});
    ASSERT_EQ(Zusammenfassen("1", "2", 0), Zusammenfassungsergebnis::Fertig);
    EXPECT_EQ(Nummern(Geladen("2")), (std::vector<int>{1, 2, 10, 20}));
    EXPECT_EQ(Datei("2", "ZGR"), VorgaengerBytes({{10, 20}}));
}

TEST_F(ZusammenfassungTest, ZielOhneNetzdateienBekommtGenauDieVerschobenenSaetze) {
    Anlegen("1", {{10, 20}, {{10, 20}}, {{20, "", "20270301"}}, {{10, Text("zehn")}}});
    Plandaten ziel = Projekt("3");
    // Master data is the one thing a target must have; its network files may all be absent.
    ASSERT_TRUE(StammdatenSchreiben(ziel));  // master data only

    Zusammenfassungsseite q, z;
    const Zusammenfassungslesen rq = QuelleLesen(pl, "1", q);
    ASSERT_TRUE(rq.gelesen);
    EXPECT_TRUE(rq.fehlende.empty());
    const Zusammenfassungslesen rz = ZielLesen(pl, "3", q, z);
    ASSERT_TRUE(rz.gelesen);
    // All four are named because the source has all four and so each would be created. Being
    // absent is no failure here, since gelesen stays true.
    EXPECT_EQ(rz.fehlende,
              (std::vector<std::string>{"NETZ\\NET3.KNT", "NETZ\\NET3.ZGR", "NETZ\\NET3.FIX", "NETZ\\NET3.ZUS"}));
    EXPECT_FALSE(fs::exists("NETZ/NET3.KNT"));  // nothing is made before the merge
    ASSERT_EQ(vq::Zusammenfassen(pl, q, z, 100), Zusammenfassungsergebnis::Fertig);

    std::vector<Aktivitaet> erwartet{NeueAktivitaet(110, "1-10", static_cast<std::int16_t>(Dauer(10))),
                                     NeueAktivitaet(120, "1-20", static_cast<std::int16_t>(Dauer(20)))};
    // With no records of its own the target must match, byte for byte, what the writing functions
    // produce for the shifted records alone.
    EXPECT_EQ(Datei("3", "KNT"), AktivitaetenBytes(erwartet));
    EXPECT_EQ(Datei("3", "ZGR"), VorgaengerBytes({{110, 120}}));
    EXPECT_EQ(Datei("3", "FIX"), VorgabenBytes({{120, "", "20270301"}}));
    EXPECT_EQ(Datei("3", "ZUS"), ZusatztexteBytes({{110, Text("zehn")}}));
}

TEST_F(ZusammenfassungTest, OhneVorgabenUndTexteDerQuelleBleibenDieDesZielsUnberuehrt) {
    Anlegen("1", {{10}, {}});
    // The source may lack its .FIX and .ZUS; it is still read, and both are only named in
    // fehlende.
    fs::remove("NETZ/NET1.FIX");
    fs::remove("NETZ/NET1.ZUS");
    Anlegen("2", {{1}, {}, {{1, "20270301", ""}}, {{1, Text("eins")}}});
    Plandaten leer = Projekt("3");
    ASSERT_TRUE(StammdatenSchreiben(leer));
    const std::string fix = Datei("2", "FIX"), zus = Datei("2", "ZUS");

    Zusammenfassungsseite q, z;
    const Zusammenfassungslesen rq = QuelleLesen(pl, "1", q);
    ASSERT_TRUE(rq.gelesen);
    EXPECT_EQ(rq.fehlende, (std::vector<std::string>{"NETZ\\NET1.FIX", "NETZ\\NET1.ZUS"}));
    ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);
    ASSERT_EQ(vq::Zusammenfassen(pl, q, z, 100), Zusammenfassungsergebnis::Fertig);
    // With nothing to add from the source, the two files must keep their exact bytes.
    EXPECT_EQ(Datei("2", "FIX"), fix);
    EXPECT_EQ(Datei("2", "ZUS"), zus);

    // A target without them does not get them.
    const Zusammenfassungslesen rz = ZielLesen(pl, "3", q, z);
    // Unlike in the test before, .FIX and .ZUS are not announced: the source has none, so they
    // would not be created.
    EXPECT_EQ(rz.fehlende, (std::vector<std::string>{"NETZ\\NET3.KNT", "NETZ\\NET3.ZGR"}));
    // The source side is used for a second merge here without being read again.
    ASSERT_EQ(vq::Zusammenfassen(pl, q, z, 100), Zusammenfassungsergebnis::Fertig);
    EXPECT_FALSE(fs::exists("NETZ/NET3.FIX"));
    EXPECT_FALSE(fs::exists("NETZ/NET3.ZUS"));
    EXPECT_EQ(Nummern(Geladen("3")), (std::vector<int>{110}));
}

TEST_F(ZusammenfassungTest, FehlendeUndUnlesbareDateien) {
    Anlegen("1", {{10}, {}});
    Anlegen("2", {{1}, {}});
    Zusammenfassungsseite q, z;

    fs::rename("NETZ/NET1.ZGR", "NETZ/NET1.ALT");
    Zusammenfassungslesen r = QuelleLesen(pl, "1", q);
    EXPECT_FALSE(r.gelesen);
    // The .ZGR is required even for a plan without links: without it the source is not read, and
    // fehlt names the file.
    EXPECT_EQ(r.fehlt, "NETZ\\NET1.ZGR");
    fs::rename("NETZ/NET1.ALT", "NETZ/NET1.ZGR");
    r = QuelleLesen(pl, "7", q);
    EXPECT_FALSE(r.gelesen);
    // When all files are absent, the .KNT is the one named.
    EXPECT_EQ(r.fehlt, "NETZ\\NET7.KNT");

    // A file that is there but cannot be read is named with the reason.
    fs::remove("NETZ/NET1.FIX");
    // A directory under the file's name exists but cannot be read as a file, which sets this case
    // apart from a missing one.
    fs::create_directory("NETZ/NET1.FIX");
    r = QuelleLesen(pl, "1", q);
    EXPECT_FALSE(r.gelesen);
    // An empty fehlt together with gelesen false means the failure was not a missing file; the
    // reason went out as a message.
    EXPECT_TRUE(r.fehlt.empty());
    ASSERT_EQ(kanal.meldungen.size(), 1u);
    EXPECT_NE(kanal.meldungen[0].find("NETZ/NET1.FIX"), std::string::npos) << kanal.meldungen[0];
    fs::remove("NETZ/NET1.FIX");

    ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
    r = ZielLesen(pl, "5", q, z);  // no master data
    EXPECT_FALSE(r.gelesen);
    // Missing master data is reported as an error number of its own and not through fehlt.
    EXPECT_EQ(r.stammFehler, ENOENT);
    fs::remove("NETZ/NET2.KNT");
    fs::create_directory("NETZ/NET2.KNT");
    r = ZielLesen(pl, "2", q, z);
    EXPECT_FALSE(r.gelesen);
    // The master data of project 2 is fine, so 0 here tells the caller that the failure lies with
    // the network files.
    EXPECT_EQ(r.stammFehler, 0);
}

TEST_F(ZusammenfassungTest, GleichesProjektWirdAbgelehnt) {
    Anlegen("1", {{10}, {}});
    const auto vorher = Ordner();
    Zusammenfassungsseite q, z;
    ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
    // Reading one project as both sides works; the refusal comes only from the merge. Offset 100
    // would turn 10 into the unused 110, so no number clash can be the cause.
    ASSERT_TRUE(ZielLesen(pl, "1", q, z).gelesen);
    EXPECT_EQ(vq::Zusammenfassen(pl, q, z, 100), Zusammenfassungsergebnis::Abgelehnt);
    EXPECT_EQ(Ordner(), vorher);
    EXPECT_FALSE(pl.netz.ErfassungGeaendert);
}

// --- the offset --------------------------------------------------------------------

TEST_F(ZusammenfassungTest, VersatzMitKonfliktWirdMitVorschlagAbgelehnt) {
    struct Fall {
        const char* name;
        Plan quelle, ziel;
        int versatz;
        Versatzpruefung::Art art;
        // The first is the shifted number that causes the refusal, the second the offset proposed
        // instead, or -1 if there is none.
        int nummer, vorschlag;
        const char* meldung;
    };
    // Proposals are multiples of 100 starting at 0. In the first case 1000 would put 20 on the
    // taken 1020; offset 0 hits 10, 100 hits 110, and 200 gives 210, 220 and 230, which are free.
    // With activities 1 and 9999 in the source, 0 clashes on 1 and any larger offset leaves the
    // range, so there is no proposal. In the last case activity 10 would fit, but resource 9995
    // plus 5 is 10000.
    const Fall faelle[] = {
        {"number taken",
         {{10, 20, 30}},
         {{10, 110, 1020}},
         1000,
         Versatzpruefung::Vergeben,
         1020,
         200,
         "Aktivitäten-Nr. 1020 ist im Projekt 2 schon vergeben; Vorschlag: 200"},
        {"taken at offset 0",
         {{10, 20}},
         {{10}},
         0,
         Versatzpruefung::Vergeben,
         10,
         100,
         "Aktivitäten-Nr. 10 ist im Projekt 2 schon vergeben; Vorschlag: 100"},
        {"free", {{10, 20, 30}}, {{10, 110, 1020}}, 200, Versatzpruefung::Frei, 0, -1, ""},
        {"past 9999",
         {{10, 20}},
         {{1}},
         9980,
         Versatzpruefung::GroesserAls9999,
         10000,
         0,
         "Aktivitäten-Nr. 10000 ist größer als 9999; Vorschlag: 0"},
        {"9999 still fits", {{10, 20}}, {{1}}, 9979, Versatzpruefung::Frei, 0, -1, ""},
        {"below 1",
         {{10, 20}},
         {{1}},
         -10,
         Versatzpruefung::KleinerAls1,
         0,
         0,
         "Aktivitäten-Nr. 0 ist kleiner als 1; Vorschlag: 0"},
        {"no offset left",
         {{1, 9999}},
         {{1}},
         0,
         Versatzpruefung::Vergeben,
         1,
         -1,
         "Aktivitäten-Nr. 1 ist im Projekt 2 schon vergeben; kein Versatz frei"},
        // A link of the source to a number it has no activity for would
        // attach to the target's activity of that number.
        {"source link to a missing activity",
         {{10}, {{99, 10}}},
         {{1099}},
         1000,
         Versatzpruefung::Vergeben,
         1099,
         0,
         "Aktivitäten-Nr. 1099 ist im Projekt 2 schon vergeben; Vorschlag: 0"},
        // A text the target keeps for a missing activity would become the new one's.
        {"target text without its activity",
         {{20}},
         {{1}, {}, {}, {{1020, Text("alt")}}},
         1000,
         Versatzpruefung::Vergeben,
         1020,
         0,
         "Aktivitäten-Nr. 1020 ist im Projekt 2 schon vergeben; Vorschlag: 0"},
        {"resource number",
         {{10}, {}, {}, {}, {{9995, "Kran"}}},
         {{1}},
         5,
         Versatzpruefung::GroesserAls9999,
         10000,
         0,
         "Aktivitäten-Nr. 10000 ist größer als 9999; Vorschlag: 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case uses projects 1 and 2 again, so the files of the one before are removed.
        for (const auto& e : fs::directory_iterator("NETZ")) fs::remove(e.path());
        Anlegen("1", f.quelle);
        Anlegen("2", f.ziel);
        Zusammenfassungsseite q, z;
        ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
        ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);
        const Versatzpruefung p = VersatzPruefen(q, z, f.versatz);
        EXPECT_EQ(p.art, f.art);
        // For a free offset only the kind is checked; the number and proposal given in the table
        // are not compared, and no merge is run.
        if (f.art == Versatzpruefung::Frei) continue;
        EXPECT_EQ(p.nummer, f.nummer);
        EXPECT_EQ(p.vorschlag, f.vorschlag);
        // Messages come in code page 437, while the literals in the table are UTF-8.
        EXPECT_EQ(Versatzmeldung(p, "2"), Utf8ZuCp437(f.meldung));
        // A proposal must itself pass the check, otherwise accepting it would lead to the next
        // refusal.
        if (p.vorschlag >= 0) {
            EXPECT_EQ(VersatzPruefen(q, z, p.vorschlag).art, Versatzpruefung::Frei);
        }
        // Refused: nothing is written.
        const auto vorher = Ordner();
        // The merge applies the check on its own, so a caller that did not ask VersatzPruefen
        // first still cannot write a clash.
        EXPECT_EQ(vq::Zusammenfassen(pl, q, z, f.versatz), Zusammenfassungsergebnis::Abgelehnt);
        EXPECT_EQ(Ordner(), vorher);
    }
}

TEST_F(ZusammenfassungTest, MeldungOhneVorschlagWennDieZeileVollWaere) {
    // For project AB the full text has 70 characters, which together with the ten of "Fehler:   "
    // fill a row of 80. ABCDE would make it 73, so the proposal is dropped and the clash itself
    // stays readable.
    const Versatzpruefung p{Versatzpruefung::Vergeben, 9999, 1100};
    EXPECT_EQ(Versatzmeldung(p, "ABCDE"), Utf8ZuCp437("Aktivitäten-Nr. 9999 ist im Projekt ABCDE schon vergeben"));
    EXPECT_EQ(Versatzmeldung(p, "AB"),
              Utf8ZuCp437("Aktivitäten-Nr. 9999 ist im Projekt AB schon vergeben; Vorschlag: 1100"));
}

TEST_F(ZusammenfassungTest, HoechstensSiebzigDatumVorgaben) {
    // One constraint per activity, on consecutive numbers starting at von.
    auto vorgaben = [](int von, int anzahl) {
        std::vector<DatumVorgabe> v;
        for (int i = 0; i < anzahl; ++i) v.push_back({static_cast<std::int16_t>(von + i), "20270301", ""});
        return v;
    };
    auto nummern = [](int von, int anzahl) {
        std::vector<int> v;
        for (int i = 0; i < anzahl; ++i) v.push_back(von + i);
        return v;
    };
    struct Fall {
        int ziel, quelle;
        bool frei;
    };
    // 40 + 30 reaches the limit of 70 exactly, 40 + 31 passes it, and 71 from the source alone is
    // too many as well. A target that already holds 71 is accepted as long as the source adds
    // none.
    for (const Fall& f : {Fall{40, 30, true}, Fall{40, 31, false}, Fall{0, 71, false}, Fall{71, 0, true}}) {
        SCOPED_TRACE(std::to_string(f.ziel) + " + " + std::to_string(f.quelle));
        // Both projects have activities 1 to 80; offset 100 moves the source's to 101 to 180, so
        // no clash of numbers can mix into the result.
        Anlegen("1", {nummern(1, 80), {}, vorgaben(1, f.quelle)});
        Anlegen("2", {nummern(1, 80), {}, vorgaben(1, f.ziel)});
        Zusammenfassungsseite q, z;
        ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
        ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);
        const Versatzpruefung p = VersatzPruefen(q, z, 100);
        EXPECT_EQ(p.art, f.frei ? Versatzpruefung::Frei : Versatzpruefung::ZuVieleVorgaben);
        if (!f.frei) {
            EXPECT_EQ(Versatzmeldung(p, "2"), "Mehr als 70 Datum-Vorgaben im Projekt 2");
        }
    }
}

TEST_F(ZusammenfassungTest, ZielDateienNieGroesserAlsDasLadenLiest) {
    // A target whose activity file is full already (9 999 records, here all
    // with one number): one more would make the project unreadable.
    Anlegen("1", {{2}});
    Anlegen("2", {});
    std::string voll;
    // All records carry number 1, so activity 2 of the source is free at offset 0 and only the
    // number of records can be the obstacle.
    for (std::size_t i = 0; i < HoechstensAktivitaeten; ++i) voll += AktivitaetenBytes({NeueAktivitaet(1, "voll", 1)});
    ASSERT_TRUE(DateiSchreibenSicher("NETZ/NET2.KNT", voll));
    Zusammenfassungsseite q, z;
    ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
    ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);
    const Versatzpruefung p = VersatzPruefen(q, z, 0);
    EXPECT_EQ(p.art, Versatzpruefung::ZuVieleSaetze);
    EXPECT_EQ(Versatzmeldung(p, "2"), Utf8ZuCp437("Mehr als 9999 Aktivitäten im Projekt 2"));
    EXPECT_EQ(vq::Zusammenfassen(pl, q, z, 0), Zusammenfassungsergebnis::Abgelehnt);
}

// --- resources -------------------------------------------------------------------

TEST_F(ZusammenfassungTest, ArbeitsmittelMitNeuerNummerInDenSchluesselnDesZiels) {
    Anlegen("1", {{10, 30}, {}, {}, {}, {{30, "Team A"}, {10, "Kran"}, {10, "Bagger"}}});
    // " 7", a blank and 7, from another program; the number index no longer matches.
    std::string arb = Datei("1", "ARB") + FremderSatz(" 7", "Lkw");
    // The record is appended to the file directly, so neither index learns of it; the merge still
    // has to find it.
    ASSERT_TRUE(DateiSchreibenSicher("NETZ/NET1.ARB", arb));
    // The target has a freed record, which the first record merged takes.
    Anlegen("2", {{1}, {}, {}, {}, {{1, "Kran"}, {1, "weg"}}});
    {
        Plandaten p = Projekt("2");
        ASSERT_TRUE(ArbeitsmittelDateienOeffnen(p, "2", p.arbeitsmittel));
        // Index 1 is the second of the two records under number 1, the one named "weg".
        ArbeitsmittelLoeschen(p, ArbeitsmittelVon(p.arbeitsmittel, 1)[1].ref);
        p.projekt.Gelesen();
        ASSERT_TRUE(ProjektSichern(p));
    }
    // Deleting does not shorten the file: both records of 23 bytes are still there, one of them
    // free.
    ASSERT_EQ(Datei("2", "ARB").size(), 2u * 23u);

    Zusammenfassungsbilanz bilanz;
    ASSERT_EQ(Zusammenfassen("1", "2", 100, &bilanz), Zusammenfassungsergebnis::Fertig);
    // The three records saved normally and the one the source's index does not know.
    EXPECT_EQ(bilanz.arbeitsmittel, 4);
    // " 7" plus 100 becomes the four-digit "0107" and so sorts between 0001 and 0110. The two
    // records under 0110 both stay, in the order they were saved.
    EXPECT_EQ(Arbeitsmittel("2"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"0001", "Kran"}, {"0107", "Lkw"}, {"0110", "Kran"}, {"0110", "Bagger"}, {"0130", "Team A"}}));
    const std::string zielArb = Datei("2", "ARB");
    // Two records were there and four are added, but one goes into the freed place, which makes
    // five.
    ASSERT_EQ(zielArb.size(), 5u * 23u);
    // Lkw stands last in the source's file yet takes the freed place, so the records are not
    // merged in file order. The literal is split because the digits of 0107 would otherwise be
    // read as part of the hex escape, and the length is given because of the zero bytes.
    EXPECT_EQ(zielArb.substr(23, 7), std::string("\0\0\x04"
                                                 "0107",
                                                 7));  // the freed record, taken first
    // The name and the rest of each record go unchanged.
    EXPECT_EQ(zielArb.substr(23 + 7, 16), FremderSatz(" 7", "Lkw").substr(7));
    EXPECT_EQ(Datei("1", "ARB"), arb);  // the source is not written, its stale index neither
}

TEST_F(ZusammenfassungTest, FalscheArbeitsmittelNummerLaesstDasZielUnveraendert) {
    Anlegen("1", {{10}, {}, {}, {}, {{10, "Kran"}}});
    // "7a" cannot be read as a number, so no offset can be added to it. It sits behind a valid
    // record, and still nothing may have been written when it is found.
    ASSERT_TRUE(DateiSchreibenSicher("NETZ/NET1.ARB", Datei("1", "ARB") + FremderSatz("7a", "Lkw")));
    Anlegen("2", {{1}, {}, {}, {}, {{1, "Kran"}}});
    const auto vorher = Ordner();
    EXPECT_EQ(Zusammenfassen("1", "2", 100), Zusammenfassungsergebnis::FalscheArbeitsmittelNummer);
    EXPECT_EQ(Ordner(), vorher);
    EXPECT_FALSE(pl.netz.ErfassungGeaendert);
}

TEST_F(ZusammenfassungTest, ZielDasEinAndererPlanerOffenHatBleibtUnberuehrt) {
    Anlegen("1", {{10}});
    Anlegen("2", {{1}});
    Plandaten anderer = Projekt("2");
    ASSERT_TRUE(ProjektLaden(anderer, "2"));  // holds its lock: his next save would undo the merge
    const auto vorher = Ordner();
    EXPECT_EQ(Zusammenfassen("1", "2", 100), Zusammenfassungsergebnis::Gesperrt);
    EXPECT_EQ(Ordner(), vorher);
    ASSERT_FALSE(kanal.meldungen.empty());
    // rfind with position 0 only tests the beginning; what follows names whoever holds the lock
    // and depends on the machine.
    EXPECT_EQ(kanal.meldungen.back().rfind("Projekt 2 wird bearbeitet von ", 0), 0u) << kanal.meldungen.back();

    // The same call succeeds once the lock is released, which shows that the lock alone was the
    // reason.
    ProjektFreigeben(anderer);
    EXPECT_EQ(Zusammenfassen("1", "2", 100), Zusammenfassungsergebnis::Fertig);
    EXPECT_EQ(Nummern(Geladen("2")), (std::vector<int>{1, 110}));
    EXPECT_FALSE(fs::exists("NETZ/NET2.LCK"));  // the merge's own lock is gone again
}

TEST_F(ZusammenfassungTest, VollePlatteLaesstDasZielWieEsWar) {
    // A file size limit makes the new activity file fail part way, as a
    // full disk would; none of the target's files is replaced.
    std::vector<int> viele;
    for (int nr = 1; nr <= 20; ++nr) viele.push_back(nr);
    Anlegen("1", {viele, {{1, 2}}, {{1, "20270301", ""}}, {{1, Text("eins")}}, {{1, "Kran"}}});
    Anlegen("2", {{1, 2}, {{1, 2}}, {{2, "20270302", ""}}, {}, {{2, "Kran"}}});
    const auto vorher = Ordner();
    Zusammenfassungsseite q, z;
    ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
    ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);

    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG, an ordinary error the merge has to handle.
    const auto alterSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // afterwards.
    rlimit eng = alt;
    eng.rlim_cur = 400;  // less than the new .KNT (22 records of 26 bytes), more than the others
    ::setrlimit(RLIMIT_FSIZE, &eng);
    // The result is kept and checked later, so that only the merge itself runs under the small
    // limit.
    const Zusammenfassungsergebnis e = vq::Zusammenfassen(pl, q, z, 100);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterSignal);

    // The new .KNT would need 22 * 26 = 572 bytes and breaks off at 400.
    EXPECT_EQ(e, Zusammenfassungsergebnis::Schreibfehler);
    EXPECT_EQ(Ordner(), vorher);  // every file as it was, nothing left beside them
    ASSERT_EQ(kanal.meldungen.size(), 1u);
    EXPECT_NE(kanal.meldungen[0].find("Datei NETZ/NET2.KNT"), std::string::npos) << kanal.meldungen[0];
    EXPECT_NE(kanal.meldungen[0].find(FehlerText(EFBIG)), std::string::npos) << kanal.meldungen[0];
    EXPECT_NE(kanal.meldungen[0].find(Utf8ZuCp437("das Projekt 2 bleibt unverändert.")), std::string::npos)
        << kanal.meldungen[0];
    EXPECT_FALSE(pl.netz.ErfassungGeaendert);
    // The resource files of both sides must be closed after a failure too.
    EXPECT_FALSE(q.arbeitsmittel.Offen());
    EXPECT_FALSE(z.arbeitsmittel.Offen());
}

namespace {
// The replacement rename has a fixed signature with no room for a context, so the counter and its
// limit live outside it. A test sets both before it installs the function.
int umbenennungen = 0;
int gelingen = 0;
// The rename that puts a new file in place: the first `gelingen` go
// through, every later one fails (putting back is not done through it).
int UmbenennenScheitertAb(int a, const char* alt, int b, const char* neu) {
    // Compares the count before this call: with gelingen = 1 the first call sees 0 and goes
    // through, the second sees 1 and fails with EIO.
    if (umbenennungen++ >= gelingen) {
        errno = EIO;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

TEST_F(ZusammenfassungTest, ScheitertEinUmbenennenKommtDasZielZurueck) {
    // The set's second rename fails: the first file replaced is put back.
    Anlegen("1", {{10, 20}, {{10, 20}}});
    Anlegen("2", {{1}, {}});
    const auto vorher = Ordner();
    Zusammenfassungsseite q, z;
    ASSERT_TRUE(QuelleLesen(pl, "1", q).gelesen);
    ASSERT_TRUE(ZielLesen(pl, "2", q, z).gelesen);
    umbenennungen = 0;
    gelingen = 1;
    // Installed just before the merge, so that reading the two projects is not affected.
    ErsetzenDurch(UmbenennenScheitertAb);
    const Zusammenfassungsergebnis e = vq::Zusammenfassen(pl, q, z, 100);
    // Taken out again before any check, since a failing ASSERT_ would leave the test and keep the
    // failing rename in place for later ones.
    ErsetzenDurch(nullptr);
    EXPECT_EQ(e, Zusammenfassungsergebnis::Schreibfehler);
    // At least two calls prove that one file had already been replaced; with fewer there would
    // have been nothing to put back.
    ASSERT_GE(umbenennungen, 2);
    ASSERT_EQ(kanal.meldungen.size(), 1u);
    const std::string& meldung = kanal.meldungen[0];
    EXPECT_NE(meldung.find(FehlerText(EIO)), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(Utf8ZuCp437("das Projekt 2 bleibt unverändert.")), std::string::npos) << meldung;
    EXPECT_EQ(Ordner(), vorher);
}

TEST_F(ZusammenfassungTest, EinAbgebrochenesSichernDesZielsWirdVorherBeendet) {
    // A save of project 2 killed after its first rename (companions named
    // with the set's Kennung): the old plan comes back before the merge reads it.
    Anlegen("1", {{10}});
    Anlegen("2", {{1}, {{1, 1}}});
    auto pflanzen = [](const std::string& name, const std::string& inhalt) {
        // The stream is a temporary, so the file is written and closed by the end of the
        // statement.
        std::ofstream(name, std::ios::binary) << inhalt;
    };
    // The .KNT has been through its rename: the old content lies in the .alt companion and the
    // new, half-saved plan already bears the real name.
    pflanzen("NETZ/.NET2.KNT.alt-K00000000001", Datei("2", "KNT"));
    pflanzen("NETZ/NET2.KNT", AktivitaetenBytes({NeueAktivitaet(5, "halb", 1)}));
    // The .ZGR is one step behind: its .alt companion is a second link to the file still in place,
    // and the new content waits under .neu.
    std::filesystem::create_hard_link("NETZ/NET2.ZGR", "NETZ/.NET2.ZGR.alt-K00000000001");  // not yet renamed
    pflanzen("NETZ/.NET2.ZGR.neu-K00000000001", VorgaengerBytes({{5, 5}}));
    ASSERT_EQ(Zusammenfassen("1", "2", 100), Zusammenfassungsergebnis::Fertig);
    const Netzplan n = Geladen("2");
    // Activity 5 belonged to the broken-off save and must be gone; 1 is the old plan and 110 is
    // the source's 10.
    EXPECT_EQ(Nummern(n), (std::vector<int>{1, 110}));
    EXPECT_EQ(n.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 1}}));
}

// --- generated plans ----------------------------------------------------------------

// Plans of random size, links, constraints, texts and resources, merged
// under the proposed offset; the target read back holds its own plan and
// the source's shifted, nothing else.
TEST_F(ZusammenfassungTest, ErzeugtePlaeneGeladenWieBeideQuellen) {
    // The seed is fixed, so with the same standard library a failing round can be repeated.
    std::mt19937 zufall(12);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    auto erzeugen = [&](const std::string& projekt, int maxVorgaben) {
        Plan p;
        // A set gives distinct numbers in ascending order, the order in which the loaded plan is
        // compared later.
        std::set<int> nummern;
        const int anzahl = zahl(1, 300);
        while (static_cast<int>(nummern.size()) < anzahl) nummern.insert(zahl(1, 4000));
        p.nummern.assign(nummern.begin(), nummern.end());
        // Picks a number the plan really has, so links, constraints, texts and resources never
        // refer to a missing activity.
        auto irgendeine = [&] { return p.nummern[static_cast<std::size_t>(zahl(0, anzahl - 1))]; };
        // Up to two links per activity on average; repeated links and links of an activity to
        // itself may occur and have to survive the merge.
        for (int i = zahl(0, 2 * anzahl); i > 0; --i)
            p.links.push_back({static_cast<std::int16_t>(irgendeine()), static_cast<std::int16_t>(irgendeine())});
        // At most one constraint per activity; the set swallows repeated picks, so there may be
        // fewer than drawn.
        std::set<int> mitVorgabe;
        for (int i = zahl(0, maxVorgaben); i > 0; --i) mitVorgabe.insert(irgendeine());
        for (int nr : mitVorgabe)
            p.vorgaben.push_back({static_cast<std::int16_t>(nr), "20270301", zahl(0, 1) ? "20271231" : ""});
        std::set<int> mitText;
        for (int i = zahl(0, 20); i > 0; --i) mitText.insert(irgendeine());
        for (int nr : mitText)
            p.texte.push_back({static_cast<std::int16_t>(nr), Text(projekt + " Text " + std::to_string(nr))});
        // The same number and name may come up twice, which is why resources are compared as a
        // multiset below.
        for (int i = zahl(0, 30); i > 0; --i)
            p.arbeitsmittel.emplace_back(irgendeine(), "Mittel " + std::to_string(zahl(1, 9)));
        return p;
    };
    int zusammengefasst = 0;
    for (int runde = 0; runde < 12; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        for (const auto& e : fs::directory_iterator("NETZ")) fs::remove(e.path());
        // 35 constraints at most on each side keep the sum within the limit of 70, so no round is
        // refused for that.
        const Plan quelle = erzeugen("Q", 35), ziel = erzeugen("Z", 35);
        Anlegen("Q", quelle);
        Anlegen("Z", ziel);
        Zusammenfassungsseite q, z;
        ASSERT_TRUE(QuelleLesen(pl, "Q", q).gelesen);
        ASSERT_TRUE(ZielLesen(pl, "Z", q, z).gelesen);
        // Checking offset 0 is only the way to a proposal here; the round merges under whatever
        // offset comes back.
        const int versatz = VersatzPruefen(q, z, 0).vorschlag;
        if (versatz < 0) continue;  // this pair has no offset in hundreds
        ASSERT_EQ(vq::Zusammenfassen(pl, q, z, versatz), Zusammenfassungsergebnis::Fertig);
        ++zusammengefasst;
        // Drops what creating and merging may have said, so the next check covers the load alone.
        kanal.meldungen.clear();
        const Netzplan n = Geladen("Z");
        EXPECT_TRUE(kanal.meldungen.empty());

        std::map<int, std::string> namen;
        for (int nr : ziel.nummern) namen[nr] = Bezeichnung("Z", nr);
        // The offset is free, so these entries cannot overwrite any of the target's.
        for (int nr : quelle.nummern) namen[nr + versatz] = Bezeichnung("Q", nr);
        std::map<int, std::string> geladen;
        for (const auto& a : n.Aktivitaeten) {
            geladen[a.Nr] = a.Bezeichnung;
            // The first letter of the name tells whose activity it is; for one from Q the offset
            // is taken off again, because the duration was made from the original number.
            EXPECT_EQ(a.Dauer, Dauer(a.Bezeichnung[0] == 'Q' ? a.Nr - versatz : a.Nr));
        }
        EXPECT_EQ(geladen, namen);
        // The map above would hide two activities with the same number; the count does not.
        EXPECT_EQ(n.Aktivitaeten.size(), ziel.nummern.size() + quelle.nummern.size());

        auto verschoben = [&](std::int16_t nr) { return static_cast<std::int16_t>(nr + versatz); };
        // Links are expected unsorted, the target's first and then the source's in their own
        // order.
        std::vector<Vorgaenger> links = ziel.links;
        for (const auto& l : quelle.links) links.push_back({verschoben(l.VorgaengerNr), verschoben(l.AktivitaetNr)});
        EXPECT_EQ(n.Vorgaengerliste, links);

        std::vector<DatumVorgabe> vorgaben = ziel.vorgaben;
        for (const auto& v : quelle.vorgaben)
            vorgaben.push_back({verschoben(v.AktivitaetNr), v.FruehAnfang, v.SpaetEnde});
        // Constraints come back in ascending number whichever side they are from, so the joined
        // list is sorted before comparing; the texts below likewise.
        std::stable_sort(vorgaben.begin(), vorgaben.end(),
                         [](const DatumVorgabe& a, const DatumVorgabe& b) { return a.AktivitaetNr < b.AktivitaetNr; });
        EXPECT_EQ(n.DatumVorgaben, vorgaben);

        std::vector<Zusatztext> texte = ziel.texte;
        for (const auto& t : quelle.texte) texte.push_back({verschoben(t.AktivitaetNr), t.Zeilen});
        std::stable_sort(texte.begin(), texte.end(),
                         [](const Zusatztext& a, const Zusatztext& b) { return a.AktivitaetNr < b.AktivitaetNr; });
        EXPECT_EQ(n.Zusatztexte, texte);

        std::multiset<std::pair<std::string, std::string>> mittel;
        for (const auto& [nr, name] : ziel.arbeitsmittel)
            mittel.emplace(ArbeitsmittelNummerText(static_cast<std::int16_t>(nr)), name);
        for (const auto& [nr, name] : quelle.arbeitsmittel)
            mittel.emplace(ArbeitsmittelNummerText(static_cast<std::int16_t>(nr + versatz)), name);
        const auto liste = Arbeitsmittel("Z");
        using Menge = std::multiset<std::pair<std::string, std::string>>;
        EXPECT_EQ(Menge(liste.begin(), liste.end()), mittel);
        // The index orders by number text; with four digits each, that is also the numeric order.
        EXPECT_TRUE(
            std::is_sorted(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    }
    // Rounds without a proposal are skipped, so this keeps the test from passing with hardly
    // anything merged.
    EXPECT_GE(zusammengefasst, 10);
}

// --- the dialog ------------------------------------------------------------------------

using tasten::Enter;
using tasten::Esc;

// Runs the same merge through NetzplaeneZusammenfassen with scripted keys. Files are created and
// read back directly, so only the step under test goes through the dialog.
class ZusammenfassungMaske : public test::PlanerprogrammTest {
protected:
    // Only serves creating and reading back projects; what the dialog has to say is checked on the
    // screen.
    Mitschrift kanal;

    void Anlegen(const std::string& nummer, const Plan& plan, bool stamm = true) {
        PlanAnlegen(pl().konfiguration, kanal, nummer, plan, stamm);
    }
    // The dialog up to the first wait with nothing left in the script.
    std::string Bis() {
        // Returns the screen as it stands when the dialog waits for a key and the script has none
        // left, so a test can look at any stage by ending its script there.
        return test::BildschirmBeimWarten([&] { NetzplaeneZusammenfassen(pl()); });
    }
    std::string Zeile(int y, int x = 1, int n = 80) { return ZeileText(video(), y, x, n); }
    std::vector<int> Geladen(const std::string& nummer) {
        Plandaten p{kanal};
        p.konfiguration = pl().konfiguration;
        EXPECT_TRUE(ProjektLaden(p, nummer));
        return Nummern(p.netz);
    }
    std::map<std::string, std::string> Ordner() {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::directory_iterator("NETZ")) inhalt[e.path().filename()] = test::DateiInhalt(e.path());
        return inhalt;
    }
};

TEST_F(ZusammenfassungMaske, ZweiProjekteUeberDenDialog) {
    Anlegen("1", {{10, 20, 30}, {{10, 20}, {20, 30}}, {{10, "19950306", ""}}, {}, {{10, "Kran"}}});
    Anlegen("2", {{1, 2}, {{1, 2}}});
    // Four digits fill the offset field and end it.
    tasten().Tippen("1\r").Tippen("2\r").Tippen("1000");
    const std::string bild = Bis();
    EXPECT_EQ(Zeile(1, 1, 33), "Zusammenfassung versch. Netzpläne");
    EXPECT_EQ(Zeile(5, 1, 31), "Übernahme von Projekt-Nr. 1    ");
    EXPECT_EQ(Zeile(6, 1, 31), "           in Projekt-Nr. 2    ");
    EXPECT_EQ(Zeile(8, 1, 28), "Neue Numerierung ab Nr. 1000");
    // The notice gives the counts of what was taken over, with the singular for one constraint and
    // the plural for zero texts.
    EXPECT_NE(bild.find("Projekt 1 ist in Projekt 2 übernommen"), std::string::npos) << bild;
    EXPECT_NE(bild.find("(Versatz der Nummern: 1000):"), std::string::npos) << bild;
    EXPECT_NE(bild.find("3 Aktivitäten, 2 Vorgänger, 1 Datum-Vorgabe,"), std::string::npos) << bild;
    EXPECT_NE(bild.find("0 Zusatztexte, 1 Arbeitsmittel."), std::string::npos) << bild;
    EXPECT_EQ(Geladen("2"), (std::vector<int>{1, 2, 1010, 1020, 1030}));

    // After the notice the command ends with a clear status line.
    Anlegen("2", {{1, 2}, {{1, 2}}});
    // The target was created anew above because the first merge took 1010 to 1030, and offset 1000
    // would now clash. The last Enter dismisses the notice, so the command returns.
    tasten().Tippen("1\r").Tippen("2\r").Tippen("1000").Drueck(Enter);
    NetzplaeneZusammenfassen(pl());
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Zeile(25), std::string(80, ' '));
}

TEST_F(ZusammenfassungMaske, FalscheZeichenUndGleicheNummernWerdenNochEinmalGefragt) {
    Anlegen("1", {{10}});
    tasten().Tippen("A-\r");
    Bis();
    // The hyphen is refused when the field is finished, and the dialog stays in the source field:
    // row 15 tells what Esc does in the current field, here ending the command.
    EXPECT_EQ(Zeile(25, 1, 64), "Fehler:   Falsches Zeichen: Nur \"A\" - \"Z\" und \"0\" - \"9\" erlaubt!");
    EXPECT_EQ(Zeile(15, 1, 14), "Esc = Abbruch ");

    // The source's number as the target, also when the field is left with Esc.
    tasten().Tippen("1\r").Tippen("1\r").Drueck(Esc);
    Bis();
    EXPECT_EQ(Zeile(25, 1, 55), "Fehler:   Die Projekt-Nummern dürfen nicht gleich sein!");
    // The hint shows that the question is still the target's, with Esc leading back to the source.
    EXPECT_EQ(Zeile(15, 1, 19), "Esc = \"von Projekt\"");
}

TEST_F(ZusammenfassungMaske, FehlendeDateienUndProjekte) {
    Anlegen("1", {{10}});
    fs::remove("NETZ/NET1.FIX");
    tasten().Tippen("9\r");
    Bis();
    // A missing .KNT is an error, and the source is asked for again.
    EXPECT_EQ(Zeile(25, 1, 44), "Fehler:   Datei NETZ/NET9.KNT nicht gefunden");
    EXPECT_EQ(Zeile(15, 1, 14), "Esc = Abbruch ");

    tasten().Tippen("1\r");
    Bis();
    // A missing .FIX is only a warning; the hint on row 15 shows that the dialog has moved on to
    // the target.
    EXPECT_EQ(Zeile(25, 1, 44), "Achtung!  Datei NETZ/NET1.FIX nicht gefunden");
    EXPECT_EQ(Zeile(15, 1, 19), "Esc = \"von Projekt\"");

    tasten().Tippen("1\r5\r");
    Bis();
    // The 2 is the system's error number for a file that does not exist, here the target's master
    // data.
    EXPECT_EQ(Zeile(25, 1, 46), "Fehler:   (2) Das Projekt 5 ist nicht angelegt");
    EXPECT_EQ(Zeile(15, 1, 19), "Esc = \"von Projekt\"");

    // A target with master data only: its files are named, the .FIX not
    // (the source has none), and nothing is made before the merge.
    DateiSchreibenSicher("STAMM/AST3.DAT", StammBytes(Projektstamm{}));
    tasten().Tippen("1\r3\r");
    Bis();
    // Each warning replaces the one before on row 25, so the last file named is what remains
    // visible.
    EXPECT_EQ(Zeile(25, 1, 59), "Achtung!  Datei NETZ/NET3.ZUS nicht gefunden, wird angelegt");
    EXPECT_EQ(Zeile(15, 1, 19), "Esc = \"in Projekt\" ");
    EXPECT_FALSE(fs::exists("NETZ/NET3.KNT"));
    // The third return leaves the offset field empty, and the final Enter dismisses the notice.
    tasten().Tippen("1\r3\r\r").Drueck(Enter);
    NetzplaeneZusammenfassen(pl());
    EXPECT_EQ(Geladen("3"), (std::vector<int>{10}));  // an empty offset is 0
    EXPECT_FALSE(fs::exists("NETZ/NET3.FIX"));
}

TEST_F(ZusammenfassungMaske, VersatzMitKonfliktWirdMitDemVorschlagNochEinmalGefragt) {
    Anlegen("1", {{10, 20, 30}});
    Anlegen("2", {{10, 110, 1020}});
    tasten().Tippen("1\r2\r1000");
    Bis();
    EXPECT_EQ(Zeile(25, 1, 78), "Fehler:   Aktivitäten-Nr. 1020 ist im Projekt 2 schon vergeben; Vorschlag: 200");
    // The refused 1000 has been replaced in the field by the proposal, ready to be confirmed.
    EXPECT_EQ(Zeile(8, 25, 4), "200 ");
    EXPECT_EQ(Geladen("2"), (std::vector<int>{10, 110, 1020}));  // nothing written

    // Enter takes the proposal.
    tasten().Tippen("1\r2\r1000").Drueck(Enter).Drueck(Enter);
    NetzplaeneZusammenfassen(pl());
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    // Activities 10, 20 and 30 moved by the proposed 200 and sorted in between the target's own.
    EXPECT_EQ(Geladen("2"), (std::vector<int>{10, 110, 210, 220, 230, 1020}));
}

TEST_F(ZusammenfassungMaske, EscGehtFeldFuerFeldZurueckUndAendertNichts) {
    Anlegen("1", {{10}});
    Anlegen("2", {{1}});
    const auto vorher = Ordner();
    // Each of the three runs presses Esc once more: the first goes from the offset back to the
    // target, the second on to the source, and the third leaves the command.
    tasten().Tippen("1\r2\r").Drueck(Esc);
    Bis();
    EXPECT_EQ(Zeile(15, 1, 19), "Esc = \"von Projekt\"");
    tasten().Tippen("1\r2\r").Drueck(Esc).Drueck(Esc);
    Bis();
    EXPECT_EQ(Zeile(15, 1, 14), "Esc = Abbruch ");
    tasten().Tippen("1\r2\r").Drueck(Esc).Drueck(Esc).Drueck(Esc);
    NetzplaeneZusammenfassen(pl());
    EXPECT_TRUE(tasten().SkriptLeerGelaufen());
    EXPECT_EQ(Ordner(), vorher);
    EXPECT_FALSE(netz().ErfassungGeaendert);
}

TEST_F(ZusammenfassungMaske, FalscheArbeitsmittelNummerEndetOhneAenderung) {
    Anlegen("1", {{10}});
    DateiSchreibenSicher("NETZ/NET1.ARB", FremderSatz("7a", "Lkw"));
    Anlegen("2", {{1}});
    const auto vorher = Ordner();
    // Three digits do not fill the offset field, so it takes a return to end it.
    tasten().Tippen("1\r2\r100\r");
    const std::string bild = Bis();
    // The bad number is found only after all three fields are accepted, so the dialog ends with a
    // notice instead of asking again.
    EXPECT_EQ(Zeile(25, 1, 38), "Fehler:   Falsches Zeichen in Arb.-Nr.");
    EXPECT_NE(bild.find("Die Zusammenfassung ist nicht erfolgt;"), std::string::npos) << bild;
    EXPECT_NE(bild.find("das Projekt 2 bleibt unverändert."), std::string::npos) << bild;
    EXPECT_EQ(Ordner(), vorher);
}

TEST_F(ZusammenfassungMaske, HilfeAufF1) {
    // The path of the help file comes from a macro set outside this source.
    pl().hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(tasten::F(1));
    const std::string bild = Bis();
    EXPECT_NE(bild.find("Der Netzplan des Projekts \"Übernahme von\" kommt in das schon"), std::string::npos) << bild;
    EXPECT_NE(bild.find("Übernahme von Projekt-Nr."), std::string::npos) << bild;  // the fields stay in sight
}

// The menu command: the open project is saved before and closed after.
TEST_F(ZusammenfassungMaske, BefehlSichertDasOffeneProjektVorher) {
    ProjektAnlegen("P1");
    ProjektAnlegen("P2");
    Kalender(1995);
    tasten().Tippen("P1\r").Tippen("j");
    ProjektWaehlen(*pp);
    ASSERT_TRUE(projekt().Geladen());
    // Exists only in memory at this point; it can reach the merge only if the open project is
    // saved first.
    AktivitaetEinfuegen(netz(), NeueAktivitaet(9, "Neu", 1));
    Waehle('V', 'Z');
    tasten().Tippen("P1\rP2\r100").Drueck(Enter);
    test::BildschirmBeimWarten([&] { Hauptschleife(*pp); });
    // Three activities from creating the project plus the new 9.
    EXPECT_EQ(Datei("NETZ/NETP1.KNT").size(), 4u * AktivitaetSatzlaenge);
    // 109 is the activity that had not been saved, moved by 100.
    EXPECT_EQ(Geladen("P2"), (std::vector<int>{1, 2, 3, 101, 102, 103, 109}));
    EXPECT_FALSE(projekt().Geladen());
}

}  // namespace
}  // namespace vq
