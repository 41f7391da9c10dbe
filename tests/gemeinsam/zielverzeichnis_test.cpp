/*
 * Checks how the directory of a target file is made ready: silently when it exists, after a J/N
 * question when it is missing, and with a message when it cannot be had. Scripted keys on a
 * headless platform answer the windows. When a window wants a key and the script is empty,
 * SkriptLeer is thrown; the tests use this to stop at an open window and look at its text.
 */
#include "basis/zielverzeichnis.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gemeinsam/bildschirm.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;

namespace {
// The order of the members matters: bild is built from k.p, and b captures this and draws on bild.
struct ZielverzeichnisTest : ::testing::Test {
    vq::test::Arbeitsverzeichnis wd;
    KopflosePlattform k;
    Bildschirm bild{k.p};
    Melder b = [this](int art, std::string_view text) { return Meldung(bild, art, text); };
    bool Zeigt(std::string_view text) const { return BildschirmEnthaelt(k.p.video, text); }
};
}  // namespace

TEST_F(ZielverzeichnisTest, VorhandenesVerzeichnisFragtNicht) {
    // Created in lower case but asked for as NETZ, so the lookup has to ignore case. A question
    // here would throw SkriptLeer, as no key is queued.
    std::filesystem::create_directory("netz");
    EXPECT_TRUE(ZielverzeichnisBereit(b, "NETZ\\NETA1.KNT"));
    EXPECT_TRUE(ZielverzeichnisBereit(b, "NETA1.KNT"));
    EXPECT_EQ(k.kopflos.Uebrig(), 0u);
}

TEST_F(ZielverzeichnisTest, FehlendesWirdGenanntUndNachJaAngelegt) {
    EXPECT_EQ(VerzeichnisFehltText("NETZ\\"), "Verzeichnis NETZ/ fehlt");
    k.kopflos.Tippen("n");
    EXPECT_FALSE(ZielverzeichnisBereit(b, "NETZ\\ALT\\NETA1.KNT"));
    // Answering n creates nothing, not even the upper of the two levels.
    EXPECT_FALSE(std::filesystem::exists("NETZ"));
    EXPECT_THROW(ZielverzeichnisBereit(b, "NETZ\\ALT\\NETA1.KNT"), SkriptLeer);
    EXPECT_TRUE(Zeigt("Verzeichnis NETZ/ALT/ fehlt"));
    EXPECT_TRUE(Zeigt("Verzeichnis anlegen? J/N"));
    k.kopflos.Tippen("j");
    EXPECT_TRUE(ZielverzeichnisBereit(b, "NETZ\\ALT\\NETA1.KNT"));
    EXPECT_TRUE(std::filesystem::is_directory("NETZ/ALT"));
}

TEST_F(ZielverzeichnisTest, NichtAnlegbarWirdGemeldet) {
    std::ofstream("datei") << "x";
    k.kopflos.Tippen("j");
    // The j answers the question; the error window then finds no key and throws while its text is
    // still on the screen.
    EXPECT_THROW(ZielverzeichnisBereit(b, "datei\\neu\\NETA1.KNT"), SkriptLeer);
    EXPECT_TRUE(Zeigt("Verzeichnis datei/neu/")) << BildschirmText(k.p.video);
    EXPECT_TRUE(Zeigt("kann nicht angelegt werden:"));
    // The same path again, now with Enter to close the error window, so the call can return false.
    k.kopflos.Tippen("j").Drueck(tasten::Enter);
    EXPECT_FALSE(ZielverzeichnisBereit(b, "datei\\neu\\NETA1.KNT"));
    EXPECT_EQ(k.kopflos.Uebrig(), 0u);
}

// A file (or device) where the directory belongs: said so at once, without
// the offer to create what cannot be created, and the file stays.
TEST_F(ZielverzeichnisTest, DateiStattVerzeichnisWirdGenannt) {
    std::ofstream("druck") << "x";
    EXPECT_THROW(ZielverzeichnisBereit(b, "DRUCK\\KALENDER.DRU"), SkriptLeer);
    EXPECT_TRUE(Zeigt("druck ist kein Verzeichnis")) << BildschirmText(k.p.video);
    EXPECT_FALSE(Zeigt("anlegen?"));
    k.kopflos.Drueck(tasten::Enter);
    EXPECT_FALSE(ZielverzeichnisBereit(b, "DRUCK\\KALENDER.DRU"));
    EXPECT_EQ(k.kopflos.Uebrig(), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file("druck"));
}
