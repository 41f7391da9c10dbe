// The terminal on a pseudo terminal: what it sends, what it reads.

#include "plattform/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "plattform/cp437.hpp"

using namespace vq;

namespace {

// A pseudo terminal of 80 x 25 with TERM=xterm-256color for one test.
class PseudoTerminal : public testing::Test {
protected:
    void SetUp() override {
        // The request to end is shared by the whole process, and the SIGTERM test sets it.
        // Clearing it before and after keeps one test from ending the waits of another.
        EndeZuruecksetzen();
        const char* t = std::getenv("TERM");
        // Copied at once, because the setenv below may invalidate the pointer from getenv. The
        // flag beside it tells an unset TERM from an empty one, so TearDown can restore either.
        alterTerm_ = t ? t : "";
        hatteTerm_ = t != nullptr;
        ::setenv("TERM", "xterm-256color", 1);
        ::unsetenv("NO_COLOR");
        // O_NOCTTY, here and on the other end, keeps the pair from becoming the controlling
        // terminal of the test process, which would bring it job control and hangup signals.
        meister_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(meister_, 0);
        // Both calls must come before the other end is opened, or that open can fail.
        ASSERT_EQ(::grantpt(meister_), 0);
        ASSERT_EQ(::unlockpt(meister_), 0);
        knecht_ = ::open(::ptsname(meister_), O_RDWR | O_NOCTTY);
        ASSERT_GE(knecht_, 0);
        // A new pseudo terminal reports 0 x 0 on Linux, so the size has to be set before a
        // Terminal looks at it.
        Groesse(80, 25);
    }
    void TearDown() override {
        if (knecht_ >= 0) ::close(knecht_);
        if (meister_ >= 0) ::close(meister_);
        if (hatteTerm_) ::setenv("TERM", alterTerm_.c_str(), 1);
        else ::unsetenv("TERM");
        EndeZuruecksetzen();
    }
    // The kernel sends SIGWINCH only to the foreground process group of that terminal, which this
    // process isn't in. Tests that change the size therefore raise the signal themselves.
    void Groesse(int spalten, int zeilen) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(spalten);
        ws.ws_row = static_cast<unsigned short>(zeilen);
        ::ioctl(meister_, TIOCSWINSZ, &ws);
    }
    // Everything the terminal has sent so far.
    std::string Ausgabe() {
        std::string s;
        char puffer[4096];
        pollfd pfd{meister_, POLLIN, 0};
        // Reading ends after 50 ms of silence. Tests also call this just to throw away earlier
        // output, so that the next call returns only what came after it.
        while (::poll(&pfd, 1, 50) > 0 && (pfd.revents & POLLIN)) {
            const ssize_t n = ::read(meister_, puffer, sizeof puffer);
            if (n <= 0) break;
            s.append(puffer, static_cast<std::size_t>(n));
        }
        return s;
    }
    // Bytes written to the master side arrive as keyboard input on the side the Terminal reads.
    void Tippen(const std::string& bytes) {
        ASSERT_EQ(::write(meister_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    int meister_ = -1, knecht_ = -1;
    std::string alterTerm_;
    bool hatteTerm_ = false;
};

// EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value; on a wrong
// kind the key is still returned and compared.
Taste TasteVon(const Ereignis& e) {
    EXPECT_EQ(e.art, Ereignis::Art::Taste);
    return e.taste;
}

}  // namespace

TEST_F(PseudoTerminal, OhneTerminalScheitertDerStart) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    Terminal t(rohr[0], rohr[1]);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(t.Starten());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("braucht ein Terminal"), std::string::npos);
    ::close(rohr[0]);
    ::close(rohr[1]);
}

// A terminal that cannot address its cursor cannot show the screen: the
// start fails with the reason, and no screen is drawn on it (no escape
// sequence, at most a carriage return).
TEST_F(PseudoTerminal, DummesTerminalScheitertDenStart) {
    ::setenv("TERM", "dumb", 1);
    // The same object is started again below with a usable TERM, so a failed start must leave it
    // in a state from which Starten can succeed.
    Terminal t(knecht_, knecht_);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(t.Starten());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Das Terminal \"dumb\" kann keinen ganzen Bildschirm zeigen (Variable TERM).\n");
    EXPECT_EQ(Ausgabe().find('\x1b'), std::string::npos);
    ::setenv("TERM", "xterm-256color", 1);
    EXPECT_TRUE(t.Starten());
    t.Beenden();
}

TEST_F(PseudoTerminal, TastenUndMausAusRohenBytes) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    EXPECT_NE(Ausgabe().find("\x1b[?1000h\x1b[?1006h"), std::string::npos);  // mouse reporting on
    // Five inputs in one write: Up, ä, Shift-F1, a left press at column 7, row 9, and Ctrl-C.
    // Warten hands out one event per call, so whatever was read beyond the first must be kept, in
    // order, for the calls that follow.
    Tippen("\x1b[A\xC3\xA4\x1b[1;2P\x1b[<0;7;9M\x03");
    EXPECT_EQ(TasteVon(t.Warten(2000)), tasten::Hoch);
    EXPECT_EQ(TasteVon(t.Warten(2000)), tasten::Zeichen(132));
    EXPECT_EQ(TasteVon(t.Warten(2000)), tasten::ShiftF(1));
    const Ereignis m = t.Warten(2000);
    EXPECT_EQ(m.art, Ereignis::Art::Maus);
    EXPECT_EQ(m.spalte, 7);
    EXPECT_EQ(m.zeile, 9);
    EXPECT_EQ(TasteVon(t.Warten(2000)), tasten::Strg('c'));  // raw mode: Ctrl-C is a key, no signal
    t.Beenden();
    EXPECT_NE(Ausgabe().find("\x1b[?1006l\x1b[?1000l"), std::string::npos);
}

TEST_F(PseudoTerminal, EscAlleinNachDerFrist) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Tippen("\x1b");
    // No second byte comes, so the Terminal itself must decide that the Esc stands alone. In the
    // next input the x is already there, and the same first byte becomes Alt-X.
    EXPECT_EQ(TasteVon(t.Warten(5000)), tasten::Esc);
    Tippen("\x1bx");
    EXPECT_EQ(TasteVon(t.Warten(5000)), tasten::Alt('x'));
}

TEST_F(PseudoTerminal, WartenOhneEingabeLaeuftAb) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    EXPECT_EQ(t.Warten(0).art, Ereignis::Art::Zeitablauf);
    EXPECT_EQ(t.Warten(30).art, Ereignis::Art::Zeitablauf);
}

// A wait of 0 ms reads what the terminal holds: a running print finds its Esc.
TEST_F(PseudoTerminal, WartenOhneFristLiestWasDaIst) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Tippen("q");
    pollfd pfd{knecht_, POLLIN, 0};
    // This relies on the raw mode set by Starten: in line mode a q without a newline would not
    // count as readable, and the poll would run out.
    ASSERT_EQ(::poll(&pfd, 1, 5000), 1);  // the byte has reached the terminal
    EXPECT_EQ(TasteVon(t.Warten(0)), tasten::Zeichen('q'));
    EXPECT_EQ(t.Warten(0).art, Ereignis::Art::Zeitablauf);
}

TEST_F(PseudoTerminal, SignalBeendetEinWarten) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    // The signal is aimed at this thread. Sent to the process as a whole, it could be delivered to
    // the helper thread and leave the poll or read in Warten undisturbed.
    const pthread_t wartender = pthread_self();
    std::thread stoerer([wartender] {
        // Gives the main thread time to enter Warten, so that the signal meets a wait in progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pthread_kill(wartender, SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread): the signal under test
    });
    const Ereignis e = t.Warten(20000);  // without the signal this would run out
    // A std::thread destroyed while still joinable ends the program, so it is joined before the
    // test can leave.
    stoerer.join();
    EXPECT_EQ(e.art, Ereignis::Art::Ende);
    EXPECT_TRUE(EndeAngefordert());
}

TEST_F(PseudoTerminal, AufgelegtesTerminalGibtEnde) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    ::close(meister_);
    // TearDown skips -1. Closing the old number a second time could hit a descriptor opened since.
    meister_ = -1;
    // With the master closed, the other end reads as hung up. That must count as an end, not as a
    // wait without input, or a program would go on waiting for keys that can't come.
    EXPECT_EQ(t.Warten(20000).art, Ereignis::Art::Ende);
}

TEST_F(PseudoTerminal, ZeigenSendetNurAenderungen) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    EXPECT_FALSE(t.Monochrom());
    Videospeicher v;
    v.GeheZu(3, 2);
    v.textAttribut = 0x1E;
    // _cp turns the literal into code page 437 for the screen memory, and the output is searched
    // for the UTF-8 form, so this checks the way back as well. The text must also go out in one
    // piece, with no cursor move or colour change inside it.
    v.Schreiben("╔═ Größe ═╗"_cp);
    // Discards what Starten sent, so that erst holds the first picture alone.
    Ausgabe();
    t.Zeigen(v);
    const std::string erst = Ausgabe();
    EXPECT_NE(erst.find("╔═ Größe ═╗"), std::string::npos);
    EXPECT_FALSE(v.geaendert);

    // One cell changes in a screen of 2000, so the second output must hold the Q and nothing of
    // the text already shown.
    v.SetzeZelle(40, 10, 'Q', 0x07);
    t.Zeigen(v);
    const std::string zweit = Ausgabe();
    EXPECT_NE(zweit.find('Q'), std::string::npos);
    EXPECT_EQ(zweit.find("Größe"), std::string::npos);
    EXPECT_LT(zweit.size(), 64u) << testing::PrintToString(zweit);  // cursor moves, colours, the one cell

    t.Zeigen(v);
    EXPECT_LT(Ausgabe().size(), 8u);  // nothing changed: at most cursor bookkeeping
}

TEST_F(PseudoTerminal, NachFortsetzenWirdAllesNeuGezeigt) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Videospeicher v;
    v.GeheZu(1, 5);
    v.Schreiben("Netzplan");
    t.Zeigen(v);
    Ausgabe();
    t.Aussetzen();
    EXPECT_NE(Ausgabe().find("\x1b[?1000l"), std::string::npos);  // the child gets no mouse reports
    t.Fortsetzen();
    // v hasn't changed since the first Zeigen. The text is sent again only because Fortsetzen
    // drops the knowledge of what is on the screen, which another program may have overwritten
    // meanwhile.
    t.Zeigen(v);
    const std::string s = Ausgabe();
    EXPECT_NE(s.find("\x1b[?1000h"), std::string::npos);
    EXPECT_NE(s.find("Netzplan"), std::string::npos);
}

TEST_F(PseudoTerminal, ZuKleinesFensterZeigtHinweisBisEsGrossGenugIst) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Videospeicher v;
    v.Schreiben("Kalender");
    t.Zeigen(v);
    Ausgabe();
    // The new size must be in place before the signal, as the signal carries no size and the
    // Terminal has to ask for it. raise returns only after the handler has run, so the next call
    // already sees the change.
    Groesse(70, 20);
    std::raise(SIGWINCH);
    t.Zeigen(v);
    std::string s = Ausgabe();
    EXPECT_NE(s.find("mindestens 80 x 25"), std::string::npos);
    EXPECT_EQ(s.find("Kalender"), std::string::npos);
    Groesse(80, 25);
    std::raise(SIGWINCH);
    // v isn't passed again, so the Terminal must bring back the last screen itself, even within a
    // wait of 0 ms.
    EXPECT_EQ(t.Warten(0).art, Ereignis::Art::Zeitablauf);  // a waiting program redraws by itself
    s = Ausgabe();
    EXPECT_NE(s.find("Kalender"), std::string::npos);
}

TEST_F(PseudoTerminal, NoColorHeisstEinfarbig) {
    ::setenv("NO_COLOR", "1", 1);
    Terminal t(knecht_, knecht_);
    // Already true before Starten, so the caller can choose its colours before the screen is up.
    EXPECT_TRUE(t.Monochrom());
    ASSERT_TRUE(t.Starten());
    EXPECT_TRUE(t.Monochrom());
    ::unsetenv("NO_COLOR");
}

TEST_F(PseudoTerminal, PiepserUndVersteckterCursor) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Videospeicher v;
    // The first picture is shown and discarded, so the output below contains only the effects of
    // the beep and the cursor.
    t.Zeigen(v);
    Ausgabe();
    v.Piepen();
    v.HardwareCursor(1, 26);  // below the screen: hidden
    t.Zeigen(v);
    const std::string s = Ausgabe();
    EXPECT_NE(s.find('\a'), std::string::npos);
    EXPECT_NE(s.find("\x1b[?25l"), std::string::npos);
    // Zeigen uses up the pending beeps; a count left standing would sound again with the next
    // picture.
    EXPECT_EQ(v.Piepser(), 0);
    v.GeheZu(10, 10);
    t.Zeigen(v);
    EXPECT_NE(Ausgabe().find("\x1b[?25h"), std::string::npos);
}

TEST_F(PseudoTerminal, WarntonNurAufDerLinuxKonsole) {
    {
        // The inner block destroys this Terminal before TERM changes and before a second one takes
        // over the same descriptor.
        Terminal t(knecht_, knecht_);
        ASSERT_TRUE(t.Starten());
        Ausgabe();
        t.Warnton(880, 200);
        EXPECT_EQ(Ausgabe().find("\x1b[10;"), std::string::npos);
    }
    ::setenv("TERM", "linux", 1);
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Ausgabe();
    t.Warnton(880, 200);
    // On the Linux console, sequence 10 sets the pitch of the bell in hertz and sequence 11 its
    // length in milliseconds. Sent without a number, as after Beenden, they restore the defaults.
    EXPECT_NE(Ausgabe().find("\x1b[10;880]\x1b[11;200]"), std::string::npos);
    t.Beenden();
    EXPECT_NE(Ausgabe().find("\x1b[10]\x1b[11]"), std::string::npos);  // the console's own bell again
}

TEST_F(PseudoTerminal, GroessenaenderungVorDemErstenBild) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Tippen("a");
    // No picture has been shown yet, so there is nothing to redraw; the signal must neither end
    // the wait nor cost the key.
    std::raise(SIGWINCH);
    EXPECT_EQ(TasteVon(t.Warten(2000)), tasten::Zeichen('a'));  // the key is still read
}

// Leaving: a terminal with an alternate screen gets it back untouched; one
// without (vt100, the Linux console) is cleared, so no program screen stays.
TEST_F(PseudoTerminal, BeendenHinterlaesstEinSauberesTerminal) {
    for (const char* term : {"xterm-256color", "vt100"}) {
        ::setenv("TERM", term, 1);
        // Built inside the loop, after the setenv, so that it starts with the TERM of this pass.
        Terminal t(knecht_, knecht_);
        ASSERT_TRUE(t.Starten());
        Videospeicher v;
        v.Schreiben("Planer");
        t.Zeigen(v);
        Ausgabe();
        t.Beenden();
        const std::string ende = Ausgabe();
        // The two checks below mirror each other: xterm must leave the alternate screen and not
        // clear, vt100 must clear and not send the switch it doesn't have.
        const bool alternativ = std::string(term) != "vt100";
        EXPECT_EQ(ende.find("\x1b[?1049l") != std::string::npos, alternativ) << term;
        EXPECT_EQ(ende.find("\x1b[H\x1b[J") != std::string::npos, !alternativ) << term << testing::PrintToString(ende);
        // Terminfo strings, vt100's among them, can hold delays written as $<50>. They have to be
        // worked out before sending, or they appear as text.
        EXPECT_EQ(ende.find("$<"), std::string::npos) << "no padding sent as text";
    }
}

// The lister leaves its last screen as plain lines after the terminal is
// given back: no colours, no blanks at the line ends, no empty rows after.
TEST_F(PseudoTerminal, BeendenMitTextLaesstDasBildAlsZeilenStehen) {
    Terminal t(knecht_, knecht_);
    ASSERT_TRUE(t.Starten());
    Videospeicher v;
    v.textAttribut = 0x1E;
    // Column 3 leaves two blanks at the front, which must survive, unlike blanks at the end. Row 2
    // stays empty and gives the bare \r\n between the two texts, while rows 4 to 25 give nothing.
    v.GeheZu(3, 1);
    v.Schreiben("Inhaltsverzeichnis von /tmp/"_cp);
    v.GeheZu(1, 3);
    v.Schreiben("NET1.KNT   Größe"_cp);
    t.Zeigen(v);
    Ausgabe();
    t.BeendenMitText(v);
    const std::string ende = Ausgabe();
    const std::size_t text = ende.find("  Inhaltsverzeichnis von /tmp/\r\n\r\nNET1.KNT   Größe\r\n");
    ASSERT_NE(text, std::string::npos) << testing::PrintToString(ende);
    EXPECT_LT(ende.find("\x1b[?1049l"), text) << "after the screen is given back";
    EXPECT_EQ(ende.find('\x1b', text), std::string::npos) << "plain lines";
    // The text must be the very end of the output, so an extra empty line or a late control
    // sequence would show up as a greater length.
    EXPECT_EQ(ende.size(), text + std::string("  Inhaltsverzeichnis von /tmp/\r\n\r\nNET1.KNT   Größe\r\n").size());
}
