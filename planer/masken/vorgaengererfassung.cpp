/*
 * Lets the user edit the predecessor numbers of the plan's activities in one scrolling list. The
 * mask works on a copy of the links, one vector per activity, and maps it to numbered screen lines
 * through a table of first lines; the cursor is a line and a place, from which activity and index
 * are derived. A key is read at the cursor and either moves it or opens a number field; an entered
 * number is checked, stored in the copy and written back to the plan at once. A change can alter
 * the number of lines, so the cursor has to be placed anew after it.
 */
#include "planer/masken/vorgaengererfassung.hpp"

#include <algorithm>
#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/cursor.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/maskenfeld.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr int ListeY = 4, Seite = 19;      // list rows 4-22
constexpr int NameX = 6, NameBreite = 20;  // the whole name
// Cells begin at columns 27, 32 and so on up to 72, each four wide with one blank between; the
// tenth ends at column 75.
constexpr int ZellenX = 27, ZellenAbstand = 5, ZellenBreite = 4;
constexpr int JeZeile = 10;
constexpr int HoechstensVorgaenger = 108;  // of one activity, as in the dialog's grid
constexpr int InfoY = 24;
constexpr std::uint32_t Speicherreserve = 500;

class Vorgaengermaske {
public:
    explicit Vorgaengermaske(Planer& pl);
    void Bearbeiten();

private:
    // --- lines: every activity has one and more when its numbers need them
    static int ZeilenVon(const std::vector<std::int16_t>& v) {
        // The extra line appears as soon as a line is full, so that there is a free place for the
        // next number: 0 to 9 numbers take one line, 10 to 19 take two.
        return std::min<int>(static_cast<int>(v.size()) / JeZeile + 1, HoechstensVorgaenger / JeZeile);
    }
    void ZeilenZaehlen();
    // Relies on the closing entry of beginn_, so ZeilenZaehlen must have run after the last change
    // in the number of lines.
    int Gesamt() const { return beginn_.back(); }
    int AktivitaetDerZeile(int zeile) const {
        return static_cast<int>(std::upper_bound(beginn_.begin(), beginn_.end(), zeile) - beginn_.begin()) - 1;
    }
    int Akt() const { return AktivitaetDerZeile(zeile_); }
    // On the second line of an activity, place 3 is index 13. The index may equal the size of the
    // list, which means the free place after the last number.
    int Index() const { return (zeile_ - beginn_[static_cast<std::size_t>(Akt())]) * JeZeile + spalte_; }
    const std::vector<std::int16_t>& Liste() const { return vorg_[static_cast<std::size_t>(Akt())]; }
    // The last place the cursor can reach on a line: the one after the numbers.
    int LetzteSpalte(int zeile) const;

    // --- the screen
    void MaskeZeigen();
    void SeiteZeigen();
    void ZeileZeigen(int zeile);
    void Zelle(int zeile, int spalte, std::uint8_t attribut);
    void InfoZeigen();
    int ZelleX(int spalte) const { return ZellenX + spalte * ZellenAbstand; }
    // Gives a list row only for lines on the current page, oben_ to oben_ + 18; callers check this
    // or scroll first.
    int ZelleY(int zeile) const { return ListeY + zeile - oben_; }

    // --- moving
    void Gehe(int zeile, int spalte);
    void ZuIndex(int akt, int index);
    void NaechsteAktivitaet();
    bool Bewegen(Feldende status);

    // --- numbers
    Feldende TasteLesen(std::uint8_t& zeichen);
    void NummerEingeben(std::uint8_t zeichen);
    bool Uebernehmen(int index, int p);
    void Aendern(std::vector<std::int16_t> neu);
    void Melden(std::string_view text);
    void Hinweiszeile();

    Planer& pl_;
    // The working copy that is shown and edited; Aendern keeps it and the plan's links in step.
    // Its positions match those in Aktivitaeten, so the activities must not be added to or
    // reordered while the mask is open.
    std::vector<std::vector<std::int16_t>> vorg_;  // per activity (position), in link order
    std::vector<int> beginn_;                      // first line of every activity; the total at the end
    // Lines are counted from 0 through the whole list, not per page: oben_ is the line in the top
    // row, zeile_ and spalte_ are the cursor.
    int oben_ = 0, zeile_ = 0, spalte_ = 0;
    bool gemeldet_ = false;  // an error stands in the status line until the next key
};

Vorgaengermaske::Vorgaengermaske(Planer& pl) : pl_(pl), vorg_(pl.netz.Aktivitaeten.size()) {
    AktivitaetenVerketten(pl.netz);
    for (const Vorgaenger& v : pl.netz.Vorgaengerliste) {
        // The links carry activity numbers while the copy is indexed by position; a link whose
        // activity number is not found is left out of the copy.
        const int pos = AktivitaetPosition(pl.netz, v.AktivitaetNr);
        if (pos != KeineAktivitaet) vorg_[static_cast<std::size_t>(pos)].push_back(v.VorgaengerNr);
    }
    for (auto& v : vorg_)
        if (static_cast<int>(v.size()) > HoechstensVorgaenger)
            v.resize(HoechstensVorgaenger);  // as the grid holds them
    ZeilenZaehlen();
}

void Vorgaengermaske::ZeilenZaehlen() {
    beginn_.assign(vorg_.size() + 1, 0);
    // Activities with 3, 12 and 0 predecessors give beginn_ = 0, 1, 3, 4. As each activity has at
    // least one line the values rise strictly, which the search in AktivitaetDerZeile depends on.
    for (std::size_t i = 0; i < vorg_.size(); ++i) beginn_[i + 1] = beginn_[i] + ZeilenVon(vorg_[i]);
}

int Vorgaengermaske::LetzteSpalte(int zeile) const {
    const int akt = AktivitaetDerZeile(zeile);
    const int vor = (zeile - beginn_[static_cast<std::size_t>(akt)]) * JeZeile;
    const int anzahl = static_cast<int>(vorg_[static_cast<std::size_t>(akt)].size());
    // With 12 numbers the first line allows places up to 9 and the second up to 2, the free place
    // after the two numbers there.
    return std::clamp(anzahl - vor, 0, JeZeile - 1);
}

// --- the screen -----------------------------------------------------------------

void Vorgaengermaske::MaskeZeigen() {
    Bildschirm& b = pl_.bildschirm;
    MaskeBeginnen(pl_, " Vorgänger zu den Aktivitäten anlegen"_cp);
    TextSchreiben(b, 1, 2, 7, LinksBuendig("  Nr Bezeichnung          Vorgänger"_cp, 80));
    const std::string strich = Zeichenkette(80, "─"_cp[0]);
    TextSchreiben(b, 1, 3, MaskeNormal, strich);
    TextSchreiben(b, 1, InfoY - 1, MaskeNormal, strich);
    Hinweiszeile();
}

void Vorgaengermaske::Hinweiszeile() {
    MaskenStatuszeile(pl_, " ↑↓ Bild↑↓ Aktivität │ ←→ Nummer │ 0 = löschen │ F1 Hilfe │ Esc Ende"_cp);
    // The hint has replaced the message, so the flag is cleared here and the next key does not
    // redraw the line for nothing.
    gemeldet_ = false;
}

void Vorgaengermaske::Melden(std::string_view text) {
    Fehler(pl_.bildschirm, text);
    gemeldet_ = true;
}

void Vorgaengermaske::ZeileZeigen(int zeile) {
    Bildschirm& b = pl_.bildschirm;
    const int y = ZelleY(zeile);
    TextSchreiben(b, 1, y, MaskeNormal, Zeichenkette(80, ' '));
    // Also called for lines past the end of the list when it is shorter than a page; these stay
    // blank, and the return keeps the lookup below within range.
    if (zeile >= Gesamt()) return;
    const int akt = AktivitaetDerZeile(zeile);
    const int teil = zeile - beginn_[static_cast<std::size_t>(akt)];
    // Number and name stand only on an activity's first line; its continuation lines show nothing
    // but cells.
    if (teil == 0) {
        const Aktivitaet& a = pl_.netz.Aktivitaeten[static_cast<std::size_t>(akt)];
        TextSchreiben(b, 1, y, MaskeNormal, RechtsBuendig(std::to_string(a.Nr), 4));
        TextSchreiben(b, NameX, y, MaskeNormal, LinksBuendig(a.Bezeichnung, NameBreite));
    }
    for (int s = 0; s < JeZeile; ++s) Zelle(zeile, s, MaskeNormal);
}

void Vorgaengermaske::Zelle(int zeile, int spalte, std::uint8_t attribut) {
    const int akt = AktivitaetDerZeile(zeile);
    const auto& v = vorg_[static_cast<std::size_t>(akt)];
    const auto index = static_cast<std::size_t>((zeile - beginn_[static_cast<std::size_t>(akt)]) * JeZeile + spalte);
    const std::string text =
        index < v.size() ? RechtsBuendig(std::to_string(v[index]), ZellenBreite) : Zeichenkette(ZellenBreite, ' ');
    TextSchreiben(pl_.bildschirm, ZelleX(spalte), ZelleY(zeile), attribut, text);
}

void Vorgaengermaske::SeiteZeigen() {
    for (int z = oben_; z < oben_ + Seite; ++z) ZeileZeigen(z);
}

// The activity of the line and the one the cursor's number refers to.
void Vorgaengermaske::InfoZeigen() {
    const Netzplan& n = pl_.netz;
    const Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(Akt())];
    auto beschreibung = [](const Aktivitaet& x) {
        return RechtsBuendig(std::to_string(x.Nr), 4) + " " + LinksBuendig(x.Bezeichnung, BezeichnungLaenge);
    };
    std::string info = Cp437Text("Aktivität "_cp) + beschreibung(a);
    const auto index = static_cast<std::size_t>(Index());
    // On the free place after the last number there is no predecessor to describe, and only the
    // activity itself is shown.
    if (index < Liste().size()) {
        const std::int16_t p = Liste()[index];
        const int pos = AktivitaetPosition(n, p);
        info += std::string("  Vorgänger "_cp) + (pos == KeineAktivitaet
                                                      ? RechtsBuendig(std::to_string(p), 4) + " (noch nicht angelegt)"
                                                      : beschreibung(n.Aktivitaeten[static_cast<std::size_t>(pos)]));
    }
    TextSchreiben(pl_.bildschirm, 1, InfoY, MaskeNormal, LinksBuendig(info, 80));
}

// --- moving -----------------------------------------------------------------------

// To a line and place (both kept inside the list), scrolling as needed.
void Vorgaengermaske::Gehe(int zeile, int spalte) {
    // The line is limited first because LetzteSpalte needs a valid one; the place is then cut to
    // what that line offers, so moving to a shorter line can shift the cursor left.
    zeile_ = std::clamp(zeile, 0, Gesamt() - 1);
    spalte_ = std::clamp(spalte, 0, LetzteSpalte(zeile_));
    const int altOben = oben_;
    if (zeile_ < oben_) oben_ = zeile_;
    if (zeile_ >= oben_ + Seite) oben_ = zeile_ - Seite + 1;
    // Keeps the last page full, and after lines have been removed pulls back a top line that is
    // now too far down.
    oben_ = std::clamp(oben_, 0, std::max(0, Gesamt() - Seite));
    if (oben_ != altOben) SeiteZeigen();
}

// To a place of an activity: at most the one after its numbers.
void Vorgaengermaske::ZuIndex(int akt, int index) {
    const int anzahl = static_cast<int>(vorg_[static_cast<std::size_t>(akt)].size());
    index = std::clamp(index, 0, std::min(anzahl, HoechstensVorgaenger - 1));
    // Index 12 becomes the activity's second line, place 2. The start is read from beginn_, so
    // this must come after any recount.
    Gehe(beginn_[static_cast<std::size_t>(akt)] + index / JeZeile, index % JeZeile);
}

void Vorgaengermaske::NaechsteAktivitaet() {
    if (Akt() + 1 < static_cast<int>(vorg_.size())) Gehe(beginn_[static_cast<std::size_t>(Akt() + 1)], 0);
}

// Carries out a cursor key; false for any other code.
bool Vorgaengermaske::Bewegen(Feldende status) {
    const int index = Index();
    switch (status) {
        case Feldende::Runter: Gehe(zeile_ + 1, spalte_); return true;
        case Feldende::Hoch: Gehe(zeile_ - 1, spalte_); return true;
        case Feldende::BildRunter:
            oben_ = std::clamp(oben_ + Seite, 0, std::max(0, Gesamt() - Seite));
            SeiteZeigen();
            Gehe(zeile_ + Seite, spalte_);
            return true;
        case Feldende::BildHoch:
            oben_ = std::max(0, oben_ - Seite);
            SeiteZeigen();
            Gehe(zeile_ - Seite, spalte_);
            return true;
        case Feldende::Links:
            // Left and right go through the index and so cross from one line of an activity to the
            // next, but do not leave the activity. At either end the key still counts as handled.
            if (index > 0) ZuIndex(Akt(), index - 1);
            return true;
        case Feldende::Rechts:
            if (index < static_cast<int>(Liste().size())) ZuIndex(Akt(), index + 1);
            return true;
        default: return false;
    }
}

// --- numbers ----------------------------------------------------------------------

// One key at the cursor's place (F1 shows the help); gives its exit code
// and, for a character, the character.
Feldende Vorgaengermaske::TasteLesen(std::uint8_t& zeichen) {
    Zelle(zeile_, spalte_, MaskeInvers);
    InfoZeigen();
    std::string text;
    const Feld taste{ZelleX(spalte_), ZelleY(zeile_), 1, Feldart::Tastenleser, hilfethema::VorgaengerMaske};
    // LeerMoeglich: so that Enter gives its own code
    const Feldende status = FeldBearbeiten(pl_, taste, text, Feldstart::LeerMoeglich);
    HilfefensterSchliessen(pl_);  // before anything below it is redrawn
    zeichen = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]);
    Zelle(zeile_, spalte_, MaskeNormal);
    // Only after the key has been read is a standing message replaced by the hint, so it stays
    // readable until then.
    if (gemeldet_) Hinweiszeile();
    return status;
}

// The number field on the cursor's place, begun with the key just read (it
// is put back in front of what is typed ahead). What it holds when it is
// left, other than with Esc, is taken; Enter then goes on to the next place,
// a cursor key moves on from there.
void Vorgaengermaske::NummerEingeben(std::uint8_t zeichen) {
    Bildschirm& b = pl_.bildschirm;
    // Both are kept from before the entry, because storing the number may change the line table
    // that Akt() and Index() are computed from.
    const int akt = Akt(), index = Index();
    b.p.puffer.push_front(Ereignis{Ereignis::Art::Taste, tasten::Zeichen(zeichen), 0, 0, 0});
    std::string text;
    const Feld zelle{ZelleX(spalte_), ZelleY(zeile_), ZellenBreite, Feldart::Ganzzahl, hilfethema::VorgaengerMaske};
    const Feldende status = FeldEingeben(pl_, zelle, text, Feldstart::LeerMoeglich);
    bool weiter = false;
    if (status != Feldende::Abbruch && !text.empty()) {
        int p = 0;
        // The range is checked on the int, before Uebernehmen narrows the value to 16 bits.
        if (GanzzahlLesen(text, p) && p >= -GroessteNummer && p <= GroessteNummer)
            weiter = Uebernehmen(index, p) && p != 0;
        else Melden("Falsche Eingabe: " + text);
    }
    // Typing 12 and Enter at index 2 stores it and moves to index 3. After a deletion, a refusal
    // or another key the cursor first returns to the same index, and a cursor key then moves on
    // from there.
    ZuIndex(akt, weiter && status == Feldende::Fertig ? index + 1 : index);
    if (status != Feldende::Fertig) Bewegen(status);
}

// Puts p at the place (0 deletes the number there) after the grid's check;
// true when the activity's predecessors changed.
bool Vorgaengermaske::Uebernehmen(int index, int p) {
    const Netzplan& n = pl_.netz;
    const int akt = Akt();
    const std::int16_t nr = n.Aktivitaeten[static_cast<std::size_t>(akt)].Nr;
    const std::int16_t hoechste = n.Aktivitaeten[static_cast<std::size_t>(LetzteAktivitaet(n))].Nr;
    // Works on a copy, so a refused number leaves the list and the plan untouched.
    std::vector<std::int16_t> neu = Liste();
    const auto stelle = static_cast<std::size_t>(index);
    if (p == 0) {
        if (stelle >= neu.size()) return false;
        // Later numbers move up and leave no gap: deleting index 1 of 4, 7, 9 gives 4, 9.
        neu.erase(neu.begin() + index);
        Aendern(std::move(neu));
        return true;
    }
    switch (VorgaengerPruefen(pl_, akt, static_cast<std::int16_t>(p), hoechste)) {
        case Vorgaengerpruefung::Null:
            // The check gives one result for several reasons, so the cause is worked out here to
            // choose the message.
            if (p == nr) Melden("Eine Aktivität kann nicht ihr eigener Vorgänger sein."_cp);
            else if (p > hoechste)
                Melden("Nr. " + std::to_string(p) + std::string(" liegt über der höchsten Aktivitäten-Nummer "_cp) +
                       std::to_string(hoechste) + ".");
            else Melden("Falsche Nummer: " + std::to_string(p));
            return false;
        case Vorgaengerpruefung::Zyklus: return false;  // the notice has named the chain
        case Vorgaengerpruefung::Ueberpruefen:
            Warnung(pl_.bildschirm, "Bitte überprüfen Sie die Vorgänger des Vorgängers!"_cp);
            // The warning does not go through Melden, so the flag is set by hand for the next key
            // to restore the hint. The number is taken all the same.
            gemeldet_ = true;
            break;
        case Vorgaengerpruefung::Angenommen: break;
    }
    if (stelle < neu.size()) neu[stelle] = static_cast<std::int16_t>(p);
    else neu.push_back(static_cast<std::int16_t>(p));
    Aendern(std::move(neu));
    return true;
}

// The activity's new predecessors: its links rebuilt, its lines redrawn.
void Vorgaengermaske::Aendern(std::vector<std::int16_t> neu) {
    Netzplan& n = pl_.netz;
    const auto akt = static_cast<std::size_t>(Akt());
    // Compared before the new list is moved in, since both lists are needed. Going from 9 to 10
    // numbers adds a line and shifts the activities below, so the table is recounted and the page
    // redrawn; otherwise only the visible lines of this activity are. The cursor is not adjusted
    // here: both callers of Uebernehmen do so with ZuIndex.
    const bool andereZeilen = ZeilenVon(neu) != ZeilenVon(vorg_[akt]);
    vorg_[akt] = std::move(neu);
    VorgaengerNeuAufbauen(n, n.Aktivitaeten[akt].Nr, vorg_[akt]);
    n.ErfassungGeaendert = true;
    if (andereZeilen) {
        ZeilenZaehlen();
        SeiteZeigen();
        return;
    }
    for (int z = beginn_[akt]; z < beginn_[akt + 1]; ++z)
        if (z >= oben_ && z < oben_ + Seite) ZeileZeigen(z);
}

void Vorgaengermaske::Bearbeiten() {
    MaskeZeigen();
    // Drawn explicitly, because Gehe redraws only when the top line changes, which it does not at
    // the start.
    SeiteZeigen();
    Gehe(0, 0);
    for (;;) {
        std::uint8_t zeichen = 0;
        const Feldende status = TasteLesen(zeichen);
        if (status == Feldende::Fertig) {
            // A digit or sign opens the number field; other characters are ignored.
            if ((zeichen >= '0' && zeichen <= '9') || zeichen == '-' || zeichen == '+') NummerEingeben(zeichen);
            continue;
        }
        if (status == Feldende::Abbruch) return;
        if (Bewegen(status)) continue;
        const int akt = Akt(), index = Index();
        if (status == Feldende::Eingabe) {
            // Enter steps through the numbers to the free place, and from there to the next
            // activity; on the last activity it stays.
            if (index < static_cast<int>(Liste().size())) ZuIndex(akt, index + 1);
            else NaechsteAktivitaet();
        } else if (status == Feldende::ZurueckAmAnfang && index > 0) {
            // Backspace removes the number before the cursor; the cursor then moves back by one
            // and so stays in front of the same following number.
            Uebernehmen(index - 1, 0);
            ZuIndex(akt, index - 1);
        }
    }
}

}  // namespace

void VorgaengerErfassen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    // The mask needs at least one activity, since its cursor must stand on a line. This and the
    // memory check therefore come before it is built; the clean-up below runs in all three cases.
    if (pl.netz.Aktivitaeten.empty()) {
        MaskeBeginnen(pl, " Vorgänger zu den Aktivitäten anlegen"_cp);
        Meldung(b, 1, "Das Projekt hat noch keine Aktivitäten."_cp);
    } else if (SpeicherFrei() < Speicherreserve) {
        Meldung(b, 1, "Kein Speicherplatz für weitere Zuordnungen"_cp);
    } else {
        Vorgaengermaske(pl).Bearbeiten();
    }
    CursorVerstecken(b);
    StatuszeileLoeschen(b);
}

}  // namespace vq
