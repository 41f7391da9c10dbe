/*
 * Feeds a key decoder byte by byte and checks two things: the state it answers after a byte, and
 * the events it appends. Most tests run tables of byte sequences, with a fresh decoder for a case
 * so that nothing carries over. A lone Esc and an unfinished sequence can't be settled by bytes
 * alone, so those tests call Zeitablauf by hand in place of a clock. The remaining tests cover
 * input that is refused, broken off or too long, mouse reports, and several keys in a row.
 */
#include "plattform/tastendekoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vq;
using Stand = Tastendekoder::Stand;

namespace {

// staende[i] is the answer to byte i, while ereignisse holds only what came out, so the two differ
// in length as soon as a key takes more than one byte.
struct Lauf {
    std::vector<Stand> staende;
    std::vector<Ereignis> ereignisse;
};

// The decoder comes by reference and keeps its state between calls, whereas the result starts
// empty. A test can therefore feed one decoder several times and see only the events of the latest
// run.
Lauf Fuettern(Tastendekoder& d, const std::string& bytes) {
    Lauf l;
    for (const char c : bytes) l.staende.push_back(d.Zufuehren(static_cast<std::uint8_t>(c), l.ereignisse));
    return l;
}

// Both parts are printed as numbers, so a failed comparison shows {30,97} for the a key and stays
// readable for control characters too.
std::string Name(Taste t) { return "{" + std::to_string(t.scan) + "," + std::to_string(t.zeichen) + "}"; }

struct Fall {
    const char* bytes;
    Taste taste;
};

// One complete key per case: every byte but the last asks for more, the
// last one gives exactly this key.
void PruefeTabelle(const std::vector<Fall>& faelle, Tastaturdialekt dialekt = Tastaturdialekt::Xterm) {
    for (const Fall& f : faelle) {
        Tastendekoder d(dialekt);
        const std::string bytes = f.bytes;
        const Lauf l = Fuettern(d, bytes);
        SCOPED_TRACE(testing::PrintToString(bytes));
        // For a key of one byte this loop does nothing. Writing i + 1 on the left avoids size() -
        // 1, which would wrap round for an empty string.
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) EXPECT_EQ(l.staende[i], Stand::BrauchtMehr) << i;
        EXPECT_EQ(l.staende.back(), Stand::Angenommen);
        ASSERT_EQ(l.ereignisse.size(), 1u);
        EXPECT_EQ(l.ereignisse[0].art, Ereignis::Art::Taste);
        EXPECT_EQ(Name(l.ereignisse[0].taste), Name(f.taste));
        EXPECT_FALSE(d.Wartet());
    }
}

}  // namespace

TEST(Tastendekoder, EinfacheTastenUndSteuerzeichen) {
    // The pairs are scan code and character. Ctrl with a letter keeps the letter's scan code and
    // gives its place in the alphabet as the character: C is the third letter, hence {46, 3}. \r
    // and \n give the same Enter, so Ctrl-J can't be told from it.
    PruefeTabelle({
        {"a", {30, 'a'}},
        {"Z", {44, 'Z'}},
        {"5", {6, '5'}},
        {" ", {57, ' '}},
        {",", {0, ','}},
        {"\r", tasten::Enter},
        {"\n", tasten::Enter},
        {"\x7f", tasten::Ruecktaste},
        {"\x08", tasten::Ruecktaste},
        {"\t", tasten::Tab},
        {"\x01", {30, 1}},   // Ctrl-A
        {"\x03", {46, 3}},   // Ctrl-C
        {"\x13", {31, 19}},  // Ctrl-S
        {"\x1a", {44, 26}},  // Ctrl-Z
        {"\x1c", {43, 28}},
        {"\x1d", {27, 29}},
    });
}

TEST(Tastendekoder, Utf8WirdCodepage437) {
    // ä arrives as the two bytes C3 A4 and comes out as one key with scan code 0 and its number in
    // code page 437, which is 132. The literals need this source to be stored as UTF-8.
    PruefeTabelle({
        {"ä", {0, 132}},
        {"ö", {0, 148}},
        {"ü", {0, 129}},
        {"Ä", {0, 142}},
        {"Ö", {0, 153}},
        {"Ü", {0, 154}},
        {"ß", {0, 225}},
        {"é", {0, 130}},
        {"½", {0, 171}},
        {"═", {0, 205}},  // three bytes
    });
}

TEST(Tastendekoder, ZeichenOhneCodepage437WerdenAbgelehnt) {
    Tastendekoder d;
    // Three valid bytes, E2 82 AC, but the character has no place in code page 437, so the refusal
    // comes with the last byte and no event.
    Lauf l = Fuettern(d, "€");
    EXPECT_EQ(l.staende.back(), Stand::Abgelehnt);
    EXPECT_TRUE(l.ereignisse.empty());
    // A lax decoder would compute 2F, a slash, from these two bytes. Only the missing event is
    // checked here, not the states.
    l = Fuettern(d, "\xC0\xAF");  // overlong "/"
    EXPECT_TRUE(l.ereignisse.empty());
    l = Fuettern(d, "\x80");  // stray continuation byte
    EXPECT_EQ(l.staende.back(), Stand::Abgelehnt);
    EXPECT_FALSE(d.Wartet());
}

TEST(Tastendekoder, AbgebrochenesUtf8VerliertNichtDieFolgendeTaste) {
    Tastendekoder d;
    // C3 announces a second byte from 80 to BF. The q is none, so the started character is dropped
    // and the q is read afresh as a key of its own.
    const Lauf l = Fuettern(d, "\xC3q");
    ASSERT_EQ(l.ereignisse.size(), 1u);
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Zeichen('q'));
}

TEST(Tastendekoder, PfeileUndBearbeitungstasten) {
    // The number after the semicolon is 1 plus the modifier bits Shift 1, Alt 2 and Ctrl 4: 2 is
    // Shift, 3 is Alt, 5 is Ctrl. So 1;5D is Ctrl-Left and gives {115, 0}. The last two entries,
    // with small letters, are rxvt's forms, which are accepted in the Xterm dialect as well.
    PruefeTabelle({
        {"\x1b[A", tasten::Hoch},
        {"\x1b[B", tasten::Runter},
        {"\x1b[C", tasten::Rechts},
        {"\x1b[D", tasten::Links},
        {"\x1bOA", tasten::Hoch},
        {"\x1bOD", tasten::Links},
        {"\x1b[H", tasten::Pos1},
        {"\x1bOH", tasten::Pos1},
        {"\x1b[1~", tasten::Pos1},
        {"\x1b[7~", tasten::Pos1},
        {"\x1b[F", tasten::Ende},
        {"\x1bOF", tasten::Ende},
        {"\x1b[4~", tasten::Ende},
        {"\x1b[8~", tasten::Ende},
        {"\x1b[5~", tasten::BildHoch},
        {"\x1b[6~", tasten::BildRunter},
        {"\x1b[2~", tasten::Einfg},
        {"\x1b[3~", tasten::Entf},
        {"\x1b[Z", tasten::ShiftTab},
        {"\x1bOM", tasten::Enter},
        // with modifiers: Shift keeps the key, Ctrl and Alt have their own BIOS codes
        {"\x1b[1;2A", tasten::Hoch},
        {"\x1b[1;5D", {115, 0}},
        {"\x1b[1;5C", {116, 0}},
        {"\x1b[1;3A", {152, 0}},
        {"\x1b[1;5H", {119, 0}},
        {"\x1b[5;5~", {132, 0}},
        {"\x1b[3;3~", {163, 0}},
        {"\x1bOd", {115, 0}},
        {"\x1b[b", tasten::Runter},
    });
}

TEST(Tastendekoder, Funktionstasten) {
    // The numbers before ~ have gaps: F5 is 15, F6 is 17, F10 is 21 and F11 is 23, so they can't
    // be computed with one offset. In 17;7~ the 7 is 1 + 2 + 4, Alt and Ctrl together, and the
    // result is the Alt key.
    PruefeTabelle({
        {"\x1bOP", tasten::F(1)},
        {"\x1bOS", tasten::F(4)},
        {"\x1b[11~", tasten::F(1)},
        {"\x1b[14~", tasten::F(4)},
        {"\x1b[[A", tasten::F(1)},
        {"\x1b[[E", tasten::F(5)},
        {"\x1b[15~", tasten::F(5)},
        {"\x1b[17~", tasten::F(6)},
        {"\x1b[21~", tasten::F(10)},
        {"\x1b[23~", {133, 0}},
        {"\x1b[24~", {134, 0}},
        // xterm modifiers
        {"\x1b[1;2P", tasten::ShiftF(1)},
        {"\x1b[1;5Q", tasten::StrgF(2)},
        {"\x1b[1;3S", tasten::AltF(4)},
        {"\x1b[15;2~", tasten::ShiftF(5)},
        {"\x1b[21;5~", tasten::StrgF(10)},
        {"\x1b[19;3~", tasten::AltF(8)},
        {"\x1b[17;7~", tasten::AltF(6)},  // Ctrl+Alt: Alt counts
        {"\x1bO2P", tasten::ShiftF(1)},
        {"\x1bO5R", tasten::StrgF(3)},
        // F13..F20 of xterm and the Linux console are Shift-F1..Shift-F8
        {"\x1b[25~", tasten::ShiftF(1)},
        {"\x1b[29~", tasten::ShiftF(4)},
        {"\x1b[34~", tasten::ShiftF(8)},
    });
}

TEST(Tastendekoder, RxvtFunktionstasten) {
    // The same bytes mean other keys here: 23~ is F11 in the Xterm dialect but Shift-F1 in this
    // one, and 34~ moves from Shift-F8 to Shift-F10. A closing ^ stands for Ctrl and a closing $
    // for Shift, which leaves Einfg as it is.
    PruefeTabelle(
        {
            {"\x1b[23~", tasten::ShiftF(1)},
            {"\x1b[26~", tasten::ShiftF(4)},
            {"\x1b[34~", tasten::ShiftF(10)},
            {"\x1b[11^", tasten::StrgF(1)},
            {"\x1b[21^", tasten::StrgF(10)},
            {"\x1b[2$", tasten::Einfg},
            {"\x1b[7^", {119, 0}},
            // rxvt sends Alt with a sequence as an Esc before it
            {"\x1b\x1b[A", {152, 0}},
            {"\x1b\x1bOP", tasten::AltF(1)},
            {"\x1b\x1b[21~", tasten::AltF(10)},
        },
        Tastaturdialekt::Rxvt);
    EXPECT_EQ(DialektVon("rxvt-unicode-256color"), Tastaturdialekt::Rxvt);
    EXPECT_EQ(DialektVon("tmux-256color"), Tastaturdialekt::Xterm);
}

TEST(Tastendekoder, AltUndBuchstabe) {
    // The literals are split because a hex escape takes every hex digit that follows: written in
    // one piece, the a would become part of the number. A capital X gives the same key as a small
    // one.
    PruefeTabelle({
        {"\x1b"
         "a",
         tasten::Alt('a')},
        {"\x1b"
         "X",
         tasten::Alt('x')},
        {"\x1b"
         "1",
         {120, 0}},
        {"\x1b"
         "0",
         {129, 0}},
        {"\x1b\x7f", {14, 0}},
    });
    EXPECT_EQ(tasten::Alt('a'), (Taste{30, 0}));
}

TEST(Tastendekoder, EscAlleinWartetAufDenZeitablauf) {
    Tastendekoder d;
    std::vector<Ereignis> aus;
    // At this point the byte may be the Esc key or the start of a sequence, so the decoder holds
    // it back and says so through EscWartet, until a further byte or Zeitablauf decides.
    EXPECT_EQ(d.Zufuehren(0x1b, aus), Stand::BrauchtMehr);
    EXPECT_TRUE(d.EscWartet());
    EXPECT_TRUE(aus.empty());
    d.Zeitablauf(aus);
    ASSERT_EQ(aus.size(), 1u);
    EXPECT_EQ(aus[0].taste, tasten::Esc);
    EXPECT_FALSE(d.Wartet());
}

TEST(Tastendekoder, ZeitablaufEntscheidetAngefangeneFolgen) {
    struct ZFall {
        const char* bytes;
        std::vector<Taste> tasten;
    };
    // What the timeout makes of a rest depends on how far it got. Esc with one more byte can still
    // be read as Alt with that key, so Esc O gives Alt-O and Esc [ gives {26, 0}. Anything longer
    // here, or half a UTF-8 character, yields nothing.
    const std::vector<ZFall> faelle = {
        {"\x1b\x1b", {tasten::Esc, tasten::Esc}},
        {"\x1bO", {tasten::Alt('o')}},
        {"\x1b[", {{26, 0}}},
        {"\x1b[1;", {}},  // broken sequence: nothing
        {"\xE2\x95", {}},
    };
    for (const ZFall& f : faelle) {
        Tastendekoder d;
        Lauf l = Fuettern(d, f.bytes);
        SCOPED_TRACE(testing::PrintToString(std::string(f.bytes)));
        EXPECT_TRUE(l.ereignisse.empty());
        EXPECT_TRUE(d.Wartet());
        d.Zeitablauf(l.ereignisse);
        // This has to stop the test on a mismatch, since the loop below indexes the events by the
        // expected count.
        ASSERT_EQ(l.ereignisse.size(), f.tasten.size());
        for (std::size_t i = 0; i < f.tasten.size(); ++i) EXPECT_EQ(l.ereignisse[i].taste, f.tasten[i]);
        EXPECT_FALSE(d.Wartet());
    }
}

// xterm gives Alt with a sequence as a modifier: an Esc before a complete
// sequence is the Esc key typed just before it.
TEST(Tastendekoder, EscVorEinerFolgeSindZweiTasten) {
    // The Rxvt table expects a single Alt key for these same bytes; the default dialect must give
    // two events, Esc first.
    for (const auto& [bytes, zweite] : std::vector<std::pair<std::string, Taste>>{
             {"\x1b\x1b[21~", tasten::F(10)}, {"\x1b\x1bOP", tasten::F(1)}, {"\x1b\x1b[A", tasten::Hoch}}) {
        Tastendekoder d;
        const Lauf l = Fuettern(d, bytes);
        SCOPED_TRACE(testing::PrintToString(bytes));
        ASSERT_EQ(l.ereignisse.size(), 2u);
        EXPECT_EQ(l.ereignisse[0].taste, tasten::Esc);
        EXPECT_EQ(l.ereignisse[1].taste, zweite);
        EXPECT_FALSE(d.Wartet());
    }
}

TEST(Tastendekoder, EscVorEinerTasteOhneAltForm) {
    Tastendekoder d;
    // The comma has no Alt form, so the held Esc is given out as a key of its own and the comma
    // follows. All three runs share one decoder, so a rest left by one would show up in the next.
    Lauf l = Fuettern(d, "\x1b,");
    ASSERT_EQ(l.ereignisse.size(), 2u);
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Esc);
    EXPECT_EQ(l.ereignisse[1].taste, tasten::Zeichen(','));
    l = Fuettern(d, "\x1b\x1bx");  // Esc, then Alt+X
    ASSERT_EQ(l.ereignisse.size(), 2u);
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Esc);
    EXPECT_EQ(l.ereignisse[1].taste, tasten::Alt('x'));
    l = Fuettern(d, "\x1b\r");
    ASSERT_EQ(l.ereignisse.size(), 2u);
    EXPECT_EQ(l.ereignisse[1].taste, tasten::Enter);
}

TEST(Tastendekoder, UnbekannteFolgenWerdenGanzVerworfen) {
    // The k behind the sequence shows that its end was found: if the decoder stopped too early,
    // the remaining bytes would appear as keys, and if too late, the k would be lost.
    for (const char* folge : {"\x1b[200~", "\x1b[?1;2c", "\x1b[I", "\x1b[1;2:3A", "\x1bOx", "\x1b[99~"}) {
        Tastendekoder d;
        Lauf l = Fuettern(d, std::string(folge) + "k");
        SCOPED_TRACE(testing::PrintToString(std::string(folge)));
        ASSERT_EQ(l.ereignisse.size(), 1u);  // only the k
        EXPECT_EQ(l.ereignisse[0].taste, tasten::Zeichen('k'));
        // The last state belongs to the k, so the one before it is the answer to the final byte of
        // the sequence.
        EXPECT_EQ(l.staende[l.staende.size() - 2], Stand::Abgelehnt);
    }
}

TEST(Tastendekoder, SteuerbyteUnterbrichtEineFolge) {
    Tastendekoder d;
    // A carriage return can't belong to the sequence, so it ends it: the started part is dropped,
    // and the Enter still counts.
    const Lauf l = Fuettern(d, "\x1b[1\r");
    ASSERT_EQ(l.ereignisse.size(), 1u);
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Enter);
    EXPECT_FALSE(d.Wartet());
}

TEST(Tastendekoder, ZuLangeFolgeEndetAbgelehnt) {
    Tastendekoder d;
    // Esc, the bracket and 30 digits make 32 bytes. The refusal must come exactly with the 32nd:
    // any earlier, and the leftover digits would be keys; any later, and the 7 would be swallowed.
    const Lauf l = Fuettern(d, "\x1b[" + std::string(30, '1') + "7");
    EXPECT_EQ(l.staende[l.staende.size() - 2], Stand::Abgelehnt);
    ASSERT_EQ(l.ereignisse.size(), 1u);  // the byte after the dropped sequence is a key again
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Zeichen('7'));
}

TEST(Tastendekoder, Mausberichte) {
    struct MFall {
        const char* bytes;
        bool klick;
        int spalte, zeile, knopf;
    };
    // In the form with <, the numbers are button, column and row; M is a press and m a release.
    // Button 0 is left and becomes knopf 1, 2 becomes 3; 16 is added for Ctrl, 32 for motion, 64
    // for the wheel. In the X10 form three raw bytes follow the M, 32 too high: \x70 is 112, so
    // column 80, and \x39 is 57, so row 25.
    const std::vector<MFall> faelle = {
        {"\x1b[<0;12;5M", true, 12, 5, 1},     {"\x1b[<2;80;25M", true, 80, 25, 3},
        {"\x1b[<1;1;1M", true, 1, 1, 2},       {"\x1b[<16;3;4M", true, 3, 4, 1},  // with Ctrl: still a left press
        {"\x1b[<0;12;5m", false, 0, 0, 0},                                        // release
        {"\x1b[<32;12;5M", false, 0, 0, 0},                                       // motion
        {"\x1b[<64;12;5M", false, 0, 0, 0},                                       // wheel
        {"\x1b[M !\"", true, 1, 2, 1},                                            // X10: values + 32
        {"\x1b[M\"\x70\x39", true, 80, 25, 3}, {"\x1b[M#!!", false, 0, 0, 0},     // X10 release
        {"\x1b[M \x1b\x1b", false, 0, 0, 0},                                      // raw bytes are not taken as Esc
    };
    for (const MFall& f : faelle) {
        Tastendekoder d;
        const std::string bytes = f.bytes;
        const Lauf l = Fuettern(d, bytes);
        SCOPED_TRACE(testing::PrintToString(bytes));
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) EXPECT_EQ(l.staende[i], Stand::BrauchtMehr) << i;
        // A release, a motion or the wheel is still a complete, understood report: it is accepted
        // like a click, only without an event.
        EXPECT_EQ(l.staende.back(), Stand::Angenommen);
        EXPECT_FALSE(d.Wartet());
        if (!f.klick) {
            EXPECT_TRUE(l.ereignisse.empty());
            continue;
        }
        ASSERT_EQ(l.ereignisse.size(), 1u);
        EXPECT_EQ(l.ereignisse[0].art, Ereignis::Art::Maus);
        EXPECT_EQ(l.ereignisse[0].spalte, f.spalte);
        EXPECT_EQ(l.ereignisse[0].zeile, f.zeile);
        EXPECT_EQ(l.ereignisse[0].knopf, f.knopf);
    }
}

TEST(Tastendekoder, MehrereTastenHintereinander) {
    Tastendekoder d;
    // Ten bytes for five keys, with no timeout between them: a finished key must leave the decoder
    // ready for the next byte.
    const Lauf l = Fuettern(d, "a\x1b[Aä\x1bOP\r");
    ASSERT_EQ(l.ereignisse.size(), 5u);
    EXPECT_EQ(l.ereignisse[0].taste, tasten::Zeichen('a'));
    EXPECT_EQ(l.ereignisse[1].taste, tasten::Hoch);
    EXPECT_EQ(l.ereignisse[2].taste, tasten::Zeichen(132));
    EXPECT_EQ(l.ereignisse[3].taste, tasten::F(1));
    EXPECT_EQ(l.ereignisse[4].taste, tasten::Enter);
}
