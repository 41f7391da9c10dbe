/*
 * Moves the kit's settings between the program's options, a text file of "NAME=value" lines and
 * three modal dialogs, all working on the one Einstellungen in the Kit. The table Zahlfelder gives
 * a number setting its bit, name, range and member, so reading, writing, range checks and change
 * marks share the same rows; the on/off tone has no row and is handled beside it. At start the
 * options come first and the file is read over them. The bits in eigeneEinstellungen, set by
 * reading the file and by changes in a dialog, decide what is written back.
 */
#include "oberflaeche/einstellungen.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "oberflaeche/bereich.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/textdatei.hpp"

namespace vq {

namespace {

// One number setting. The member pointer lets shared code reach the value as e.*f.wert; min and
// max both belong to the range.
struct Zahlfeld {
    unsigned bit;
    std::string_view name;
    int min, max;
    int Einstellungen::*wert;
};

constexpr std::array<Zahlfeld, 4> Zahlfelder = {{
    {einstellung::Maus, "MAUS", 0, 100, &Einstellungen::mausempfindlichkeit},
    {einstellung::Frequenz, "FREQUENZ", 37, 32767, &Einstellungen::warntonFrequenz},
    {einstellung::Dauer, "DAUER", 1, 9999, &Einstellungen::warntonDauer},
    {einstellung::Palette, "PALETTE", 0, PalettenAnzahl - 1, &Einstellungen::farbpalette},
}};
constexpr std::string_view TonName = "WARNTON";

// A bit without a row falls back to the first row, MAUS. So einstellung::Ton must be sorted out
// before the call, as Name and Zeile do.
const Zahlfeld& Feld(unsigned bit) {
    for (const auto& f : Zahlfelder)
        if (f.bit == bit) return f;
    return Zahlfelder[0];
}

// Takes a whole decimal number with blanks around it: " 40 " gives 40, while "40x", "+40" and
// blanks alone fail. With "40x" the 40 is already stored in wert when false comes back, so the
// result must be tested before wert is used.
bool ZahlLesen(std::string_view text, int& wert) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc{} && ende == text.data() + text.size();
}

bool ImBereich(const Zahlfeld& f, int wert) { return wert >= f.min && wert <= f.max; }

// Marks the settings the user changed from `vorher` as the kit's own.
void Aenderungen(Kit& kit, const Einstellungen& vorher) {
    // Call this after the new values are in kit.einstellungen. Bits are only added here, so a
    // setting stays marked even when the user later returns to its earlier value.
    const Einstellungen& e = kit.einstellungen;
    for (const auto& f : Zahlfelder)
        if (e.*f.wert != vorher.*f.wert) kit.eigeneEinstellungen |= f.bit;
    if (e.warntonEin != vorher.warntonEin) kit.eigeneEinstellungen |= einstellung::Ton;
}

// A number being typed or stepped in a dialog.
struct Zahleingabe {
    int wert = 0;
    int min = 0, max = 0;
    bool neu = true;  // the next digit starts a new number

    // True means the key belongs to number editing, even if the value stayed the same. While
    // digits are typed or deleted, wert may lie below min: a frequency of 440 begins as 4. The
    // range is therefore enforced in Setzen and Ergebnis, not here.
    bool Verarbeiten(Taste t, int schritt, int grosserSchritt) {
        if (t.zeichen >= '0' && t.zeichen <= '9') {
            const int z = t.zeichen - '0';
            // With max 100 and 50 shown, typing 7 replaces it with 7, a 5 makes 75, and a further
            // 3 is ignored because 753 is above max.
            const long n = neu ? z : wert * 10L + z;
            if (n <= max || neu) wert = static_cast<int>(n);
            neu = false;
        } else if (t == tasten::Ruecktaste) {
            // Drops the last digit, 50 to 5; with neu off, a following 2 extends it to 52 instead
            // of starting again.
            wert /= 10;
            neu = false;
        } else if (t == tasten::Links) {
            Setzen(wert - schritt);
        } else if (t == tasten::Rechts) {
            Setzen(wert + schritt);
        } else if (t == tasten::BildRunter) {
            Setzen(wert - grosserSchritt);
        } else if (t == tasten::BildHoch) {
            Setzen(wert + grosserSchritt);
        } else if (t == tasten::Pos1) {
            Setzen(min);
        } else if (t == tasten::Ende) {
            Setzen(max);
        } else {
            return false;
        }
        return true;
    }
    // Used for steps and jumps. Setting neu means that a digit typed afterwards starts a new
    // number rather than extending the one reached.
    void Setzen(int w) {
        wert = std::clamp(w, min, max);
        neu = true;
    }
    // The value to take over: a frequency left at 4 comes out as 37. wert itself is unchanged, so
    // typing can go on.
    int Ergebnis() const { return std::clamp(wert, min, max); }
};

Zahleingabe EingabeFuer(unsigned bit, int wert) {
    const Zahlfeld& f = Feld(bit);
    return Zahleingabe{wert, f.min, f.max, true};
}

// Pads on the left to a fixed width, so that a shorter number overwrites the digits of a longer
// one drawn before. A number wider than breite is not cut.
std::string Rechts(int zahl, int breite) {
    std::string s = std::to_string(zahl);
    if (static_cast<int>(s.size()) < breite) s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

}  // namespace

// Sets no bit in eigeneEinstellungen: option values take effect, but are not written to the kit's
// file on that account.
void OptionenUebernehmen(Kit& kit, const KitOptionen& o) {
    Einstellungen& e = kit.einstellungen;
    // Each number is checked by itself, so one out of range does not hold up the others.
    auto nimm = [&](unsigned bit, int wert) {
        const Zahlfeld& f = Feld(bit);
        if (ImBereich(f, wert)) e.*f.wert = wert;
    };
    nimm(einstellung::Maus, o.mausempfindlichkeit);
    nimm(einstellung::Frequenz, o.warntonFrequenz);
    nimm(einstellung::Dauer, o.warntonDauer);
    nimm(einstellung::Palette, o.farbpalette);
    e.warntonEin = o.warntonEin;
}

namespace {

// The order in which settings missing from the file are appended. It includes the tone, which
// Zahlfelder lacks, and so also serves as the list of names to recognise.
constexpr std::array<unsigned, 5> Reihenfolge = {einstellung::Maus, einstellung::Frequenz, einstellung::Dauer,
                                                 einstellung::Ton, einstellung::Palette};

std::string_view Name(unsigned bit) { return bit == einstellung::Ton ? TonName : Feld(bit).name; }

std::string Zeile(const Einstellungen& e, unsigned bit) {
    const int wert = bit == einstellung::Ton ? (e.warntonEin ? 1 : 0) : e.*Feld(bit).wert;
    return std::string(Name(bit)) + "=" + std::to_string(wert);
}

// The setting a line names (0 none): the name before "=", blanks around it allowed.
unsigned ZeilenEinstellung(std::string_view zeile) {
    // The name is compared exactly, including case: "MAUS =10" is recognised, but "maus=10" gives
    // 0 and is treated like a comment.
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return 0;
    std::string_view name = zeile.substr(0, gleich);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (const unsigned bit : Reihenfolge)
        if (name == Name(bit)) return bit;
    return 0;
}

}  // namespace

// One pass over the old lines replaces or keeps them, then the settings not met are appended. With
// Maus and Ton in welche, sensitivity 50 and the tone on, the lines "MAUS=10", "; x", "MAUS=20"
// become "MAUS=50", "; x", "WARNTON=1".
std::string EinstellungenEinsetzen(std::string_view alt, const Einstellungen& e, unsigned welche) {
    const Textform form = TextformErkennen(alt);
    std::string neu;
    // Each line gets the line end found in the old text, including a last line that had none.
    auto anhaengen = [&](std::string_view zeile) { neu.append(zeile).append(form.zeilenende); };
    if (alt.empty()) anhaengen(TextInForm("; Einstellungen der Bedienoberfläche: Maus, Warnton, Farbpalette"_cp, form));
    unsigned geschrieben = 0;
    for (const std::string_view zeile : TextZeilen(alt)) {
        const unsigned bit = ZeilenEinstellung(zeile);
        // Lines that name no setting have bit 0 and are kept here too, as are settings outside
        // welche.
        if ((bit & welche) == 0) {
            anhaengen(zeile);
        } else if ((bit & geschrieben) == 0) {
            anhaengen(Zeile(e, bit));  // in the place of the first line that named it
            geschrieben |= bit;
        }
    }
    for (const unsigned bit : Reihenfolge)
        if ((welche & bit) != 0 && (geschrieben & bit) == 0) anhaengen(Zeile(e, bit));
    return neu;
}

// Lines apply in order, so the last valid one of a name wins. A bad line leaves the earlier value
// alone: "MAUS=10" followed by "MAUS=500" gives 10. Settings without a valid line keep what e held
// before.
unsigned EinstellungenAusText(std::string_view text, Einstellungen& e) {
    unsigned genommen = 0;
    for (const std::string_view zeile : TextZeilen(text)) {
        const auto gleich = zeile.find('=');
        if (gleich == std::string_view::npos) continue;
        std::string_view name = zeile.substr(0, gleich);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        int wert = 0;
        if (!ZahlLesen(zeile.substr(gleich + 1), wert)) continue;
        if (name == TonName) {
            if (wert != 0 && wert != 1) continue;
            e.warntonEin = wert == 1;
            genommen |= einstellung::Ton;
            continue;
        }
        for (const auto& f : Zahlfelder) {
            if (name != f.name || !ImBereich(f, wert)) continue;
            e.*f.wert = wert;
            genommen |= f.bit;
        }
    }
    return genommen;
}

// Some dozen lines of "name=value": more is no settings file of the kit.
constexpr std::size_t EinstellungsdateiHoechstgroesse = 16 * 1024;

bool EinstellungenLesen(Kit& kit, int* fehler) {
    if (!DateiExistiert(kit.einstellungsdatei)) return true;
    std::string inhalt;
    int f = 0;
    if (!DateiLesen(kit.einstellungsdatei, inhalt, &f, EinstellungsdateiHoechstgroesse)) {
        if (fehler) *fehler = f;
        // The file may vanish between the check above and the read; that still counts as a missing
        // file.
        return f == ENOENT;
    }
    // Settings found in the file are marked as the kit's own, so the next save writes them again.
    kit.eigeneEinstellungen |= EinstellungenAusText(TextInCp437(inhalt), kit.einstellungen);
    return true;
}

// The file is read again here, so comments and foreign lines come from its present state. If an
// existing file cannot be read, nothing is written; going on with an empty text would lose those
// lines.
bool EinstellungenSpeichern(Kit& kit, int* fehler) {
    if (kit.eigeneEinstellungen == 0) return true;
    // Lines of the file that are not the kit's settings (comments) stay.
    std::string alt;
    if (DateiExistiert(kit.einstellungsdatei) && !DateiLesen(kit.einstellungsdatei, alt, fehler)) return false;
    return DateiSchreibenSicher(kit.einstellungsdatei,
                                EinstellungenEinsetzen(alt, kit.einstellungen, kit.eigeneEinstellungen), fehler);
}

// Hands over pitch and length whether or not the tone is switched on; the on/off setting is tested
// in Warnton.
void EinstellungenAnwenden(Kit& kit) {
    kit.p.anzeige.Warnton(kit.einstellungen.warntonFrequenz, kit.einstellungen.warntonDauer);
}

// The order matters: reading the file before the options would let the options overwrite the
// user's own values. The display gets its tone even when reading failed.
bool KitStarten(Kit& kit, const KitOptionen& optionen, int* fehler) {
    OptionenUebernehmen(kit, optionen);
    const bool gelesen = EinstellungenLesen(kit, fehler);
    EinstellungenAnwenden(kit);
    return gelesen;
}

// --- dialogs ------------------------------------------------------------------

namespace {

constexpr std::string_view FussOk = "Enter = OK   Esc = Abbruch";

bool Abbruch(const Ereignis& e) {
    return e.art == Ereignis::Art::Ende || (e.art == Ereignis::Art::Taste && e.taste == tasten::Esc);
}
bool Bestaetigt(const Ereignis& e) { return e.art == Ereignis::Art::Taste && e.taste == tasten::Enter; }

void MausZeichnen(Videospeicher& v, const Dialogkasten& k, const Palette& pal, int wert) {
    constexpr int Teile = 21;
    TextAusgeben(v, k.x1 + 3, k.y1 + 2, "Empfindlichkeit: "_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 20, k.y1 + 2, Rechts(wert, 3), pal.markierung);
    TextAusgeben(v, k.x1 + 3, k.y1 + 4, "langsam "_cp, pal.dialog);
    std::string skala(Teile, static_cast<char>(0xB0));
    // wert must be 0 to 100, or the index leaves the string: 0 marks place 0, 50 marks 50 * 20 /
    // 100 = 10, and 100 marks the last place, 20. MausDialog passes the clamped Ergebnis for this
    // reason.
    skala[static_cast<std::size_t>(wert * (Teile - 1) / 100)] = static_cast<char>(0xDB);
    TextAusgeben(v, k.x1 + 11, k.y1 + 4, skala, pal.dialog);
    TextAusgeben(v, k.x1 + 11 + Teile, k.y1 + 4, " schnell"_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y1 + 6, "←→ ändern   "_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 15, k.y1 + 6, FussOk, pal.dialog);
}

// The dialog's working copy; the kit's settings stay untouched until Enter, so Esc has nothing to
// undo.
struct Tonwerte {
    Zahleingabe frequenz, dauer;
    bool ein = true;
};

// feld is 0 for frequency, 1 for duration and 2 for on/off. The numbers are shown as typed, not
// clamped, so a half-typed value below the minimum is visible.
void TonZeichnen(Videospeicher& v, const Dialogkasten& k, const Palette& pal, const Tonwerte& w, int feld) {
    auto wert = [&](int nr, int y, std::string_view text) {
        TextAusgeben(v, k.x1 + 20, y, text, nr == feld ? pal.markierung : pal.dialog);
    };
    TextAusgeben(v, k.x1 + 3, k.y1 + 2, "Frequenz (Hz):"_cp, pal.dialog);
    wert(0, k.y1 + 2, Rechts(w.frequenz.wert, 5));
    TextAusgeben(v, k.x1 + 3, k.y1 + 3, "Dauer (ms):"_cp, pal.dialog);
    wert(1, k.y1 + 3, Rechts(w.dauer.wert, 5));
    TextAusgeben(v, k.x1 + 3, k.y1 + 4, "Warnton:"_cp, pal.dialog);
    wert(2, k.y1 + 4, w.ein ? "  ein"_cp : "  aus"_cp);
    TextAusgeben(v, k.x1 + 3, k.y1 + 6, "↑↓ Feld   ←→ ändern   T = Probe"_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y1 + 7, FussOk, pal.dialog);
}

// Field changes and the trial tone are tested before the field's own keys, so they work from all
// three fields.
bool TonTaste(Kit& kit, Tonwerte& w, int& feld, Taste t) {
    // Adding 2 modulo 3 steps back without going negative: 0 goes to 2, and 2 to 1.
    if (t == tasten::Hoch || t == tasten::ShiftTab) feld = (feld + 2) % 3;
    else if (t == tasten::Runter || t == tasten::Tab) feld = (feld + 1) % 3;
    else if (t.zeichen == 't' || t.zeichen == 'T') {
        // The trial uses the clamped values of the dialog, not the stored settings, and sounds
        // even while the tone is set to off.
        kit.p.anzeige.Warnton(w.frequenz.Ergebnis(), w.dauer.Ergebnis());
        kit.p.video.Piepen();
    } else if (feld == 2) {
        if (t.zeichen == ' ' || t == tasten::Links || t == tasten::Rechts) w.ein = !w.ein;
    } else {
        return feld == 0 ? w.frequenz.Verarbeiten(t, 50, 500) : w.dauer.Verarbeiten(t, 10, 100);
    }
    return true;
}

// Repaints the whole box with its frame and title on each pass, because the colours follow the
// highlighted palette.
void PaletteZeichnen(Videospeicher& v, const Dialogkasten& k, int auswahl, bool monochrom) {
    const Palette& pal = PaletteNummer(WirksamePalette(auswahl, monochrom));
    FlaecheFuellen(v, k.x1, k.y1, k.x2, k.y2, pal.dialog);
    RahmenMitTitel(v, k.x1, k.y1, k.x2, k.y2, pal.rahmen, "Farbpalette"_cp, true);
    for (int i = 0; i < PalettenAnzahl; ++i) {
        const std::uint8_t attr = i == auswahl ? pal.markierung : pal.dialog;
        const int y = k.y1 + 2 + i;
        FlaecheFuellen(v, k.x1 + 3, y, k.x2 - 3, y, attr);
        TextAusgeben(v, k.x1 + 4, y, std::to_string(i) + "  " + std::string(Paletten[static_cast<std::size_t>(i)].name),
                     attr);
    }
    if (monochrom) TextAusgeben(v, k.x1 + 3, k.y1 + 8, "Monochrom: es gilt Palette 4"_cp, pal.dialog);
    TextAusgeben(v, k.x1 + 3, k.y2 - 1, FussOk, pal.dialog);
}

}  // namespace

bool MausDialog(Kit& kit) {
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    const Dialogkasten k = KastenOeffnen(v, 50, 9, 0, 0, pal.dialog, pal.rahmen, "Maussteuerung"_cp);
    Zahleingabe wert = EingabeFuer(einstellung::Maus, kit.einstellungen.mausempfindlichkeit);
    bool genommen = false;
    for (;;) {
        MausZeichnen(v, k, pal, wert.Ergebnis());
        const Ereignis e = EreignisMitTakt(kit);
        if (Abbruch(e)) break;
        if (Bestaetigt(e)) {
            // The copy must be taken before the assignment, since Aenderungen finds changes by
            // comparing with it.
            const Einstellungen vorher = kit.einstellungen;
            kit.einstellungen.mausempfindlichkeit = wert.Ergebnis();
            Aenderungen(kit, vorher);
            genommen = true;
            break;
        }
        if (e.art == Ereignis::Art::Taste) wert.Verarbeiten(e.taste, 1, 10);
    }
    KastenSchliessen(v, k);
    return genommen;
}

bool WarntonDialog(Kit& kit) {
    Videospeicher& v = kit.p.video;
    const Palette& pal = AktuellePalette(kit);
    const Dialogkasten k = KastenOeffnen(v, 42, 10, 0, 0, pal.dialog, pal.rahmen, "Warnton"_cp);
    const Einstellungen& e0 = kit.einstellungen;
    Tonwerte w{EingabeFuer(einstellung::Frequenz, e0.warntonFrequenz), EingabeFuer(einstellung::Dauer, e0.warntonDauer),
               e0.warntonEin};
    int feld = 0;
    bool genommen = false;
    for (;;) {
        TonZeichnen(v, k, pal, w, feld);
        const Ereignis e = EreignisMitTakt(kit);
        if (Abbruch(e)) break;
        if (Bestaetigt(e)) {
            const Einstellungen vorher = kit.einstellungen;
            kit.einstellungen.warntonFrequenz = w.frequenz.Ergebnis();
            kit.einstellungen.warntonDauer = w.dauer.Ergebnis();
            kit.einstellungen.warntonEin = w.ein;
            Aenderungen(kit, vorher);
            // The display holds its own pitch and length, so new values have to be handed over.
            EinstellungenAnwenden(kit);
            genommen = true;
            break;
        }
        if (e.art == Ereignis::Art::Taste) TonTaste(kit, w, feld, e.taste);
    }
    KastenSchliessen(v, k);
    return genommen;
}

bool PaletteDialog(Kit& kit) {
    Videospeicher& v = kit.p.video;
    const bool monochrom = kit.p.anzeige.Monochrom();
    const Palette& pal = AktuellePalette(kit);
    // The monochrome note takes row y1 + 8, so the box is one row taller and the key line moves
    // from y1 + 8 to y1 + 9.
    const Dialogkasten k = KastenOeffnen(v, 34, monochrom ? 11 : 10, 0, 0, pal.dialog, pal.rahmen);
    // Passing false starts the highlight on the stored choice, even when a monochrome display
    // shows another palette.
    int auswahl = WirksamePalette(kit.einstellungen.farbpalette, false);
    bool genommen = false;
    for (;;) {
        PaletteZeichnen(v, k, auswahl, monochrom);
        const Ereignis e = EreignisMitTakt(kit);
        if (Abbruch(e)) break;
        if (Bestaetigt(e)) {
            const Einstellungen vorher = kit.einstellungen;
            kit.einstellungen.farbpalette = auswahl;
            Aenderungen(kit, vorher);
            genommen = true;
            break;
        }
        if (e.art != Ereignis::Art::Taste) continue;
        const Taste t = e.taste;
        // Adding PalettenAnzahl first avoids a negative remainder: with 5 palettes, 0 goes to (0 +
        // 4) % 5 = 4.
        if (t == tasten::Hoch) auswahl = (auswahl + PalettenAnzahl - 1) % PalettenAnzahl;
        else if (t == tasten::Runter) auswahl = (auswahl + 1) % PalettenAnzahl;
        else if (t == tasten::Pos1) auswahl = 0;
        else if (t == tasten::Ende) auswahl = PalettenAnzahl - 1;
        else if (t.zeichen >= '0' && t.zeichen < '0' + PalettenAnzahl) auswahl = t.zeichen - '0';
    }
    KastenSchliessen(v, k);
    // Comes after the box is closed; the bar still has the old colours, and AktuellePalette now
    // gives the new ones.
    if (genommen && kit.leiste.aktiv) MenueleisteZeichnen(kit);
    return genommen;
}

}  // namespace vq
