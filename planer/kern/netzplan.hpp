#pragma once
// The network plan of the open project in memory: the activities in number
// order (AktivitaetenListe) and in schedule order (Terminfolge), the
// predecessor links, the date constraints, the cursors the screens hand each
// other, and the state flags of the plan every command consults.
//
// Invariant (restored by AktivitaetenVerketten after any change of a number):
// `Aktivitaeten` is in ascending `Nr`; `Terminfolge` holds every position of
// `Aktivitaeten` exactly once; `DatumVorgaben` and `Zusatztexte` are in
// ascending `AktivitaetNr`.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

inline constexpr int KeineAktivitaet = -1;   // a cursor that refers to no activity
inline constexpr int MaxDatumVorgaben = 70;  // new constraints beyond this are refused
inline constexpr int BezeichnungLaenge = 20;
inline constexpr int VorgabedatumLaenge = 8;  // a Speicherdatum
inline constexpr int ZusatztextZeilen = 5;
inline constexpr int ZusatztextLaenge = 60;  // characters of one line

struct Aktivitaet {
    std::int16_t Nr = 0;
    std::string Bezeichnung;  // up to 20 characters, CP437
    // Schedule values, valid while NeuBerechnen is false and BerechnungMoeglich
    // true. Relative values count working days from the project start; the
    // ...Tag values are positions in the Arbeitstagtabelle (relative value +
    // ArbeitstagVersatz). Ends are exclusive. Kept 32 bits wide so that no
    // plan, however long, wraps around.
    std::int32_t FAZ = 0, FEZ = 0, SAZ = 0, SEZ = 0;
    std::int32_t Puffer = 0;
    std::int32_t FAZTag = 0, FEZTag = 0, SAZTag = 0, SEZTag = 0;
    std::int16_t Dauer = 0;
    // 0 none, 1 earliest start, 2 latest end, 3 both; any other value counts as 0.
    std::uint8_t VorgabeArt = 0;
};

struct Vorgaenger {
    std::int16_t VorgaengerNr = 0;
    std::int16_t AktivitaetNr = 0;  // the activity that has this predecessor
    friend bool operator==(const Vorgaenger&, const Vorgaenger&) = default;
};

struct DatumVorgabe {
    std::int16_t AktivitaetNr = 0;
    std::string FruehAnfang;  // Speicherdatum (YYYYMMDD) or empty
    std::string SpaetEnde;    // Speicherdatum or empty
    friend bool operator==(const DatumVorgabe&, const DatumVorgabe&) = default;
};

// The free text of an activity: up to five lines of up to 60 characters.
using Textzeilen = std::array<std::string, ZusatztextZeilen>;
struct Zusatztext {
    std::int16_t AktivitaetNr = 0;
    Textzeilen Zeilen;  // CP437
    friend bool operator==(const Zusatztext&, const Zusatztext&) = default;
};

struct Netzplan {
    std::vector<Aktivitaet> Aktivitaeten;     // the AktivitaetenListe
    std::vector<int> Terminfolge;             // positions in Aktivitaeten, schedule order
    std::vector<Vorgaenger> Vorgaengerliste;  // the link chain; new links at its end
    std::vector<DatumVorgabe> DatumVorgaben;  // loaded ones all kept; new ones up to 70
    std::vector<Zusatztext> Zusatztexte;      // one per activity that has text

    // Cursors: positions in Aktivitaeten or KeineAktivitaet. The routines
    // below that insert, remove or reorder activities keep them on the same
    // activity (a removed one leaves KeineAktivitaet).
    int AktuelleAktivitaet = KeineAktivitaet;
    int AnzeigeAktivitaet = KeineAktivitaet;  // where the activity list display continues

    std::int32_t ArbeitstagVersatz = 0;  // Arbeitstagnummer of the plan's first day

    bool DatenGeaendert = false;
    bool NeuBerechnen = true;
    bool BerechnungMoeglich = false;
    bool ErfassungGeaendert = false;
};

// VorgabeArt as the calculation and the screens take it (above 3 counts as 0).
inline std::uint8_t WirksameVorgabeArt(const Aktivitaet& a) { return a.VorgabeArt > 3 ? 0 : a.VorgabeArt; }

// An activity is critical when its float does not exceed the setting KRITAG.
inline bool Kritisch(const Aktivitaet& a, std::int32_t kritischerPuffer) { return a.Puffer <= kritischerPuffer; }

// --- activities ---------------------------------------------------------------
// Position of the first activity with this number, or KeineAktivitaet.
int AktivitaetPosition(const Netzplan& n, std::int16_t nr);
// Sets AktuelleAktivitaet to the activity with this number (KeineAktivitaet
// when there is none) and gives it back.
int AktivitaetSuchen(Netzplan& n, std::int16_t nr);
// Position of the activity with the highest number (KeineAktivitaet when empty).
int LetzteAktivitaet(const Netzplan& n);
// Puts a new activity at its place in number order (after any with the same
// number) and at the end of the Terminfolge; sets DatenGeaendert and
// NeuBerechnen. Gives its position. Cursors stay on their activities.
int AktivitaetEinfuegen(Netzplan& n, Aktivitaet a);
// A new activity as the entry screen makes it: number, name (cut at 20
// characters), duration; schedule values 0 and no constraints.
Aktivitaet NeueAktivitaet(std::int16_t nr, std::string_view bezeichnung, std::int16_t dauer);
// Removes the activity at pos from both orders, every link in which it is
// predecessor or successor, its date constraint and its text; sets
// DatenGeaendert and NeuBerechnen. Pre: 0 <= pos < size.
void AktivitaetEntfernen(Netzplan& n, int pos);
// After numbers were changed in place or activities appended out of order:
// restores number order (stable), keeps the cursors on their activities,
// keeps the schedule order of the activities it already held and adds any
// missing ones in number order.
void AktivitaetenVerketten(Netzplan& n);
// Empties the plan: activities, links, constraints, texts, cursors. Sets
// DatenGeaendert and NeuBerechnen; BerechnungMoeglich becomes false.
void NetzplanLoeschen(Netzplan& n);

// --- predecessor links --------------------------------------------------------
// Appends a link at the end of the chain (no check for duplicates or cycles).
void VorgaengerAnhaengen(Netzplan& n, std::int16_t vorgaengerNr, std::int16_t aktivitaetNr);
// The predecessors of an activity in chain order.
std::vector<std::int16_t> VorgaengerVon(const Netzplan& n, std::int16_t aktivitaetNr);
// Removes every link whose AktivitaetNr is nr, then appends one link per
// non-zero number of the grid, in grid order. Sets NeuBerechnen and DatenGeaendert.
void VorgaengerNeuAufbauen(Netzplan& n, std::int16_t aktivitaetNr, std::span<const std::int16_t> raster);

// --- date constraints ---------------------------------------------------------
// Index of the constraint entry of an activity in DatumVorgaben, or -1.
int VorgabePosition(const Netzplan& n, std::int16_t aktivitaetNr);
// Stores both dates (Speicherdatum or empty) of an activity, creating its
// entry at its place in number order. A new entry beyond the 70 in use is
// refused: false, nothing changes. Sets DatenGeaendert and NeuBerechnen.
bool VorgabeSetzen(Netzplan& n, std::int16_t aktivitaetNr, std::string_view fruehAnfang, std::string_view spaetEnde);
// Removes the entry of an activity, if it has one.
void VorgabeEntfernen(Netzplan& n, std::int16_t aktivitaetNr);

// --- additional texts ---------------------------------------------------------
// True when some line is not empty.
bool HatText(const Textzeilen& zeilen);
// Index of the text of an activity in Zusatztexte, or -1.
int ZusatztextPosition(const Netzplan& n, std::int16_t aktivitaetNr);
// The lines of an activity (all empty when it has no text).
Textzeilen ZusatztextVon(const Netzplan& n, std::int16_t aktivitaetNr);
// Stores the lines of an activity (each cut at 60 characters); lines that are
// all empty remove its entry. Sets DatenGeaendert when something changed
// (texts do not touch the schedule) and says whether it did.
bool ZusatztextSetzen(Netzplan& n, std::int16_t aktivitaetNr, const Textzeilen& zeilen);

}  // namespace vq
