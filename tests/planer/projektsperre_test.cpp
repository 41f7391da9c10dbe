// Two planners on one project: the second may only look, a stale lock is
// taken over, and a save never overwrites unasked what someone else wrote.
#include "planer/kern/projektsperre.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/sperre.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace vq {
namespace {

// The second planner has a platform and key script of its own but shares process and directory
// with the first. The platform is declared before the planner because the planner is built on it.
struct Zweiter {
    KopflosePlattform kp;
    Planer pl{kp.p};
};

// Each test starts in its own directory with a project P of one activity on disk and no lock file.
class Projektsperre : public ::testing::Test, public test::Testplaner {
protected:
    test::Arbeitsverzeichnis verzeichnis;
    void SetUp() override {
        ASSERT_TRUE(DateiSchreibenSicher("NETP.KNT", AktivitaetenBytes({NeueAktivitaet(1, "Eins", 2)})));
    }
    // Reads the file anew on each call, so a comparison sees what is on disk and not what a
    // planner holds in memory.
    std::string Knt() {
        std::string s;
        DateiLesen("NETP.KNT", s);
        return s;
    }
    // Activity 2 is not in the file from SetUp, so a save that did write would show in the bytes.
    // The flag is set by hand to mark the plan as changed.
    static void Aendern(Planer& p) {
        AktivitaetEinfuegen(p.netz, NeueAktivitaet(2, "Zwei", 3));
        p.netz.DatenGeaendert = true;
    }
};

TEST_F(Projektsperre, ZweiterDarfNurAnsehen) {
    ASSERT_TRUE(ProjektLaden(pl, "P"));
    EXPECT_TRUE(DateiExistiert("NETP.LCK"));
    EXPECT_FALSE(pl.NurLesen);

    Zweiter b;
    // With no keys in the script the load stops at its question, and the screen at that moment is
    // what comes back.
    const std::string frage = test::BildschirmBeimWarten([&] { ProjektLaden(b.pl, "P"); });
    EXPECT_NE(frage.find("Projekt P wird bearbeitet von "), std::string::npos) << frage;
    EXPECT_NE(frage.find("@" + DieserRechner() + " seit "), std::string::npos) << frage;
    EXPECT_NE(frage.find("Nur ansehen?"), std::string::npos) << frage;

    b.kp.kopflos.Tippen("n");
    EXPECT_FALSE(ProjektLaden(b.pl, "P"));  // not opened at all
    EXPECT_FALSE(b.pl.projekt.Geladen());

    b.kp.kopflos.Tippen("j");
    ASSERT_TRUE(ProjektLaden(b.pl, "P"));
    EXPECT_TRUE(b.pl.NurLesen);
    const std::string vorher = Knt();
    Aendern(b.pl);
    // The first save is run without keys to catch the notice; the second gets the Enter that
    // closes it. It returns true although nothing is written, so the file itself has to be
    // compared.
    const std::string hinweis = test::BildschirmBeimWarten([&] { ProjektSichern(b.pl); });
    EXPECT_NE(hinweis.find("Projekt P ist nur zum Ansehen geöffnet:"), std::string::npos) << hinweis;
    b.kp.kopflos.Drueck(tasten::Enter);
    EXPECT_TRUE(ProjektSichern(b.pl));
    EXPECT_EQ(Knt(), vorher);  // nothing written
    // A planner that may only look does not own the lock, so its release must leave the file
    // alone.
    ProjektFreigeben(b.pl);
    EXPECT_TRUE(DateiExistiert("NETP.LCK"));  // the first planner's lock stays

    ProjektFreigeben(pl);
    EXPECT_FALSE(DateiExistiert("NETP.LCK"));
}

TEST_F(Projektsperre, VerwaisteSperreWirdMitHinweisUebernommen) {
    // The child ends at once and is waited for, which frees its process number: until then it
    // would still count as an existing process. The lock below therefore names a process that is
    // gone.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    // The lock carries this computer's name, since a process number says something only on the
    // computer it belongs to.
    ASSERT_TRUE(DateiSchreibenSicher("NETP.LCK", SperrinhaltFuer({"anna", DieserRechner(), kind, std::time(nullptr)})));
    const std::string hinweis = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "P"); });
    EXPECT_NE(hinweis.find("Die Sperre von anna@" + DieserRechner()), std::string::npos) << hinweis;
    EXPECT_NE(hinweis.find("ist verwaist"), std::string::npos) << hinweis;
    kp.kopflos.Drueck(tasten::Enter);
    ASSERT_TRUE(ProjektLaden(pl, "P"));
    EXPECT_FALSE(pl.NurLesen);
    Sperrinhaber wer;
    std::string inhalt;
    ASSERT_TRUE(DateiLesen("NETP.LCK", inhalt));
    ASSERT_TRUE(SperrinhaltLesen(inhalt, wer));
    // The lock must have been rewritten for this process, not merely ignored.
    EXPECT_EQ(wer.prozess, static_cast<long>(::getpid()));
}

TEST_F(Projektsperre, SperreEinesAnderenRechnersNurNachFrage) {
    // Whether process 4711 still runs on another computer cannot be seen from here, so this lock
    // is not treated as stale but leads to a question.
    ASSERT_TRUE(DateiSchreibenSicher("NETP.LCK", SperrinhaltFuer({"anna", "pc2-anderswo", 4711, std::time(nullptr)})));
    kp.kopflos.Tippen("n");  // not only to look
    const std::string frage = test::BildschirmBeimWarten([&] { ProjektLaden(pl, "P"); });
    EXPECT_NE(frage.find("Sperre von anna@pc2-anderswo"), std::string::npos) << frage;
    EXPECT_NE(frage.find("übernehmen?"), std::string::npos) << frage;

    // Two refusals, neither looking nor taking over, leave the project closed and the lock as it
    // was.
    kp.kopflos.Tippen("n").Tippen("n");
    EXPECT_FALSE(ProjektLaden(pl, "P"));
    std::string inhalt;
    ASSERT_TRUE(DateiLesen("NETP.LCK", inhalt));
    EXPECT_NE(inhalt.find("pc2-anderswo"), std::string::npos);  // still anna's

    // Declining to look and then agreeing to take over gives full access and replaces the holder
    // in the lock file.
    kp.kopflos.Tippen("n").Tippen("j");
    ASSERT_TRUE(ProjektLaden(pl, "P"));
    EXPECT_FALSE(pl.NurLesen);
    ASSERT_TRUE(DateiLesen("NETP.LCK", inhalt));
    EXPECT_EQ(inhalt.find("pc2-anderswo"), std::string::npos);
}

TEST_F(Projektsperre, KeinVerlorenesUpdate) {
    ASSERT_TRUE(ProjektLaden(pl, "P"));
    // Someone else (another program, a restored copy) writes the plan meanwhile.
    const std::string fremd = AktivitaetenBytes({NeueAktivitaet(1, "Eins", 2), NeueAktivitaet(7, "Fremd", 1)});
    // Written past the planner, so the file no longer matches what was loaded, although the
    // planner holds the lock.
    ASSERT_TRUE(DateiSchreibenSicher("NETP.KNT", fremd));
    Aendern(pl);
    const std::string frage = test::BildschirmBeimWarten([&] { ProjektSichern(pl); });
    EXPECT_NE(frage.find("Projekt P wurde seit dem Laden von anderer Seite geändert"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Trotzdem überschreiben?"), std::string::npos) << frage;
    kp.kopflos.Tippen("n").Drueck(tasten::Enter);  // and the notice that it was not saved
    EXPECT_FALSE(ProjektSichern(pl));
    EXPECT_EQ(Knt(), fremd);
    // The refused save must keep the change marked as unsaved, or it could be lost without a
    // further question.
    EXPECT_TRUE(pl.netz.DatenGeaendert);

    kp.kopflos.Tippen("j");
    ASSERT_TRUE(ProjektSchreiben(pl));
    EXPECT_EQ(Knt(), AktivitaetenBytes(pl.netz.Aktivitaeten));
    // Its own save is what it knows now: the next one asks nothing (a
    // question would stop at the empty key script).
    pl.netz.Aktivitaeten.back().Dauer = 9;
    pl.netz.DatenGeaendert = true;
    EXPECT_TRUE(ProjektSchreiben(pl));
}

TEST_F(Projektsperre, LesenderLaufNimmtKeineSperre) {
    // Loading for reading is marked as read-only from the start and leaves no lock file behind.
    ASSERT_TRUE(ProjektLaden(pl, "P", Zugriff::Lesen));
    EXPECT_TRUE(pl.NurLesen);
    EXPECT_FALSE(DateiExistiert("NETP.LCK"));
    Zweiter b;
    ASSERT_TRUE(ProjektLaden(b.pl, "P"));  // no question: the reader holds nothing
    EXPECT_FALSE(b.pl.NurLesen);
}

}  // namespace
}  // namespace vq
