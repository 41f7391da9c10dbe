/*
 * Checks how the text of SYSTEM.VQ is turned into a Konfiguration and how the printer presets are
 * put back into that text. Most tests stay in memory: they parse a literal over the defaults and
 * compare fields, or edit a text and compare the result byte for byte. Some feed the edited text
 * to the parser again, since a written file has to read back as the same settings. The last tests
 * go through the real file in a working directory and check the reasons reported when reading or
 * writing fails.
 */
#include "basis/konfiguration.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/texte.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {

// Parses over a freshly built Konfiguration, so a key that is absent or rejected shows up as its
// default.
Konfiguration Gelesen(std::string_view inhalt, bool monochrom = false) {
    Konfiguration k;
    KonfigurationAuswerten(k, inhalt, monochrom);
    return k;
}

}  // namespace

// --- reading ------------------------------------------------------------------

TEST(KonfigurationAuswerten, OhneZeilenBleibenDieVorgaben) {
    const Konfiguration k = Gelesen("");
    EXPECT_EQ(k.ZEILEN, 0);
    EXPECT_EQ(k.ZLZOLL, 6);
    EXPECT_EQ(k.WARTEN, 1);
    // These four numbers are also what the Firmst test falls back to, position by position.
    EXPECT_EQ(k.FIRMST, (std::array<std::int16_t, 4>{1, 9, 1, 1}));
    EXPECT_EQ(std::string({k.BSFRUE, k.BSSPAE, k.BSPUFF, k.DRFRUE, k.DRSPAE, k.DRPUFF, k.DRMEHR}), "*-.*-.+");
    EXPECT_EQ(k.AktuellesLand, "D");
    EXPECT_EQ(k.Darstellungsart, 5);
    EXPECT_EQ(std::string({k.DruckerArt, k.Papierformat, k.DruckerModus}), "000");
    EXPECT_EQ(k.EDITOR, "VQ-TEXT.EXE");
    EXPECT_EQ(k.Mausempfindlichkeit, 50);
    EXPECT_EQ(k.WarntonFrequenz, 1000);
    EXPECT_EQ(k.WarntonDauer, 200);
    EXPECT_TRUE(k.WarntonEin);
    EXPECT_FALSE(k.OptionenGesetzt);
    EXPECT_EQ(k.NETDIR, "");
    EXPECT_EQ(k.DEBUG, '0');
    // The palette depends on the screen flag even when no line sets it.
    EXPECT_EQ(Gelesen("", true).Farbpalette, MonochromFarbpalette);
}

TEST(KonfigurationAuswerten, Zahlen) {
    struct Fall {
        const char* zeile;
        std::int16_t erwartet;
    };
    // 42 stands before each line, so "unchanged" is visible.
    const Fall faelle[] = {
        {"ZEILEN=66", 66},    {"ZEILEN=66 bei DIN A4", 66},
        {"ZEILEN=1234", 123}, {"ZEILEN=-5", -5},
        {"ZEILEN= 66", 42},   {"ZEILEN=6x", 42},
        {"ZEILEN=", 42},      {"ZEILEN", 42},
        {"ZEILEN=+7", 7},     {"ZEILEN=-", 42},
        {"ZEILEN:12", 12},
    };
    // A blank after the digits ends the number, while a blank before them or a letter among them
    // rejects the line. Of 1234 the first three digits are kept, and a colon separates as well as
    // an equals sign does.
    for (const Fall& f : faelle) {
        Konfiguration k;
        k.ZEILEN = 42;
        KonfigurationAuswerten(k, f.zeile, false);
        EXPECT_EQ(k.ZEILEN, f.erwartet) << f.zeile;
    }
    const Konfiguration k = Gelesen("KRITAG=3\r\nWARTEN=2\r\nZLZOLL=8\r\n");
    EXPECT_EQ(k.KritischerPuffer, 3);
    EXPECT_EQ(k.WARTEN, 2);
    EXPECT_EQ(k.ZLZOLL, 8);
}

// The long key TEXTDATEIEN: only UTF-8 (any case, blanks after it) switches it on.
TEST(KonfigurationAuswerten, TextdateienInUtf8) {
    struct Fall {
        const char* inhalt;
        bool utf8;
    };
    const Fall faelle[] = {
        {"", false},
        {"TEXTDATEIEN=UTF-8\r\n", true},
        {"TEXTDATEIEN=utf-8  \n", true},
        {"TEXTDATEIEN=CP437\r\n", false},
        {"TEXTDATEIEN=UTF-8\r\nTEXTDATEIEN=\r\n", false},  // the last line wins
        {"TEXTDA=UTF-8\r\n", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Gelesen(f.inhalt).TextdateienUtf8, f.utf8) << f.inhalt;
}

// A value that is refused leaves the field as it was: the default 5 after FTPLAN=6, but the 7 of
// the earlier line after FTPLAN=x.
TEST(KonfigurationAuswerten, DarstellungsartNimmtNurFuenfOderSieben) {
    EXPECT_EQ(Gelesen("FTPLAN=6").Darstellungsart, 5);
    EXPECT_EQ(Gelesen("FTPLAN=7").Darstellungsart, 7);
    EXPECT_EQ(Gelesen("FTPLAN=7\r\nFTPLAN=x").Darstellungsart, 7);
}

// WOCHE=ISO (five letters, the value after the separator) switches the
// week labels of the chart print to ISO 8601 weeks; anything else keeps the rows.
TEST(KonfigurationAuswerten, WocheIsoOderZeilen) {
    EXPECT_FALSE(Gelesen("").IsoWochen);
    EXPECT_TRUE(Gelesen("WOCHE=ISO").IsoWochen);
    EXPECT_TRUE(Gelesen("WOCHE= iso ").IsoWochen);
    // The key may be padded before the separator, yet WOCHEN is another key, and ISO8601 fails
    // because the whole value is compared and not just its beginning.
    EXPECT_TRUE(Gelesen("WOCHE =ISO").IsoWochen);
    EXPECT_FALSE(Gelesen("WOCHE=ISO\r\nWOCHE=ZEILE").IsoWochen);
    EXPECT_FALSE(Gelesen("WOCHEN=ISO").IsoWochen);
    EXPECT_FALSE(Gelesen("WOCHE=ISO8601").IsoWochen);
}

// These keys take the one character in column 8, whatever stands before it. DEBUG has five
// letters, so it needs a second filler: in DEBUG==1 the 1 is in column 8, in DEBUG=1 it is in
// column 7 and the field becomes a blank. A six-letter key with one separator fits exactly.
TEST(KonfigurationAuswerten, ZeichenAusSpalteAcht) {
    EXPECT_EQ(Gelesen("DEBUG==1").DEBUG, '1');
    EXPECT_EQ(Gelesen("DEBUG=1").DEBUG, ' ');  // column 8 is empty
    const Konfiguration k = Gelesen("BSFRUE=#\r\nBSSPAE= \r\nDRSPAE=\r\nDRMEHR=xyz\r\nFTKALK=1");
    EXPECT_EQ(k.BSFRUE, '#');
    EXPECT_EQ(k.BSSPAE, ' ');
    EXPECT_EQ(k.DRSPAE, ' ');
    EXPECT_EQ(k.DRMEHR, 'x');
    EXPECT_EQ(k.FTKALK, '1');
}

// Each of the four positions is checked on its own and falls back to its own default. In 2,4,3,50
// the 4 becomes 9 and the 50 becomes 1, while 2 and 3 are kept; a fifth number is ignored.
TEST(KonfigurationAuswerten, Firmst) {
    EXPECT_EQ(Gelesen("FIRMST=2,4,3,50").FIRMST, (std::array<std::int16_t, 4>{2, 9, 3, 1}));
    EXPECT_EQ(Gelesen("FIRMST=9,5,5,40").FIRMST, (std::array<std::int16_t, 4>{9, 5, 5, 40}));
    EXPECT_EQ(Gelesen("FIRMST=x,7").FIRMST, (std::array<std::int16_t, 4>{1, 7, 1, 1}));
    EXPECT_EQ(Gelesen("FIRMST=3,6,2,1,9").FIRMST, (std::array<std::int16_t, 4>{3, 6, 2, 1}));
}

TEST(KonfigurationAuswerten, Verzeichnisse) {
    const std::string lang80(80, 'A');
    const std::string lang79(79, 'B');
    struct Fall {
        std::string wert, erwartet;
    };
    const Fall faelle[] = {
        {"C:\\DATEN", "C:\\DATEN\\"},
        {"C:", "C:"},
        {"", ""},  // the current directory
        {"   ", ""},
        {"D:\\PLAN\\   ", "D:\\PLAN\\"},
        {"NETZ", "NETZ\\"},
        {lang79, lang79 + "\\"},
        {lang80, lang80},
        {lang80 + "XYZ", lang80},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Gelesen("NETDIR=" + f.wert).NETDIR, f.erwartet) << f.wert;
    const Konfiguration k = Gelesen("KALDIR=K\r\nASTDIR=A\r\nDRUDIR=D\r\nSTDDIR=S\r\nBAUDIR=B\r\nLVDDIR=L\r\n");
    // Every directory has a different letter, so a key that filled the wrong field would change
    // the joined string.
    EXPECT_EQ(k.KALDIR + k.ASTDIR + k.DRUDIR + k.STDDIR + k.BAUDIR + k.LVDDIR, "K\\A\\D\\S\\B\\L\\");
}

TEST(KonfigurationAuswerten, TexteUndLand) {
    EXPECT_EQ(Gelesen("FTLAND=NRW").AktuellesLand, "NRW");
    EXPECT_EQ(Gelesen("FTLAND=CH").AktuellesLand, "CH");
    // The country is cut to three characters, the width of the longest codes.
    EXPECT_EQ(Gelesen("FTLAND=BAYERN").AktuellesLand, "BAY");
    EXPECT_EQ(Gelesen("FTLAND=A    ").AktuellesLand, "A");
    // Trailing blanks go, but blanks inside a value stay, which a print command with options
    // needs. Long texts end at 80 characters.
    const Konfiguration k =
        Gelesen("EDITOR=EDIT.COM   \r\nFTPROG=" + std::string(100, 'P') + "\r\nDRPORT=|lp -o raw  ");
    EXPECT_EQ(k.EDITOR, "EDIT.COM");
    EXPECT_EQ(k.FTPROG, std::string(80, 'P'));
    EXPECT_EQ(k.DRPORT, "|lp -o raw");
}

TEST(KonfigurationAuswerten, DruckvorgabenUndVariante) {
    struct Fall {
        const char* zeile;
        const char* vorgaben;  // kind, paper, mode
        std::uint8_t variante;
    };
    // For kinds 1 and 2 the mode decides, not the kind: 1 gives the Epson variant, another mode
    // the Proprinter. For kind 3 mode 3 gives the LaserJet II and the other modes here the III.
    // Positions missing from the line count as 0, so DRUCK1=1 reads as 100.
    const Fall faelle[] = {
        {"DRUCK1=121", "121", VarianteEpsonFx},     {"DRUCK1=112", "112", VarianteProprinter},
        {"DRUCK1=211", "211", VarianteEpsonFx},     {"DRUCK1=222", "222", VarianteProprinter},
        {"DRUCK1=303", "303", VarianteLaserjetII},  {"DRUCK1=304", "304", VarianteLaserjetIII},
        {"DRUCK1=301", "301", VarianteLaserjetIII}, {"DRUCK1=420", "420", VarianteDiablo},
        {"DRUCK1=1", "100", VarianteProprinter},
    };
    for (const Fall& f : faelle) {
        const Konfiguration k = Gelesen(f.zeile);
        EXPECT_EQ(std::string({k.DruckerArt, k.Papierformat, k.DruckerModus}), f.vorgaben) << f.zeile;
        EXPECT_EQ(k.Druckervariante, f.variante) << f.zeile;
    }
    // Output into a file keeps the variant of before.
    EXPECT_EQ(Gelesen("DRUCK1=304\r\nDRUCK1=000").Druckervariante, VarianteLaserjetIII);
    EXPECT_FALSE(Gelesen("DRUCK1=303").LaserDrucker);  // only the confirmed dialog sets it
}

// Both keys fill the one field LINKRD, so the order of the lines decides. DruckvorgabenEinsetzen
// depends on this when it adds its own margin line behind an older DRPOS1.
TEST(KonfigurationAuswerten, DerLetzteRandEintragGewinnt) {
    EXPECT_EQ(Gelesen("LINKRD=5\r\nDRPOS1=9\r\n").LINKRD, 9);
    EXPECT_EQ(Gelesen("DRPOS1=9\r\nLINKRD=5\r\n").LINKRD, 5);
}

TEST(KonfigurationAuswerten, Optionszeile) {
    //                        8    14   20   26 28
    const Konfiguration k = Gelesen("OPTION=   60  2000   300 0     2");
    // The numbers stand right-aligned in five columns each, from 8, 14, 20 and 28, with the tone
    // switch alone in column 26. OptionenGesetzt becomes true only when the whole line was good.
    EXPECT_EQ(k.Mausempfindlichkeit, 60);
    EXPECT_EQ(k.WarntonFrequenz, 2000);
    EXPECT_EQ(k.WarntonDauer, 300);
    EXPECT_FALSE(k.WarntonEin);
    EXPECT_EQ(k.Farbpalette, 2);
    EXPECT_TRUE(k.OptionenGesetzt);

    // On a monochrome screen the palette of the line is overruled.
    EXPECT_EQ(Gelesen("OPTION=   60  2000   300 0     2", true).Farbpalette, MonochromFarbpalette);

    // Here the 300 begins in column 20 and leaves blanks behind it, which this field refuses.
    // Reading stops there: sensitivity and frequency are already taken over, duration and palette
    // keep their defaults.
    const Konfiguration links = Gelesen("OPTION=   60  2000 300   1     2");
    EXPECT_EQ(links.Mausempfindlichkeit, 60);
    EXPECT_EQ(links.WarntonFrequenz, 2000);
    EXPECT_EQ(links.WarntonDauer, 200);
    EXPECT_TRUE(links.WarntonEin);
    EXPECT_EQ(links.Farbpalette, StandardFarbpalette);
    EXPECT_FALSE(links.OptionenGesetzt);

    // A tone switch other than 0 or 1 stops the reading in the same way, after the duration was
    // accepted.
    const Konfiguration ton = Gelesen("OPTION=   60  2000   300 2     2");
    EXPECT_EQ(ton.WarntonDauer, 300);
    EXPECT_TRUE(ton.WarntonEin);
    EXPECT_FALSE(ton.OptionenGesetzt);

    // A line that ends before the palette keeps what was read, but does not count as set.
    const Konfiguration kurz = Gelesen("OPTION=   60  2000   300 0");
    EXPECT_FALSE(kurz.WarntonEin);
    EXPECT_EQ(kurz.Farbpalette, StandardFarbpalette);
    EXPECT_FALSE(kurz.OptionenGesetzt);
}

TEST(KonfigurationAuswerten, ZeilenformenUndReihenfolge) {
    // LF alone ends a line too; lines after the end marker count; unknown
    // keys and company lines are passed over; a Ctrl-Z ends the text.
    const Konfiguration k =
        Gelesen("FIRMA1=ZEILEN=9\nXYZABC=1\r\nZEILEN=10\nENDEVQ\r\nZEILEN=20\r\nKRITAG=4\x1AKRITAG=7\r\n");
    // The ZEILEN=9 inside the company line is part of its text and not a key. Of the real lines
    // the last one wins, even behind ENDEVQ, and the KRITAG=7 behind the Ctrl-Z is not seen.
    EXPECT_EQ(k.ZEILEN, 20);
    EXPECT_EQ(k.KritischerPuffer, 4);
}

// The third argument is the variant so far. It comes back only for kind 0, output into a file,
// which says nothing about a printer.
TEST(Druckervariante, KindUndModus) {
    EXPECT_EQ(DruckervarianteAbleiten('2', '2', 9), VarianteProprinter);
    EXPECT_EQ(DruckervarianteAbleiten('1', '3', 9), VarianteProprinter);
    EXPECT_EQ(DruckervarianteAbleiten('3', ModusLaserjetII, 9), VarianteLaserjetII);
    EXPECT_EQ(DruckervarianteAbleiten('3', ModusLaserjetIII, 9), VarianteLaserjetIII);
    EXPECT_EQ(DruckervarianteAbleiten('4', '7', 9), VarianteDiablo);
    EXPECT_EQ(DruckervarianteAbleiten('0', '1', 9), 9);
}

// --- company lines ------------------------------------------------------------

TEST(Firmenzeilen, NurDieFuehrendenZeilen) {
    // Collecting stops at the first line that is no company line, so FIRMA3 is lost behind NETDIR.
    // Unlike the other texts, these keep their trailing blanks.
    EXPECT_EQ(FirmenzeilenAuswerten("FIRMA1=Muster GmbH\r\nFIRMA2=Hauptstr. 1  \r\nNETDIR=X\r\nFIRMA3=Z\r\n"),
              (std::vector<std::string>{"Muster GmbH", "Hauptstr. 1  "}));
    EXPECT_TRUE(FirmenzeilenAuswerten("NETDIR=X\r\nFIRMA1=Y\r\n").empty());
    // A company line without a value still yields an entry, so the count of lines is kept.
    EXPECT_EQ(FirmenzeilenAuswerten("FIRMA1\r\nFIRMA9=\r\n"), (std::vector<std::string>{"", ""}));
    const auto lang = FirmenzeilenAuswerten("FIRMA1=" + std::string(300, 'x'));
    ASSERT_EQ(lang.size(), 1u);
    // The line is cut to 255 characters with its key, and FIRMA1= takes 7 of them, which leaves
    // 248.
    EXPECT_EQ(lang[0].size(), 255u - 7u);
}

// --- writing the printer presets ----------------------------------------------

namespace {
// Takes kind, paper and mode from one string, which must hold at least three characters.
Konfiguration Vorgaben(const char* drei, std::int16_t rand) {
    Konfiguration k;
    k.DruckerArt = drei[0];
    k.Papierformat = drei[1];
    k.DruckerModus = drei[2];
    k.LINKRD = rand;
    return k;
}
}  // namespace

TEST(DruckvorgabenEinsetzen, ZeilenWandernVorDieEndemarke) {
    const std::string alt =
        "FIRMA1=Muster\r\nDRUCK1=000\r\nLINKRD=5\r\nNETDIR=NETZ\r\nDRPOS1=3\r\nENDEVQ\r\nZEILEN=9\r\n";
    const std::string neu = DruckvorgabenEinsetzen(alt, Vorgaben("121", 7));
    // The old DRUCK1 and LINKRD lines are removed and the new ones go in right before the end
    // marker, in this order. The marker ends the result: ZEILEN=9 behind it is dropped, and so is
    // its own line end.
    EXPECT_EQ(neu, "FIRMA1=Muster\r\nNETDIR=NETZ\r\nDRPOS1=3\r\nDRUCK1=121\r\nLINKRD=7\r\nENDEVQ");
    // The new LINKRD line follows the DRPOS1 line and wins.
    EXPECT_EQ(Gelesen(neu).LINKRD, 7);
}

TEST(DruckvorgabenEinsetzen, RandNullEntferntJedeRandzeile) {
    const std::string neu =
        DruckvorgabenEinsetzen("LINKRD=5\r\nKRITAG=1\nLINKRD=6\r\nENDEVQ Ende der Datei", Vorgaben("420", 0));
    // A margin of 0 needs no line, because it is what a missing one means. Text behind ENDEVQ on
    // the same line survives, and the single LF after KRITAG=1 comes out as CR LF like the rest.
    EXPECT_EQ(neu, "KRITAG=1\r\nDRUCK1=420\r\nENDEVQ Ende der Datei");
}

TEST(DruckvorgabenEinsetzen, RandNullGiltAuchNebenEinerDrpos1Zeile) {
    // The DRPOS1 line stays, and a margin of 0 must not give way to it.
    const std::string neu = DruckvorgabenEinsetzen("DRPOS1=4\r\nLINKRD=6\r\nENDEVQ", Vorgaben("420", 0));
    EXPECT_EQ(neu, "DRPOS1=4\r\nDRUCK1=420\r\nLINKRD=0\r\nENDEVQ");
    EXPECT_EQ(Gelesen(neu).LINKRD, 0);
}

// Without a marker the new lines are appended and end with a line end of their own. The company
// line is copied in full length; the limit of 255 applies to reading only.
TEST(DruckvorgabenEinsetzen, OhneEndemarkeGehtNichtsVerloren) {
    const std::string lang = "FIRMA1=" + std::string(300, 'x');
    const std::string neu = DruckvorgabenEinsetzen(lang + "\r\nKRITAG=1", Vorgaben("303", 12));
    EXPECT_EQ(neu, lang + "\r\nKRITAG=1\r\nDRUCK1=303\r\nLINKRD=12\r\n");
    EXPECT_EQ(DruckvorgabenEinsetzen("", Vorgaben("000", 0)), "DRUCK1=000\r\n");
}

// The same settings written by an editor of today (UTF-8, LF) and of old
// (code page 437, CR LF) read alike.
TEST(KonfigurationAuswerten, Utf8UndCodepage437) {
    const std::string utf8 =
        "FIRMA1=Müller & Söhne GmbH\nFIRMA2=Straße 1 – Köln\nKALDIR=Kalender für 2026\nFTLAND=Ö\nENDEVQ\n";
    // A plain hyphen replaces the dash here, because code page 437 has no dash to convert it to.
    const std::string cp437 = Utf8ZuCp437(
        "FIRMA1=Müller & Söhne GmbH\r\nFIRMA2=Straße 1 - Köln\r\n"
        "KALDIR=Kalender für 2026\r\nFTLAND=Ö\r\nENDEVQ");
    // The third text is the first one with a byte order mark, which must not become part of the
    // first key.
    for (const std::string& text : {utf8, cp437, "\xEF\xBB\xBF" + utf8}) {
        const Konfiguration k = Gelesen(text);
        EXPECT_EQ(k.KALDIR, std::string("Kalender für 2026\\"_cp)) << text;
        EXPECT_EQ(k.AktuellesLand, std::string("Ö"_cp));
        const std::vector<std::string> firma = FirmenzeilenAuswerten(text);
        ASSERT_EQ(firma.size(), 2u);
        // Only the first company line is compared in the loop; the second differs between the
        // texts by its hyphen or dash.
        EXPECT_EQ(firma[0], std::string("Müller & Söhne GmbH"_cp));
    }
    // A character the code page lacks ("–") is read as "?".
    EXPECT_EQ(FirmenzeilenAuswerten(utf8)[1], std::string("Straße 1 ? Köln"_cp));
    // Bytes that are no UTF-8 are code page 437, even beside a UTF-8 look-alike.
    EXPECT_EQ(Gelesen("KALDIR=K\x84l\xC3\xA4\r\n").KALDIR, std::string("Käl├ñ\\"_cp));
}

TEST(KonfigurationAuswerten, SteuerzeichenInDruck1SindKeinCode) {
    EXPECT_EQ(Gelesen("DRUCK1=\x84 2\n").DruckerArt, '0') << "no code beyond ASCII";
    EXPECT_EQ(Gelesen("DRUCK1=\x84 2\n").Papierformat, '0') << "a blank is none";
    // A CR that is not followed by LF does not end the line, so tab and CR stand in the places of
    // paper and mode, and both fall back to 0.
    const Konfiguration k = Gelesen("DRUCK1=1\t\rX\n");
    EXPECT_EQ(k.DruckerArt, '1');
    EXPECT_EQ(k.Papierformat, '0');
    EXPECT_EQ(k.DruckerModus, '0');
    // Written back and read again, in either line end, the same codes.
    for (const char* alt : {"DRUCK1=000\n", "DRUCK1=000\r\n"}) {
        // Control characters written back raw could break the line, so the round trip must give
        // the cleaned codes 100.
        const Konfiguration wieder = Gelesen(DruckvorgabenEinsetzen(alt, k));
        EXPECT_EQ(std::string({wieder.DruckerArt, wieder.Papierformat, wieder.DruckerModus}), "100") << alt;
    }
}

TEST(DruckvorgabenEinsetzen, DateiBehaeltKodierungUndZeilenenden) {
    struct Fall {
        std::string alt, neu;
    };
    const std::string umlaute = "FIRMA1=Müller – Straße\n";  // UTF-8
    // The literal is split because the e would otherwise be read as another hex digit of the
    // escape.
    const std::string alt437 =
        "FIRMA1=M\x81ller Stra\xE1"
        "e\r\n";  // code page 437
    const std::vector<Fall> faelle = {
        {umlaute + "DRUCK1=000\nNETDIR=NETZ\nENDEVQ\n", umlaute + "NETDIR=NETZ\nDRUCK1=121\nLINKRD=4\nENDEVQ"},
        {alt437 + "DRUCK1=000\r\nENDEVQ", alt437 + "DRUCK1=121\r\nLINKRD=4\r\nENDEVQ"},
        {"\xEF\xBB\xBF"
         "DRUCK1=000\nENDEVQ",
         "\xEF\xBB\xBF"
         "DRUCK1=121\nLINKRD=4\nENDEVQ"},
    };
    // The new lines take over the line end the file already uses, and the bytes of the other
    // lines, byte order mark included, are not converted.
    for (const Fall& f : faelle) EXPECT_EQ(DruckvorgabenEinsetzen(f.alt, Vorgaben("121", 4)), f.neu) << f.alt;
}

// --- without a screen -----------------------------------------------------------

TEST(KonfigurationEinlesen, FehlendeDateiGibtDenGrundMitDemWegZumArbeitsbereich) {
    test::Arbeitsverzeichnis dir;
    Konfiguration konf;
    std::string grund;
    EXPECT_FALSE(KonfigurationEinlesen(konf, false, grund));
    EXPECT_EQ(grund, "Datei SYSTEM.VQ nicht gefunden (gesucht in " + AktuellesVerzeichnis() +
                         ")\nEinen Arbeitsbereich mit SYSTEM.VQ legt \"vq-arbeitsbereich VERZEICHNIS\" an.");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "KALDIR=KAL\r\nOPTION=   60  2000   300 0     2\r\nENDEVQ";
    ASSERT_TRUE(KonfigurationEinlesen(konf, true, grund));
    EXPECT_EQ(konf.KALDIR, "KAL\\");
    EXPECT_EQ(konf.Farbpalette, MonochromFarbpalette);
}

TEST(DruckvorgabenSchreiben, StandOhneDateiUndNachDemSchreiben) {
    test::Arbeitsverzeichnis dir;
    Konfiguration konf;
    konf.DruckerArt = '1';
    std::string grund;
    EXPECT_EQ(DruckvorgabenSchreiben(konf, grund), Druckvorgabenstand::DateiFehlt);
    EXPECT_EQ(grund, KonfigurationFehlt);
    std::ofstream("SYSTEM.VQ", std::ios::binary) << "DRUCK1=000\r\nENDEVQ";
    // Emptied first, so that the check below shows a successful write adds no reason.
    grund.clear();
    EXPECT_EQ(DruckvorgabenSchreiben(konf, grund), Druckvorgabenstand::Gespeichert);
    EXPECT_EQ(grund, "");
    std::string inhalt;
    ASSERT_TRUE(DateiLesen("SYSTEM.VQ", inhalt));
    EXPECT_EQ(inhalt, "DRUCK1=100\r\nENDEVQ");
    std::filesystem::create_directory("SYSTEM.NEU");  // SYSTEM.NEU cannot become a file
    EXPECT_EQ(DruckvorgabenSchreiben(konf, grund), Druckvorgabenstand::Fehlgeschlagen);
    // Only the start of the message is compared, not the cause that follows it.
    EXPECT_EQ(grund.rfind("Datei SYSTEM.VQ nicht gespeichert: ", 0), 0u) << grund;
}
