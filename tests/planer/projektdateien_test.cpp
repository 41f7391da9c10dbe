#include "planer/kern/projektdateien.hpp"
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
#include <thread>

#include "planer/kern/termine.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

std::string Lesen(const std::string& name) {
    std::string inhalt;
    EXPECT_TRUE(DateiLesen(name, inhalt)) << name;
    return inhalt;
}

std::string AktSatz(std::int16_t nr, std::string_view name, std::int16_t dauer, std::uint8_t art, int laengenbyte = -1) {
    std::string s = Bytes({nr & 0xFF, (nr >> 8) & 0xFF, laengenbyte < 0 ? static_cast<int>(name.size()) : laengenbyte});
    s += std::string(name);
    s.resize(23, '\0');
    s += Bytes({dauer & 0xFF, (dauer >> 8) & 0xFF, art});
    return s;
}

class ProjektdateienTest : public ::testing::Test, public test::Testplaner {
protected:
    test::Arbeitsverzeichnis verzeichnis;

    void Oeffnen(const char* nummer) {
        pl.Projektnummer = nummer;
        ProjektdateinamenSetzen(pl);
    }
    std::vector<std::int16_t> Nummern() {
        std::vector<std::int16_t> v;
        for (const auto& a : pl.netz.Aktivitaeten) v.push_back(a.Nr);
        return v;
    }
};

TEST_F(ProjektdateienTest, Dateinamen) {
    Oeffnen("7");
    EXPECT_EQ(pl.Aktivitaetendatei, "NET7.KNT");
    EXPECT_EQ(pl.Vorgaengerdatei, "NET7.ZGR");
    EXPECT_EQ(pl.Vorgabendatei, "NET7.FIX");
    EXPECT_EQ(Projektstammdateiname(pl), "AST7.DAT");
    pl.konfiguration.NETDIR = "C:\\NETZ\\";
    pl.konfiguration.ASTDIR = "D:";
    Oeffnen("A1234");
    EXPECT_EQ(pl.Aktivitaetendatei, "C:\\NETZ\\NETA1234.KNT");
    EXPECT_EQ(Projektstammdateiname(pl), "D:ASTA1234.DAT");
    EXPECT_TRUE(ProjektnummerGueltig("A1234"));
    EXPECT_FALSE(ProjektnummerGueltig("A12345"));
    EXPECT_FALSE(ProjektnummerGueltig("a1"));
    EXPECT_FALSE(ProjektnummerGueltig(""));
}

TEST_F(ProjektdateienTest, SatzformateByteGenau) {
    Aktivitaet a = NeueAktivitaet(7, "Fräsen"_cp, 12);
    a.VorgabeArt = 1;
    EXPECT_EQ(AktivitaetenBytes({a}), AktSatz(7, "Fräsen"_cp, 12, 1));
    EXPECT_EQ(AktivitaetenBytes({NeueAktivitaet(-2, "", 300)}), AktSatz(-2, "", 300, 0));
    EXPECT_EQ(VorgaengerBytes({{3, 7}, {-1, 258}}), Bytes({3, 0, 7, 0, 0xFF, 0xFF, 2, 1}));
    std::string fix = Bytes({7, 0, 8}) + "19950103" + Bytes({0}) + std::string(8, '\0');
    EXPECT_EQ(VorgabenBytes({{7, "19950103", ""}}), fix);
    Projektstamm s{"", "NRW", "1995", "1996", "Meier", "19950314"};
    s.Projektbezeichnung = std::string("Brücke"_cp);
    const std::string stamm = StammBytes(s);
    ASSERT_EQ(stamm.size(), 75u);
    EXPECT_EQ(stamm.substr(0, 7), Bytes({6}) + std::string("Brücke"_cp));
    EXPECT_EQ(stamm.substr(31, 4), Bytes({3}) + "NRW");
    EXPECT_EQ(stamm.substr(35, 5), Bytes({4}) + "1995");
    EXPECT_EQ(stamm.substr(40, 5), Bytes({4}) + "1996");
    EXPECT_EQ(stamm.substr(45, 6), Bytes({5}) + "Meier");
    EXPECT_EQ(stamm.substr(66, 9), Bytes({8}) + "19950314");
    EXPECT_EQ(StammAusSatz(stamm), s);
}

TEST_F(ProjektdateienTest, SichernUndLadenGleicheBytes) {
    Oeffnen("P1");
    pl.netz.ProjektGeladen = true;
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(2, "Zwei", 4));
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    pl.netz.Aktivitaeten[0].VorgabeArt = 1;
    VorgaengerAnhaengen(pl.netz, 1, 2);
    VorgabeSetzen(pl.netz, 1, "19950103", "");
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_FALSE(pl.netz.ProjektGeladen);
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_EQ(Lesen("NETP1.KNT"), AktSatz(1, "Eins", 3, 1) + AktSatz(2, "Zwei", 4, 0));
    EXPECT_EQ(Lesen("NETP1.ZGR"), Bytes({1, 0, 2, 0}));
    EXPECT_EQ(Lesen("NETP1.FIX"), VorgabenBytes({{1, "19950103", ""}}));

    ASSERT_TRUE(ProjektLaden(pl, "P1"));
    EXPECT_TRUE(pl.netz.ProjektGeladen);
    EXPECT_FALSE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.NeuBerechnen);
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(pl.netz.Aktivitaeten[1].Bezeichnung, "Zwei");
    EXPECT_EQ(pl.netz.Vorgaengerliste, (std::vector<Vorgaenger>{{1, 2}}));
    EXPECT_EQ(pl.netz.DatumVorgaben, (std::vector<DatumVorgabe>{{1, "19950103", ""}}));

    // Unchanged: nothing is written.
    std::filesystem::remove("NETP1.ZGR");
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_FALSE(DateiExistiert("NETP1.ZGR"));
}

std::string TextSatz(std::int16_t nr, std::initializer_list<std::string_view> zeilen) {
    std::string s = Bytes({nr & 0xFF, (nr >> 8) & 0xFF});
    std::size_t i = 0;
    for (std::string_view z : zeilen) {
        s += static_cast<char>(z.size());
        s += std::string(z);
        s.resize(2 + ++i * 61, '\0');
    }
    s.resize(307, '\0');
    return s;
}

TEST_F(ProjektdateienTest, ZusatztexteMitDemProjektGesichertUndGelesen) {
    Oeffnen("T");
    EXPECT_EQ(pl.Zusatztextdatei, "NETT.ZUS");
    pl.netz.ProjektGeladen = true;
    for (std::int16_t nr : {1, 2, 3}) AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, "Akt", 1));
    const std::string genehmigung = Cp437Text("Genehmigung für den Kran einholen"_cp);
    const Textzeilen eins{genehmigung, "", "", "", ""}, drei{"", "Baustrom", "", "", std::string(60, 'z')};
    ZusatztextSetzen(pl.netz, 3, drei);
    ZusatztextSetzen(pl.netz, 1, eins);
    ASSERT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(Lesen("NETT.ZUS"), TextSatz(1, {genehmigung}) + TextSatz(3, {"", "Baustrom", "", "", std::string(60, 'z')}));

    ASSERT_TRUE(ProjektLaden(pl, "T"));
    EXPECT_EQ(pl.netz.Zusatztexte, (std::vector<Zusatztext>{{1, eins}, {3, drei}}));
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());
}

TEST_F(ProjektdateienTest, BeschaedigteZusatztextdateiWirdGelesenSoweitSieReicht) {
    // Out of order, a length byte above 60, a record without text, a second
    // record for 4, and half a record at the end.
    std::string zus = TextSatz(9, {"neun"}) + TextSatz(4, {"vier"}) + TextSatz(7, {}) + TextSatz(4, {"nochmal vier"});
    std::string lang = TextSatz(2, {std::string(60, 'L')});
    lang[2] = static_cast<char>(200);
    zus += lang + TextSatz(5, {"halb"}).substr(0, 100);
    DateiSchreibenSicher("NETD.ZUS", zus);
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "D"); });
    EXPECT_NE(schirm.find("Datei NETD.ZUS"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("gelesen: 5 vollständige Datensätze."), std::string::npos) << schirm;

    kp.kopflos.Drueck(tasten::Enter);
    ASSERT_TRUE(ProjektLaden(pl, "D"));
    std::vector<Zusatztext> erwartet{{2, {std::string(60, 'L'), "", "", "", ""}},
                                     {4, {"vier", "", "", "", ""}},
                                     {9, {"neun", "", "", "", ""}}};
    EXPECT_EQ(pl.netz.Zusatztexte, erwartet);
    EXPECT_EQ(ZusatztexteAusBytes(ZusatztexteBytes(erwartet)), erwartet);
}

TEST_F(ProjektdateienTest, ZusatztexteGehoerenZumSatzDerPlandateien) {
    Oeffnen("X");
    std::filesystem::create_directory("NETX.ZUS");  // cannot be replaced by a file
    pl.netz.ProjektGeladen = true;
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    ZusatztextSetzen(pl.netz, 1, Textzeilen{"Text", "", "", "", ""});
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETX.ZUS"), std::string::npos) << schirm;
    EXPECT_EQ(schirm.find("bisherige"), std::string::npos) << schirm;  // there were none
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.ProjektGeladen);
    for (const char* d : {"NETX.KNT", "NETX.ZGR", "NETX.FIX"})
        EXPECT_FALSE(std::filesystem::exists(d)) << d;  // none of the set written alone
}

TEST_F(ProjektdateienTest, FehlendeDateienSindEinLeererPlan) {
    ASSERT_TRUE(ProjektLaden(pl, "NEU"));
    EXPECT_TRUE(pl.netz.ProjektGeladen);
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
    pl.netz.ProjektGeladen = true;
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETZ/NETX.ZGR"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("konnte nicht geschrieben werden"), std::string::npos) << schirm;
    EXPECT_EQ(schirm.find("bisherige"), std::string::npos) << schirm;

    std::filesystem::remove("NETZ/NETX.ZGR");
    DateiSchreibenSicher("NETZ\\NETX.ZGR", "alt");
    std::filesystem::create_directory("NETZ/NETX.FIX");
    schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Die bisherige Datei bleibt erhalten."), std::string::npos) << schirm;
    DateiSchreibenSicher("NETZ\\NETX.KNT", "alt");
    schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Die bisherigen Dateien bleiben erhalten."), std::string::npos) << schirm;
    EXPECT_EQ(Lesen("NETZ/NETX.ZGR"), "alt");
    EXPECT_EQ(Lesen("NETZ/NETX.KNT"), "alt");
}

// Before the planner writes into a configured directory that does not
// exist, it names it and offers to create it.
TEST_F(ProjektdateienTest, FehlendesNetzverzeichnisWirdAngeboten) {
    pl.konfiguration.NETDIR = "NETZ\\";
    Oeffnen("X");
    pl.netz.ProjektGeladen = true;
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Verzeichnis NETZ/ fehlt"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("Verzeichnis anlegen? J/N"), std::string::npos) << schirm;

    kp.kopflos.Tippen("N");
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_FALSE(std::filesystem::exists("NETZ"));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    kp.kopflos.Tippen("J");
    EXPECT_TRUE(ProjektSichern(pl));
    EXPECT_EQ(Lesen("NETZ/NETX.KNT").size(), 26u);
    EXPECT_EQ(kp.kopflos.Uebrig(), 0u);
}

TEST_F(ProjektdateienTest, FehlgeschlagenesSchreibenBehaeltAlteDateiUndAenderung) {
    Oeffnen("X");
    DateiSchreibenSicher("NETX.FIX", "alt");
    std::filesystem::create_directory("NETX.ZGR");  // cannot be replaced by a file
    pl.netz.ProjektGeladen = true;
    AktivitaetEinfuegen(pl.netz, NeueAktivitaet(1, "Eins", 3));
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(schirm.find("Datei NETX.ZGR"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("konnte nicht geschrieben werden"), std::string::npos) << schirm;

    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_TRUE(pl.netz.DatenGeaendert);
    EXPECT_TRUE(pl.netz.ProjektGeladen);
    EXPECT_EQ(Lesen("NETX.FIX"), "alt");
    EXPECT_TRUE(std::filesystem::is_directory("NETX.ZGR"));

    std::filesystem::remove("NETX.ZGR");  // the next try succeeds
    EXPECT_TRUE(ProjektSichern(pl));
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
    for (int nr = 100; nr > 20; --nr) fix.push_back({static_cast<std::int16_t>(nr), "19950102", ""});
    fix.push_back({5, "19950103", "1995011012"});  // length byte 10 for an 8-character field
    std::string fixBytes = VorgabenBytes(fix);
    fixBytes[fixBytes.size() - 9] = 10;
    fixBytes.replace(fixBytes.size() - 8, 8, "19950110");
    DateiSchreibenSicher("NETD.FIX", fixBytes);

    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "D"); });
    EXPECT_NE(schirm.find("Datei NETD.KNT"), std::string::npos) << schirm;  // the stray bytes

    kp.kopflos.Drueck(tasten::Enter).Drueck(tasten::Enter).Drueck(tasten::Enter);
    ASSERT_TRUE(ProjektLaden(pl, "D"));
    EXPECT_TRUE(kp.kopflos.SkriptLeerGelaufen());  // three notices: .KNT, duplicates, .ZGR
    EXPECT_EQ(Nummern(), (std::vector<std::int16_t>{1, 3, 5, 6, 7}));
    const auto& akt = pl.netz.Aktivitaeten;
    EXPECT_EQ(akt[1].Bezeichnung, std::string(20, 'L'));
    EXPECT_EQ(akt[1].VorgabeArt, 0);
    EXPECT_EQ(akt[2].Bezeichnung, "Fuenf");  // the first of a number keeps it
    EXPECT_EQ(akt[3].Bezeichnung, "Doppelt");
    EXPECT_EQ(akt[4].Bezeichnung, "Auch3");
    EXPECT_TRUE(pl.netz.DatenGeaendert);     // the new numbers are saved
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
    DateiSchreibenSicher("NETQ.KNT", AktSatz(4, "a", 1, 0) + AktSatz(4, "b", 1, 0) + AktSatz(2, "c", 1, 0) +
                                         AktSatz(2, "d", 1, 0));
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "Q"); });
    EXPECT_NE(schirm.find("Doppelte Aktivitäten-Nummern"), std::string::npos) << schirm;
    EXPECT_NE(schirm.find("4 -> 5, 2 -> 6"), std::string::npos) << schirm;
}

TEST_F(ProjektdateienTest, UnlesbareDateiOeffnetNichts) {
    std::filesystem::create_directory("NETU.KNT");
    const std::string schirm = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "U"); });
    EXPECT_NE(schirm.find("Datei NETU.KNT"), std::string::npos) << schirm;
    kp.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ProjektLaden(pl, "U"));
    EXPECT_FALSE(pl.netz.ProjektGeladen);
    EXPECT_TRUE(pl.netz.Aktivitaeten.empty());
}

TEST_F(ProjektdateienTest, StammdatenUndKalendervorschlag) {
    Oeffnen("S");
    pl.stamm = {"Projekt S", "BAY", "1996", "1997", "Huber", "19950314"};
    ASSERT_TRUE(StammdatenSchreiben(pl));
    EXPECT_EQ(Lesen("ASTS.DAT").size(), 75u);
    EXPECT_TRUE(ProjektVorhanden(pl));

    DateiSchreibenSicher("NETS.FIX", VorgabenBytes({{1, "19950601", ""}, {2, "", "19990110"}, {3, "21500101", ""}}));
    ASSERT_TRUE(ProjektLaden(pl, "S"));
    EXPECT_EQ(pl.stamm.Projektleiter, "Huber");
    EXPECT_EQ(pl.LandVorgabe, "BAY");
    EXPECT_EQ(pl.VonJahrVorschlag, "1995");  // widened to the constraints (2150 is no year of a calendar)
    EXPECT_EQ(pl.BisJahrVorschlag, "1999");

    pl.stamm = Projektstamm{};
    pl.netz.DatumVorgaben.clear();
    KalendervorschlagSetzen(pl);
    EXPECT_EQ(pl.VonJahrVorschlag, "");
    EXPECT_EQ(pl.BisJahrVorschlag, "");
}

TEST_F(ProjektdateienTest, KurzeStammdateiWirdGemeldetUndGelesen) {
    Oeffnen("K");
    pl.stamm = {"Kurz", "D", "1995", "1995", "", ""};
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
    ErsetzenDurch(LangsamUmbenennen);
    std::atomic<bool> fertig{false};
    std::thread anderer([&] {
        for (int i = 0; !fertig; ++i) {
            schreiben(i % 2 ? klein : gross);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    int gemischt = 0, fehlgeschlagen = 0;
    for (int i = 0; i < 3000; ++i) {
        if (!ProjektdateienLesen(pl)) {
            ++fehlgeschlagen;
            continue;
        }
        if (pl.netz.Aktivitaeten.size() != pl.netz.Vorgaengerliste.size()) ++gemischt;
    }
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

std::string Arbeitsmittel(const char* nummer, const char* text) {
    std::string s = Bytes({0, 0, static_cast<int>(std::strlen(nummer))}) + nummer;
    s.resize(7, '\0');
    s += Bytes({static_cast<int>(std::strlen(text))}) + text;
    s.resize(23, '\0');
    return s;
}

TEST_F(SatzdateienTest, ArbeitsmittelMitSchluesselnInReihenfolge) {
    pl.konfiguration.NETDIR = "";
    Arbeitsmitteldateien d;
    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "7", d));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0030", "Kran")));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0010", "Bagger")));
    EXPECT_TRUE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0030", "Kran gross")));  // duplicate number
    ASSERT_TRUE(ArbeitsmittelDateienSchliessen(pl, d));
    EXPECT_FALSE(ArbeitsmittelSpeichern(d, Arbeitsmittel("0040", "zu")));  // closed
    EXPECT_EQ(Lesen("NET7.ARB").size(), 3u * 23u);
    EXPECT_EQ(Lesen("NET7.AIN").size(), 3u * (4u + 4u));
    EXPECT_EQ(Lesen("NET7.AIA").size(), 3u * (15u + 4u));

    ASSERT_TRUE(ArbeitsmittelDateienOeffnen(pl, "7", d));
    std::vector<std::pair<std::string, std::string>> gesehen;
    std::string schluessel;
    int ref = 0;
    d.nummern.Zuruecksetzen();
    while (d.nummern.Naechster(schluessel, ref)) gesehen.emplace_back(schluessel, ArbeitsmittelText(d.saetze.Lesen(ref)));
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, std::string>>{
                           {"0010", "Bagger"}, {"0030", "Kran"}, {"0030", "Kran gross"}}));
    d.texte.Zuruecksetzen();
    ASSERT_TRUE(d.texte.Naechster(schluessel, ref));
    EXPECT_EQ(schluessel, "Bagger         ");
    EXPECT_EQ(ArbeitsmittelNummer(d.saetze.Lesen(ref)), "0010");
    ASSERT_TRUE(ArbeitsmittelDateienSchliessen(pl, d));
}

TEST_F(SatzdateienTest, AnhaengenUndSicherungen) {

    pl.Projektnummer = "7";
    ProjektdateinamenSetzen(pl);
    DateiSchreibenSicher("NET7.ZGR", VorgaengerBytes({{1, 2}}) + "x");  // with a stray byte
    ASSERT_TRUE(SaetzeAnhaengen(pl, pl.Vorgaengerdatei, VorgaengerSatzlaenge, VorgaengerBytes({{11, 12}})));
    EXPECT_EQ(Lesen("NET7.ZGR"), VorgaengerBytes({{1, 2}, {11, 12}}));
    ASSERT_TRUE(SaetzeAnhaengen(pl, pl.Vorgabendatei, VorgabeSatzlaenge, VorgabenBytes({{3, "19950102", ""}})));
    EXPECT_EQ(Lesen("NET7.FIX"), VorgabenBytes({{3, "19950102", ""}}));

    EXPECT_EQ(Sicherungsdateiname(pl, 1), "NET7.001");
    EXPECT_EQ(Sicherungsdateiname(pl, 42), "NET7.042");
    EXPECT_EQ(Projektdateiname(pl, "7", "ARB"), "NET7.ARB");
    Netzplan n;
    Aktivitaet a = NeueAktivitaet(2, "Zwei", 3);
    a.FAZTag = 5, a.FEZTag = 8, a.SAZTag = 6, a.SEZTag = 9, a.Puffer = 1;
    AktivitaetEinfuegen(n, a);
    a.Nr = 1;
    a.Puffer = 70000;  // cut to 16 bits
    AktivitaetEinfuegen(n, a);
    const std::string b = SicherungBytes(n);
    ASSERT_EQ(b.size(), 66u);
    EXPECT_EQ(b.substr(0, 2), Bytes({1, 0}));
    EXPECT_EQ(b.substr(23, 10), Bytes({5, 0, 8, 0, 6, 0, 9, 0, 0xFF, 0x7F}));
    EXPECT_EQ(SicherungssatzAusSatz(std::string_view(b).substr(33)), (Sicherungssatz{2, "Zwei", 5, 8, 6, 9, 1}));
}

}  // namespace
}  // namespace vq
