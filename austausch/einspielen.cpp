/*
 * Checks a neutral plan and turns it into the files of a project. ProjektEinspielen takes the
 * lock, builds the network with NetzplanAufbauen, sets the master data, moves constraint dates to
 * working days and collects the resources. These steps work on pl and on the resource records in
 * memory, and the project's new contents are handed over together in one call at the end. A fault
 * therefore stops the import before that call, but pl may then be partly filled. Faults come back
 * through fehler with the place in the source file, while adjustments that do not stop the import
 * go to hinweise.
 */
#include "austausch/einspielen.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include "austausch/textpruefung.hpp"
#include "basis/kalenderdatei.hpp"
#include "basis/texte.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/erfassung.hpp"
#include "planer/kern/kalenderdateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/projektsperre.hpp"
#include "planer/kern/zyklus.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/sperre.hpp"

namespace vq {

namespace {

constexpr int ProjektbezeichnungLaenge = 30;

std::string Fehler(const Austauschaktivitaet& a, std::string_view grund) { return a.ort + ": " + std::string(grund); }

// An empty date passes, as it means no constraint. Other text must already have passed
// TagesnummerVonIso, because std::stoi needs the four digits. The range spans exactly one hundred
// years, so the two year digits that Arbeitstagdatum searches by tell its years apart.
bool DatumImBereich(const std::string& iso) {
    if (iso.empty()) return true;
    const int jahr = std::stoi(iso.substr(0, 4));
    return jahr >= 1950 && jahr <= 2049;
}

// The checks of one activity by itself; the activity as the plan keeps it.
bool AktivitaetPruefen(const Austauschaktivitaet& a, Aktivitaet& akt, Textzeilen& zeilen, std::string& fehler) {
    // The range checks come before the casts to int16_t below, which would otherwise cut off large
    // numbers silently.
    if (a.nr < KleinsteNummer || a.nr > GroessteNummer)
        return fehler = Fehler(a, "Aktivitäten-Nr. nur von 1 bis 9999"), false;
    if (a.dauer < 0 || a.dauer > GroessteNummer)
        return fehler = Fehler(a, "Dauer: eine ganze Zahl von 0 bis 9999 Arbeitstagen"), false;
    std::string name;
    if (!NachCp437(a.name, name))
        return fehler = Fehler(
                   a, "Bezeichnung: ein Steuerzeichen oder ein Zeichen, das dem PC-Zeichensatz (Codepage 437) fehlt"),
               false;
    // The length is measured after conversion, where a character is one byte; in UTF-8 an umlaut
    // would count twice.
    if (name.size() > BezeichnungLaenge) return fehler = Fehler(a, "Bezeichnung: höchstens 20 Zeichen"), false;
    // The count is checked before the loop, which uses the same index for zeilen.
    if (a.texte.size() > ZusatztextZeilen) return fehler = Fehler(a, "Zusatztext: höchstens 5 Zeilen"), false;
    for (std::size_t i = 0; i < a.texte.size(); ++i) {
        if (!NachCp437(a.texte[i], zeilen[i]))
            return fehler = Fehler(
                       a,
                       "Zusatztext: ein Steuerzeichen oder ein Zeichen, das dem PC-Zeichensatz (Codepage 437) fehlt"),
                   false;
        if (zeilen[i].size() > ZusatztextLaenge)
            return fehler = Fehler(a, "Zusatztext: höchstens 60 Zeichen je Zeile"), false;
    }
    for (const std::string* d : {&a.frueh, &a.spaet}) {
        // Form first, range second: DatumImBereich relies on a well-formed date.
        if (!d->empty() && !TagesnummerVonIso(*d)) return fehler = Fehler(a, "Datum falsch: " + *d), false;
        if (!DatumImBereich(*d)) return fehler = Fehler(a, "Datum außerhalb 1950 bis 2049: " + *d), false;
    }
    akt = NeueAktivitaet(static_cast<std::int16_t>(a.nr), name, static_cast<std::int16_t>(a.dauer));
    // Bit 1 marks an earliest start and bit 2 a latest end, so an activity with both has 3 and one
    // with neither has 0.
    akt.VorgabeArt = static_cast<std::uint8_t>((a.frueh.empty() ? 0 : 1) | (a.spaet.empty() ? 0 : 2));
    return true;
}

// Some activity on a cycle of the links, or -1 (Kahn's order over all
// links, the successors in one compressed array). Every link names
// activities of the plan.
int ZyklusAktivitaet(const Netzplan& n) {
    const std::size_t anzahl = n.Aktivitaeten.size();
    // A table over the whole range of int16_t gives the position of a number without searching:
    // -32768 lands on 0 and 32767 on 65535.
    std::vector<int> position(std::size_t{1} << 16, -1);  // by Nr + 32768
    const auto platz = [&](std::int16_t nr) -> int& { return position[static_cast<std::size_t>(nr + 32768)]; };
    for (std::size_t i = 0; i < anzahl; ++i) platz(n.Aktivitaeten[i].Nr) = static_cast<int>(i);
    // offen counts the unfinished predecessors of an activity. beginn has two extra places, so
    // counting, summing and filling can share it without a copy.
    std::vector<int> offen(anzahl, 0), beginn(anzahl + 2, 0), nachfolger(n.Vorgaengerliste.size());
    for (const Vorgaenger& v : n.Vorgaengerliste) {
        ++beginn[static_cast<std::size_t>(platz(v.VorgaengerNr)) + 2];
        ++offen[static_cast<std::size_t>(platz(v.AktivitaetNr))];
    }
    // After this sum beginn[p + 1] is where the successors of p start, and filling moves it on to
    // their end. With 2, 0 and 1 successors the array goes from 0,0,2,2,3 to 0,2,2,3,3, so the
    // successors of p then lie from beginn[p] up to before beginn[p + 1].
    for (std::size_t i = 2; i < anzahl + 2; ++i) beginn[i] += beginn[i - 1];
    for (const Vorgaenger& v : n.Vorgaengerliste)
        nachfolger[static_cast<std::size_t>(beginn[static_cast<std::size_t>(platz(v.VorgaengerNr)) + 1]++)] =
            platz(v.AktivitaetNr);
    // Activities without open predecessors. The list is used as a stack, since the order of
    // removal does not matter for finding a cycle.
    std::vector<int> bereit;
    for (std::size_t i = 0; i < anzahl; ++i)
        if (offen[i] == 0) bereit.push_back(static_cast<int>(i));
    while (!bereit.empty()) {
        const auto i = static_cast<std::size_t>(bereit.back());
        bereit.pop_back();
        for (int j = beginn[i]; j < beginn[i + 1]; ++j) {
            const int k = nachfolger[static_cast<std::size_t>(j)];
            // A link given twice was counted twice in offen and also stands twice in nachfolger,
            // so the count still reaches 0.
            if (--offen[static_cast<std::size_t>(k)] == 0) bereit.push_back(k);
        }
    }
    // What still has open predecessors lies on a cycle or behind one; NetzplanAufbauen sorts out
    // which.
    for (std::size_t i = 0; i < anzahl; ++i)
        if (offen[i] > 0) return static_cast<int>(i);
    return -1;
}

// The working day on or after (art 1) or on or before (else) a Speicherdatum;
// "" when the loaded period has none there.
std::string Arbeitstagdatum(const Plandaten& pl, const std::string& speicherdatum, int art) {
    // "20240315" gives the short year 24 and 315 for month and day.
    const int kurzjahr = std::stoi(speicherdatum.substr(2, 2)), monatTag = std::stoi(speicherdatum.substr(4, 4));
    int k = pl.tage.KalendertagSuchen(kurzjahr, monatTag);
    if (k == 0) return "";
    // The bounds are tested before the day is read, as the walk may leave the table at either end.
    // From a Saturday between two ordinary weeks, art 1 goes on to Monday and art 2 back to
    // Friday.
    while (k >= 1 && k <= pl.tage.AnzahlKalendertage() && pl.tage.Kalendertag(k).Tag.TageArt != 0)
        k += art == 1 ? 1 : -1;
    if (k < 1 || k > pl.tage.AnzahlKalendertage()) return "";
    const Tageseintrag& t = pl.tage.Kalendertag(k);
    char text[16];
    // Turns the day found back into the stored form, with the year restored to four digits and
    // zeros in front of the month.
    std::snprintf(text, sizeof text, "%04d%04d", KalenderjahrAusZiffern(t.Kurzjahr) % 10000, t.Tag.Datum % 10000);
    return text;
}

// Moves constraint dates that are no working day as the activity dialog does.
bool VorgabenAufArbeitstage(Plandaten& pl, const std::map<int, std::string>& orte, std::vector<std::string>& hinweise,
                            std::string& fehler) {
    for (DatumVorgabe& v : pl.netz.DatumVorgaben) {
        for (int art : {1, 2}) {
            std::string& datum = art == 1 ? v.FruehAnfang : v.SpaetEnde;
            // A result above 0 means the date already is a working day, so it stays without a
            // note.
            if (datum.empty() || ArbeitstagStill(pl.tage, datum) > 0) continue;
            // at() relies on an entry for the number of each constraint; ProjektEinspielen fills
            // the map from the same plan that the constraints were built from.
            const std::string ort = orte.at(v.AktivitaetNr) + ": ";
            const std::string neu = Arbeitstagdatum(pl, datum, art);
            if (neu.empty()) {
                fehler = ort + "Kein Arbeitstag im Bearbeitungszeitraum: " + DatumAnzeige(datum);
                return false;
            }
            hinweise.push_back(ort + "Datum " + DatumAnzeige(datum) + " kein Arbeitstag, " +
                               (art == 1 ? "nächster Arbeitstag angenommen" : "vorhergehender Arbeitstag angenommen"));
            datum = neu;
        }
    }
    return true;
}

// The calendar of the project's years; without it the dates stay unchecked.
bool KalenderPruefen(Plandaten& pl, const std::map<int, std::string>& orte, std::vector<std::string>& hinweise,
                     std::string& fehler) {
    // Without constraints there is no date to move, so the import does not need a calendar at all.
    if (pl.netz.DatumVorgaben.empty()) return true;
    KalendervorschlagSetzen(pl);
    KalenderverzeichnisBestimmen(pl);
    KalenderTabellenAnlegen(pl);
    std::string problem, grund;
    if (KalenderjahreLesen(pl, std::stoi(pl.VonJahrVorschlag), pl.BisJahrVorschlag, problem, grund) !=
        Jahrladen::Fertig) {
        // An unreadable calendar is a note and no fault: the import goes on with the dates as
        // given.
        hinweise.push_back("Kalender-Datei " + Cp437ZuUtf8(NativerPfad(problem)) +
                           " nicht lesbar: die Datumsvorgaben sind nicht auf Arbeitstage geprüft");
        return true;
    }
    return VorgabenAufArbeitstage(pl, orte, hinweise, fehler);
}

bool StammSetzen(Plandaten& pl, const Austauschplan& plan, bool vorhanden, std::string_view heute) {
    // Master data that can be read is kept when a project is replaced, including its title; the
    // title of the plan is used just for a new project or when reading fails.
    if (!vorhanden || !StammdatenLesen(pl)) {
        pl.stamm = Projektstamm{};
        std::string name;
        // A title that does not fit the character set or is blank gives way to a made-up one, for
        // example "Import 123" for project 123.
        if (!NachCp437(plan.bezeichnung, name) || OhneEndLeerzeichen(name).empty()) name = "Import " + pl.Projektnummer;
        pl.stamm.Projektbezeichnung = name.substr(0, ProjektbezeichnungLaenge);
        pl.stamm.Land = pl.StandardLand.substr(0, 3);
        pl.stamm.Erstellungsdatum = std::string(heute);
    }
    KalendervorschlagSetzen(pl);
    const std::string jahr(heute.substr(0, 4));
    // The years are set anew for kept master data too, as the imported constraints may lie in
    // others. Without a proposal the current year from heute serves for both.
    pl.stamm.VonJahr = pl.VonJahrVorschlag.empty() ? jahr : pl.VonJahrVorschlag;
    pl.stamm.BisJahr = pl.BisJahrVorschlag.empty() ? jahr : pl.BisJahrVorschlag;
    return true;
}

bool ArbeitsmittelAufbauen(Plandaten& pl, const Austauschplan& plan, Arbeitsmitteldateien& d, std::string& fehler) {
    if (!ArbeitsmittelDateienOeffnen(pl, pl.Projektnummer, d)) {
        fehler = "die Arbeitsmittel-Dateien des Projekts sind nicht lesbar";
        return false;
    }
    // The resources are replaced as a whole: the records are emptied first, then both indexes are
    // brought in line with them before new ones are stored.
    d.saetze.Leeren();
    d.nummern.Nachfuehren(d.saetze, Arbeitsmitteldateien::NummerOffset);
    d.texte.Nachfuehren(d.saetze, Arbeitsmitteldateien::TextOffset);
    for (const Austauschaktivitaet& a : plan.aktivitaeten) {
        for (const std::string& m : a.arbeitsmittel) {
            std::string name;
            if (!NachCp437(m, name))
                return fehler = Fehler(a,
                                       "Arbeitsmittel: ein Steuerzeichen oder ein Zeichen, das dem PC-Zeichensatz "
                                       "(Codepage 437) fehlt"),
                       false;
            // Skips blank names, such as the empty part that a trailing comma leaves in a CSV
            // field.
            if (OhneEndLeerzeichen(name).empty()) continue;
            if (name.size() > ArbeitsmittelNameLaenge)
                return fehler = Fehler(a, "Arbeitsmittel: höchstens 15 Zeichen: " + m), false;
            ArbeitsmittelSpeichern(d, ArbeitsmittelSatz(static_cast<std::int16_t>(a.nr), name));
        }
    }
    return true;
}

}  // namespace

// Works in two passes, activities first and links second, so a predecessor may stand further down
// in the source than the activity that names it. The old network is deleted at the start, so after
// false n holds an incomplete one that must not be saved.
bool NetzplanAufbauen(Plandaten& pl, const Austauschplan& plan, std::string& fehler) {
    Netzplan& n = pl.netz;
    NetzplanLoeschen(n);
    std::map<int, int> position;  // number -> index in plan.aktivitaeten
    std::vector<Textzeilen> texte(plan.aktivitaeten.size());
    int vorgaben = 0;
    for (std::size_t i = 0; i < plan.aktivitaeten.size(); ++i) {
        const Austauschaktivitaet& a = plan.aktivitaeten[i];
        Aktivitaet akt;
        if (!AktivitaetPruefen(a, akt, texte[i], fehler)) return false;
        // emplace leaves an existing entry alone and returns it, so the message can name the place
        // of the first activity with this number as well.
        if (const auto [it, neu] = position.emplace(a.nr, static_cast<int>(i)); !neu)
            return fehler = Fehler(a, "Aktivitäten-Nr. " + std::to_string(a.nr) + " gibt es schon (" +
                                          plan.aktivitaeten[static_cast<std::size_t>(it->second)].ort + ")"),
                   false;
        // Counts activities, not dates: one with both an earliest start and a latest end counts
        // once.
        if (akt.VorgabeArt && ++vorgaben > MaxDatumVorgaben)
            return fehler = Fehler(a, "Datum-Vorgaben können nur zu max. 70 Aktivitäten erfaßt werden!"), false;
        n.Aktivitaeten.push_back(akt);
        if (akt.VorgabeArt)
            n.DatumVorgaben.push_back({akt.Nr, SpeicherdatumVonIso(a.frueh), SpeicherdatumVonIso(a.spaet)});
    }
    for (const Austauschaktivitaet& a : plan.aktivitaeten) {
        for (int v : a.vorgaenger) {
            if (v == a.nr) return fehler = Fehler(a, "die eigene Nummer ist kein Vorgänger"), false;
            // This check also protects ZyklusAktivitaet, whose table gives -1 for an unknown
            // number and would lead to a wrong index.
            if (!position.count(v))
                return fehler = Fehler(a, "Vorgänger " + std::to_string(v) + " gibt es nicht"), false;
            VorgaengerAnhaengen(n, static_cast<std::int16_t>(v), static_cast<std::int16_t>(a.nr));
        }
    }
    AktivitaetenVerketten(n);
    // The cheap test over the whole network runs first; the search for the chain to be shown is
    // started only when there is a cycle.
    if (const int z = ZyklusAktivitaet(n); z >= 0) {
        const std::int16_t nr = n.Aktivitaeten[static_cast<std::size_t>(z)].Nr;
        const std::vector<std::int16_t> vor = VorgaengerVon(n, nr);
        std::vector<std::int16_t> kette = ZyklusSuchen(n, nr, vor);
        // The activity found may only lead into a cycle: take one on it.
        for (std::size_t i = 0; kette.empty() && i < n.Aktivitaeten.size(); ++i) {
            const std::int16_t k = n.Aktivitaeten[i].Nr;
            kette = ZyklusSuchen(n, k, VorgaengerVon(n, k));
        }
        // The message is placed at the first activity of the chain, or at the one found first if
        // no chain came out.
        const auto& ort = plan.aktivitaeten[static_cast<std::size_t>(position.at(kette.empty() ? nr : kette.front()))];
        return fehler = Fehler(ort, Cp437ZuUtf8(ZyklusText(kette))), false;
    }
    // Texts were collected by plan index, so they are fetched through the number; the order of the
    // network's activities need not match that of the plan.
    for (const Aktivitaet& a : n.Aktivitaeten)
        ZusatztextSetzen(n, a.Nr, texte[static_cast<std::size_t>(position.at(a.Nr))]);
    // No schedule is calculated here. While this mark is set, AustauschplanVon leaves the schedule
    // out.
    n.NeuBerechnen = true;
    return true;
}

bool ProjektEinspielen(Plandaten& pl, const Austauschplan& plan, bool ersetzen, std::string_view heute,
                       std::vector<std::string>& hinweise, std::string& fehler) {
    // Comes first because the steps below use the file names held in pl.
    ProjektdateinamenSetzen(pl);
    // Never into a project a planner has open: his next save would undo it.
    Sperre sperre;
    std::string wer;
    // The lock object lives until the function returns, so the lock spans the checks as well as
    // the writing.
    if (!SperreOhneFrageNehmen(sperre, Sperrdateiname(pl), &wer)) {
        fehler = "Projekt " + pl.Projektnummer + " wird bearbeitet von " + wer + "; nichts eingespielt";
        return false;
    }
    // Has to come before the test for an existing project, so that the test sees the files as this
    // step leaves them.
    UnterbrocheneSicherungenBeenden(pl.Aktivitaetendatei);
    // The file of activities alone is enough to count as a project, so remains without the rest
    // are not overwritten without --ersetzen.
    const bool vorhanden = ProjektVorhanden(pl) || DateiExistiert(pl.Aktivitaetendatei);
    if (vorhanden && !ersetzen) {
        fehler = "Projekt " + pl.Projektnummer + " gibt es schon (--ersetzen ersetzt es)";
        return false;
    }
    if (!NetzplanAufbauen(pl, plan, fehler)) return false;
    std::map<int, std::string> orte;
    // Keeps the source place by number, because the constraints in pl carry just the activity
    // number.
    for (const Austauschaktivitaet& a : plan.aktivitaeten) orte[a.nr] = a.ort;
    // The return value needs no check, as StammSetzen has no path that fails.
    StammSetzen(pl, plan, vorhanden, heute);
    if (!KalenderPruefen(pl, orte, hinweise, fehler)) return false;
    Arbeitsmitteldateien arbeitsmittel;
    if (!ArbeitsmittelAufbauen(pl, plan, arbeitsmittel, fehler)) return false;

    const Netzplan& n = pl.netz;
    const std::string knt = AktivitaetenBytes(n.Aktivitaeten), zgr = VorgaengerBytes(n.Vorgaengerliste),
                      fix = VorgabenBytes(n.DatumVorgaben), zus = ZusatztexteBytes(n.Zusatztexte),
                      stamm = StammBytes(pl.stamm);
    std::vector<DateiMitInhalt> dateien{{pl.Aktivitaetendatei, knt},
                                        {pl.Vorgaengerdatei, zgr},
                                        {pl.Vorgabendatei, fix},
                                        {Projektstammdateiname(pl), stamm}};
    // Texts and resources only where there are some, or were before.
    if (!zus.empty() || DateiExistiert(pl.Zusatztextdatei)) dateien.push_back({pl.Zusatztextdatei, zus});
    const auto aenderungen = arbeitsmittel.Aenderungen();
    // The same rule for resources: a project without any gets no such files, but existing ones are
    // overwritten so that old entries disappear.
    const bool mitArbeitsmitteln = arbeitsmittel.saetze.Belegte() > 0 || DateiExistiert(arbeitsmittel.saetze.Name());
    for (const auto& [name, inhalt] : aenderungen)
        if (mitArbeitsmitteln) dateien.push_back({name, inhalt});
    int code = 0;
    std::string name;
    // The files go out in one call and not one by one, because activities, links and constraints
    // refer to each other by number and a mixture of old and new would not fit together.
    if (!DateienSchreibenSicher(dateien, &code, &name)) {
        fehler = "Datei " + Cp437ZuUtf8(NativerPfad(name)) +
                 " konnte nicht geschrieben werden: " + Cp437ZuUtf8(FehlerText(code)) +
                 "; das Projekt bleibt, wie es war";
        return false;
    }
    // The pending resource changes were just written along with the other files, so they are
    // dropped here and not kept as still to be saved.
    arbeitsmittel.Verwerfen();
    return true;
}

}  // namespace vq
