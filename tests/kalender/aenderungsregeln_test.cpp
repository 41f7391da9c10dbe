/*
 * Tests the rules for changing a day without screen or keys: which dates are accepted, which
 * letter means which change, and how each change alters the bits of TageArt. Each test works on
 * its own freshly built 1995 calendar. The setters report whether they changed the day. Urlaub
 * needs two steps, first UrlaubsendeSuchen for the end index, then UrlaubSetzen for the range.
 */
#include "kalender/kern/aenderungsregeln.hpp"

#include <gtest/gtest.h>

#include "kalender/kern/feiertage.hpp"

using namespace vq;

namespace {

Jahreskalender Gebaut1995() {
    Jahreskalender k;
    KalenderMitVorschlag(k, 1995, "D");
    return k;
}

// Returns a reference into k, so a change through it is a change of the calendar itself.
Kalendertag& Tag(Jahreskalender& k, std::int16_t datum) {
    return k.Tage[static_cast<std::size_t>(TagSuchen(k, datum))];
}

}  // namespace

TEST(Aenderung, EingegebeneDaten) {
    struct Fall {
        int tag, monat, jahr;
        bool gueltig;
    };
    // 1900 and 2000 separate the century rule from the plain rule of four. A date of 0.0. counts
    // as valid here, while a negative day does not.
    const Fall faelle[] = {
        {31, 4, 1995, false},  {30, 4, 1995, true},  {31, 6, 1995, false}, {31, 9, 1995, false},
        {31, 11, 1995, false}, {31, 12, 1995, true}, {29, 2, 1995, false}, {28, 2, 1995, true},
        {29, 2, 1996, true},   {30, 2, 1996, false}, {29, 2, 2000, true},  {29, 2, 1900, false},
        {32, 1, 1995, false},  {1, 13, 1995, false}, {0, 0, 1995, true},   {-1, 1, 1995, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AenderungsdatumGueltig(f.tag, f.monat, f.jahr), f.gueltig)
            << f.tag << "." << f.monat << "." << f.jahr;
}

TEST(Aenderung, Buchstaben) {
    EXPECT_EQ(AenderungsartVon('A'), Aenderungsart::Arbeitstag);
    EXPECT_EQ(AenderungsartVon('F'), Aenderungsart::Feiertag);
    EXPECT_EQ(AenderungsartVon('U'), Aenderungsart::Urlaub);
    EXPECT_EQ(AenderungsartVon('W'), Aenderungsart::Wochenende);
    // Lower case is not recognised, so a caller has to convert the key first.
    for (char c : {' ', 'a', 'X', 'f', '\0'}) EXPECT_EQ(AenderungsartVon(c), Aenderungsart::Keine) << c;
}

TEST(Aenderung, HeiligabendSonntag1995) {
    Jahreskalender k = Gebaut1995();
    Kalendertag& t = Tag(k, 1224);
    ASSERT_EQ(t.TageArt, 3);
    // This merely asks; the kind is still 3 afterwards.
    EXPECT_TRUE(ArbeitstagMoeglich(t));
    EXPECT_FALSE(FeiertagSetzen(t));
    EXPECT_EQ(t.TageArt, 3);
    // Setting the weekend drops the holiday bit, 3 to 1, which is why FeiertagSetzen succeeds two
    // lines on and brings back 3.
    EXPECT_TRUE(WochenendeSetzen(t));
    EXPECT_EQ(t.TageArt, TageArtWochenende);
    EXPECT_TRUE(FeiertagSetzen(t));
    EXPECT_EQ(t.TageArt, 3);
}

TEST(Aenderung, WochenendeAnEinemMittwochAendertNichts) {
    Jahreskalender k = Gebaut1995();
    Kalendertag& t = Tag(k, 1122);  // Wednesday
    ASSERT_EQ(t.Wochentag, 3);
    EXPECT_FALSE(WochenendeSetzen(t));
    EXPECT_EQ(t.TageArt, 0);
    // The day has kind 0, a working day already, so there is nothing to turn into one.
    EXPECT_FALSE(ArbeitstagMoeglich(t));
}

TEST(Aenderung, UrlaubZwischenDenJahren1995) {
    Jahreskalender k = Gebaut1995();
    const int anfang = TagSuchen(k, 1227);
    int ende = 0;
    ASSERT_EQ(UrlaubsendeSuchen(k, anfang, 1231, ende), Urlaubsende::Gefunden);
    UrlaubSetzen(k, anfang, ende);
    // Both values are indexes into Tage and the end is included: 27 to 31 December makes 5 days.
    EXPECT_EQ(ende - anfang + 1, 5);
    EXPECT_EQ(TageArtName(Tag(k, 1227).TageArt), "Urlaub");
    EXPECT_EQ(TageArtName(Tag(k, 1229).TageArt), "Urlaub");
    EXPECT_EQ(TageArtName(Tag(k, 1230).TageArt), "Wochenende + Urlaub");
    EXPECT_EQ(TageArtName(Tag(k, 1231).TageArt), "Wochenende + Feiertag + Urlaub");
    EXPECT_EQ(Tag(k, 1226).TageArt & TageArtUrlaub, 0);
    // marking again keeps the bit
    UrlaubSetzen(k, anfang, ende);
    // The bit is set, not added: adding 4 twice would give 8.
    EXPECT_EQ(Tag(k, 1227).TageArt, TageArtUrlaub);
}

TEST(Aenderung, UrlaubsendePruefen) {
    Jahreskalender k = Gebaut1995();
    const int anfang = TagSuchen(k, 610);
    int ende = -1;
    EXPECT_EQ(UrlaubsendeSuchen(k, anfang, 609, ende), Urlaubsende::VorAnfang);
    // 631 lies after the start but between 630 and 701, so no entry matches; 1232 lies behind the
    // last day. Both give the same answer.
    EXPECT_EQ(UrlaubsendeSuchen(k, anfang, 631, ende), Urlaubsende::NichtGefunden);
    EXPECT_EQ(UrlaubsendeSuchen(k, anfang, 1232, ende), Urlaubsende::NichtGefunden);
    EXPECT_EQ(UrlaubsendeSuchen(k, anfang, 610, ende), Urlaubsende::Gefunden);
    EXPECT_EQ(ende, anfang);
    UrlaubSetzen(k, anfang, ende);
    EXPECT_EQ(Tag(k, 610).TageArt, TageArtWochenende | TageArtUrlaub);  // a Saturday
    EXPECT_EQ(Tag(k, 611).TageArt, TageArtWochenende);
}
