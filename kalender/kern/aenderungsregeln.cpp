/*
 * Checks a date typed for a change, maps the change letter to its kind and applies that kind to
 * the day table, where TageArt holds the marks as bits.
 */
#include "kalender/kern/aenderungsregeln.hpp"

#include "kalender/kern/feiertage.hpp"

namespace vq {

bool AenderungsdatumGueltig(int tag, int monat, int jahr) {
    if (tag < 0 || tag > 31 || monat < 0 || monat > 12) return false;
    if ((monat == 4 || monat == 6 || monat == 9 || monat == 11) && tag > 30) return false;
    if (monat == 2 && tag > (SchaltjahrGregorianisch(jahr) ? 29 : 28)) return false;
    return true;
}

Aenderungsart AenderungsartVon(char buchstabe) {
    switch (buchstabe) {
        case 'A': return Aenderungsart::Arbeitstag;
        case 'F': return Aenderungsart::Feiertag;
        case 'U': return Aenderungsart::Urlaub;
        case 'W': return Aenderungsart::Wochenende;
        default: return Aenderungsart::Keine;
    }
}

bool ArbeitstagMoeglich(const Kalendertag& t) { return t.TageArt != 0; }

bool WochenendeSetzen(Kalendertag& t) {
    if (t.Wochentag != 6 && t.Wochentag != 7) return false;
    // Assigned, not ORed: Feiertag and Urlaub bits set before are dropped.
    t.TageArt = TageArtWochenende;
    return true;
}

bool FeiertagSetzen(Kalendertag& t) {
    if ((t.TageArt & TageArtFeiertag) != 0) return false;
    t.TageArt |= TageArtFeiertag;
    return true;
}

Urlaubsende UrlaubsendeSuchen(const Jahreskalender& k, int anfang, std::int16_t endeDatum, int& ende) {
    // An end equal to the start passes and gives a range of one day. On VorAnfang ende keeps its
    // old value; after a failed search it is 0.
    if (endeDatum < k.Tage[static_cast<std::size_t>(anfang)].Datum) return Urlaubsende::VorAnfang;
    ende = TagSuchen(k, endeDatum, anfang);
    return ende > 0 ? Urlaubsende::Gefunden : Urlaubsende::NichtGefunden;
}

void UrlaubSetzen(Jahreskalender& k, int anfang, int ende) {
    // ORed in, so weekend and holiday marks inside the range survive.
    for (int i = anfang; i <= ende; ++i) k.Tage[static_cast<std::size_t>(i)].TageArt |= TageArtUrlaub;
}

}  // namespace vq
