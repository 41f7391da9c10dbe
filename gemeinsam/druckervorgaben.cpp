#include "gemeinsam/druckervorgaben.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/feld.hpp"
#include "gemeinsam/konfigurationsmeldungen.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Text = 7;
constexpr std::uint8_t Hell = 15;
constexpr char Esc = 27;
constexpr int FensterOben = 14, FensterUnten = 24;  // questions and lists

// --- what the presets mean ------------------------------------------------------

bool Matrix(char art) { return art == '1' || art == '2'; }

// The modes and paper formats each printer kind offers.
std::string_view Modi(char art) {
    // An empty result means that the kind has no such choice; ArtListe then skips the list.
    if (Matrix(art)) return "12";
    if (art == '3') return "34";
    return "";
}

std::string_view Papierformate(char art) {
    if (art == '1') return "123";
    if (art == '2' || art == '4') return "12";
    return "";
}

// An extended key arrives as character 0, which never counts as a member.
bool Enthalten(std::string_view menge, char c) { return c != 0 && menge.find(c) != std::string_view::npos; }

std::string_view ArtText(char art) {
    switch (art) {
        case '0': return "= Ausgabe in ASCII-Datei               ";
        case '1': return "= Matrix-Drucker                       ";
        case '2': return "= Matrix-Drucker mit Einzelblatt-Einzug";
        case '3': return "= Laser-Drucker                        ";
        case '4': return "= Typenrad-Drucker \"Diablo 630\"        ";
        default: return "";
    }
}

// The kind is tested along with the mode, because a mode left over from another kind must not be
// described. A pair without a match gives an empty text, so the row shows just the stored digit.
std::string_view ModusText(char art, char modus) {
    if (Matrix(art) && modus == ModusEpsonFx) return "= Standard-Modus (Epson FX)";
    if (Matrix(art) && modus == ModusProprinter) return "= IBM-Modus (Proprinter)   ";
    if (art == '3' && modus == ModusLaserjetII) return "= HP-Laserjet II           ";
    if (art == '3' && modus == ModusLaserjetIII) return "= HP-Laserjet III          ";
    if (art == '4') return "= entfällt                 "_cp;
    return "";
}

std::string_view PapierText(char art, char papier) {
    if (art == '0') return "= entfällt                        "_cp;
    if (art == '3') return "= DIN A 4 (hoch oder quer)        ";
    if (art == '1' && papier == '1') return "= 12\" x 240 mm  (ca. DIN A 4 hoch)";
    if (art == '1' && papier == '2') return "=  8\" x 330 mm  (ca. DIN A 4 quer)";
    if (art == '1' && papier == '3') return "= 12\" x 375 mm  (ca. DIN A 3 quer)";
    if ((art == '2' || art == '4') && papier == '1') return "= DIN A 4 hoch                    ";
    if ((art == '2' || art == '4') && papier == '2') return "= DIN A 4 quer                    ";
    return "";
}

// Rows 7 to 12; the letters of the change question stand out bright.
void VorgabenZeigen(Bildschirm& b, const Konfiguration& k) {
    // The rows are blanked first, since a description can be empty and would leave the earlier one
    // standing.
    for (int y = 7; y <= 12; ++y) TextSchreiben(b, 1, y, Text, Zeichenkette(80, ' '));
    // Margin 0 is shown as column 1, as is margin 1; other values are shown unchanged.
    const std::string rand = k.LINKRD == 0 ? "1" : std::to_string(k.LINKRD);
    TextSchreiben(b, 10, 7, Text, "D r u c k e r - E i n s t e l l u n g e n:");
    TextSchreiben(b, 10, 9, Text, std::string("Drucker-Art:   ") + k.DruckerArt);
    TextSchreiben(b, 10, 10, Text, std::string("Drucker-Modus: ") + k.DruckerModus);
    TextSchreiben(b, 10, 11, Text, std::string("Papierformat:  ") + k.Papierformat);
    TextSchreiben(b, 10, 12, Text, "Linker Rand:   " + rand + ". Spalte ");
    // The labels start in column 10 and are 15 characters long, so the digit stands in column 25
    // and its description starts in column 27.
    TextSchreiben(b, 27, 9, Text, ArtText(k.DruckerArt));
    TextSchreiben(b, 27, 10, Text, ModusText(k.DruckerArt, k.DruckerModus));
    TextSchreiben(b, 27, 11, Text, PapierText(k.DruckerArt, k.Papierformat));
    // "Drucker-" fills columns 10 to 17, which puts the A and the M in column 18; the P and the L
    // begin their labels in column 10.
    AttributSetzen(b, 18, 9, 1, Hell);
    AttributSetzen(b, 18, 10, 1, Hell);
    AttributSetzen(b, 10, 11, 1, Hell);
    AttributSetzen(b, 10, 12, 1, Hell);
}

// --- keys ---------------------------------------------------------------------

// Window position of a screen position inside the dialog's window.
void CursorAuf(Bildschirm& b, int x, int y) { GeheZu(b, x, y - FensterOben + 1); }

// Reads keys without echo until one of erlaubt (letters as capitals). An end
// request gives Esc, whatever was allowed, so that the dialog unwinds.
char TasteAus(Bildschirm& b, std::string_view erlaubt) {
    for (;;) {
        const Taste t = TasteHolen(b);
        if (EndeAngefordert()) return Esc;
        const char z = Grossbuchstaben(std::string(1, static_cast<char>(t.zeichen)))[0];
        if (Enthalten(erlaubt, z)) return z;
    }
}

void Frage(Bildschirm& b, std::string_view text) {
    TextSchreiben(b, 10, 24, Text, text);
    // Both questions are 31 characters long, so each covers the other completely and the cursor
    // lands in column 41. Screen row 24 is row 11 of the window.
    CursorAuf(b, 10 + static_cast<int>(text.size()), 24);
}

// A list's key, read at column 25 of row 20; the digit taken is shown there.
char ListenTaste(Bildschirm& b, std::string_view ziffern) {
    CursorAuf(b, 25, 20);
    // Esc is added to the digits here, so callers pass the digits alone and must treat Esc as
    // "keep the old value".
    const char z = TasteAus(b, std::string(ziffern) + Esc);
    if (z != Esc) TextSchreiben(b, 25, 20, Text, std::string(1, z));
    return z;
}

// --- the lists ----------------------------------------------------------------

void ModusListe(Bildschirm& b, Konfiguration& k) {
    FensterLoeschen(b);
    if (Matrix(k.DruckerArt)) {
        TextSchreiben(b, 2, 15, Text, "Drucker-Einstellung:");
        TextSchreiben(b, 25, 15, Text, "1 =  Standard-Modus (Epson-FX)");
        TextSchreiben(b, 25, 16, Text, "2 =  IBM-Modus (Proprinter)");
    } else if (k.DruckerArt == '3') {
        TextSchreiben(b, 10, 15, Text, "Drucker-Typ:   3 =  HP-Laserjet II");
        TextSchreiben(b, 25, 16, Text, "4 =  HP-Laserjet III");
    } else {
        const bool diablo = k.DruckerArt == '4';
        TextSchreiben(
            b, 10, 20, Text,
            diablo ? "Bei Drucker Diablo kein Drucker-Modus" : "Bei Ausgabe in ASCII-Datei kein Drucker-Modus");
        return;
    }
    if (const char z = ListenTaste(b, Modi(k.DruckerArt)); z != Esc) k.DruckerModus = z;
}

void PapierListe(Bildschirm& b, Konfiguration& k) {
    FensterLoeschen(b);
    if (k.DruckerArt == '1') {
        TextSchreiben(b, 10, 15, Text, "Papierformat:");
        TextSchreiben(b, 25, 15, Text, "1 =  12\" x 240 mm  (ca. DIN A 4 hoch)");
        TextSchreiben(b, 25, 16, Text, "2 =   8\" x 330 mm  (ca. DIN A 4 quer)");
        TextSchreiben(b, 25, 17, Text, "3 =  12\" x 375 mm  (ca. DIN A 3 quer)");
    } else if (k.DruckerArt == '2' || k.DruckerArt == '4') {
        TextSchreiben(b, 9, 15, Text, "Papierformat:   1 =  DIN A 4 hoch");
        TextSchreiben(b, 25, 16, Text, "2 =  DIN A 4 quer");
    } else {
        const bool laser = k.DruckerArt == '3';
        TextSchreiben(b, 10, 20, Text,
                      laser ? "Bei Laser-Drucker Papierformat DIN A 4 (hoch oder quer)"
                            : "Bei Ausgabe in ASCII-Datei kein Papierformat");
        return;
    }
    if (const char z = ListenTaste(b, Papierformate(k.DruckerArt)); z != Esc) k.Papierformat = z;
}

// A mode kept from the kind before stays when the new kind offers it; one
// the new kind does not offer (also the "0" of "none") is asked for, so that
// no matrix mode derives a laser variant. A paper format already set stays;
// only the "0" of "none" is asked for.
// False when the list was left with Esc.
bool ArtListe(Bildschirm& b, Konfiguration& k) {
    FensterLoeschen(b);
    TextSchreiben(b, 10, 15, Text, "Drucker-Art:");
    TextSchreiben(b, 25, 15, Text, "0 =  Ausgabe in ASCII-Datei");
    TextSchreiben(b, 25, 16, Text, "1 =  Matrix-Drucker");
    TextSchreiben(b, 25, 17, Text, "2 =  Matrix-Drucker mit Einzelblatt-Einzug");
    TextSchreiben(b, 25, 18, Text, "3 =  Laser-Drucker");
    TextSchreiben(b, 25, 19, Text, "4 =  Typenrad-Drucker \"Diablo 630\"");
    const char art = ListenTaste(b, "01234");
    if (art == Esc) return false;
    k.DruckerArt = art;
    if (art == '0') k.Papierformat = '0';
    if (art == '4') k.DruckerModus = '0';
    if (!Modi(art).empty() && !Enthalten(Modi(art), k.DruckerModus)) ModusListe(b, k);
    if (!Papierformate(art).empty() && k.Papierformat == '0') PapierListe(b, k);
    return true;
}

// The margin as typed: blanks (and the points of a number field) do not
// count. False when nothing was typed or the text is no number.
bool RandLesen(std::string_view text, int& wert) {
    // Blanks do occur: leaving the field with cursor down returns it padded, for instance "5 ".
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '.') s += c;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    // The whole text must be consumed: "1-" would parse as 1 but stops before the minus and is
    // refused.
    return !s.empty() && fehler == std::errc() && ende == s.data() + s.size();
}

// Also true for an empty text.
bool NurLeer(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The margin's field (screen coordinates).
constexpr Feld Randfeld{49, 15, 2, Feldart::Ganzzahl};

void RandListe(Bildschirm& b, Konfiguration& k) {
    FensterLoeschen(b);
    TextSchreiben(b, 10, 15, Text, "Linker Papierrand bei Druckerposition:");
    for (;;) {
        std::string text = std::to_string(k.LINKRD);
        TextSchreiben(b, 49, 15, Text, LinksBuendig(text, 3));
        const Feldende status = FeldBearbeiten(b, Randfeld, text);
        // Esc, or an empty field (a margin wider than the field shows empty), keeps the margin.
        if (status == Feldende::Abbruch || EndeAngefordert() || NurLeer(text)) break;
        int wert = 0;
        if (RandLesen(text, wert) && wert >= 0 && wert <= 255) {
            k.LINKRD = static_cast<std::int16_t>(wert);
            break;
        }
    }
    TextSchreiben(b, 49, 15, Text, RechtsBuendig(std::to_string(k.LINKRD), 3));
}

// False when the printer kind list was left with Esc.
bool ListeAusfuehren(Bildschirm& b, char welche, Konfiguration& k) {
    switch (welche) {
        case 'A': return ArtListe(b, k);
        case 'M': ModusListe(b, k); break;
        case 'P': PapierListe(b, k); break;
        case 'L': RandListe(b, k); break;
        default: break;
    }
    return true;
}

// The Diablo's mode is set to "0" first, because the variant is derived from kind and mode
// together. The previous variant is passed along as well.
void Ableiten(Konfiguration& k) {
    if (k.DruckerArt == '4') k.DruckerModus = '0';
    k.Druckervariante = DruckervarianteAbleiten(k.DruckerArt, k.DruckerModus, k.Druckervariante);
    k.LaserDrucker = k.DruckerArt == '3';
}

}  // namespace

Vorgabenende DruckerVoreinstellung(Bildschirm& b, Konfiguration& konf) {
    int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
    FensterGrenzen(b, x1, y1, x2, y2);
    const std::uint8_t attribut = b.p.video.textAttribut;
    b.p.video.textAttribut = Text;
    Vorgabenende ende = Vorgabenende::Bestaetigt;

    Fenster(b, 1, 1, 80, 25);
    FensterLoeschen(b);
    if (b.KopfzeileAktiv) KopfzeileZeigen(b);  // the clock keeps running in row 1
    Fenster(b, 1, FensterOben, 80, FensterUnten);
    VorgabenZeigen(b, konf);
    bool geaendert = false;
    for (;;) {
        Frage(b, "Drucker-Einstellungen OK? J/N  ");
        const char ok = TasteAus(b, std::string("JN") + Esc);
        if (ok == 'J') break;
        if (ok == Esc) {  // also an end request
            ende = Vorgabenende::Abgebrochen;
            break;
        }
        Frage(b, "Änderung in (A/M/P/L):         "_cp);
        const char welche = TasteAus(b, std::string("AMPL") + Esc);
        if (welche == Esc) {
            ende = Vorgabenende::Abgebrochen;
            break;
        }
        if (!ListeAusfuehren(b, welche, konf)) ende = Vorgabenende::ArtVerlassen;
        VorgabenZeigen(b, konf);
        geaendert = true;
    }
    Ableiten(konf);
    if (geaendert && ende != Vorgabenende::Abgebrochen &&
        Meldung(b, 2, "Drucker-Einstellungen\rals Standard speichern?") == 'J')
        DruckvorgabenSpeichern(b, konf);

    Fenster(b, x1, y1, x2, y2);
    b.p.video.textAttribut = attribut;
    return ende;
}

}  // namespace vq
