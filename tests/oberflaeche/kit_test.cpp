/*
 * Drives the kit's event reading, beep, status line and shutdown against a headless platform. A
 * test queues keys, clicks, pauses or an end request as a script, then calls the kit, which takes
 * them in that order. The outcome is read from the returned event, from video memory or from
 * values the headless side records. Shutdown must not return to its caller, so those tests install
 * an end callback that throws, and catch the exception.
 */
#include "oberflaeche/kit.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "oberflaeche/laufzeitfehler.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

struct KitTest : ::testing::Test {
    KopflosePlattform kp;
    // The kit is built from kp.p and members are constructed in declaration order, so kp has to
    // stay above it.
    Kit kit{kp.p};
    Kopflos& tasten = kp.kopflos;
};

TEST_F(KitTest, SekundenTaktBeiJedemZeitablaufUndBeimEintritt) {
    int takte = 0;
    kit.sekundenTakt = [&] { ++takte; };
    tasten.Pause(1).Pause(1).Tippen("a");
    const Ereignis e = NaechstesKitEreignis(kit);
    EXPECT_EQ(e.art, Ereignis::Art::Taste);
    EXPECT_EQ(e.taste.zeichen, 'a');
    EXPECT_EQ(takte, 3);  // once on entry, once per time-out
}

TEST_F(KitTest, OhneMauszeigerWerdenKlicksUebergangen) {
    MauszeigerAus(kit);
    // The click stands before the key in the script, yet the key is the first event returned.
    tasten.Klick(10, 10).Tippen("z");
    EXPECT_EQ(NaechstesKitEreignis(kit).art, Ereignis::Art::Taste);
    MauszeigerEin(kit);
    tasten.Klick(10, 10);
    EXPECT_EQ(NaechstesKitEreignis(kit).art, Ereignis::Art::Maus);
}

TEST_F(KitTest, EndeanforderungWirdEndeEreignis) {
    tasten.Ende();
    EXPECT_EQ(NaechstesKitEreignis(kit).art, Ereignis::Art::Ende);
    // The request can still be queried after its event has been delivered.
    EXPECT_TRUE(EndeAngefordert());
}

TEST_F(KitTest, WarntonKlingeltNurEingeschaltetMitHoeheUndDauer) {
    kit.einstellungen.warntonFrequenz = 440;
    kit.einstellungen.warntonDauer = 50;
    Warnton(kit);
    EXPECT_EQ(kp.p.video.Piepser(), 1);
    EXPECT_EQ(tasten.tonFrequenz, 440);
    EXPECT_EQ(tasten.tonDauer, 50);
    kit.einstellungen.warntonEin = false;
    Warnton(kit);
    EXPECT_EQ(kp.p.video.Piepser(), 1);
}

TEST_F(KitTest, StatuszeileInDerStatusfarbe) {
    kit.einstellungen.farbpalette = 2;
    // Puts a foreign character and colour into the row, so the test fails if the fill changes just
    // one of the two.
    kp.p.video.SetzeZelle(40, 25, 'x', 0x07);
    StatuszeileFuellen(kit);
    EXPECT_EQ(ZeileText(kp.p.video, 25), std::string(80, ' '));
    EXPECT_EQ(kp.p.video.Attribut(40, 25), Paletten[2].statuszeile);
}

struct Beendet {
    int code;
};

TEST_F(KitTest, ProgrammBeendenLaeuftBehandlerEinmalRueckwaertsUndGibtTerminalZurueck) {
    std::vector<std::string> spur;
    AusgangsbehandlerSetzen(kit, [&] { spur.push_back("erster"); });
    AusgangsbehandlerSetzen(kit, [&] { spur.push_back("zweiter " + std::to_string(tasten.aussetzer)); });
    kit.programmEnde = [&](int code) {
        spur.push_back("Ende " + std::to_string(tasten.aussetzer));
        // Throwing leaves ProgrammBeenden without ending the test process; a normal return would
        // reach FAIL.
        throw Beendet{code};
    };
    try {
        ProgrammBeenden(kit, 0);
        FAIL() << "ProgrammBeenden kehrte zurueck";
    } catch (const Beendet& b) {
        EXPECT_EQ(b.code, 0);
    }
    // The handler set last runs first and still sees the counter at 0, while the end callback sees
    // 1: the terminal is given back in between.
    EXPECT_EQ(spur, (std::vector<std::string>{"zweiter 0", "erster", "Ende 1"}));
    EXPECT_TRUE(kit.ausgangsbehandler.empty());
}

TEST_F(KitTest, LaufzeitFehlerZeigtBerichtWartetAufTasteUndEndetMitZwei) {
    std::string bildschirm;
    // Starts at -1 so that the later check for 0 fails if the handler never ran.
    int aussetzerBeimBehandler = -1;
    AusgangsbehandlerSetzen(kit, [&] {
        bildschirm = BildschirmText(kp.p.video);
        aussetzerBeimBehandler = tasten.aussetzer;
    });
    int code = -1;
    kit.programmEnde = [&](int c) {
        code = c;
        throw Beendet{c};
    };
    // A key typed before the error must not close the report.
    tasten.Tippen("v").Pause(1).Tippen("x");
    EXPECT_THROW(LaufzeitFehler(kit, ENOENT, "C:\\NETZ\\NET1.KNT"), Beendet);
    EXPECT_EQ(code, LaufzeitFehlerExitcode);
    EXPECT_TRUE(tasten.SkriptLeerGelaufen());
    EXPECT_EQ(aussetzerBeimBehandler, 0);  // handlers run before the terminal is handed back
    EXPECT_EQ(tasten.aussetzer, 1);
    EXPECT_NE(bildschirm.find("Laufzeitfehler"), std::string::npos) << bildschirm;
    EXPECT_NE(bildschirm.find("C:\\NETZ\\NET1.KNT"), std::string::npos) << bildschirm;
    EXPECT_NE(bildschirm.find("Betriebssystems: " + std::to_string(ENOENT)), std::string::npos) << bildschirm;
    EXPECT_NE(bildschirm.find("Datei oder Verzeichnis nicht gefunden"), std::string::npos) << bildschirm;
    EXPECT_NE(bildschirm.find("╔"), std::string::npos) << bildschirm;
}

TEST_F(KitTest, LaufzeitFehlerKuerztLangePfadeVorne) {
    kit.programmEnde = [](int c) { throw Beendet{c}; };
    std::string bildschirm;
    AusgangsbehandlerSetzen(kit, [&] { bildschirm = BildschirmText(kp.p.video); });
    const std::string pfad = "C:\\" + std::string(90, 'd') + "\\KALENDER.95";
    tasten.Pause(1).Tippen("x");
    EXPECT_THROW(LaufzeitFehler(kit, EACCES, pfad), Beendet);
    // The path has 3 + 90 + 12 = 105 characters and is cut to 70: three dots, 55 of the d's and
    // the 12 of "\KALENDER.95", so the file name survives.
    const std::string erwartet = "..." + std::string(70 - 3 - 12, 'd') + "\\KALENDER.95";
    EXPECT_NE(bildschirm.find(erwartet), std::string::npos) << bildschirm;
}

}  // namespace
