#include "gemeinsam/eingabefeld.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Strg(char buchstabe) { return static_cast<std::uint8_t>(buchstabe - 'A' + 1); }

constexpr std::uint8_t ae = 132, oe = 148, ue = 129, AE = 142, OE = 153, UE = 154, sz = 225;

bool IstZiffer(std::uint8_t z) { return z >= '0' && z <= '9'; }

// What a key does in a field.
enum class Aktion {
    Keine,  // a character to type
    Hoch,
    Runter,
    BildHoch,
    BildRunter,
    AltTaste,  // leave the field at once
    Anfang,
    Textende,
    Links,
    Rechts,
    Einfuegen,
    Abbruch,
    Rueckschritt,
    Loeschen,
    Tabulator,
};

constexpr std::uint8_t AltScancode = 56;  // the Alt key itself
constexpr int JedeZiffer = -1;            // the key counts whatever character it carries

// One row of the key table: the PC key by its scan code (unless it carries
// the keypad digit `ziffer`, as it does with NumLock), or one of two
// characters (0: none).
struct Tastenregel {
    std::uint8_t scan;
    int ziffer;
    std::uint8_t zeichen1, zeichen2;
    Aktion aktion;
};

// The editor's keys, in the order they are tried.
constexpr Tastenregel Tastentabelle[] = {
    {tasten::Hoch.scan, '8', Strg('W'), 0, Aktion::Hoch},
    {tasten::Runter.scan, '2', Strg('Y'), 0, Aktion::Runter},
    {tasten::BildHoch.scan, '9', Strg('R'), 0, Aktion::BildHoch},
    {tasten::BildRunter.scan, '3', Strg('C'), 0, Aktion::BildRunter},
    {AltScancode, JedeZiffer, 0, 0, Aktion::AltTaste},
    {tasten::Pos1.scan, '7', Strg('A'), 0, Aktion::Anfang},
    {tasten::Ende.scan, '1', 0, 0, Aktion::Textende},
    {tasten::Links.scan, '4', Strg('S'), 28, Aktion::Links},
    {tasten::Rechts.scan, '6', Strg('D'), 29, Aktion::Rechts},
    {tasten::Einfg.scan, '0', 0, 0, Aktion::Einfuegen},
    {0, 0, tasten::Esc.zeichen, 0, Aktion::Abbruch},
    {0, 0, tasten::Ruecktaste.zeichen, 0, Aktion::Rueckschritt},
    {tasten::Entf.scan, '.', Strg('G'), 127, Aktion::Loeschen},
    {tasten::Tab.scan, JedeZiffer, tasten::Tab.zeichen, 0, Aktion::Tabulator},
};

Aktion AktionVon(std::uint8_t scan, std::uint8_t zeichen) {
    for (const Tastenregel& r : Tastentabelle) {
        const bool taste = r.scan != 0 && scan == r.scan && (r.ziffer == JedeZiffer || zeichen != r.ziffer);
        const bool zeichenPasst = zeichen != 0 && (zeichen == r.zeichen1 || zeichen == r.zeichen2);
        if (taste || zeichenPasst) return r.aktion;
    }
    return Aktion::Keine;
}

// F1..F10 in their four forms as exits; none for other keys.
std::optional<Feldende> Funktionstaste(std::uint8_t scan) {
    const auto in = [&](Taste erste) { return scan >= erste.scan && scan < erste.scan + 10; };
    if (in(tasten::F(1))) return FeldendeF(scan - tasten::F(1).scan + 1);
    if (in(tasten::ShiftF(1))) return FeldendeShiftF(scan - tasten::ShiftF(1).scan + 1);
    if (in(tasten::StrgF(1))) return FeldendeStrgF(scan - tasten::StrgF(1).scan + 1);
    if (in(tasten::AltF(1))) return FeldendeAltF(scan - tasten::AltF(1).scan + 1);
    return std::nullopt;
}

// Part of a text that may be shorter than asked for.
std::string Teil(const std::string& t, std::size_t von, std::size_t n) {
    return von < t.size() ? t.substr(von, n) : std::string();
}

bool Akzeptiert(Feldart art, std::uint8_t z) {
    const bool druckbar = (z >= ' ' && z <= '~') || (z >= 128 && z <= 254);
    switch (art) {
        case Feldart::Gross:
            return (z >= ' ' && z <= '~') || z == ue || z == ae || z == AE || z == oe || z == OE || z == UE || z == sz;
        case Feldart::Ganzzahl: return z == ' ' || z == '+' || z == '-' || z == '.' || IstZiffer(z);
        case Feldart::Dezimal: return z == '+' || z == ',' || z == '-' || z == '.' || IstZiffer(z);
        case Feldart::Datum: return z == '.' || IstZiffer(z);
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
    Feldeditor(Bildschirm& b, std::string& text, int breite, Feldart art, Feldstart start)
        : b_(b), text_(text), breite_(std::clamp(breite, 1, 80)), art_(art), start_(start) {}

    Feldende Bearbeiten();

private:
    enum class Folge { Weiter, SofortZurueck };

    void Vorbereiten();
    void Beginnen();
    Folge TasteVerarbeiten();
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

    bool Echo() const { return art_ != Feldart::GrossVerdeckt && art_ != Feldart::Tastenleser; }
    bool Zahlfeld() const { return art_ == Feldart::Ganzzahl || art_ == Feldart::Dezimal; }
    void Ausgeben(int ab, std::string_view s);
    void EchoZeichen(std::uint8_t z);
    void Neuzeichnen();
    void CursorSetzen() { GeheZu(b_, spalte_, zeile_); }
    void CodeSetzen(Feldende c) { status_ = c; }
    void Verlassen(Feldende c) {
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
    const Feldart art_;
    Feldende status_ = Feldende::Fertig;
    const Feldstart start_;
    int eintrittsLaenge_ = 0;
    bool vollesDatum_ = false;
    int x0_ = 1, zeile_ = 1, spalte_ = 1;
    int pos_ = 1, getippt_ = 0;
    std::uint8_t z_ = 0;
    std::uint8_t scan_ = 0;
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
        else Schreibe(b_, std::string_view(&c, 1));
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
    if (art_ == Feldart::Datum) {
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
    if (start_ == Feldstart::AmEnde && eintrittsLaenge_ >= 1) {
        pos_ = eintrittsLaenge_;
        getippt_ = eintrittsLaenge_ - 1;
    } else if (start_ == Feldstart::AllesGetippt) {
        getippt_ = eintrittsLaenge_;
    }
    status_ = Feldende::Fertig;
    spalte_ = x0_ + pos_ - 1;
    CursorSetzen();
}

Feldende Feldeditor::Bearbeiten() {
    Vorbereiten();
    for (;;) {
        Beginnen();
        bool enter = false;
        while (pos_ <= breite_) {
            const Taste t = TasteHolen(b_);
            z_ = t.zeichen;
            scan_ = t.scan;
            if (z_ == tasten::Enter.zeichen) {
                enter = true;
                break;
            }
            if (TasteVerarbeiten() == Folge::SofortZurueck) {
                TextBegrenzen();
                return status_;
            }
            CursorSetzen();
        }
        if (Abschliessen(enter)) return status_;
    }
}

Feldeditor::Folge Feldeditor::TasteVerarbeiten() {
    const auto sofort = [&](Feldende c) {
        CodeSetzen(c);
        return Folge::SofortZurueck;
    };
    if (const std::optional<Feldende> f = Funktionstaste(scan_)) return sofort(*f);
    switch (AktionVon(scan_, z_)) {
        case Aktion::Hoch: return sofort(Feldende::Hoch);
        case Aktion::Runter: return sofort(Feldende::Runter);
        case Aktion::BildHoch: return sofort(Feldende::BildHoch);
        case Aktion::BildRunter: return sofort(Feldende::BildRunter);
        case Aktion::AltTaste: return sofort(Feldende::Scancode56);
        case Aktion::Anfang:
            spalte_ = x0_;
            pos_ = 1;
            if (art_ == Feldart::Tastenleser) CodeSetzen(Feldende::Pos1);
            break;
        case Aktion::Textende:
            if (art_ != Feldart::Tastenleser) ZumTextende();
            break;
        case Aktion::Links: Links(); break;
        case Aktion::Rechts: Rechts(); break;
        case Aktion::Einfuegen: Einfuegen(); break;
        case Aktion::Abbruch: Verlassen(Feldende::Abbruch); break;
        case Aktion::Rueckschritt: Rueckschritt(); break;
        case Aktion::Loeschen: Loeschen(); break;
        case Aktion::Tabulator: Tabulator(); break;
        case Aktion::Keine:
            if (Akzeptiert(art_, z_)) Zeichen();
            break;
    }
    return Folge::Weiter;
}

// End: behind the last character that is not blank (in a date field not a
// point either: those belong to the field), so that Enter keeps the whole
// text. What stands before the cursor counts as typed. Behind a full field
// the position runs past its end, which finishes it as typing past it does.
void Feldeditor::ZumTextende() {
    const std::string_view feld = std::string_view(text_).substr(0, static_cast<std::size_t>(breite_));
    const std::size_t letztes = feld.find_last_not_of(art_ == Feldart::Datum ? " ." : " ");
    pos_ = letztes == std::string_view::npos ? 1 : static_cast<int>(letztes) + 2;
    getippt_ = std::max(getippt_, pos_ - 1);
    spalte_ = x0_ + pos_ - 1;
}

void Feldeditor::Links() {
    if (pos_ == 1) {
        Verlassen(Feldende::Links);
    } else {
        --pos_;
        spalte_ = std::max(x0_, spalte_ - 1);
    }
    if (art_ == Feldart::Tastenleser) CodeSetzen(Feldende::Links);
}

void Feldeditor::Rechts() {
    if (art_ == Feldart::Dezimal && An(pos_) == '.' && pos_ >= getippt_)
        An(pos_) = text_.find(',') == std::string::npos ? ',' : '.';
    if (art_ == Feldart::Tastenleser) CodeSetzen(Feldende::Rechts);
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
    if (art_ == Feldart::TextVoll && static_cast<int>(text_.size()) == breite_) text_.pop_back();
    text_.insert(static_cast<std::size_t>(pos_ - 1), 1, ' ');
    ++getippt_;
    Neuzeichnen();
    if (art_ == Feldart::Tastenleser) CodeSetzen(Feldende::Einfuegen);
}

void Feldeditor::Rueckschritt() {
    if (pos_ == 1) {
        Verlassen(Feldende::ZurueckAmAnfang);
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
    if (art_ == Feldart::Dezimal && text_.find(',') == std::string::npos) {
        if (const auto punkt = text_.rfind('.'); punkt != std::string::npos) text_[punkt] = ',';
    }
    if (art_ == Feldart::Tastenleser) CodeSetzen(Feldende::Tabulator);
    pos_ = breite_ + 1;
    getippt_ = breite_;
    if (z_ == 0) CodeSetzen(Feldende::Abbruch);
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
    if (art_ == Feldart::Dezimal && (z == ',' || z == '.')) {
        if (text_.find(',') != std::string::npos) {
            std::replace(text_.begin(), text_.end(), ',', '.');
            Neuzeichnen();
        }
        z = ',';
    }
    if (art_ == Feldart::Gross || art_ == Feldart::GrossVerdeckt) z = Gross(z);
    if (art_ == Feldart::Datum && !Datumsregeln()) return;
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
    if (enter && pos_ == 1 && start_ != Feldstart::LeerMoeglich) {
        CodeSetzen(Feldende::Fertig);
        TextBegrenzen();
        return true;
    }
    if (art_ == Feldart::Tastenleser && enter) {
        CodeSetzen(Feldende::Eingabe);
        TextBegrenzen();
        return true;
    }
    const std::string kopie = text_;
    text_.erase(static_cast<std::size_t>(pos_ - 1));
    if (art_ == Feldart::Datum && status_ == Feldende::Fertig) return DatumAbschliessen(kopie);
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
    if (art_ != Feldart::Dezimal) return;
    if (const auto komma = text_.find(','); komma != std::string::npos) text_[komma] = '.';
    else text_ += '.';
}

}  // namespace

Feldende Eingabefeld(Bildschirm& b, std::string& text, int breite, Feldart art, Feldstart start) {
    return Feldeditor(b, text, breite, art, start).Bearbeiten();
}

}  // namespace vq
