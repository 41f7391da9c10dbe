#include "planer/kern/zeitverschiebungen.hpp"

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"

namespace vq {

namespace {

constexpr int BildschirmTextspalte = 26;
constexpr int DruckTextspalte = 33;
constexpr int DruckNrEinzug = 6;
constexpr std::array<int, 5> Wertbreiten = {4, 4, 5, 4, 6};

Verschiebung Nurin(Verschiebung::Art art, const Sicherungssatz& s) { return {art, s.Nr, s.Bezeichnung, {}}; }

// Both backups hold the activity: its line when anything moved.
bool Vergleichen(const Sicherungssatz& neu, const Sicherungssatz& alt, Verschiebung& v) {
    v = {Verschiebung::Art::Verschoben, neu.Nr, neu.Bezeichnung,
         {neu.FAZTag - alt.FAZTag, neu.FEZTag - alt.FEZTag, neu.SAZTag - alt.SAZTag, neu.SEZTag - alt.SEZTag,
          neu.Puffer - alt.Puffer}};
    for (int w : v.werte)
        if (w != 0) return true;
    return false;
}

// What stands from the text column on.
std::string Rest(const Verschiebung& v) {
    switch (v.art) {
        case Verschiebung::Art::FehltImNeuen: return "fehlt im neuen Sicherungsstand";
        case Verschiebung::Art::FehltImAlten: return "fehlt im alten Sicherungsstand";
        case Verschiebung::Art::Verschoben: break;
    }
    std::string werte;
    for (std::size_t i = 0; i < v.werte.size(); ++i) {
        // A value that fills its field or more keeps a blank before it.
        const std::string zahl = std::to_string(v.werte[i]);
        werte += zahl.size() >= static_cast<std::size_t>(Wertbreiten[i]) ? " " + zahl : RechtsBuendig(zahl, Wertbreiten[i]);
    }
    return werte;
}

// Nr right-aligned in 4, a blank, the name, filled with blanks up to the
// text column; before "fehlt im ..." a name that reaches it keeps a blank
// (the differences are right-aligned and keep their columns).
std::string Anfang(const Verschiebung& v, int einzug, int textspalte) {
    std::string anfang = Zeichenkette(einzug, ' ') + RechtsBuendig(std::to_string(v.Nr), 4) + " " + v.Bezeichnung;
    const bool text = v.art != Verschiebung::Art::Verschoben;
    if (text && anfang.size() >= static_cast<std::size_t>(textspalte - 1)) return anfang + " ";
    return LinksBuendig(anfang, textspalte - 1);
}

}  // namespace

std::vector<Verschiebung> ZeitverschiebungenErmitteln(std::span<const Sicherungssatz> neu,
                                                      std::span<const Sicherungssatz> alt) {
    std::vector<Verschiebung> zeilen;
    std::size_t i = 0, j = 0;
    while (i < neu.size() || j < alt.size()) {
        if (j == alt.size() || (i < neu.size() && neu[i].Nr < alt[j].Nr)) {
            zeilen.push_back(Nurin(Verschiebung::Art::FehltImAlten, neu[i++]));
        } else if (i == neu.size() || neu[i].Nr > alt[j].Nr) {
            zeilen.push_back(Nurin(Verschiebung::Art::FehltImNeuen, alt[j++]));
        } else {
            Verschiebung v;
            if (Vergleichen(neu[i++], alt[j++], v)) zeilen.push_back(std::move(v));
        }
    }
    return zeilen;
}

std::string Bildschirmzeile(const Verschiebung& v) { return Anfang(v, 0, BildschirmTextspalte) + Rest(v); }

std::string Druckzeile(const Verschiebung& v) { return Anfang(v, DruckNrEinzug, DruckTextspalte) + Rest(v); }

std::string Verschiebungsdateiname(const Plandaten& pl) { return pl.konfiguration.DRUDIR + "NET" + pl.Projektnummer + ".VER"; }

std::vector<std::string> VerschiebungBildschirmkopf(std::string_view zeitpunktNeu, std::string_view zeitpunktAlt) {
    return {"Vergleich Sicherungsstand vom " + std::string(zeitpunktNeu),
            "      mit Sicherungsstand vom " + std::string(zeitpunktAlt),
            " Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"};
}

std::vector<std::string> VerschiebungDruckkopf(const Plandaten& pl, std::string_view zeitpunktNeu,
                                               std::string_view zeitpunktAlt) {
    return {" " + Zeichenkette(74, '-'),
            "      Projekt-Nr.: " + pl.Projektnummer + "  " + pl.stamm.Projektbezeichnung,
            "      Vergleich Sicherungsstand vom " + std::string(zeitpunktNeu),
            "            mit Sicherungsstand vom " + std::string(zeitpunktAlt),
            "       Nr. Bezeichnung          FAZ FEZ  SAZ SEZ  Puffer"};
}

}  // namespace vq
