// The planner's menu table as the kit builds and shows it.
#include "planer/rahmen/menuetabelle.hpp"

#include <gtest/gtest.h>

#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

namespace vq {

namespace {

std::vector<std::int16_t> Ids(const Pulldown& m) {
    std::vector<std::int16_t> ids;
    for (const auto& e : m.eintraege) ids.push_back(e.Nummer);
    return ids;
}

TEST(Menuetabelle, SechsMenuesInDerLeistenfolgeMitAllenEintraegen) {
    Menueleiste leiste;
    MenueleisteAufbauen(leiste, PlanerMenuetabelle());
    ASSERT_EQ(leiste.menues.size(), 6u);
    const std::vector<std::pair<std::int16_t, std::string>> titel{
        {100, "Anlegen"}, {200, "Bildschirm"}, {300, "Druck"}, {400, "VQ-PLAN2"}, {500, "Sonstiges"}, {32000, "Ende"}};
    const std::vector<std::vector<std::int16_t>> eintraege{
        {101, -2, 102, 103, 104, 105, 106, 107, 108},
        {201, 202, -2, 203},
        {301, 302, -2, 303, 304, 305, 306, -2, 203},
        {401, 402, -2, 403, -2, 404, 405, 406, 407},
        {502, 503, 504, -2, 505, 506, 507},
        {32001}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(leiste.menues[i].titel.Nummer, titel[i].first);
        EXPECT_EQ(MenueText(leiste.menues[i].titel.Text), titel[i].second);
        EXPECT_EQ(Ids(leiste.menues[i]), eintraege[i]) << titel[i].second;
    }
    EXPECT_EQ(Kennbuchstabe(leiste.menues[3].titel.Text), 'V');
}

TEST(Menuetabelle, JedesMenueEndetMitEndsatzUndTexteHaltenIhreGrenzen) {
    const Menuetabelle& t = PlanerMenuetabelle();
    int enden = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Menuepunkt& m = t[i];
        if (m.Nummer == MenueEnde) {
            ++enden;
            continue;
        }
        if (m.Nummer > 100 && m.Nummer % 100 == 0 && i > 0) {
            EXPECT_EQ(t[i - 1].Nummer, MenueEnde) << m.Nummer;
        }
        if (m.Nummer == MenueTrennlinie) continue;
        EXPECT_LE(m.Text.size(), 40u) << m.Nummer;
        EXPECT_LE(m.Hilfetext.size(), 80u) << m.Nummer;
        EXPECT_NE(Kennbuchstabe(m.Text), 0) << m.Nummer;
        ASSERT_FALSE(m.Hilfetext.empty()) << m.Nummer;
        EXPECT_EQ(m.Hilfetext[0], ' ') << m.Nummer;
    }
    EXPECT_EQ(enden, 6);
    EXPECT_EQ(t.back().Nummer, MenueEnde);
}

TEST(Menuetabelle, DarstellungStehtZweimalGleich) {
    std::vector<const Menuepunkt*> darstellung;
    for (const auto& m : PlanerMenuetabelle())
        if (m.Nummer == befehl::Darstellung) darstellung.push_back(&m);
    ASSERT_EQ(darstellung.size(), 2u);
    EXPECT_EQ(darstellung[0]->Text, darstellung[1]->Text);
    EXPECT_EQ(darstellung[0]->Hilfetext, darstellung[1]->Hilfetext);
}

TEST(Menuetabelle, HilfezeileDesVerzeichnisses) {
    int gefunden = 0;
    for (const auto& m : PlanerMenuetabelle()) {
        if (m.Nummer != befehl::Verzeichnis) continue;
        ++gefunden;
        EXPECT_EQ(Cp437ZuUtf8(m.Hilfetext), " VQ-VERZ: Dateiverzeichnis anzeigen (besser als DOS-Befehl \"DIR\")");
    }
    EXPECT_EQ(gefunden, 1);
}

// The pull-down as the user sees it: the umlauts of the labels and the help
// line of the highlighted entry in row 25.
TEST(Menuetabelle, AnlegenMenueAufDemBildschirm) {
    KopflosePlattform kp;
    Kit kit(kp.p);
    MenueleisteAufbauen(kit.leiste, PlanerMenuetabelle());
    MenueleisteAktivieren(kit);
    kp.kopflos.Drueck(tasten::F(10));
    std::string bild;
    try {
        NaechstesKitEreignis(kit);
    } catch (const SkriptLeer& e) {
        bild = e.what();
    }
    for (const char* text : {"Kalender", "Projekt wechseln", "Aktivitäten", "Vorgänger", "Zusatztexte",
                             "neu numerieren", "Löschen", "Speichern"})
        EXPECT_NE(bild.find(text), std::string::npos) << text << bild;
    EXPECT_NE(ZeileText(kp.p.video, 25).find(" VQ-KAL: Kalender anlegen / ändern / drucken"), std::string::npos)
        << bild;
}

TEST(Menuetabelle, HotkeyWaehltDenEintrag) {
    KopflosePlattform kp;
    Kit kit(kp.p);
    MenueleisteAufbauen(kit.leiste, PlanerMenuetabelle());
    MenueleisteAktivieren(kit);
    struct Fall {
        char titel, eintrag;
        int id;
    };
    for (const Fall& f : {Fall{'A', 'S', 108}, Fall{'B', 'B', 202}, Fall{'D', 'P', 303}, Fall{'V', 'Z', 403},
                          Fall{'S', 'W', 506}, Fall{'E', 'E', 32001}}) {
        kp.kopflos.Drueck(tasten::Alt(f.titel)).Drueck(tasten::Zeichen(static_cast<std::uint8_t>(f.eintrag)));
        const Ereignis e = NaechstesKitEreignis(kit);
        EXPECT_EQ(e.art, Ereignis::Art::Menuebefehl);
        EXPECT_EQ(e.kommando, f.id) << f.titel << f.eintrag;
    }
}

}  // namespace

}  // namespace vq
