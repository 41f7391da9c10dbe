#pragma once
// A headless run of the calendar tool for the screen tests: a fresh
// working directory with SYSTEM.VQ (calendar directory "kal\", print
// directory "dru\", printer port into the file "lpt1.out"), the program
// state, and the scripted keyboard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "kalender/kalenderprogramm.hpp"
#include "kalender/kern/feiertage.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "tests/hilfe/testhilfe.hpp"

namespace vq::test {

inline constexpr const char* StandardSystemVq =
    "FIRMA1=Testfirma\r\nKALDIR=kal\\\r\nDRUDIR=dru\\\r\nDRPORT=lpt1.out\r\nENDEVQ";

class KalenderTest : public ::testing::Test {
protected:
    KalenderTest() {
        std::ofstream("SYSTEM.VQ", std::ios::binary) << StandardSystemVq;
        std::filesystem::create_directory("kal");
        std::filesystem::create_directory("dru");
        Neu();
    }

    // A fresh program state with the configuration read (as after start-up).
    void Neu() {
        prog = std::make_unique<Kalenderprogramm>(pf.p);
        BildschirmInit(prog->bild);
        KonfigurationLesen(prog->bild, prog->konf);
        prog->drucker.ZielSetzen(prog->konf.DRPORT);
        prog->verzeichnis = prog->konf.KALDIR;
    }

    Kalenderprogramm& kp() { return *prog; }
    Kopflos& tasten() { return pf.kopflos; }
    const Videospeicher& video() const { return pf.p.video; }
    std::string Zeile(int y) const { return ZeileText(pf.p.video, y); }
    std::string Text(int x, int y, int n) const { return ZeileText(pf.p.video, y, x, n); }
    bool Zeigt(std::string_view utf8) const { return BildschirmEnthaelt(pf.p.video, utf8); }
    std::string Bild() const { return BildschirmText(pf.p.video); }

    // Runs f; true when the key script ran dry in it (the screen then shows
    // what the program waits at).
    template <typename F>
    bool LaeuftTrocken(F f) {
        try {
            f();
        } catch (const SkriptLeer&) {
            return true;
        }
        return false;
    }

    // The calendar of a year with the proposed holidays, as after "Neu".
    void Gebaut(int jahr, std::string_view land = "D") { KalenderMitVorschlag(prog->kal, jahr, land); }

    std::string Inhalt(const std::string& pfad) {
        std::string s;
        DateiLesen(pfad, s);
        return s;
    }

    Arbeitsverzeichnis wd;
    KopflosePlattform pf;
    std::unique_ptr<Kalenderprogramm> prog;
};

}  // namespace vq::test
