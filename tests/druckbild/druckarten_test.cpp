// Real prints of the programs through vq-druckbild for every printer kind:
// the text pdftotext reads back from the PDF is the text of the print file,
// page for page, on pages of the right number and size.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "basis/druckersteuerung.hpp"
#include "kalender/kalenderuebersicht.hpp"
#include "kalender/kern/feiertage.hpp"
#include "planer/kern/balkendruck.hpp"
#include "planer/kern/termine.hpp"
#include "planer/masken/terminliste.hpp"
#include "planer/rahmen/befehle.hpp"
#include "planer/rahmen/menuetabelle.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planerprogrammtesthilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

std::string Ausgabe(const std::vector<std::string>& befehl) {
    std::string aus;
    test::Ausfuehren(befehl, &aus);
    return aus;
}

// Lines with their blanks run together and cut at both ends; empty lines at
// a page's end dropped. A print file's lines (code page 437) are first cut
// to the columns that fit on the paper (0: all fit).
std::vector<std::vector<std::string>> Seitentexte(const std::string& text, char seitenende,
                                                  const std::string& zeilenende, std::size_t spalten = 0,
                                                  bool cp437 = false) {
    std::vector<std::vector<std::string>> seiten(1);
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t ende = std::min(text.find(zeilenende, i), text.find(seitenende, i));
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(i, ende - i);
        if (spalten > 0) zeile = zeile.substr(0, spalten);
        if (cp437) zeile = Cp437ZuUtf8(zeile);
        zeile = std::regex_replace(zeile, std::regex("[ \t]+"), " ");
        if (!zeile.empty() && zeile.front() == ' ') zeile.erase(0, 1);
        if (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        seiten.back().push_back(zeile);
        if (ende < text.size() && text[ende] == seitenende) seiten.emplace_back();
        i = ende + (ende < text.size() && text[ende] == seitenende ? 1 : zeilenende.size());
    }
    for (auto& s : seiten)
        while (!s.empty() && s.back().empty()) s.pop_back();
    while (!seiten.empty() && seiten.back().empty()) seiten.pop_back();
    return seiten;
}

// The print file's text: the program's own control sequences taken out.
std::string OhneSteuerfolgen(std::string bytes, int variante) {
    const auto v = static_cast<std::uint8_t>(variante);
    const Drucksteuerung s = SteuerzeichenFuer(variante);
    std::vector<std::string> folgen{
        DruckerGrundstellung(v), s.fettEin,          s.fettAus, s.ruecksetzen, LaserHochformatFolge(),
        LaserQuerformatFolge(),  LinkerRandSetzen(0)};
    for (int cpi : {10, 12, 15, 17}) folgen.push_back(Zeichendichte(v, cpi));
    folgen.push_back(DichteZuruecksetzen(v));
    for (const std::string& f : folgen)
        for (std::size_t p; !f.empty() && (p = bytes.find(f)) != std::string::npos;) bytes.erase(p, f.size());
    return bytes;
}

struct Art {
    const char* name;
    int variante;
    char druckerArt, modus, papier;
    const char* seitengroesse;  // as pdfinfo gives it
    std::size_t spalten;        // characters of 10 per inch on the paper; 0: the lists fit
};
const Art Arten[] = {
    // The lists wider than 80 columns go out at the pitch for their width:
    // they fit on every paper, whole.
    {"epson", 0, '1', '1', '1', "680.315 x 864 pts", 0},     {"ibm", 1, '2', '2', '1', "680.315 x 864 pts", 0},
    {"laser", 2, '3', '3', '0', "595.276 x 841.89 pts", 0},  {"laser3", 3, '3', '4', '0', "595.276 x 841.89 pts", 0},
    {"diablo", 4, '4', '0', '1', "595.276 x 841.89 pts", 0},
};

// Renders the bytes as that kind and compares the PDF's text with the file's.
void Vergleichen(const std::string& bytes, const Art& a) {
    DateiSchreibenSicher("druck.prn", bytes);
    ASSERT_EQ(
        std::system((std::string(VQ_DRUCKBILD) + " --art " + a.name + " druck.prn druck.pdf 2>fehler.txt").c_str()), 0);
    const auto soll = Seitentexte(OhneSteuerfolgen(bytes, a.variante), '\f', "\r\n", a.spalten, true);
    const auto ist = Seitentexte(test::PdfText("druck.pdf"), '\f', "\n");
    ASSERT_EQ(ist.size(), soll.size()) << a.name;
    for (std::size_t s = 0; s < soll.size(); ++s) EXPECT_EQ(ist[s], soll[s]) << a.name << ", Seite " << s + 1;
    const std::string info = Ausgabe({"pdfinfo", "druck.pdf"});
    EXPECT_NE(info.find("Pages:           " + std::to_string(soll.size()) + "\n"), std::string::npos) << a.name << info;
    EXPECT_NE(info.find("Page size:       " + std::string(a.seitengroesse)), std::string::npos) << a.name << info;
}

class Druckarten : public ::testing::Test, public test::Testplaner {
public:
    test::Arbeitsverzeichnis dir;
    void SetUp() override {
        DateiSchreibenSicher("SYSTEM.VQ", "FIRMA1=Firma Groß & Söhne\r\nNETDIR=\r\nENDEVQ");
        test::JahreLaden(pl, 1995, 1995);
        pl.Projektnummer = "P1";
        pl.stamm.Projektbezeichnung = "Testbau";
        for (std::int16_t nr = 1; nr <= 80; ++nr) {
            AktivitaetEinfuegen(pl.netz, NeueAktivitaet(nr, "Schritt " + std::to_string(nr), nr % 4));
            if (nr > 1) VorgaengerAnhaengen(pl.netz, static_cast<std::int16_t>(nr - 1), nr);
        }
        ASSERT_TRUE(VorgabeSetzen(pl.netz, 1, "19950102", ""));
        pl.netz.Aktivitaeten[0].VorgabeArt = 1;
    }
};

TEST_F(Druckarten, TerminlisteJederArt) {
    for (const Art& a : Arten) {
        DateiLoeschen("LPT1.PRN");
        pl.drucker.ZielSetzen("LPT1.PRN");
        pl.netz.NeuBerechnen = true;
        pl.konfiguration.DruckerArt = a.druckerArt;
        pl.konfiguration.DruckerModus = a.modus;
        pl.konfiguration.Papierformat = a.papier;
        pl.konfiguration.LINKRD = 3;
        kp.kopflos.Tippen("j").Tippen("j");
        TerminlisteDrucken(pl);
        ASSERT_TRUE(kp.kopflos.SkriptLeerGelaufen());
        std::string bytes;
        ASSERT_TRUE(DateiLesen("LPT1.PRN", bytes));
        ASSERT_NE(bytes.find("Schritt 80"), std::string::npos);
        Vergleichen(bytes, a);
    }
}

TEST_F(Druckarten, KalenderJederArt) {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1995, "D");
    for (const Art& a : Arten) {
        Druckeinstellung e;
        e.variante = a.variante;
        e.linkerRand = 2;
        std::string bytes = KalenderDruckzeilen(DruckrasterFuellen(k), "1995", e);
        if (a.variante == 2 || a.variante == 3) bytes = LaserHochformatFolge() + bytes;
        Vergleichen(bytes, a);
    }
}

// The planner's prints through its menu, of project P1 (a chain of three
// activities, the second twelve days long).
struct Planerdruck : test::PlanerprogrammTest {
    void SetUp() override {
        PlanerprogrammTest::SetUp();
        std::vector<Vorgaenger> kette;
        for (std::int16_t nr = 1; nr < 3; ++nr) kette.push_back({nr, static_cast<std::int16_t>(nr + 1)});
        ASSERT_NO_FATAL_FAILURE(DruckprojektOeffnen(kette));
        pl().drucker.ZielSetzen("LPT1.OUT");
        netz().Aktivitaeten[1].Dauer = 12;
        netz().NeuBerechnen = true;
    }
};

// The entry protocol of the predecessors.
TEST_F(Planerdruck, ProtokollJederArt) {
    for (const Art& a : Arten) {
        Konfiguration& k = pl().konfiguration;
        k.DruckerArt = a.druckerArt, k.DruckerModus = a.modus, k.Papierformat = a.papier;
        DateiLoeschen("LPT1.OUT");
        tasten().Tippen("jj");  // presets, printer ready
        BefehlAusfuehren(*pp, befehl::ProtokollVorgaenger);
        ASSERT_TRUE(tasten().SkriptLeerGelaufen()) << a.name;
        std::string bytes;
        ASSERT_TRUE(DateiLesen("LPT1.OUT", bytes)) << a.name;
        ASSERT_NE(bytes.find("Drei"), std::string::npos) << a.name;
        SCOPED_TRACE(a.name);
        Vergleichen(bytes, a);
    }
}

// The bar chart through menu 302, in working days (5) and in calendar weeks (7).
TEST_F(Planerdruck, BalkenplanFuenftageUndWochenJederArt) {
    for (const int darstellung : {5, 7})
        for (const Art& a : Arten) {
            Konfiguration& k = pl().konfiguration;
            k.DruckerArt = a.druckerArt, k.DruckerModus = a.modus, k.Papierformat = a.papier;
            k.Darstellungsart = static_cast<std::int16_t>(darstellung);
            DateiLoeschen("LPT1.OUT");
            tasten().Tippen("jjj");  // presets, the whole plan, printer ready
            BefehlAusfuehren(*pp, befehl::BalkenDrucken);
            ASSERT_TRUE(tasten().SkriptLeerGelaufen()) << a.name << darstellung;
            std::string bytes;
            ASSERT_TRUE(DateiLesen("LPT1.OUT", bytes)) << a.name << darstellung;
            ASSERT_NE(bytes.find(darstellung == 7 ? "Woche:" : "Drei"), std::string::npos) << a.name;
            SCOPED_TRACE(std::string(a.name) + (darstellung == 7 ? ", Wochen" : ", Arbeitstage"));
            Vergleichen(bytes, Art{a.name, a.variante, a.druckerArt, a.modus, a.papier, a.seitengroesse, 0});
        }
}

}  // namespace
}  // namespace vq
