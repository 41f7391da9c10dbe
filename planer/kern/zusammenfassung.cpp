#include "planer/kern/zusammenfassung.hpp"

#include <algorithm>
#include <initializer_list>

#include "basis/binaerfelder.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/kern/netzplan.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/zahlformat.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/sperre.hpp"

namespace vq {

namespace {

// Suggested offsets are tried in this step: 0, 100, 200 and so on.
constexpr int Vorschlagsschritt = 100;
constexpr std::size_t Meldungsbreite = 70;  // the status line less its prefix

// The activity numbers at `felder` of every record.
void NummernSammeln(const Zusammenfassungsdatei& d, std::size_t laenge, std::initializer_list<std::size_t> felder,
                    std::vector<int>& nummern) {
    for (std::size_t pos = 0; pos + laenge <= d.saetze.size(); pos += laenge)
        for (std::size_t feld : felder) nummern.push_back(Wort16Lesen(d.saetze, pos + feld));
}

// The records with `versatz` added to the numbers at `felder`.
std::string Verschoben(const Zusammenfassungsdatei& d, std::size_t laenge, std::initializer_list<std::size_t> felder,
                       int versatz) {
    std::string saetze = d.saetze;
    for (std::size_t pos = 0; pos + laenge <= saetze.size(); pos += laenge)
        for (std::size_t feld : felder) Wort16Schreiben(saetze, pos + feld, Wort16Lesen(saetze, pos + feld) + versatz);
    return saetze;
}

std::size_t Anzahl(const Zusammenfassungsdatei& d, std::size_t laenge) { return d.saetze.size() / laenge; }

// Every number the files of one side name, ascending, each once. Resource
// records whose number is no number name none.
std::vector<int> Nummern(const Zusammenfassungsseite& s) {
    // Links, constraints and texts are searched as well as activities, so a number that occurs in
    // one of them alone still counts as used. A link record names two activities, at offsets 0 and
    // 2.
    std::vector<int> n;
    NummernSammeln(s.aktivitaeten, AktivitaetSatzlaenge, {0}, n);
    NummernSammeln(s.vorgaenger, VorgaengerSatzlaenge, {0, 2}, n);
    NummernSammeln(s.vorgaben, VorgabeSatzlaenge, {0}, n);
    NummernSammeln(s.zusatztexte, ZusatztextSatzlaenge, {0}, n);
    const Satzdatei& am = s.arbeitsmittel.saetze;
    for (int ref = 0; ref < am.Anzahl(); ++ref) {
        if (!am.Belegt(ref)) continue;
        const int nr = ArbeitsmittelNummerWert(am.Lesen(ref));
        if (nr >= 0) n.push_back(nr);
    }
    // std::unique drops equal neighbours only, hence the sort first. VersatzPruefen also relies on
    // the order when it takes the front as the smallest number.
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
}

// The first source number that does not fit under the offset.
Versatzpruefung Nummernkonflikt(const std::vector<int>& quelle, const std::vector<char>& zielBelegt, int versatz) {
    // Both range tests must come before the table lookup, because `neu` is its index. As the
    // numbers ascend, the conflict reported is that of the smallest source number that does not
    // fit. An empty source has no conflict.
    for (int nr : quelle) {
        const int neu = nr + versatz;
        if (neu < KleinsteNummer) return {Versatzpruefung::KleinerAls1, neu};
        if (neu > GroessteNummer) return {Versatzpruefung::GroesserAls9999, neu};
        if (zielBelegt[static_cast<std::size_t>(neu)]) return {Versatzpruefung::Vergeben, neu};
    }
    return {};
}

// What does not depend on the offset: at most 70 date constraints after a
// merge that adds some, and no target file larger than the load reads.
Versatzpruefung Umfangspruefung(const Zusammenfassungsseite& quelle, const Zusammenfassungsseite& ziel) {
    Versatzpruefung p;
    // A source without constraints skips this test, so a target that is already over the limit
    // does not block the merge. With a limit of 70, 50 existing and 20 new ones pass, 21 new ones
    // are refused.
    const std::size_t neue = Anzahl(quelle.vorgaben, VorgabeSatzlaenge);
    if (neue > 0 && Anzahl(ziel.vorgaben, VorgabeSatzlaenge) + neue > static_cast<std::size_t>(MaxDatumVorgaben)) {
        p.art = Versatzpruefung::ZuVieleVorgaben;
        return p;
    }
    struct Grenze {
        const Zusammenfassungsdatei &q, &z;
        std::size_t laenge, hoechstens;
        Versatzpruefung::Satzart art;
    };
    for (const Grenze& g : {Grenze{quelle.aktivitaeten, ziel.aktivitaeten, AktivitaetSatzlaenge, HoechstensAktivitaeten,
                                   Versatzpruefung::Aktivitaeten},
                            Grenze{quelle.vorgaenger, ziel.vorgaenger, VorgaengerSatzlaenge, HoechstensVorgaenger,
                                   Versatzpruefung::Vorgaenger},
                            Grenze{quelle.zusatztexte, ziel.zusatztexte, ZusatztextSatzlaenge, HoechstensZusatztexte,
                                   Versatzpruefung::Zusatztexte}})
        if (Anzahl(g.q, g.laenge) + Anzahl(g.z, g.laenge) > g.hoechstens) {
            p.art = Versatzpruefung::ZuVieleSaetze;
            p.satzart = g.art;
            // Here `nummer` carries the limit, not an activity number; Versatzmeldung prints it as
            // "Mehr als ...".
            p.nummer = static_cast<int>(g.hoechstens);
            return p;
        }
    return p;
}

// A file of the side: its whole records, or none when it is missing.
bool Einlesen(Plandaten& pl, Zusammenfassungsdatei& d, std::string name, std::size_t satzlaenge,
              std::size_t hoechstens) {
    // The name is set before reading, so it is known even when the file is missing or unreadable.
    // FehlendeMerken takes an empty name to mean that the file was not asked for.
    d.name = std::move(name);
    return ProjektsaetzeLesen(pl, d.name, satzlaenge, hoechstens, d.saetze, d.vorhanden);
}

// The plan files of a side: the activities and links always, the
// constraints and texts when `mitVorgaben`, `mitTexten`. False after the
// notice of a file that cannot be read.
bool PlandateienLesen(Plandaten& pl, Zusammenfassungsseite& s, bool mitVorgaben, bool mitTexten) {
    auto name = [&](std::string_view ext) { return Projektdateiname(pl, s.nummer, ext); };
    // A save killed between its renames is finished first: never half a plan.
    UnterbrocheneSicherungenBeenden(name("KNT"));
    // The chain stops at the first file that fails. A file that is not wanted counts as success
    // and its entry stays as it was, with an empty name after the callers' reset.
    return Einlesen(pl, s.aktivitaeten, name("KNT"), AktivitaetSatzlaenge, HoechstensAktivitaeten) &&
           Einlesen(pl, s.vorgaenger, name("ZGR"), VorgaengerSatzlaenge, HoechstensVorgaenger) &&
           (!mitVorgaben || Einlesen(pl, s.vorgaben, name("FIX"), VorgabeSatzlaenge, HoechstensVorgaben)) &&
           (!mitTexten || Einlesen(pl, s.zusatztexte, name("ZUS"), ZusatztextSatzlaenge, HoechstensZusatztexte));
}

void FehlendeMerken(Zusammenfassungslesen& r, std::initializer_list<const Zusammenfassungsdatei*> dateien) {
    for (const Zusammenfassungsdatei* d : dateien)
        if (!d->name.empty() && !d->vorhanden) r.fehlende.push_back(d->name);
}

// The number text of a resource record: four digits with leading zeros.
void ArbeitsmittelNummerSetzen(std::string& satz, int nr) {
    // The field is a length byte followed by the digits: 12 is stored as the byte 4 and then
    // "0012". The digits overwrite the same number of characters, so the record keeps its length.
    const std::string text = ZahlFormatieren("@@@@", nr).substr(0, Arbeitsmitteldateien::NummerLaenge);
    satz[Arbeitsmitteldateien::NummerOffset] = static_cast<char>(text.size());
    satz.replace(Arbeitsmitteldateien::NummerOffset + 1, text.size(), text);
}

// The source's resource records into the target's files, in the order of
// the source's number index, up to its last key or until the store says
// stop. False when a record's number is no number.
bool ArbeitsmittelUebernehmen(Arbeitsmitteldateien& quelle, Arbeitsmitteldateien& ziel, int versatz, int& anzahl) {
    anzahl = 0;
    std::string schluessel;
    int ref = 0;
    quelle.nummern.Zuruecksetzen();
    while (quelle.nummern.Naechster(schluessel, ref)) {
        std::string satz = quelle.saetze.Lesen(ref);
        const int nr = ArbeitsmittelNummerWert(satz);
        // Records already handed to the target stay in its store at this point. That does no harm
        // on disk, since Zusammenfassen returns before its write and discards the store.
        if (nr < 0) return false;
        ArbeitsmittelNummerSetzen(satz, nr + versatz);
        const bool weiter = ArbeitsmittelSpeichern(ziel, satz);
        // Counted before the stop is obeyed, so the last record handed over is included.
        ++anzahl;
        if (!weiter) break;
    }
    return true;
}

// The target's files could not be written as a set: what failed, and what
// is on disk now (the old files; should putting them back have failed
// too, the ones that are new).
void SchreibfehlerMelden(Plandaten& pl, const std::string& ziel, const std::string& name, int fehler,
                         const std::vector<std::string>& ersetzt) {
    // The carriage returns separate the lines of the notice.
    std::string text = "Datei " + NativerPfad(name) + "\rkonnte nicht geschrieben werden:\r" + FehlerText(fehler) +
                       Cp437Text("\rDie Zusammenfassung ist nicht erfolgt;\r"_cp);
    if (ersetzt.empty()) {
        text += "das Projekt " + ziel + Cp437Text(" bleibt unverändert."_cp);
    } else {
        std::string neu;
        for (const std::string& n : ersetzt) neu += (neu.empty() ? "" : ", ") + NativerPfad(n);
        text += "schon neu geschrieben: " + neu + Cp437Text(";\rdie übrigen Dateien des Projekts "_cp) + ziel +
                " sind die bisherigen.";
    }
    pl.meldungen->Meldung(1, text);
}

}  // namespace

Zusammenfassungslesen QuelleLesen(Plandaten& pl, std::string_view nummer, Zusammenfassungsseite& quelle) {
    // Starts from an empty side, so nothing of a project read earlier remains. `gelesen` becomes
    // true at the very end; every earlier return therefore means failure, with `fehlt` naming a
    // required file that does not exist.
    quelle = Zusammenfassungsseite{};
    quelle.nummer = std::string(nummer);
    Zusammenfassungslesen r;
    if (!PlandateienLesen(pl, quelle, true, true)) return r;
    // Without activities and links there is nothing to merge, so these two are required.
    // Constraints and texts may be absent and are merely listed in `fehlende`.
    for (const Zusammenfassungsdatei* d : {&quelle.aktivitaeten, &quelle.vorgaenger})
        if (!d->vorhanden) {
            r.fehlt = d->name;
            return r;
        }
    if (!ArbeitsmittelDateienOeffnen(pl, nummer, quelle.arbeitsmittel)) return r;
    FehlendeMerken(r, {&quelle.vorgaben, &quelle.zusatztexte});
    r.gelesen = true;
    return r;
}

Zusammenfassungslesen ZielLesen(Plandaten& pl, std::string_view nummer, const Zusammenfassungsseite& quelle,
                                Zusammenfassungsseite& ziel) {
    ziel = Zusammenfassungsseite{};
    ziel.nummer = std::string(nummer);
    Zusammenfassungslesen r;
    std::string stamm;
    // The content of this file is not used further; reading it shows that the target project
    // exists. On failure `stammFehler` keeps the cause for the caller.
    if (!DateiLesen(Projektstammdateiname(pl, nummer), stamm, &r.stammFehler)) return r;
    // Cleared so that a later failure is not taken for one of the project file.
    r.stammFehler = 0;
    // Constraints and texts of the target are needed only when the source has such a file, because
    // Zusammenfassen rewrites them only then.
    if (!PlandateienLesen(pl, ziel, quelle.vorgaben.vorhanden, quelle.zusatztexte.vorhanden)) return r;
    // The open project's resource files may be the target's.
    if (pl.arbeitsmittel.Offen() && !ArbeitsmittelDateienSchliessen(pl, pl.arbeitsmittel)) return r;
    if (!ArbeitsmittelDateienOeffnen(pl, nummer, ziel.arbeitsmittel)) return r;
    // Unlike in the source, a missing file is no obstacle here, not even for activities or links:
    // the merged file then consists of the source's records alone.
    FehlendeMerken(r, {&ziel.aktivitaeten, &ziel.vorgaenger, &ziel.vorgaben, &ziel.zusatztexte});
    r.gelesen = true;
    return r;
}

Versatzpruefung VersatzPruefen(const Zusammenfassungsseite& quelle, const Zusammenfassungsseite& ziel, int versatz) {
    const std::vector<int> nummern = Nummern(quelle);
    // One flag per number, indexed by the number itself. Target numbers outside the range are left
    // out; they have no place in the table, and no permitted source number can meet them.
    std::vector<char> belegt(GroessteNummer + 1, 0);
    for (int nr : Nummern(ziel))
        if (nr >= KleinsteNummer && nr <= GroessteNummer) belegt[static_cast<std::size_t>(nr)] = 1;

    Versatzpruefung p = Nummernkonflikt(nummern, belegt, versatz);
    if (p.art != Versatzpruefung::Frei) {
        // A conflict implies at least one source number, so front() is valid.
        const int kleinste = nummern.front();
        // Ends once the smallest number itself would leave the range. For source numbers 5 and 20
        // and target numbers 5 and 120, offset 0 fails at 5 and 100 fails at 120, while 200 gives
        // 205 and 220 and is suggested.
        for (int v = 0; kleinste + v <= GroessteNummer; v += Vorschlagsschritt)
            if (Nummernkonflikt(nummern, belegt, v).art == Versatzpruefung::Frei) {
                p.vorschlag = v;
                break;
            }
        return p;
    }
    // Reached only with a free offset, so a number conflict is reported ahead of a size limit.
    return Umfangspruefung(quelle, ziel);
}

std::string Versatzmeldung(const Versatzpruefung& p, std::string_view ziel) {
    if (p.art == Versatzpruefung::ZuVieleVorgaben)
        return "Mehr als " + std::to_string(MaxDatumVorgaben) + " Datum-Vorgaben im Projekt " + std::string(ziel);
    if (p.art == Versatzpruefung::ZuVieleSaetze) {
        const std::string_view was = p.satzart == Versatzpruefung::Aktivitaeten ? "Aktivitäten"_cp
                                     : p.satzart == Versatzpruefung::Vorgaenger ? "Vorgänger"_cp
                                                                                : "Zusatztexte";
        return "Mehr als " + std::to_string(p.nummer) + " " + std::string(was) + " im Projekt " + std::string(ziel);
    }
    std::string text = Cp437Text("Aktivitäten-Nr. "_cp) + std::to_string(p.nummer);
    if (p.art == Versatzpruefung::Vergeben) text += " ist im Projekt " + std::string(ziel) + " schon vergeben";
    else if (p.art == Versatzpruefung::GroesserAls9999) text += Cp437Text(" ist größer als 9999"_cp);
    else text += " ist kleiner als 1";
    const std::string vorschlag =
        p.vorschlag >= 0 ? "; Vorschlag: " + std::to_string(p.vorschlag) : "; kein Versatz frei";
    if (text.size() + vorschlag.size() <= Meldungsbreite) text += vorschlag;
    return text;
}

Zusammenfassungsergebnis Zusammenfassen(Plandaten& pl, Zusammenfassungsseite& quelle, Zusammenfassungsseite& ziel,
                                        int versatz, Zusammenfassungsbilanz* bilanz) {
    struct Schliessen {
        Zusammenfassungsseite &q, &z;
        ~Schliessen() {
            q.arbeitsmittel.Verwerfen();  // read only: never written back
            z.arbeitsmittel.Verwerfen();  // written below with the plan files, or not at all
        }
    } schliessen{quelle, ziel};
    if (quelle.nummer == ziel.nummer || VersatzPruefen(quelle, ziel, versatz).art != Versatzpruefung::Frei)
        return Zusammenfassungsergebnis::Abgelehnt;
    // The target stays locked while it is written; one another planner has
    // open is not touched (his next save would undo the merge).
    Sperre zielsperre;
    std::string wer;
    const bool eigenes = ziel.nummer == pl.Projektnummer && pl.sperre.Gehalten();
    if (!eigenes && !SperreOhneFrageNehmen(zielsperre, Projektdateiname(pl, ziel.nummer, "LCK"), &wer)) {
        pl.meldungen->Meldung(1, "Projekt " + ziel.nummer + " wird bearbeitet von " + wer +
                                     Cp437Text(":\rdie Zusammenfassung ist nicht möglich."_cp));
        return Zusammenfassungsergebnis::Gesperrt;
    }

    Zusammenfassungsbilanz b;
    if (!ArbeitsmittelUebernehmen(quelle.arbeitsmittel, ziel.arbeitsmittel, versatz, b.arbeitsmittel))
        return Zusammenfassungsergebnis::FalscheArbeitsmittelNummer;
    const std::string aktivitaeten =
        ziel.aktivitaeten.saetze + Verschoben(quelle.aktivitaeten, AktivitaetSatzlaenge, {0}, versatz);
    const std::string vorgaenger =
        ziel.vorgaenger.saetze + Verschoben(quelle.vorgaenger, VorgaengerSatzlaenge, {0, 2}, versatz);
    const std::string vorgaben = ziel.vorgaben.saetze + Verschoben(quelle.vorgaben, VorgabeSatzlaenge, {0}, versatz);
    const std::string texte =
        ziel.zusatztexte.saetze + Verschoben(quelle.zusatztexte, ZusatztextSatzlaenge, {0}, versatz);
    std::vector<DateiMitInhalt> dateien{{ziel.aktivitaeten.name, aktivitaeten}, {ziel.vorgaenger.name, vorgaenger}};
    if (quelle.vorgaben.vorhanden) dateien.push_back({ziel.vorgaben.name, vorgaben});
    if (quelle.zusatztexte.vorhanden) dateien.push_back({ziel.zusatztexte.name, texte});
    const auto arbeitsmittel = ziel.arbeitsmittel.Aenderungen();
    for (const auto& [name, inhalt] : arbeitsmittel) dateien.push_back({name, inhalt});

    int fehler = 0;
    std::string name;
    std::vector<std::string> ersetzt;
    if (!DateienSchreibenSicher(dateien, &fehler, &name, &ersetzt)) {
        SchreibfehlerMelden(pl, ziel.nummer, name, fehler, ersetzt);
        return Zusammenfassungsergebnis::Schreibfehler;
    }
    b.aktivitaeten = static_cast<int>(Anzahl(quelle.aktivitaeten, AktivitaetSatzlaenge));
    b.vorgaenger = static_cast<int>(Anzahl(quelle.vorgaenger, VorgaengerSatzlaenge));
    b.vorgaben = static_cast<int>(Anzahl(quelle.vorgaben, VorgabeSatzlaenge));
    b.zusatztexte = static_cast<int>(Anzahl(quelle.zusatztexte, ZusatztextSatzlaenge));
    if (bilanz) *bilanz = b;
    pl.netz.ErfassungGeaendert = true;
    return Zusammenfassungsergebnis::Fertig;
}

}  // namespace vq
