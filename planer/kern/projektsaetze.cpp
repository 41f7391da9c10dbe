/*
 * Converts between the plan's structures and the fixed-size records of its files. The functions
 * ending in Bytes append field after field, and those ending in AusSatz read the same fields back
 * at fixed offsets, so a change to a field's order or width must be made on both sides and in the
 * record lengths. Nothing here opens a file or reports an error; callers pass whole records.
 */
#include "planer/kern/projektsaetze.hpp"

#include <algorithm>

#include "basis/binaerfelder.hpp"
#include "planer/kern/plandaten.hpp"

namespace vq {

std::string AktivitaetenBytes(const std::vector<Aktivitaet>& akt) {
    std::string out;
    out.reserve(akt.size() * AktivitaetSatzlaenge);
    for (const auto& a : akt) {
        // Writing at out.size() appends. Each record must come to exactly 26 bytes, 2 + 21 + 2 +
        // 1, or all later ones would be read shifted.
        Wort16Schreiben(out, out.size(), a.Nr);
        TextfeldAnhaengen(out, a.Bezeichnung, BezeichnungLaenge);
        Wort16Schreiben(out, out.size(), a.Dauer);
        out.push_back(static_cast<char>(a.VorgabeArt));
    }
    return out;
}

std::string VorgaengerBytes(const std::vector<Vorgaenger>& links) {
    std::string out;
    out.reserve(links.size() * VorgaengerSatzlaenge);
    for (const auto& v : links) {
        Wort16Schreiben(out, out.size(), v.VorgaengerNr);
        Wort16Schreiben(out, out.size(), v.AktivitaetNr);
    }
    return out;
}

std::string VorgabenBytes(const std::vector<DatumVorgabe>& vorgaben) {
    std::string out;
    out.reserve(vorgaben.size() * VorgabeSatzlaenge);
    for (const auto& v : vorgaben) {
        Wort16Schreiben(out, out.size(), v.AktivitaetNr);
        TextfeldAnhaengen(out, v.FruehAnfang, VorgabedatumLaenge);
        TextfeldAnhaengen(out, v.SpaetEnde, VorgabedatumLaenge);
    }
    return out;
}

std::string ZusatztexteBytes(const std::vector<Zusatztext>& texte) {
    std::string out;
    out.reserve(texte.size() * ZusatztextSatzlaenge);
    for (const auto& t : texte) {
        // Entries without text take no record, so the space reserved above is an upper limit.
        if (!HatText(t.Zeilen)) continue;
        Wort16Schreiben(out, out.size(), t.AktivitaetNr);
        for (const auto& zeile : t.Zeilen) TextfeldAnhaengen(out, zeile, ZusatztextLaenge);
    }
    return out;
}

std::string StammBytes(const Projektstamm& s) {
    std::string out;
    // Each text takes one byte more than its width: 31 + 4 + 5 + 5 + 21 + 9 = 75, which is
    // StammSatzlaenge.
    TextfeldAnhaengen(out, s.Projektbezeichnung, 30);
    TextfeldAnhaengen(out, s.Land, 3);
    TextfeldAnhaengen(out, s.VonJahr, 4);
    TextfeldAnhaengen(out, s.BisJahr, 4);
    TextfeldAnhaengen(out, s.Projektleiter, 20);
    TextfeldAnhaengen(out, s.Erstellungsdatum, 8);
    return out;
}

Aktivitaet AktivitaetAusSatz(std::string_view satz) {
    Aktivitaet a;
    a.Nr = Wort16Lesen(satz, 0);
    a.Bezeichnung = TextfeldLesen(satz, 2, BezeichnungLaenge);
    a.Dauer = Wort16Lesen(satz, 23);
    a.VorgabeArt = static_cast<std::uint8_t>(satz[25]);
    // An unknown kind from the file is taken as 0, so the plan only ever receives 0 to 3 from
    // here.
    if (a.VorgabeArt > 3) a.VorgabeArt = 0;
    return a;
}

Vorgaenger VorgaengerAusSatz(std::string_view satz) { return {Wort16Lesen(satz, 0), Wort16Lesen(satz, 2)}; }

DatumVorgabe VorgabeAusSatz(std::string_view satz) {
    return {Wort16Lesen(satz, 0), TextfeldLesen(satz, 2, VorgabedatumLaenge),
            TextfeldLesen(satz, 11, VorgabedatumLaenge)};
}

Zusatztext ZusatztextAusSatz(std::string_view satz) {
    Zusatztext t{Wort16Lesen(satz, 0), {}};
    // The five lines start at 2, 63, 124, 185 and 246, each a length byte and 60 characters.
    for (std::size_t i = 0; i < t.Zeilen.size(); ++i)
        t.Zeilen[i] = TextfeldLesen(satz, 2 + i * (ZusatztextLaenge + 1), ZusatztextLaenge);
    return t;
}

std::vector<Zusatztext> ZusatztexteAusBytes(std::string_view inhalt) {
    std::vector<Zusatztext> texte;
    // Stops before an incomplete tail: 700 bytes hold two records of 307, and the last 86 are
    // ignored.
    for (std::size_t pos = 0; pos + ZusatztextSatzlaenge <= inhalt.size(); pos += ZusatztextSatzlaenge) {
        Zusatztext t = ZusatztextAusSatz(inhalt.substr(pos, ZusatztextSatzlaenge));
        // Empty records go before duplicates are removed, so an empty one cannot displace a later
        // one with text.
        if (HatText(t.Zeilen)) texte.push_back(std::move(t));
    }
    const auto kleiner = [](const Zusatztext& a, const Zusatztext& b) { return a.AktivitaetNr < b.AktivitaetNr; };
    // The sort must be stable and come before std::unique, which compares only neighbours and
    // keeps the first. Records numbered 8, 3, 8 become 3 and the 8 that stood first in the file.
    std::stable_sort(texte.begin(), texte.end(), kleiner);
    texte.erase(std::unique(texte.begin(), texte.end(),
                            [](const Zusatztext& a, const Zusatztext& b) { return a.AktivitaetNr == b.AktivitaetNr; }),
                texte.end());
    return texte;
}

Projektstamm StammAusSatz(std::string_view satz) {
    Projektstamm s;
    s.Projektbezeichnung = TextfeldLesen(satz, 0, 30);
    // Each offset is the previous one plus the field's width plus 1, here 0 + 30 + 1 = 31.
    s.Land = TextfeldLesen(satz, 31, 3);
    s.VonJahr = TextfeldLesen(satz, 35, 4);
    s.BisJahr = TextfeldLesen(satz, 40, 4);
    s.Projektleiter = TextfeldLesen(satz, 45, 20);
    s.Erstellungsdatum = TextfeldLesen(satz, 66, 8);
    return s;
}

std::string ArbeitsmittelNummer(std::string_view satz) { return TextfeldLesen(satz, 2, ArbeitsmittelNummerLaenge); }
std::string ArbeitsmittelText(std::string_view satz) { return TextfeldLesen(satz, 7, ArbeitsmittelTextLaenge); }

}  // namespace vq
