/*
 * Lets the user edit the resources of one activity after another in a paged mask of twelve lines.
 * ArbeitsmittelErfassen draws the mask and asks for an activity; ArbeitsmittelBearbeiten then
 * loops over its lines until the user ends it. Each round reads the entries anew, shows the page,
 * reads one field and hands the text to Uebernehmen, which adds, renames or deletes at once.
 * Between rounds only the line index and a text to put back into the field are kept.
 */
#include "planer/masken/arbeitsmittelerfassung.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "oberflaeche/dateiauswahl.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/maskenfeld.hpp"
#include "planer/masken/planer.hpp"
#include "planer/masken/planerprogramm.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int NummerX = 20, NummerY = 3, NameX = 26;
constexpr int ZeilenJeSeite = 12;
constexpr int RahmenX = 9, RahmenY = 6;  // the frame around the twelve lines
constexpr int TextX = RahmenX + 1, TextY = RahmenY + 1;
// With the frame at row 6 the lines take rows 7 to 18 and the bottom edge row 19, so the page
// number stands in row 21.
constexpr int SeitenY = TextY + ZeilenJeSeite + 2;
constexpr int Breite = ArbeitsmittelNameLaenge;

void MaskeZeigen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    MaskeBeginnen(pl, " Arbeitsmittel zu den Aktivitäten"_cp);
    TextSchreiben(b, 3, NummerY, MaskeNormal, "Aktivitäten-Nr.:"_cp);
    TextSchreiben(b, 3, RahmenY - 1, MaskeNormal, "Arbeitsmittel (je Zeile eines, bis zu 15 Zeichen):"_cp);
    const std::string strich = Zeichenkette(Breite, "─"_cp[0]);
    const std::string senkrecht = Cp437Text("│"_cp);
    TextSchreiben(b, RahmenX, RahmenY, MaskeNormal, std::string("┌"_cp) + strich + std::string("┐"_cp));
    for (int i = 0; i < ZeilenJeSeite; ++i)
        TextSchreiben(b, RahmenX, TextY + i, MaskeNormal, senkrecht + Zeichenkette(Breite, ' ') + senkrecht);
    TextSchreiben(b, RahmenX, TextY + ZeilenJeSeite, MaskeNormal, std::string("└"_cp) + strich + std::string("┘"_cp));
    TextSchreiben(b, TextX + Breite + 4, TextY + 1, MaskeNormal, "Leere Zeile oder F9 = Arbeitsmittel löschen"_cp);
    TextSchreiben(b, TextX + Breite + 4, TextY + 2, MaskeNormal, "F2 = Auswahl der erfaßten Arbeitsmittel"_cp);
}

// The page of line `zeile` (0 = the first resource; the line after the last
// one is the empty line for a new resource), with the running numbers.
void SeiteZeigen(Planer& pl, const std::vector<Arbeitsmitteleintrag>& eintraege, int zeile) {
    Bildschirm& b = pl.bildschirm;
    const int anzahl = static_cast<int>(eintraege.size());
    const int erste = zeile / ZeilenJeSeite * ZeilenJeSeite;
    for (int i = 0; i < ZeilenJeSeite; ++i) {
        const int n = erste + i;
        const std::string name = n < anzahl ? eintraege[static_cast<std::size_t>(n)].name : std::string();
        // The comparison includes n == anzahl, so the empty line for a new resource has a number
        // too, while the lines after it stay without one.
        TextSchreiben(b, RahmenX - 4, TextY + i, MaskeNormal,
                      n <= anzahl ? RechtsBuendig(std::to_string(n + 1), 3) : "   ");
        TextSchreiben(b, TextX, TextY + i, MaskeNormal, LinksBuendig(name, Breite));
    }
    const int seiten = anzahl / ZeilenJeSeite + 1;
    TextSchreiben(
        b, TextX, SeitenY, MaskeNormal,
        LinksBuendig("Seite " + std::to_string(erste / ZeilenJeSeite + 1) + " von " + std::to_string(seiten), 20));
}

// With a null pointer both fields are overwritten with blanks, which clears the previous activity
// before the next question.
void AktivitaetZeigen(Planer& pl, const Aktivitaet* a) {
    Bildschirm& b = pl.bildschirm;
    TextSchreiben(b, NummerX, NummerY, MaskeNormal, a ? RechtsBuendig(std::to_string(a->Nr), 4) : "    ");
    TextSchreiben(b, NameX, NummerY, MaskeNormal, LinksBuendig(a ? a->Bezeichnung : std::string(), BezeichnungLaenge));
}

// The names in use, to choose from; nothing when there is none or the user
// gives up.
std::optional<std::string> NameAuswaehlen(Planerprogramm& pp) {
    const std::vector<std::string> namen = ArbeitsmittelNamen(pp.planer.arbeitsmittel);
    if (namen.empty()) {
        Meldung(pp.planer.bildschirm, 1, "Es sind noch keine Arbeitsmittel erfaßt."_cp);
        return std::nullopt;
    }
    const std::string gewaehlt = DateiAuswahl(pp.kit, namen, "Arbeitsmittel wählen"_cp);
    // Only a name from the list counts as a choice; whatever else the selection returns is treated
    // as giving up.
    if (std::find(namen.begin(), namen.end(), gewaehlt) == namen.end()) return std::nullopt;
    return gewaehlt;
}

// True when another line of the activity already names this resource.
bool SchonErfasst(std::int16_t nr, const std::vector<Arbeitsmitteleintrag>& eintraege, int zeile,
                  const std::string& text) {
    // Both names are compared in the form ArbeitsmittelSatz gives them, so spellings that lead to
    // the same record count as equal. The edited line itself is skipped, otherwise confirming an
    // unchanged name would be reported as a duplicate.
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (static_cast<int>(i) != zeile && ArbeitsmittelSatz(nr, text) == ArbeitsmittelSatz(nr, eintraege[i].name))
            return true;
    return false;
}

// Puts the edited line into the files; true when it deleted the resource.
bool Uebernehmen(Planer& pl, std::int16_t nr, const std::vector<Arbeitsmitteleintrag>& eintraege, int zeile,
                 const std::string& text) {
    const bool leer = text.find_first_not_of(' ') == std::string::npos;
    // The index one past the entries is the new line: a text there is added, and a blank one
    // changes nothing and does not count as a deletion.
    if (zeile >= static_cast<int>(eintraege.size())) {
        if (!leer) ArbeitsmittelHinzufuegen(pl, nr, text);
        return false;
    }
    const Arbeitsmitteleintrag& e = eintraege[static_cast<std::size_t>(zeile)];
    if (leer) {
        ArbeitsmittelLoeschen(pl, e.ref);
        return true;
    }
    // A name that gives the same record is not written again, so merely passing over a line causes
    // no change.
    if (ArbeitsmittelSatz(nr, text) != ArbeitsmittelSatz(nr, e.name)) ArbeitsmittelUmbenennen(pl, e.ref, text);
    return false;
}

// The resources of activity nr until Esc or Enter on the empty line.
void ArbeitsmittelBearbeiten(Planerprogramm& pp, std::int16_t nr) {
    Planer& pl = pp.planer;
    MaskenStatuszeile(pl, " ↑↓ Zeile │ Bild↑↓ Seite │ F2 Auswahl │ F9 Löschen │ F1 Hilfe │ Esc Ende der Aktivität"_cp);
    int zeile = 0;
    std::optional<std::string> vorgabe;  // a name chosen with F2 for the field
    for (;;) {
        // Read again in each round because the previous one may have added, renamed or deleted an
        // entry; the ref values used below have to come from the current list.
        const std::vector<Arbeitsmitteleintrag> eintraege = ArbeitsmittelVon(pl.arbeitsmittel, nr);
        const int anzahl = static_cast<int>(eintraege.size());
        zeile = std::clamp(zeile, 0, anzahl);
        SeiteZeigen(pl, eintraege, zeile);
        // A text kept from the previous round goes before the stored name, and the reset after it
        // makes it count for one round only.
        std::string text = vorgabe ? *vorgabe : zeile < anzahl ? eintraege[static_cast<std::size_t>(zeile)].name : "";
        vorgabe.reset();
        const Feldende status = FeldEingeben(
            pl, {TextX, TextY + zeile % ZeilenJeSeite, Breite, Feldart::Text, hilfethema::ArbeitsmittelNamen}, text);
        const bool gewaehlt = status == Feldende::F2;
        if (gewaehlt) {
            const std::optional<std::string> name = NameAuswaehlen(pp);
            if (!name) {
                vorgabe = text;  // what was typed stays in the field
                continue;
            }
            text = *name;
        }
        // After a deletion zeile stays the same, so the field is then on the entry that moved up.
        // On the empty line there is nothing to delete and the typed text is dropped.
        if (status == Feldende::F9) {
            if (zeile < anzahl) ArbeitsmittelLoeschen(pl, eintraege[static_cast<std::size_t>(zeile)].ref);
            continue;
        }
        // Esc skips the duplicate check, so the message cannot hold the user in the field. A blank
        // text skips it too, because on an existing line it means deletion.
        if (status != Feldende::Abbruch && text.find_first_not_of(' ') != std::string::npos &&
            SchonErfasst(nr, eintraege, zeile, text)) {
            Fehler(pl.bildschirm, Cp437Text("Das Arbeitsmittel ist bei dieser Aktivität schon erfaßt."_cp));
            vorgabe = text;  // stays in the field to be changed
            continue;
        }
        const bool neueZeile = zeile == anzahl;
        const bool geloescht = Uebernehmen(pl, nr, eintraege, zeile, text);
        if (gewaehlt) {  // the choice is taken, the next name goes on the next line
            ++zeile;
            continue;
        }
        switch (status) {
            case Feldende::Abbruch: return;
            case Feldende::Fertig:
            case Feldende::Tabulator:
                if (neueZeile && text.empty()) return;
                // After a deletion the following resource already stands on this line, so moving
                // on as well would jump over it.
                if (!geloescht) ++zeile;
                break;
            case Feldende::Runter:
                if (!geloescht) ++zeile;
                break;
            case Feldende::Hoch:
            case Feldende::Links:
            case Feldende::ZurueckAmAnfang: --zeile; break;
            case Feldende::BildRunter: zeile += ZeilenJeSeite; break;
            case Feldende::BildHoch: zeile -= ZeilenJeSeite; break;
            default: break;
        }
    }
}

}  // namespace

void ArbeitsmittelErfassen(Planerprogramm& pp) {
    Planer& pl = pp.planer;
    Bildschirm& b = pl.bildschirm;
    MaskeZeigen(pl);
    if (pl.netz.Aktivitaeten.empty()) {
        Meldung(b, 1, "Das Projekt hat noch keine Aktivitäten."_cp);
    } else if (ArbeitsmittelBereitstellen(pl)) {
        for (;;) {
            AktivitaetZeigen(pl, nullptr);
            SeiteZeigen(pl, {}, 0);
            // SeiteZeigen has just written "Seite 1 von 1" for the empty list; these 20 blanks
            // cover the same width, since no activity is chosen yet.
            TextSchreiben(b, TextX, SeitenY, MaskeNormal, Zeichenkette(20, ' '));
            const int pos = AktivitaetErfragen(pl, hilfethema::ArbeitsmittelNummer, NummerX, NummerY);
            if (pos == KeineAktivitaet) break;
            // AktivitaetErfragen returns a position in Aktivitaeten; the resources are looked up
            // by the activity's number, so a.Nr is passed on.
            const Aktivitaet& a = pl.netz.Aktivitaeten[static_cast<std::size_t>(pos)];
            AktivitaetZeigen(pl, &a);
            ArbeitsmittelBearbeiten(pp, a.Nr);
        }
    }
    StatuszeileLoeschen(b);
}

}  // namespace vq
