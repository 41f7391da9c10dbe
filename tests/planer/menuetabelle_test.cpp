// The planner's menu table as the kit builds and shows it.
#include "planer/rahmen/menuetabelle.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "oberflaeche/kit.hpp"
#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

namespace vq {

namespace {

bool IstBefehl(const Befehlszeile& z) { return z.art == Zeilenart::Befehl || z.art == Zeilenart::Verborgen; }

// The command rows of the table grouped by their pull-down (hidden commands
// in none of them).
struct Menueeintraege {
    std::string titel;
    std::vector<const Befehlszeile*> zeilen;
};
std::vector<Menueeintraege> EintraegeJeMenue() {
    std::vector<Menueeintraege> menues;
    for (const Befehlszeile& z : PlanerBefehlstabelle()) {
        if (z.art == Zeilenart::Titel) menues.push_back({MenueText(z.text), {}});
        else if (z.art == Zeilenart::Befehl) menues.back().zeilen.push_back(&z);
    }
    return menues;
}

// Every command row has an action and the dispatch finds a row of the same
// command for its id; rows without a command have no action and no id the
// dispatch knows.
TEST(Befehlstabelle, JedeIdErreichtIhrenBefehl) {
    int befehle = 0;
    for (const Befehlszeile& z : PlanerBefehlstabelle()) {
        const Befehlszeile* gefunden = PlanerBefehl(z.id);
        if (!IstBefehl(z)) {
            EXPECT_EQ(z.aktion, nullptr) << z.id;
            EXPECT_EQ(gefunden, nullptr) << z.id;
            continue;
        }
        ++befehle;
        EXPECT_NE(z.aktion, nullptr) << z.id;
        ASSERT_NE(gefunden, nullptr) << z.id;
        EXPECT_EQ(gefunden->aktion, z.aktion) << z.id;
        EXPECT_EQ(gefunden->rahmen, z.rahmen) << z.id;
    }
    EXPECT_EQ(befehle, 33);  // 32 menu entries (203 in two menus) and the hidden 307
    for (int id : {0, 100, 308, 999, 32000}) EXPECT_EQ(PlanerBefehl(id), nullptr) << id;
}

// An id that stands twice is the same command with the same texts.
TEST(Befehlstabelle, EineIdEinBefehl) {
    std::map<int, const Befehlszeile*> erste;
    for (const Befehlszeile& z : PlanerBefehlstabelle()) {
        if (!IstBefehl(z)) continue;
        const auto [it, neu] = erste.emplace(z.id, &z);
        if (neu) continue;
        EXPECT_EQ(it->second->text, z.text) << z.id;
        EXPECT_EQ(it->second->hilfe, z.hilfe) << z.id;
        EXPECT_EQ(it->second->aktion, z.aktion) << z.id;
    }
}

// The hidden id runs the command of the screen menu's "Darstellung" and no
// menu shows it.
TEST(Befehlstabelle, VerborgeneIdOhneMenueeintrag) {
    const Befehlszeile* alt = PlanerBefehl(befehl::DarstellungAlt);
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->art, Zeilenart::Verborgen);
    EXPECT_EQ(alt->aktion, PlanerBefehl(befehl::Darstellung)->aktion);
    for (const Menuepunkt& m : PlanerMenuetabelle()) EXPECT_NE(m.Nummer, befehl::DarstellungAlt);
}

// Six pull-downs in bar order; each entry's id lies in its menu's hundred.
TEST(Befehlstabelle, TitelUndIdsJeMenue) {
    Menueleiste leiste;
    MenueleisteAufbauen(leiste, PlanerMenuetabelle());
    ASSERT_EQ(leiste.menues.size(), 6u);
    const std::vector<std::pair<std::int16_t, std::string>> titel{
        {100, "Anlegen"}, {200, "Bildschirm"}, {300, "Druck"}, {400, "VQ-PLAN2"}, {500, "Sonstiges"}, {32000, "Ende"}};
    for (std::size_t i = 0; i < titel.size(); ++i) {
        const Pulldown& m = leiste.menues[i];
        EXPECT_EQ(m.titel.Nummer, titel[i].first);
        EXPECT_EQ(MenueText(m.titel.Text), titel[i].second);
        for (const Menuepunkt& e : m.eintraege) {
            if (e.Nummer == MenueTrennlinie || e.Nummer == befehl::Darstellung) continue;
            EXPECT_EQ(e.Nummer / 100, m.titel.Nummer / 100) << e.Nummer;
        }
    }
    EXPECT_EQ(Kennbuchstabe(leiste.menues[3].titel.Text), 'V');
}

// Labels are unique within a menu; hotkey letters too, apart from the
// pairs that share their letter (the letter moves to the next of them).
TEST(Befehlstabelle, BeschriftungenUndKennbuchstabenJeMenue) {
    const std::set<std::string> geteilt{"Druck:D", "VQ-PLAN2:D", "VQ-PLAN2:E"};
    const auto menues = EintraegeJeMenue();
    ASSERT_EQ(menues.size(), 6u);
    std::set<std::string> doppelt;
    for (const auto& [titel, zeilen] : menues) {
        std::set<std::string_view> texte;
        std::set<int> buchstaben;
        for (const Befehlszeile* z : zeilen) {
            EXPECT_TRUE(texte.insert(z->text).second) << titel << ": " << z->text;
            const int buchstabe = std::toupper(Kennbuchstabe(z->text));
            if (!buchstaben.insert(buchstabe).second) doppelt.insert(titel + ":" + static_cast<char>(buchstabe));
        }
    }
    EXPECT_EQ(doppelt, geteilt);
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
        // Titles are the multiples of 100, such as 200 or 32000, while 32001 is an entry. The
        // first title, 100, has no record before it and is left out; each later one must directly
        // follow an end record.
        if (m.Nummer > 100 && m.Nummer % 100 == 0 && i > 0) {
            EXPECT_EQ(t[i - 1].Nummer, MenueEnde) << m.Nummer;
        }
        // A separator has no label, hotkey or help text, so the limits below do not apply to it.
        if (m.Nummer == MenueTrennlinie) continue;
        // The texts are CP437 with one byte per character, so size() is also the width on the
        // screen.
        EXPECT_LE(m.Text.size(), 40u) << m.Nummer;
        EXPECT_LE(m.Hilfetext.size(), 80u) << m.Nummer;
        EXPECT_NE(Kennbuchstabe(m.Text), 0) << m.Nummer;
        // Asserted rather than expected, because the next line reads the first character.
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
    // F10 opens the first menu but picks nothing, so no event comes back. The call ends with
    // SkriptLeer when the keys run out, and its text is the screen at that moment.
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
