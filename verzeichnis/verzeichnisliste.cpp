/*
 * Turns a search pattern into a sorted directory listing and formats its rows, without drawing
 * anything. A pattern from the command line or the dialog is split into path, name and extension;
 * the caller joins these again for the search, which builds each entry's sort key and inserts the
 * entry in order. Names stay in their native form in the data and become CP437 only when text for
 * the screen is made. Reading leaves the paging lines alone, so the caller resets them before
 * showing a new listing.
 */
#include "verzeichnis/verzeichnisliste.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "gemeinsam/eingabefeld.hpp"
#include "gemeinsam/kopfzeile.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/textdatei.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Suchattribute = AttrNurLesen | AttrVersteckt | AttrSystem | AttrVerzeichnis | AttrArchiv;

bool IstPunktEintrag(std::string_view name) { return name == "." || name == ".."; }

// The remainder keeps the result at two digits, so it always fits the buffer.
std::string ZweiStellig(unsigned n) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%02u", n % 100);
    return puffer;
}

// Insertion behind every entry whose key is not greater: equal keys keep
// the order in which they were found.
void Einfuegen(std::vector<Verzeichniseintrag>& eintraege, Verzeichniseintrag neu) {
    // The search runs from the back, so input already in order is simply appended. With keys A, C,
    // C a new B steps over both C entries and lands behind A; a new C stays at the end.
    auto stelle = eintraege.end();
    while (stelle != eintraege.begin() && std::prev(stelle)->schluessel > neu.schluessel) --stelle;
    eintraege.insert(stelle, std::move(neu));
}

}  // namespace

std::string SuchmusterAusKommandozeile(const std::vector<std::string>& argumente) {
    if (argumente.size() != 1) return "*.*";
    std::string muster = argumente.front();
    // The directory test comes first: otherwise an existing "plaene" would turn into the pattern
    // "plaene.*".
    if (!muster.empty() && VerzeichnisExistiert(muster)) return PfadBereinigen(muster) + "*.*";
    if (muster.find('.') == std::string::npos) muster += ".*";
    return muster;
}

std::string MaskeBereinigen(std::string_view maske) {
    std::string m = OhneEndLeerzeichen(maske);
    if (m.empty()) return "*.*";
    if (m.find('.') == std::string::npos) m += ".*";
    return m;
}

std::string PfadBereinigen(std::string_view pfad) {
    std::string p = OhneEndLeerzeichen(pfad);
    if (p.empty() || (p.back() != '/' && p.back() != '\\')) p += '/';
    return p;
}

void SuchmusterZerlegen(Verzeichniseinstellungen& e) {
    namespace fs = std::filesystem;
    std::string nativ = NativerPfad(e.suchmuster);
    if (nativ.empty() || nativ.front() != '/') nativ = AktuellesVerzeichnis() + "/" + nativ;
    // This resolves "." and ".." purely in the text without consulting the disk, so ".." after a
    // symbolic link removes the link's name.
    const std::string voll = fs::path(nativ).lexically_normal().string();
    const auto strich = voll.rfind('/');
    e.pfad = voll.substr(0, strich + 1);
    const std::string rest = voll.substr(strich + 1);
    // The last full stop divides the mask: "a.tar.gz" gives "a.tar" and ".gz". Without one, substr
    // takes the whole rest as the name.
    const auto punkt = rest.rfind('.');
    e.name = rest.substr(0, punkt);
    e.erweiterung = punkt == std::string::npos ? std::string() : rest.substr(punkt);
}

std::string Sortierschluessel(const Fundeintrag& f, char sortierfolge) {
    switch (sortierfolge) {
        case 'N': return f.name;
        case 'E': {
            // A name without a full stop sorts by its first three characters, so "README" gets the
            // key "REA".
            const auto punkt = f.name.rfind('.');
            return punkt == std::string::npos ? f.name.substr(0, 3) : f.name.substr(punkt + 1);
        }
        // Keys are compared as text, so numbers are padded in front: a blank sorts before a digit,
        // which puts 900 before 1000. The date lies in the high bits, so time decides only within
        // one day.
        case 'D': return RechtsBuendig(std::to_string(f.datumZeit), 12);
        case 'G': return RechtsBuendig(std::to_string(f.groesse), 12);
        // Empty keys are all equal, which leaves the entries in search order.
        default: return {};
    }
}

void VerzeichnisLesen(Verzeichnisliste& liste, std::string_view suchmuster, char sortierfolge) {
    liste.eintraege.clear();
    liste.eintraege.reserve(ListenKapazitaet);
    liste.summe = 0;
    liste.verzeichnisFehlt = !FehlendesVerzeichnis(suchmuster).empty();
    Dateisuche suche;
    for (bool gefunden = suche.Erste(suchmuster, Suchattribute); gefunden && liste.Anzahl() < ListenKapazitaet;
         gefunden = suche.Naechste()) {
        const Fundeintrag& f = suche.Eintrag();
        // The entries for the directory itself and its parent are not part of
        // the listing, nor of its total.
        if (IstPunktEintrag(f.name)) continue;
        // A negative size counts as 0; cast directly, it would become a huge unsigned number.
        liste.summe += static_cast<std::uint64_t>(std::max<std::int64_t>(f.groesse, 0));
        Einfuegen(liste.eintraege, {f.attribut, f.datumZeit, f.groesse, f.name, Sortierschluessel(f, sortierfolge)});
    }
    liste.lesefehler = liste.verzeichnisFehlt ? 0 : suche.Lesefehler();
}

std::string AnzeigeText(std::string_view name) {
    // Bytes that are not valid UTF-8 pass through unconverted. The cast in the loop matters where
    // char is signed: bytes from 128 up would be negative there and be replaced too.
    std::string anzeige = GueltigesUtf8(name) ? Utf8ZuCp437(name, '?') : std::string(name);
    // Control characters would move the cursor or ring the bell.
    for (char& c : anzeige)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return anzeige;
}

std::string NativerText(std::string_view text, std::string_view bisher) {
    if (text == AnzeigeText(bisher)) return std::string(bisher);
    return Cp437ZuUtf8(text);
}

std::string NamensSpalte(std::string_view name) {
    std::string anzeige = AnzeigeText(name);
    // Cutting after the conversion works on one byte per character, so no UTF-8 sequence is split.
    if (anzeige.size() > 12) anzeige = anzeige.substr(0, 11) + "~";
    return LinksBuendig(anzeige, 12);
}

std::string AttributText(std::uint8_t attribut) {
    constexpr std::uint8_t Gezeigte = AttrNurLesen | AttrVersteckt | AttrSystem | AttrVerzeichnis | AttrArchiv;
    // A directory with a further bit set gets letters instead, such as "HD" for a hidden one.
    if ((attribut & Gezeigte) == AttrVerzeichnis) return "<DIR>";
    std::string text;
    if (attribut & AttrNurLesen) text += 'R';
    if (attribut & AttrVersteckt) text += 'H';
    if (attribut & AttrSystem) text += 'S';
    if (attribut & AttrVerzeichnis) text += 'D';
    if (attribut & AttrArchiv) text += 'A';
    return text + "     ";
}

std::string DatumText(std::uint32_t datumZeit) {
    // Day takes 5 bits, month 4, and the rest counts years from 1980: 0x1E65 is day 5, month 3,
    // year 15, hence 05.03.1995.
    const unsigned datum = datumZeit >> 16;
    const unsigned tag = datum & 0x1F, monat = (datum >> 5) & 0x0F, jahr = 1980 + (datum >> 9);
    return ZweiStellig(tag) + "." + ZweiStellig(monat) + "." + std::to_string(jahr);
}

std::string ZeitText(std::uint32_t datumZeit) {
    // Seconds are stored in steps of two, so only even ones appear. 0x48A0 gives hour 9, minute 5,
    // second 0.
    const unsigned zeit = datumZeit & 0xFFFF;
    const unsigned stunde = zeit >> 11, minute = (zeit >> 5) & 0x3F, sekunde = (zeit & 0x1F) * 2;
    return ZweiStellig(stunde) + ":" + ZweiStellig(minute) + ":" + ZweiStellig(sekunde);
}

std::string GroesseText(std::uint64_t bytes, int breite) {
    std::string text = std::to_string(bytes);
    std::uint64_t teiler = 1;
    for (const char einheit : {'K', 'M', 'G', 'T'}) {
        if (static_cast<int>(text.size()) <= breite) break;
        teiler *= 1024;
        // Each unit is rounded from the original bytes, so errors do not add up. For 1000000000 in
        // 9 places, 976562 remainder 512 rounds up to "976563 K".
        const std::uint64_t gerundet = bytes / teiler + (bytes % teiler >= teiler / 2 ? 1 : 0);
        text = std::to_string(gerundet) + " " + einheit;
    }
    return text;
}

std::string TausenderText(std::uint64_t bytes) {
    std::string text = std::to_string(bytes);
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    for (std::size_t stelle = text.size(); stelle > 3; stelle -= 3) text.insert(stelle - 3, 1, '.');
    return text;
}

std::string UeberschriftPfad(const Verzeichniseinstellungen& e, std::size_t breite) {
    const std::string pfad = AnzeigeText(e.pfad);
    const std::string maske = AnzeigeText(e.name + e.erweiterung);
    // Besides leaving the path at least four characters, this test keeps the unsigned subtraction
    // below from wrapping.
    if (maske.size() + 4 > breite) return PfadGekuerzt(pfad + maske, breite);
    return PfadGekuerzt(pfad, breite - maske.size()) + maske;
}

std::string EintragsZeile(const Verzeichniseintrag& e) {
    // The column widths 12, 12, 14, 16 and 12 add up to ZeilenBreite; change them together.
    return NamensSpalte(e.name) + RechtsBuendig(AttributText(e.attribut), 12) +
           RechtsBuendig(DatumText(e.datumZeit), 14) + RechtsBuendig(ZeitText(e.datumZeit), 16) +
           RechtsBuendig(GroesseText(static_cast<std::uint64_t>(std::max<std::int64_t>(e.groesse, 0)), 12), 12);
}

std::string Sortierbezeichnung(char sortierfolge) {
    std::string_view text;
    switch (sortierfolge) {
        case 'N': text = "Name"; break;
        case 'E': text = "Extension"; break;
        case 'D': text = "Datum"; break;
        case 'G': text = "Größe"_cp; break;
        default: text = "unsortiert"; break;
    }
    // The padding lets "Name" wipe a longer "Extension" shown before it.
    return LinksBuendig(text, 11);
}

int ObersteZeileBegrenzen(int gewuenscht, int anzahl) {
    // With 30 entries the top line stops at 11, showing 11 to 30; with 5 the limit would be -14,
    // so the outer max gives 1.
    return std::max(std::min(gewuenscht, anzahl - (SeitenZeilen - 1)), 1);
}

bool Blaettern(Verzeichnisliste& liste, Feldende code) {
    switch (code) {
        case Feldende::Hoch:
        case Feldende::Links: liste.gewuenschteZeile -= 1; break;
        case Feldende::Runter: liste.gewuenschteZeile += 1; break;
        case Feldende::BildHoch: liste.gewuenschteZeile -= Seitenschritt; break;
        case Feldende::BildRunter: liste.gewuenschteZeile += Seitenschritt; break;
        default: break;
    }
    liste.gewuenschteZeile = ObersteZeileBegrenzen(liste.gewuenschteZeile, liste.Anzahl());
    if (liste.gewuenschteZeile == liste.obersteZeile) return false;
    liste.obersteZeile = liste.gewuenschteZeile;
    return true;
}

}  // namespace vq
