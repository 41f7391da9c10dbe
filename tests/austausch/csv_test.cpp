// CSV out and in: export then import gives the same plan files byte for
// byte, and every fault of an import file is named with its line, nothing
// written.
#include "austausch/csv.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "plattform/sperre.hpp"
#include "tests/austausch/austauschtesthilfe.hpp"

namespace vq {
namespace {

using test::Austauschtest;
using test::Lauf;

std::string Kopf() { return std::string(AustauschCsvKopf) + "\r\n"; }

TEST_F(Austauschtest, CsvHinUndZurueckGibtDieselbenPlandateien) {
    // The seed fixes the random plan, and the failure message names it so that the failing plan
    // can be produced again.
    for (unsigned saat = 1; saat <= 6; ++saat) {
        ZufallsplanSchreiben("Q", saat, 80);
        const Lauf aus = Starten({"--export", "Q", "--format", "csv", "-o", "q.csv"});
        ASSERT_EQ(aus.code, 0) << aus.fehler;
        // From the second seed on, project R exists from the round before, so the import needs
        // --ersetzen.
        const Lauf ein = Starten({"--import", "q.csv", "R", "--ersetzen"});
        ASSERT_EQ(ein.code, 0) << ein.fehler;
        const auto quelle = Dateien("Q"), ziel = Dateien("R");
        // Dateien has an entry for each plan file, empty if the file is missing. A file that
        // exists for only one of the two projects therefore shows as a difference too, unless it
        // is empty.
        for (const auto& [endung, bytes] : quelle)
            EXPECT_EQ(ziel.at(endung), bytes) << "Saat " << saat << ", ." << endung;
        // Two empty entries would also compare equal, so these checks make sure that resources and
        // additional texts really took part in the round trip.
        EXPECT_FALSE(quelle.at("ARB").empty());
        EXPECT_FALSE(quelle.at("ZUS").empty());
        // Without -o the export goes to the output stream. Exporting the copy must give the same
        // text as the first export.
        EXPECT_EQ(Starten({"--export", "R", "--format", "csv"}).aus, test::DateiInhalt("q.csv"));
    }
}

TEST_F(Austauschtest, CsvFelderNachRfc4180) {
    ZufallsplanSchreiben("Q", 3, 12);
    const std::string csv = Starten({"--export", "Q", "--format", "csv"}).aus;
    EXPECT_EQ(csv.substr(0, Kopf().size()), Kopf());
    Austauschplan plan;
    std::string fehler;
    ASSERT_TRUE(CsvLesen(csv, plan, fehler)) << fehler;
    ASSERT_EQ(plan.aktivitaeten.size(), 12u);
    // The second activity's name holds ";" and quotes: quoted, the quotes doubled.
    const Austauschaktivitaet& a = plan.aktivitaeten[1];
    // ZufallsplanSchreiben adds the special characters to the names at index 1, 6, 11 and so on,
    // so this entry has them. The name is back in UTF-8 here.
    EXPECT_EQ(a.name, "Akt " + std::to_string(a.nr) + "; \"Größe\"");
    // The place is the line in the CSV file: header 1, first activity 2, second activity 3.
    EXPECT_EQ(a.ort, "Zeile 3");
    // For activity 4 the raw text would be 4;"Akt 4; ""Größe"""; where the last three quotes are
    // the doubled one of the name and the closing one of the field.
    EXPECT_NE(csv.find("\r\n" + std::to_string(a.nr) + ";\"Akt " + std::to_string(a.nr) + "; \"\"Größe\"\"\";"),
              std::string::npos)
        << csv;
}

struct Importfehler {
    const char* fall;
    std::string zeilen;  // after the header
    std::string meldung;
};

std::string Zehntausend() {
    std::string z;
    for (int i = 1; i <= 10000; ++i) z += std::to_string(i) + ";A;1;;" + (i == 1 ? "2027-01-04" : "") + ";;;\r\n";
    return z;
}

std::string Einundsiebzig() {
    std::string z;
    for (int i = 1; i <= 71; ++i) z += std::to_string(i) + ";A;1;;2027-01-04;;;\r\n";
    return z;
}

TEST_F(Austauschtest, ImportfehlerNennenZeileUndGrundUndSchreibenNichts) {
    // Most cases have a single fault in otherwise valid rows. "Einundzwanzig Zeichen" is 21
    // characters long, one too many. The euro sign is valid UTF-8 but has no place in code page
    // 437, unlike the Latin-1 bytes, which are not UTF-8 at all. That literal is split after \xDF
    // because a hex escape takes in all hex digits that follow, and the e would become part of it.
    const Importfehler faelle[] = {
        {"keine Zahl", "1x;A;1;;2027-01-04;;;\r\n", "q.csv: Zeile 2: Aktivitäten-Nr. nur von 1 bis 9999"},
        {"Nummer 0", "0;A;1;;2027-01-04;;;\r\n", "q.csv: Zeile 2: Aktivitäten-Nr. nur von 1 bis 9999"},
        {"doppelte Nummer", "1;A;1;;2027-01-04;;;\r\n1;B;1;;;;;\r\n",
         "q.csv: Zeile 3: Aktivitäten-Nr. 1 gibt es schon (Zeile 2)"},
        {"Dauer", "1;A;-1;;2027-01-04;;;\r\n", "q.csv: Zeile 2: Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen"},
        {"Dauer zu groß", "1;A;10000;;2027-01-04;;;\r\n",
         "q.csv: Zeile 2: Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen"},
        {"Name zu lang", "1;Einundzwanzig Zeichen;1;;2027-01-04;;;\r\n",
         "q.csv: Zeile 2: Bezeichnung: höchstens 20 Zeichen"},
        {"unbekannter Vorgänger", "1;A;1;;2027-01-04;;;\r\n2;B;1;7;;;;\r\n",
         "q.csv: Zeile 3: Vorgänger 7 gibt es nicht"},
        {"Zyklus", "1;A;1;2;2027-01-04;;;\r\n2;B;1;1;;;;\r\n", "q.csv: Zeile 2: Zyklus: 1 → 2 → 1"},
        {"Datum vor 1950", "1;A;1;;1949-12-30;;;\r\n", "q.csv: Zeile 2: Datum außerhalb 1950 bis 2049: 1949-12-30"},
        {"Datum nach 2049", "1;A;1;;;2050-01-03;;\r\n", "q.csv: Zeile 2: Datum außerhalb 1950 bis 2049: 2050-01-03"},
        {"kein Datum", "1;A;1;;2027-02-30;;;\r\n", "q.csv: Zeile 2: Datum falsch: 2027-02-30"},
        {"10 000 Zeilen", Zehntausend(), "q.csv: Zeile 10001: Mehr als 9999 Aktivitäten"},
        {"71 Datumsvorgaben", Einundsiebzig(),
         "q.csv: Zeile 72: Datum-Vorgaben können nur zu max. 70 Aktivitäten erfaßt werden!"},
        {"Latin-1",
         "1;A;1;;2027-01-04;;;\r\n2;Gr\xF6\xDF"
         "e;1;;;;;\r\n",
         "q.csv: Zeile 3: kein gültiges UTF-8 (die Datei muss UTF-8 sein)"},
        {"Zeichen außerhalb CP437", "1;A \xE2\x82\xAC;1;;2027-01-04;;;\r\n",
         "q.csv: Zeile 2: Bezeichnung: ein Steuerzeichen oder ein Zeichen, das dem PC-Zeichensatz (Codepage 437) "
         "fehlt"},
        {"Felder fehlen", "1;A;1\r\n", "q.csv: Zeile 2: 3 Felder statt 8"},
        {"offenes Anführungszeichen", "1;\"A;1;;;;;\r\n", "q.csv: Zeile 2: Anführungszeichen nicht geschlossen"},
    };
    for (const Importfehler& f : faelle) {
        DateiSchreibenSicher("q.csv", Kopf() + f.zeilen);
        // Without --ersetzen: NEU must not exist after the case before, so a project left behind
        // would disturb the following cases as well.
        const Lauf l = Starten({"--import", "q.csv", "NEU"});
        EXPECT_EQ(l.code, 1) << f.fall;
        // The prefix and the line break tie the search to a complete message, while further
        // messages may stand beside it.
        EXPECT_NE(l.fehler.find("vq-plan: " + f.meldung + "\n"), std::string::npos) << f.fall << ":\n" << l.fehler;
        EXPECT_NE(l.fehler.find("vq-plan: Nichts geschrieben.\n"), std::string::npos) << f.fall;
        EXPECT_FALSE(DateiExistiert("NETZ/ASTNEU.DAT") || DateiExistiert("NETZ/NETNEU.KNT")) << f.fall;
    }
    DateiSchreibenSicher("q.csv", "Nr;Name;Dauer\r\n");
    EXPECT_NE(Starten({"--import", "q.csv", "NEU"}).fehler.find("Zeile 1: die Kopfzeile muss Nr;Bezeichnung;"),
              std::string::npos);
}

TEST_F(Austauschtest, VorhandenesProjektNurMitErsetzen) {
    ZufallsplanSchreiben("Q", 2, 10);
    const auto vorher = Dateien("Q");
    // The additional text has two lines joined by " | ". The export at the end must write them
    // back in the same form.
    DateiSchreibenSicher("q.csv", Kopf() + "5;Neu;2;;2027-01-05;;Zeile eins | Zeile zwei;Kran\r\n");
    const Lauf ohne = Starten({"--import", "q.csv", "Q"});
    EXPECT_EQ(ohne.code, 1);
    EXPECT_NE(ohne.fehler.find("Projekt Q gibt es schon (--ersetzen ersetzt es)"), std::string::npos) << ohne.fehler;
    EXPECT_EQ(Dateien("Q"), vorher);

    // Never while a planner has it open, here or on another host.
    ASSERT_TRUE(
        DateiSchreibenSicher("NETZ/NETQ.LCK", SperrinhaltFuer({"anna", "pc2-anderswo", 4711, std::time(nullptr)})));
    // --ersetzen permits replacing a project, but does not override the lock. The expected text
    // stops before the time, which depends on the clock.
    const Lauf offen = Starten({"--import", "q.csv", "Q", "--ersetzen"});
    EXPECT_EQ(offen.code, 1);
    EXPECT_NE(offen.fehler.find("Projekt Q wird bearbeitet von anna@pc2-anderswo seit "), std::string::npos)
        << offen.fehler;
    EXPECT_EQ(Dateien("Q"), vorher);
    // The lock was laid by the test itself, so the test must remove it before the import can
    // succeed.
    ASSERT_TRUE(DateiLoeschen("NETZ/NETQ.LCK"));

    const Lauf mit = Starten({"--import", "q.csv", "Q", "--ersetzen"});
    ASSERT_EQ(mit.code, 0) << mit.fehler;
    EXPECT_EQ(Starten({"--export", "Q", "--format", "csv"}).aus, test::DateiInhalt("q.csv"));
    // The master data stay those of the project.
    EXPECT_EQ(StammAusSatz(test::DateiInhalt("NETZ/ASTQ.DAT")).Projektbezeichnung, "Zufall Q");
}

TEST_F(Austauschtest, NeuesProjektBekommtStammdatenMitDenJahrenSeinerDaten) {
    DateiSchreibenSicher("plan.csv", Kopf() + "1;A;1;;2027-03-01;;;\r\n2;B;1;1;;2028-02-01;;\r\n");
    ASSERT_EQ(Starten({"--import", "plan.csv", "P7"}).code, 0);
    const Projektstamm s = StammAusSatz(test::DateiInhalt("NETZ/ASTP7.DAT"));
    EXPECT_EQ(s.Projektbezeichnung, "Import P7");
    // The years come from the dates in the rows: the earliest start in March 2027 and the latest
    // end in February 2028. The creation date is the fixture's heute.
    EXPECT_EQ(s.VonJahr, "2027");
    EXPECT_EQ(s.BisJahr, "2028");
    EXPECT_EQ(s.Land, "D");
    EXPECT_EQ(s.Erstellungsdatum, "20270104");
    // Activity 1 takes one day, 1 March, so its successor starts on the 2nd. Entry 0 of the list
    // is the earliest start.
    EXPECT_EQ(Termine("P7").at(2)[0], "2027-03-02");  // and it calculates
}

TEST_F(Austauschtest, DatumOhneArbeitstagWieImAktivitaetenDialogVerschoben) {
    // 6 January is a holiday of the test calendar and 9 January 2027 a Saturday. The start moves
    // forward to the 7th and the end back to the 8th, so the shifted dates stay within the given
    // span. Both shifts are reported on the error stream, yet the run ends with 0.
    DateiSchreibenSicher("plan.csv", Kopf() + "1;A;1;;2027-01-06;2027-01-09;;\r\n");
    const Lauf l = Starten({"--import", "plan.csv", "P8"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("Zeile 2: Datum 06.01.2027 kein Arbeitstag, nächster Arbeitstag angenommen"),
              std::string::npos)
        << l.fehler;
    EXPECT_NE(l.fehler.find("Zeile 2: Datum 09.01.2027 kein Arbeitstag, vorhergehender Arbeitstag angenommen"),
              std::string::npos);
    EXPECT_NE(Starten({"--export", "P8", "--format", "csv"}).aus.find("1;A;1;;2027-01-07;2027-01-08;;"),
              std::string::npos);
}

TEST_F(Austauschtest, FalscherAufrufGibtCode2) {
    for (const std::vector<std::string>& p :
         std::vector<std::vector<std::string>>{{"--export", "Q"},
                                               {"--export", "Q", "--format", "pdf"},
                                               {"--import", "q.csv"},
                                               {"--import", "q.csv", "Q", "--format", "tjp"},
                                               {"--export", "Q", "--format", "csv", "--ersetzen"},
                                               {"--export", "zu-lang", "--format", "csv"}}) {
        const Lauf l = Starten(p);
        // Code 2 stands for a call with wrong or missing arguments, code 1 for faults in the data
        // or the project as in the tests above.
        EXPECT_EQ(l.code, 2) << p.size();
        EXPECT_EQ(l.fehler.substr(0, 7), "Aufruf:");
    }
}

}  // namespace
}  // namespace vq
