/*
 * Replays a printer job byte by byte and builds the pages it would have printed, as positioned
 * text runs and dots. Interpretieren feeds a Leser to a Drucker, whose Lesen sends ESC to
 * Steuerfolge and other bytes to Zeichen; Steuerfolge picks the command set by Druckerart. The
 * handlers share the head position, the current Einstellung and the page being filled. Printing
 * goes through Druckzeichen or Bitbild, which check the sheet's end before adding anything.
 * Sequences that can't be followed or that break off are counted, not reported as errors. Ergebnis
 * closes the last page and hands over the result.
 */
#include "druckbild/interpreter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vq {

namespace {

// Lengths in this code are in the unit of PunkteJeZoll, so a fraction of an inch is written as
// Zoll / n.
constexpr double Zoll = PunkteJeZoll;
constexpr double Mm = Zoll / 25.4;
constexpr std::uint8_t Esc = 27;

bool IstMatrix(Druckerart a) { return a == Druckerart::Epson || a == Druckerart::Ibm; }
bool IstLaser(Druckerart a) { return a == Druckerart::Laser || a == Druckerart::Laser3; }

// The bytes of the job with a read position; reading past the end is noted.
class Leser {
public:
    // Holds only a view: the job's bytes must outlive the reader.
    explicit Leser(std::string_view b) : b_(b) {}
    bool Ende() const { return i_ >= b_.size(); }
    // The subtraction can't wrap around, since i_ never passes the size as long as callers keep to
    // the rule of Naechstes.
    bool Hat(std::size_t n) const { return b_.size() - i_ >= n; }
    // Naechstes and Sieh don't check the end themselves; ask Ende first. The cast keeps bytes
    // above 127 from turning negative where char is signed.
    std::uint8_t Naechstes() { return static_cast<std::uint8_t>(b_[i_++]); }
    std::uint8_t Sieh() const { return static_cast<std::uint8_t>(b_[i_]); }
    // Skips n bytes, as many as there are; false when fewer followed.
    bool Ueberspringen(std::size_t n) {
        const bool alle = Hat(n);
        i_ = alle ? i_ + n : b_.size();
        return alle;
    }
    // Gives up to n bytes and moves past them. A short result means the job ended early, so
    // callers compare its size with n.
    std::string_view Stueck(std::size_t n) {
        const std::string_view s = b_.substr(i_, std::min(n, b_.size() - i_));
        i_ += s.size();
        return s;
    }

private:
    std::string_view b_;
    std::size_t i_ = 0;
};

// What the job can change about the way text is set. A default-constructed Einstellung is the
// power-on state, and Grundstellung relies on that, so a new field needs a fitting default here.
struct Einstellung {
    double teilung = Zoll / 10;  // cell width
    double abstand = Zoll / 6;   // line spacing
    double ibmAbstand = 12;      // IBM: the spacing ESC A stores for ESC 2
    // cpi and schmal are only inputs; TeilungSetzen must run after either changes, or teilung
    // keeps the old cell width.
    int cpi = 10;                // matrix base pitch: 10, 12 or 15
    bool schmal = false;         // condensed
    // Three separate flags, because different sequences switch them: ending emphasized print with
    // ESC F leaves double strike and the bold of ESC ! on.
    bool fett = false, doppelt = false, masterFett = false;
    // breit stays until it is switched off, breitZeile ends with the next line feed.
    bool breit = false, breitZeile = false;
    double rand = 0;       // left margin from the origin
    double rechts = 0;     // right edge of the line from the origin; 0: the carriage
    bool umbruch = false;  // PCL: end-of-line wrap
};

// The simulated printer: carriage position, settings and the page in progress. A page moves into
// bild_ when it is finished and can't be changed after that.
class Drucker {
public:
    Drucker(Druckerart art, const Papier& p) : art_(art), papier_(p) {
        // Must come before SeiteBeginnen, which takes the height of continuous paper from laenge_.
        laenge_ = p.hoehe;
        SeiteBeginnen();
    }

    // Callable only on an expiring Drucker, because it moves the pages out. The last page is
    // closed without a form feed, so a job ending in '\f' gets no extra blank page.
    Druckbild Ergebnis() && {
        SeiteAbschliessen(false);
        return std::move(bild_);
    }

    void Lesen(Leser& l) {
        while (!l.Ende()) {
            const std::uint8_t c = l.Naechstes();
            if (c == Esc) Steuerfolge(l);
            else Zeichen(c, l);
        }
    }

private:
    // --- pages --------------------------------------------------------------------
    bool Quer() const { return quer_; }
    double SeitenBreite() const { return Quer() ? papier_.hoehe : papier_.breite; }
    // Continuous paper has the length the job last set; cut sheets ignore laenge_ and only swap
    // their sides in landscape.
    double SeitenHoehe() const { return papier_.endlos ? laenge_ : Quer() ? papier_.breite : papier_.hoehe; }
    double Oben() const { return IstMatrix(art_) ? Zoll / 6 : Zoll / 2; }
    // Where column 1 lies on the sheet: matrix printers start just inside
    // the tractor margin, the others a quarter inch in.
    double Ursprung() const { return IstMatrix(art_) ? Zoll / 10 : Zoll / 4; }
    // A matrix printer prints as wide as the paper it holds, at most 13.6 inches.
    double Wagen() const { return std::min(13.6 * Zoll, SeitenBreite() - Ursprung()); }
    // The right edge usable for printing, measured from Ursprung() like x_. A margin set by the
    // job can narrow the line but never widen it past the paper.
    double Zeilenende() const {
        const double bis = IstMatrix(art_) ? Wagen() : SeitenBreite() - Ursprung();
        return e_.rechts > 0 ? std::min(e_.rechts, bis) : bis;
    }

    // Sizes are fixed here for the page, so a later change of length or orientation shows on the
    // next one unless SeiteNeuBemessen applies it. lauf_ must be cleared, since it pointed into
    // the texts of the page before.
    void SeiteBeginnen() {
        seite_ = Seitenbild{};
        seite_.breite = SeitenBreite();
        seite_.hoehe = SeitenHoehe();
        y_ = Oben();
        x_ = e_.rand;
        lauf_ = nullptr;
    }
    // A page is kept when something is on it or a form feed ended it.
    void SeiteAbschliessen(bool vorschub) {
        // A form feed on an empty page therefore yields a blank page, while a page change caused
        // by a full or resized sheet doesn't.
        if (vorschub || !seite_.Leer()) bild_.seiten.push_back(std::move(seite_));
        seite_ = Seitenbild{};
    }
    void NeueSeite(bool vorschub) {
        SeiteAbschliessen(vorschub);
        SeiteBeginnen();
    }
    // Before a line is printed at y_: a line that would leave the sheet goes to the next.
    void ZeilePruefen(double hoehe) {
        // The 0.01 absorbs rounding, so that a line ending exactly at the paper's edge still fits.
        if (y_ + hoehe <= seite_.hoehe + 0.01) return;
        // Continuous paper has no top margin to skip: a line that merely straddles the fold gives
        // rest 0 and starts at the very top of the next page. On cut sheets the -1 leaves y_ at
        // Oben().
        const double rest = papier_.endlos ? std::max(0.0, y_ - seite_.hoehe) : -1;
        NeueSeite(false);
        if (rest >= 0) y_ = std::min(rest, Oben());
    }
    // Page size changes take effect at once on an empty page.
    void SeiteNeuBemessen() {
        if (!seite_.Leer()) return;
        seite_.breite = SeitenBreite();
        seite_.hoehe = SeitenHoehe();
    }

    // --- movement -----------------------------------------------------------------
    void Wagenruecklauf() { x_ = e_.rand; }
    // Moves the paper by um and changes the page at its end. For Epson and Ascii a line feed also
    // returns the carriage; the other kinds keep x_ unless a new page begins, which puts it at the
    // margin.
    void Zeilenvorschub(double um) {
        y_ += um;
        e_.breitZeile = false;
        if (art_ == Druckerart::Epson || art_ == Druckerart::Ascii) Wagenruecklauf();
        if (y_ >= seite_.hoehe - 0.01) {
            // Read before NeueSeite replaces seite_. On continuous paper the excess carries over:
            // with a 12 inch page, a feed from 11.9 by 0.2 inches lands 0.1 inch down the next
            // page. Cut sheets start at Oben() instead.
            const double ueber = y_ - seite_.hoehe;
            NeueSeite(false);
            if (papier_.endlos) y_ = std::max(0.0, ueber);
        }
        lauf_ = nullptr;
    }
    // A jump to a position: the next character starts a run of its own.
    void Springen(double& achse, double wert) {
        achse = wert;
        lauf_ = nullptr;
    }
    // Stops lie every 8 cells from the left margin. From 3 cells in, floor(3 / 8) + 1 = 1 gives
    // cell 8; from exactly 8 it gives 16. The 1e-6 keeps a position rounded just below a stop from
    // returning that same stop.
    void Tabulator() {
        const double w = e_.teilung * 8;
        const double n = std::floor((x_ - e_.rand) / w + 1e-6) + 1;
        x_ = e_.rand + n * w;
        lauf_ = nullptr;
    }

    // --- text ---------------------------------------------------------------------
    double Zelle() const { return e_.breit || e_.breitZeile ? 2 * e_.teilung : e_.teilung; }
    bool Fett() const { return e_.fett || e_.doppelt || e_.masterFett; }

    // Prints one character at the head and moves on by a cell. Characters that follow each other
    // in the same style are gathered in one Textlauf, so a line of plain text becomes a few runs
    // rather than single letters.
    void Druckzeichen(std::uint8_t c) {
        const double w = Zelle();
        if (x_ + w > Zeilenende() + 0.01) {
            // Wraps only if one cell fits on an empty line; otherwise every character would feed a
            // line and still not fit.
            if ((IstMatrix(art_) || e_.umbruch) && e_.rand + w <= Zeilenende() + 0.01) {
                Zeilenvorschub(e_.abstand);
                // Needed for IBM and the laser kinds, where Zeilenvorschub alone leaves x_ at the
                // right edge.
                Wagenruecklauf();
            } else {
                x_ += w;  // beyond the paper: not printed
                lauf_ = nullptr;
                return;
            }
        }
        // Blanks only move the head. They come before ZeilePruefen, so blanks alone neither start
        // a new page nor put text on one.
        if (c == ' ' || c == 0xFF) {
            x_ += w;
            lauf_ = nullptr;
            return;
        }
        // At most a sixth of an inch is required below y_, so wide line spacing doesn't push a
        // line off a sheet that still has room for its letters.
        ZeilePruefen(std::min(e_.abstand, Zoll / 6));
        // Computed after ZeilePruefen, because a page change resets x_ and y_.
        const double px = Ursprung() + x_;
        // A run goes on only if the style is unchanged and the head stands where its next cell
        // would be. A run of 3 characters with 1/10 inch cells that began at 0.1 inch expects the
        // next at 0.4.
        if (!lauf_ || lauf_->fett != Fett() || lauf_->y != y_ ||
            std::abs(lauf_->x + lauf_->Zellbreite() * static_cast<double>(lauf_->text.size()) - px) > 0.01 ||
            lauf_->teilung != e_.teilung || lauf_->breit != (e_.breit || e_.breitZeile) || lauf_->hoehe != e_.abstand) {
            Textlauf t;
            t.x = px;
            t.y = y_;
            t.teilung = e_.teilung;
            t.hoehe = e_.abstand;
            t.fett = Fett();
            t.breit = e_.breit || e_.breitZeile;
            seite_.texte.push_back(std::move(t));
            // Points into the vector: another push_back may move the runs, so lauf_ is set again
            // after each one.
            lauf_ = &seite_.texte.back();
        }
        lauf_->text += static_cast<char>(c);
        x_ += w;
    }

    // Handles the control characters common to all kinds; what is left goes to the matrix codes or
    // straight to print.
    void Zeichen(std::uint8_t c, Leser& l) {
        switch (c) {
            case '\r':
                Wagenruecklauf();
                lauf_ = nullptr;
                return;
            case '\n': Zeilenvorschub(e_.abstand); return;
            case '\f': NeueSeite(true); return;
            case '\t': Tabulator(); return;
            case 8:
                // Backspace stops at the left margin. Ending the run lets an overstruck character
                // get its own position.
                x_ = std::max(e_.rand, x_ - Zelle());
                lauf_ = nullptr;
                return;
            default: break;
        }
        // For these kinds the remaining control characters are dropped without being counted.
        if (art_ == Druckerart::Diablo || art_ == Druckerart::Ascii || IstLaser(art_)) {
            if (c >= 32 && c != 127) Druckzeichen(c);
            return;
        }
        MatrixSteuerzeichen(c, l);
    }

    void MatrixSteuerzeichen(std::uint8_t c, Leser& l) {
        switch (c) {
            case 0x0B: Zeilenvorschub(e_.abstand); return;  // no vertical tabs set: a line feed
            case 0x0E: e_.breitZeile = true; return;
            case 0x14: e_.breitZeile = false; return;
            case 0x0F: Schmal(true); return;
            case 0x12: Schmal(false); return;
            // Text already printed on the line stays; only the run ends.
            case 0x18: lauf_ = nullptr; return;
            default: break;
        }
        (void)l;
        if (c >= 32 && c != 127) Druckzeichen(c);
    }

    // --- matrix sequences -------------------------------------------------------------
    void TeilungSetzen() {
        const double cpi = e_.schmal ? (e_.cpi == 10              ? 120.0 / 7
                                        : art_ == Druckerart::Ibm ? 120.0 / 7
                                        : e_.cpi == 12            ? 20.0
                                                                  : 15.0)
                                     : e_.cpi;
        e_.teilung = Zoll / cpi;
    }
    void Schmal(bool an) {
        e_.schmal = an;
        // On IBM, leaving condensed print also returns from 12 or 15 cpi to 10.
        if (!an && art_ == Druckerart::Ibm) e_.cpi = 10;
        TeilungSetzen();
    }
    // Resets settings, form length and orientation but leaves y_ and the current page alone, so
    // text already printed stays and the job goes on at the same height.
    void Grundstellung() {
        e_ = Einstellung{};
        lauf_ = nullptr;
        laenge_ = papier_.hoehe;
        quer_ = false;
        x_ = 0;
    }
    // At the start of a line the head moves to the new margin.
    void RandSetzen(double rand) {
        rand = std::max(0.0, rand);
        if (x_ <= e_.rand + 0.01) x_ = rand;
        e_.rand = rand;
        lauf_ = nullptr;
    }
    // Parameter bytes; false (and counted) when the input ends first.
    bool Parameter(Leser& l, std::size_t n, std::array<std::uint8_t, 4>& p) {
        for (std::size_t i = 0; i < n; ++i) {
            if (l.Ende()) {
                ++bild_.unvollstaendig;
                return false;
            }
            p[i] = l.Naechstes();
        }
        return true;
    }

    // A bit image: spalten columns of bytesJeSpalte bytes, at dpi columns per inch.
    void Bitbild(Leser& l, std::size_t spalten, int dpi, int bytesJeSpalte) {
        const double schritt = Zoll / dpi;
        // Dots are 1/72 inch wide, or narrower when columns stand closer: at 120 dpi they shrink
        // to 1/120, so that neighbours don't overlap sideways.
        const double punkt = std::min(Zoll / 72, schritt);
        // Comes before any use of x_, y_ or seite_, since it may begin a new page.
        ZeilePruefen(8);
        const std::size_t bytes = spalten * static_cast<std::size_t>(bytesJeSpalte);
        // All data are taken before drawing, so stopping at the margin can't leave graphics bytes
        // to be read as text.
        const std::string_view daten = l.Stueck(bytes);
        if (daten.size() < bytes) ++bild_.unvollstaendig;
        // A column with missing bytes at the end of the input is left out.
        for (std::size_t s = 0;
             s * static_cast<std::size_t>(bytesJeSpalte) + static_cast<std::size_t>(bytesJeSpalte) <= daten.size();
             ++s) {
            if (x_ + schritt > Zeilenende() + 0.01) break;  // the printer drops what passes the margin
            const double mx = Ursprung() + x_ + schritt / 2;
            for (int k = 0; k < bytesJeSpalte; ++k) {
                const auto b = static_cast<std::uint8_t>(
                    daten[s * static_cast<std::size_t>(bytesJeSpalte) + static_cast<std::size_t>(k)]);
                // The second byte of a two-byte column carries only the ninth pin, in its top bit.
                const int reihen = bytesJeSpalte == 2 && k == 1 ? 1 : 8;
                // The top bit is the top pin: 0x81 sets rows 0 and 7, with centres 0.5 / 72 and
                // 7.5 / 72 inch below y_.
                for (int r = 0; r < reihen; ++r)
                    if (b & (0x80 >> r)) seite_.punkte.push_back({mx, y_ + (k * 8 + r + 0.5) * Zoll / 72, punkt});
            }
            x_ += schritt;
        }
        // Columns past the margin still take their bytes; the head stays at the margin.
        lauf_ = nullptr;
    }

    void EscStern(Leser& l) {
        std::array<std::uint8_t, 4> p{};
        if (!Parameter(l, 3, p)) return;
        // The count comes low byte first: 64 and 1 give 64 + 256 = 320 columns.
        const std::size_t n = p[1] + 256u * p[2];
        static constexpr int Dichten[] = {60, 120, 120, 240, 80, 72, 90, 144};
        if (p[0] < 8) return Bitbild(l, n, Dichten[p[0]], 1);
        if (p[0] >= 32 && p[0] <= 40) {  // 24-pin densities: three bytes a column
            ++bild_.unbekannt;
            // The data are skipped although nothing is drawn, or they would come out as characters
            // and control codes.
            if (!l.Ueberspringen(n * 3)) ++bild_.unvollstaendig;
            return;
        }
        ++bild_.unbekannt;
        if (!l.Ueberspringen(n)) ++bild_.unvollstaendig;
    }

    // Bytes up to and including a NUL (tab lists).
    void BisNull(Leser& l) {
        while (!l.Ende())
            if (l.Naechstes() == 0) return;
        ++bild_.unvollstaendig;
    }

    // Carries out one ESC sequence of the Epson or IBM set. Each case must consume exactly the
    // parameter bytes its sequence has, even when it has no effect here; a byte left over would be
    // printed or taken as a control code.
    void MatrixFolge(Leser& l, std::uint8_t c) {
        std::array<std::uint8_t, 4> p{};
        const bool ibm = art_ == Druckerart::Ibm;
        switch (c) {
            case '@': Grundstellung(); return;
            case 'E': e_.fett = true; return;
            case 'F': e_.fett = false; return;
            case 'G': e_.doppelt = true; return;
            case 'H': e_.doppelt = false; return;
            case 'M':
                e_.cpi = 12;
                TeilungSetzen();
                return;
            case 'P':
                e_.cpi = 10;
                TeilungSetzen();
                return;
            case 'g':
                e_.cpi = 15;
                TeilungSetzen();
                return;
            case 0x0F: Schmal(true); return;
            case '0': e_.abstand = Zoll / 8; return;
            case '1': e_.abstand = 7; return;
            case '2': e_.abstand = ibm ? e_.ibmAbstand : Zoll / 6; return;
            // Accepted without effect and without counting; only IBM's ESC 5 brings a parameter
            // byte.
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
            case '<':
            case 'T':
            case 'O':
            case '#':
            case '=':
            case '>':
                if (ibm && c == '5' && !Parameter(l, 1, p)) return;
                return;
            case ':':
                if (ibm) {
                    e_.cpi = 12;
                    TeilungSetzen();
                    return;
                }
                // The same letter takes three parameter bytes on Epson, which are read and
                // dropped.
                Parameter(l, 3, p);
                return;
            case '!':
                if (!Parameter(l, 1, p)) return;
                // One byte sets pitch and style together, and bits that are clear switch off. 36 =
                // 32 + 4 means 10 cpi, condensed, double width and not bold: cells of 7/120 inch,
                // printed 7/60 wide.
                e_.cpi = p[0] & 1 ? 12 : 10;
                e_.schmal = (p[0] & 4) != 0;
                e_.masterFett = (p[0] & 0x18) != 0;
                e_.breit = (p[0] & 0x20) != 0;
                TeilungSetzen();
                return;
            case 'l':
                // The column is turned into a distance at the current pitch, so a later pitch
                // change doesn't move the margin. The cap leaves room for at least one cell.
                if (Parameter(l, 1, p)) RandSetzen(std::min(p[0] * e_.teilung, Zeilenende() - e_.teilung));
                return;
            case 'Q':
                if (Parameter(l, 1, p) && p[0] > 0) e_.rechts = p[0] * e_.teilung;
                return;
            case 'X':
                // Exists on IBM only; elsewhere it counts as unknown and takes no parameters.
                if (!ibm || !Parameter(l, 2, p)) break;
                // Columns count from 1, so 11 leaves 10 cells free. A 0 keeps the margin in force.
                if (p[0] > 0) RandSetzen(std::min((p[0] - 1) * e_.teilung, Zeilenende() - e_.teilung));
                if (p[1] > 0) e_.rechts = p[1] * e_.teilung;
                return;
            case '3':
                if (Parameter(l, 1, p)) e_.abstand = p[0] * Zoll / 216;
                return;
            case 'A':
                if (!Parameter(l, 1, p)) return;
                // IBM only stores the value; the spacing changes with the next ESC 2.
                if (ibm) e_.ibmAbstand = p[0];
                else e_.abstand = p[0];
                return;
            case 'J':
                if (Parameter(l, 1, p)) {
                    // The feed must not move the head sideways, but Zeilenvorschub returns the
                    // carriage on Epson and a new page resets it, hence the saved x_. A value of
                    // 36 feeds 36/216 = 1/6 inch.
                    const double x = x_;
                    Zeilenvorschub(p[0] * Zoll / 216);
                    x_ = x;
                }
                return;
            case 'C':
                if (!Parameter(l, 1, p)) return;
                // A 0 announces a length in inches in the next byte. Otherwise the byte counts
                // lines at the spacing in force now: 72 lines at 1/6 inch make 12 inches, whatever
                // spacing follows.
                if (p[0] == 0) {
                    if (!Parameter(l, 1, p)) return;
                    if (p[0] > 0) laenge_ = p[0] * Zoll;
                } else {
                    laenge_ = std::max(Zoll, p[0] * e_.abstand);  // an inch is the shortest form
                }
                if (papier_.endlos) SeiteNeuBemessen();
                return;
            case 'W':
                if (Parameter(l, 1, p)) e_.breit = p[0] == 1 || p[0] == '1';
                // Programs send the switch either as the byte 1 or as the digit.
                return;
            case 'p':
                if (Parameter(l, 1, p) && (p[0] == 1 || p[0] == '1')) ++bild_.unbekannt;  // proportional: printed fixed
                return;
            case 'N':
            case 'x':
            case '-':
            case 'S':
            case 'U':
            case 's':
            case 'k':
            case 'R':
            case 't':
            case 'a':
            case 'I':
            case 'i':
            case 'm':
            case 'r':
            case 'w':
            case '%':
            case '_':
            case 'j': Parameter(l, 1, p); return;
            case '$':
            case '\\':
            case 'f':
            case 'e':
                if (!Parameter(l, 2, p)) return;
                // Absolute position from the origin in 1/60 inch, low byte first: 120 and 0 give 2
                // inches.
                if (c == '$') x_ = std::min((p[0] + 256.0 * p[1]) * Zoll / 60, Zeilenende());
                if (c == '\\')
                    x_ = std::clamp(x_ + static_cast<std::int16_t>(p[0] + 256 * p[1]) * Zoll / 120, 0.0, Zeilenende());
                lauf_ = nullptr;
                return;
            case 'D':
            case 'B':
            case 'b': BisNull(l); return;
            case 'K':
            case 'L':
            case 'Y':
            case 'Z': {
                if (!Parameter(l, 2, p)) return;
                static constexpr int Dichte[] = {60, 120, 120, 240};
                const int i = c == 'K' ? 0 : c == 'L' ? 1 : c == 'Y' ? 2 : 3;
                Bitbild(l, p[0] + 256u * p[1], Dichte[i], 1);
                return;
            }
            case '*': EscStern(l); return;
            case '^':
                if (!Parameter(l, 3, p)) return;
                // The count is in columns, so Bitbild reads twice as many bytes.
                Bitbild(l, p[1] + 256u * p[2], p[0] == 0 ? 60 : 120, 2);
                return;
            default: break;
        }
        // Only the letter has been consumed; whatever follows is read as ordinary input.
        ++bild_.unbekannt;
    }

    // --- Diablo 630 -------------------------------------------------------------------
    void DiabloFolge(Leser& l, std::uint8_t c) {
        std::array<std::uint8_t, 4> p{};
        switch (c) {
            case 0x1F:
                // 13 gives 12/120, a tenth of an inch per cell.
                if (Parameter(l, 1, p) && p[0] > 1) e_.teilung = (p[0] - 1) * Zoll / 120;
                return;
            case 0x1E:
                // 9 gives 8/48, six lines to the inch.
                if (Parameter(l, 1, p) && p[0] > 1) e_.abstand = (p[0] - 1) * Zoll / 48;
                return;
            case '\r':
                if (!Parameter(l, 1, p)) return;
                if (p[0] == 'P') Grundstellung();
                else ++bild_.unbekannt;
                return;
            case 0x0C:
                if (Parameter(l, 1, p) && p[0] > 0) {
                    laenge_ = std::max(Zoll, p[0] * e_.abstand);
                    if (papier_.endlos) SeiteNeuBemessen();
                }
                return;
            case 'W':
            case 'O': e_.fett = true; return;
            case '&': e_.fett = false; return;
            // Margins are set at the head's present position rather than by a column number.
            case '9': e_.rand = x_; return;
            case '0': e_.rechts = x_; return;
            case 0x09:
                if (Parameter(l, 1, p) && p[0] > 0) {
                    // Column 1 is the origin, not the left margin.
                    x_ = (p[0] - 1) * e_.teilung;
                    lauf_ = nullptr;
                }
                return;
            case 0x0B:
                if (Parameter(l, 1, p) && p[0] > 0) {
                    y_ = Oben() + (p[0] - 1) * e_.abstand;
                    lauf_ = nullptr;
                }
                return;
            case 'E':
            case 'R':
            case '1':
            case '2':
            case '8':
            case '-':
            case 'C':
            case '5':
            case '6':
            case '/':
            case '\\':
            case 'S':
            case 'P':
            case 'Y':
            case 'X': return;
            case '\n':
                // Reverse feed stops at the top edge of the sheet; it never goes back to a
                // finished page.
                y_ = std::max(0.0, y_ - e_.abstand);
                lauf_ = nullptr;
                return;
            case 'D':
                y_ = std::max(0.0, y_ - e_.abstand / 2);
                lauf_ = nullptr;
                return;
            case 'U':
                y_ += e_.abstand / 2;
                lauf_ = nullptr;
                return;
            default: ++bild_.unbekannt; return;
        }
    }

    // --- PCL --------------------------------------------------------------------------
    struct PclWert {
        double zahl = 0;
        bool hat = false;
    };

    // Order matters: the printed page is saved under its old size, then the settings are cleared.
    // The page NeueSeite began still has the old margin and orientation, so SeiteBeginnen runs
    // again.
    void PclGrundstellung() {
        NeueSeite(false);
        Grundstellung();
        SeiteNeuBemessen();
        SeiteBeginnen();
    }
    void PclZweizeichen(std::uint8_t c) {
        switch (c) {
            case 'E': PclGrundstellung(); return;
            case '9':
                e_.rand = 0;
                e_.rechts = 0;
                return;
            case '=':
                y_ += e_.abstand / 2;
                lauf_ = nullptr;
                return;
            case 'Y':
            case 'Z': return;
            default: ++bild_.unbekannt; return;
        }
    }
    // One parameter of ESC p g value term.
    void PclParameter(Leser& l, std::uint8_t p, std::uint8_t g, PclWert w, std::uint8_t t) {
        const double v = w.zahl;
        // Packs the three letters into one number so that a single switch can cover them. g is 0
        // when the sequence has no group letter.
        const auto key = [](std::uint8_t a, std::uint8_t b, std::uint8_t c) { return a * 65536 + b * 256 + c; };
        switch (key(p, g, t)) {
            case key('&', 'l', 'O'):
                // Odd values mean landscape, even ones portrait. Asking for the present
                // orientation does nothing; otherwise a printed page is closed first, since only
                // an empty one can be resized.
                if (static_cast<int>(v) % 2 != static_cast<int>(quer_)) {
                    if (!seite_.Leer()) NeueSeite(false);
                    quer_ = static_cast<int>(v) % 2 == 1;
                    SeiteNeuBemessen();
                    y_ = Oben();
                }
                return;
            case key('&', 'l', 'D'):
                if (v > 0) e_.abstand = Zoll / v;
                return;
            case key('&', 'l', 'C'):
                if (v >= 0) e_.abstand = v * Zoll / 48;
                return;
            case key('&', 'l', 'E'):
            case key('&', 'l', 'F'):
            case key('&', 'l', 'P'):
            case key('&', 'l', 'L'):
            case key('&', 'l', 'X'):
            case key('&', 'l', 'H'):
            case key('&', 'l', 'A'):
            case key('&', 'l', 'S'):
            case key('&', 'k', 'G'):
            case key('(', 's', 'P'):
            case key('(', 's', 'V'):
            case key('(', 's', 'S'):
            case key('(', 's', 'T'):
            case key('(', 0, 'U'):
            case key('(', 0, 'X'):
            case key('&', 'd', 'D'):
            case key('&', 'd', '@'):
            case key(')', 0, 'U'):
            case key(')', 0, 'X'): return;
            case key('&', 'k', 'S'): e_.teilung = Zoll / (v == 2 ? 16.67 : v == 4 ? 12.0 : 10.0); return;
            case key('&', 'k', 'H'):
                if (v > 0) e_.teilung = v * Zoll / 120;
                return;
            case key('(', 's', 'H'):
                if (v > 0) e_.teilung = Zoll / v;
                return;
            case key('(', 's', 'B'): e_.fett = v > 0; return;
            case key('&', 'a', 'L'):
                e_.rand = std::max(0.0, v) * e_.teilung;
                // The head moves right to the new margin if it stood left of it, but never back.
                x_ = std::max(x_, e_.rand);
                return;
            // The named column, counted from 0, still takes a character: 79 at 10 cpi puts the
            // edge at 80 cells, 8 inches.
            case key('&', 'a', 'M'): e_.rechts = (std::max(0.0, v) + 1) * e_.teilung; return;
            case key('&', 'a', 'C'): return Springen(x_, std::max(0.0, v) * e_.teilung);
            case key('&', 'a', 'R'): return Springen(y_, Oben() + std::max(0.0, v) * e_.abstand);
            case key('&', 'a', 'H'): return Springen(x_, std::max(0.0, v) * Zoll / 720);
            case key('&', 'a', 'V'): return Springen(y_, Oben() + std::max(0.0, v) * Zoll / 720);
            case key('*', 'p', 'X'): return Springen(x_, std::max(0.0, v) * Zoll / 300);
            case key('*', 'p', 'Y'): return Springen(y_, Oben() + std::max(0.0, v) * Zoll / 300);
            case key('&', 's', 'C'): e_.umbruch = v == 0; return;
            default: break;
        }
        ++bild_.unbekannt;
        // A term W announces v bytes of binary data, which must be skipped or they would print as
        // text.
        if (t == 'W' && v > 0 && !l.Ueberspringen(static_cast<std::size_t>(v))) ++bild_.unvollstaendig;  // data follow
    }
    // [+-]digits[.digits]; the next byte must be a parameter letter.
    static PclWert PclZahl(Leser& l) {
        PclWert w;
        double vorzeichen = 1;
        if (!l.Ende() && (l.Sieh() == '+' || l.Sieh() == '-')) vorzeichen = l.Naechstes() == '-' ? -1 : 1;
        while (!l.Ende() && l.Sieh() >= '0' && l.Sieh() <= '9' && w.zahl < 1e9) {
            w.zahl = w.zahl * 10 + (l.Naechstes() - '0');
            w.hat = true;
        }
        if (!l.Ende() && l.Sieh() == '.') {
            l.Naechstes();
            for (double f = 0.1; !l.Ende() && l.Sieh() >= '0' && l.Sieh() <= '9'; f /= 10)
                w.zahl += (l.Naechstes() - '0') * f;
        }
        w.zahl *= vorzeichen;
        return w;
    }
    // Bytes 33 to 47 open a parameterized sequence, all others form a two-character one.
    void PclFolge(Leser& l, std::uint8_t p) {
        if (p < 33 || p > 47) return PclZweizeichen(p);
        if (l.Ende()) {
            ++bild_.unvollstaendig;
            return;
        }
        std::uint8_t g = 0;
        if (l.Sieh() >= 96 && l.Sieh() <= 126) g = l.Naechstes();
        for (;;) {
            const PclWert w = PclZahl(l);
            if (l.Ende()) {
                ++bild_.unvollstaendig;
                return;
            }
            const std::uint8_t t = l.Naechstes();
            // A small letter applies its value and keeps the sequence open under the same p and g;
            // a capital ends it. ESC & l 8 d 1 O first sets 1/8 inch spacing, then landscape.
            // Subtracting 32 turns 'd' into the 'D' that PclParameter compares.
            if (t >= 96 && t <= 126) {
                PclParameter(l, p, g, w, static_cast<std::uint8_t>(t - 32));
                continue;
            }
            if (t >= 64 && t <= 94) return PclParameter(l, p, g, w, t);
            ++bild_.unbekannt;  // not a parameter letter: the sequence ends before it
            return;
        }
    }

    void Steuerfolge(Leser& l) {
        if (l.Ende()) {
            ++bild_.unvollstaendig;
            return;
        }
        const std::uint8_t c = l.Naechstes();
        if (IstLaser(art_)) return PclFolge(l, c);
        if (art_ == Druckerart::Diablo) return DiabloFolge(l, c);
        // No command set: ESC and the byte after it are dropped and counted.
        if (art_ == Druckerart::Ascii) {
            ++bild_.unbekannt;
            return;
        }
        MatrixFolge(l, c);
    }

    Druckerart art_;
    Papier papier_;
    Einstellung e_;
    double laenge_ = 0;  // page length of continuous paper
    bool quer_ = false;  // PCL landscape
    // The head: x_ from Ursprung(), y_ from the top edge of the sheet, as the texts and dots need
    // it.
    double x_ = 0, y_ = 0;
    Seitenbild seite_;
    // Null whenever the next character must start a new run; it may only point into seite_.texte.
    Textlauf* lauf_ = nullptr;  // the run the next character may continue
    Druckbild bild_;
};

}  // namespace

// Matches the exact lower-case names; DruckerartName gives the same ones back.
std::optional<Druckerart> DruckerartAusName(std::string_view name) {
    static constexpr std::pair<std::string_view, Druckerart> Namen[] = {
        {"epson", Druckerart::Epson},   {"ibm", Druckerart::Ibm},       {"laser", Druckerart::Laser},
        {"laser3", Druckerart::Laser3}, {"diablo", Druckerart::Diablo}, {"ascii", Druckerart::Ascii}};
    for (const auto& [n, a] : Namen)
        if (n == name) return a;
    return std::nullopt;
}

std::string_view DruckerartName(Druckerart art) {
    switch (art) {
        case Druckerart::Epson: return "epson";
        case Druckerart::Ibm: return "ibm";
        case Druckerart::Laser: return "laser";
        case Druckerart::Laser3: return "laser3";
        case Druckerart::Diablo: return "diablo";
        default: return "ascii";
    }
}

// Both arguments are digit characters as in the presets. modus matters only for '1' to '3', and an
// unlisted art falls back to Ascii.
Druckerart DruckerartAusVorgaben(char art, char modus) {
    switch (art) {
        case '1':
        case '2': return modus == '2' ? Druckerart::Ibm : Druckerart::Epson;
        case '3': return modus == '4' || modus == '2' ? Druckerart::Laser3 : Druckerart::Laser;
        case '4': return Druckerart::Diablo;
        default: return Druckerart::Ascii;
    }
}

// Gives nothing for an unknown name. papierformat turns A4 for kinds other than laser and selects
// the width of continuous paper; letter ignores it.
std::optional<Papier> PapierAusName(std::string_view name, Druckerart art, char papierformat) {
    const bool quer = papierformat == '2' || papierformat == '3';
    if (name == "a4") {
        // A laser printer turns its page itself, as the job says.
        const bool drehen = quer && !IstLaser(art);
        return drehen ? Papier{297 * Mm, 210 * Mm, false} : Papier{210 * Mm, 297 * Mm, false};
    }
    if (name == "letter") return Papier{8.5 * Zoll, 11 * Zoll, false};
    if (name == "endlos") {
        if (papierformat == '2') return Papier{330 * Mm, 8 * Zoll, true};
        if (papierformat == '3') return Papier{375 * Mm, 12 * Zoll, true};
        return Papier{240 * Mm, 12 * Zoll, true};
    }
    return std::nullopt;
}

Papier StandardPapier(Druckerart art, char papierformat) {
    // Dereferenced without a check: both names give a paper for any papierformat.
    return *PapierAusName(IstMatrix(art) ? "endlos" : "a4", art, papierformat);
}

// Each job gets a fresh Drucker, so no setting carries over from one call to the next.
Druckbild Interpretieren(std::string_view bytes, Druckerart art, const Papier& papier) {
    Drucker d(art, papier);
    Leser l(bytes);
    d.Lesen(l);
    return std::move(d).Ergebnis();
}

}  // namespace vq
