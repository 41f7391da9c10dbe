#pragma once
// Merging two network plans: the plan of a source project is copied into an
// existing target project, every activity number of the source shifted by
// an offset, so that both plans live side by side in the target. The merge
// works on the project files only: the source's activities, links, date
// constraints and additional texts are appended to the target's records,
// its resource records stored into the target's resource files under their
// new numbers.
//
// Nothing is written before the whole merge is prepared: the offset is
// checked against both plans first, and the target's changed files are
// then replaced as one set (new files renamed over the old ones), so a
// merge that fails leaves the target as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/satzdateien.hpp"

namespace vq {

struct Plandaten;

// One of the plan files of a side of the merge, as read.
struct Zusammenfassungsdatei {
    std::string name;
    bool vorhanden = false;
    std::string saetze;  // its whole records
};

// What the merge reads of a project: the four plan files and the resource files.
struct Zusammenfassungsseite {
    std::string nummer;
    Zusammenfassungsdatei aktivitaeten, vorgaenger, vorgaben, zusatztexte;
    Arbeitsmitteldateien arbeitsmittel;
};

struct Zusammenfassungslesen {
    bool gelesen = false;
    // Not read: the name of a file that must exist and does not; empty when
    // a file could not be read (a notice has said so).
    std::string fehlt;
    // Read: the files that do not exist, in the order source .FIX, .ZUS;
    // target .KNT, .ZGR, .FIX, .ZUS (for the attention lines).
    std::vector<std::string> fehlende;
    // Target only, not read: the system's error code of its master data file.
    int stammFehler = 0;
};

// Reads the source `nummer`: its .KNT and .ZGR must exist, its .FIX and
// .ZUS are carried when they exist; its resource files (missing ones are
// empty). Pre: ProjektnummerGueltig(nummer).
Zusammenfassungslesen QuelleLesen(Plandaten& pl, std::string_view nummer, Zusammenfassungsseite& quelle);

// Reads the target `nummer`: it must exist (its master data file can be
// opened); its .KNT and .ZGR, and its .FIX and .ZUS where the source
// carries them, are taken as they are (missing ones will be created); its
// resource files. The open project's resource files are closed first.
// Pre: the source has been read.
Zusammenfassungslesen ZielLesen(Plandaten& pl, std::string_view nummer, const Zusammenfassungsseite& quelle,
                                Zusammenfassungsseite& ziel);

// The offset checked against both plans before anything is written. Every
// number the source's files name (activities, links, constraints, texts,
// resources) must stay between 1 and 9999 and must not be one the target's
// files name; a merge that adds date constraints must leave the target with
// at most 70, and no file of the target may grow beyond what the project
// load reads (projektdateien.hpp).
struct Versatzpruefung {
    enum Art { Frei, Vergeben, GroesserAls9999, KleinerAls1, ZuVieleVorgaben, ZuVieleSaetze } art = Frei;
    int nummer = 0;      // the shifted number that does not fit; ZuVieleSaetze: the limit
    int vorschlag = -1;  // the smallest multiple of 100 from 0 on that fits, -1 none
    enum Satzart { Aktivitaeten, Vorgaenger, Zusatztexte } satzart = Aktivitaeten;  // ZuVieleSaetze: which file
};
Versatzpruefung VersatzPruefen(const Zusammenfassungsseite& quelle, const Zusammenfassungsseite& ziel, int versatz);
// The error line of a refused offset (at most 70 characters: the proposal
// is left out where it would not fit). Pre: p.art != Frei.
std::string Versatzmeldung(const Versatzpruefung& p, std::string_view ziel);

struct Zusammenfassungsbilanz {
    int aktivitaeten = 0, vorgaenger = 0, vorgaben = 0, zusatztexte = 0, arbeitsmittel = 0;
};
enum class Zusammenfassungsergebnis {
    Fertig,
    Abgelehnt,                   // same project, or the offset does not pass VersatzPruefen
    FalscheArbeitsmittelNummer,  // a source resource record's number is no number
    Schreibfehler,               // the target's files could not be written (a notice said so)
    Gesperrt,                    // another planner has the target open (a notice said so)
};

// The merge: the target's records followed by the source's, shifted; the
// resources walked in the order of the source's number index up to its
// last key, each stored with its number text as four digits. The target's
// changed files are written as one set; on any failure none is replaced.
// ErfassungGeaendert becomes true when it is done. Both sides' resource
// files are closed on every path.
Zusammenfassungsergebnis Zusammenfassen(Plandaten& pl, Zusammenfassungsseite& quelle, Zusammenfassungsseite& ziel,
                                        int versatz, Zusammenfassungsbilanz* bilanz = nullptr);

}  // namespace vq
