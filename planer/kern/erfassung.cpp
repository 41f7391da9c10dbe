/*
 * Applies what is typed into the entry screens to the plan: new activities, their date constraints
 * and predecessor numbers. Each operation gives a result value from which the caller decides what
 * to show next; a refused constraint or a cycle has by then been reported to the user. The
 * functions work directly on the Netzplan, and VorgabenSpeichern also keeps the dialog's
 * Vorgabenstand in step with what is stored.
 */
#include "planer/kern/erfassung.hpp"

#include <algorithm>
#include <string>

#include "basis/texte.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/zyklus.hpp"
#include "plattform/cp437.hpp"

namespace vq {

namespace {

// The kinds work like two bits: 1 is the earliest start, 2 the latest end, 3 both.
bool Frueh(std::uint8_t art) { return art == 1 || art == 3; }
bool Spaet(std::uint8_t art) { return art == 2 || art == 3; }

// An empty text means no date and must stay empty instead of going through the conversion.
std::string Speicherform(std::string_view anzeige) { return anzeige.empty() ? std::string() : DatumSpeicher(anzeige); }

}  // namespace

std::int16_t NummerVorschlagen(const Netzplan& n) {
    const int letzte = LetzteAktivitaet(n);
    if (letzte == KeineAktivitaet) return KleinsteNummer;
    const int hoechste = n.Aktivitaeten[static_cast<std::size_t>(letzte)].Nr;
    // The maximum keeps the proposal at 1 or above even if the highest number in use is below 0.
    if (hoechste < GroessteNummer) return static_cast<std::int16_t>(std::max<int>(hoechste + 1, KleinsteNummer));
    // In number order the first gap is where a number is missing.
    int erwartet = KleinsteNummer;
    // With 1, 2, 4 and 9999 in use, erwartet goes from 1 to 3, and 4 ends the search: 3 is free.
    // Numbers below erwartet are skipped, so a repeated one does no harm. Without a gap erwartet
    // ends at 10000, which gives 0.
    for (const Aktivitaet& a : n.Aktivitaeten) {
        if (a.Nr < erwartet) continue;
        if (a.Nr > erwartet) break;
        ++erwartet;
    }
    return erwartet <= GroessteNummer ? static_cast<std::int16_t>(erwartet) : 0;
}

Neuanlage AktivitaetAnlegen(Netzplan& n, std::int16_t zeilennummer, std::string_view bezeichnung, std::int16_t dauer) {
    Neuanlage ergebnis;
    ergebnis.nr = zeilennummer;
    // The row's number is ignored in an empty plan, and vergeben stays false because nothing was
    // taken.
    if (n.Aktivitaeten.empty()) {
        ergebnis.nr = KleinsteNummer;
    } else if (AktivitaetPosition(n, zeilennummer) != KeineAktivitaet) {
        ergebnis.nr = NummerVorschlagen(n);
        ergebnis.vergeben = true;
    }
    ergebnis.pos = AktivitaetEinfuegen(n, NeueAktivitaet(ergebnis.nr, bezeichnung, dauer));
    return ergebnis;
}

Vorgabenspeicherung VorgabenSpeichern(Plandaten& pl, Aktivitaet& a, Vorgabenstand& stand, std::string_view fruehAnfang,
                                      std::string_view spaetEnde) {
    Netzplan& n = pl.netz;
    const std::uint8_t art = a.VorgabeArt;
    // A changed date has to be stored even when the flags are the same, hence both conditions.
    if (art == stand.gespeicherteArt && !stand.datumGeaendert) return Vorgabenspeicherung::Unveraendert;
    Vorgabenspeicherung ergebnis = Vorgabenspeicherung::Gespeichert;
    const bool eintrag = VorgabePosition(n, a.Nr) >= 0;
    if (art == 0) {
        if (eintrag) VorgabeEntfernen(n, a.Nr);
    } else if (!VorgabeSetzen(n, a.Nr, Frueh(art) ? Speicherform(fruehAnfang) : std::string(),
                              Spaet(art) ? Speicherform(spaetEnde) : std::string())) {
        pl.meldungen->Meldung(1, Cp437Text("Datum-Vorgaben können nur\rzu max. "_cp) +
                                     std::to_string(MaxDatumVorgaben) + Cp437Text(" Aktivitäten\rerfaßt werden!"_cp));
        a.VorgabeArt = 0;
        ergebnis = Vorgabenspeicherung::Voll;
    }
    stand.datumGeaendert = false;
    // Reads the activity again instead of using art: after a refusal the flag is 0, and
    // remembering the old kind would make the next call see a change.
    stand.gespeicherteArt = a.VorgabeArt;
    return ergebnis;
}

Vorgaengerpruefung VorgaengerPruefen(Plandaten& pl, int pos, std::int16_t vorgaengerNr, std::int16_t hoechsteNr) {
    Netzplan& n = pl.netz;
    Aktivitaet& a = n.Aktivitaeten[static_cast<std::size_t>(pos)];
    if (vorgaengerNr > hoechsteNr || vorgaengerNr == a.Nr || vorgaengerNr < KleinsteNummer)
        return Vorgaengerpruefung::Null;
    const std::int16_t vorschlag[] = {vorgaengerNr};
    // The cycle check comes before FAZ and FEZ are touched, so a refused number leaves the
    // activity as it was.
    if (!VorgaengerOhneZyklus(pl, a.Nr, vorschlag)) return Vorgaengerpruefung::Zyklus;
    const int q = AktivitaetPosition(n, vorgaengerNr);
    if (q == KeineAktivitaet) return Vorgaengerpruefung::Angenommen;
    const Aktivitaet& v = n.Aktivitaeten[static_cast<std::size_t>(q)];
    Vorgaengerpruefung ergebnis = Vorgaengerpruefung::Angenommen;
    // FAZ 0 counts as no start yet and takes the predecessor's end without a warning. Otherwise,
    // with FAZ 5 and Dauer 3, a predecessor with FAZ 8 and FEZ 12 moves the activity to FAZ 12 and
    // FEZ 15 and asks for the warning.
    if (a.FAZ == 0) {
        a.FAZ = v.FEZ;
    } else if (v.FAZ > a.FAZ) {
        a.FAZ = v.FEZ;
        ergebnis = Vorgaengerpruefung::Ueberpruefen;
    }
    a.FEZ = a.FAZ + a.Dauer;
    return ergebnis;
}

}  // namespace vq
