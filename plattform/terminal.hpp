#pragma once
// The real screen and keyboard: the video memory shown on a text terminal
// through ncursesw, keys read as raw bytes from the terminal and decoded to
// BIOS keys, clicks from the terminal's mouse reporting.
//
// A program's main:
//     vq::Terminal terminal;
//     if (!terminal.Starten()) return 1;   // reason already on stderr
//     vq::Systemuhr uhr;
//     vq::Plattform p(terminal, terminal, uhr);
//     ... the program ...
//     terminal.Beenden();                  // also done by the destructor

#include <array>
#include <cstdio>
#include <deque>
#include <string>

#include "plattform/bildabgleich.hpp"
#include "plattform/farbzuordnung.hpp"
#include "plattform/plattform.hpp"
#include "plattform/tastendekoder.hpp"

namespace vq {

class Terminal : public Anzeige, public Tastenquelle {
public:
    // The terminal on these file descriptors (tests use a pseudo terminal).
    explicit Terminal(int eingabe = 0, int ausgabe = 1);
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Takes the terminal over: screen mode, raw keys, mouse reporting, the
    // end signals (EndeSignaleEinrichten) and the resize signal. False, with
    // a German reason on stderr, when there is no usable terminal.
    bool Starten();
    // Gives the terminal back as it was found, clean: on a terminal without
    // an alternate screen (the Linux console, vt100) the program's screen
    // is cleared.
    void Beenden();
    // The same, then the text of the video memory as plain lines (no
    // colours, trailing blanks and empty rows at the end dropped), so that
    // the last screen stays readable at the shell prompt.
    void BeendenMitText(const Videospeicher& video);

    // --- Anzeige ---------------------------------------------------------
    void Zeigen(Videospeicher& video) override;
    bool Monochrom() const override;
    void Aussetzen() override;
    void Fortsetzen() override;
    void ZeileAusgeben(std::string_view text) override;
    // Only the Linux console can set pitch and length of its bell.
    void Warnton(int frequenzHz, int dauerMs) override;

    // --- Tastenquelle ----------------------------------------------------
    // Waits in poll (no CPU used); a lone Esc counts after 50 ms.
    Ereignis Warten(int ms) override;

    // Time after which a lone Esc is the Esc key and not the start of a sequence.
    static constexpr int EscFristMs = 50;

private:
    friend class CursesAusgabe;
    void GroesseAnpassen();
    void HinweisZeigen();
    void CursorZeigen(const Videospeicher& video);
    short Farbpaar(const Darstellung& d);
    bool Lesen();  // false when the terminal is gone
    void Senden(const std::string& folge) const;

    int eingabe_, ausgabe_;
    bool aktiv_ = false, ausgesetzt_ = false, zuKlein_ = false, tonGesetzt_ = false;
    int cursorSichtbar_ = -1;  // as last set: 1 shown, 0 hidden, -1 unknown
    Farbtiefe tiefe_ = Farbtiefe::Sechzehn;
    std::string term_;
    std::string loeschen_;             // the terminal's sequence that clears the screen
    bool alternativerSchirm_ = false;  // the terminal has its own screen for programs
    void* bildschirm_ = nullptr;       // the curses SCREEN
    std::FILE* ausDatei_ = nullptr;    // its streams, on copies of the descriptors
    std::FILE* einDatei_ = nullptr;
    std::array<short, 256> paare_{};  // colour pair per foreground*16+background; 0 none yet
    short naechstesPaar_ = 1;
    Bildabgleich abgleich_;
    Videospeicher* zuletzt_ = nullptr;  // what the last Zeigen showed, for a redraw on resize
    Tastendekoder dekoder_;
    std::deque<Ereignis> ereignisse_;
    long long escFrist_ = 0;  // steady milliseconds when held bytes are decided
};

}  // namespace vq
