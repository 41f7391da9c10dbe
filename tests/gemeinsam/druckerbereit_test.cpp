/*
 * Runs the printer check DruckerBereit against scripted keys and made-up status bytes. The check
 * asks its question first, then reads the status until it is no longer one of five stopping
 * values, showing a box and waiting for a key each time. Statusfolge supplies the bytes and counts
 * the reads, so a test can tell how often the status was asked for. A wait on an empty key script
 * throws SkriptLeer, whose text carries the screen; tests use this to read a box that is still
 * open. The last test replaces the made-up bytes with a real Druckerport.
 */
#include "gemeinsam/druckerbereit.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

// Gives the status bytes in turn; the last one stays.
struct Statusfolge {
    // Needs at least one byte, because the source falls back to the last element.
    explicit Statusfolge(std::vector<std::uint8_t> w) : werte(std::move(w)) {}
    Druckerstatus Quelle() {
        // The lambda points into this object, which must outlive it. The count goes up on every
        // call while the index stops at the end: {0x08, 0x90} gives 0x08, 0x90, 0x90 on three
        // calls and leaves gelesen at 3.
        return [this] { return werte[std::min(gelesen++, werte.size() - 1)]; };
    }
    std::vector<std::uint8_t> werte;
    std::size_t gelesen = 0;
};

struct DruckerBereitTest : ::testing::Test {
    KopflosePlattform k;
    // Bound to k.p, so k has to be declared first.
    Bildschirm b{k.p};

    // The text of the message box that a dry script stops in.
    std::string BoxBeiLeeremSkript(const Druckerstatus& status) {
        try {
            DruckerBereit(b, status, false);
        } catch (const SkriptLeer& e) {
            return e.what();
        }
        return "(kein Fenster)";
    }
};

const Taste J = tasten::Zeichen('J');
const Taste N = tasten::Zeichen('n');

}  // namespace

TEST_F(DruckerBereitTest, NurDieFuenfWerteHaltenAn) {
    // 0x18 and 0x49 contain all the bits of the stopping values 0x08 and 0x48 and still pass: the
    // whole byte is compared, not single bits.
    for (const std::uint8_t status : {0x90, 0x10, 0x80, 0x01, 0x00, 0x18, 0x49, 0xFF}) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        TextEinsetzen(bs, 1, 25, "alte Meldung");
        Statusfolge folge({status});
        frisch.kopflos.Drueck(J);
        EXPECT_TRUE(DruckerBereit(bs, folge.Quelle(), false)) << int(status);
        EXPECT_TRUE(frisch.kopflos.SkriptLeerGelaufen()) << int(status);  // no message after the question
        EXPECT_EQ(folge.gelesen, 1u);
        EXPECT_EQ(ZeileText(frisch.p.video, 25), std::string(80, ' '));
    }
}

TEST_F(DruckerBereitTest, MeldungenDerStatuswerte) {
    struct Fall {
        std::uint8_t status;
        const char* zeile1;
        const char* zeile2;
    };
    const Fall faelle[] = {
        {0x48, "Drucker einschalten!", "(Esc = Abbruch)"},
        {0xC8, "Drucker einschalten", "und Papier einlegen!"},
        {0x08, "Drucker nicht \"ON LINE\"", "(Esc = Abbruch)"},
        {0x28, "Bitte Papier überprüfen!", nullptr},
        {0x70, "Drucker nicht angeschlossen!", "(Esc = Abbruch)"},
    };
    for (const Fall& f : faelle) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        frisch.kopflos.Drueck(J);  // the question; the status box then waits on a dry script
        Statusfolge folge({f.status});
        std::string schirm = "(kein Fenster)";
        try {
            DruckerBereit(bs, folge.Quelle(), false);
        } catch (const SkriptLeer& e) {
            schirm = e.what();
        }
        EXPECT_NE(schirm.find(f.zeile1), std::string::npos) << schirm;
        if (f.zeile2) {
            EXPECT_NE(schirm.find(f.zeile2), std::string::npos) << schirm;
        }
    }
}

TEST_F(DruckerBereitTest, FrageZuerst) {
    Statusfolge folge({0x90});
    EXPECT_NE(BoxBeiLeeremSkript(folge.Quelle()).find("Ist Drucker eingeschaltet und Papier eingelegt?"),
              std::string::npos);
    EXPECT_EQ(folge.gelesen, 0u);
}

TEST_F(DruckerBereitTest, FragenGebenAufOderPruefenErneut) {
    struct Fall {
        std::uint8_t status;
        std::vector<Taste> antworten;  // after the J to the question
        bool bereit;
        std::size_t gelesen;
    };
    const Fall faelle[] = {
        {0x48, {N}, false, 1},
        {0x48, {tasten::Esc}, false, 1},
        {0x48, {J}, true, 2},
        {0x08, {J, J, tasten::Esc}, false, 3},
        {0x70, {tasten::Zeichen('j')}, true, 2},
        {0xC8, {tasten::Enter, tasten::Enter}, true, 3},  // notices: asked again until the status changes
        {0x28, {tasten::Esc}, true, 2},
    };
    for (const Fall& f : faelle) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        frisch.kopflos.Drueck(J);
        for (const Taste t : f.antworten) frisch.kopflos.Drueck(t);
        // The stopping status repeats until the answers run out, then the printer is ready.
        std::vector<std::uint8_t> werte(f.gelesen - 1, f.status);
        // For 0xC8 with three reads and a ready end this makes C8, C8, 90. Without a ready end the
        // last byte is the stopping one too, so the final answer must end the loop.
        werte.push_back(f.bereit ? 0x90 : f.status);
        Statusfolge folge(werte);
        EXPECT_EQ(DruckerBereit(bs, folge.Quelle(), false), f.bereit) << int(f.status);
        EXPECT_EQ(folge.gelesen, f.gelesen) << int(f.status);
        EXPECT_TRUE(frisch.kopflos.SkriptLeerGelaufen()) << int(f.status);
    }
}

TEST_F(DruckerBereitTest, NeinAufDieFrageGibtFalschNachDerStatusschleife) {
    Statusfolge folge({0x08, 0x90});
    k.kopflos.Drueck(N).Drueck(J);  // no to the question, retry in the loop
    // The no is remembered, but the loop runs all the same: 0x08 stops, J reads again, 0x90 leaves
    // the loop, and the result is still false.
    EXPECT_FALSE(DruckerBereit(b, folge.Quelle(), false));
    EXPECT_EQ(folge.gelesen, 2u);
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());
}

TEST_F(DruckerBereitTest, LaserdruckerNurDieFrage) {
    Statusfolge folge({0x08});
    k.kopflos.Drueck(J).Drueck(N);
    EXPECT_TRUE(DruckerBereit(b, folge.Quelle(), true));
    EXPECT_FALSE(DruckerBereit(b, folge.Quelle(), true));
    EXPECT_EQ(folge.gelesen, 0u);
    // Starts as true so that the check below proves DruckerPruefen sets it. No keys are left here,
    // so any question would throw.
    bool abbruch = true;
    DruckerPruefen(b, folge.Quelle(), true, abbruch);
    EXPECT_FALSE(abbruch);
}

TEST_F(DruckerBereitTest, EndeAnforderungVerlaesstAuchDieHinweisschleife) {
    // 0xC8 never changes here, so only the end request can leave the notice loop.
    Statusfolge folge({0xC8});
    k.kopflos.Drueck(J).Ende();
    EXPECT_FALSE(DruckerBereit(b, folge.Quelle(), false));
}

TEST_F(DruckerBereitTest, StatusDesDruckerports) {
    test::Arbeitsverzeichnis dir;
    Druckerport port;

    port.ZielSetzen("AUSGABE.PRN");  // a file that can be written: ready
    k.kopflos.Drueck(J);
    EXPECT_TRUE(DruckerBereit(b, port, false));
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());

    port.ZielSetzen("/nicht/vorhanden/LPT1.PRN");  // not online: J checks again, N gives up
    // The first J answers the question, the second makes the box check again, and N closes the
    // second box.
    k.kopflos.Drueck(J).Drueck(J).Drueck(N);
    EXPECT_FALSE(DruckerBereit(b, port, false));
    EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen());

    port.ZielSetzen("|vq-kein-solches-programm");  // not connected
    k.kopflos.Drueck(J);
    std::string schirm;
    try {
        DruckerBereit(b, port, false);
    } catch (const SkriptLeer& e) {
        schirm = e.what();
    }
    EXPECT_NE(schirm.find("Drucker nicht angeschlossen!"), std::string::npos) << schirm;
    k.kopflos.Drueck(tasten::Esc);
    bool abbruch = false;
    DruckerPruefen(b, port, false, abbruch);
    EXPECT_TRUE(abbruch);
}
