// FeldLesen: a field of the list screens at a place of the current window.
#include "planer/masken/feldlesen.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/textfenster.hpp"

#include <gtest/gtest.h>

#include "gemeinsam/eingabefeld.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

TEST(FeldLesen, TastenleserGibtDenCodeUndSchreibtEinLeerzeichen) {
    test::Testplaner t;
    Bildschirm& b = t.pl.bildschirm;
    Fenster(b, 1, 1, 80, 25);
    TextSchreiben(b, 10, 5, 15, "X");
    t.kp.kopflos.Drueck(tasten::BildRunter);
    std::string text = "alt";
    EXPECT_EQ(FeldLesen(b, 10, 5, 1, Feldart::Tastenleser, text), Feldende::BildRunter);
    EXPECT_EQ(text, " ");
    EXPECT_EQ(ZeileText(t.kp.p.video, 5, 10, 1), " ");
}

TEST(FeldLesen, ZahlfeldImFensterRechtsbuendig) {
    test::Testplaner t;
    Bildschirm& b = t.pl.bildschirm;
    Fenster(b, 11, 6, 60, 20);  // window column 3, row 2 is screen column 13, row 7
    t.kp.kopflos.Tippen("12\r");
    std::string text;
    EXPECT_EQ(FeldLesen(b, 3, 2, 4, Feldart::Ganzzahl, text, Feldstart::LeerMoeglich), Feldende::Fertig);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(ZeileText(t.kp.p.video, 7, 13, 4), "  12");
}

}  // namespace
}  // namespace vq
