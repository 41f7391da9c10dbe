#pragma once
// Headless backend for tests: the same video memory without a terminal,
// keys and clicks from a script. A script that runs dry throws SkriptLeer
// with the current screen, so a test fails instead of hanging.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/plattform.hpp"

namespace vq {

class SkriptLeer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Kopflos : public Anzeige, public Tastenquelle {
public:
    // --- the script ------------------------------------------------------
    Kopflos& Tippen(std::string_view utf8);  // each character as its key (UTF-8 in, CP437 keys out)
    Kopflos& Drueck(Taste t, int mal = 1);
    Kopflos& Klick(int spalte, int zeile, int knopf = 1);
    Kopflos& Ende();               // an end request, as from SIGHUP
    Kopflos& Pause(int sekunden);  // the next wait times out; a Testuhr given moves on
    void UhrSetzen(Testuhr* uhr) { uhr_ = uhr; }
    bool SkriptLeerGelaufen() const { return naechstes_ >= skript_.size(); }
    std::size_t Uebrig() const { return skript_.size() - naechstes_; }

    // --- Anzeige ---------------------------------------------------------
    void Zeigen(Videospeicher& video) override;
    bool Monochrom() const override { return monochrom; }
    void Aussetzen() override { ++aussetzer; }
    void Fortsetzen() override { ++fortsetzer; }
    void ZeileAusgeben(std::string_view text) override { ausgaben.emplace_back(text); }
    void Warnton(int f, int d) override {
        tonFrequenz = f;
        tonDauer = d;
    }

    // --- Tastenquelle ----------------------------------------------------
    Ereignis Warten(int ms) override;

    bool monochrom = false;
    int aussetzer = 0, fortsetzer = 0, piepser = 0;
    int tonFrequenz = 0, tonDauer = 0;
    std::vector<std::string> ausgaben;  // lines written while handed over (CP437)
    const Videospeicher* zuletztGezeigt = nullptr;

private:
    struct Schritt {
        Ereignis ereignis;
        int pauseSekunden = 0;
    };
    std::vector<Schritt> skript_;
    std::size_t naechstes_ = 0;
    Testuhr* uhr_ = nullptr;
};

// Screen row y (1-25) as UTF-8 text, all 80 columns.
std::string ZeileText(const Videospeicher& v, int y);
// Part of a row: columns x to x+laenge-1.
std::string ZeileText(const Videospeicher& v, int y, int x, int laenge);
// The whole screen, rows numbered, for failure messages.
std::string BildschirmText(const Videospeicher& v);
// True when some row contains the UTF-8 text.
bool BildschirmEnthaelt(const Videospeicher& v, std::string_view utf8);

// A whole headless program environment for one test case.
struct KopflosePlattform {
    KopflosePlattform() {
        kopflos.UhrSetzen(&uhr);
        EndeZuruecksetzen();
    }
    ~KopflosePlattform() { EndeZuruecksetzen(); }
    Kopflos kopflos;
    Testuhr uhr{{1995, 3, 14, 9, 30, 0, 2}};
    Plattform p{kopflos, kopflos, uhr};
};

}  // namespace vq
