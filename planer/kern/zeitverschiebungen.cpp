#include "planer/kern/zeitverschiebungen.hpp"

#include <charconv>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"

namespace vq {

namespace {

// Text columns count from 1, so Anfang fills up to one place before them. On the screen 25 places
// come first: 4 for the number, a blank and 20 for the name.
constexpr int BildschirmTextspalte = 26;
constexpr int DruckTextspalte = 33;
constexpr int DruckNrEinzug = 6;
// The 5 sets the SAZ and SEZ pair apart from the FAZ and FEZ pair.
constexpr std::array<int, 5> Wertbreiten = {4, 4, 5, 4, 6};

Verschiebung Nurin(Verschiebung::Art art, const Sicherungssatz& s) { return {art, s.Nr, s.Bezeichnung, {}}; }

// Both backups hold the activity: its line when anything moved.
bool Vergleichen(const Sicherungssatz& neu, const Sicherungssatz& alt, Verschiebung& v) {
    v = {Verschiebung::Art::Verschoben,
         neu.Nr,
         neu.Bezeichnung,
         {neu.FAZTag - alt.FAZTag, neu.FEZTag - alt.FEZTag, neu.SAZTag - alt.SAZTag, neu.SEZTag - alt.SEZTag,
          neu.Puffer - alt.Puffer}};
    for (int w : v.werte)
        if (w != 0) return true;
    return false;
}

// n right-aligned in breite places (a longer number as it is; with
// getrennt one that fills them or more keeps a blank before it, so that
// neighbouring values stay apart).
void ZahlRechts(std::string& zeile, int n, int breite, bool getrennt = false) {
    char ziffern[16];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, n).ptr;
    const auto laenge = static_cast<int>(ende - ziffern);
    if (laenge < breite) zeile.append(static_cast<std::size_t>(breite - laenge), ' ');
    else if (getrennt) zeile += ' ';
    zeile.append(ziffern, ende);
}

// The line in one text: the indent, Nr right-aligned in 4, a blank, the
// name, filled with blanks up to the text column (a longer start is cut
// there); before "fehlt im ..." a name that reaches it keeps a blank (the
// differences are right-aligned and keep their columns). Then the text or
// the five differences.
std::string Zeile(const Verschiebung& v, int einzug, int textspalte) {
    const auto spalte = static_cast<std::size_t>(textspalte - 1);
    std::string zeile;
    zeile.reserve(spalte + 32);
    zeile.append(static_cast<std::size_t>(einzug), ' ');
    ZahlRechts(zeile, v.Nr, 4);
    zeile += ' ';
    zeile += v.Bezeichnung;
    const bool text = v.art != Verschiebung::Art::Verschoben;
    if (text && zeile.size() >= spalte) zeile += ' ';
    else zeile.resize(spalte, ' ');
    switch (v.art) {
        case Verschiebung::Art::FehltImNeuen: return zeile + "fehlt im neuen Sicherungsstand";
        case Verschiebung::Art::FehltImAlten: return zeile + "fehlt im alten Sicherungsstand";
        case Verschiebung::Art::Verschoben: break;
    }
    for (std::size_t i = 0; i < v.werte.size(); ++i) ZahlRechts(zeile, v.werte[i], Wertbreiten[i], true);
    return zeile;
}

}  // namespace

std::vector<Verschiebung> ZeitverschiebungenErmitteln(std::span<const Sicherungssatz> neu,
                                                      std::span<const Sicherungssatz> alt) {
    std::vector<Verschiebung> zeilen;
    std::size_t i = 0, j = 0;
    while (i < neu.size() || j < alt.size()) {
        // The end of `alt` is tested first, so that alt[j] is not read past it. For new numbers
        // 10, 20 and old 10, 30 the walk compares 10, reports 20 as added and then 30 as deleted.
        if (j == alt.size() || (i < neu.size() && neu[i].Nr < alt[j].Nr)) {
            zeilen.push_back(Nurin(Verschiebung::Art::FehltImAlten, neu[i++]));
        } else if (i == neu.size() || neu[i].Nr > alt[j].Nr) {
            zeilen.push_back(Nurin(Verschiebung::Art::FehltImNeuen, alt[j++]));
        } else {
            // Equal numbers advance both sides even when nothing moved; otherwise the walk would
            // stand still.
            Verschiebung v;
            if (Vergleichen(neu[i++], alt[j++], v)) zeilen.push_back(std::move(v));
        }
    }
    return zeilen;
}

std::string Bildschirmzeile(const Verschiebung& v) { return Zeile(v, 0, BildschirmTextspalte); }

std::string Druckzeile(const Verschiebung& v) { return Zeile(v, DruckNrEinzug, DruckTextspalte); }

std::string Verschiebungsdateiname(const Plandaten& pl) {
    return pl.konfiguration.DRUDIR + "NET" + pl.Projektnummer + ".VER";
}

std::vector<std::string> VerschiebungBildschirmkopf(std::string_view zeitpunktNeu, std::string_view zeitpunktAlt) {
    // The titles FAZ, FEZ, SAZ and SEZ end in columns 29, 33, 38 and 42, where the values of
    // Wertbreiten end.
    return {"Vergleich Sicherungsstand vom " + std::string(zeitpunktNeu),
            "      mit Sicherungsstand vom " + std::string(zeitpunktAlt),
            " Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"};
}

std::vector<std::string> VerschiebungDruckkopf(const Plandaten& pl, std::string_view zeitpunktNeu,
                                               std::string_view zeitpunktAlt) {
    return {" " + Zeichenkette(74, '-'), "      Projekt-Nr.: " + pl.Projektnummer + "  " + pl.stamm.Projektbezeichnung,
            "      Vergleich Sicherungsstand vom " + std::string(zeitpunktNeu),
            "            mit Sicherungsstand vom " + std::string(zeitpunktAlt),
            "       Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"};
}

}  // namespace vq
