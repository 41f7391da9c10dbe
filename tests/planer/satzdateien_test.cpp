/*
 * Checks a record file together with its two indexes, one by number and one by name, using files
 * on disk that are closed and opened again between steps. The fixture stores and deletes records
 * by updating the record file and both indexes in step, so that the stored keys match the records.
 * The tests then compare walks through the indexes, look at the files byte by byte, or damage one
 * file and open the three again. Whether an index was read as stored or rebuilt from the records
 * shows in its changed flag and in the order of equal keys.
 */
#include "planer/kern/satzdateien.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"

namespace vq {
namespace {

using Paare = std::vector<std::pair<std::string, std::string>>;

// A resource record: status word, number text, name text.
std::string Satz(std::string_view nummer, std::string_view name, std::uint16_t status = 0) {
    // The status word is stored low byte first, then come two texts with a length byte in front:
    // the number at offset 2, the name at offset 7. Satz("0010", "Kran") gives 00 00 04 "0010" 04
    // "Kran" and eleven zero bytes, 23 in all. Callers must keep to 4 and 15 characters, because
    // resize cuts the text but not the length already written.
    std::string s{static_cast<char>(status & 0xFF), static_cast<char>(status >> 8), static_cast<char>(nummer.size())};
    s += nummer;
    s.resize(7, '\0');
    s.push_back(static_cast<char>(name.size()));
    s += name;
    s.resize(23, '\0');
    return s;
}

std::string Datei(const char* name) { return test::DateiInhalt(name); }

class SatzdateiTest : public ::testing::Test {
protected:
    // Declared before d, so it is constructed first and destroyed last; the file names used by the
    // tests are relative to the current directory.
    test::Arbeitsverzeichnis verzeichnis;
    Arbeitsmitteldateien d;

    bool Oeffnen() { return d.Oeffnen("NET7.ARB", "NET7.AIN", "NET7.AIA"); }
    // The number under which the record was stored goes into both indexes, paired with a key cut
    // from the same bytes. Offsets 2 and 7 are the length bytes of the two texts.
    void Speichern(std::string_view nummer, std::string_view name) {
        const std::string s = Satz(nummer, name);
        const int ref = d.saetze.Speichern(s);
        d.nummern.Einfuegen(d.nummern.SchluesselAus(s, 2), ref);
        d.texte.Einfuegen(d.texte.SchluesselAus(s, 7), ref);
    }
    void Loeschen(int ref) {
        // The record must be read before it is freed, since both keys are built from its bytes.
        // The record number goes along because several records may share a key.
        const std::string s = d.saetze.Lesen(ref);
        EXPECT_TRUE(d.nummern.Entfernen(d.nummern.SchluesselAus(s, 2), ref));
        EXPECT_TRUE(d.texte.Entfernen(d.texte.SchluesselAus(s, 7), ref));
        d.saetze.Freigeben(ref);
    }
    // Key and the record's name, walking an index from its start.
    Paare Gang(Indexdatei& index) {
        Paare p;
        std::string schluessel;
        int ref = 0;
        // The walk's position lives in the index itself, so a walk must start with a reset and
        // moves any position a test had before.
        index.Zuruecksetzen();
        while (index.Naechster(schluessel, ref)) {
            const std::string s = d.saetze.Lesen(ref);
            // The number is taken with its length byte, five bytes from offset 2, which is why the
            // expected texts start with \x04. They are split after it because a hex escape would
            // swallow the digits that follow.
            p.emplace_back(schluessel, s.substr(2, 5) + "/" + s.substr(8, static_cast<unsigned char>(s[7])));
        }
        return p;
    }
    // Record numbers in the order of the number index.
    std::vector<int> Nummernfolge() {
        std::vector<int> refs;
        std::string schluessel;
        int ref = 0;
        d.nummern.Zuruecksetzen();
        while (d.nummern.Naechster(schluessel, ref)) refs.push_back(ref);
        return refs;
    }
    void Befuellen() {
        ASSERT_TRUE(Oeffnen());
        // Records 0 to 4 in this order. By number they stand as 1, 4, 3, 0, 2, with two pairs of
        // equal keys, and by name as 1, 2, 0, 4, 3; later tests rely on these numbers.
        Speichern("0030", "Kran");
        Speichern("0010", "Bagger");
        Speichern("0030", "Bagger");
        Speichern("0020", "Walze");
        Speichern("0010", "Kran");
        ASSERT_TRUE(d.Schliessen());
    }
};

TEST_F(SatzdateiTest, DoppelteSchluesselInReihenfolgeIhrerSpeicherung) {
    Befuellen();
    ASSERT_TRUE(Oeffnen());
    EXPECT_EQ(Gang(d.nummern), (Paare{{"0010",
                                       "\x04"
                                       "0010/Bagger"},
                                      {"0010",
                                       "\x04"
                                       "0010/Kran"},
                                      {"0020",
                                       "\x04"
                                       "0020/Walze"},
                                      {"0030",
                                       "\x04"
                                       "0030/Kran"},
                                      {"0030",
                                       "\x04"
                                       "0030/Bagger"}}));
    EXPECT_EQ(Gang(d.texte), (Paare{{"Bagger         ",
                                     "\x04"
                                     "0010/Bagger"},
                                    {"Bagger         ",
                                     "\x04"
                                     "0030/Bagger"},
                                    {"Kran           ",
                                     "\x04"
                                     "0030/Kran"},
                                    {"Kran           ",
                                     "\x04"
                                     "0010/Kran"},
                                    {"Walze          ",
                                     "\x04"
                                     "0020/Walze"}}));
    // The search goes to the first key not below the one asked for.
    std::string schluessel;
    int ref = 0;
    d.nummern.Suchen("0020");
    ASSERT_TRUE(d.nummern.Naechster(schluessel, ref));
    EXPECT_EQ(schluessel, "0020");
    d.nummern.Suchen("0025");
    ASSERT_TRUE(d.nummern.Naechster(schluessel, ref));
    EXPECT_EQ(schluessel, "0030");
    // X sorts behind Walze, the last name, so the search ends past the final entry and the walk
    // has nothing to return.
    d.texte.Suchen("X");
    EXPECT_FALSE(d.texte.Naechster(schluessel, ref));
    // Nothing changed: closing writes nothing.
    const auto vorher = std::filesystem::last_write_time("NET7.AIN");
    // With the record file gone, a write on closing would show by bringing it back; for the number
    // index the file time serves the same purpose.
    std::filesystem::remove("NET7.ARB");
    ASSERT_TRUE(d.Schliessen());
    EXPECT_FALSE(std::filesystem::exists("NET7.ARB"));
    EXPECT_EQ(std::filesystem::last_write_time("NET7.AIN"), vorher);
}

TEST_F(SatzdateiTest, DateiformatDerDreiDateien) {
    ASSERT_TRUE(Oeffnen());
    Speichern("0042", "Kran");
    Speichern("0007", "Bagger");
    ASSERT_TRUE(d.Schliessen());
    // Records stand in the order they were stored, without a header; only the indexes are sorted.
    EXPECT_EQ(Datei("NET7.ARB"), Satz("0042", "Kran") + Satz("0007", "Bagger"));
    // An entry is the four-character key and the record number in four bytes, low byte first. 0007
    // was stored second and so refers to record 1. The explicit length 16 is needed because the
    // text contains zero bytes.
    EXPECT_EQ(Datei("NET7.AIN"), std::string("0007\x01\0\0\0"
                                             "0042\0\0\0\0",
                                             16));
    // Names are padded with blanks to 15 characters, so an entry takes 15 + 4 = 19 bytes and two
    // take 38.
    EXPECT_EQ(Datei("NET7.AIA"), std::string("Bagger         \x01\0\0\0"
                                             "Kran           \0\0\0\0",
                                             38));
}

TEST_F(SatzdateiTest, FreieSaetzeWerdenWiederBenutzt) {
    Befuellen();
    ASSERT_TRUE(Oeffnen());
    Loeschen(1);  // 0010 Bagger
    Loeschen(3);  // 0020 Walze
    EXPECT_EQ(d.saetze.Belegte(), 3);
    ASSERT_TRUE(d.Schliessen());
    const std::string arb = Datei("NET7.ARB");
    // Freeing does not shrink the file or move records, so the numbers held by the indexes stay
    // valid. Record n starts at n * 23.
    ASSERT_EQ(arb.size(), 5u * 23u);
    EXPECT_EQ(arb.substr(23, 2), "\xFF\xFF");  // free
    EXPECT_EQ(arb.substr(3 * 23, 2), "\xFF\xFF");
    EXPECT_EQ(Datei("NET7.AIN").size(), 3u * 8u);  // free records have no keys

    ASSERT_TRUE(Oeffnen());
    EXPECT_EQ(Gang(d.nummern).size(), 3u);
    Speichern("0010", "Lader");   // takes record 1, the first free one
    Speichern("0005", "Kran");    // record 3
    Speichern("0040", "Bagger");  // none free any more: record 5
    EXPECT_EQ(d.saetze.Anzahl(), 6);
    // The number index keeps the order of storing among equal keys, not the
    // order of the records: 0010 Kran (record 4) before 0010 Lader (record 1).
    EXPECT_EQ(Nummernfolge(), (std::vector<int>{3, 4, 1, 0, 2, 5}));
    ASSERT_TRUE(d.Schliessen());
    ASSERT_TRUE(Oeffnen());
    // A rebuild would put record 1 before record 4 under 0010. Finding 4 first shows that the
    // stored index was accepted although its equal keys are not in record order.
    EXPECT_EQ(Nummernfolge(), (std::vector<int>{3, 4, 1, 0, 2, 5}));  // read back as stored
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(d.saetze.Lesen(1), Satz("0010", "Lader"));
}

TEST_F(SatzdateiTest, VerlorenerIndexWirdAusDenSaetzenAufgebaut) {
    Befuellen();
    const std::string ain = Datei("NET7.AIN"), aia = Datei("NET7.AIA");
    for (const char* verloren : {"NET7.AIN", "NET7.AIA"}) {
        SCOPED_TRACE(verloren);
        std::filesystem::remove(verloren);
        ASSERT_TRUE(Oeffnen());
        EXPECT_TRUE(d.Geaendert());
        EXPECT_EQ(Gang(d.nummern).size(), 5u);
        ASSERT_TRUE(d.Schliessen());  // written again
        // The rebuilt file can match byte for byte because Befuellen stores into an empty file:
        // there the order of storing and the order of the records are the same.
        EXPECT_EQ(Datei("NET7.AIN"), ain);
        EXPECT_EQ(Datei("NET7.AIA"), aia);
    }
}

TEST_F(SatzdateiTest, VeralteterIndexWirdNeuAufgebaut) {
    Befuellen();
    const std::string ain = Datei("NET7.AIN");
    // Entries are 8 bytes long and sorted, so the one at offset 24 is 0030 with record 0, and the
    // first is 0010 with record 1.
    const std::string eintrag0030 = ain.substr(3 * 8, 8), eintrag0010 = ain.substr(0, 8);
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // The first three cases change the file's length. The others keep its 40 bytes, so only a look
    // at the entries finds them: record 9 where 0 to 4 exist, for example, or record 1 listed
    // twice while record 4 is missing.
    const Fall faelle[] = {
        {"an entry missing", ain.substr(8)},
        {"an entry too many", ain + eintrag0030},
        {"cut inside an entry", ain.substr(0, ain.size() - 3)},
        {"keys out of order", eintrag0030 + ain.substr(0, 3 * 8) + ain.substr(4 * 8)},
        {"a record number beyond the file", ain.substr(0, 32) + std::string("0030\x09\0\0\0", 8)},
        {"a key that is not the record's", ain.substr(0, 32) + "0031" + ain.substr(36)},
        {"the same record twice", eintrag0010 + eintrag0010 + ain.substr(16)},
        {"a huge record number", ain.substr(0, 32) + std::string("0030\xFF\xFF\xFF\xFF", 8)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreibenSicher("NET7.AIN", f.inhalt));
        ASSERT_TRUE(Oeffnen());
        EXPECT_TRUE(d.nummern.Geaendert());
        // Each index is judged by itself: damage to the number index must not cause the name index
        // to be rebuilt.
        EXPECT_FALSE(d.texte.Geaendert());
        // Rebuilt: equal keys in record order.
        EXPECT_EQ(Nummernfolge(), (std::vector<int>{1, 4, 3, 0, 2}));
        ASSERT_TRUE(d.Schliessen());
        EXPECT_EQ(Datei("NET7.AIN"), ain);
    }
    // A record freed by another program leaves its keys stale as well.
    std::string arb = Datei("NET7.ARB");
    // Sets the low status byte of record 3, 0020 Walze. The status becomes 1, not FFFF as after
    // Freigeben, and the record still has to vanish from both indexes.
    arb[3 * 23] = 1;
    ASSERT_TRUE(DateiSchreibenSicher("NET7.ARB", arb));
    ASSERT_TRUE(Oeffnen());
    EXPECT_EQ(Nummernfolge(), (std::vector<int>{1, 4, 0, 2}));
    EXPECT_EQ(Gang(d.texte).size(), 4u);
}

TEST_F(SatzdateiTest, AendernUndEntfernenHaltenDieIndexeStimmig) {
    Befuellen();
    ASSERT_TRUE(Oeffnen());
    // Record 0 (0030 Kran) becomes 0030 Zange.
    const std::string alt = d.saetze.Lesen(0), neu = Satz("0030", "Zange");
    d.saetze.Schreiben(0, neu);
    ASSERT_TRUE(d.texte.Entfernen(d.texte.SchluesselAus(alt, 7), 0));
    d.texte.Einfuegen(d.texte.SchluesselAus(neu, 7), 0);
    // Key and record number must match together. Kran now belongs to record 4 alone, so nothing is
    // removed.
    EXPECT_FALSE(d.texte.Entfernen("Kran", 2));  // record 2 is "Bagger"
    ASSERT_TRUE(d.Schliessen());
    ASSERT_TRUE(Oeffnen());
    EXPECT_FALSE(d.Geaendert());  // the stored indexes agree with the records
    EXPECT_EQ(Gang(d.texte).back(), (std::pair<std::string, std::string>{"Zange          ",
                                                                         "\x04"
                                                                         "0030/Zange"}));
}

TEST_F(SatzdateiTest, EinWalkBehaeltSeinenPlatzBeimEinfuegenUndEntfernen) {
    Befuellen();
    ASSERT_TRUE(Oeffnen());
    std::string schluessel;
    int ref = 0;
    d.nummern.Zuruecksetzen();
    ASSERT_TRUE(d.nummern.Naechster(schluessel, ref));  // 0010, record 1
    ASSERT_TRUE(d.nummern.Naechster(schluessel, ref));  // 0010, record 4
    // One entry goes in ahead of the walk's place and one already passed goes out. The index then
    // reads 0001, 0010 (record 4), 0020, and the walk must go on with 0020, neither repeating nor
    // skipping an entry.
    d.nummern.Einfuegen("0001", 9);
    ASSERT_TRUE(d.nummern.Entfernen("0010", 1));
    ASSERT_TRUE(d.nummern.Naechster(schluessel, ref));
    EXPECT_EQ(schluessel, "0020");
}

TEST_F(SatzdateiTest, UnlesbareDateiWirdGenannt) {
    Befuellen();
    for (const char* name : {"NET7.ARB", "NET7.AIN", "NET7.AIA"}) {
        SCOPED_TRACE(name);
        const std::string inhalt = Datei(name);
        std::filesystem::remove(name);
        // A directory under the file's name exists but cannot be read as a file. That has to fail,
        // unlike a missing index, which is rebuilt.
        std::filesystem::create_directory(name);
        int fehler = 0;
        std::string welche;
        EXPECT_FALSE(d.Oeffnen("NET7.ARB", "NET7.AIN", "NET7.AIA", &fehler, &welche));
        EXPECT_EQ(welche, name);
        EXPECT_NE(fehler, 0);
        EXPECT_FALSE(d.Offen());
        std::filesystem::remove(name);
        // The old contents go back so that the next round has just one unreadable name, the one
        // expected in welche.
        ASSERT_TRUE(DateiSchreibenSicher(name, inhalt));
    }
}

TEST_F(SatzdateiTest, UnvollstaendigerLetzterSatzFaelltWeg) {
    Befuellen();
    // 5 * 23 + 3 = 118 bytes: the three left over form no record, and the index with its five
    // entries still fits.
    ASSERT_TRUE(DateiSchreibenSicher("NET7.ARB", Datei("NET7.ARB") + "abc"));
    ASSERT_TRUE(Oeffnen());
    EXPECT_EQ(d.saetze.Anzahl(), 5);
    EXPECT_FALSE(d.nummern.Geaendert());
}

}  // namespace
}  // namespace vq
