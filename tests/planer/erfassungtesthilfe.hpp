#pragma once
// A headless planner with a loaded 1995 calendar and a plan, for the entry
// screens: the new-activity screen runs on a scripted keyboard.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "planer/masken/neueaktivitaeten.hpp"
#include "planer/masken/planer.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {

struct ErfassungTest : ::testing::Test, Testplaner {
    void SetUp() override {
        PlanerZustandSetzen(pl);
        JahreLaden(pl, 1995, 1995);
        pl.projekt.Gelesen();
        pl.hilfe.Hilfedatei = "KEINE.HLP";
    }
    Kopflos& tasten() { return kp.kopflos; }
    const Videospeicher& video() { return kp.p.video; }
    Netzplan& netz() { return pl.netz; }
    Projektzustand& projekt() { return pl.projekt; }

    // Activities with these numbers, named "A" + number, duration 2.
    void Plan(std::initializer_list<int> nummern) {
        for (const int nr : nummern)
            AktivitaetEinfuegen(netz(), NeueAktivitaet(static_cast<std::int16_t>(nr), "A" + std::to_string(nr), 2));
        AktivitaetenVerketten(netz());
        netz().DatenGeaendert = false;
    }
    void Plan(int von, int bis) {
        for (int nr = von; nr <= bis; ++nr)
            netz().Aktivitaeten.push_back(NeueAktivitaet(static_cast<std::int16_t>(nr), "A" + std::to_string(nr), 2));
        AktivitaetenVerketten(netz());
    }
    void Link(int von, int nach) {
        VorgaengerAnhaengen(netz(), static_cast<std::int16_t>(von), static_cast<std::int16_t>(nach));
    }
    Aktivitaet& A(int nr) {
        return netz().Aktivitaeten[static_cast<std::size_t>(AktivitaetPosition(netz(), static_cast<std::int16_t>(nr)))];
    }
    std::vector<int> Nummern() {
        std::vector<int> v;
        for (const auto& a : netz().Aktivitaeten) v.push_back(a.Nr);
        return v;
    }
    std::vector<int> VorgaengerVon(int nr) {
        std::vector<int> v;
        for (const std::int16_t p : vq::VorgaengerVon(netz(), static_cast<std::int16_t>(nr))) v.push_back(p);
        return v;
    }

    // The screen until the script runs dry (UTF-8, rows numbered).
    std::string Lauf() {
        return BildschirmBeimWarten([&] { NeueAktivitaeten(pl); });
    }
    // The screen to its end (the script ends with the Esc that leaves it).
    void Ganz() { NeueAktivitaeten(pl); }

    // Opens the row editing on activity nr: up from the new row to its line.
    // Pre: all activities are on the screen (at most 19), in number order.
    void DialogOeffnen(int nr) {
        const int pos = AktivitaetPosition(netz(), static_cast<std::int16_t>(nr));
        tasten().Drueck(tasten::Hoch, static_cast<int>(netz().Aktivitaeten.size()) - pos).Drueck(tasten::Enter);
    }
    std::string Zeile(int y, int x = 1, int n = 80) { return ZeileText(video(), y, x, n); }
};

}  // namespace vq::test
