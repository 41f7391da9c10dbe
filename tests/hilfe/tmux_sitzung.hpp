#pragma once
// End-to-end tests: one of the real programs in its own tmux server, on an
// 80 x 25 terminal (UTF-8, TERM as tmux sets it), in a fresh temporary
// directory that the test may fill first.
//
//     vq::test::TmuxSitzung s;
//     s.Datei("NET1.KNT", "abc");
//     ASSERT_TRUE(s.Starten("vq-verz", {"*.*"}));
//     ASSERT_TRUE(s.WartenAuf("Datei(en)"));
//     s.Taste("F1");
//     ASSERT_TRUE(s.WartenAuf("Attribute:"));
//     s.Taste("Escape");
//     ASSERT_TRUE(s.WartenAufEnde());
//     EXPECT_EQ(s.Exitcode(), 0);
//
// Every wait has a time-out and, when it fails, reports the last screen; a
// test that failed in any way also gets the last screen printed at the end.
// A test that runs longer than Testfrist as a whole (a program that hangs,
// a wait that never returns) is stopped: the screen is printed and the test
// program ends with a failure.
// A wait is met only by a screen that stays the same over one polling
// interval (50 ms), so that a screen caught mid-update does not count.
// Keys reach the program as the terminal sends them: wait for the program's
// first screen before sending keys, or an Esc may run into the next key.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vq::test {

class TmuxSitzung {
public:
    static constexpr int Testfrist = 120;  // seconds for a whole test

    TmuxSitzung();
    ~TmuxSitzung();  // kills the tmux server, removes both temporary directories
    TmuxSitzung(const TmuxSitzung&) = delete;
    TmuxSitzung& operator=(const TmuxSitzung&) = delete;

    // --- before the start ---------------------------------------------------
    // The program's working directory: fresh and empty, short (/tmp/vq-e2e-XXXXXX).
    const std::string& Verzeichnis() const { return verzeichnis_; }
    // Writes a file there (name relative to it, parents created). mtime:
    // seconds since 1970 for the modification time; 0 keeps "now".
    void Datei(const std::string& name, const std::string& inhalt, long long mtime = 0);
    void Unterverzeichnis(const std::string& name);
    // An environment variable for the program (LANG and LC_ALL are C.UTF-8,
    // NO_COLOR is unset, unless set here).
    void Umgebung(const std::string& name, const std::string& wert);

    // --- start --------------------------------------------------------------
    // Starts a program of this build by its name ("vq-verz"); only in the
    // end-to-end test program, which knows the binary directory.
    ::testing::AssertionResult Starten(const std::string& programm, const std::vector<std::string>& argumente = {});
    // Starts a program by its path. Arguments go to it unchanged (no shell).
    ::testing::AssertionResult StartenPfad(const std::string& pfad, const std::vector<std::string>& argumente = {});

    // --- keys ------------------------------------------------------------------
    // Literal text (UTF-8), each character as typed.
    void Tippen(const std::string& text);
    // A named key as tmux names it: Enter, Escape, Tab, BTab (Shift-Tab),
    // BSpace, Up, Down, Left, Right, Home, End, PPage/PageUp, NPage/PageDown,
    // IC (Ins), DC (Del), F1..F12, S-F1, C-F1, M-F1, C-a (Ctrl-A), M-a (Alt-A).
    // After Escape it pauses so that the program takes it as a lone Esc.
    void Taste(const std::string& name, int mal = 1);

    // --- waiting -----------------------------------------------------------------
    // Until some row contains the text (UTF-8).
    ::testing::AssertionResult WartenAuf(const std::string& text, int sekunden = 10);
    // Until no row contains the text any more.
    ::testing::AssertionResult WartenBisWeg(const std::string& text, int sekunden = 10);
    // Until the condition holds for the screen rows (25 rows of 80 columns).
    ::testing::AssertionResult WartenBis(const std::function<bool(const std::vector<std::string>&)>& bedingung,
                                         const std::string& beschreibung, int sekunden = 10);
    // Until the program has ended.
    ::testing::AssertionResult WartenAufEnde(int sekunden = 10);

    // --- the screen and the end ----------------------------------------------------
    // 25 rows, each 80 columns of UTF-8 text (padded with blanks).
    std::vector<std::string> Zeilen();
    // The screen with the terminal's colour sequences (capture-pane -e), for colour checks.
    std::string BildMitFarben();
    std::string Zeile(int zeile);                         // row 1..25
    std::string Text(int spalte, int zeile, int laenge);  // columns spalte.. of a row (1-based)
    bool Enthaelt(const std::string& text);
    // The last screen read, rows numbered, for failure messages.
    std::string LetzterBildschirm() const;

    bool Beendet();
    int Exitcode();  // -1 while the program runs

    // The process of a program running in this session's directory, by the
    // name of its executable ("vq-plan"); -1 when there is none.
    pid_t Prozess(const std::string& programm);
    // Until that process is gone (also when the session's shell went with it).
    ::testing::AssertionResult WartenBisProzessWeg(pid_t pid, int sekunden = 10);
    // Ends the tmux server as a closed terminal window does: the program
    // gets SIGHUP and its terminal is gone.
    void Auflegen();

private:
    int Tmux(const std::vector<std::string>& argumente, std::string* ausgabe = nullptr) const;
    std::string Fehlermeldung(const std::string& was) const;

    std::string steuerung_;    // socket, configuration, exit code file
    std::string verzeichnis_;  // the program's working directory
    std::string sitzung_ = "vq";
    std::map<std::string, std::string> umgebung_;
    std::vector<std::string> letzteZeilen_;
    bool gestartet_ = false;
    struct Waechter;
    std::unique_ptr<Waechter> waechter_;
};

#ifdef VQ_BINAERVERZEICHNIS
inline ::testing::AssertionResult TmuxSitzung::Starten(const std::string& programm,
                                                       const std::vector<std::string>& argumente) {
    return StartenPfad(std::string(VQ_BINAERVERZEICHNIS) + "/" + programm, argumente);
}
#endif

}  // namespace vq::test
