/*
 * Runs the printer settings dialog DruckerVoreinstellung with scripted keys and checks the
 * configuration, the screen, the result and the stored SYSTEM.VQ. The dialog loops around its OK
 * question: N followed by A, M, P or L opens the kind, mode, paper or margin entry, and J
 * confirms. Once an entry has been opened, a further J or N decides about storing. Settings are
 * written in the tests as three characters in the order kind, paper, mode, whereas the dialog asks
 * for the mode before the paper. The fixture keeps one platform and configuration for a test; the
 * table tests build new ones for each row where nothing may carry over.
 */
#include "gemeinsam/druckervorgaben.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "gemeinsam/kopfzeile.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

struct DruckervorgabenTest : ::testing::Test {
    test::Arbeitsverzeichnis dir;
    KopflosePlattform k;
    // Bound to k.p, so k has to be declared first.
    Bildschirm b{k.p};
    Konfiguration konf;
    Vorgabenende ende = Vorgabenende::ArtVerlassen;  // the dialog's result

    // Takes kind, paper and mode in this order: "314" is kind 3, paper 1, mode 4. The margin goes
    // back to 0 unless given, so a test that runs twice does not keep the earlier one.
    void Vorgaben(const char* drei, std::int16_t rand = 0) {
        konf.DruckerArt = drei[0];
        konf.Papierformat = drei[1];
        konf.DruckerModus = drei[2];
        konf.LINKRD = rand;
    }
    std::string Vorgaben() const { return {konf.DruckerArt, konf.Papierformat, konf.DruckerModus}; }
    // Types the keys (J, N, letters, digits; "\x1b" Esc, "\r" Enter) and runs the dialog to its end.
    void Ausfuehren(std::string_view tasten) {
        for (const char c : tasten) {
            if (c == '\x1b') k.kopflos.Drueck(vq::tasten::Esc);
            else k.kopflos.Tippen(std::string(1, c));
        }
        ende = DruckerVoreinstellung(b, konf);
        // Keys left over mean that the dialog ended sooner than the test assumes. Too few keys
        // show up differently: the dialog then waits on an empty script and SkriptLeer ends the
        // test.
        EXPECT_TRUE(k.kopflos.SkriptLeerGelaufen()) << k.kopflos.Uebrig() << " Tasten übrig";
    }
    std::string Zeile(int y) const { return ZeileText(k.p.video, y); }
    std::string Zeile(int y, int x, int n) const { return ZeileText(k.p.video, y, x, n); }
};

std::string Inhalt(const char* name) {
    std::string s;
    EXPECT_TRUE(DateiLesen(name, s));
    return s;
}

}  // namespace

TEST_F(DruckervorgabenTest, SofortOkAendertNichtsUndLeitetAb) {
    b.Kopfzeile = "VQ-PLAN";
    KopfzeileZeigen(b);
    Vorgaben("303", 4);
    // Set to a variant that does not fit kind 3 on purpose. The dialog must derive the variant
    // from kind and mode even when the settings are confirmed at once.
    konf.Druckervariante = VarianteEpsonFx;
    Ausfuehren("j");  // no question about storing follows
    EXPECT_EQ(Vorgaben(), "303");
    EXPECT_EQ(konf.Druckervariante, VarianteLaserjetII);
    EXPECT_TRUE(konf.LaserDrucker);
    EXPECT_EQ(ende, Vorgabenende::Bestaetigt);
    EXPECT_EQ(Zeile(1, 1, 7), "VQ-PLAN");
    EXPECT_EQ(Zeile(7, 10, 42), "D r u c k e r - E i n s t e l l u n g e n:");
    EXPECT_EQ(Zeile(9, 10, 56), "Drucker-Art:   3 = Laser-Drucker                        ");
    EXPECT_EQ(Zeile(10, 10, 44), "Drucker-Modus: 3 = HP-Laserjet II           ");
    EXPECT_EQ(Zeile(11, 10, 51), "Papierformat:  0 = DIN A 4 (hoch oder quer)        ");
    EXPECT_EQ(Zeile(12, 10, 25), "Linker Rand:   4. Spalte ");
    EXPECT_EQ(Zeile(24, 10, 31), "Drucker-Einstellungen OK? J/N  ");
    // The letters that open an entry are bright. "Drucker-" fills columns 10 to 17, so the A and
    // the M stand in column 18, while P and L begin their lines in column 10. The hyphen in column
    // 17 stays normal.
    EXPECT_EQ(k.p.video.Attribut(18, 9), 15);
    EXPECT_EQ(k.p.video.Attribut(18, 10), 15);
    EXPECT_EQ(k.p.video.Attribut(10, 11), 15);
    EXPECT_EQ(k.p.video.Attribut(10, 12), 15);
    EXPECT_EQ(k.p.video.Attribut(17, 9), 7);
    // The program's window and attribute are back.
    EXPECT_EQ(k.p.video.FensterY1(), 1);
    EXPECT_EQ(k.p.video.FensterY2(), 25);
    EXPECT_EQ(k.p.video.textAttribut, 7);
}

// The wording for paper and mode depends on the kind: paper 2 is a size in inches and millimetres
// for kind 1 but "DIN A 4 quer" for kind 2, and a laser printer shows the same paper text for
// "303" and "314".
TEST_F(DruckervorgabenTest, AnzeigeDerWerte) {
    struct Fall {
        const char* vorgaben;
        const char* art;
        const char* modus;
        const char* papier;
    };
    const Fall faelle[] = {
        {"000", "= Ausgabe in ASCII-Datei", "", "= entfällt"},
        {"111", "= Matrix-Drucker", "= Standard-Modus (Epson FX)", "= 12\" x 240 mm  (ca. DIN A 4 hoch)"},
        {"122", "= Matrix-Drucker", "= IBM-Modus (Proprinter)", "=  8\" x 330 mm  (ca. DIN A 4 quer)"},
        {"131", "= Matrix-Drucker", "= Standard-Modus (Epson FX)", "= 12\" x 375 mm  (ca. DIN A 3 quer)"},
        {"222", "= Matrix-Drucker mit Einzelblatt-Einzug", "= IBM-Modus (Proprinter)", "= DIN A 4 quer"},
        {"314", "= Laser-Drucker", "= HP-Laserjet III", "= DIN A 4 (hoch oder quer)"},
        {"410", "= Typenrad-Drucker \"Diablo 630\"", "= entfällt", "= DIN A 4 hoch"},
    };
    for (const Fall& f : faelle) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        Konfiguration kf;
        kf.DruckerArt = f.vorgaben[0];
        kf.Papierformat = f.vorgaben[1];
        kf.DruckerModus = f.vorgaben[2];
        frisch.kopflos.Tippen("J");
        DruckerVoreinstellung(bs, kf);
        // The value's digit stands in column 25, so its text begins with the equals sign in column
        // 27; 54 cells reach the right edge of the screen.
        EXPECT_EQ(OhneEndLeerzeichen(ZeileText(frisch.p.video, 9, 27, 54)), f.art) << f.vorgaben;
        EXPECT_EQ(OhneEndLeerzeichen(ZeileText(frisch.p.video, 10, 27, 54)), f.modus) << f.vorgaben;
        EXPECT_EQ(OhneEndLeerzeichen(ZeileText(frisch.p.video, 11, 27, 54)), f.papier) << f.vorgaben;
    }
}

TEST_F(DruckervorgabenTest, ArtWechsel) {
    struct Fall {
        const char* vorher;
        const char* tasten;  // after N, A: the kind and what the following lists ask
        const char* nachher;
        std::uint8_t variante;
    };
    // To read a row: "000" with the keys "123" takes kind 1, then mode 2 from the mode list, then
    // paper 3 from the paper list, which gives "132". A list is opened only if the value kept from
    // before does not suit the new kind.
    const Fall faelle[] = {
        {"000", "123", "132", VarianteProprinter},  // mode list, then paper list
        {"111", "4", "410", VarianteDiablo},        // mode "0", paper kept: no list
        {"131", "4", "430", VarianteDiablo},        // a paper set stays, only "0" asks
        {"131", "2", "231", VarianteEpsonFx},
        {"100", "41", "410", VarianteDiablo},       // paper "0": the paper list follows
        {"212", "2", "212", VarianteProprinter},    // kind 2 with IBM mode
        {"122", "0", "002", VarianteEpsonFx},       // paper "0"; the variant of before stays
        {"111", "34", "314", VarianteLaserjetIII},  // a matrix mode is no laser mode: mode list
        {"111", "3\x1b", "311", VarianteLaserjetIII},
        {"303", "111", "111", VarianteEpsonFx},             // a laser mode is no matrix mode: mode list
        {"000", "3\x1b", "300", VarianteLaserjetIII},       // laser: no paper list
        {"000", "7x2\x1b\x1b", "200", VarianteProprinter},  // keys outside the list are ignored
    };
    for (const Fall& f : faelle) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        Konfiguration kf;
        kf.DruckerArt = f.vorher[0];
        kf.Papierformat = f.vorher[1];
        kf.DruckerModus = f.vorher[2];
        std::string tasten = std::string("NA") + f.tasten;
        tasten += "JN";  // confirm, do not store
        for (const char c : tasten) {
            if (c == '\x1b') frisch.kopflos.Drueck(vq::tasten::Esc);
            else frisch.kopflos.Tippen(std::string(1, c));
        }
        DruckerVoreinstellung(bs, kf);
        EXPECT_TRUE(frisch.kopflos.SkriptLeerGelaufen()) << f.vorher << " " << f.tasten;
        EXPECT_EQ(std::string({kf.DruckerArt, kf.Papierformat, kf.DruckerModus}), f.nachher)
            << f.vorher << " " << f.tasten;
        // A mode that was never chosen still yields a variant: "200" ends as Proprinter and "300"
        // as Laserjet III. Only mode 1 gives Epson FX for a matrix printer.
        EXPECT_EQ(kf.Druckervariante, f.variante) << f.vorher << " " << f.tasten;
        EXPECT_EQ(kf.LaserDrucker, kf.DruckerArt == '3');
    }
}

TEST_F(DruckervorgabenTest, EscInDerArtListe) {
    Vorgaben("121");
    Ausfuehren("NA\x1bJN");
    EXPECT_EQ(Vorgaben(), "121");
    // Esc in the kind list marks the result for good: the J that follows confirms the settings but
    // does not turn it into Bestaetigt. DruckFortsetzen answers false for this result.
    EXPECT_EQ(ende, Vorgabenende::ArtVerlassen);
    EXPECT_EQ(konf.Druckervariante, VarianteEpsonFx);
}

TEST_F(DruckervorgabenTest, EscAnDenFragenGibtDenDruckAuf) {
    struct Fall {
        const char* tasten;
        const char* nachher;
    };
    // Esc at the OK question, at the change question, and after a change
    // (no question about storing follows then).
    const Fall faelle[] = {{"\x1b", "121"}, {"N\x1b", "121"}, {"NA2\x1b", "221"}};
    for (const Fall& f : faelle) {
        Vorgaben("121");
        Ausfuehren(f.tasten);
        EXPECT_EQ(ende, Vorgabenende::Abgebrochen) << f.tasten;
        EXPECT_FALSE(DruckFortsetzen(ende)) << f.tasten;
        // Giving up does not undo anything. With "NA2" and Esc, kind 2 has already been taken,
        // mode 1 and paper 2 suit it, and "221" stays in the configuration.
        EXPECT_EQ(Vorgaben(), f.nachher) << f.tasten;
    }
    EXPECT_FALSE(DateiExistiert("SYSTEM.VQ"));
    EXPECT_TRUE(DruckFortsetzen(Vorgabenende::Bestaetigt));
    EXPECT_FALSE(DruckFortsetzen(Vorgabenende::ArtVerlassen));
}

TEST_F(DruckervorgabenTest, ListenOhneAuswahl) {
    struct Fall {
        const char* vorgaben;
        char liste;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {"410", 'M', "Bei Drucker Diablo kein Drucker-Modus"},
        {"002", 'M', "Bei Ausgabe in ASCII-Datei kein Drucker-Modus"},
        {"002", 'P', "Bei Ausgabe in ASCII-Datei kein Papierformat"},
        {"314", 'P', "Bei Laser-Drucker Papierformat DIN A 4 (hoch oder quer)"},
    };
    for (const Fall& f : faelle) {
        KopflosePlattform frisch;
        Bildschirm bs(frisch.p);
        Konfiguration kf;
        kf.DruckerArt = f.vorgaben[0];
        kf.Papierformat = f.vorgaben[1];
        kf.DruckerModus = f.vorgaben[2];
        // The J must reach the OK question and the N the question about storing, which is asked
        // even though nothing could be chosen.
        frisch.kopflos.Tippen(std::string("N") + f.liste + "1JN");  // the 1 is ignored
        DruckerVoreinstellung(bs, kf);
        EXPECT_TRUE(frisch.kopflos.SkriptLeerGelaufen()) << f.vorgaben << f.liste;
        EXPECT_EQ(std::string({kf.DruckerArt, kf.Papierformat, kf.DruckerModus}), f.vorgaben);
        EXPECT_EQ(OhneEndLeerzeichen(ZeileText(frisch.p.video, 20, 10, 71)), f.hinweis);
    }
}

TEST_F(DruckervorgabenTest, ModusUndPapierListen) {
    Vorgaben("111");
    // Traced from "111": M and 2 give "112", P and 3 give "132", then J confirms and N declines
    // storing. Each entry returns to the OK question, hence the second N before P.
    Ausfuehren("NM2NP3JN");
    EXPECT_EQ(Vorgaben(), "132");
    EXPECT_EQ(Zeile(15, 10, 13), "Papierformat:");
    EXPECT_EQ(Zeile(17, 25, 37), "3 =  12\" x 375 mm  (ca. DIN A 3 quer)");
    EXPECT_EQ(Zeile(20, 25, 1), "3");  // the digit taken

    Vorgaben("312");
    k.kopflos.Tippen("NM");
    k.kopflos.Drueck(tasten::Esc);
    k.kopflos.Tippen("JN");
    ende = DruckerVoreinstellung(b, konf);
    EXPECT_EQ(Vorgaben(), "312");
    EXPECT_EQ(Zeile(15, 10, 34), "Drucker-Typ:   3 =  HP-Laserjet II");
    EXPECT_EQ(Zeile(16, 25, 20), "4 =  HP-Laserjet III");
    // Unlike Esc in the kind list, Esc in the mode list leaves the result confirmed.
    EXPECT_EQ(ende, Vorgabenende::Bestaetigt);
}

TEST_F(DruckervorgabenTest, RandNullZeigtErsteSpalteUndEntferntDieZeile) {
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "FIRMA1=X\r\nLINKRD=5\r\nDRUCK1=121\r\nENDEVQ";
    Vorgaben("121", 5);
    Ausfuehren("NL0\rJJ");
    EXPECT_EQ(konf.LINKRD, 0);
    EXPECT_EQ(Zeile(12, 10, 25), "Linker Rand:   1. Spalte ");
    EXPECT_EQ(Zeile(15, 10, 42), "Linker Papierrand bei Druckerposition:   0");
    // A margin of 0 is stored by leaving the LINKRD line out, not as LINKRD=0. The other lines
    // keep their order, and ENDEVQ stays without a line break.
    EXPECT_EQ(Inhalt("SYSTEM.VQ"), "FIRMA1=X\r\nDRUCK1=121\r\nENDEVQ");
}

TEST_F(DruckervorgabenTest, SpeichernNachAenderung) {
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "NETDIR=N\r\nDRUCK1=000\r\n";
    Vorgaben("000");
    // After A the keys are kind 1, mode 1, paper 2, which reads "121" in the stored order. L then
    // takes 12 for the margin, and the two J confirm and store.
    Ausfuehren("NA112NL12\rJJ");
    EXPECT_EQ(Vorgaben(), "121");
    EXPECT_EQ(konf.LINKRD, 12);
    // DRUCK1 is replaced in its place, a key the file did not have yet goes to the end, and NETDIR
    // is left alone.
    EXPECT_EQ(Inhalt("SYSTEM.VQ"), "NETDIR=N\r\nDRUCK1=121\r\nLINKRD=12\r\n");
}

TEST_F(DruckervorgabenTest, OhneSpeichernBleibtDieDatei) {
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "DRUCK1=000\r\nENDEVQ";
    Vorgaben("000");
    Ausfuehren("NA\x1bJN");  // a list was run: the question comes, answered N
    EXPECT_EQ(Inhalt("SYSTEM.VQ"), "DRUCK1=000\r\nENDEVQ");
}

TEST_F(DruckervorgabenTest, RandWirdWiederholtBisErGueltigIst) {
    Vorgaben("111", 0);
    Ausfuehren("NL5-7\rJN");  // "-5" is refused, 7 is taken
    EXPECT_EQ(konf.LINKRD, 7);

    Vorgaben("111", 120);  // wider than the field: it shows empty, Enter keeps the margin
    Ausfuehren("NL\rJN");
    EXPECT_EQ(konf.LINKRD, 120);

    k.kopflos.Tippen("NL9");
    k.kopflos.Drueck(tasten::Esc);
    k.kopflos.Tippen("JN");
    ende = DruckerVoreinstellung(b, konf);
    // Esc drops the typed 9 and keeps the old margin, which is shown again, right-aligned up to
    // column 51.
    EXPECT_EQ(konf.LINKRD, 120);
    EXPECT_EQ(Zeile(15, 49, 3), "120");
}

TEST_F(DruckervorgabenTest, EndeAnforderungBeendetDenDialog) {
    Vorgaben("111");
    k.kopflos.Tippen("NA").Ende();
    ende = DruckerVoreinstellung(b, konf);
    EXPECT_EQ(Vorgaben(), "111");
    // An end request inside the kind list counts as giving up, whereas Esc at the same place gives
    // ArtVerlassen.
    EXPECT_EQ(ende, Vorgabenende::Abgebrochen);
}
