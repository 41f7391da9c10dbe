/*
 * Exercises a lock that lives as a file on disk: taking it, finding it held, judging it stale,
 * taking it over and giving it back. The tests that use a file share one file name, so that
 * several lock objects, or a forked child, compete for it. The file is read back and parsed to see
 * who holds it, and files of invented holders are written by hand with the same formatter. The
 * last test covers the text form alone.
 */
#include "plattform/sperre.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/hilfe/testhilfe.hpp"

namespace vq {
namespace {

std::string Inhalt(const char* name) {
    std::string s;
    DateiLesen(name, s);
    return s;
}

// The number of a process that has ended and been reaped.
long BeendeterProzess() {
    // The number belonged to a real process and names none once this returns, unless the system
    // hands it out again. Without the waitpid the child would stay a zombie, and a zombie's number
    // still counts as existing.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

void VonHandAnlegen(const char* name, const Sperrinhaber& wer, const std::string& zusatz = "") {
    ASSERT_TRUE(DateiSchreibenSicher(name, SperrinhaltFuer(wer) + zusatz));
}

TEST(Sperre, NehmenBelegtFreigeben) {
    test::Arbeitsverzeichnis dir;
    Sperre a, b;
    ASSERT_EQ(a.Nehmen("NETP.LCK"), Sperrlage::Genommen);
    Sperrinhaber wer;
    ASSERT_TRUE(SperrinhaltLesen(Inhalt("NETP.LCK"), wer));
    EXPECT_EQ(wer.rechner, DieserRechner());
    EXPECT_EQ(wer.prozess, static_cast<long>(::getpid()));

    Sperrinhaber gesehen;
    EXPECT_EQ(b.Nehmen("NETP.LCK", &gesehen), Sperrlage::Belegt);
    EXPECT_EQ(gesehen.prozess, wer.prozess);
    EXPECT_FALSE(b.Gehalten());

    a.Freigeben();
    EXPECT_FALSE(DateiExistiert("NETP.LCK"));
    EXPECT_EQ(b.Nehmen("NETP.LCK"), Sperrlage::Genommen);
}

TEST(Sperre, VerwaistOderBelegtNachDemInhaber) {
    test::Arbeitsverzeichnis dir;
    // Every invented holder gets the current time, so a verdict of Verwaist in the table can't
    // come from an old time in the file.
    const long long jetzt = std::time(nullptr);
    struct Fall {
        const char* was;
        Sperrinhaber wer;
        std::string zusatz;
        Sperrlage erwartet;
    } faelle[] = {
        {"Prozess beendet", {"anna", DieserRechner(), BeendeterProzess(), jetzt}, "", Sperrlage::Verwaist},
        // Process 1 runs, but its fcntl lock, which the file says it took, is gone.
        {"fcntl-Sperre fehlt", {"anna", DieserRechner(), 1, jetzt}, "FCNTL=1\n", Sperrlage::Verwaist},
        {"Prozess laeuft, ohne fcntl", {"anna", DieserRechner(), 1, jetzt}, "", Sperrlage::Belegt},
        {"anderer Rechner", {"anna", "pc2-anderswo", BeendeterProzess(), jetzt}, "", Sperrlage::Belegt},
    };
    for (const Fall& f : faelle) {
        VonHandAnlegen("NETP.LCK", f.wer, f.zusatz);
        Sperre s;
        Sperrinhaber gesehen;
        EXPECT_EQ(s.Nehmen("NETP.LCK", &gesehen), f.erwartet) << f.was;
        EXPECT_EQ(gesehen.benutzer, "anna") << f.was;
        EXPECT_EQ(Inhalt("NETP.LCK"), SperrinhaltFuer(f.wer) + f.zusatz) << f.was;  // left as it was
    }
    // Half written: being made now, or left so long ago by a crash.
    ASSERT_TRUE(DateiSchreibenSicher("NETP.LCK", "BENUTZER=an"));
    Sperre s;
    EXPECT_EQ(s.Nehmen("NETP.LCK"), Sperrlage::Belegt);
    // The content stays the same and only the file's times go back by 3600 seconds, so age alone
    // turns Belegt into Verwaist.
    const timeval alt[2] = {{jetzt - 3600, 0}, {jetzt - 3600, 0}};
    ASSERT_EQ(::utimes("NETP.LCK", alt), 0);
    EXPECT_EQ(s.Nehmen("NETP.LCK"), Sperrlage::Verwaist);
}

TEST(Sperre, AbgestuerzterInhaberEinesAnderenProzesses) {
    test::Arbeitsverzeichnis dir;
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        Sperre s;
        const char ok = s.Nehmen("NETP.LCK") == Sperrlage::Genommen ? 'j' : 'n';
        (void)!::write(bereit[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    // This read blocks until the child has reported, so the parent can't try the lock before the
    // child has it.
    char ok = 0;
    ASSERT_EQ(::read(bereit[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'j');
    Sperre s;
    Sperrinhaber wer;
    EXPECT_EQ(s.Nehmen("NETP.LCK", &wer), Sperrlage::Belegt);  // it runs
    EXPECT_EQ(wer.prozess, static_cast<long>(kind));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    EXPECT_EQ(s.Nehmen("NETP.LCK"), Sperrlage::Verwaist);  // killed: its lock is stale
    // Nehmen only reports the stale lock; taking it needs this second call.
    EXPECT_TRUE(s.Uebernehmen("NETP.LCK"));
    ASSERT_TRUE(SperrinhaltLesen(Inhalt("NETP.LCK"), wer));
    EXPECT_EQ(wer.prozess, static_cast<long>(::getpid()));
    ::close(bereit[0]);
    ::close(bereit[1]);
}

TEST(Sperre, UebernommeneSperreBleibtDemNeuenInhaber) {
    test::Arbeitsverzeichnis dir;
    Sperre alt, neu;
    ASSERT_EQ(alt.Nehmen("NETP.LCK"), Sperrlage::Genommen);
    // Both objects live in one process, so the process number in the file can't tell them apart.
    // Freigeben on the old one must still notice that the file isn't his.
    ASSERT_TRUE(neu.Uebernehmen("NETP.LCK"));
    const std::string vomNeuen = Inhalt("NETP.LCK");
    alt.Freigeben();  // no longer his: the file stays
    EXPECT_EQ(Inhalt("NETP.LCK"), vomNeuen);
    neu.Freigeben();
    EXPECT_FALSE(DateiExistiert("NETP.LCK"));
}

TEST(Sperre, InhaberText) {
    // 127 counts from 1900 and months from 0, so this is 4 January 2027, 09:02 local time; -1
    // leaves daylight saving to mktime.
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 2;
    t.tm_isdst = -1;
    const long long damals = std::mktime(&t);
    EXPECT_EQ(SperrinhaberText({"anna", "pc2", 7, damals}).substr(0, 14), "anna@pc2 seit ");
    const long long jetzt = std::time(nullptr);
    std::tm heute{};
    const std::time_t j = static_cast<std::time_t>(jetzt);
    ::localtime_r(&j, &heute);
    const std::string text = SperrinhaberText({"anna", "pc2", 7, jetzt});
    // Only the length is compared, 14 characters plus 5 for the time, as the minute varies.
    EXPECT_EQ(text.size(), std::string("anna@pc2 seit 09:12").size()) << text;  // today: the time alone
    // Day 3 of the year, counted from 0, is 4 January. On that day in 2027 the text would hold the
    // time alone, so the check is left out.
    if (heute.tm_year != 127 || heute.tm_yday != 3) {
        EXPECT_EQ(SperrinhaberText({"anna", "pc2", 7, damals}), "anna@pc2 seit 04.01.2027 09:02");
    }
    Sperrinhaber wer;
    EXPECT_FALSE(SperrinhaltLesen("BENUTZER=x\nRECHNER=y\n", wer));  // no process
    EXPECT_FALSE(SperrinhaltLesen("BENUTZER=x\nRECHNER=y\nPROZESS=-3\n", wer));
    EXPECT_TRUE(SperrinhaltLesen("BENUTZER=x\x1b[2J\nRECHNER=y\nPROZESS=3\n", wer));
    EXPECT_EQ(wer.benutzer, "");  // control characters never reach the screen
}

}  // namespace
}  // namespace vq
