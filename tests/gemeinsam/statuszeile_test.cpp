/*
 * Checks the messages and prompts in row 25: which of them wait for a key, how text is cut to the
 * row, and what becomes of colours and cursor. Keys come from a script, and a wait on an empty
 * script throws SkriptLeer.
 */
#include "gemeinsam/statuszeile.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"
#include "tests/gemeinsam/bildschirmtest.hpp"

using namespace vq;
using vq::test::BildschirmTest;

TEST_F(BildschirmTest, BitteTasteVerwirftVorausGetipptes) {
    // Keys typed ahead are dropped: the prompt waits for a fresh key.
    k.kopflos.Tippen("ab");
    try {
        BitteTaste(b);
        FAIL() << "a key typed ahead ended the wait";
    } catch (const SkriptLeer&) {
        EXPECT_EQ(ZeileText(v, 25, 58, 20), "Bitte Taste drücken!");
    }
    // A key pressed after the prompt appeared is read; the line is cleared.
    k.kopflos.Pause(1).Tippen("x");
    // The pause keeps the x from counting as typed ahead, so this call returns.
    BitteTaste(b);
    EXPECT_EQ(k.kopflos.Uebrig(), 0u);
    EXPECT_EQ(OhneEndLeerzeichen(ZeileText(v, 25)), "");
}

TEST_F(BildschirmTest, StatusmeldungPiepstUndWartetNicht) {
    // Colours the row first, to show that a message writes its text and leaves the attributes
    // alone.
    AttributSetzen(b, 1, 25, 80, 0x1F);
    Fehler(b, "Tag ist falsch");
    EXPECT_EQ(ZeileText(v, 25).substr(0, 24), "Fehler:   Tag ist falsch");
    EXPECT_EQ(v.Attribut(1, 25), 0x1F);
    EXPECT_EQ(v.Piepser(), 1);
    // The label takes 10 columns, so 70 of the 100 characters fit.
    Hinweis(b, std::string(100, 'x'));
    EXPECT_EQ(ZeileText(v, 25), "Hinweis:  " + std::string(70, 'x'));
}

TEST_F(BildschirmTest, AbfrageZeigtAntwortUndStelltCursorZurueck) {
    GeheZu(b, 10, 5);
    k.kopflos.Tippen("j");
    EXPECT_EQ(Abfrage(b, "Sichern?"), 'j');
    // The answer stands right behind the eight characters of the question, in column 9.
    EXPECT_EQ(ZeileText(v, 25, 1, 9), "Sichern?j");
    EXPECT_EQ(v.CursorX(), 10);
    EXPECT_EQ(v.CursorY(), 5);
}
