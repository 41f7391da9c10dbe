/*
 * Turns a screen into a text form and compares it with a file stored below the tests directory.
 * Goldbild writes the text rows, after replacements, and then the attribute runs; GoldbildGleich
 * either stores that string as the new file or compares it byte for byte with the old one. Only
 * when the two differ are they split into lines for a readable report.
 */
#include "tests/hilfe/goldbild.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "plattform/kopflos.hpp"

namespace vq::test {

namespace {

std::string Hex(std::uint8_t wert) {
    // Two hex digits and the terminating zero.
    char puffer[3];
    std::snprintf(puffer, sizeof puffer, "%02X", wert);
    return puffer;
}

std::string Zeilennummer(int y) { return (y < 10 ? "0" : "") + std::to_string(y); }

// The runs of equal attributes of one row: "x1-x2=AA", blank separated.
std::string Attributlaeufe(const Videospeicher& v, int y) {
    std::string zeile;
    int anfang = 1;
    // The loop goes one column past the right edge so that the last run is written too; the bounds
    // test comes first, so no attribute is read there. With 0F in columns 1 to 6 and 70 in 7 to
    // 80, x=7 writes "1-6=0F" and x=81 writes "7-80=70".
    for (int x = 2; x <= BildschirmSpalten + 1; ++x) {
        if (x <= BildschirmSpalten && v.Attribut(x, y) == v.Attribut(anfang, y)) continue;
        if (!zeile.empty()) zeile += ' ';
        zeile += std::to_string(anfang) + "-" + std::to_string(x - 1) + "=" + Hex(v.Attribut(anfang, y));
        anfang = x;
    }
    return zeile;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

std::filesystem::path Pfad(const std::string& datei) {
    return std::filesystem::path(VQ_QUELLVERZEICHNIS) / "tests" / datei;
}

bool Erneuern() {
    const char* wert = std::getenv("VQ_GOLDEN_ERNEUERN");
    return wert != nullptr && std::string(wert) == "1";
}

// A row's text with every replacement made.
std::string Ersetzt(std::string zeile, const Goldersatz& ersetzen) {
    // Pairs are applied in their order, each to the result of the one before. The search goes on
    // behind the inserted text, so a replacement that contains the old text does not loop forever.
    // An empty old text is skipped because it would match everywhere.
    for (const auto& [alt, neu] : ersetzen)
        for (std::size_t p = zeile.find(alt); !alt.empty() && p != std::string::npos;
             p = zeile.find(alt, p + neu.size()))
            zeile.replace(p, alt.size(), neu);
    return zeile;
}

}  // namespace

std::string Goldbild(const Videospeicher& v, const Goldersatz& ersetzen) {
    std::string s = "Text\n";
    // Replacement works row by row, so a text that wraps onto the next row is not found.
    for (int y = 1; y <= BildschirmZeilen; ++y) s += Zeilennummer(y) + "|" + Ersetzt(ZeileText(v, y), ersetzen) + "|\n";
    s += "Attribute\n";
    for (int y = 1; y <= BildschirmZeilen; ++y) s += Zeilennummer(y) + " " + Attributlaeufe(v, y) + "\n";
    return s;
}

::testing::AssertionResult GoldbildGleich(const Videospeicher& v, const std::string& datei,
                                          const Goldersatz& ersetzen) {
    const std::string ist = Goldbild(v, ersetzen);
    const std::filesystem::path pfad = Pfad(datei);
    // Renewal comes before the file is opened for reading, so it also creates a file that does not
    // exist yet.
    if (Erneuern()) {
        std::filesystem::create_directories(pfad.parent_path());
        std::ofstream(pfad, std::ios::binary) << ist;
        return ::testing::AssertionSuccess() << "erneuert: " << pfad.string();
    }
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        return ::testing::AssertionFailure()
               << "kein Goldbild " << pfad.string() << " (mit VQ_GOLDEN_ERNEUERN=1 anlegen); der Bildschirm:\n"
               << ist;
    }
    std::ostringstream gelesen;
    gelesen << ein.rdbuf();
    if (gelesen.str() == ist) return ::testing::AssertionSuccess();
    const std::vector<std::string> soll = Zeilen(gelesen.str()), hat = Zeilen(ist);
    ::testing::AssertionResult fehler = ::testing::AssertionFailure();
    fehler << "Bildschirm weicht von " << pfad.string() << " ab (nach gewollter Änderung: VQ_GOLDEN_ERNEUERN=1):\n";
    // Runs to the longer of the two, so missing or surplus lines are reported as well.
    for (std::size_t i = 0; i < std::max(soll.size(), hat.size()); ++i) {
        const std::string a = i < soll.size() ? soll[i] : "(fehlt)";
        const std::string b = i < hat.size() ? hat[i] : "(fehlt)";
        if (a != b) fehler << "  soll " << a << "\n  ist  " << b << "\n";
    }
    return fehler;
}

}  // namespace vq::test
