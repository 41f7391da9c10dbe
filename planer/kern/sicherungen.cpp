/*
 * Finds, numbers, writes, reads and renumbers a project's backup files. A search turns directory
 * entries into a list in ascending number with one entry per number, and the next number is read
 * off the end of that list, so its order must be kept. File contents are handled as raw bytes:
 * decoding gives sorted records, while renumbering replaces the number word and copies the rest.
 */
#include "planer/kern/sicherungen.hpp"

#include <algorithm>

#include "basis/binaerfelder.hpp"
#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsperre.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

constexpr std::size_t Ziffernanzahl = 3;

std::string Zweistellig(unsigned wert) { return RechtsBuendig(std::to_string(wert), 2); }

}  // namespace

int SicherungsnummerVon(std::string_view name, std::string_view projektnummer) {
    // Both sides are compared in upper case, so "net7.004" belongs to project "7" and gives 4.
    const std::string praefix = "NET" + Grossbuchstaben(projektnummer) + ".";
    // The exact length rules out "NET7.12" and "NET7.1234" and keeps the substr calls below within
    // the name.
    if (name.size() != praefix.size() + Ziffernanzahl) return KeineSicherungsnummer;
    if (Grossbuchstaben(name.substr(0, praefix.size())) != praefix) return KeineSicherungsnummer;
    const std::string_view ziffern = name.substr(praefix.size());
    if (!NurZiffern(ziffern)) return KeineSicherungsnummer;
    return std::stoi(std::string(ziffern));
}

std::vector<Sicherung> SicherungenAuswaehlen(const std::vector<Fundeintrag>& eintraege,
                                             std::string_view projektnummer) {
    std::vector<Sicherung> gefunden;
    for (const Fundeintrag& e : eintraege) {
        const int nummer = SicherungsnummerVon(e.name, projektnummer);
        if (nummer != KeineSicherungsnummer) gefunden.push_back({nummer, e.name, e.datumZeit, e.attribut});
    }
    // unique removes only neighbours, so equal numbers must first stand together; the stable sort
    // keeps the first one found in front, and that one survives.
    std::stable_sort(gefunden.begin(), gefunden.end(),
                     [](const Sicherung& a, const Sicherung& b) { return a.nummer < b.nummer; });
    gefunden.erase(std::unique(gefunden.begin(), gefunden.end(),
                               [](const Sicherung& a, const Sicherung& b) { return a.nummer == b.nummer; }),
                   gefunden.end());
    return gefunden;
}

std::string Sicherungsmuster(const Plandaten& pl, std::string_view projektnummer) {
    // The pattern also matches letters, as in NET7.KNT; SicherungsnummerVon sorts those out
    // afterwards.
    return Projektdateiname(pl, projektnummer, "???");
}

std::vector<Sicherung> SicherungenSuchen(const Plandaten& pl, std::string_view projektnummer) {
    std::vector<Fundeintrag> eintraege;
    Dateisuche suche;
    if (suche.Erste(Sicherungsmuster(pl, projektnummer), AttrVersteckt | AttrSystem | AttrVerzeichnis)) {
        do {
            eintraege.push_back(suche.Eintrag());
        } while (suche.Naechste());
    }
    return SicherungenAuswaehlen(eintraege, projektnummer);
}

int NeueSicherungsnummer(const std::vector<Sicherung>& vorhandene) {
    if (vorhandene.empty()) return 1;
    // Relies on the ascending order: 1, 2, 7 gives 8, and the gap from 3 to 6 is not filled.
    const int hoechste = vorhandene.back().nummer;
    return hoechste >= HoechsteSicherungsnummer ? KeineSicherungsnummer : hoechste + 1;
}

bool SicherungSchreiben(Plandaten& pl, int nummer) {
    if (NurLesenGemeldet(pl)) return false;
    const std::string name = Sicherungsdateiname(pl, nummer);
    int fehler = 0;
    if (DateiSchreibenSicher(name, SicherungBytes(pl.netz), &fehler)) return true;
    pl.meldungen->Meldung(
        1, "Die Sicherung " + NativerPfad(name) + "\rkonnte nicht geschrieben werden:\r" + FehlerText(fehler));
    return false;
}

std::vector<Sicherungssatz> SicherungssaetzeAus(std::string_view bytes) {
    std::vector<Sicherungssatz> saetze;
    saetze.reserve(bytes.size() / SicherungSatzlaenge);
    // Adding to pos avoids subtracting from a size below 33, which would wrap round as unsigned.
    // 70 bytes give two records and leave 4 unread.
    for (std::size_t pos = 0; pos + SicherungSatzlaenge <= bytes.size(); pos += SicherungSatzlaenge)
        saetze.push_back(SicherungssatzAusSatz(bytes.substr(pos, SicherungSatzlaenge)));
    auto kleiner = [](const Sicherungssatz& a, const Sicherungssatz& b) { return a.Nr < b.Nr; };
    // Files from SicherungBytes are in order already, so the sort is usually skipped.
    if (!std::is_sorted(saetze.begin(), saetze.end(), kleiner)) std::stable_sort(saetze.begin(), saetze.end(), kleiner);
    return saetze;
}

std::string SicherungUmnumerieren(std::string_view bytes, const std::function<bool(std::int16_t&)>& umsetzen,
                                  const std::function<bool(std::int16_t)>& vergeben, int* entfernt) {
    struct Satz {
        std::int16_t nr;
        // A view into the caller's bytes, so sorting moves no record contents.
        std::string_view bytes;
    };
    std::vector<Satz> saetze;
    std::size_t pos = 0;
    for (; pos + SicherungSatzlaenge <= bytes.size(); pos += SicherungSatzlaenge) {
        const std::string_view satz = bytes.substr(pos, SicherungSatzlaenge);
        std::int16_t nr = SicherungssatzAusSatz(satz).Nr;
        // umsetzen may change nr in place; vergeben is asked only when it returns false. If 5
        // became 8, an old record 8 without a new number is dropped, as two records would
        // otherwise share 8.
        if (!umsetzen(nr) && vergeben(nr)) {
            if (entfernt) ++*entfernt;
            continue;
        }
        saetze.push_back({nr, satz});
    }
    // New numbers can break the file's order: with 3 turned into 9, record 5 now comes first.
    std::stable_sort(saetze.begin(), saetze.end(), [](const Satz& a, const Satz& b) { return a.nr < b.nr; });
    std::string neu;
    neu.reserve(bytes.size());
    for (const Satz& s : saetze) {
        Wort16Schreiben(neu, neu.size(), s.nr);
        neu.append(s.bytes.substr(2));
    }
    // pos stands just behind the last whole record, so this copies the incomplete rest, or
    // nothing.
    neu.append(bytes.substr(pos));
    return neu;
}

std::string SicherungsDatum(std::uint32_t datumZeit) {
    // The high word holds the day in bits 0-4, the month in 5-8 and the years since 1980 above:
    // 7781 is 5.3.1995.
    const unsigned datum = datumZeit >> 16;
    return std::to_string(datum & 0x1F) + "." + std::to_string((datum >> 5) & 0x0F) + "." +
           std::to_string(1980 + (datum >> 9));
}

std::string SicherungsUhrzeit(std::uint32_t datumZeit) {
    // The low word holds the hour from bit 11 and the minute in bits 5-10: 28896 gives "14: 7".
    // The seconds below are left out.
    const unsigned zeit = datumZeit & 0xFFFF;
    return Zweistellig(zeit >> 11) + ":" + Zweistellig((zeit >> 5) & 0x3F);
}

std::string Sicherungszeitpunkt(std::uint32_t datumZeit) {
    return SicherungsDatum(datumZeit) + " / " + SicherungsUhrzeit(datumZeit);
}

}  // namespace vq
