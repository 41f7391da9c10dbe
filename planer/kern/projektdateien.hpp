#pragma once
// Loading and saving a project: its plan files read into the model and
// written back as one set, the master data, the calendar proposal, the
// record files the merge works on directly, and the reporting read and
// write that the other project file modules share.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/satzdateien.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

struct Plandaten;
struct Projektstamm;

// Reads the four files (names from ProjektdateinamenSetzen) into the empty
// model; a missing file is an empty part of the plan. Copes with what other
// programs and older versions leave:
//  - records out of number order are sorted (activities, constraints);
//  - a size that is not a whole number of records: the whole records are
//    read and a notice names the file;
//  - a length byte above the field's size cuts the text; VorgabeArt above 3 is 0;
//  - links naming missing activities are kept (the calculation passes them over);
//  - duplicate activity numbers: later ones get the next free numbers above
//    the highest; a notice lists them and DatenGeaendert is set so the
//    repaired plan is saved;
//  - more than 70 constraints are all kept;
//  - texts as ZusatztexteAusBytes takes them (texts of missing activities kept).
// False (with a notice naming the file and the error) when a file exists but
// cannot be read: not a regular file (a FIFO, a device), larger than 9 999
// activities with their links and constraints can be, or no permission;
// the model is then left empty.
bool ProjektdateienLesen(Plandaten& pl);
// The four files of the plan (names from ProjektdateinamenSetzen), in the
// order they are read and saved.
std::vector<std::string> Plandateien(const Plandaten& pl);

// Writes a changed project (loaded, and DatenGeaendert) to its four
// files and the changed ones of its open resource files, as one set (all
// new files written before any replaces its old one). Afterwards the
// resource files are closed (the next resource command reads them anew) and
// DatenGeaendert is false; the project stays loaded. A failed write shows
// the file, the error and what is on disk (the old files, put back when some
// were replaced already) and gives false; the resource files stay open and
// DatenGeaendert stays, so nothing is lost. When it fails on an end request,
// nobody can try again: the plan is copied to a new directory in the home or
// temporary directory and standard error tells the reason and the place
// (EndfehlerMelden).
bool ProjektSchreiben(Plandaten& pl);
// Closes the project: none is loaded any more; the model stays in memory.
void ProjektSchliessen(Plandaten& pl);
// ProjektSchreiben, then (when it was written) ProjektSchliessen.
bool ProjektSichern(Plandaten& pl);

// Releases the model's records and the master data; the flags are those of
// no project (NeuBerechnen true).
void ProjektFreigeben(Plandaten& pl);
// ProjektSichern, then ProjektFreigeben. False (project kept) when the save failed.
bool ProjektWechseln(Plandaten& pl);

// Master data of the open project into pl.stamm. False (stamm empty) when the
// file does not exist or cannot be read; a short or uneven file is reported
// and what it holds is taken.
bool StammdatenLesen(Plandaten& pl);
// Writes pl.stamm. False after a notice with the file and the error.
bool StammdatenSchreiben(Plandaten& pl);

// LandVorgabe, VonJahrVorschlag and BisJahrVorschlag from the master data,
// widened so that the years of all date constraints are inside.
void KalendervorschlagSetzen(Plandaten& pl);

// The whole records of a project file, at most `hoechstens` (the limits
// above), for the routines that work on the files directly (the merge). A
// missing file: vorhanden false, no records. False after a notice naming
// the file when it exists but cannot be read (or is larger); a file that
// ends in an incomplete record is named in a notice and its whole records
// are taken.
bool ProjektsaetzeLesen(Plandaten& pl, const std::string& name, std::size_t satzlaenge, std::size_t hoechstens,
                        std::string& saetze, bool& vorhanden);

// Writes files of the project that belong together as one set
// (DateienSchreibenSicher); a missing directory is offered for creating
// first (declined: nothing is written). A failure shows the file, the error
// and what is on disk (on an end request a copy is made and named on
// standard error); false then.
bool ProjektdateienSchreiben(Plandaten& pl, const std::vector<DateiMitInhalt>& dateien);
// The notice that a project file cannot be read: its name and the error.
void LesefehlerMelden(Plandaten& pl, const std::string& name, int fehler);

// How a project is opened: for work (its lock is taken, see
// projektsperre.hpp) or only to be read by a run that writes nothing.
enum class Zugriff { Bearbeiten, Lesen };

// Opens project `nummer`: Projektnummer, file names, the lock, the four
// files, the master data and the calendar proposals. The project is read
// (marking it ready is left to the caller, which loads the calendar next).
// False when a file could not be read or the user chose not to open a
// project another planner works on (nothing is open then).
// Pre: ProjektnummerGueltig(nummer); no changed project is open.
bool ProjektLaden(Plandaten& pl, std::string_view nummer, Zugriff zugriff = Zugriff::Bearbeiten);

}  // namespace vq
