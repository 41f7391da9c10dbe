#pragma once
// The workspace of the exchange tests: SYSTEM.VQ, the calendars of 2027 and
// 2028 (weekends, 1 and 6 January, 25 December off), random plans written as
// the planner writes them, and the batch run of --export and --import.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "austausch/austauschplan.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/rahmen/austauschlauf.hpp"
#include "planer/rahmen/terminlistenlauf.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {

inline const std::set<int> Feiertage{101, 106, 1225};
inline constexpr std::string_view Plandateien[] = {"KNT", "ZGR", "FIX", "ZUS", "ARB", "AIN", "AIA"};

struct Lauf {
    int code = -1;
    std::string aus, fehler;
};

class Austauschtest : public ::testing::Test {
public:
    Arbeitsverzeichnis dir;
    const Zeitpunkt heute{2027, 1, 4, 9, 30, 0, 1};

    void SetUp() override {
        DateiSchreibenSicher("SYSTEM.VQ",
                             "FIRMA1=Test\r\nNETDIR=NETZ\r\nKALDIR=KAL\r\nASTDIR=NETZ\r\nKRITAG=0\r\nENDEVQ");
        VerzeichnisAnlegen("NETZ");
        VerzeichnisAnlegen("KAL/D");
        for (int jahr : {2027, 2028}) KalenderdateiAnlegen("KAL/D/", jahr, true, Feiertage);
    }

    Lauf Starten(const std::vector<std::string>& parameter) {
        std::ostringstream aus, fehler;
        Lauf l;
        l.code = AustauschLaufen(parameter, heute, aus, fehler);
        l.aus = aus.str();
        l.fehler = fehler.str();
        return l;
    }

    // The working days of 2027 and 2028 as ISO dates.
    static std::vector<std::string> Arbeitstage() {
        std::vector<std::string> tage;
        for (int jahr : {2027, 2028})
            for (const Kalendertag& t : Jahrestage(jahr, true, Feiertage))
                if (t.TageArt == 0) {
                    char iso[16];
                    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", jahr, t.Datum / 100, t.Datum % 100);
                    tage.emplace_back(iso);
                }
        return tage;
    }

    // A random plan of n activities (numbers with gaps, durations 0 to 8, up
    // to three predecessors among the ten before, an earliest start on the
    // first and on a few more, latest ends on some, texts and resources on
    // some) written to the files of project P as the planner writes them:
    // links grouped by activity, resources entered activity by activity.
    void ZufallsplanSchreiben(const std::string& p, unsigned saat, int n) {
        std::mt19937 zufall(saat);
        auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
        const std::vector<std::string> tage = Arbeitstage();
        Netzplan netz;
        std::vector<std::pair<int, std::string>> mittel;
        int nr = 0;
        for (int i = 0; i < n; ++i) {
            nr += wuerfel(1, 3);
            std::string name = "Akt " + std::to_string(nr);
            if (i % 5 == 1) name += Cp437Text("; \"Größe\""_cp);
            Aktivitaet a =
                NeueAktivitaet(static_cast<std::int16_t>(nr), name, static_cast<std::int16_t>(wuerfel(0, 8)));
            std::string frueh, spaet;
            if (i == 0 || wuerfel(0, 15) == 0)
                frueh = SpeicherdatumVonIso(tage[static_cast<std::size_t>(wuerfel(0, 20))]);
            if (wuerfel(0, 12) == 0) spaet = SpeicherdatumVonIso(tage[static_cast<std::size_t>(wuerfel(40, 200))]);
            a.VorgabeArt = static_cast<std::uint8_t>((frueh.empty() ? 0 : 1) | (spaet.empty() ? 0 : 2));
            if (a.VorgabeArt) netz.DatumVorgaben.push_back({a.Nr, frueh, spaet});
            netz.Aktivitaeten.push_back(a);
            std::set<int> vor;
            for (int k = wuerfel(0, 3); i > 0 && k > 0; --k)
                vor.insert(netz.Aktivitaeten[static_cast<std::size_t>(wuerfel(std::max(0, i - 10), i - 1))].Nr);
            for (int v : vor) netz.Vorgaengerliste.push_back({static_cast<std::int16_t>(v), a.Nr});
            if (wuerfel(0, 4) == 0) {
                vq::Textzeilen z;
                z[0] = Cp437Text("Prüfen, ob \"frei\""_cp);
                z[2] = "dritte Zeile";
                netz.Zusatztexte.push_back({a.Nr, z});
            }
            if (wuerfel(0, 3) == 0) mittel.emplace_back(nr, wuerfel(0, 1) ? "Kran" : "Team Nord");
            if (wuerfel(0, 9) == 0) mittel.emplace_back(nr, "Bagger");
        }
        DateiSchreibenSicher("NETZ/NET" + p + ".KNT", AktivitaetenBytes(netz.Aktivitaeten));
        DateiSchreibenSicher("NETZ/NET" + p + ".ZGR", VorgaengerBytes(netz.Vorgaengerliste));
        DateiSchreibenSicher("NETZ/NET" + p + ".FIX", VorgabenBytes(netz.DatumVorgaben));
        DateiSchreibenSicher("NETZ/NET" + p + ".ZUS", ZusatztexteBytes(netz.Zusatztexte));
        DateiSchreibenSicher("NETZ/AST" + p + ".DAT", StammBytes({"Zufall " + p, "D", "2027", "2028", "", "20270104"}));
        for (const char* e : {"ARB", "AIN", "AIA"}) DateiLoeschen("NETZ/NET" + p + "." + e);
        Arbeitsmitteldateien d;
        ASSERT_TRUE(d.Oeffnen("NETZ/NET" + p + ".ARB", "NETZ/NET" + p + ".AIN", "NETZ/NET" + p + ".AIA"));
        for (const auto& [n2, name] : mittel)
            ArbeitsmittelSpeichern(d, ArbeitsmittelSatz(static_cast<std::int16_t>(n2), name));
        ASSERT_TRUE(d.Schliessen());
    }

    // The bytes of every plan file of P ("" for a missing one).
    static std::map<std::string, std::string> Dateien(const std::string& p) {
        std::map<std::string, std::string> d;
        for (std::string_view e : Plandateien) d[std::string(e)] = DateiInhalt("NETZ/NET" + p + "." + std::string(e));
        return d;
    }

    // The schedule of P as the planner's own list gives it: Nr -> FAZ, FEZ, SAZ, SEZ (ISO).
    std::map<int, std::vector<std::string>> Termine(const std::string& p) {
        std::ostringstream aus, fehler;
        // Conflicting latest ends can put latest starts before the calendar:
        // their cells stay empty, the run names them and ends with 1.
        const int code = TerminlisteLaufen({"--terminliste", p, "--csv"}, heute, aus, fehler);
        const bool ausserhalb = fehler.str().find("vor dem Kalenderbeginn") != std::string::npos;
        EXPECT_TRUE(code == 0 ? fehler.str().empty() : code == 1 && ausserhalb) << code << fehler.str();
        std::map<int, std::vector<std::string>> t;
        std::istringstream zeilen(aus.str());
        std::string zeile;
        std::getline(zeilen, zeile);  // the header
        while (std::getline(zeilen, zeile)) {
            std::vector<std::string> f;
            std::string feld;
            bool zitat = false;
            for (char c : zeile) {
                if (c == '"') zitat = !zitat;
                else if (c == ';' && !zitat) f.push_back(std::exchange(feld, std::string()));
                else feld += c;
            }
            f.push_back(feld);
            t[std::stoi(f[0])] = {f[3], f[4], f[5], f[6]};
        }
        return t;
    }
};

}  // namespace vq::test
