#include "planer/kern/zahlformat.hpp"

#include <cmath>
#include <cstdio>

namespace vq {

namespace {

constexpr std::string_view Bildzeichen = "#@*,.+-";

// The amount with `stellen` decimals and a point, rounded half away from zero.
std::string Festkomma(double betrag, int stellen) {
    const long double skaliert = std::round(static_cast<long double>(betrag) * std::pow(10.0L, stellen));
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.0Lf", skaliert);
    std::string ziffern = puffer;
    if (stellen == 0) return ziffern;
    const auto n = static_cast<std::size_t>(stellen);
    if (ziffern.size() <= n) ziffern.insert(0, n + 1 - ziffern.size(), '0');
    ziffern.insert(ziffern.size() - n, 1, '.');
    return ziffern;
}

bool NurNullen(std::string_view ziffern) { return ziffern.find_first_of("123456789") == std::string_view::npos; }

// A leading place filled with `fuellung` (or with blanks); the "-" before
// the digits moves to the first place.
void Auffuellen(std::string& text, char fuellung, bool minusVorn) {
    if (minusVorn) text[text.find('-')] = ' ';
    for (char& c : text) {
        if (c != ' ') break;
        c = fuellung;
    }
    if (!minusVorn) return;
    if (text[0] == fuellung) text[0] = '-';
    else text.insert(0, 1, '-');
}

// The thousands mark at every place of the picture that holds it, counted
// from the right end; each takes the place of a leading blank or fill
// character, so that the text keeps its width while there is one.
void TausenderSetzen(std::string& text, std::string_view bild, char marke, char fuellung) {
    for (std::size_t p = bild.size(); p-- > 0;) {
        if (bild[p] != marke) continue;
        const std::size_t rechts = bild.size() - 1 - p;
        text.insert(text.size() - rechts, 1, marke);
        if (text[0] == ' ' || text[0] == fuellung) text.erase(0, 1);
    }
    for (char& c : text) {
        if (c != ' ' && c != marke) break;
        c = ' ';
    }
}

}  // namespace

std::string ZahlFormatieren(std::string_view bildmaske, double wert) {
    const std::size_t letztes = bildmaske.find_last_of(Bildzeichen);
    const std::string_view bild =
        letztes == std::string_view::npos ? std::string_view{} : bildmaske.substr(0, letztes + 1);
    const std::string_view anhang = bildmaske.substr(bild.size());
    const bool vorzeichenstelle = !bild.empty() && (bild.back() == '+' || bild.back() == '-');
    const std::size_t breite = bild.size() - (vorzeichenstelle ? 1 : 0);

    const std::size_t dezimal = bild.find_last_of(".,");
    char dezimalzeichen = 0, tausenderzeichen = 0;
    int stellen = 0;
    if (dezimal != std::string_view::npos) {
        dezimalzeichen = bild[dezimal];
        tausenderzeichen = dezimalzeichen == '.' ? ',' : '.';
        stellen = static_cast<int>(breite) - static_cast<int>(dezimal + 1);
    }

    std::string text = Festkomma(std::fabs(wert), stellen);
    const bool negativ = wert < 0 && !NurNullen(text);
    if (stellen > 0) text[text.size() - static_cast<std::size_t>(stellen) - 1] = dezimalzeichen;
    if (text.size() < breite) text.insert(0, breite - text.size(), ' ');

    if (vorzeichenstelle) {
        text += negativ ? '-' : (bild.back() == '+' ? '+' : ' ');
    } else if (negativ) {
        const std::size_t ziffer = text.find_first_not_of(' ');
        if (ziffer == 0) text.insert(0, 1, '-');
        else text[ziffer - 1] = '-';
    }

    char fuellung = ' ';
    if (bild.find('@') != std::string_view::npos) fuellung = '0';
    else if (bild.find('*') != std::string_view::npos) fuellung = '*';
    if (fuellung != ' ') Auffuellen(text, fuellung, negativ && !vorzeichenstelle);

    if (tausenderzeichen != 0 && bild.find(tausenderzeichen) != std::string_view::npos)
        TausenderSetzen(text, bild, tausenderzeichen, fuellung);

    text += anhang;
    if (text.size() > ZahlFormatLaenge) text.resize(ZahlFormatLaenge);
    return text;
}

}  // namespace vq
