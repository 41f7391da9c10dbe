#include "basis/konfiguration.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "basis/texte.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/textdatei.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::string_view Dateiname = "SYSTEM.VQ";
constexpr std::string_view NeuerDateiname = "SYSTEM.NEU";
constexpr std::size_t Hoechstgroesse = 64 * 1024;  // far more than any SYSTEM.VQ holds
constexpr std::string_view Endemarke = "ENDEVQ";
constexpr std::size_t EinstellungMaxLaenge = 132;  // the settings reader looks no further
constexpr std::size_t FirmenzeileMaxLaenge = 255;
constexpr std::size_t TextMaxLaenge = 80;

// A signed decimal integer in the 16-bit range, as the run time's
// conversion takes it: leading blanks, a sign, digits and nothing else.
bool GanzzahlLesen(std::string_view text, std::int16_t& wert) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    const bool minus = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i >= text.size()) return false;
    long n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
        if (n > 32768) return false;
    }
    if (minus) n = -n;
    if (n > 32767) return false;
    wert = static_cast<std::int16_t>(n);
    return true;
}

std::string_view Hoechstens(std::string_view t, std::size_t n) { return t.substr(0, n); }

// Column 8 onwards.
std::string_view Wert(std::string_view zeile) { return zeile.size() > 7 ? zeile.substr(7) : std::string_view{}; }

// The value up to its first blank, of which three characters are converted.
void ZahlRegel(std::string_view wert, std::int16_t& ziel) {
    GanzzahlLesen(Hoechstens(wert.substr(0, wert.find(' ')), 3), ziel);
}

// A line that ends before column 8 gives a blank (editors drop trailing blanks,
// and a blank is a meaningful chart character).
char ZeichenIn(std::string_view zeile, std::size_t spalte, char ohne) {
    return zeile.size() >= spalte ? zeile[spalte - 1] : ohne;
}

// A printer code is a digit or letter of ASCII; any other character is none
// ("0"), so that the line written back is ASCII in either encoding.
char DruckerCode(std::string_view zeile, std::size_t spalte) {
    const auto c = static_cast<unsigned char>(ZeichenIn(zeile, spalte, '0'));
    return c > ' ' && c < 0x7F ? static_cast<char>(c) : '0';
}

std::string TextRegel(std::string_view wert) {
    return std::string(Hoechstens(OhneEndLeerzeichen(wert), TextMaxLaenge));
}

// Directories end in "\" so that a file name can be appended. An empty
// value stays empty (the current directory) and a lone drive "X:" stays.
std::string VerzeichnisRegel(std::string_view wert) {
    std::string s = TextRegel(wert);
    if (s.empty() || s.back() == '\\' || s.back() == ':') return s;
    if (s.size() < TextMaxLaenge) s += '\\';
    return s;
}

void FirmstRegel(std::string_view wert, std::array<std::int16_t, 4>& firmst) {
    static constexpr std::pair<std::int16_t, std::int16_t> Bereiche[4] = {{1, 9}, {5, 9}, {1, 5}, {1, 40}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto komma = i < 3 ? wert.find(',') : std::string_view::npos;
        std::int16_t n = 0;
        if (GanzzahlLesen(Hoechstens(wert.substr(0, komma), 3), n) && n >= Bereiche[i].first && n <= Bereiche[i].second)
            firmst[i] = n;
        wert = komma == std::string_view::npos ? std::string_view{} : wert.substr(komma + 1);
    }
}

// Fixed columns; the first field that does not convert ends the rule.
void OptionRegel(std::string_view zeile, bool monochrom, Konfiguration& k) {
    auto feld = [&](std::size_t spalte, std::size_t n) {
        return spalte <= zeile.size() ? zeile.substr(spalte - 1, n) : std::string_view{};
    };
    if (!GanzzahlLesen(feld(8, 5), k.Mausempfindlichkeit)) return;
    if (!GanzzahlLesen(feld(14, 5), k.WarntonFrequenz)) return;
    if (!GanzzahlLesen(feld(20, 5), k.WarntonDauer)) return;
    const std::string_view ein = feld(26, 1);
    if (ein != "0" && ein != "1") return;
    k.WarntonEin = ein == "1";
    std::int16_t palette = 0;
    if (!GanzzahlLesen(feld(28, 5), palette)) return;
    k.Farbpalette = monochrom ? MonochromFarbpalette : palette;
    k.OptionenGesetzt = true;
}

constexpr std::pair<std::string_view, std::int16_t Konfiguration::*> Zahlen[] = {
    {"ZEILEN", &Konfiguration::ZEILEN},           {"ZLZOLL", &Konfiguration::ZLZOLL},
    {"LINKRD", &Konfiguration::LINKRD},           {"DRPOS1", &Konfiguration::LINKRD},
    {"KRITAG", &Konfiguration::KritischerPuffer}, {"WARTEN", &Konfiguration::WARTEN},
};
constexpr std::pair<std::string_view, char Konfiguration::*> Zeichen[] = {
    {"BSFRUE", &Konfiguration::BSFRUE}, {"BSSPAE", &Konfiguration::BSSPAE}, {"BSPUFF", &Konfiguration::BSPUFF},
    {"DRFRUE", &Konfiguration::DRFRUE}, {"DRSPAE", &Konfiguration::DRSPAE}, {"DRPUFF", &Konfiguration::DRPUFF},
    {"DRMEHR", &Konfiguration::DRMEHR}, {"FTKALK", &Konfiguration::FTKALK}, {"DEBUG", &Konfiguration::DEBUG},
};
constexpr std::pair<std::string_view, std::string Konfiguration::*> Verzeichnisse[] = {
    {"NETDIR", &Konfiguration::NETDIR}, {"KALDIR", &Konfiguration::KALDIR}, {"ASTDIR", &Konfiguration::ASTDIR},
    {"DRUDIR", &Konfiguration::DRUDIR}, {"STDDIR", &Konfiguration::STDDIR}, {"BAUDIR", &Konfiguration::BAUDIR},
    {"LVDDIR", &Konfiguration::LVDDIR},
};
constexpr std::pair<std::string_view, std::string Konfiguration::*> Texte[] = {
    {"EDITOR", &Konfiguration::EDITOR},
    {"FTPROG", &Konfiguration::FTPROG},
    {"DRPORT", &Konfiguration::DRPORT},
};

template <typename Tabelle>
auto Suchen(const Tabelle& tabelle, std::string_view schluessel) -> decltype(&tabelle[0]) {
    for (const auto& eintrag : tabelle)
        if (eintrag.first == schluessel) return &eintrag;
    return nullptr;
}

// The five-letter WOCHE, followed by a separator rather than a letter.
bool WochenZeile(std::string_view zeile) {
    return zeile.substr(0, 5) == "WOCHE" && (zeile.size() == 5 || zeile[5] == '=' || zeile[5] == ' ');
}

// The key in columns 1 to 6; the five-letter DEBUG and WOCHE have their separator in column 6.
std::string_view Schluessel(std::string_view zeile) {
    if (zeile.substr(0, 5) == "DEBUG" || WochenZeile(zeile)) return zeile.substr(0, 5);
    return zeile.substr(0, 6);
}

// WOCHE: its value follows the separators "=" and blanks ("WOCHE=ISO").
bool IsoWochenRegel(std::string_view zeile) {
    std::string_view wert = zeile.substr(5);
    while (!wert.empty() && (wert.front() == '=' || wert.front() == ' ')) wert.remove_prefix(1);
    return Grossbuchstaben(OhneEndLeerzeichen(wert)) == "ISO";
}

// The one key longer than six letters, with "=" right after it.
constexpr std::string_view TextdateienSchluessel = "TEXTDATEIEN=";

void ZeileAuswerten(Konfiguration& k, std::string_view zeile, bool monochrom) {
    if (zeile.starts_with(TextdateienSchluessel)) {
        k.TextdateienUtf8 = Grossbuchstaben(OhneEndLeerzeichen(zeile.substr(TextdateienSchluessel.size()))) == "UTF-8";
        return;
    }
    const std::string_view schluessel = Schluessel(zeile);
    const std::string_view wert = Wert(zeile);
    if (const auto* e = Suchen(Zahlen, schluessel)) {
        ZahlRegel(wert, k.*(e->second));
    } else if (const auto* e = Suchen(Zeichen, schluessel)) {
        k.*(e->second) = ZeichenIn(zeile, 8, ' ');
    } else if (const auto* e = Suchen(Verzeichnisse, schluessel)) {
        k.*(e->second) = VerzeichnisRegel(wert);
    } else if (const auto* e = Suchen(Texte, schluessel)) {
        k.*(e->second) = TextRegel(wert);
    } else if (schluessel == "FTPLAN") {
        std::int16_t n = 0;
        ZahlRegel(wert, n);
        if (n == 5 || n == 7) k.Darstellungsart = n;
    } else if (schluessel == "FTLAND") {
        k.AktuellesLand = OhneEndLeerzeichen(Hoechstens(wert, 3));
    } else if (schluessel == "DRUCK1") {
        // Missing columns, and characters that are no code, count as "0",
        // the code for "none".
        k.DruckerArt = DruckerCode(zeile, 8);
        k.Papierformat = DruckerCode(zeile, 9);
        k.DruckerModus = DruckerCode(zeile, 10);
        k.Druckervariante = DruckervarianteAbleiten(k.DruckerArt, k.DruckerModus, k.Druckervariante);
    } else if (schluessel == "FIRMST") {
        FirmstRegel(wert, k.FIRMST);
    } else if (schluessel == "WOCHE") {
        k.IsoWochen = IsoWochenRegel(zeile);
    } else if (schluessel == "OPTION") {
        OptionRegel(zeile, monochrom, k);
    }
}

std::string Lesegrund(int fehler) {
    if (fehler == ENOENT) return std::string(KonfigurationFehlt);
    return std::string("Datei SYSTEM.VQ nicht lesbar: ") + FehlerText(fehler);
}

// Why SYSTEM.VQ cannot be read, for standard error: a missing one with the
// directory it was looked for in and how to make a workspace.
std::string Lesefehler(int fehler) {
    if (fehler == ENOENT)
        return Lesegrund(fehler) + " (gesucht in " + TextInCp437(AktuellesVerzeichnis()) +
               ")\nEinen Arbeitsbereich mit SYSTEM.VQ legt \"vq-arbeitsbereich VERZEICHNIS\" an.";
    return Lesegrund(fehler);
}

}  // namespace

bool KonfigurationsdateiLesen(std::string& inhalt, std::string& grund) {
    int fehler = 0;
    if (DateiLesen(Dateiname, inhalt, &fehler, Hoechstgroesse)) return true;
    grund = Lesefehler(fehler);
    return false;
}

std::uint8_t DruckervarianteAbleiten(char art, char modus, std::uint8_t bisher) {
    switch (art) {
        case '1':
        case '2': return modus == ModusEpsonFx ? VarianteEpsonFx : VarianteProprinter;
        case '3': return modus == ModusLaserjetII ? VarianteLaserjetII : VarianteLaserjetIII;
        case '4': return VarianteDiablo;
        default: return bisher;
    }
}

void KonfigurationAuswerten(Konfiguration& konf, std::string_view inhalt, bool monochrom) {
    if (monochrom) konf.Farbpalette = MonochromFarbpalette;
    const std::string text = TextInCp437(inhalt);
    for (const std::string_view zeile : TextZeilen(text))
        ZeileAuswerten(konf, Hoechstens(zeile, EinstellungMaxLaenge), monochrom);
}

bool KonfigurationEinlesen(Konfiguration& konf, bool monochrom, std::string& grund) {
    std::string inhalt;
    if (int fehler = 0; !DateiLesen(Dateiname, inhalt, &fehler, Hoechstgroesse)) {
        grund = Lesefehler(fehler);
        return false;
    }
    if (const std::string temp = UmgebungsWert("TEMP"); !temp.empty()) konf.DRUDIR = temp + "\\";
    KonfigurationAuswerten(konf, inhalt, monochrom);
    return true;
}

std::string DruckvorgabenEinsetzen(std::string_view alt, const Konfiguration& konf) {
    // The lines are copied as bytes, whole (a long company line must not be
    // cut), and the new lines are written in the file's form: it keeps its
    // code page or UTF-8, and its line ends.
    const Textform form = TextformErkennen(alt);
    std::string neu;
    if (form.bom) {
        neu = alt.substr(0, 3);
        alt.remove_prefix(3);
    }
    std::string_view endemarke;
    bool mitEndemarke = false, mitDrpos1 = false;
    auto zeile = [&](std::string_view text) { neu.append(text).append(form.zeilenende); };
    for (const std::string_view z : TextZeilen(alt)) {
        const std::string_view schluessel = z.substr(0, 6);
        if (schluessel == Endemarke) {
            endemarke = z;
            mitEndemarke = true;
            break;
        }
        if (schluessel == "DRUCK1" || schluessel == "LINKRD") continue;
        mitDrpos1 = mitDrpos1 || schluessel == "DRPOS1";
        zeile(z);
    }
    zeile(std::string("DRUCK1=") + konf.DruckerArt + konf.Papierformat + konf.DruckerModus);
    // A margin of 0 is stored by leaving the line out, unless a DRPOS1 line
    // that is kept would then bring its own margin back at the next start.
    if (konf.LINKRD > 0 || mitDrpos1) zeile("LINKRD=" + std::to_string(std::max<int>(konf.LINKRD, 0)));
    if (mitEndemarke) neu.append(endemarke);
    return neu;
}

Druckvorgabenstand DruckvorgabenSchreiben(const Konfiguration& konf, std::string& grund) {
    std::string alt;
    if (!DateiLesen(Dateiname, alt, nullptr, Hoechstgroesse)) {
        grund = KonfigurationFehlt;
        return Druckvorgabenstand::DateiFehlt;
    }
    // SYSTEM.NEU is complete on disk before it replaces SYSTEM.VQ in one step,
    // so there is never a moment without a whole SYSTEM.VQ.
    int fehler = 0;
    if (!DateiSchreibenSicher(NeuerDateiname, DruckvorgabenEinsetzen(alt, konf), &fehler) ||
        !DateiUmbenennen(NeuerDateiname, VorhandenerPfad(Dateiname), &fehler)) {
        grund = "Datei SYSTEM.VQ nicht gespeichert: " + FehlerText(fehler);
        return Druckvorgabenstand::Fehlgeschlagen;
    }
    return Druckvorgabenstand::Gespeichert;
}

std::vector<std::string> FirmenzeilenAuswerten(std::string_view inhalt) {
    std::vector<std::string> firmenzeilen;
    const std::string text = TextInCp437(inhalt);
    for (std::string_view zeile : TextZeilen(text)) {
        zeile = Hoechstens(zeile, FirmenzeileMaxLaenge);
        if (zeile.substr(0, 5) != "FIRMA") break;
        firmenzeilen.emplace_back(Wert(zeile));
    }
    return firmenzeilen;
}

bool FirmenzeilenLesen(std::vector<std::string>& zeilen) {
    std::string inhalt;
    const bool gefunden = DateiLesen(Dateiname, inhalt, nullptr, Hoechstgroesse);
    zeilen = gefunden ? FirmenzeilenAuswerten(inhalt) : std::vector<std::string>{};
    return gefunden;
}

}  // namespace vq
