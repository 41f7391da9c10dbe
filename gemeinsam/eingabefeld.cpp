#include "gemeinsam/eingabefeld.hpp"

#include <algorithm>
#include <string_view>

#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"

namespace vq {

namespace {

namespace code = eingabecode;

constexpr std::uint8_t Strg(char buchstabe) { return static_cast<std::uint8_t>(buchstabe - 'A' + 1); }

constexpr std::uint8_t ae = 132, oe = 148, ue = 129, AE = 142, OE = 153, UE = 154, sz = 225;

bool IstZiffer(std::uint8_t z) { return z >= '0' && z <= '9'; }

// Part of a text that may be shorter than asked for.
std::string Teil(const std::string& t, std::size_t von, std::size_t n) {
    return von < t.size() ? t.substr(von, n) : std::string();
}

bool Akzeptiert(char art, std::uint8_t z) {
    const bool druckbar = (z >= ' ' && z <= '~') || (z >= 128 && z <= 254);
    switch (art) {
        case 'G': return (z >= ' ' && z <= '~') || z == ue || z == ae || z == AE || z == oe || z == OE || z == UE || z == sz;
        case 'I': return z == ' ' || z == '+' || z == '-' || z == '.' || IstZiffer(z);
        case 'R': return z == '+' || z == ',' || z == '-' || z == '.' || IstZiffer(z);
        case 'D': return z == '.' || IstZiffer(z);
        default: return druckbar;
    }
}

std::uint8_t Gross(std::uint8_t z) {
    const char c = static_cast<char>(z);
    return static_cast<std::uint8_t>(Grossbuchstaben(std::string_view(&c, 1))[0]);
}

// A day or month of the date check: digits only, else no number.
bool AlsZahl(const std::string& s, int& wert) {
    wert = 0;
    if (s.empty()) return false;
    for (const char c : s) {
        if (!IstZiffer(static_cast<std::uint8_t>(c))) return false;
        wert = wert * 10 + (c - '0');
    }
    return true;
}

// The value shown after an error text: the number in three places; a part
// that is no number is shown as it stands, also in three places.
std::string DreiStellen(const std::string& teil, bool zahl, int wert) {
    return RechtsBuendig(zahl ? std::to_string(wert) : teil, 3);
}

// The date check of a field whose blanks are already zeros. Gives the
// error text, or the empty text when the date passes. Day 0, month 0 and
// the year are not tested.
std::string Datumsfehler(const std::string& t) {
    int tag = 0, monat = 0, jahr = 0;
    const std::string tagText = Teil(t, 0, 2), monatText = Teil(t, 3, 2);
    const bool tagZahl = AlsZahl(tagText, tag);
    const bool monatZahl = AlsZahl(monatText, monat);
    AlsZahl(Teil(t, 6, 4), jahr);
    const std::string tagFalsch = "Tag ist falsch = " + DreiStellen(tagText, tagZahl, tag);
    if (!tagZahl || tag > 31) return tagFalsch;
    if (!monatZahl || monat > 12) return "Monat ist falsch = " + DreiStellen(monatText, monatZahl, monat);
    const bool kurzerMonat = monat == 2 || monat == 4 || monat == 6 || monat == 9 || monat == 11;
    if (tag > 30 && kurzerMonat) return tagFalsch;
    if (monat == 2 && ((tag == 29 && jahr % 4 != 0) || tag == 30)) return tagFalsch;
    return {};
}

// The working state of one call. Positions are 1-based within the field;
// spalte is the cursor column (window) that the editor keeps.
class Feldeditor {
public:
    Feldeditor(Bildschirm& b, std::string& text, int breite, char art, std::int16_t& status)
        : b_(b), text_(text), breite_(std::clamp(breite, 1, 80)), art_(art), status_(status), start_(status) {}

    void Bearbeiten();

private:
    enum class Folge { Weiter, SofortZurueck };

    void Vorbereiten();
    void Beginnen();
    Folge TasteVerarbeiten();
    bool Cursortaste(std::uint16_t scancode, std::uint8_t ziffer) const { return scan_ == scancode && z_ != ziffer; }
    void ZumTextende();
    void Links();
    void Rechts();
    void Einfuegen();
    void Rueckschritt();
    void Loeschen();
    void Tabulator();
    void Zeichen();
    bool Datumsregeln();
    bool Abschliessen(bool enter);
    bool DatumAbschliessen(const std::string& kopie);
    void Zahlaufbereiten();

    bool Echo() const { return art_ != 'g' && art_ != 'F'; }
    bool Zahlfeld() const { return art_ == 'I' || art_ == 'R'; }
    void Ausgeben(int ab, std::string_view s);
    void EchoZeichen(std::uint8_t z);
    void Neuzeichnen();
    void CursorSetzen() { GeheZu(b_, spalte_, zeile_); }
    void CodeSetzen(std::int16_t c) { status_ = c; }
    void Verlassen(std::int16_t c) {
        status_ = c;
        pos_ = breite_ + 1;
    }
    void TextBegrenzen() {
        if (static_cast<int>(text_.size()) > breite_) text_.resize(static_cast<std::size_t>(breite_));
    }
    char& An(int pos) { return text_[static_cast<std::size_t>(pos - 1)]; }

    Bildschirm& b_;
    std::string& text_;
    int breite_;
    const char art_;
    std::int16_t& status_;
    const std::int16_t start_;
    int eintrittsLaenge_ = 0;
    bool vollesDatum_ = false;
    int x0_ = 1, zeile_ = 1, spalte_ = 1;
    int pos_ = 1, getippt_ = 0;
    std::uint8_t z_ = 0;
    std::uint16_t scan_ = 0;
};

// Writes through the run-time text output. The last cell of the window's
// last row is set directly: writing it as text would scroll the window.
void Feldeditor::Ausgeben(int ab, std::string_view s) {
    auto& v = b_.p.video;
    GeheZu(b_, ab, zeile_);
    const int fensterBreite = v.FensterX2() - v.FensterX1() + 1;
    const int fensterHoehe = v.FensterY2() - v.FensterY1() + 1;
    for (const char c : s) {
        if (v.CursorX() == fensterBreite && v.CursorY() == fensterHoehe)
            v.SetzeZelle(v.AbsolutX(), v.AbsolutY(), static_cast<std::uint8_t>(c), v.textAttribut);
        else
            Schreibe(b_, std::string_view(&c, 1));
    }
}

void Feldeditor::EchoZeichen(std::uint8_t z) {
    const char c = static_cast<char>(z);
    Ausgeben(spalte_, std::string_view(&c, 1));
    ++spalte_;
}

// The field as it now stands, never beyond its width. Kinds without echo
// show nothing while the field is edited.
void Feldeditor::Neuzeichnen() {
    if (!Echo()) return;
    Ausgeben(x0_, std::string_view(text_).substr(0, static_cast<std::size_t>(breite_)));
}

void Feldeditor::Vorbereiten() {
    if (static_cast<int>(text_.size()) > breite_) text_.clear();
    eintrittsLaenge_ = static_cast<int>(text_.size());
    text_ = LinksBuendig(text_, breite_);
    if (art_ == 'D') {
        if (text_.size() >= 3 && text_[2] == '.') {
            vollesDatum_ = true;
        } else {
            text_ = Teil(text_, 0, 2) + "." + Teil(text_, 2, 2) + "." + Teil(text_, 4, std::string::npos);
            text_.resize(std::min(text_.size(), static_cast<std::size_t>(breite_)));
            vollesDatum_ = breite_ == 10;
        }
        breite_ = static_cast<int>(text_.size());
    }
    x0_ = b_.p.video.CursorX();
    zeile_ = b_.p.video.CursorY();
}

void Feldeditor::Beginnen() {
    pos_ = 1;
    getippt_ = 0;
    if (start_ == code::StartAmEnde && eintrittsLaenge_ >= 1) {
        pos_ = eintrittsLaenge_;
        getippt_ = eintrittsLaenge_ - 1;
    } else if (start_ == code::StartAllesGetippt) {
        getippt_ = eintrittsLaenge_;
    }
    status_ = code::Fertig;
    spalte_ = x0_ + pos_ - 1;
    CursorSetzen();
}

void Feldeditor::Bearbeiten() {
    Vorbereiten();
    for (;;) {
        Beginnen();
        bool enter = false;
        while (pos_ <= breite_) {
            TasteHolen(b_);
            z_ = b_.LetztesZeichen;
            scan_ = b_.LetzterScancode;
            if (z_ == 13) {
                enter = true;
                break;
            }
            if (TasteVerarbeiten() == Folge::SofortZurueck) {
                TextBegrenzen();
                return;
            }
            CursorSetzen();
        }
        if (Abschliessen(enter)) return;
    }
}

Feldeditor::Folge Feldeditor::TasteVerarbeiten() {
    const auto sofort = [&](int c) {
        CodeSetzen(static_cast<std::int16_t>(c));
        return Folge::SofortZurueck;
    };
    if (scan_ >= 59 && scan_ <= 68) return sofort(scan_ + 42);
    if (scan_ >= 84 && scan_ <= 93) return sofort(scan_ + 1017);
    if (scan_ >= 94 && scan_ <= 103) return sofort(scan_ + 2007);
    if (scan_ >= 104 && scan_ <= 113) return sofort(scan_ + 2997);
    if (z_ == Strg('W') || Cursortaste(72, '8')) return sofort(code::Hoch);
    if (z_ == Strg('Y') || Cursortaste(80, '2')) return sofort(code::Runter);
    if (z_ == Strg('R') || Cursortaste(73, '9')) return sofort(code::BildHoch);
    if (z_ == Strg('C') || Cursortaste(81, '3')) return sofort(code::BildRunter);
    if (scan_ == 56) return sofort(code::Scancode56);

    if (z_ == Strg('A') || Cursortaste(71, '7')) {
        spalte_ = x0_;
        pos_ = 1;
        if (art_ == 'F') CodeSetzen(code::Pos1);
    } else if (Cursortaste(79, '1')) {
        if (art_ != 'F') ZumTextende();
    } else if (z_ == Strg('S') || z_ == 28 || Cursortaste(75, '4')) {
        Links();
    } else if (z_ == Strg('D') || z_ == 29 || Cursortaste(77, '6')) {
        Rechts();
    } else if (Cursortaste(82, '0')) {
        Einfuegen();
    } else if (z_ == 27) {
        Verlassen(code::Abbruch);
    } else if (z_ == 8) {
        Rueckschritt();
    } else if (z_ == Strg('G') || z_ == 127 || Cursortaste(83, '.')) {
        Loeschen();
    } else if (z_ == 9 || scan_ == 15) {
        Tabulator();
    } else if (Akzeptiert(art_, z_)) {
        Zeichen();
    }
    return Folge::Weiter;
}

// End: behind the last character that is not blank (in a date field not a
// point either: those belong to the field), so that Enter keeps the whole
// text. What stands before the cursor counts as typed. Behind a full field
// the position runs past its end, which finishes it as typing past it does.
void Feldeditor::ZumTextende() {
    const std::string_view feld = std::string_view(text_).substr(0, static_cast<std::size_t>(breite_));
    const std::size_t letztes = feld.find_last_not_of(art_ == 'D' ? " ." : " ");
    pos_ = letztes == std::string_view::npos ? 1 : static_cast<int>(letztes) + 2;
    getippt_ = std::max(getippt_, pos_ - 1);
    spalte_ = x0_ + pos_ - 1;
}

void Feldeditor::Links() {
    if (pos_ == 1) {
        Verlassen(code::Links);
    } else {
        --pos_;
        spalte_ = std::max(x0_, spalte_ - 1);
    }
    if (art_ == 'F') CodeSetzen(code::Links);
}

void Feldeditor::Rechts() {
    if (art_ == 'R' && An(pos_) == '.' && pos_ >= getippt_)
        An(pos_) = text_.find(',') == std::string::npos ? ',' : '.';
    if (art_ == 'F') CodeSetzen(code::Rechts);
    if (Echo()) EchoZeichen(static_cast<std::uint8_t>(An(pos_)));
    // Past the typed part the position counts as typed; what is appended
    // lies beyond the field and goes with the cut at the cursor.
    if (pos_ > getippt_) {
        text_ += Zahlfeld() ? '0' : ' ';
        ++getippt_;
    }
    ++pos_;
}

void Feldeditor::Einfuegen() {
    if (art_ == 'T' && static_cast<int>(text_.size()) == breite_) text_.pop_back();
    text_.insert(static_cast<std::size_t>(pos_ - 1), 1, ' ');
    ++getippt_;
    Neuzeichnen();
    if (art_ == 'F') CodeSetzen(code::Einfuegen);
}

void Feldeditor::Rueckschritt() {
    if (pos_ == 1) {
        Verlassen(code::ZurueckAmAnfang);
        return;
    }
    text_.erase(static_cast<std::size_t>(pos_ - 2), 1);
    text_ += ' ';
    Neuzeichnen();
    --pos_;
    --getippt_;
    spalte_ = std::max(x0_, spalte_ - 1);
}

void Feldeditor::Loeschen() {
    text_.erase(static_cast<std::size_t>(pos_ - 1), 1);
    text_ += ' ';
    Neuzeichnen();
    --getippt_;
}

void Feldeditor::Tabulator() {
    if (art_ == 'R' && text_.find(',') == std::string::npos) {
        if (const auto punkt = text_.rfind('.'); punkt != std::string::npos) text_[punkt] = ',';
    }
    if (art_ == 'F') CodeSetzen(code::Tabulator);
    pos_ = breite_ + 1;
    getippt_ = breite_;
    if (z_ == 0) CodeSetzen(code::Abbruch);
}

void Feldeditor::Zeichen() {
    std::uint8_t z = z_;
    if (Zahlfeld() && (z == '+' || z == '-')) {
        text_ = static_cast<char>(z) + text_.substr(0, text_.size() - 1);
        Neuzeichnen();
        ++pos_;
        ++spalte_;
        return;
    }
    if (art_ == 'R' && (z == ',' || z == '.')) {
        if (text_.find(',') != std::string::npos) {
            std::replace(text_.begin(), text_.end(), ',', '.');
            Neuzeichnen();
        }
        z = ',';
    }
    if (art_ == 'G' || art_ == 'g') z = Gross(z);
    if (art_ == 'D' && !Datumsregeln()) return;
    if (Echo()) EchoZeichen(z);
    An(pos_) = static_cast<char>(z);
    ++pos_;
    ++getippt_;
}

// Typing rules of a date field, by the position the character would take.
// False when the character is not stored.
bool Feldeditor::Datumsregeln() {
    const bool ziffer = IstZiffer(z_);
    const bool trenner = pos_ == 3 || pos_ == 6;
    if ((pos_ == 2 || pos_ == 5) && z_ == '.') {
        // One digit of day or month given: it moves right behind a "0".
        An(pos_) = An(pos_ - 1);
        An(pos_ - 1) = '0';
        Neuzeichnen();
        ++pos_;
        ++getippt_;
        ++spalte_;
    } else if (trenner && ziffer) {
        EchoZeichen('.');
        An(pos_) = '.';
        ++pos_;
        ++getippt_;
    } else if (pos_ == 8 && breite_ == 10 && ziffer) {
        const std::string jahr{An(7), static_cast<char>(z_)};
        if (jahr == "00" || jahr == "19" || jahr == "20") return true;
        const std::string jahrhundert = jahr < "50" ? "20" : "19";
        const std::string neu = jahrhundert + An(7);
        text_.replace(6, 3, neu);
        Ausgeben(x0_ + 6, neu);
        pos_ += 2;
        getippt_ += 2;
        spalte_ += 2;
    } else if (!(ziffer || (trenner && z_ == '.'))) {
        return false;
    }
    return pos_ <= breite_;  // a field too narrow for the rest takes nothing more
}

// The end of one pass. False when editing starts again after a date error.
bool Feldeditor::Abschliessen(bool enter) {
    if (enter && pos_ == 1 && start_ != code::StartLeerMoeglich) {
        CodeSetzen(code::Fertig);
        TextBegrenzen();
        return true;
    }
    if (art_ == 'F' && enter) {
        CodeSetzen(code::Eingabe);
        TextBegrenzen();
        return true;
    }
    const std::string kopie = text_;
    text_.erase(static_cast<std::size_t>(pos_ - 1));
    if (art_ == 'D' && status_ == code::Fertig) return DatumAbschliessen(kopie);
    if (Zahlfeld()) Zahlaufbereiten();
    spalte_ = x0_;
    CursorSetzen();
    if (b_.Bildschirmstatus == 0) {
        Ausgeben(x0_, Zeichenkette(breite_, ' '));
        Ausgeben(x0_, std::string_view(text_).substr(0, static_cast<std::size_t>(breite_)));
    }
    return true;
}

// A date field finished normally: checked, redrawn. A field left with a
// non-zero code is not checked, so that Esc and the cursor keys leave it.
bool Feldeditor::DatumAbschliessen(const std::string& kopie) {
    if (!text_.empty() && text_ != "..") {
        std::replace(text_.begin(), text_.end(), ' ', '0');
        if (const std::string fehler = Datumsfehler(text_); !fehler.empty()) {
            Fehler(b_, fehler);
            text_ = kopie;
            return false;
        }
    }
    Ausgeben(x0_, LinksBuendig(text_, breite_));
    spalte_ = x0_;
    CursorSetzen();
    if (!vollesDatum_) text_.erase(std::remove(text_.begin(), text_.end(), '.'), text_.end());
    return true;
}

void Feldeditor::Zahlaufbereiten() {
    text_.erase(std::remove(text_.begin(), text_.end(), ' '), text_.end());
    text_.erase(std::remove(text_.begin(), text_.end(), '.'), text_.end());
    if (art_ != 'R') return;
    if (const auto komma = text_.find(','); komma != std::string::npos)
        text_[komma] = '.';
    else
        text_ += '.';
}

}  // namespace

void Eingabefeld(Bildschirm& b, std::string& text, int breite, char art, std::int16_t& status) {
    Feldeditor(b, text, breite, art, status).Bearbeiten();
}

}  // namespace vq
