/*
 * Drives the field editor Eingabefeld with scripted keys and checks the text it hands back, its
 * exit code and the cells left on the screen. Feldlauf holds one headless program: Vorbereiten
 * writes the starting text and sets the cursor, Laufen runs the editor to its end, and the small
 * readers give text, field and status line. The keys must be queued before Laufen, because the
 * editor takes them from the script while it runs. A large table covers kinds, start codes and
 * exit keys; the single tests after it cover date errors, cursor and colours, windows, the final
 * redisplay and the clock in the header line.
 */
#include "gemeinsam/eingabefeld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

// The field of every case: window column 10, row 5.
constexpr int FeldX = 10, FeldY = 5;

// One headless program with a field written at (FeldX, FeldY) as a caller
// would write it before the call.
// The start codes by their numbers (10, 11, 19; any other a normal start).
Feldstart StartAusCode(std::int16_t code) {
    switch (code) {
        // The cursor starts on the last character, not behind it: "Hallo" with "!" typed becomes
        // "Hall!". An empty field starts as usual.
        case 10: return Feldstart::AmEnde;
        // The text already in the field counts as typed. In a real number its point therefore
        // stays a point: moving right over "1.5" and pressing Enter gives "15.", while a normal
        // start turns the point into the decimal comma and gives "1.5".
        case 11: return Feldstart::AllesGetippt;
        // Enter on the first position empties the field instead of keeping what stands there:
        // "Hallo" becomes an empty text, while a normal start returns it padded to the width. For
        // the key reader F the same key gives code 13 instead of 0.
        case 19: return Feldstart::LeerMoeglich;
        default: return Feldstart::Normal;
    }
}

struct Feldlauf {
    KopflosePlattform k;
    // Bound to k.p, so k has to be declared first.
    Bildschirm b{k.p};
    // Held in CP437, where each character is one byte and so one cell of the field. The tables are
    // written in UTF-8; Vorbereiten and Text() convert on the way in and out.
    std::string text;
    Feldstart start = Feldstart::Normal;
    std::int16_t status = 0;  // the exit code's number

    void Vorbereiten(std::string_view utf8, std::int16_t startcode) {
        text = Utf8ZuCp437(utf8);
        start = StartAusCode(startcode);
        GeheZu(b, FeldX, FeldY);
        Schreibe(b, text);
        // Eingabefeld gets no position and takes the cursor's place as the field's first cell.
        // Without this step the field would begin behind the text just written.
        GeheZu(b, FeldX, FeldY);
    }
    // Laufen may be called only after Vorbereiten, which sets text, start code and cursor.
    // Feldcode turns the editor's result into the number that the tables compare.
    void Laufen(int breite, Feldart art) { status = Feldcode(Eingabefeld(b, text, breite, art, start)); }
    std::string Text() const { return Cp437ZuUtf8(text); }
    std::string Feld(int breite) const { return ZeileText(k.p.video, FeldY, FeldX, breite); }
    std::string Statuszeile() const { return OhneEndLeerzeichen(ZeileText(k.p.video, 25)); }
};

// Builds a key from a raw scan code and character, for pairs the tests spell out themselves, such
// as a cursor key's scan code carrying a digit.
Taste T(std::uint8_t scan, char zeichen) { return {scan, static_cast<std::uint8_t>(zeichen)}; }

struct Fall {
    const char* name;
    const char* text;  // UTF-8, written into the field before the call
    int breite;
    // A plain letter instead of a Feldart, so that a row can also pass one like 'X', which is
    // expected to act as 'S'.
    char art;
    std::int16_t start;
    // Only fills the key script; the keys take effect when the editor runs.
    std::function<void(Kopflos&)> tasten;
    // Enter behind typed text cuts at the cursor and drops the rest, whereas a function key or Esc
    // hands back the full width with its blanks: "12-" in a whole-number field gives "-12" with
    // Enter but "-12 " with F1.
    const char* ergebnis;  // text after the call
    // 0 is a normal end by Enter, Tab or running past the last cell, 9 is Esc or Shift-Tab, and 10
    // is Backspace on the first position. F1 gives 101, with Shift 1101, with Ctrl 2101, with Alt
    // 3101. Cursor and page keys lie above 200, such as 208 for up and 202 for down. The key
    // reader F differs in places: Tab gives 100 there.
    std::int16_t code;
    // Checked apart from the text because the two can differ. A starting text of "abcdef" in a
    // field of width 3 is emptied in the result while "abc" stays on the screen, and kind 'g'
    // shows nothing until Enter ends the field.
    const char* feld;  // the field's cells after the call
};

// GoogleTest finds this function through the argument's namespace and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class EingabefeldFall : public ::testing::TestWithParam<Fall> {};

// Dates are the least obvious rows. A two-digit year ends the field by itself and is completed
// around 50: 49 becomes 2049 and 50 becomes 1950. Years beginning with 19, 20 or 00 wait for all
// four digits, so 1.2.2001 is not cut short at 20. One-digit days and months get a leading zero
// when the point is typed.
TEST_P(EingabefeldFall, TextCodeUndBildschirm) {
    const Fall& f = GetParam();
    Feldlauf l;
    f.tasten(l.k.kopflos);
    l.Vorbereiten(f.text, f.start);
    l.Laufen(f.breite, static_cast<Feldart>(f.art));  // the kind by its letter
    EXPECT_EQ(l.Text(), f.ergebnis);
    EXPECT_EQ(l.status, f.code);
    EXPECT_EQ(l.Feld(f.breite), f.feld);
    // Together with SkriptLeer, which is thrown when keys run out, this pins down the very key
    // that ends the field. "1.500" in a field of width 5 has no Enter in its row because the fifth
    // character ends it.
    EXPECT_EQ(l.k.kopflos.Uebrig(), 0u) << "the call ended before the last key";
}

using K = Kopflos;
namespace t = tasten;

// Edge cases of the editor, exit codes, kinds and start codes.
const Fall faelle[] = {
    // Whole numbers: the sign goes to the front, blanks and points go on exit.
    {"I_MinusNachVorn", "", 4, 'I', 0, [](K& k) { k.Tippen("12-\r"); }, "-12", 0, "-12 "},
    {"I_MinusSchonAufDemSchirm", "", 4, 'I', 0, [](K& k) { k.Tippen("12-").Drueck(t::F(1)); }, "-12 ", 101, "-12 "},
    {"I_PlusNachVorn", "", 3, 'I', 0, [](K& k) { k.Tippen("5+\r"); }, "+5", 0, "+5 "},
    {"I_TausenderpunktGetippt", "", 5, 'I', 0, [](K& k) { k.Tippen("1.500"); }, "1500", 0, "1500 "},
    {"I_TausenderpunktVorhandenMitTab", "1.500", 5, 'I', 0, [](K& k) { k.Drueck(t::Tab); }, "1500", 0, "1500 "},
    {"I_BuchstabenUnbeachtet", "", 4, 'I', 0, [](K& k) { k.Tippen("1a2,\r"); }, "12", 0, "12  "},
    {"I_RechtsHaengtNichtsSichtbaresAn", "", 4, 'I', 0, [](K& k) { k.Tippen("12").Drueck(t::Rechts).Tippen("\r"); }, "12", 0, "12  "},
    // Real numbers: one decimal comma, which becomes the point.
    {"R_KommaWirdPunkt", "", 5, 'R', 0, [](K& k) { k.Tippen("3,5\r"); }, "3.5", 0, "3.5  "},
    {"R_OhneKommaPunktAngehaengt", "", 5, 'R', 0, [](K& k) { k.Tippen("12\r"); }, "12.", 0, "12.  "},
    {"R_PunktGetipptWirdKomma", "", 5, 'R', 0, [](K& k) { k.Tippen("3.5\r"); }, "3.5", 0, "3.5  "},
    {"R_NeuesKommaMachtAltesZumPunkt", "", 8, 'R', 0, [](K& k) { k.Tippen("1,234,5\r"); }, "1234.5", 0, "1234.5  "},
    {"R_KommaUmwandlungAufDemSchirm", "", 8, 'R', 0, [](K& k) { k.Tippen("1,2,").Drueck(t::F(2)); }, "1.2,    ", 102, "1.2,    "},
    {"R_MinusNachVorn", "", 5, 'R', 0, [](K& k) { k.Tippen("12-\r"); }, "-12.", 0, "-12. "},
    {"R_KeinLeerzeichen", "", 5, 'R', 0, [](K& k) { k.Tippen("1 2\r"); }, "12.", 0, "12.  "},
    {"R_TabMachtLetztenPunktZumKomma", "12.5", 6, 'R', 0, [](K& k) { k.Drueck(t::Tab); }, "12.5", 0, "12.5  "},
    {"R_RechtsUeberPunktMachtKomma", "1.5", 4, 'R', 0,
     [](K& k) { k.Drueck(t::Rechts, 3).Tippen("\r"); }, "1.5", 0, "1.5 "},
    // Start code 11: the point lies inside the typed part and stays a point.
    {"R_Start11PunktImGetipptenTeil", "1.5", 4, 'R', 11,
     [](K& k) { k.Drueck(t::Rechts, 3).Tippen("\r"); }, "15.", 0, "15. "},
    // A point on the last typed position counts as at the typed part's end.
    {"R_RechtsAmEndeDesGetipptenTeils", "12.", 5, 'R', 11,
     [](K& k) { k.Drueck(t::Rechts, 3).Tippen("5\r"); }, "12.5", 0, "12.5 "},
    // Dates.
    {"D_KurzGetipptWirdVoll", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.95"); }, "01.02.1995", 0, "01.02.1995"},
    {"D_EnterOhneTippenGibtLeer", "", 10, 'D', 19, [](K& k) { k.Tippen("\r"); }, "", 0, "          "},
    {"D_EnterOhneStart19GibtAnzeigeform", "", 10, 'D', 0, [](K& k) { k.Tippen("\r"); }, "  .  .    ", 0, "          "},
    {"D_ZiffernUeberspringenDiePunkte", "", 10, 'D', 19, [](K& k) { k.Tippen("01021995"); }, "01.02.1995", 0, "01.02.1995"},
    {"D_JahrUnter50Wird20", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.05"); }, "01.02.2005", 0, "01.02.2005"},
    {"D_Jahr49Wird20", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.49"); }, "01.02.2049", 0, "01.02.2049"},
    {"D_Jahr50Wird19", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.50"); }, "01.02.1950", 0, "01.02.1950"},
    {"D_Jahr19BleibtVierstellig", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.1996"); }, "01.02.1996", 0, "01.02.1996"},
    {"D_Jahr20BleibtVierstellig", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.2001"); }, "01.02.2001", 0, "01.02.2001"},
    {"D_Jahr00BleibtWieGetippt", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.0012"); }, "01.02.0012", 0, "01.02.0012"},
    {"D_NurZiffernUndPunkte", "", 10, 'D', 19, [](K& k) { k.Tippen("a1-.x2.+1996"); }, "01.02.1996", 0, "01.02.1996"},
    {"D_PunktAmTagesanfangUnbeachtet", "", 10, 'D', 19, [](K& k) { k.Tippen(".12.03.1996"); }, "12.03.1996", 0, "12.03.1996"},
    {"D_29Februar1996Gilt", "29.02.1996", 10, 'D', 0, [](K& k) { k.Drueck(t::Tab); }, "29.02.1996", 0, "29.02.1996"},
    {"D_Tag0Monat0Gilt", "", 10, 'D', 0, [](K& k) { k.Drueck(t::Tab); }, "00.00.0000", 0, "00.00.0000"},
    {"D_LueckenWerdenNullen", "", 10, 'D', 19, [](K& k) { k.Tippen("1.2.1").Drueck(t::Rechts).Tippen("95"); }, "01.02.1095", 0, "01.02.1095"},
    {"D_KurzesDatumOhnePunkte", "", 8, 'D', 19, [](K& k) { k.Tippen("1.2.95"); }, "010295", 0, "01.02.95"},
    // A point as third character on entry makes it a full date, whatever the width.
    {"D_PunktAnDritterStelleIstVollesDatum", "01.02.95", 8, 'D', 0, [](K& k) { k.Drueck(t::Tab); }, "01.02.95", 0, "01.02.95"},
    {"D_EscPrueftNicht", "31.04.1996", 10, 'D', 0, [](K& k) { k.Drueck(t::Esc); }, "31.04.1996", 9, "31.04.1996"},
    {"D_CursorHochPrueftNicht", "", 10, 'D', 19, [](K& k) { k.Tippen("3").Drueck(t::Hoch); }, "3 .  .    ", 208, "3         "},
    // Key reader.
    {"F_BildHochSofort", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::BildHoch); }, " ", 209, " "},
    {"F_ZeichenGibtNull", " ", 1, 'F', 0, [](K& k) { k.Tippen("x"); }, "x", 0, "x"},
    {"F_RechtsGibt206", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Rechts); }, " ", 206, " "},
    {"F_LinksGibt204", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Links); }, " ", 204, " "},
    // Past the first position Left moves back, sets 204 and reading goes on.
    {"F_LinksSpaeterGibt204UndLiestWeiter", "  ", 2, 'F', 0, [](K& k) { k.Tippen("a").Drueck(t::Links).Tippen("bc"); }, "bc", 204, "bc"},
    {"F_Pos1Gibt207", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Pos1).Tippen("a"); }, "a", 207, "a"},
    {"F_EinfgGibt200", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Einfg).Tippen("a"); }, "a", 200, "a"},
    {"F_TabGibt100", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Tab); }, " ", 100, " "},
    {"F_ShiftTabGibt9", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::ShiftTab); }, " ", 9, " "},
    {"F_EnterGibt13", "", 2, 'F', 0, [](K& k) { k.Tippen("a\r"); }, "a ", 13, "  "},
    {"F_EnterAmAnfangGibtNull", " ", 1, 'F', 0, [](K& k) { k.Tippen("\r"); }, " ", 0, " "},
    {"F_EnterAmAnfangMitStart19Gibt13", " ", 1, 'F', 19, [](K& k) { k.Tippen("\r"); }, " ", 13, " "},
    {"F_KeinEcho", "", 3, 'F', 0, [](K& k) { k.Tippen("ab").Drueck(t::Esc); }, "ab ", 9, "ab "},
    // Leaving the field.
    {"RueckschrittAmAnfang", "abc", 5, 'S', 0, [](K& k) { k.Drueck(t::Ruecktaste); }, "abc  ", 10, "abc  "},
    {"LinksAmAnfang", "abc", 5, 'S', 0, [](K& k) { k.Drueck(t::Links); }, "abc  ", 204, "abc  "},
    {"EscBehaeltText", "abc", 5, 'S', 0, [](K& k) { k.Tippen("x").Drueck(t::Esc); }, "xbc  ", 9, "xbc  "},
    {"ShiftTab", "abc", 5, 'S', 0, [](K& k) { k.Drueck(t::ShiftTab); }, "abc  ", 9, "abc  "},
    {"TabBehaeltGanzenText", "abc", 5, 'S', 0, [](K& k) { k.Drueck(t::Tab); }, "abc  ", 0, "abc  "},
    {"UeberDasEndeGelaufen", "", 3, 'S', 0, [](K& k) { k.Tippen("abc"); }, "abc", 0, "abc"},
    {"EnterSchneidetAmCursor", "", 5, 'S', 0, [](K& k) { k.Tippen("abc").Drueck(t::Pos1).Tippen("X\r"); }, "X", 0, "X    "},
    {"EnterAmAnfangBehaeltText", "Hallo", 8, 'S', 0, [](K& k) { k.Tippen("\r"); }, "Hallo   ", 0, "Hallo   "},
    {"EnterAmAnfangMitStart19Leert", "Hallo", 8, 'S', 19, [](K& k) { k.Tippen("\r"); }, "", 0, "        "},
    {"ZuLangerTextWirdGeleert", "abcdef", 3, 'S', 0, [](K& k) { k.Tippen("\r"); }, "   ", 0, "abc"},
    {"Runter", "ab", 5, 'S', 0, [](K& k) { k.Tippen("x").Drueck(t::Runter); }, "xb   ", 202, "xb   "},
    {"StrgY", "", 3, 'S', 0, [](K& k) { k.Drueck(t::Strg('Y')); }, "   ", 202, "   "},
    {"Hoch", "", 3, 'S', 0, [](K& k) { k.Drueck(t::Hoch); }, "   ", 208, "   "},
    {"StrgW", "", 3, 'S', 0, [](K& k) { k.Drueck(t::Strg('W')); }, "   ", 208, "   "},
    {"BildHoch", "", 3, 'S', 0, [](K& k) { k.Drueck(t::BildHoch); }, "   ", 209, "   "},
    {"StrgR", "", 3, 'S', 0, [](K& k) { k.Drueck(t::Strg('R')); }, "   ", 209, "   "},
    {"BildRunter", "", 3, 'S', 0, [](K& k) { k.Drueck(t::BildRunter); }, "   ", 203, "   "},
    {"StrgC", "", 3, 'S', 0, [](K& k) { k.Drueck(t::Strg('C')); }, "   ", 203, "   "},
    {"Scancode56", "", 3, 'S', 0, [](K& k) { k.Drueck(T(56, 0)); }, "   ", 4110, "   "},
    {"F1", "", 3, 'S', 0, [](K& k) { k.Drueck(t::F(1)); }, "   ", 101, "   "},
    {"F10", "", 3, 'S', 0, [](K& k) { k.Drueck(t::F(10)); }, "   ", 110, "   "},
    {"ShiftF1", "", 3, 'S', 0, [](K& k) { k.Drueck(t::ShiftF(1)); }, "   ", 1101, "   "},
    {"ShiftF10", "", 3, 'S', 0, [](K& k) { k.Drueck(t::ShiftF(10)); }, "   ", 1110, "   "},
    {"StrgF1", "", 3, 'S', 0, [](K& k) { k.Drueck(t::StrgF(1)); }, "   ", 2101, "   "},
    {"StrgF10", "", 3, 'S', 0, [](K& k) { k.Drueck(t::StrgF(10)); }, "   ", 2110, "   "},
    {"AltF1", "", 3, 'S', 0, [](K& k) { k.Drueck(t::AltF(1)); }, "   ", 3101, "   "},
    {"AltF10", "", 3, 'S', 0, [](K& k) { k.Drueck(t::AltF(10)); }, "   ", 3110, "   "},
    // Numeric pad with NumLock: the scan code of a cursor key carrying its digit.
    {"ZiffernblockZiffernBleibenZiffern", "", 9, 'S', 0,
     [](K& k) {
         // 72, 80, 73, 81 and 71 are the scan codes of up, down, page up, page down and Home. The
         // character that comes with them must win: with no character, 72 would leave the field
         // with code 208.
         k.Drueck(T(72, '8')).Drueck(T(80, '2')).Drueck(T(73, '9')).Drueck(T(81, '3')).Drueck(T(71, '7'));
         // Left, right, Ins and Del, again with a character. The point is the ninth one and fills
         // the field, which therefore ends with code 0 without Enter.
         k.Drueck(T(75, '4')).Drueck(T(77, '6')).Drueck(T(82, '0')).Drueck(T(83, '.'));
     },
     "82937460.", 0, "82937460."},
    // Editing keys.
    {"RueckschrittZeichnetNeu", "", 5, 'S', 0, [](K& k) { k.Tippen("abc").Drueck(t::Links).Drueck(t::Ruecktaste).Drueck(t::F(1)); },
     "ac   ", 101, "ac   "},
    {"EntfZeichnetNeu", "", 5, 'S', 0, [](K& k) { k.Tippen("abc").Drueck(t::Pos1).Drueck(t::Entf).Drueck(t::F(1)); }, "bc   ", 101,
     "bc   "},
    {"StrgGUnd127Loeschen", "abcd", 4, 'S', 11, [](K& k) { k.Drueck(t::Strg('G')).Drueck(T(0, 127)).Drueck(t::Tab); }, "cd  ", 0,
     "cd  "},
    {"StrgTastenBewegen", "", 5, 'S', 0,
     [](K& k) { k.Tippen("abc").Drueck(t::Strg('S')).Drueck(T(0, 28)).Drueck(t::Strg('D')).Drueck(T(0, 29)).Drueck(t::Strg('A')).Tippen("Z").Drueck(t::F(3)); },
     "Zbc  ", 103, "Zbc  "},
    // End: behind the last character that is not blank, so that Enter keeps the whole text.
    {"EndeDannEnterBehaeltDenText", "Hans Maier", 20, 'S', 0,
     [](K& k) { k.Drueck(t::Rechts, 6).Tippen("e").Drueck(t::Ende).Tippen("\r"); }, "Hans Meier", 0, "Hans Meier          "},
    {"OhneEndeSchneidetEnterAmCursor", "Hans Maier", 20, 'S', 0, [](K& k) { k.Drueck(t::Rechts, 6).Tippen("e\r"); }, "Hans Me",
     0, "Hans Me             "},
    {"EndeDannTippenHaengtAn", "abc", 5, 'S', 0, [](K& k) { k.Drueck(t::Rechts).Drueck(t::Ende).Tippen("X").Drueck(t::Tab); }, "abcX ", 0,
     "abcX "},
    {"EndeImLeerenFeldBleibtVorn", "", 5, 'S', 0, [](K& k) { k.Drueck(t::Ende).Tippen("ab\r"); }, "ab", 0, "ab   "},
    {"EndeHinterInnerenLeerzeichen", "a b", 6, 'S', 11, [](K& k) { k.Drueck(t::Ende).Tippen("!\r"); }, "a b!", 0, "a b!  "},
    {"EndeNachStart10", "Hallo", 10, 'S', 10, [](K& k) { k.Drueck(t::Ende).Tippen("!\r"); }, "Hallo!", 0, "Hallo!    "},
    // Behind a full field the field is finished, as by typing past its end.
    {"EndeImVollenFeldBeendetEs", "abcde", 5, 'S', 0, [](K& k) { k.Drueck(t::Ende); }, "abcde", 0, "abcde"},
    {"EndeImZahlfeld", "1.500", 8, 'I', 0, [](K& k) { k.Drueck(t::Pos1).Tippen("2").Drueck(t::Ende).Tippen("\r"); }, "2500", 0,
     "2500    "},
    {"EndeOhneEcho", "AB", 5, 'g', 0, [](K& k) { k.Drueck(t::Ende).Tippen("c\r"); }, "ABC", 0, "ABC  "},
    {"EndeImDatumsfeld", "01.02.1995", 10, 'D', 0, [](K& k) { k.Tippen("1").Drueck(t::Ende); }, "11.02.1995", 0, "11.02.1995"},
    // The points of an empty date field are the field's own: End stays in front.
    {"EndeImLeerenDatumsfeld", "", 10, 'D', 19, [](K& k) { k.Drueck(t::Ende).Tippen("\r"); }, "", 0, "          "},
    {"EndeImTeildatum", "", 10, 'D', 0, [](K& k) { k.Tippen("1203").Drueck(t::Pos1).Tippen("0").Drueck(t::Ende).Tippen("\r"); }, "02.03",
     0, "02.03     "},
    // A key reader has no text to go to the end of.
    {"F_EndeOhneWirkung", " ", 1, 'F', 0, [](K& k) { k.Drueck(t::Ende).Tippen("a"); }, "a", 0, "a"},
    {"EinfgImTextfeld", "abcde", 5, 'S', 11, [](K& k) { k.Drueck(t::Einfg).Tippen("X").Drueck(t::Tab); }, "Xabcd", 0, "Xabcd"},
    // S keeps the pushed-out character behind the field; Del brings it back.
    {"EinfgUndEntfImS", "abcde", 5, 'S', 11, [](K& k) { k.Drueck(t::Einfg).Drueck(t::Entf).Drueck(t::Tab); }, "abcde", 0, "abcde"},
    // T drops it.
    {"EinfgUndEntfImT", "abcde", 5, 'T', 11, [](K& k) { k.Drueck(t::Einfg).Drueck(t::Entf).Drueck(t::Tab); }, "abcd ", 0, "abcd "},
    {"EinfgImTZeigtVerschobenes", "abcde", 5, 'T', 11, [](K& k) { k.Drueck(t::Rechts).Drueck(t::Einfg).Drueck(t::F(1)); }, "a bcd", 101,
     "a bcd"},
    // Kinds and their characters.
    {"S_Umlaute", "", 6, 'S', 0, [](K& k) { k.Tippen("äöß\r"); }, "äöß", 0, "äöß   "},
    {"G_Grossbuchstaben", "", 9, 'G', 0, [](K& k) { k.Tippen("abc äöüß\r"); }, "ABC ÄÖÜß", 0, "ABC ÄÖÜß "},
    {"G_AndereZeichenUnbeachtet", "", 3, 'G', 0, [](K& k) { k.Tippen("éa\r"); }, "A", 0, "A  "},
    {"KleinG_OhneEcho", "", 5, 'g', 0, [](K& k) { k.Tippen("abé").Drueck(t::F(1)); }, "ABé  ", 101, "     "},
    {"KleinG_EndeZeigtText", "", 5, 'g', 0, [](K& k) { k.Tippen("ab\r"); }, "AB", 0, "AB   "},
    {"UnbekannteArtWieS", "", 4, 'X', 0, [](K& k) { k.Tippen("aé\r"); }, "aé", 0, "aé  "},
    // Start codes.
    {"Start10AufLetztemZeichen", "Hallo", 10, 'S', 10, [](K& k) { k.Tippen("!\r"); }, "Hall!", 0, "Hall!     "},
    {"Start10LeerWieNormal", "", 4, 'S', 10, [](K& k) { k.Tippen("ab\r"); }, "ab", 0, "ab  "},
};

// The row's name becomes part of the test's name. GoogleTest needs these names to be unique and
// made of plain letters, digits and underscores, so a new row must not use blanks, hyphens or
// umlauts.
INSTANTIATE_TEST_SUITE_P(Faelle, EingabefeldFall, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

struct EingabefeldTest : ::testing::Test {
    // k and v below are references into this object, so it has to stay the first member. Tests
    // that need several runs create a Feldlauf of their own for each.
    Feldlauf l;
    Kopflos& k = l.k.kopflos;
    Videospeicher& v = l.k.p.video;
};

// Date errors: the message in the status line, then editing starts again
// on the first position with what was typed.
TEST_F(EingabefeldTest, DatumsfehlerMeldenUndNeuBeginnen) {
    // The day is judged before the month: 32.13.1996 reports the day, and 13 is reported only when
    // the day could be right. The length of the month and leap years count as well, so 29.02.
    // fails for 1995 although the table accepts it for 1996.
    const struct {
        const char* datum;
        const char* meldung;
    } faelle[] = {
        {"29.02.1995", "Fehler:   Tag ist falsch =  29"}, {"30.02.1996", "Fehler:   Tag ist falsch =  30"},
        {"31.04.1996", "Fehler:   Tag ist falsch =  31"}, {"31.11.1996", "Fehler:   Tag ist falsch =  31"},
        {"32.01.1996", "Fehler:   Tag ist falsch =  32"}, {"01.13.1996", "Fehler:   Monat ist falsch =  13"},
        {"32.13.1996", "Fehler:   Tag ist falsch =  32"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        Feldlauf lauf;
        // Typed in full, the field ends by itself; after the error the
        // editor waits on the first position again, where Esc leaves it.
        lauf.k.kopflos.Tippen(f.datum).Drueck(tasten::Esc);
        lauf.Vorbereiten("", 19);
        lauf.Laufen(10, Feldart::Datum);
        EXPECT_EQ(lauf.Statuszeile(), f.meldung);
        EXPECT_GE(lauf.k.kopflos.piepser, 1);
        EXPECT_EQ(lauf.status, 9);
        // Leaving with Esc skips the check, so the wrong date comes back just as it was typed.
        EXPECT_EQ(lauf.Text(), f.datum);
        EXPECT_EQ(lauf.Feld(10), f.datum);
    }
}

TEST_F(EingabefeldTest, NachDatumsfehlerKorrigieren) {
    // The tenth character ends the field and the check refuses the 31st of April. The cursor is
    // then on the first position, "30" overwrites the day, and Tab has the date checked again, now
    // 30.04.1996.
    k.Tippen("31.04.1996").Tippen("30").Drueck(tasten::Tab);
    l.Vorbereiten("", 19);
    l.Laufen(10, Feldart::Datum);
    // The message is still in the status line after the corrected date was accepted.
    EXPECT_EQ(l.Statuszeile(), "Fehler:   Tag ist falsch =  31");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.Text(), "30.04.1996");
    EXPECT_EQ(l.Feld(10), "30.04.1996");
}

TEST_F(EingabefeldTest, UnvollstaendigesDatumMeldetMonat) {
    // Enter after the day only: the text is cut at the cursor, the month is missing.
    k.Tippen("12\r").Tippen("\r");
    l.Vorbereiten("", 19);
    l.Laufen(10, Feldart::Datum);
    // Nothing follows the equals sign because the month was cut away with the rest of the text.
    EXPECT_EQ(l.Statuszeile(), "Fehler:   Monat ist falsch =");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.Text(), "");  // after the error, Enter on the first position with start code 19
}

TEST_F(EingabefeldTest, KeinTagDurchEntfMeldetDenTag) {
    // Del pulls the point into the day: "1." is no number.
    k.Drueck(tasten::Entf).Drueck(tasten::Tab).Drueck(tasten::Esc);
    l.Vorbereiten("01.02.1995", 0);
    l.Laufen(10, Feldart::Datum);
    EXPECT_EQ(l.Statuszeile(), "Fehler:   Tag ist falsch =  1.");
    EXPECT_EQ(l.status, 9);
}

TEST_F(EingabefeldTest, DatumAusAchtZiffernWirdAnzeigeform) {
    // F1 leaves at once and nothing is typed, so the points in the result can only come from the
    // editor itself.
    k.Drueck(tasten::F(1));
    l.Vorbereiten("01021995", 0);
    l.Laufen(10, Feldart::Datum);
    EXPECT_EQ(l.Text(), "01.02.1995");
    EXPECT_EQ(l.status, 101);
}

TEST_F(EingabefeldTest, Start10SetztCursorAufsLetzteZeichen) {
    k.Drueck(tasten::F(1));
    l.Vorbereiten("Hallo", 10);
    l.Laufen(10, Feldart::Text);
    // "Hallo" fills columns 10 to 14, so the cursor stands on the o.
    EXPECT_EQ(v.CursorX(), FeldX + 4);
    EXPECT_EQ(v.CursorY(), FeldY);
}

TEST_F(EingabefeldTest, CursorFolgtDerPosition) {
    k.Tippen("abc").Drueck(tasten::Links).Drueck(tasten::F(1));
    l.Vorbereiten("", 0);
    l.Laufen(6, Feldart::Text);
    // After "abc" the cursor is in column 13, behind the c; Left takes it back to column 12.
    EXPECT_EQ(v.CursorX(), FeldX + 2);
}

TEST_F(EingabefeldTest, EchoImAktuellenTextattribut) {
    v.textAttribut = 0x1E;
    k.Tippen("xy").Drueck(tasten::F(1));
    l.Vorbereiten("abc", 0);
    // Changed after the starting text was written, so that cells echoed by the editor can be told
    // from those the caller wrote.
    v.textAttribut = 0x4F;
    l.Laufen(4, Feldart::Text);
    EXPECT_EQ(v.Attribut(FeldX, FeldY), 0x4F);
    EXPECT_EQ(v.Attribut(FeldX + 1, FeldY), 0x4F);
    EXPECT_EQ(v.Attribut(FeldX + 2, FeldY), 0x1E);  // written by the caller, not touched
}

TEST_F(EingabefeldTest, FensterkoordinatenDerTextausgabe) {
    Fenster(l.b, 21, 11, 60, 20);
    k.Tippen("xy\r");
    l.text = "ab";
    GeheZu(l.b, 3, 2);
    Eingabefeld(l.b, l.text, 4, Feldart::Text);
    EXPECT_EQ(l.Text(), "xy");
    // Window coordinates count from 1: column 3 in a window starting at 21 is screen column 23,
    // and row 2 in one starting at 11 is row 12.
    EXPECT_EQ(ZeileText(v, 12, 23, 4), "xy  ");
}

TEST_F(EingabefeldTest, FeldInDerLetztenEckeRolltNicht) {
    // A marker: writing the last cell of row 25 in the ordinary way would scroll the screen and
    // move this line up to row 23.
    TextSchreiben(l.b, 1, 24, 7, "Zeile 24");
    k.Tippen("abc");
    GeheZu(l.b, 78, 25);
    Eingabefeld(l.b, l.text, 3, Feldart::Text);
    EXPECT_EQ(l.Text(), "abc");
    EXPECT_EQ(ZeileText(v, 25, 78, 3), "abc");
    EXPECT_EQ(ZeileText(v, 24, 1, 8), "Zeile 24");
}

// The final redisplay: skipped while Bildschirmstatus is non-zero.
TEST_F(EingabefeldTest, BildschirmstatusUnterdruecktSchlussanzeige) {
    // "1.5" typed into a whole-number field becomes "15" in the text, since the point is taken as
    // a thousands point. Only the final redisplay brings that to the screen, so the cells tell
    // whether it ran.
    const struct {
        std::int16_t bildschirmstatus;
        const char* feld;
    } faelle[] = {{0, "15  "}, {1, "1.5 "}};
    for (const auto& f : faelle) {
        Feldlauf lauf;
        lauf.b.Bildschirmstatus = f.bildschirmstatus;
        lauf.k.kopflos.Tippen("1.5\r");
        lauf.Vorbereiten("", 0);
        lauf.Laufen(4, Feldart::Ganzzahl);
        EXPECT_EQ(lauf.Text(), "15");
        EXPECT_EQ(lauf.Feld(4), f.feld) << f.bildschirmstatus;
    }
}

// A caller that sets Bildschirmstatus after an Esc (code 9) gets no redisplay.
TEST_F(EingabefeldTest, BildschirmstatusNachEscOhneSchlussanzeige) {
    k.Tippen("1.5").Drueck(tasten::Esc);
    l.Vorbereiten("", 0);
    l.b.Bildschirmstatus = 9;
    EXPECT_EQ(Eingabefeld(l.b, l.text, 4, Feldart::Ganzzahl), Feldende::Abbruch);
    // The number is tidied even after Esc: the text has lost its point while the cells still show
    // it.
    EXPECT_EQ(l.Text(), "15");
    EXPECT_EQ(l.Feld(4), "1.5 ");

    // Ended normally (code 0): redisplayed.
    Feldlauf normal;
    normal.k.kopflos.Tippen("1.5\r");
    normal.Vorbereiten("", 0);
    normal.b.Bildschirmstatus = 0;
    EXPECT_EQ(Eingabefeld(normal.b, normal.text, 4, Feldart::Ganzzahl), Feldende::Fertig);
    EXPECT_EQ(normal.Feld(4), "15  ");
}

// With the header line shown, keys come through the clock loop: the clock
// goes on while the editor waits, and the keys act as without it.
TEST_F(EingabefeldTest, UhrLaeuftWaehrendDesWartens) {
    l.b.Kopfzeile = "Test";
    KopfzeileZeigen(l.b);
    const std::string vorher = ZeileText(v, 1, 73, 8);
    // The pauses add up to 1 + 1 + 3 = 5 seconds, which is how far the clock must move. The key
    // with scan code 72 carries a '2' and must still count as a digit when it comes through the
    // clock loop.
    k.Pause(1).Pause(1).Tippen("1").Pause(3).Drueck(T(72, '2')).Drueck(tasten::Tab);
    l.Vorbereiten("", 0);
    l.Laufen(5, Feldart::Ganzzahl);
    EXPECT_EQ(vorher, " 9:30: 0");
    EXPECT_EQ(ZeileText(v, 1, 73, 8), " 9:30: 5");
    EXPECT_EQ(ZeileText(v, 1, 73, 8), Uhrzeit(l.b));
    EXPECT_EQ(l.Text(), "12");
    EXPECT_EQ(l.status, 0);
}

TEST_F(EingabefeldTest, MitKopfzeileGeltenDieTastenGleich) {
    const struct {
        Taste taste;
        std::int16_t code;
    } faelle[] = {{tasten::Tab, 0},         {tasten::ShiftTab, 9},    {tasten::Esc, 9},     {tasten::Hoch, 208},
                  {tasten::F(2), 102},      {tasten::AltF(3), 3103},  {tasten::Links, 204}, {tasten::Ruecktaste, 10},
                  {tasten::Strg('R'), 209}, {tasten::BildRunter, 203}};
    for (const auto& f : faelle) {
        Feldlauf lauf;
        // The header line has to be set and shown before the editor runs; this is what sends the
        // keys through the clock loop. The codes expected here are those of the table without a
        // header line.
        lauf.b.Kopfzeile = "Test";
        KopfzeileZeigen(lauf.b);
        lauf.k.kopflos.Drueck(f.taste);
        lauf.Vorbereiten("ab", 0);
        lauf.Laufen(3, Feldart::Text);
        EXPECT_EQ(lauf.status, f.code) << int(f.taste.scan) << "/" << int(f.taste.zeichen);
        EXPECT_EQ(lauf.k.kopflos.Uebrig(), 0u);
    }
}

// Quick typing arrives in one burst: what the date field does not take
// stays for the next field.
TEST_F(EingabefeldTest, SchnellGetipptesBleibtFuersNaechsteFeld) {
    l.b.Kopfzeile = "Test";
    KopfzeileZeigen(l.b);
    k.Tippen("1.2.95abc\r");
    l.Vorbereiten("", 19);
    l.Laufen(10, Feldart::Datum);
    // The date is complete with the second digit of 95, so the field ends there and "abc" with its
    // Enter is still unread.
    EXPECT_EQ(l.Text(), "01.02.1995");
    EXPECT_EQ(l.status, 0);
    std::string zweites;
    // The second field needs its own cursor position. Its text comes only from the keys the date
    // field left over.
    GeheZu(l.b, 30, FeldY);
    EXPECT_EQ(Eingabefeld(l.b, zweites, 5, Feldart::Text), Feldende::Fertig);
    EXPECT_EQ(zweites, "abc");
    EXPECT_EQ(k.Uebrig(), 0u);
}

TEST_F(EingabefeldTest, EndeAnforderungBeendetWieEsc) {
    k.Tippen("ab").Ende();
    l.Vorbereiten("", 0);
    l.Laufen(4, Feldart::Text);
    // The end request gives the code of Esc, and the text typed so far is kept and padded to the
    // width.
    EXPECT_EQ(l.status, 9);
    EXPECT_EQ(l.Text(), "ab  ");
}

}  // namespace
