#include "plattform/terminal.hpp"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "plattform/cp437.hpp"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace vq {

namespace {

volatile std::sig_atomic_t groesseGeaendert = 0;
extern "C" void GroesseSignalBehandeln(int) { groesseGeaendert = 1; }

constexpr std::string_view MausAn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view MausAus = "\x1b[?1006l\x1b[?1000l";

// The curses colour numbers are the terminal colour numbers of Darstellung.
static_assert(COLOR_RED == 1 && COLOR_YELLOW == 3 && COLOR_BLUE == 4 && COLOR_CYAN == 6 && COLOR_WHITE == 7);

long long JetztMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Ereignis EndeEreignis() {
    Ereignis e;
    e.art = Ereignis::Art::Ende;
    return e;
}

// Text in UTF-8 on the terminal needs a UTF-8 character type; only LC_CTYPE
// is touched, so number formatting stays as the programs expect it.
void Utf8Zeichensatz() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool KeineFarben() {
    const char* n = std::getenv("NO_COLOR");
    return n != nullptr && n[0] != '\0';
}

// A capability of the terminal's description; empty when it has none. Its
// padding ("$<50>", delays for slow terminals of old) is dropped: sent as
// it is, it would show up as text.
std::string Faehigkeit(const char* name) {
    const char* wert = tigetstr(const_cast<char*>(name));
    // terminfo marks a name that is no string capability with (char*) -1.
    if (wert == nullptr || wert == reinterpret_cast<char*>(-1)) return {};  // NOLINT(performance-no-int-to-ptr)
    std::string folge = wert;
    for (std::size_t p; (p = folge.find("$<")) != std::string::npos;) {
        const std::size_t ende = folge.find('>', p);
        folge.erase(p, ende == std::string::npos ? std::string::npos : ende - p + 1);
    }
    return folge;
}

// The rows of the video memory as plain UTF-8 lines, without trailing blanks
// and without the empty rows at the end.
std::string BildAlsText(const Videospeicher& v) {
    std::vector<std::string> zeilen;
    for (int y = 1; y <= BildschirmZeilen; ++y) {
        std::string zeile;
        for (int x = 1; x <= BildschirmSpalten; ++x) zeile += static_cast<char>(v.Zeichen(x, y));
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        zeilen.push_back(Cp437ZuUtf8(zeile));
    }
    while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return text;
}

// The screen needs a cursor that can be put anywhere and a way to clear;
// a terminal without them ("dumb", a printing terminal) cannot show it.
bool GanzerBildschirm() { return !Faehigkeit("cup").empty() && !Faehigkeit("clear").empty(); }

sigset_t Wartesignale() {
    sigset_t s;
    sigemptyset(&s);
    for (int sig : {SIGWINCH, SIGINT, SIGTERM, SIGHUP}) sigaddset(&s, sig);
    return s;
}

}  // namespace

// Draws the runs that the front buffer finds into the curses screen.
class CursesAusgabe : public Zellenausgabe {
public:
    explicit CursesAusgabe(Terminal& t) : t_(t) {}
    void Zellen(int x, int y, const std::uint8_t* zellen, int anzahl) override {
        for (int i = 0; i < anzahl; ++i) {
            const Darstellung d = AttributDarstellung(zellen[2 * i + 1], t_.tiefe_);
            attr_t art = A_NORMAL;
            if (d.fett) art |= A_BOLD;
            if (d.invers) art |= A_REVERSE;
            if (d.unterstrichen) art |= A_UNDERLINE;
            const wchar_t text[2] = {d.unsichtbar ? L' ' : static_cast<wchar_t>(Cp437Tabelle[zellen[2 * i]]), L'\0'};
            cchar_t zelle;
            setcchar(&zelle, text, art, t_.Farbpaar(d), nullptr);
            mvadd_wch(y - 1, x - 1 + i, &zelle);  // the bottom right cell reports ERR but is drawn
        }
    }

private:
    Terminal& t_;
};

Terminal::Terminal(int eingabe, int ausgabe) : eingabe_(eingabe), ausgabe_(ausgabe) {}

Terminal::~Terminal() { Beenden(); }

bool Terminal::Starten() {
    if (aktiv_) return true;
    if (!::isatty(eingabe_) || !::isatty(ausgabe_)) {
        std::fputs("Dieses Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.\n", stderr);
        return false;
    }
    const char* term = std::getenv("TERM");
    term_ = term ? term : "";
    Utf8Zeichensatz();
    EndeSignaleEinrichten();
    struct sigaction sa {};
    sa.sa_handler = GroesseSignalBehandeln;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;                    // no SA_RESTART: a waiting poll returns and the screen is redrawn
    sigaction(SIGWINCH, &sa, nullptr);  // before curses, which then keeps its hands off

    FILE* aus = ::fdopen(::dup(ausgabe_), "w");
    FILE* ein = ::fdopen(::dup(eingabe_), "r");
    SCREEN* s = (aus && ein) ? newterm(nullptr, aus, ein) : nullptr;
    if (!s) {
        std::fprintf(stderr, "Das Terminal \"%s\" ist unbekannt oder nicht benutzbar (Variable TERM).\n",
                     term_.c_str());
        if (aus) std::fclose(aus);
        if (ein) std::fclose(ein);
        return false;
    }
    if (!GanzerBildschirm()) {
        std::fprintf(stderr, "Das Terminal \"%s\" kann keinen ganzen Bildschirm zeigen (Variable TERM).\n",
                     term_.c_str());
        endwin();
        delscreen(s);
        std::fclose(aus);
        std::fclose(ein);
        return false;
    }
    bildschirm_ = s;
    ausDatei_ = aus;
    einDatei_ = ein;
    raw();  // Ctrl-C, Ctrl-S, Ctrl-Z are keys of the programs
    noecho();
    nonl();                 // Enter gives CR
    keypad(stdscr, FALSE);  // the bytes are decoded here
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    // Fresh from newterm, curses flushes its output at every cursor move
    // (dozens of write calls a key); once it has been through an end and
    // a restart it sends each update in one write.
    refresh();
    endwin();
    refresh();
    if (!KeineFarben() && has_colors() && start_color() == OK)
        tiefe_ = COLORS >= 16 ? Farbtiefe::Sechzehn : Farbtiefe::Acht;
    else tiefe_ = Farbtiefe::Keine;
    dekoder_ = Tastendekoder(DialektVon(term_));
    loeschen_ = Faehigkeit("clear");
    alternativerSchirm_ = !Faehigkeit("smcup").empty() && !Faehigkeit("rmcup").empty();
    aktiv_ = true;
    cursorSichtbar_ = -1;
    GroesseAnpassen();
    Senden(std::string(MausAn));
    return true;
}

void Terminal::Beenden() {
    if (!aktiv_) return;
    if (!ausgesetzt_) {
        Senden(std::string(MausAus));
        if (tonGesetzt_) Senden("\x1b[10]\x1b[11]");  // the console's own bell again
        curs_set(1);
        endwin();
        // Without an alternate screen the program's screen would stay.
        if (!alternativerSchirm_) Senden(loeschen_);
    }
    delscreen(static_cast<SCREEN*>(bildschirm_));
    bildschirm_ = nullptr;
    std::fclose(ausDatei_);
    std::fclose(einDatei_);
    ausDatei_ = einDatei_ = nullptr;
    signal(SIGWINCH, SIG_DFL);
    aktiv_ = ausgesetzt_ = false;
    EndfehlerAusgeben();  // now that the screen no longer covers them
}

void Terminal::BeendenMitText(const Videospeicher& video) {
    if (!aktiv_) return;
    Beenden();
    Senden(BildAlsText(video));
}

bool Terminal::Monochrom() const { return aktiv_ ? tiefe_ == Farbtiefe::Keine : KeineFarben(); }

void Terminal::Senden(const std::string& folge) const {
    std::fflush(stdout);
    std::string_view rest = folge;
    while (!rest.empty()) {
        const ssize_t n = ::write(ausgabe_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

void Terminal::GroesseAnpassen() {
    winsize ws{};
    if (::ioctl(ausgabe_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resize_term(ws.ws_row, ws.ws_col);
    zuKlein_ = LINES < BildschirmZeilen || COLS < BildschirmSpalten;
    abgleich_.Ungueltig();
    erase();
    clearok(curscr, TRUE);
}

void Terminal::HinweisZeigen() {
    static constexpr std::string_view hinweis = "Bitte das Fenster auf mindestens 80 x 25 Zeichen vergrößern.";
    erase();
    std::string text(hinweis);
    std::vector<wchar_t> breit;
    for (std::size_t i = 0; i < text.size() && static_cast<int>(breit.size()) < COLS;)
        breit.push_back(static_cast<wchar_t>(Utf8Dekodieren(text, i)));
    breit.push_back(L'\0');
    mvaddwstr(0, 0, breit.data());
    if (cursorSichtbar_ != 0) curs_set(0);
    cursorSichtbar_ = 0;
}

short Terminal::Farbpaar(const Darstellung& d) {
    if (tiefe_ == Farbtiefe::Keine) return 0;
    const int schluessel = d.vordergrund * 16 + d.hintergrund;
    short& paar = paare_[static_cast<std::size_t>(schluessel)];
    if (paar == 0 && naechstesPaar_ < COLOR_PAIRS) {
        if (init_pair(naechstesPaar_, static_cast<short>(d.vordergrund), static_cast<short>(d.hintergrund)) == OK)
            paar = naechstesPaar_++;
    }
    return paar;  // 0 (the terminal's default colours) when the pairs have run out
}

void Terminal::CursorZeigen(const Videospeicher& v) {
    const bool sichtbar = v.cursorform == Cursorform::Normal && v.HardwareX() >= 1 &&
                          v.HardwareX() <= BildschirmSpalten && v.HardwareY() >= 1 && v.HardwareY() <= BildschirmZeilen;
    if (sichtbar) move(v.HardwareY() - 1, v.HardwareX() - 1);
    if (cursorSichtbar_ != (sichtbar ? 1 : 0)) curs_set(sichtbar ? 1 : 0);
    cursorSichtbar_ = sichtbar ? 1 : 0;
}

void Terminal::Zeigen(Videospeicher& video) {
    zuletzt_ = &video;
    if (!aktiv_ || ausgesetzt_) return;
    if (groesseGeaendert) {
        groesseGeaendert = 0;
        GroesseAnpassen();
    }
    if (zuKlein_) {
        HinweisZeigen();
        refresh();
    } else {
        if (!abgleich_.Gueltig()) erase();
        CursesAusgabe aus(*this);
        abgleich_.Abgleichen(video, aus);
        CursorZeigen(video);
        refresh();
    }
    if (video.PiepserAbholen() > 0) beep();
    video.geaendert = false;
}

void Terminal::Aussetzen() {
    if (!aktiv_ || ausgesetzt_) return;
    Senden(std::string(MausAus));
    def_prog_mode();
    endwin();
    Senden(loeschen_);
    ausgesetzt_ = true;
}

void Terminal::Fortsetzen() {
    if (!aktiv_ || !ausgesetzt_) return;
    reset_prog_mode();
    ausgesetzt_ = false;
    cursorSichtbar_ = -1;
    dekoder_.Zuruecksetzen();
    GroesseAnpassen();  // the size may have changed while the child ran
    Senden(std::string(MausAn));
}

void Terminal::ZeileAusgeben(std::string_view text) {
    if (aktiv_ && ausgesetzt_) Senden(Cp437ZuUtf8(text) + "\r\n");
}

void Terminal::Warnton(int frequenzHz, int dauerMs) {
    if (!aktiv_ || term_ != "linux" || frequenzHz <= 0 || dauerMs <= 0) return;
    Senden("\x1b[10;" + std::to_string(frequenzHz) + "]\x1b[11;" + std::to_string(dauerMs) + "]");
    tonGesetzt_ = true;
}

bool Terminal::Lesen() {
    unsigned char puffer[256];
    const ssize_t n = ::read(eingabe_, puffer, sizeof puffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    std::vector<Ereignis> neu;
    for (ssize_t i = 0; i < n; ++i) dekoder_.Zufuehren(puffer[i], neu);
    ereignisse_.insert(ereignisse_.end(), neu.begin(), neu.end());
    if (dekoder_.Wartet()) escFrist_ = JetztMs() + EscFristMs;
    return true;
}

Ereignis Terminal::Warten(int ms) {
    const long long ende = ms < 0 ? -1 : JetztMs() + ms;
    const sigset_t signale = Wartesignale();
    // The terminal is looked at at least once, also by a wait of 0 ms (the
    // key check of a running print).
    bool nachgesehen = false;
    for (;;) {
        if (EndeAngefordert()) return EndeEreignis();
        if (!ereignisse_.empty()) {
            const Ereignis e = ereignisse_.front();
            ereignisse_.pop_front();
            return e;
        }
        if (groesseGeaendert) {  // redrawn at once, not only at the next key
            if (aktiv_ && !ausgesetzt_ && zuletzt_) {
                Zeigen(*zuletzt_);
            } else {
                groesseGeaendert = 0;
                if (aktiv_ && !ausgesetzt_) GroesseAnpassen();
            }
        }
        const long long jetzt = JetztMs();
        if (dekoder_.Wartet() && jetzt >= escFrist_) {
            std::vector<Ereignis> neu;
            dekoder_.Zeitablauf(neu);
            ereignisse_.insert(ereignisse_.end(), neu.begin(), neu.end());
            continue;
        }
        if (ende >= 0 && jetzt >= ende && nachgesehen) return {};
        long long frist = ende < 0 ? -1 : std::max(0LL, ende - jetzt);
        if (dekoder_.Wartet()) frist = frist < 0 ? escFrist_ - jetzt : std::min(frist, escFrist_ - jetzt);

        // The signals are blocked until ppoll waits, so none slips in between
        // the test of the flags and the wait.
        sigset_t vorher;
        sigprocmask(SIG_BLOCK, &signale, &vorher);
        if (EndeAngefordert() || groesseGeaendert) {
            sigprocmask(SIG_SETMASK, &vorher, nullptr);
            continue;
        }
        pollfd pfd{eingabe_, POLLIN, 0};
        timespec ts{static_cast<time_t>(frist / 1000), static_cast<long>(frist % 1000) * 1000000L};
        const int r = ::ppoll(&pfd, 1, frist < 0 ? nullptr : &ts, &vorher);
        const int fehler = errno;
        nachgesehen = true;
        sigprocmask(SIG_SETMASK, &vorher, nullptr);
        if (r < 0) {
            if (fehler == EINTR) continue;
            EndeAnfordern();  // the terminal cannot be waited on any more
            continue;
        }
        if (r == 0) continue;
        if ((pfd.revents & POLLIN) != 0 ? !Lesen() : (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
            EndeAnfordern();  // the terminal is gone (closed window, hang-up)
    }
}

}  // namespace vq
