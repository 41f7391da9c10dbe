/*
 * Lets the user pick activities by number and edit the five lines of additional text of each.
 * ZusatztexteErfassen repeats one round: clear the display, ask the number, fetch the lines, edit
 * them, hand them back. The editing works on a local copy, which reaches the plan only through
 * ZusatztextSetzen after ZeilenBearbeiten has returned.
 */
#include "planer/masken/zusatztexte.hpp"

#include <algorithm>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/maskenfeld.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr int NummerX = 20, NummerY = 3, NameX = 26;
constexpr int RahmenX = 9, RahmenY = 6;  // the frame around the five lines
// The text starts one cell inside the frame, in column 10 and row 7. With 60 characters to a line
// it fills columns 10-69 and the right border stands in column 70.
constexpr int TextX = RahmenX + 1, TextY = RahmenY + 1;

void MaskeZeigen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    MaskeBeginnen(pl, " Zusätzlicher Text zu den Aktivitäten"_cp);
    TextSchreiben(b, 3, NummerY, MaskeNormal, "Aktivitäten-Nr.:"_cp);
    TextSchreiben(b, 3, RahmenY - 1, MaskeNormal, "Text (5 Zeilen zu je 60 Zeichen):"_cp);
    // Zeichenkette repeats a single character, hence the first byte of the converted text: in code
    // page 437 the line character is one byte.
    const std::string strich = Zeichenkette(ZusatztextLaenge, "─"_cp[0]);
    const std::string senkrecht = Cp437Text("│"_cp);
    TextSchreiben(b, RahmenX, RahmenY, MaskeNormal, std::string("┌"_cp) + strich + std::string("┐"_cp));
    for (int i = 0; i < ZusatztextZeilen; ++i) {
        TextSchreiben(b, RahmenX - 3, TextY + i, MaskeNormal, std::to_string(i + 1));
        TextSchreiben(b, RahmenX, TextY + i, MaskeNormal, senkrecht + Zeichenkette(ZusatztextLaenge, ' ') + senkrecht);
    }
    TextSchreiben(b, RahmenX, TextY + ZusatztextZeilen, MaskeNormal,
                  std::string("└"_cp) + strich + std::string("┘"_cp));
}

// Each line is padded to its full width, so a shorter text covers the one before it and an empty
// set of lines clears the area.
void ZeilenZeigen(Planer& pl, const Textzeilen& zeilen) {
    for (int i = 0; i < ZusatztextZeilen; ++i)
        TextSchreiben(pl.bildschirm, TextX, TextY + i, MaskeNormal,
                      LinksBuendig(zeilen[static_cast<std::size_t>(i)], ZusatztextLaenge));
}

// Edits the five lines until Esc (or Enter on the last one).
void ZeilenBearbeiten(Planer& pl, Textzeilen& zeilen) {
    MaskenStatuszeile(pl, " ↑↓ Zeile wechseln  │ Enter nächste Zeile  │ F1 Hilfe  │ Esc Text speichern"_cp);
    int i = 0;
    for (;;) {
        // A reference, not a copy: what the field editor changes is in zeilen at once, and moving
        // to another line needs no storing.
        std::string& zeile = zeilen[static_cast<std::size_t>(i)];
        const Feldende status =
            FeldEingeben(pl, {TextX, TextY + i, ZusatztextLaenge, Feldart::Text, hilfethema::ZusatztextZeilen}, zeile);
        const bool letzte = i == ZusatztextZeilen - 1;
        switch (status) {
            case Feldende::Abbruch: return;
            case Feldende::Fertig:
                if (letzte) return;
                ++i;
                break;
            // Movement stops at both ends instead of wrapping: down on the last line gives min(5,
            // 4) = 4, up on the first max(-1, 0) = 0. Leaving a line to the left counts as up;
            // codes not listed edit the same line again.
            case Feldende::Runter: i = std::min(i + 1, ZusatztextZeilen - 1); break;
            case Feldende::Hoch:
            case Feldende::Links:
            case Feldende::ZurueckAmAnfang: i = std::max(i - 1, 0); break;
            case Feldende::BildRunter: i = ZusatztextZeilen - 1; break;
            case Feldende::BildHoch: i = 0; break;
            default: break;
        }
    }
}

}  // namespace

void ZusatztexteErfassen(Planer& pl) {
    Bildschirm& b = pl.bildschirm;
    Netzplan& n = pl.netz;
    MaskeZeigen(pl);
    // Checked before the loop, because without activities no number could ever be found.
    if (n.Aktivitaeten.empty()) {
        Meldung(b, 1, "Das Projekt hat noch keine Aktivitäten."_cp);
        StatuszeileLoeschen(b);
        return;
    }
    for (;;) {
        // Name and lines of the previous round go before the next number is asked, so that no old
        // text stands beside a new number.
        TextSchreiben(b, NameX, NummerY, MaskeNormal, Zeichenkette(BezeichnungLaenge, ' '));
        ZeilenZeigen(pl, {});
        const int pos = AktivitaetErfragen(pl, hilfethema::ZusatztextNummer, NummerX, NummerY);
        if (pos == KeineAktivitaet) break;
        const Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(pos)];
        TextSchreiben(b, NummerX, NummerY, MaskeNormal, RechtsBuendig(std::to_string(a.Nr), 4));
        TextSchreiben(b, NameX, NummerY, MaskeNormal, LinksBuendig(a.Bezeichnung, BezeichnungLaenge));
        Textzeilen zeilen = ZusatztextVon(n, a.Nr);
        ZeilenZeigen(pl, zeilen);
        ZeilenBearbeiten(pl, zeilen);
        // The flag is set only if ZusatztextSetzen reports true; merely looking at a text does not
        // set it here.
        if (ZusatztextSetzen(n, a.Nr, zeilen)) n.ErfassungGeaendert = true;
        // Blanks the four places into which the number was written right-aligned.
        TextSchreiben(b, NummerX, NummerY, MaskeNormal, "    ");
    }
    StatuszeileLoeschen(b);
}

}  // namespace vq
