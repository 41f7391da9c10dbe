// Comparison backups in the core: which names are backups, the number of
// the next one, writing it, reading one back, and the file times as shown.
#include "planer/kern/sicherungen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planer/kern/plandaten.hpp"
#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/sicherungtesthilfe.hpp"

namespace vq {
namespace {

using test::Satz;

std::vector<int> Nummern(const std::vector<Sicherung>& s) {
    std::vector<int> n;
    for (const Sicherung& x : s) n.push_back(x.nummer);
    return n;
}

// Builds a directory listing in the given order without touching the disk, so tests can choose the
// order in which names arrive.
std::vector<Fundeintrag> Eintraege(const std::vector<std::string>& namen) {
    std::vector<Fundeintrag> e;
    for (const std::string& n : namen) e.push_back({n, AttrArchiv, 0, 0});
    return e;
}

TEST(Sicherungsnummer, NurDreiZiffernHinterDemPraefixDesProjekts) {
    struct Fall {
        const char* name;
        const char* projekt;
        int nummer;
    };
    // -1 means the name is no backup of that project. Upper and lower case count as equal, and 000
    // is a valid number. "-01" and " 01" have three characters that a lenient number conversion
    // would accept, and NET71.001 shows that the dot must follow the project directly.
    const Fall faelle[] = {
        {"NET7.001", "7", 1},   {"NET7.000", "7", 0},           {"NET7.999", "7", 999}, {"NET7.100", "7", 100},
        {"net7.004", "7", 4},   {"NETA1234.123", "A1234", 123}, {"NET7.0A1", "7", -1},  {"NET7.01", "7", -1},
        {"NET7.1000", "7", -1}, {"NET7.KNT", "7", -1},          {"NET71.001", "7", -1}, {"NET7.-01", "7", -1},
        {"NET7. 01", "7", -1},  {"NET8.001", "7", -1},          {"XNET7.001", "7", -1}, {"NET7001", "7", -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SicherungsnummerVon(f.name, f.projekt), f.nummer) << f.name;
}

// 001, 002 and 005 in every order the directory may list them, among files
// that are no backups: the new one is 006.
TEST(Sicherungsnummer, LueckenUndJedeReihenfolgeDesVerzeichnisses) {
    std::vector<std::string> namen = {"NET7.001", "NET7.002", "NET7.005", "NET7.0A1", "NET7.KNT"};
    // next_permutation only runs through all 5! = 120 orders when it starts from the sorted one.
    std::sort(namen.begin(), namen.end());
    do {
        const std::vector<Sicherung> s = SicherungenAuswaehlen(Eintraege(namen), "7");
        // The selection comes back sorted by number whatever the order of the listing, so back()
        // is the highest.
        ASSERT_EQ(Nummern(s), (std::vector<int>{1, 2, 5}));
        EXPECT_EQ(s.back().name, "NET7.005");
        EXPECT_EQ(NeueSicherungsnummer(s), 6);
    } while (std::next_permutation(namen.begin(), namen.end()));
}

TEST(Sicherungsnummer, NeueNummer) {
    auto mit = [](const std::vector<int>& nummern) {
        std::vector<Sicherung> s;
        for (int n : nummern) s.push_back({n, "", 0});
        return NeueSicherungsnummer(s);
    };
    // The next number is the highest plus one, starting at 1 for an empty list. Gaps stay open: 1
    // and 3 give 4, not 2. After 999 there is no three-digit number left, even if lower ones are
    // unused.
    EXPECT_EQ(mit({}), 1);
    EXPECT_EQ(mit({0}), 1);
    EXPECT_EQ(mit({1, 3}), 4);
    EXPECT_EQ(mit({98, 99}), 100);
    EXPECT_EQ(mit({99, 100}), 101);
    EXPECT_EQ(mit({998}), 999);
    EXPECT_EQ(mit({999}), KeineSicherungsnummer);
    EXPECT_EQ(mit({5, 999}), KeineSicherungsnummer);
}

// Two names for one number (a file copied from an old disk in small
// letters): the number counts once.
TEST(Sicherungsnummer, EineNummerZweimalGezaehltEinmal) {
    const auto s = SicherungenAuswaehlen(Eintraege({"net7.003", "NET7.001", "NET7.003"}), "7");
    EXPECT_EQ(Nummern(s), (std::vector<int>{1, 3}));
    // Of two names for one number the first in the listing is kept, here the one in small letters.
    EXPECT_EQ(s[1].name, "net7.003");
}

struct SicherungDateien : ::testing::Test {
    test::Arbeitsverzeichnis verzeichnis;
    test::Meldungsprotokoll kanal;
    // Must stand after kanal, which its initializer uses; members are constructed in the order of
    // declaration.
    Plandaten pl{kanal};

    void SetUp() override {
        VerzeichnisAnlegen("NETZ");
        pl.konfiguration.NETDIR = "NETZ\\";
        pl.Projektnummer = "7";
        Aktivitaet a = NeueAktivitaet(20, "Zwanzig", 2);
        // Five different values, so that a field written to the wrong place in the record shows
        // up.
        a.FAZTag = 11;
        a.FEZTag = 13;
        a.SAZTag = 15;
        a.SEZTag = 17;
        a.Puffer = 4;
        pl.netz.Aktivitaeten = {NeueAktivitaet(10, "Zehn", 1), a};
    }
};

// Backups made by hand (small letters, a non-numeric extension), a gap, 099:
// the search sees the three-digit numbers, the next backup is 100 and
// changes no other file; after it 101 follows.
TEST_F(SicherungDateien, SuchenUndSchreibenUeber099Hinaus) {
    // Three of the seven names count for project 7. The others have a letter in the extension,
    // only two digits, or belong to project 8, whose 120 must not raise the next number.
    for (const char* n : {"NETZ/NET7.001", "NETZ/net7.050", "NETZ/NET7.099", "NETZ/NET7.0A1", "NETZ/NET7.KNT",
                          "NETZ/NET8.120", "NETZ/NET7.01"})
        ASSERT_TRUE(DateiSchreibenSicher(n, std::string("von Hand ") + n));
    std::vector<Sicherung> s = SicherungenSuchen(pl, "7");
    ASSERT_EQ(Nummern(s), (std::vector<int>{1, 50, 99}));
    EXPECT_EQ(s[1].name, "net7.050");
    ASSERT_EQ(NeueSicherungsnummer(s), 100);
    ASSERT_TRUE(SicherungSchreiben(pl, 100));
    // The file holds exactly the bytes built from the network, with nothing added around them.
    EXPECT_EQ(test::DateiInhalt("NETZ/NET7.100"), SicherungBytes(pl.netz));
    for (const char* n : {"NETZ/NET7.099", "NETZ/NET7.0A1"})
        EXPECT_EQ(test::DateiInhalt(n), std::string("von Hand ") + n);
    s = SicherungenSuchen(pl, "7");
    EXPECT_EQ(Nummern(s), (std::vector<int>{1, 50, 99, 100}));
    EXPECT_EQ(NeueSicherungsnummer(s), 101);
    EXPECT_TRUE(kanal.meldungen.empty());
    EXPECT_TRUE(SicherungenSuchen(pl, "9").empty());
}

TEST_F(SicherungDateien, DerSatzHaeltNummerNameTermineUndPuffer) {
    ASSERT_TRUE(SicherungSchreiben(pl, 1));
    const std::string bytes = test::DateiInhalt("NETZ/NET7.001");
    ASSERT_EQ(bytes.size(), 2u * SicherungSatzlaenge);
    const std::string zweiter = bytes.substr(SicherungSatzlaenge);
    // Numbers are 16 bits wide, low byte first: 14 00 is 20. The name follows with its length in
    // front, as in "\x07Zwanzig".
    EXPECT_EQ(zweiter.substr(0, 2), std::string("\x14\x00", 2));
    EXPECT_EQ(zweiter.substr(2, 8), std::string("\x07Zwanzig"));
    // The four dates and the buffer fill offsets 23 to 32, two bytes each: 0b 00 is 11, 0d 00 is
    // 13, and so on to 04 00 for 4. A record is therefore 33 bytes long.
    EXPECT_EQ(zweiter.substr(23), std::string("\x0b\x00\x0d\x00\x0f\x00\x11\x00\x04\x00", 10));
    EXPECT_EQ(SicherungssaetzeAus(bytes)[1], Satz(20, "Zwanzig", 11, 13, 15, 17, 4));
}

TEST_F(SicherungDateien, NichtSchreibbarGibtEineMeldungMitDemNamen) {
    pl.konfiguration.NETDIR = "FEHLT\\";
    EXPECT_FALSE(SicherungSchreiben(pl, 3));
    ASSERT_EQ(kanal.meldungen.size(), 1u);
    // The name appears with a slash although NETDIR ends in a backslash. What follows the colon is
    // not compared.
    EXPECT_NE(kanal.meldungen[0].find("Die Sicherung FEHLT/NET7.003\rkonnte nicht geschrieben werden:"),
              std::string::npos)
        << kanal.meldungen[0];
    EXPECT_FALSE(DateiExistiert("FEHLT/NET7.003"));
}

// A file out of order (made by hand) is read in number order; bytes of an
// incomplete last record are left out.
TEST(SicherungLesen, NummernfolgeUndUnvollstaendigerSatz) {
    const std::vector<Sicherungssatz> saetze = {Satz(30, "C", 1, 2, 3, 4, 5), Satz(10, "A", 6, 7, 8, 9, 10),
                                                Satz(20, "B", -1, -2, -3, -4, -5), Satz(10, "A2", 0, 0, 0, 0, 0)};
    // 32 bytes are one short of a record, the longest remainder that must still be dropped.
    const std::string bytes = test::Sicherungsbytes(saetze) + std::string(32, 'x');
    const std::vector<Sicherungssatz> gelesen = SicherungssaetzeAus(bytes);
    ASSERT_EQ(gelesen.size(), 4u);
    // Sorted by number the file reads A, A2, B, C. Comparing whole records also shows that the
    // negative values of B survive writing and reading.
    EXPECT_EQ(gelesen[0], saetze[1]);
    EXPECT_EQ(gelesen[1], saetze[3]);  // equal numbers keep their order
    EXPECT_EQ(gelesen[2], saetze[2]);
    EXPECT_EQ(gelesen[3], saetze[0]);
    EXPECT_TRUE(SicherungssaetzeAus("").empty());
    EXPECT_TRUE(SicherungssaetzeAus(std::string(32, '\0')).empty());
}

TEST(Sicherungszeit, OhneFuellzeichenUndUhrzeitMitLeerzeichen) {
    struct Fall {
        int jahr, monat, tag, stunde, minute;
        const char *datum, *uhrzeit;
    };
    // Hour and minute are filled to two places with a blank, not a zero, while day and month are
    // not filled: 14:07 on 5 March 1995 becomes "5.3.1995" and "14: 7".
    const Fall faelle[] = {{1995, 3, 5, 14, 7, "5.3.1995", "14: 7"},
                           {2024, 12, 31, 23, 59, "31.12.2024", "23:59"},
                           {2001, 10, 9, 0, 0, "9.10.2001", " 0: 0"},
                           {1999, 1, 1, 9, 5, "1.1.1999", " 9: 5"}};
    for (const Fall& f : faelle) {
        // The 30 seconds go into the time but must not appear in the text. The value is an even
        // one because DOS times count seconds in steps of two.
        const std::uint32_t dz = DosDatumZeit(test::Ortszeit(f.jahr, f.monat, f.tag, f.stunde, f.minute, 30));
        EXPECT_EQ(SicherungsDatum(dz), f.datum);
        EXPECT_EQ(SicherungsUhrzeit(dz), f.uhrzeit);
        // The blank in front of a one-digit hour stays when the parts are joined, so midnight
        // gives "9.10.2001 /  0: 0" with two blanks after the slash.
        EXPECT_EQ(Sicherungszeitpunkt(dz), std::string(f.datum) + " / " + f.uhrzeit);
    }
}

}  // namespace
}  // namespace vq
