/*
 * Moves a project between its files and the plan held in Plandaten. ProjektLaden leads the way in:
 * it sets the file names, takes or drops the lock, reads the four plan files as one consistent
 * set, then the master data, and derives the calendar proposal from both. On the way out
 * ProjektSchreiben encodes the changed parts and hands them to ProjektdateienSchreiben, which
 * writes them together and reports failures. DatenGeaendert decides whether the plan is written,
 * and geladeneStaende keeps the file states belonging to the loaded plan. File names must be set
 * before reading or writing, and saving must come before ProjektFreigeben, which discards the
 * model.
 */
#include "planer/kern/projektdateien.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "basis/binaerfelder.hpp"
#include "basis/kalenderdatei.hpp"
#include "basis/texte.hpp"
#include "basis/zielverzeichnis.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/projektsperre.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/plattform.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

// --- reading ----------------------------------------------------------------------

enum class Lesen { Fehlt, Gelesen, Fehler };

// Far above the 75 bytes of a master record, so a file of the wrong length can still be read,
// reported and used by StammdatenLesen.
constexpr std::size_t StammHoechstgroesse = 4096;

}  // namespace

void LesefehlerMelden(Plandaten& pl, const std::string& name, int fehler) {
    pl.meldungen->Meldung(1, "Datei " + NativerPfad(name) + "\rkann nicht gelesen werden:\r" + FehlerText(fehler));
}

namespace {

// Reads a file of fixed-size records: its whole records, with a notice when
// bytes of an incomplete record remain.
Lesen SaetzeLesen(Plandaten& pl, const std::string& name, std::size_t laenge, std::size_t hoechstens,
                  std::vector<std::string_view>& saetze, std::string& inhalt) {
    saetze.clear();
    // Fehlt is no failure: callers take it as an empty part of the plan. The function returns here
    // without touching inhalt, which then still holds whatever the caller last read into it.
    if (!DateiExistiert(name) && !VerzeichnisExistiert(name)) return Lesen::Fehlt;  // anything else there is read
    int fehler = 0;
    // The limit is in bytes, for activities 9999 * 26 = 259974.
    if (!DateiLesen(name, inhalt, &fehler, hoechstens * laenge)) {
        LesefehlerMelden(pl, name, fehler);
        return Lesen::Fehler;
    }
    const std::size_t ganze = inhalt.size() / laenge;
    saetze.reserve(ganze);
    // The records are views into inhalt, not copies, so they are valid only until that buffer is
    // changed or read into again.
    for (std::size_t i = 0; i < ganze; ++i) saetze.push_back(std::string_view(inhalt).substr(i * laenge, laenge));
    // An incomplete tail is reported but does not fail the read: 60 bytes at 26 a record give two
    // records and leave 8 bytes unused.
    if (inhalt.size() % laenge != 0)
        pl.meldungen->Meldung(
            1, "Datei " + NativerPfad(name) + std::string("\rendet mit einem unvollständigen Datensatz;"_cp) +
                   "\rgelesen: " + std::to_string(ganze) + std::string(" vollständige Datensätze."_cp));
    return Lesen::Gelesen;
}

// Later activities with a number already in use get the next free numbers
// above the highest (from below when the 16-bit range is used up).
void DoppelteNummernErsetzen(Plandaten& pl) {
    // Only the activities are renumbered. A link, constraint or text that names the shared number
    // therefore belongs afterwards to the first activity with it, which keeps its number.
    auto& akt = pl.netz.Aktivitaeten;
    constexpr int basis = 32768;  // numbers -32768..32767 as indexes 0..65535
    std::vector<char> belegt(65536, 0);
    std::vector<std::size_t> doppelte;
    int hoechste = std::numeric_limits<std::int16_t>::min();
    for (std::size_t i = 0; i < akt.size(); ++i) {
        hoechste = std::max<int>(hoechste, akt[i].Nr);
        char& b = belegt[static_cast<std::size_t>(akt[i].Nr + basis)];
        if (b) doppelte.push_back(i);
        b = 1;
    }
    if (doppelte.empty()) return;
    // With the numbers 5, 7, 5 the highest is 7 and the third activity becomes 8. If 32767 is
    // taken, nothing above is left and the search goes upwards from 1, so zero and negative
    // numbers are not handed out.
    int naechste = hoechste + 1, vonUnten = 1;
    std::string liste;
    int aufgefuehrt = 0;
    for (std::size_t i : doppelte) {
        int neu = 0;
        if (naechste <= std::numeric_limits<std::int16_t>::max()) {
            neu = naechste++;
        } else {
            // Numbers given out are marked in belegt as well, so the next duplicate moves past
            // them.
            while (vonUnten <= std::numeric_limits<std::int16_t>::max() &&
                   belegt[static_cast<std::size_t>(vonUnten + basis)])
                ++vonUnten;
            if (vonUnten > std::numeric_limits<std::int16_t>::max()) break;  // no number left: keep the duplicate
            neu = vonUnten;
        }
        belegt[static_cast<std::size_t>(neu + basis)] = 1;
        // The notice lists at most twelve changes, four to a row, while aufgefuehrt goes on
        // counting: 15 replacements show 12 and "und 3 weitere".
        if (aufgefuehrt < 12) {
            liste += (aufgefuehrt % 4 == 0 ? "\r" : ", ") + std::to_string(akt[i].Nr) + " -> " + std::to_string(neu);
        }
        ++aufgefuehrt;
        akt[i].Nr = static_cast<std::int16_t>(neu);
    }
    if (aufgefuehrt > 12) liste += "\rund " + std::to_string(aufgefuehrt - 12) + " weitere";
    pl.meldungen->Meldung(1, std::string("Doppelte Aktivitäten-Nummern neu vergeben:"_cp) + liste);
    pl.netz.DatenGeaendert = true;
}

// What a failed write says of the files it meant to replace: only files
// that exist are kept, so a first save speaks of none.
std::string BisherigeDateien(const std::vector<std::string>& namen) {
    // Looks at the disk at the moment of reporting, so the singular or plural wording follows the
    // files that really exist.
    const auto vorhanden =
        std::count_if(namen.begin(), namen.end(), [](const std::string& n) { return DateiExistiert(n); });
    if (vorhanden == 0) return "";
    return vorhanden > 1 ? "\rDie bisherigen Dateien bleiben erhalten." : "\rDie bisherige Datei bleibt erhalten.";
}

std::string NurName(const std::string& name) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    const std::string pfad = NativerPfad(name);
    return pfad.substr(pfad.rfind('/') + 1);
}

// What is on disk after a failed save: the old files, put back where some
// were replaced already; should that fail too, which ones are new.
std::string Stand(const std::vector<std::string>& namen, const std::vector<std::string>& ersetzt) {
    // Every text that is not empty starts with "\r", because it is appended to a notice;
    // NotkopieMelden relies on this when it cuts off the first character.
    if (ersetzt.empty()) return BisherigeDateien(namen);
    std::string neu;
    for (const std::string& n : ersetzt) neu += (neu.empty() ? "" : ", ") + NurName(n);
    return "\rSchon neu geschrieben: " + neu + std::string(";\rdie übrigen sind die bisherigen."_cp);
}

void SchreibfehlerMelden(Plandaten& pl, const std::string& name, int fehler, const std::vector<std::string>& namen,
                         const std::vector<std::string>& ersetzt = {}) {
    pl.meldungen->Meldung(1, "Datei " + NativerPfad(name) + "\rkonnte nicht geschrieben werden:\r" +
                                 FehlerText(fehler) + Stand(namen, ersetzt));
}

// An end request leaves nobody to try again: the new contents go to a copy
// in the home or temporary directory, and standard error says so.
void NotkopieMelden(const std::vector<DateiMitInhalt>& dateien, const std::string& name, int fehler,
                    const std::string& stand) {
    // A save asked for while the end came, and the end's own: one copy.
    static std::string letzteKopie;
    std::string diese;
    // Name, size and contents together identify a set. The size keeps the borders between files
    // unambiguous even when contents include zero bytes.
    for (const DateiMitInhalt& d : dateien)
        diese += d.name + '\0' + std::to_string(d.inhalt.size()) + '\0' + std::string(d.inhalt);
    // Both conditions are needed: the same contents are skipped only once an end error has been
    // reported, and changed contents get a copy of their own.
    if (EndfehlerGemeldet() && diese == letzteKopie) return;
    letzteKopie = diese;
    std::vector<DateiMitInhalt> kopien;
    // Only the last part of each path is kept, since the copies go to a different directory from
    // the originals.
    for (const DateiMitInhalt& d : dateien) kopien.push_back({NurName(d.name), d.inhalt});
    const std::string ort = NotkopieSchreiben(kopien);
    // Drops the leading "\r" of the state text and turns the remaining ones into spaces, as this
    // text goes to standard error and not into a notice box.
    std::string zeilen = stand.empty() ? std::string() : Cp437ZuUtf8(stand.substr(1)) + "\n";
    std::replace(zeilen.begin(), zeilen.end(), '\r', ' ');
    std::string text = "vq-plan: Beim Beenden konnte das Projekt nicht gesichert werden.\n" +
                       Cp437ZuUtf8(NativerPfad(name) + ": " + FehlerText(fehler)) + "\n" + zeilen;
    // An empty place means that the copy failed too.
    text += ort.empty() ? std::string("Auch eine Kopie ließ sich nicht anlegen; die Änderungen sind verloren.\n")
                        : "Eine Kopie der Änderungen liegt in " + ort + "\n";
    EndfehlerMelden(text);
}

}  // namespace

bool ProjektdateienSchreiben(Plandaten& pl, const std::vector<DateiMitInhalt>& dateien) {
    const Melder melden = [&pl](int art, std::string_view text) { return pl.meldungen->Meldung(art, text); };
    // All directories are checked before the first write, so declining to create one leaves every
    // file of the set as it was.
    for (const DateiMitInhalt& d : dateien) {
        if (ZielverzeichnisBereit(melden, d.name)) continue;
        // At an end nobody answers again: the changes go to a copy.
        if (EndeAngefordert())
            NotkopieMelden(dateien, d.name, ENOENT, "\r" + VerzeichnisFehltText(FehlendesVerzeichnis(d.name)));
        return false;
    }
    int fehler = 0;
    std::string name;
    std::vector<std::string> ersetzt;
    // On failure this fills in the error, the file concerned and the files that already have new
    // contents; Stand words its message from that last list.
    if (DateienSchreibenSicher(dateien, &fehler, &name, &ersetzt)) return true;
    std::vector<std::string> namen;
    for (const DateiMitInhalt& d : dateien) namen.push_back(d.name);
    SchreibfehlerMelden(pl, name, fehler, namen, ersetzt);
    // The copy comes in addition to the notice and only on an end request; otherwise the caller
    // still has its changes in memory and can save again.
    if (EndeAngefordert()) NotkopieMelden(dateien, name, fehler, Stand(namen, ersetzt));
    return false;
}

namespace {

bool Schreiben(Plandaten& pl, const std::string& name, std::string_view inhalt) {
    return ProjektdateienSchreiben(pl, {{name, inhalt}});
}

// A four-digit year the calendar dialog accepts as a proposal.
bool JahrText(std::string_view s) {
    // The digit test comes before std::stoi, which would throw on text without a number; four
    // digits also always fit an int.
    return s.size() == 4 && NurZiffern(s) && KalenderjahrErlaubt(std::stoi(std::string(s)));
}

// Widens the range von..bis to include jahr. Comparing as text is correct because JahrText admits
// only four digits: 2024..2025 with 2023 becomes 2023..2025. A bound that is empty or not a
// permitted year is simply replaced by jahr.
void JahrEinschliessen(std::string& von, std::string& bis, const std::string& jahr) {
    if (!JahrText(jahr)) return;
    if (!JahrText(von) || jahr < von) von = jahr;
    if (!JahrText(bis) || jahr > bis) bis = jahr;
}

}  // namespace

std::vector<std::string> Plandateien(const Plandaten& pl) {
    return {pl.Aktivitaetendatei, pl.Vorgaengerdatei, pl.Vorgabendatei, pl.Zusatztextdatei};
}

namespace {

// The states come in the order of the names, so two results can be compared only if they were made
// from the same list.
std::vector<Dateistand> Dateistaende(const std::vector<std::string>& namen) {
    std::vector<Dateistand> v;
    for (const std::string& n : namen) v.push_back(DateistandVon(n));
    return v;
}

bool PlandateienEinmalLesen(Plandaten& pl);

}  // namespace

bool ProjektdateienLesen(Plandaten& pl) {
    // The four files are one save's set: read again when a save (of this or
    // another planner) replaced one of them while they were read.
    constexpr int Versuche = 200;
    // 200 attempts with 199 pauses of 5 ms wait about one second before giving up, not counting
    // the reading itself.
    constexpr auto Pause = std::chrono::milliseconds(5);
    const std::vector<std::string> namen = Plandateien(pl);
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        if (versuch > 0) std::this_thread::sleep_for(Pause);
        // Reading during a save would be wasted work; the skipped pass still counts as an attempt,
        // so the loop always ends.
        if (SicherungImGange(namen)) continue;
        const std::vector<Dateistand> vorher = Dateistaende(namen);
        // A file that cannot be read ends the loop at once, as its notice has been shown and each
        // repetition would show it again.
        if (!PlandateienEinmalLesen(pl)) return false;
        // Both tests are needed: the first finds a save still running, the second one that began
        // and ended during the read. Only then do the four files surely belong together.
        if (!SicherungImGange(namen) && Dateistaende(namen) == vorher) {
            pl.geladeneStaende = vorher;
            return true;
        }
    }
    // The last attempt may have left a mixture of two saves in the model, and replaced duplicate
    // numbers may have set DatenGeaendert; neither may remain.
    NetzplanLoeschen(pl.netz);
    pl.netz.DatenGeaendert = false;
    pl.meldungen->Meldung(
        1, "Projekt " + pl.Projektnummer + " wird gerade gespeichert.\rBitte gleich noch einmal versuchen.");
    return false;
}

namespace {

// Files an interrupted save left new, whose old state cannot be put back
// yet: the user learns which file is of which save.
void MischungMelden(Plandaten& pl, const std::vector<std::string>& neu) {
    if (neu.empty()) return;
    std::string namen;
    for (const std::string& n : neu) namen += (namen.empty() ? "" : ", ") + n;
    pl.meldungen->Meldung(1, "Eine Sicherung von Projekt " + pl.Projektnummer +
                                 " wurde nicht abgeschlossen.\rNoch von ihr: " + namen +
                                 Cp437Text(";\rdie übrigen von der vorigen."_cp));
}

bool PlandateienEinmalLesen(Plandaten& pl) {
    Netzplan& n = pl.netz;
    auto leeren = [&n] {
        NetzplanLoeschen(n);
        n.DatenGeaendert = false;
    };
    // ProjektdateienLesen may call this repeatedly and records are appended below, so each pass
    // has to start from an empty model.
    leeren();
    // A save killed between its renames is finished first: never half a plan.
    MischungMelden(pl, UnterbrocheneSicherungenBeenden(pl.Aktivitaetendatei));
    // Both are reused for all four files. Each file's records must be decoded before the next
    // SaetzeLesen, which overwrites the buffer they point into.
    std::vector<std::string_view> saetze;
    std::string inhalt;

    // The model is still empty here, so this failure needs no clearing, unlike those below.
    if (SaetzeLesen(pl, pl.Aktivitaetendatei, AktivitaetSatzlaenge, HoechstensAktivitaeten, saetze, inhalt) ==
        Lesen::Fehler)
        return false;
    n.Aktivitaeten.reserve(saetze.size());
    for (auto s : saetze) n.Aktivitaeten.push_back(AktivitaetAusSatz(s));
    // Runs before AktivitaetenVerketten sorts the list, so the first activity in file order is the
    // one that keeps a shared number.
    DoppelteNummernErsetzen(pl);

    // From here on part of the plan is in memory, and a failure must empty it again so that no
    // incomplete plan can be worked on or saved.
    if (SaetzeLesen(pl, pl.Vorgaengerdatei, VorgaengerSatzlaenge, HoechstensVorgaenger, saetze, inhalt) ==
        Lesen::Fehler)
        return leeren(), false;
    n.Vorgaengerliste.reserve(saetze.size());
    for (auto s : saetze) n.Vorgaengerliste.push_back(VorgaengerAusSatz(s));

    if (SaetzeLesen(pl, pl.Vorgabendatei, VorgabeSatzlaenge, HoechstensVorgaben, saetze, inhalt) == Lesen::Fehler)
        return leeren(), false;
    n.DatumVorgaben.reserve(saetze.size());
    for (auto s : saetze) n.DatumVorgaben.push_back(VorgabeAusSatz(s));

    const Lesen texte =
        SaetzeLesen(pl, pl.Zusatztextdatei, ZusatztextSatzlaenge, HoechstensZusatztexte, saetze, inhalt);
    if (texte == Lesen::Fehler) return leeren(), false;
    // Only after Gelesen does inhalt hold the texts. With a missing file it still holds the bytes
    // of the constraints file, which would be decoded as texts.
    if (texte == Lesen::Gelesen) n.Zusatztexte = ZusatztexteAusBytes(inhalt);

    AktivitaetenVerketten(n);  // number order, constraints in number order, schedule order
    // The files hold no calculated dates, so the loaded plan is marked as still to be calculated.
    n.NeuBerechnen = true;
    n.BerechnungMoeglich = false;
    return true;
}

}  // namespace

bool ProjektSchreiben(Plandaten& pl) {
    Netzplan& n = pl.netz;
    // The plan files and the resource files name the same activities: they
    // are replaced together or not at all.
    const bool plan = pl.projekt.Geladen() && n.DatenGeaendert;
    const std::string aktivitaeten = plan ? AktivitaetenBytes(n.Aktivitaeten) : std::string();
    const std::string vorgaenger = plan ? VorgaengerBytes(n.Vorgaengerliste) : std::string();
    const std::string vorgaben = plan ? VorgabenBytes(n.DatumVorgaben) : std::string();
    const std::string zusatztexte = plan ? ZusatztexteBytes(n.Zusatztexte) : std::string();
    std::vector<DateiMitInhalt> dateien;
    if (plan)
        dateien = {{pl.Aktivitaetendatei, aktivitaeten},
                   {pl.Vorgaengerdatei, vorgaenger},
                   {pl.Vorgabendatei, vorgaben},
                   {pl.Zusatztextdatei, zusatztexte}};
    const auto arbeitsmittel = pl.arbeitsmittel.Aenderungen();
    // Resource files and renumbered backups are written even if the plan itself is unchanged; they
    // join the same set.
    for (const auto& [name, inhalt] : arbeitsmittel) dateien.push_back({name, inhalt});
    for (const auto& [name, inhalt] : pl.umnumerierteSicherungen) dateien.push_back({name, inhalt});
    if (!dateien.empty()) {
        // Success is reported although nothing was written, so that a project opened only for
        // reading can be closed or changed without an error.
        if (NurLesenGemeldet(pl)) {  // looked at only: its changes are not kept
            pl.arbeitsmittel.Verwerfen();
            pl.umnumerierteSicherungen.clear();
            n.DatenGeaendert = false;
            return true;
        }
        // Asked only when plan files are about to be replaced. A refusal leaves all changes and
        // flags in place, so the save can be repeated.
        if (plan && !UeberschreibenErlaubt(pl)) {
            pl.meldungen->Meldung(1, "Projekt " + pl.Projektnummer + " wurde nicht gespeichert.");
            return false;
        }
        if (!ProjektdateienSchreiben(pl, dateien)) return false;
        // The files on disk are now those of this save, so the remembered states must follow them.
        if (plan) pl.geladeneStaende = Dateistaende(Plandateien(pl));
    }
    // Reached only after a successful write or with nothing to write. Clearing any earlier would
    // lose the changes that a failed save must keep.
    pl.arbeitsmittel.Verwerfen();
    pl.umnumerierteSicherungen.clear();
    n.DatenGeaendert = false;
    return true;
}

void ProjektSchliessen(Plandaten& pl) { pl.projekt.Geschlossen(); }

bool ProjektSichern(Plandaten& pl) {
    if (!ProjektSchreiben(pl)) return false;
    ProjektSchliessen(pl);
    return true;
}

void ProjektFreigeben(Plandaten& pl) {
    // Releases everything without saving or asking. ProjektWechseln therefore saves first, while
    // ProjektLaden uses this to leave nothing open after a failure.
    ProjektEntsperren(pl);
    pl.geladeneStaende.clear();
    NetzplanLoeschen(pl.netz);
    pl.arbeitsmittel.Verwerfen();
    pl.umnumerierteSicherungen.clear();
    pl.projekt.Geschlossen();
    pl.netz.DatenGeaendert = false;
    pl.netz.ErfassungGeaendert = false;
    pl.stamm = Projektstamm{};
}

bool ProjektWechseln(Plandaten& pl) {
    if (!ProjektSichern(pl)) return false;
    ProjektFreigeben(pl);
    return true;
}

bool StammdatenLesen(Plandaten& pl) {
    // Emptied first, so that a missing or unreadable file does not leave the previous project's
    // master data in place.
    pl.stamm = Projektstamm{};
    const std::string name = Projektstammdateiname(pl);
    if (!DateiExistiert(name)) return false;
    std::string inhalt;
    int fehler = 0;
    if (!DateiLesen(name, inhalt, &fehler, StammHoechstgroesse)) {
        LesefehlerMelden(pl, name, fehler);
        return false;
    }
    if (inhalt.size() != StammSatzlaenge)
        pl.meldungen->Meldung(
            1, "Datei " + NativerPfad(name) + std::string("\rhat nicht die Länge eines Stammdatensatzes."_cp));
    // Padding lets StammAusSatz read every field inside the buffer, and a length byte of 0 gives
    // an empty text. A file of 40 bytes yields Projektbezeichnung, Land and VonJahr and leaves the
    // rest empty; bytes beyond 75 are ignored.
    inhalt.resize(std::max<std::size_t>(inhalt.size(), StammSatzlaenge), '\0');
    pl.stamm = StammAusSatz(inhalt);
    return true;
}

bool StammdatenSchreiben(Plandaten& pl) { return Schreiben(pl, Projektstammdateiname(pl), StammBytes(pl.stamm)); }

void KalendervorschlagSetzen(Plandaten& pl) {
    // Master data without a country (empty or unreadable) mean the default
    // country, in the dialog and in the directory searched alike.
    pl.LandVorgabe = OhneEndLeerzeichen(pl.stamm.Land).empty() ? pl.StandardLand : pl.stamm.Land;
    std::string von = JahrText(pl.stamm.VonJahr) ? pl.stamm.VonJahr : std::string();
    std::string bis = JahrText(pl.stamm.BisJahr) ? pl.stamm.BisJahr : std::string();
    // Years entered the wrong way round are exchanged, 2026..2024 becoming 2024..2026, because
    // JahrEinschliessen expects von to be the lower bound.
    if (!von.empty() && !bis.empty() && bis < von) std::swap(von, bis);
    for (const auto& v : pl.netz.DatumVorgaben) {
        // Only dates of eight characters count, and their first four are the year: 20251231 widens
        // 2024..2024 to 2024..2025. Empty dates are passed over.
        if (v.FruehAnfang.size() == 8) JahrEinschliessen(von, bis, v.FruehAnfang.substr(0, 4));
        if (v.SpaetEnde.size() == 8) JahrEinschliessen(von, bis, v.SpaetEnde.substr(0, 4));
    }
    // A single known year serves as both ends; if none is known, both proposals stay empty.
    if (von.empty()) von = bis;
    if (bis.empty()) bis = von;
    pl.VonJahrVorschlag = von;
    pl.BisJahrVorschlag = bis;
}

bool ProjektsaetzeLesen(Plandaten& pl, const std::string& name, std::size_t satzlaenge, std::size_t hoechstens,
                        std::string& saetze, bool& vorhanden) {
    std::vector<std::string_view> ganze;
    const Lesen l = SaetzeLesen(pl, name, satzlaenge, hoechstens, ganze, saetze);
    // Also true when the file exists but could not be read, so callers must look at the return
    // value as well.
    vorhanden = l != Lesen::Fehlt;
    // Clears what the caller's string held before, or a failed read left there. After a good read
    // the string is cut to whole records, 60 bytes at 26 a record becoming 52.
    if (l != Lesen::Gelesen) saetze.clear();
    else saetze.resize(ganze.size() * satzlaenge);
    return l != Lesen::Fehler;
}

bool ProjektLaden(Plandaten& pl, std::string_view nummer, Zugriff zugriff) {
    // The file names are built from the number, so both must be set before anything is locked or
    // read.
    pl.Projektnummer = std::string(nummer);
    ProjektdateinamenSetzen(pl);
    // For editing, failing to get the lock ends the opening. For reading, the comma expression
    // gives up any lock still held and yields false, so loading goes on without one.
    if (zugriff == Zugriff::Bearbeiten ? !ProjektSperren(pl) : (ProjektEntsperren(pl), false)) {
        ProjektFreigeben(pl);
        return false;
    }
    if (zugriff == Zugriff::Lesen) pl.NurLesen = true;
    if (!ProjektdateienLesen(pl)) {
        ProjektFreigeben(pl);
        return false;
    }
    // The result is ignored on purpose: a project without readable master data still opens, with
    // an empty record.
    StammdatenLesen(pl);
    // Needs the constraints and the master data, so it must follow both reads.
    KalendervorschlagSetzen(pl);
    pl.projekt.Gelesen();
    pl.netz.ErfassungGeaendert = false;
    return true;
}

}  // namespace vq
