/*
 * Writes a plan as CSV text and reads such text back into activities. CsvLesen checks the encoding
 * and the header, then takes one record at a time from DatensatzLesen and hands its fields to
 * ZeileLesen, which converts them by position. Zeile on the writing side has to keep the same
 * column order as ZeileLesen and the header. Position and line number are carried from record to
 * record by reference, so messages name the right line even after quoted line ends. Reading checks
 * form; the range of numbers is left to the import.
 */
#include "austausch/csv.hpp"

#include <vector>

#include "austausch/textpruefung.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/terminliste.hpp"

namespace vq {

namespace {

constexpr std::size_t Spalten = 8;

// Puts the separator before each value but the first, so an empty list gives empty text; the
// function passed in turns a value into text.
template <typename T, typename F>
std::string Verbunden(const std::vector<T>& werte, std::string_view trenner, F&& text) {
    std::string s;
    for (std::size_t i = 0; i < werte.size(); ++i) s += (i ? std::string(trenner) : std::string()) + text(werte[i]);
    return s;
}

std::string Zeile(const Austauschaktivitaet& a) {
    const auto selbst = [](const std::string& s) { return s; };
    // The joined texts and resources are quoted as one whole field after joining, so a ";" or a
    // quote inside one part cannot split the column.
    const std::string felder[Spalten] = {std::to_string(a.nr),
                                         CsvFeld(a.name),
                                         std::to_string(a.dauer),
                                         Verbunden(a.vorgaenger, ",", [](int v) { return std::to_string(v); }),
                                         a.frueh,
                                         a.spaet,
                                         CsvFeld(Verbunden(a.texte, TextzeilenTrenner, selbst)),
                                         CsvFeld(Verbunden(a.arbeitsmittel, ",", selbst))};
    std::string z = felder[0];
    for (std::size_t i = 1; i < Spalten; ++i) z += ";" + felder[i];
    return z;
}

// One record of RFC 4180 from pos on; the line count follows the line ends
// read, also those inside quotes. False (fehler set) for an open quote.
bool DatensatzLesen(std::string_view text, std::size_t& pos, int& zeile, std::vector<std::string>& felder,
                    std::string& fehler) {
    // A record starts with one empty field, so a blank line gives exactly one empty field, which
    // CsvLesen takes as the sign to skip it.
    felder.assign(1, std::string());
    const int anfang = zeile;
    while (pos < text.size()) {
        const char c = text[pos];
        // A quote opens a quoted part only while the field is still empty; in ab"c it is an
        // ordinary character.
        if (c == '"' && felder.back().empty()) {
            for (++pos;; ++pos) {
                if (pos >= text.size()) {
                    fehler = "Zeile " + std::to_string(anfang) + ": Anführungszeichen nicht geschlossen";
                    return false;
                }
                if (text[pos] == '"') {
                    // A doubled quote stands for one, so "a""b" reads as a"b; a single one ends
                    // the quoted part and the outer loop goes on behind it.
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        felder.back() += '"';
                        ++pos;
                        continue;
                    }
                    ++pos;
                    break;
                }
                if (text[pos] == '\n') ++zeile;
                felder.back() += text[pos];
            }
            continue;
        }
        ++pos;
        if (c == ';') {
            felder.emplace_back();
        } else if (c == '\n') {
            ++zeile;
            break;
        } else if (c == '\r' && pos < text.size() && text[pos] == '\n') {
            // Drops a CR just before LF, so both kinds of line end work; a CR elsewhere stays in
            // the field.
            continue;
        } else {
            felder.back() += c;
        }
    }
    return true;
}

bool Zahl(std::string_view s, int& wert) {
    // Six characters at most keep std::stoi from overflowing. A minus is accepted, so -5 passes
    // here and is refused later by the range check of the import.
    if (s.empty() || s.size() > 6) return false;
    const bool minus = s.front() == '-';
    const std::string_view ziffern = minus ? s.substr(1) : s;
    if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string_view::npos) return false;
    wert = std::stoi(std::string(ziffern)) * (minus ? -1 : 1);
    return true;
}

std::string Ohne(std::string_view s) {
    // Strips spaces and nothing else; a tab stays.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::vector<std::string> Teile(std::string_view s, std::string_view trenner) {
    std::vector<std::string> teile;
    // Empty text means no parts, not one empty part. A trailing separator does give an empty one:
    // "1," splits into "1" and "", and the empty predecessor is then refused by Zahl.
    if (s.empty()) return teile;
    for (;;) {
        const auto p = s.find(trenner);
        teile.emplace_back(s.substr(0, p));
        if (p == std::string_view::npos) return teile;
        s.remove_prefix(p + trenner.size());
    }
}

bool ZeileLesen(const std::vector<std::string>& f, Austauschaktivitaet& a, std::string& grund) {
    if (f.size() != Spalten) {
        grund = std::to_string(f.size()) + " Felder statt " + std::to_string(Spalten);
        return false;
    }
    // The comma operator sets the reason and returns false in one statement.
    if (!Zahl(Ohne(f[0]), a.nr)) return grund = "Aktivitäten-Nr. nur von 1 bis 9999", false;
    a.name = f[1];
    if (!Zahl(Ohne(f[2]), a.dauer)) return grund = "Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen", false;
    for (const std::string& v : Teile(f[3], ",")) {
        int nr = 0;
        if (!Zahl(Ohne(v), nr)) return grund = "Vorgänger \"" + v + "\" ist keine Nummer", false;
        a.vorgaenger.push_back(nr);
    }
    a.frueh = Ohne(f[4]);
    a.spaet = Ohne(f[5]);
    for (const std::string* d : {&a.frueh, &a.spaet})
        if (!d->empty() && !TagesnummerVonIso(*d)) return grund = "Datum falsch: " + *d, false;
    a.texte = Teile(f[6], TextzeilenTrenner);
    // Empty resource names are kept here; ArbeitsmittelAufbauen skips them.
    for (const std::string& m : Teile(f[7], ",")) a.arbeitsmittel.push_back(Ohne(m));
    return true;
}

}  // namespace

std::string CsvSchreiben(const Austauschplan& plan) {
    std::string text(AustauschCsvKopf);
    text += "\r\n";
    for (const Austauschaktivitaet& a : plan.aktivitaeten) text += Zeile(a) + "\r\n";
    return text;
}

bool CsvLesen(std::string_view text, Austauschplan& plan, std::string& fehler) {
    if (const int z = UngueltigeUtf8Zeile(text); z > 0) {
        fehler = "Zeile " + std::to_string(z) + ": kein gültiges UTF-8 (die Datei muss UTF-8 sein)";
        return false;
    }
    // Removes the byte order mark, which would otherwise become part of the first header field and
    // make the comparison fail.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t pos = 0;
    int zeile = 1;
    std::vector<std::string> felder;
    if (!DatensatzLesen(text, pos, zeile, felder, fehler)) return false;
    std::string kopf;
    // The header is compared after parsing, so one with quoted column names is accepted too.
    for (std::size_t i = 0; i < felder.size(); ++i) kopf += (i ? ";" : "") + felder[i];
    if (kopf != AustauschCsvKopf) {
        fehler = "Zeile 1: die Kopfzeile muss " + std::string(AustauschCsvKopf) + " sein";
        return false;
    }
    while (pos < text.size()) {
        // A record can span several lines, so its first line is remembered before reading moves
        // the count on.
        const int anfang = zeile;
        if (!DatensatzLesen(text, pos, zeile, felder, fehler)) return false;
        if (felder.size() == 1 && felder[0].empty()) continue;  // an empty line
        if (plan.aktivitaeten.size() == HoechstensAktivitaeten) {
            fehler = "Zeile " + std::to_string(anfang) + ": Mehr als " + std::to_string(HoechstensAktivitaeten) +
                     " Aktivitäten";
            return false;
        }
        Austauschaktivitaet a;
        a.ort = "Zeile " + std::to_string(anfang);
        std::string grund;
        if (!ZeileLesen(felder, a, grund)) {
            fehler = a.ort + ": " + grund;
            return false;
        }
        // Rows read before a fault stay in the plan, so a caller must not use it after false.
        plan.aktivitaeten.push_back(std::move(a));
    }
    return true;
}

}  // namespace vq
