/*
 * Lays out the printed bar chart as lines of text and decides how they reach the printer.
 * Ausgabeentscheidung turns the presets and a line length into route, pitch, page length and cut;
 * the sequence functions give the bytes for a pitch, margin or reset. Balkendruck holds the line
 * length, first day and buffers that the chart functions share: Druckachse maps columns to days,
 * KalenderskalaSetzen fills header buffers, and Aktivitaetszeilen returns finished rows without
 * touching the buffers. Druckzeilenlaenge, Druckbeginn and Darstellungsart must be set before
 * these run.
 */
#include "planer/kern/balkendruck.hpp"

#include <algorithm>
#include <cmath>

#include "basis/konfiguration.hpp"
#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

constexpr char Esc = 27;

// Built from a list so that a zero byte counts as part of the string: {Esc, '!', 0} gives three
// characters, where a plain literal would end at the zero.
std::string Sequenz(std::initializer_list<char> bytes) { return std::string(bytes); }

// Paper format 1-3 of a matrix printer; any other is taken as 3, its widest.
char MatrixPapier(char p) { return p == '1' || p == '2' || p == '3' ? p : '3'; }
// Paper format 1-2 of the Diablo; any other is taken as 2, its widest.
char DiabloPapier(char p) { return p == '1' ? '1' : '2'; }

// Both limits are inclusive: with 77, 93 and 17, a width of 77 gives 10, 93 gives 12 and 94 gives
// 17.
int Dichte(std::int32_t w, int bis10, int bis12, int sonst) { return w <= bis10 ? 10 : w <= bis12 ? 12 : sonst; }

// Lines per page of the print file by paper format (the tool turns each
// page's lines into one strip).
int Dateiseitenzeilen(char papier) { return papier == '1' ? 49 : papier == '2' ? 71 : 81; }

int EigeneOderStandardZeilen(const Konfiguration& k, int standard) { return k.ZEILEN > 0 ? k.ZEILEN : standard; }

// QuerLaenge copies the line length as it stands now, so any widening or cutting has to be done
// before this call.
void InDatei(Balkendruckausgabe& a, char papier) {
    a.Direktdruck = false;
    a.Papierformat = papier;
    a.SeitenZeilen = Dateiseitenzeilen(papier);
    a.QuerZeilen = a.SeitenZeilen + 1;
    a.QuerLaenge = a.Druckzeilenlaenge;
}

// Widening to the minimum and cutting to the maximum, for every printer.
void Begrenzen(const Konfiguration& k, Balkendruckausgabe& a) {
    // Line and left margin together fill at least 79 columns: a margin of 5 gives a minimum line
    // of 74.
    const std::int32_t mindest = 79 - k.LINKRD;
    if (a.Druckzeilenlaenge < mindest) a.Druckzeilenlaenge = mindest;
    if (a.Druckzeilenlaenge > a.Hoechstlaenge) {
        // The cut is noted before the length is overwritten. With a maximum of 185, a line of 200
        // gives Kuerzung 15 and length 185.
        a.Kuerzung = a.Druckzeilenlaenge - a.Hoechstlaenge;
        a.Druckzeilenlaenge = a.Hoechstlaenge;
    }
}

// The width w includes the left margin. Up to 129 the page stays portrait, at 10 per inch to 77,
// 12 to 93 and 17 beyond. Only landscape sets a maximum of its own; portrait keeps the general
// one.
void Laser(const Konfiguration& k, std::int32_t w, Balkendruckausgabe& a) {
    a.weg = Druckweg::Laser;
    a.Direktdruck = true;
    a.Papierformat = k.Papierformat;
    if (w > 129) {
        a.Querformat = true;
        a.Zeichendichte = w <= 136 ? 12 : 17;
        a.Hoechstlaenge = 190 - k.LINKRD;
    } else {
        a.Zeichendichte = Dichte(w, 77, 93, 17);
    }
    // Must follow the choice of Hoechstlaenge, which it cuts to. The pitch was already chosen from
    // the width before widening or cutting.
    Begrenzen(k, a);
    a.SeitenZeilen = a.Querformat ? 43 : 66;
    // Lines per inch other than 6 (a value below 1 is taken as 6).
    if (k.ZLZOLL >= 1 && k.ZLZOLL != 6) {
        // Multiplying first keeps the integer division exact to the line: 8 per inch in landscape
        // gives 8 * 43 / 6 = 57, while 43 / 6 first would give only 56.
        a.SeitenZeilen = k.ZLZOLL * a.SeitenZeilen / 6;
        a.LaserZeilenProZollSetzen = true;
    }
}

void Diablo(const Konfiguration& k, std::int32_t w, Balkendruckausgabe& a) {
    a.weg = Druckweg::Diablo;
    a.Direktdruck = true;
    a.Papierformat = DiabloPapier(k.Papierformat);
    if (a.Papierformat == '1') {
        a.Zeichendichte = Dichte(w, 77, 93, 15);
        a.Hoechstlaenge = 116 - k.LINKRD;
    } else {
        a.Zeichendichte = a.Druckzeilenlaenge <= 136 ? 12 : 15;
        a.Hoechstlaenge = 168 - k.LINKRD;
    }
    Begrenzen(k, a);
    // A ZEILEN above 0 in the presets replaces the standard page length of the paper.
    a.SeitenZeilen = EigeneOderStandardZeilen(k, a.Papierformat == '2' ? 44 : 68);
}

void Matrix(const Konfiguration& k, std::int32_t w, Balkendruckausgabe& a) {
    const char papier = MatrixPapier(k.Papierformat);
    // The maximum is still the general one here, so this mainly widens short lines. It comes first
    // because InDatei below takes over the resulting length.
    Begrenzen(k, a);
    const Seitenbreiten s = MatrixBreiten(papier);
    // The condensed width itself no longer prints directly. On paper 1, w up to 80 prints at 10,
    // up to 96 at 12 and up to 130 at 17; 131 already goes through the print file.
    if (w < s.schmal) {
        a.weg = Druckweg::Matrix;
        a.Direktdruck = true;
        a.Papierformat = papier;
        a.Zeichendichte = w > s.bei12 ? 17 : w > s.bei10 ? 12 : 10;
        a.SeitenZeilen = EigeneOderStandardZeilen(k, papier == '2' ? 44 : 68);
        return;
    }
    a.weg = Druckweg::Querdruck;
    InDatei(a, papier);
}

// The day is read from positions 6 and 7 and the month from 4 and 5, so a Speicherdatum must have
// the form YYYYMMDD, or asterisks of the same length.
std::string Tageszahl(const std::string& speicherdatum) { return speicherdatum.substr(6, 2); }

// Month of a Speicherdatum; 0 for the asterisks of a day outside the period.
int Monat(const std::string& speicherdatum) {
    const std::string m = speicherdatum.substr(4, 2);
    return NurZiffern(m) ? std::stoi(m) : 0;
}

// Copies text into a buffer from column spalte (1-based) as far as the buffer goes.
void Einsetzen(std::string& puffer, std::int64_t spalte, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t pos = spalte - 1 + static_cast<std::int64_t>(i);
        if (pos >= 0 && pos < static_cast<std::int64_t>(puffer.size())) puffer[static_cast<std::size_t>(pos)] = text[i];
    }
}

// "WW/YY" of the week that begins at calendar day i: the calendar's week
// row, or with iso the ISO 8601 week and the last two digits of its year.
std::string Wochenlabel(const Tagestabellen& t, std::int32_t i, bool iso) {
    const Tageseintrag& e = t.Kalendertag(i);
    const Wochennummer w = iso ? IsoWoche(e) : Wochennummer{e.Tag.Woche, e.Kurzjahr};
    return RechtsBuendig(std::to_string(w.woche), 2) + "/" + RechtsBuendig(std::to_string(w.jahr % 100), 2);
}

}  // namespace

// The day columns decide: a length of 39 has 13 of them, 13 % 5 is 3, and the result is 40. A
// length below the head gives a negative remainder and stays unchanged.
std::int32_t Grundlaenge(std::int32_t laenge) { return laenge + ((laenge - Druckzeilenkopf) % 5 == 3 ? 1 : 0); }

Seitenbreiten MatrixBreiten(char papierformat) {
    // 10 per inch: 80, 115, 132 columns; 12 per inch 1.2 times, condensed 1.65 times, in whole columns.
    switch (MatrixPapier(papierformat)) {
        case '1': return {80, 96, 131};
        case '2': return {115, 138, 189};
        default: return {132, 158, 217};
    }
}

Balkendruckausgabe Ausgabeentscheidung(const Konfiguration& k, std::int32_t laenge) {
    Balkendruckausgabe a;
    a.Druckzeilenlaenge = laenge;
    // The printer kinds choose by line plus left margin, while Druckzeilenlaenge stays without the
    // margin.
    const std::int32_t w = laenge + k.LINKRD;
    switch (k.DruckerArt) {
        case '1':
        case '2': Matrix(k, w, a); break;
        case '3': Laser(k, w, a); break;
        case '4': Diablo(k, w, a); break;
        default:  // "0", and a kind no dialog offers: nothing goes to the printer
            a.weg = Druckweg::Datei;
            // The length is neither widened nor cut on this route; the page always gets the 71
            // lines of paper 2.
            InDatei(a, '2');
            break;
    }
    return a;
}

int Berichtsdichte(const Konfiguration& k, std::int32_t breite) {
    // Up to 80 the printer kind does not matter. Above that the lower limit of 77 passed to Dichte
    // can no longer give 10, so a laser report gets 12 from 81 to 93 and 17 beyond.
    if (breite <= 80) return 10;
    switch (k.DruckerArt) {
        case '1':
        case '2': {
            const Seitenbreiten s = MatrixBreiten(k.Papierformat);
            return breite > s.bei12 ? 17 : breite > s.bei10 ? 12 : 10;
        }
        case '3': return Dichte(breite, 77, 93, 17);
        case '4': return DiabloPapier(k.Papierformat) == '1' ? Dichte(breite, 77, 93, 15) : breite <= 136 ? 12 : 15;
        default: return 10;
    }
}

std::string DichteZuruecksetzen(std::uint8_t variante) {
    return variante == VarianteProprinter ? std::string(1, '\x12') : Zeichendichte(variante, 10);
}

// The tables are indexed by the variant, so their order must follow the variant numbers. A variant
// of 5 or more, or a pitch without a case, gives an empty string, which changes nothing on the
// printer.
std::string Zeichendichte(std::uint8_t variante, int zeichenProZoll) {
    switch (zeichenProZoll) {
        case 10: {
            const std::string seq[] = {Sequenz({Esc, '!', 0}), "", "\x1b&k0S", "\x1b&k0S", Sequenz({Esc, 31, 13})};
            return variante < 5 ? seq[variante] : "";
        }
        case 12: {
            const std::string seq[] = {Sequenz({Esc, '!', 1}), "\x1b:", "\x1b(s12H", "\x1b&k4S",
                                       Sequenz({Esc, 31, 11})};
            return variante < 5 ? seq[variante] : "";
        }
        case 15: return variante == VarianteDiablo ? Sequenz({Esc, 31, 9}) : "";
        case 17: {
            const std::string seq[] = {Sequenz({Esc, '!', 4}), "\x0f", "\x1b&k2S", "\x1b&k2S", ""};
            return variante < 5 ? seq[variante] : "";
        }
        default: return "";
    }
}

// The column is sent as a single byte; only its low eight bits survive, so 256 would arrive as 0.
std::string LinkerRandSetzen(int spalte) { return Sequenz({Esc, 'l', static_cast<char>(spalte & 0xFF)}); }

std::string DruckerGrundstellung(std::uint8_t variante) {
    switch (variante) {
        case VarianteEpsonFx: return Sequenz({Esc, 64}) + LinkerRandSetzen(0);
        case VarianteLaserjetII:
        case VarianteLaserjetIII:
            // The literal is split because E is a hex digit and would otherwise be read as part of
            // the escape \x1b.
            return "\x1b"
                   "E";  // no margin is ever sent to it
        case VarianteDiablo: return Sequenz({Esc, 13, 'P'});
        default: return LinkerRandSetzen(0);
    }
}

// --- print state -----------------------------------------------------------------

Balkendruck::Balkendruck() {
    // Every buffer starts at full length, since Einsetzen only overwrites existing characters and
    // drops what falls outside.
    for (auto& p : puffer) p.assign(MaxDruckzeilenlaenge, ' ');
}

void Balkendruck::Leeren(int n) { Puffer(n).assign(MaxDruckzeilenlaenge, ' '); }

void Balkendruck::Setzen(int n, std::string_view text) { Einsetzen(Puffer(n), 1, text); }

std::string Balkendruck::Zeile(int n) const {
    // Clamping keeps the cut inside the buffer: a negative length gives an empty line, one above
    // the maximum the whole buffer.
    const auto laenge = static_cast<std::size_t>(std::clamp<std::int32_t>(Druckzeilenlaenge, 0, MaxDruckzeilenlaenge));
    return Druckbar(std::string_view(puffer[static_cast<std::size_t>(n - 1)]).substr(0, laenge));
}

Zeitachse Druckachse(const Plandaten& pl, const Balkendruck& d) {
    // Druckbeginn counts from the plan's start; adding ArbeitstagVersatz turns it into a working
    // day of the loaded day tables.
    const std::int32_t erster = d.Druckbeginn + pl.netz.ArbeitstagVersatz;
    const int spalten = std::max(0, d.Druckzeilenlaenge - Druckzeilenkopf);
    // The axis starts on the Monday, so the chart may begin with up to six columns before
    // Druckbeginn. BereichVon keeps bars out of them.
    if (d.Darstellungsart == Kalendertagmodus) return {Kalendertagmodus, Wochenanfang(pl.tage, erster), spalten};
    return {Arbeitstagmodus, erster, spalten};
}

std::int32_t Kalenderlaenge(const Plandaten& pl, std::int32_t laenge) {
    const std::int32_t versatz = pl.netz.ArbeitstagVersatz;
    // The day columns of the working-day line lead to the day after the end. If the plan starts on
    // a Monday and has five working days without holidays, length 31 leads to the next Monday, 7
    // calendar days on, and the result is 7 + 26 + 1 = 34.
    const std::int32_t ende = ArbeitstagZuKalendertag(pl.tage, laenge - Druckzeilenkopf + versatz);
    return ende - Wochenanfang(pl.tage, versatz) + Druckzeilenkopf + 1;
}

// --- header ------------------------------------------------------------------------

std::string Legende(const Konfiguration& k, int balkenart, std::int32_t laenge) {
    // The full wording with all three signs takes exactly 75 columns, so narrower lines get the
    // short forms "früh.Zeit" and "spät.Zeit".
    const std::string e = laenge >= 75 ? "este " : ".";
    std::string mitte;
    if (balkenart != 1) mitte = std::string(3, k.DRMEHR) + " = mehrf.Belegung  ";
    else if (k.DRSPAE != ' ') mitte = std::string(3, k.DRSPAE) + std::string(" = spät"_cp) + e + "Zeit   ";
    return std::string("Zeichenerklärung:  "_cp) + std::string(3, k.DRFRUE) + std::string(" = früh"_cp) + e +
           "Zeit   " + mitte + std::string(3, k.DRPUFF) + " = Puffer";
}

std::int32_t MitLegendenbreite(const Konfiguration& k, int balkenart, std::int32_t laenge) {
    // The wording is chosen by the length before widening. With late bars, a length of 60 takes
    // the short legend of 67 columns and becomes 67.
    return std::max(laenge, static_cast<std::int32_t>(Legende(k, balkenart, laenge).size()));
}

void KalenderskalaSetzen(Plandaten& pl, Balkendruck& d) {
    const Konfiguration& k = pl.konfiguration;
    const Tagestabellen& t = pl.tage;
    // dd serves as both mode and block width, 5 or 7 columns; any other mode is drawn as working
    // days.
    const int dd = d.Darstellungsart == Kalendertagmodus ? Kalendertagmodus : Arbeitstagmodus;
    const std::int32_t laenge = std::clamp<std::int32_t>(d.Druckzeilenlaenge, 0, MaxDruckzeilenlaenge);
    const bool laser = k.DruckerArt == '3';
    const char linie = laser ? '_' : "─"_cp[0], kreuz = laser ? '|' : "┼"_cp[0];
    d.Leeren(3);
    d.Leeren(4);
    d.Setzen(3, " Nr. Bezeichnung         ");
    std::string& regel = d.Puffer(4);
    std::fill(regel.begin(), regel.begin() + laenge, linie);
    Einsetzen(regel, Druckzeilenkopf, std::string(1, kreuz));
    // Only a bound for the loops; marks beyond the line are dropped there. Length 79 in mode 5
    // gives 52 / 5 = 10.4, rounded to 10, plus 1, so 11 blocks.
    const long bloecke = std::lround(static_cast<double>(laenge - 27) / dd) + 1;
    for (long w = 1; w <= bloecke; ++w) {
        // In mode 5 the crosses stand on the first day of each following block (32, 37), in mode 7
        // on the Sundays (33, 40).
        const long spalte = w * dd + (dd == Kalendertagmodus ? 26 : 27);
        if (spalte <= laenge) Einsetzen(regel, spalte, std::string(1, kreuz));
    }

    const std::int32_t erster = d.Druckbeginn + pl.netz.ArbeitstagVersatz;
    std::int32_t montag = 0;
    std::string p;
    if (dd == Kalendertagmodus) {
        d.Leeren(5);
        Einsetzen(d.Puffer(5), 19, "Woche:");
        montag = Wochenanfang(t, erster);
        if (montag <= t.AnzahlKalendertage()) Einsetzen(d.Puffer(5), 27, Wochenlabel(t, montag, k.IsoWochen));
        // The first label is the day before the week, in the separator column.
        p = KalenderSpeicherdatumVon(pl, montag - 1);
    } else {
        p = SpeicherdatumVon(pl, erster);
    }
    int letzterMonat = Monat(p);
    Einsetzen(regel, 27, MonatsKuerzel(letzterMonat));

    // One block of dd days after the other: the day of its label (the
    // first day of the block in mode 5, the Sunday before it in mode 7), as
    // long as that day is in the loaded period.
    int schreibposition = 25;
    for (long w = 1; w <= bloecke && schreibposition <= laenge; ++w) {
        if (w > 1) {
            if (dd == Kalendertagmodus) {
                // For w = 2 this is montag + 6, the Sunday that ends the first printed week.
                const std::int32_t tag = montag + 7 * static_cast<std::int32_t>(w) - 8;
                if (tag > t.AnzahlKalendertage()) break;
                p = KalenderSpeicherdatumVon(pl, tag);
            } else {
                const std::int32_t tag = erster + 5 * static_cast<std::int32_t>(w - 1);
                if (tag > t.AnzahlArbeitstage()) break;
                p = SpeicherdatumVon(pl, tag);
            }
        }
        if (dd == Kalendertagmodus) {
            // The label belongs to the week after this block and starts over its Monday: column 34
            // for w = 1. The Monday may lie outside the loaded days at either end, and then the
            // label stays empty.
            const std::int32_t naechsteWoche = montag + 7 * static_cast<std::int32_t>(w);
            const long spalte = w * 7 + 27;
            const std::string label = naechsteWoche >= 1 && naechsteWoche <= t.AnzahlKalendertage()
                                          ? Wochenlabel(t, naechsteWoche, k.IsoWochen)
                                          : "";
            if (spalte + static_cast<long>(label.size()) - 1 <= laenge) Einsetzen(d.Puffer(5), spalte, label);
        }
        // The two digits start at column 26. In mode 5 the second digit falls on the block's first
        // day (27, 32), in mode 7 the first one on the Sunday (26, 33).
        Einsetzen(d.Puffer(3), schreibposition + 1, Tageszahl(p));
        schreibposition += dd;
        if (const int m = Monat(p); m != letzterMonat) {
            letzterMonat = m;
            // Starts in the same column as the date label just written, counted from w because
            // schreibposition has already moved on. It overwrites the cross there.
            Einsetzen(regel, (w - 1) * dd + 26, MonatsKuerzel(m));
        }
    }
}

// --- chart rows ------------------------------------------------------------------------

bool ImDruck(const Balkendruck& d, const Aktivitaet& a) {
    return ImBalkenplan(a) && (d.AbAktivitaet == 0 || a.Nr >= d.AbAktivitaet) &&
           (d.BisAktivitaet == 0 || a.Nr <= d.BisAktivitaet);
}

namespace {

// The chart columns [erste, letzte] of the asked range.
struct Balkenbereich {
    // Columns count from 0 at the first day column. When erste is greater than letzte, Ausblenden
    // blanks the whole row.
    std::int64_t erste = 0, letzte = 0;
};

Balkenbereich BereichVon(const Plandaten& pl, const Balkendruck& d, const Zeitachse& achse) {
    Balkenbereich b{0, achse.Spalten - 1};
    // In mode 5 the axis itself starts at Druckbeginn, so erste stays 0. In mode 7 it is the
    // distance from the Monday: a start on Wednesday gives 2.
    if (achse.Darstellungsart == Kalendertagmodus)
        b.erste = ArbeitstagZuKalendertag(pl.tage, d.Druckbeginn + pl.netz.ArbeitstagVersatz) - achse.ErsterTag;
    if (d.LetzteBalkenspalte >= 0) b.letzte = std::min<std::int64_t>(b.letzte, d.LetzteBalkenspalte);
    return b;
}

// Blanks the columns of a row outside the range.
void Ausblenden(std::string& tage, const Balkenbereich& b) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(tage.size()); ++i)
        if (i < b.erste || i > b.letzte) tage[static_cast<std::size_t>(i)] = ' ';
}

}  // namespace

std::vector<std::string> Aktivitaetszeilen(const Plandaten& pl, const Balkendruck& d, const Aktivitaet& a) {
    const Konfiguration& k = pl.konfiguration;
    const Zeitachse achse = Druckachse(pl, d);
    const Balkenbereich bereich = BereichVon(pl, d, achse);
    const Balkenzeiten z = BalkenzeitenVon(a, pl.netz.ArbeitstagVersatz);
    const Balkenzeichen c{k.DRFRUE, k.DRSPAE, k.DRPUFF};
    std::string tage(static_cast<std::size_t>(achse.Spalten), ' ');
    FruehzeileSetzen(tage, achse, pl.tage, z, c);
    // Bars are drawn over the whole axis first and then trimmed, so one that crosses the edge of
    // the range keeps its inner part.
    Ausblenden(tage, bereich);
    std::vector<std::string> zeilen{Zeilentitel(a) + "|" + tage};
    if (c.MitSpaetBalken()) {
        // The row is blanked again, or the early bar would show through in the late row.
        tage.assign(static_cast<std::size_t>(achse.Spalten), ' ');
        SpaetzeileSetzen(tage, achse, pl.tage, z, c);
        Ausblenden(tage, bereich);
        // Blanks in place of number and name keep the separator and day columns in line with the
        // row above.
        zeilen.push_back(std::string(Zeilentitelbreite, ' ') + "|" + tage);
    }
    return zeilen;
}

}  // namespace vq
