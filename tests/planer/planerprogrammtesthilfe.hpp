#pragma once
// A headless planner program in a fresh working directory with a SYSTEM.VQ,
// its data directories and a recorder for the programs it starts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/planerprogramm.hpp"
#include "planer/rahmen/planerstart.hpp"
#include "planer/rahmen/projektwahl.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq::test {

struct Programmaufruf {
    std::string programm;
    std::vector<std::string> parameter;
    bool leisteAktiv = false, fensterSichtbar = false, projektGeladen = false;
};

inline const char* TestSystemVq =
    "FIRMA1=Testfirma\r\nNETDIR=NETZ\r\nKALDIR=KALENDER\r\nASTDIR=STAMM\r\nFTLAND=D\r\nWARTEN=0\r\nENDEVQ";

struct PlanerprogrammTest : ::testing::Test {
    Arbeitsverzeichnis verzeichnis;
    KopflosePlattform kp;
    std::unique_ptr<Planerprogramm> pp;
    std::vector<Programmaufruf> aufrufe;
    std::function<void(const Programmaufruf&)> beimAufruf;  // what the started program does
    bool startGelingt = true;

    void SetUp() override {
        DateiSchreibenSicher("SYSTEM.VQ", TestSystemVq);
        VerzeichnisAnlegen("NETZ");
        VerzeichnisAnlegen("STAMM");
        VerzeichnisAnlegen("KALENDER/D");
        pp = std::make_unique<Planerprogramm>(kp.p);
        pp->programmStarter = [this](Plattform&, std::string_view programm, const std::vector<std::string>& parameter) {
            Programmaufruf a{std::string(programm), parameter, pp->kit.leiste.aktiv, pp->arbeitsfenster.sichtbar,
                             pp->planer.projekt.Geladen()};
            aufrufe.push_back(a);
            if (beimAufruf) beimAufruf(a);
            Startergebnis e;
            e.gestartet = startGelingt;
            if (!startGelingt) e.fehler = "Programm nicht gefunden: " + a.programm;
            return e;
        };
        ASSERT_TRUE(PlanerprogrammStarten(*pp));
    }

    Kopflos& tasten() { return kp.kopflos; }
    Planer& pl() { return pp->planer; }
    Netzplan& netz() { return pp->planer.netz; }
    Projektzustand& projekt() { return pp->planer.projekt; }
    const Videospeicher& video() { return kp.p.video; }

    // Chooses a menu entry: Alt + the title's letter, then the entry's letter.
    // The main loop discards keys typed ahead; the pause before them makes
    // them come after that, as a user's keys at the menu do.
    void Waehle(char titel, char eintrag) {
        tasten().Pause(0).Drueck(tasten::Alt(titel)).Tippen(std::string(1, eintrag));
    }
    void MenueEnde() { Waehle('E', 'E'); }

    // A project with master data for 1995 and activities 1 -> 2 -> 3, the
    // first with an earliest start.
    static void ProjektAnlegen(const std::string& nummer, const std::string& von = "1995",
                               const std::string& bis = "1995") {
        Projektstamm s{"Testprojekt " + nummer, "D", von, bis, "Leiter", "19950101"};
        DateiSchreibenSicher("STAMM/AST" + nummer + ".DAT", StammBytes(s));
        std::vector<Aktivitaet> akt{NeueAktivitaet(1, "Eins", 3), NeueAktivitaet(2, "Zwei", 4),
                                    NeueAktivitaet(3, "Drei", 2)};
        akt[0].VorgabeArt = 1;
        DateiSchreibenSicher("NETZ/NET" + nummer + ".KNT", AktivitaetenBytes(akt));
        DateiSchreibenSicher("NETZ/NET" + nummer + ".ZGR", VorgaengerBytes({{1, 2}, {2, 3}}));
        DateiSchreibenSicher("NETZ/NET" + nummer + ".FIX", VorgabenBytes({{1, "19950306", ""}}));
    }
    static void Kalender(int jahr) { KalenderdateiAnlegen("KALENDER/D/", jahr); }

    static std::string Datei(const std::string& name) {
        std::string inhalt;
        DateiLesen(name, inhalt);
        return inhalt;
    }

    // Project P1 of ProjektAnlegen with these links and the calendar of 1995
    // opened for prints into files in DRUCK/ (printer kind 0).
    void DruckprojektOeffnen(const std::vector<Vorgaenger>& links = {{1, 2}, {2, 3}}) {
        ProjektAnlegen("P1");
        DateiSchreibenSicher("NETZ/NETP1.ZGR", VorgaengerBytes(links));
        Kalender(1995);
        VerzeichnisAnlegen("DRUCK");
        tasten().Tippen("P1\r").Tippen("j");
        ProjektWaehlen(*pp);
        ASSERT_TRUE(projekt().Bereit());
        Konfiguration& k = pl().konfiguration;
        k.DRUDIR = "DRUCK\\";
        k.DruckerArt = '0';
        k.Papierformat = '0';
    }

    // A print file's lines (UTF-8); every line, the last too, ends in CR LF.
    static std::vector<std::string> DruckdateiZeilen(const std::string& name = "DRUCK/NETP1.DRU") {
        const std::string inhalt = Datei(name);
        std::vector<std::string> zeilen;
        for (const std::string& z : Textzeilen(inhalt)) zeilen.push_back(Cp437ZuUtf8(z));
        if (!inhalt.empty() && !inhalt.ends_with("\r\n")) zeilen.push_back("(ohne Zeilenende)");
        return zeilen;
    }

    // The script up to the first wait that finds it empty; gives that screen.
    template <typename F>
    std::string BildschirmDann(F&& f) {
        return BildschirmBeimWarten(std::forward<F>(f));
    }
};

}  // namespace vq::test
