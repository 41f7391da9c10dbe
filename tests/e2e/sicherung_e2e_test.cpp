// vq-plan in a real terminal (tmux) while a plan is being saved and the
// save goes wrong: ended by SIGTERM, SIGHUP, SIGKILL and a closed terminal,
// onto a full file system, under a file-size limit, into a directory the
// user may not write, and with symbolic links planted where a new file
// could be made. After each the plan on disk is the old one or the new one,
// never a mixture, and nothing is left beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "tests/e2e/planerschritte.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/hilfe/tmux_sitzung.hpp"

using vq::test::DateiInhalt;
using vq::test::TmuxSitzung;

namespace {

namespace fs = std::filesystem;

const std::string Bin = VQ_BINAERVERZEICHNIS;
const std::string Planer = Bin + "/vq-plan";
const char* const Plandateien[] = {"NETDEMO.KNT", "NETDEMO.ZGR", "NETDEMO.FIX", "NETDEMO.ZUS"};
constexpr uid_t Niemand = 65534;

std::set<std::string> Namen(const fs::path& verzeichnis) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(verzeichnis)) namen.insert(e.path().filename().string());
    return namen;
}

struct SicherungE2e : ::testing::Test {
    TmuxSitzung s;
    fs::path dir = s.Verzeichnis();
    fs::path netz = dir / "NETZ";
    std::map<std::string, std::string> alt;  // the plan as saved before the test
    std::set<std::string> altNamen;          // what NETZ held then
    bool eingehaengt = false;

    void SetUp() override {
        ASSERT_EQ(vq::test::DemoArbeitsbereich(Bin, dir.string()), 0);
        // DEMO has no additional texts: their file is there, empty, as after any save.
        if (!fs::exists(netz / "NETDEMO.ZUS")) std::ofstream(netz / "NETDEMO.ZUS");
        Merken();
    }
    void TearDown() override {
        if (eingehaengt) ::umount2(netz.c_str(), MNT_DETACH);
    }
    void Merken() {
        for (const char* d : Plandateien) alt[d] = DateiInhalt(netz / d);
        ASSERT_FALSE(alt["NETDEMO.KNT"].empty());
        altNamen = Namen(netz);
    }

    // The plan's files are all the old plan or all the new one (DEMO
    // deleted: empty files), and NETZ holds no file more than before.
    ::testing::AssertionResult PlanGanz(bool neuErlaubt = true, bool altErlaubt = true) {
        return PlanGanzIn(netz, neuErlaubt, altErlaubt);
    }
    ::testing::AssertionResult PlanGanzIn(const fs::path& netz, bool neuErlaubt, bool altErlaubt) {
        int gleichAlt = 0, leer = 0;
        for (const char* d : Plandateien) {
            const std::string b = DateiInhalt(netz / d);
            gleichAlt += b == alt[d] ? 1 : 0;
            leer += b.empty() ? 1 : 0;
        }
        if (Namen(netz) != altNamen) {
            std::string namen;
            for (const auto& n : Namen(netz)) namen += " " + n;
            return ::testing::AssertionFailure() << "NETZ enthaelt:" << namen;
        }
        const int alle = static_cast<int>(std::size(Plandateien));
        if (gleichAlt == alle && altErlaubt) return ::testing::AssertionSuccess() << "alt";
        if (leer == alle && neuErlaubt) return ::testing::AssertionSuccess() << "neu";
        return ::testing::AssertionFailure()
               << "Plan gemischt oder unerwartet: " << gleichAlt << " alt, " << leer << " neu";
    }

    void Starten(const std::string& pfad = Planer, const std::vector<std::string>& argumente = {}) {
        StartenIn(s, pfad, argumente);
    }
    static void StartenIn(TmuxSitzung& t, const std::string& pfad = Planer,
                          const std::vector<std::string>& argumente = {}) {
        ASSERT_TRUE(t.StartenPfad(pfad, argumente));
        ASSERT_TRUE(t.WartenAuf("[F10] oder [Alt] = Menü", 20));
    }
    void DemoWaehlen(bool stammAendern) { vq::test::PlanerProjektWaehlen(s, "DEMO", stammAendern); }
    void DemoOeffnen() { vq::test::PlanerProjektOeffnen(s, "DEMO"); }
    void KalenderBestaetigen() { vq::test::PlanerKalenderBestaetigen(s); }
    void PlanLoeschen() { vq::test::PlanerPlanLoeschen(s); }
    void EndeWaehlen() { vq::test::PlanerEndeWaehlen(s); }

    // NETZ on a small tmpfs of its own whose inodes are all taken: no new
    // file can be made there. False when this system does not let us mount.
    bool VollePlatte(std::string& grund) {
        const fs::path kopie = dir / "NETZ.kopie";
        fs::copy(netz, kopie);
        if (::mount("tmpfs", netz.c_str(), "tmpfs", 0, "size=256k,nr_inodes=24,mode=0755") != 0) {
            grund = std::strerror(errno);
            return false;
        }
        eingehaengt = true;
        for (const auto& e : fs::directory_iterator(kopie)) fs::copy(e.path(), netz / e.path().filename());
        fs::remove_all(kopie);
        for (int i = 0; i < 100; ++i) {
            std::ofstream f(netz / ("FUELLER." + std::to_string(i)));
            if (!f) break;
        }
        Merken();
        return true;
    }
    void Fueller(bool weg) {
        if (!weg) return;
        for (const auto& n : Namen(netz))
            if (n.starts_with("FUELLER.")) fs::remove(netz / n);
        altNamen = Namen(netz);
    }
};

// SIGTERM or SIGHUP while the end's save runs: the save is finished, the
// program ends in order and the new plan is on disk.
void EndeSignalBeimSichern(SicherungE2e& t, int signal) {
    TmuxSitzung& s = t.s;
    ASSERT_NO_FATAL_FAILURE(t.Starten());
    ASSERT_NO_FATAL_FAILURE(t.DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(t.PlanLoeschen());
    ASSERT_NO_FATAL_FAILURE(t.EndeWaehlen());
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    s.Taste("Enter");
    ASSERT_EQ(::kill(pid, signal), 0);
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    const auto ganz = t.PlanGanz(true, false);
    EXPECT_TRUE(ganz);
}

enum class Frage { Keine, Offen, Abgelehnt };

// NETDIR deleted while a changed plan is open, then SIGTERM or SIGHUP: at
// once, with the offer to create the directory open, or after N to it. The
// changes go to a copy in the home directory, standard error says so, and
// the program ends with 1.
void NetdirWegBeimEndeSignal(SicherungE2e& t, int signal, Frage frage) {
    TmuxSitzung& s = t.s;
    const fs::path heim = t.dir / "heim";
    fs::create_directory(heim);
    s.Umgebung("HOME", heim.string());
    ASSERT_NO_FATAL_FAILURE(t.Starten());
    ASSERT_NO_FATAL_FAILURE(t.DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(t.PlanLoeschen());
    fs::remove_all(t.netz);
    if (frage != Frage::Keine) {
        s.Taste("F10");
        ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
        s.Tippen("S");
        ASSERT_TRUE(s.WartenAuf("Verzeichnis anlegen? J/N"));
    }
    if (frage == Frage::Abgelehnt) {
        s.Tippen("n");
        ASSERT_TRUE(s.WartenAuf("Projekt DEMO nicht gespeichert"));
    }
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, signal), 0);
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 1);
    ASSERT_TRUE(s.WartenAuf("vq-plan: Beim Beenden konnte das Projekt nicht gesichert werden."));
    EXPECT_TRUE(s.Enthaelt("Verzeichnis NETZ/ fehlt"));
    EXPECT_TRUE(s.Enthaelt("Eine Kopie der Änderungen liegt in " + heim.string() + "/vq-notkopie-"));
    EXPECT_FALSE(fs::exists(t.netz));
    const std::set<std::string> kopien = Namen(heim);
    ASSERT_EQ(kopien.size(), 1u);
    for (const char* d : Plandateien) EXPECT_EQ(DateiInhalt(heim / *kopien.begin() / d), "") << d;  // the deleted plan
}

}  // namespace

TEST_F(SicherungE2e, NetdirWegDannSigterm) { NetdirWegBeimEndeSignal(*this, SIGTERM, Frage::Keine); }

TEST_F(SicherungE2e, NetdirWegSighupBeiOffenerFrage) { NetdirWegBeimEndeSignal(*this, SIGHUP, Frage::Offen); }

TEST_F(SicherungE2e, NetdirWegSigtermNachN) { NetdirWegBeimEndeSignal(*this, SIGTERM, Frage::Abgelehnt); }

TEST_F(SicherungE2e, SigtermWaehrendDesSicherns) { EndeSignalBeimSichern(*this, SIGTERM); }

TEST_F(SicherungE2e, SighupWaehrendDesSicherns) { EndeSignalBeimSichern(*this, SIGHUP); }

// Killed at different moments after the save began: before, during or after
// it; whatever the moment, one whole plan is on disk and nothing beside it.
struct SigkillE2e : SicherungE2e, ::testing::WithParamInterface<int> {};

TEST_P(SigkillE2e, WaehrendDesSicherns) {
    ASSERT_NO_FATAL_FAILURE(Starten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    s.Taste("Enter");
    std::this_thread::sleep_for(std::chrono::microseconds(GetParam()));
    const bool getroffen = ::kill(pid, SIGKILL) == 0;
    ASSERT_TRUE(getroffen || errno == ESRCH);  // or it had ended already
    ASSERT_TRUE(s.WartenBisProzessWeg(pid));
    // The next start, in the same workspace, finds one whole plan: an
    // interrupted save is finished before the plan is read, and nothing is
    // left beside it afterwards.
    TmuxSitzung danach;
    // Killed while it held the project, its lock is stale now: taken over with a notice.
    const bool gesperrt = fs::exists(netz / "NETDEMO.LCK");
    ASSERT_NO_FATAL_FAILURE(StartenIn(danach, "/bin/sh", {"-c", "cd '" + dir.string() + "' && exec '" + Planer + "'"}));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektWechseln(danach));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerProjektnummerWaehlen(danach, "DEMO", false));
    if (gesperrt) {
        ASSERT_TRUE(danach.WartenAuf("ist verwaist"));
        danach.Taste("Enter");
    }
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerKalenderBestaetigen(danach));
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerEndeWaehlen(danach));
    danach.Taste("Enter");
    ASSERT_TRUE(danach.WartenAufEnde());
    EXPECT_TRUE(PlanGanzIn(netz, true, true));
    EXPECT_FALSE(fs::exists(netz / "NETDEMO.LCK"));  // released at the end
}

INSTANTIATE_TEST_SUITE_P(NachMikrosekunden, SigkillE2e, ::testing::Values(0, 200, 400, 700, 1000, 1500, 2500));

TEST_F(SicherungE2e, AufgelegtWirdDerPlanGesichertUndDasProgrammEndet) {
    ASSERT_NO_FATAL_FAILURE(Starten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    s.Auflegen();  // the terminal window closed: nobody to draw for or to ask
    ASSERT_TRUE(s.WartenBisProzessWeg(pid, 30));
    EXPECT_TRUE(PlanGanz(true, false));
}

TEST_F(SicherungE2e, VollePlatteMeldetUndBehaeltDenAltenPlan) {
    std::string grund;
    if (!VollePlatte(grund)) GTEST_SKIP() << "Kein tmpfs einhaengbar (" << grund << "): volle Platte nicht geprueft";
    ASSERT_NO_FATAL_FAILURE(Starten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Kein Platz mehr auf dem Datenträger"));
    ASSERT_TRUE(s.WartenAuf("Die bisherigen Dateien bleiben erhalten."));
    EXPECT_TRUE(PlanGanz(false, true));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Trotzdem beenden?"));
    s.Tippen("n");  // stays with the plan in memory
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    Fueller(true);  // room again
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    EXPECT_TRUE(PlanGanz(true, false));
}

TEST_F(SicherungE2e, VollePlatteBeimEndeSignalHinterlaesstEineKopie) {
    std::string grund;
    if (!VollePlatte(grund)) GTEST_SKIP() << "Kein tmpfs einhaengbar (" << grund << "): volle Platte nicht geprueft";
    const fs::path heim = dir / "heim";
    fs::create_directory(heim);
    s.Umgebung("HOME", heim.string());
    ASSERT_NO_FATAL_FAILURE(Starten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    const pid_t pid = s.Prozess("vq-plan");
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 1);
    ASSERT_TRUE(s.WartenAuf("vq-plan: Beim Beenden konnte das Projekt nicht gesichert werden."));
    EXPECT_TRUE(s.Enthaelt("NETZ/NETDEMO.KNT: "));
    EXPECT_TRUE(s.Enthaelt("Kein Platz mehr auf dem Datenträger"));
    EXPECT_TRUE(s.Enthaelt("Eine Kopie der Änderungen liegt in " + heim.string() + "/vq-notkopie-"));
    EXPECT_TRUE(PlanGanz(false, true));
    const std::set<std::string> kopien = Namen(heim);
    ASSERT_EQ(kopien.size(), 1u);
    for (const char* d : Plandateien) {
        EXPECT_TRUE(fs::exists(heim / *kopien.begin() / d)) << d;
        EXPECT_EQ(DateiInhalt(heim / *kopien.begin() / d), "") << d;  // the deleted plan
    }
}

TEST_F(SicherungE2e, DateigroessenGrenzeMeldetUndDasProgrammLaeuftWeiter) {
    // Any write beyond 0 bytes fails: the master data cannot be saved.
    const std::string stamm = DateiInhalt(netz / "ASTDEMO.DAT");
    ASSERT_NO_FATAL_FAILURE(Starten("/bin/sh", {"-c", "ulimit -f 0 && exec \"$0\"", Planer}));
    ASSERT_NO_FATAL_FAILURE(DemoWaehlen(true));
    ASSERT_TRUE(s.WartenAuf("Angelegt am:"));
    s.Taste("Enter", 5);
    ASSERT_NO_FATAL_FAILURE(vq::test::PlanerStammdatenBestaetigen(s));
    ASSERT_TRUE(s.WartenAuf("Grenze der Dateigröße überschritten"));
    ASSERT_TRUE(s.WartenAuf("Die bisherige Datei bleibt erhalten."));
    s.Taste("Enter");
    ASSERT_NO_FATAL_FAILURE(KalenderBestaetigen());  // alive, and the terminal works
    EXPECT_EQ(DateiInhalt(netz / "ASTDEMO.DAT"), stamm);
    EXPECT_TRUE(PlanGanz(false, true));
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

// As another user, with the workspace belonging to root.
struct FremderBenutzerE2e : SicherungE2e {
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "Nur als root: der Test laeuft das Programm als Benutzer nobody";
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv fehlt: kein Wechsel zu Benutzer nobody";
        SicherungE2e::SetUp();
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
    void AlsNiemandStarten() {
        ASSERT_NO_FATAL_FAILURE(Starten(
            "/usr/bin/setpriv",
            {"--reuid=" + std::to_string(Niemand), "--regid=" + std::to_string(Niemand), "--clear-groups", Planer}));
    }
};

TEST_F(FremderBenutzerE2e, NichtBeschreibbaresVerzeichnisMeldetUndBehaeltDenPlan) {
    ASSERT_NO_FATAL_FAILURE(AlsNiemandStarten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("konnte nicht geschrieben werden:"));
    ASSERT_TRUE(s.WartenAuf("Keine Berechtigung"));
    ASSERT_TRUE(s.WartenAuf("Die bisherigen Dateien bleiben erhalten."));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Trotzdem beenden?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_TRUE(PlanGanz(false, true));
}

TEST_F(FremderBenutzerE2e, UnlesbarerKalenderWirdGemeldetUndNichtNeuAngelegt) {
    std::map<fs::path, std::string> kalender;
    for (const auto& e : fs::directory_iterator(dir / "KALENDER" / "D")) {
        kalender[e.path()] = DateiInhalt(e.path());
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);  // root's own
    }
    ASSERT_FALSE(kalender.empty());
    ASSERT_NO_FATAL_FAILURE(AlsNiemandStarten());
    ASSERT_NO_FATAL_FAILURE(DemoWaehlen(false));
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("kann nicht gelesen werden: Keine Berechtigung"));
    EXPECT_TRUE(s.Enthaelt("KALENDER."));
    EXPECT_FALSE(s.Enthaelt("nicht gefunden"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
    EXPECT_FALSE(s.Enthaelt("Kalender jetzt anlegen?"));
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAufEnde());
    for (const auto& [pfad, inhalt] : kalender) EXPECT_EQ(DateiInhalt(pfad), inhalt) << pfad;
}

TEST_F(SicherungE2e, VerknuepfungAnDerStelleEinerNeuenDateiLenktNichtUm) {
    const fs::path opfer = dir / "opfer";
    std::ofstream(opfer) << "nicht anfassen";
    fs::permissions(opfer, fs::perms::owner_read | fs::perms::owner_write);
    for (const char* name :
         {"NETDEMO.KNT.vq-neu", "NETDEMO.ZGR.vq-neu", ".NETDEMO.KNT.neu-AAAAAA", ".NETDEMO.FIX.alt-AAAAAA"})
        fs::create_symlink(opfer, netz / name);
    altNamen = Namen(netz);
    ASSERT_NO_FATAL_FAILURE(Starten());
    ASSERT_NO_FATAL_FAILURE(DemoOeffnen());
    ASSERT_NO_FATAL_FAILURE(PlanLoeschen());
    ASSERT_NO_FATAL_FAILURE(EndeWaehlen());
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
    EXPECT_TRUE(PlanGanz(true, false));
    EXPECT_EQ(DateiInhalt(opfer), "nicht anfassen");
    EXPECT_EQ(fs::status(opfer).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
