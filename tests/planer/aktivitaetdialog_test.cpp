// The row editing and the activity dialog: the highlight bar, the function
// keys and their Esc chains, the dates, the predecessor grid and deleting.
#include "planer/masken/aktivitaetdialog.hpp"

#include <gtest/gtest.h>

#include "planer/kern/arbeitsmittel.hpp"
#include "plattform/cp437.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/erfassungtesthilfe.hpp"

namespace vq::test {
namespace {

using tasten::Enter;
using tasten::Esc;
using tasten::F;

const std::string Funktionszeile = " F2 Bezeichn./Dauer │ F3 Datum   │ F4 Vorgänger  │ F9 Akt. löschen │ Esc Abbruch";

// Activities 1 -> 2 -> 3, durations 3, 4, 2; 1 has an earliest start.
struct Dialog : ErfassungTest {
    void SetUp() override {
        ErfassungTest::SetUp();
        Plan({1, 2, 3});
        Link(1, 2);
        Link(2, 3);
        A(1).VorgabeArt = 1;
        ASSERT_TRUE(VorgabeSetzen(netz(), 1, "19950306", ""));
        netz().DatenGeaendert = false;
    }
};

TEST_F(Dialog, RahmenMitWertenUndVorgaengern) {
    DialogOeffnen(2);
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(5, 18, 3), "┌──") << bild;
    EXPECT_EQ(Zeile(24, 77, 3), "──┘");
    EXPECT_EQ(Zeile(8, 18, 2), "├─");
    EXPECT_EQ(Zeile(11, 79, 1), "┤");
    EXPECT_EQ(Zeile(6, 20, 43), "Akt.-Nr.  Bezeichnung                 Dauer");
    EXPECT_EQ(Zeile(7, 22, 4), "   2");
    EXPECT_EQ(Zeile(7, 30, 3), "A2 ");
    EXPECT_EQ(Zeile(7, 58, 4), "   2");
    EXPECT_EQ(Zeile(9, 20, 18), "frühester Beginn: ");
    EXPECT_EQ(Zeile(10, 20, 15), "spätestes Ende:");
    EXPECT_EQ(Zeile(12, 20, 10), "Vorgänger:");
    EXPECT_EQ(Zeile(14, 19, 6), "    1 ");
    EXPECT_EQ(Zeile(25), Funktionszeile);
}

TEST_F(Dialog, DatumDerVorgabeImDialogUndInDerListe) {
    DialogOeffnen(1);
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(9, 38, 10), "06.03.1995") << bild;
    EXPECT_EQ(Zeile(4, 43, 10), "06.03.1995") << bild;  // the list line under the frame
}

// The highlight bar: up from the new row, on line 1 the list scrolls back by one.
TEST_F(Dialog, BalkenUndZeilenstatus) {
    tasten().Drueck(tasten::Hoch);
    std::string bild = Lauf();
    EXPECT_EQ(Zeile(25), "←┘ Zeile bearbeiten │            │               │                 │ Esc Abbruch") << bild;
    EXPECT_EQ(video().Attribut(2, 6), 0x70);  // line 3: activity 3
    EXPECT_EQ(video().Attribut(79, 6), 0x70);
    EXPECT_EQ(video().Attribut(2, 7), 0x0F);  // the new row, left
}

TEST_F(Dialog, HochAufDerErstenZeileBlaettertEineZurueck) {
    Testplaner t;
    PlanerZustandSetzen(t.pl);
    for (int nr = 1; nr <= 40; ++nr)
        AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), "A", 1));
    t.kp.kopflos.Drueck(tasten::Hoch, 20);  // from the new row (line 20) to line 1 (activity 22), then once more
    const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
    EXPECT_EQ(ZeileText(t.kp.p.video, 4, 1, 6), "│  21 ") << bild;
    EXPECT_EQ(ZeileText(t.kp.p.video, 22, 1, 6), "│  39 ") << bild;
    EXPECT_EQ(t.kp.p.video.Attribut(2, 4), 0x70);
}

// Rows typed below a full list scroll it: the bar still opens the activity
// its line shows.
TEST_F(Dialog, NachDemRollenOeffnetDerBalkenDieAktivitaetSeinerZeile) {
    Plan(4, 19);  // 19 activities: the new row is line 20
    tasten().Tippen("Zwanzig\r1\r").Tippen("Einundzwanzig\r1\r");
    tasten().Drueck(tasten::Hoch, 3).Drueck(Enter);
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(7, 22, 4), "  19") << bild;
    EXPECT_EQ(Zeile(7, 30, 3), "A19") << bild;
}

// After the dialog the list shows the page it was opened from: the last
// of 33 activities edited stays on its line, the new row below it.
TEST_F(Dialog, NachDemDialogBleibtDieSeiteStehen) {
    Testplaner t;
    PlanerZustandSetzen(t.pl);
    for (int nr = 1; nr <= 33; ++nr)
        AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), "A" + std::to_string(nr), 1));
    t.kp.kopflos.Drueck(tasten::Hoch).Drueck(Enter).Drueck(Esc);  // activity 33 on line 19
    const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
    EXPECT_EQ(ZeileText(t.kp.p.video, 4, 1, 10), "│  15 A15 ") << bild;
    EXPECT_EQ(ZeileText(t.kp.p.video, 22, 1, 10), "│  33 A33 ") << bild;
    EXPECT_EQ(ZeileText(t.kp.p.video, 23, 1, 6), "│  34 ") << bild;
    // From the first page (Page up from the last), the same.
    Testplaner m;
    PlanerZustandSetzen(m.pl);
    m.pl.netz = t.pl.netz;
    m.kp.kopflos.Drueck(tasten::BildHoch).Drueck(tasten::Hoch).Drueck(Enter).Drueck(Esc);
    const std::string mitte = BildschirmBeimWarten([&] { NeueAktivitaeten(m.pl); });
    EXPECT_EQ(ZeileText(m.kp.p.video, 4, 1, 6), "│   1 ") << mitte;
    EXPECT_EQ(ZeileText(m.kp.p.video, 22, 1, 6), "│  19 ") << mitte;
}

// The dialog shows number, name and duration before a notice about a
// constraint whose date is missing.
TEST_F(Dialog, WerteStehenVorDemDatumshinweis) {
    A(3).VorgabeArt = 2;     // a latest end without its stored date
    tasten().Drueck(Enter);  // the list's notice about it
    DialogOeffnen(3);
    const std::string bild = Lauf();
    ASSERT_NE(bild.find("Datum außerhalb Bearbeitungszeitraum"), std::string::npos) << bild;
    EXPECT_EQ(Zeile(7, 22, 4), "   3") << bild;
    EXPECT_EQ(Zeile(7, 30, 3), "A3 ") << bild;
    EXPECT_EQ(Zeile(7, 58, 4), "   2") << bild;
}

TEST_F(Dialog, EscImZeilenmodusUndUnbekannteNummer) {
    tasten().Drueck(tasten::Hoch).Drueck(Esc).Tippen("Vier\r1\r").Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(netz().DatenGeaendert);
    // Enter on the new row's line: no activity has its number.
    Testplaner t;
    PlanerZustandSetzen(t.pl);
    AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(1, "A", 1));
    t.kp.kopflos.Drueck(tasten::Runter).Drueck(tasten::Hoch).Drueck(Enter);
    const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
    EXPECT_EQ(ZeileText(t.kp.p.video, 25, 1, 12), "↑ Korrektur ") << bild;
}

// The function keys and the Esc chains, by the status line each ends at.
TEST_F(Dialog, FunktionstastenUndEscKetten) {
    struct Fall {
        std::vector<Taste> tasten;
        std::string status;  // how row 25 begins or ends
    };
    const Taste E = Enter, X = Esc;
    const std::string feld = "                    │            │               │ ";
    const Fall faelle[] = {
        {{F(2)}, feld + "Esc = neue Aktivität"},
        {{F(2), E}, feld + "Esc = Bezeichn.eingeben"},
        {{F(2), E, X}, feld + "Esc = neue Aktivität"},
        {{F(2), E, E}, Funktionszeile},
        {{F(2), X}, "↑ Korrektur"},
        {{F(3)}, feld + "Esc = Dauer eingeben"},
        {{F(3), X}, feld + "Esc = Bezeichn.eingeben"},
        {{F(3), X, X}, feld + "Esc = neue Aktivität"},
        {{F(3), X, E}, Funktionszeile},
        {{F(3), E}, feld + "Esc = früh.Anf. eingeben"},
        {{F(3), E, X}, feld + "Esc = Dauer eingeben"},
        {{F(3), E, E}, Funktionszeile},
        {{F(4)}, "                    │            │               │                 │ Esc Abbruch"},
        {{F(4), X}, Funktionszeile},
        {{X}, "↑ Korrektur"},
    };
    for (const Fall& f : faelle) {
        Testplaner t;
        PlanerZustandSetzen(t.pl);
        JahreLaden(t.pl, 1995, 1995);
        for (int nr = 1; nr <= 3; ++nr)
            AktivitaetEinfuegen(t.pl.netz, NeueAktivitaet(static_cast<std::int16_t>(nr), "A", 1));
        t.kp.kopflos.Drueck(tasten::Hoch).Drueck(Enter);
        for (const Taste& k : f.tasten) t.kp.kopflos.Drueck(k);
        const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
        const std::string zeile = ZeileText(t.kp.p.video, 25);
        EXPECT_EQ(zeile.substr(0, f.status.size()), f.status) << bild;
    }
}

TEST_F(Dialog, NameUndDauerAendern) {
    DialogOeffnen(2);
    tasten().Drueck(F(2)).Tippen("Mauern\r12\r").Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(A(2).Bezeichnung, "Mauern");
    EXPECT_EQ(A(2).Dauer, 12);
    EXPECT_TRUE(netz().NeuBerechnen);
    EXPECT_TRUE(netz().DatenGeaendert);
    EXPECT_TRUE(netz().ErfassungGeaendert);
}

TEST_F(Dialog, LeererNameFragtUndNBehaeltIhn) {
    DialogOeffnen(2);
    tasten().Drueck(F(2)).Drueck(tasten::Entf, 2).Drueck(Enter);  // "A2" deleted
    std::string bild = Lauf();
    EXPECT_NE(bild.find("Bezeichnung löschen?"), std::string::npos) << bild;
    DialogOeffnen(2);
    tasten().Drueck(F(2)).Drueck(tasten::Entf, 2).Drueck(Enter).Tippen("n\r").Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(A(2).Bezeichnung, "A2");
}

// A Saturday: the earliest start becomes the Monday after, the latest end
// the Friday before, each with its notice.
TEST_F(Dialog, DatumAufArbeitstageGeschoben) {
    DialogOeffnen(2);
    tasten().Drueck(F(3)).Tippen("11.3.95");
    std::string bild = Lauf();
    EXPECT_NE(bild.find("Datum 11.03.1995 kein Arbeitstag,"), std::string::npos) << bild;
    EXPECT_NE(bild.find("nächster Arbeitstag angenommen"), std::string::npos) << bild;
    EXPECT_EQ(Zeile(9, 38, 10), "13.03.1995") << bild;

    DialogOeffnen(2);
    tasten().Drueck(F(3)).Tippen("11.3.95").Drueck(Enter).Tippen("11.3.95");
    bild = Lauf();
    EXPECT_NE(bild.find("Datum 11.03.1995 kein Arbeitstag,"), std::string::npos) << bild;
    EXPECT_NE(bild.find("vorhergehender Arbeitstag angenommen"), std::string::npos) << bild;
    EXPECT_EQ(Zeile(10, 38, 10), "10.03.1995") << bild;

    DialogOeffnen(2);
    tasten().Drueck(F(3)).Tippen("11.3.95").Drueck(Enter).Tippen("11.3.95").Drueck(Enter).Drueck(Esc).Drueck(Esc);
    Ganz();
    const int pos = VorgabePosition(netz(), 2);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(netz().DatumVorgaben[static_cast<std::size_t>(pos)], (DatumVorgabe{2, "19950313", "19950310"}));
    EXPECT_EQ(A(2).VorgabeArt, 3);
    EXPECT_TRUE(netz().NeuBerechnen);
}

// A date outside the loaded year keeps the field open with the error line,
// on either side of the year and in both fields: it is not moved to the
// first or last working day of the year.
TEST_F(Dialog, DatumAusserhalbDesKalendersBleibtImFeld) {
    struct Fall {
        bool spaet;
        const char *getippt, *angezeigt;
    };
    for (const Fall& f : {Fall{false, "3.1.96", "03.01.1996"}, Fall{false, "30.12.94", "30.12.1994"},
                          Fall{true, "3.1.96", "03.01.1996"}, Fall{true, "30.12.94", "30.12.1994"}}) {
        SCOPED_TRACE(std::string(f.spaet ? "spät " : "früh ") + f.getippt);
        DialogOeffnen(2);
        tasten().Drueck(F(3));
        if (f.spaet) tasten().Drueck(Enter);  // the earliest start stays empty
        tasten().Tippen(f.getippt);           // the full date ends the field
        const std::string bild = Lauf();
        EXPECT_NE(bild.find(std::string("Fehler:   Kein Arbeitstag im Bearbeitungszeitraum: ") + f.angezeigt),
                  std::string::npos)
            << bild;
        EXPECT_EQ(bild.find("angenommen"), std::string::npos) << bild;
        EXPECT_EQ(video().AbsolutX(), 38) << bild;  // still in the date field
        EXPECT_EQ(video().AbsolutY(), f.spaet ? 10 : 9) << bild;
        EXPECT_LT(VorgabePosition(netz(), 2), 0);
    }
}

TEST_F(Dialog, DatumLoeschenMitRueckfrage) {
    DialogOeffnen(1);
    tasten().Drueck(F(3)).Drueck(Enter);
    const std::string bild = Lauf();
    EXPECT_NE(bild.find("Datum löschen?"), std::string::npos) << bild;

    DialogOeffnen(1);
    tasten().Drueck(F(3)).Drueck(Enter).Tippen("n").Drueck(Enter).Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(netz().DatumVorgaben, (std::vector<DatumVorgabe>{{1, "19950306", ""}}));
    EXPECT_EQ(A(1).VorgabeArt, 1);

    DialogOeffnen(1);
    tasten().Drueck(F(3)).Drueck(Enter).Tippen("j").Drueck(Enter).Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_TRUE(netz().DatumVorgaben.empty());
    EXPECT_EQ(A(1).VorgabeArt, 0);
}

// 70 activities with dates: a date for the 71st is refused with the
// notice; the field is emptied and no flag stays, so nothing is lost unseen.
TEST_F(Dialog, EinundsiebzigsteVorgabeWirdAbgewiesen) {
    for (const bool bestaetigt : {false, true}) {
        Testplaner t;
        PlanerZustandSetzen(t.pl);
        JahreLaden(t.pl, 1995, 1995);
        for (int nr = 1; nr <= 71; ++nr) {
            Aktivitaet a = NeueAktivitaet(static_cast<std::int16_t>(nr), "A", 1);
            a.VorgabeArt = nr <= 70 ? 1 : 0;
            t.pl.netz.Aktivitaeten.push_back(a);
            if (nr <= 70) {
                ASSERT_TRUE(VorgabeSetzen(t.pl.netz, static_cast<std::int16_t>(nr), "19950306", ""));
            }
        }
        AktivitaetenVerketten(t.pl.netz);
        const auto vorher = t.pl.netz.DatumVorgaben;
        t.kp.kopflos.Drueck(tasten::Hoch).Drueck(Enter).Drueck(F(3)).Tippen("13.3.95");
        if (bestaetigt) t.kp.kopflos.Drueck(Enter);
        const std::string bild = BildschirmBeimWarten([&] { NeueAktivitaeten(t.pl); });
        if (!bestaetigt) {
            EXPECT_NE(bild.find("Datum-Vorgaben können nur"), std::string::npos) << bild;
            EXPECT_NE(bild.find("zu max. 70 Aktivitäten"), std::string::npos) << bild;
            EXPECT_NE(bild.find("erfaßt werden!"), std::string::npos) << bild;
        } else {
            EXPECT_EQ(ZeileText(t.kp.p.video, 9, 38, 10), "          ") << bild;  // emptied
            EXPECT_NE(ZeileText(t.kp.p.video, 25).find("Esc = früh.Anf. eingeben"), std::string::npos) << bild;
            EXPECT_EQ(t.pl.netz.Aktivitaeten.back().VorgabeArt, 0);
        }
        EXPECT_EQ(t.pl.netz.DatumVorgaben, vorher);
    }
}

// The grid: Enter on a filled cell moves on, the activity's own number and
// one above the highest become 0, a known number is taken, Enter on an
// empty cell ends; the links are rebuilt in grid order.
TEST_F(Dialog, RasterPruefungen) {
    DialogOeffnen(3);
    tasten().Drueck(F(4)).Drueck(Enter).Tippen("3\r9\r1\r").Drueck(Enter);
    tasten().Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(VorgaengerVon(3), (std::vector<int>{2, 1}));
    EXPECT_TRUE(netz().NeuBerechnen);
    EXPECT_TRUE(netz().ErfassungGeaendert);
}

// The grid opened again in the same dialog has its cells as it left them,
// an emptied cell included.
TEST_F(Dialog, RasterBehaeltSeineZellenFuerDasNaechsteF4) {
    DialogOeffnen(3);
    tasten().Drueck(F(4)).Tippen("0\r1\r").Drueck(Enter);  // cell 1 emptied, 1 into cell 2
    tasten().Drueck(F(4)).Tippen("2\r").Drueck(Enter).Drueck(Enter);
    tasten().Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(VorgaengerVon(3), (std::vector<int>{2, 1}));
}

TEST_F(Dialog, RasterZeigtDieInfozeileUndBehaeltUnbekannteNummern) {
    Plan({5});
    DialogOeffnen(3);
    tasten().Drueck(F(4)).Drueck(Enter).Tippen("4\r");
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(12, 31, 4), "   4") << bild;  // the cell just left: no activity of that number
    EXPECT_EQ(Zeile(14, 25, 4), "   4") << bild;
    EXPECT_EQ(VorgaengerVon(3), (std::vector<int>{2, 4}));
    EXPECT_EQ(video().Attribut(30, 14), 0x70);  // the third cell is highlighted
}

TEST_F(Dialog, RasterVerweigertEinenZyklus) {
    DialogOeffnen(1);
    tasten().Drueck(F(4)).Tippen("3\r");
    const std::string bild = Lauf();
    EXPECT_NE(bild.find("Zyklus: 1 → 2 → 3 → 1"), std::string::npos) << bild;
    EXPECT_TRUE(VorgaengerVon(1).empty());

    DialogOeffnen(1);
    tasten().Drueck(F(4)).Tippen("3\r").Drueck(Enter).Drueck(Enter).Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_TRUE(VorgaengerVon(1).empty());
    EXPECT_EQ(Zeile(4, 2, 4), "   1");
}

// Deleting removes the activity, every link in which it is predecessor or
// successor, and its date constraint.
TEST_F(Dialog, LoeschenEntferntLinksInBeideRichtungen) {
    A(2).VorgabeArt = 2;
    ASSERT_TRUE(VorgabeSetzen(netz(), 2, "", "19950331"));
    Link(2, 1);
    DialogOeffnen(2);
    tasten().Drueck(F(9));
    std::string bild = Lauf();
    EXPECT_NE(bild.find("Sind Sie sicher,"), std::string::npos) << bild;
    EXPECT_NE(bild.find("daß diese Aktivität"), std::string::npos) << bild;

    DialogOeffnen(2);
    tasten().Drueck(F(9)).Tippen("j");
    bild = Lauf();
    EXPECT_NE(bild.find("Diese Aktivität wird gelöscht!"), std::string::npos) << bild;

    DialogOeffnen(2);
    tasten().Drueck(F(9)).Tippen("j").Drueck(Enter);
    bild = Lauf();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(netz().Vorgaengerliste.empty());
    EXPECT_EQ(netz().DatumVorgaben, (std::vector<DatumVorgabe>{{1, "19950306", ""}}));
    EXPECT_TRUE(netz().NeuBerechnen);
    EXPECT_EQ(Zeile(5, 2, 4), "   3") << bild;  // the list is shown again without it
    EXPECT_EQ(Zeile(25, 1, 12), "↑ Korrektur ") << bild;
}

TEST_F(Dialog, LoeschenMitNBehaeltAlles) {
    DialogOeffnen(2);
    tasten().Drueck(F(9)).Tippen("n").Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(netz().Vorgaengerliste.size(), 2u);
}

// The resources of a deleted activity go with it; when they cannot be read
// the activity stays, so that no resource is left under its number.
TEST_F(Dialog, LoeschenNimmtDieArbeitsmittelMit) {
    Arbeitsverzeichnis verzeichnis;
    pl.Projektnummer = "D";
    ASSERT_TRUE(ArbeitsmittelBereitstellen(pl));
    ArbeitsmittelHinzufuegen(pl, 2, "Kran");
    ArbeitsmittelHinzufuegen(pl, 3, "Kran");
    ArbeitsmittelHinzufuegen(pl, 2, "Bagger");
    DialogOeffnen(2);
    tasten().Drueck(F(9)).Tippen("j").Drueck(Enter).Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(ArbeitsmittelVon(pl.arbeitsmittel, 2).empty());
    EXPECT_EQ(ArbeitsmittelNamen(pl.arbeitsmittel), (std::vector<std::string>{"Kran"}));

    pl.arbeitsmittel.Verwerfen();
    ASSERT_TRUE(VerzeichnisAnlegen("NETD.ARB"));
    DialogOeffnen(3);
    tasten().Drueck(F(9)).Tippen("j");
    std::string bild = Lauf();
    EXPECT_NE(bild.find("Datei NETD.ARB"), std::string::npos) << bild;
    DialogOeffnen(3);
    tasten().Drueck(F(9)).Tippen("j").Drueck(Enter);
    bild = Lauf();
    EXPECT_NE(bild.find("Die Aktivität wird nicht gelöscht."), std::string::npos) << bild;
    DialogOeffnen(3);
    tasten().Drueck(F(9)).Tippen("j").Drueck(Enter).Drueck(Enter).Drueck(Esc);
    Ganz();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(pl.arbeitsmittel.Offen());
}

// Help windows of earlier fields go before the screen below them changes:
// neither the dialog nor the grid's cells are painted over with old screens.
TEST_F(Dialog, HilfefensterGehenVorDemNaechstenBild) {
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    tasten().Drueck(F(1));  // the name field's help, beside the list
    DialogOeffnen(3);
    // The date help over the grid: Esc ends its paging, Esc closes it, Esc goes back to the duration.
    tasten().Drueck(F(3)).Drueck(F(1)).Drueck(Esc).Drueck(Esc).Drueck(Esc);
    std::string bild = Lauf();
    EXPECT_EQ(Zeile(6, 20, 43), "Akt.-Nr.  Bezeichnung                 Dauer") << bild;
    EXPECT_EQ(Zeile(14, 19, 6), "    2 ") << bild;
    EXPECT_NE(ZeileText(video(), 25).find("Esc = Bezeichn.eingeben"), std::string::npos) << bild;

    tasten().Drueck(F(1));
    DialogOeffnen(3);
    // The duration's help lies over the grid: name and duration kept, then the grid.
    tasten().Drueck(F(2)).Drueck(Enter).Drueck(F(1)).Drueck(Enter).Drueck(F(4)).Drueck(Enter).Tippen("1\r").Drueck(
        Enter);
    tasten().Drueck(Esc).Drueck(Esc);
    Ganz();
    EXPECT_EQ(VorgaengerVon(3), (std::vector<int>{2, 1}));  // the cells were read as the dialog showed them
}

// The grid's help closed and the grid left: the dialog stands as before,
// without the help box, without info lines, each predecessor shown once.
TEST_F(Dialog, NachDerHilfeImRasterSauberesBild) {
    pl.hilfe.Hilfedatei = VQ_HILFEDATEI;
    DialogOeffnen(2);
    // The grid's help pages: Esc ends its paging, Esc closes it, Esc leaves the grid.
    tasten().Drueck(F(4)).Drueck(F(1)).Drueck(Esc).Drueck(Esc).Drueck(Esc);
    const std::string bild = Lauf();
    EXPECT_EQ(Zeile(25), Funktionszeile) << bild;
    EXPECT_EQ(Zeile(5, 18, 3), "┌──") << bild;  // the dialog's frame, no help box over it
    EXPECT_EQ(Zeile(6, 20, 43), "Akt.-Nr.  Bezeichnung                 Dauer") << bild;
    EXPECT_EQ(Zeile(12, 19, 60), " Vorgänger:" + std::string(49, ' ')) << bild;
    EXPECT_EQ(Zeile(13, 19, 60), std::string(60, ' ')) << bild;
    EXPECT_EQ(Zeile(14, 19, 60), "    1" + std::string(55, ' ')) << bild;
    EXPECT_EQ(Zeile(15, 19, 60), std::string(60, ' ')) << bild;
}

TEST_F(Dialog, KlickAufDieStatuszeile) {
    DialogOeffnen(2);
    tasten().Klick(25, 25);  // "F3 Datum"
    const std::string bild = Lauf();
    EXPECT_NE(ZeileText(video(), 25).find("Esc = Dauer eingeben"), std::string::npos) << bild;
}

}  // namespace
}  // namespace vq::test
