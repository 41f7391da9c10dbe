#pragma once
// The files of a project P. In NETDIR: "NET" + P + ".KNT" (activities, 26
// bytes a record), ".ZGR" (predecessor links, 4 bytes), ".FIX" (date
// constraints, 20 bytes), ".ZUS" (additional texts, 307 bytes); in ASTDIR: "AST" + P + ".DAT" (master data, one
// record of 75 bytes). Integers are 16-bit little-endian; a text of up to n
// characters takes n + 1 bytes, a length byte and n characters (unused
// ones are written as 0). Records follow each other without header.
//
//  .KNT  0 Nr (2) | 2 Bezeichnung (21) | 23 Dauer (2) | 25 VorgabeArt (1)
//  .ZGR  0 VorgaengerNr (2) | 2 AktivitaetNr (2)
//  .FIX  0 AktivitaetNr (2) | 2 FruehAnfang (9) | 11 SpaetEnde (9)
//  .ZUS  0 AktivitaetNr (2) | 2 five lines of 60 characters (61 each); one
//        record per activity that has text, in ascending number order
//  .DAT  0 Projektbezeichnung (31) | 31 Land (4) | 35 VonJahr (5) | 40 BisJahr (5)
//        45 Projektleiter (21) | 66 Erstellungsdatum (9)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/satzdateien.hpp"

namespace vq {

struct Plandaten;
struct Projektstamm;

inline constexpr int AktivitaetSatzlaenge = 26;
inline constexpr int VorgaengerSatzlaenge = 4;
inline constexpr int VorgabeSatzlaenge = 20;
inline constexpr int ZusatztextSatzlaenge = 2 + ZusatztextZeilen * (ZusatztextLaenge + 1);
inline constexpr int StammSatzlaenge = 75;
inline constexpr int ArbeitsmittelSatzlaenge = Arbeitsmitteldateien::Satzlaenge;
inline constexpr int ArbeitsmittelNummerLaenge = Arbeitsmitteldateien::NummerLaenge;  // key of the .AIN index
inline constexpr int ArbeitsmittelTextLaenge = Arbeitsmitteldateien::TextLaenge;      // key of the .AIA index
inline constexpr int SicherungSatzlaenge = 33;
inline constexpr int ProjektnummerLaenge = 5;
// The most records a plan's files can hold: 9 999 activities, each with at
// most 108 predecessors, one constraint record and one text; a larger file
// is not read.
inline constexpr std::size_t HoechstensAktivitaeten = 9999;
inline constexpr std::size_t HoechstensVorgaenger = HoechstensAktivitaeten * 108;
inline constexpr std::size_t HoechstensVorgaben = HoechstensAktivitaeten;
inline constexpr std::size_t HoechstensZusatztexte = HoechstensAktivitaeten;
inline constexpr int ProjektdateinameLaenge = 92;

// 1 to 5 characters, each "A"-"Z" or "0"-"9".
bool ProjektnummerGueltig(std::string_view nummer);

// NETDIR + "NET" + P + ".KNT", ".ZGR", ".FIX", ".ZUS" (each at most 92
// characters) into Aktivitaetendatei, Vorgaengerdatei, Vorgabendatei,
// Zusatztextdatei.
void ProjektdateinamenSetzen(Plandaten& pl);
// ASTDIR + "AST" + P + ".DAT", for the open project or any other.
std::string Projektstammdateiname(const Plandaten& pl);
std::string Projektstammdateiname(const Plandaten& pl, std::string_view projektnummer);
// A project exists when its master data file does.
bool ProjektVorhanden(const Plandaten& pl);

// NETDIR + "NET" + P + "." + ext, for any project P (the resource files,
// "ARB", "AIN", "AIA", and the backups).
std::string Projektdateiname(const Plandaten& pl, std::string_view projektnummer, std::string_view ext);
// The backup with this Sicherungsnummer: NETDIR + "NET" + P + "." + three digits.
std::string Sicherungsdateiname(const Plandaten& pl, int nummer);

// --- records -------------------------------------------------------------------
std::string AktivitaetenBytes(const std::vector<Aktivitaet>& akt);
std::string VorgaengerBytes(const std::vector<Vorgaenger>& links);
std::string VorgabenBytes(const std::vector<DatumVorgabe>& vorgaben);
// Only the entries that have text.
std::string ZusatztexteBytes(const std::vector<Zusatztext>& texte);
std::string StammBytes(const Projektstamm& s);
// One record each; a length byte above the field's size is taken as the size.
// Pre: the view holds a whole record.
Aktivitaet AktivitaetAusSatz(std::string_view satz);
Vorgaenger VorgaengerAusSatz(std::string_view satz);
DatumVorgabe VorgabeAusSatz(std::string_view satz);
Zusatztext ZusatztextAusSatz(std::string_view satz);
// The texts of a .ZUS file's bytes as the plan keeps them: whole records
// only, those without text left out, in ascending number order, the first
// of several records with one number.
std::vector<Zusatztext> ZusatztexteAusBytes(std::string_view inhalt);
Projektstamm StammAusSatz(std::string_view satz);

// A Sicherungssatz: an activity's number, name, the four schedule dates as
// Arbeitstagnummern and its float, 16 bits each (wider values are cut to
// the 16-bit range).
struct Sicherungssatz {
    std::int16_t Nr = 0;
    std::string Bezeichnung;
    std::int16_t FAZTag = 0, FEZTag = 0, SAZTag = 0, SEZTag = 0, Puffer = 0;
    friend bool operator==(const Sicherungssatz&, const Sicherungssatz&) = default;
};
// One record per activity in number order.
std::string SicherungBytes(const Netzplan& n);
Sicherungssatz SicherungssatzAusSatz(std::string_view satz);

// The resource keys of a record. Pre: a whole record.
std::string ArbeitsmittelNummer(std::string_view satz);
std::string ArbeitsmittelText(std::string_view satz);

// --- loading and saving -------------------------------------------------------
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

// Writes a changed project (ProjektGeladen and DatenGeaendert) to its four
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
// Closes the project: ProjektGeladen becomes false; the model stays in memory.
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

// Appends whole records to a project file (a missing one is created; bytes
// of an incomplete last record are overwritten), through a new file renamed
// over the old. False after a notice with the file and the error.
bool SaetzeAnhaengen(Plandaten& pl, const std::string& name, std::size_t satzlaenge, std::string_view saetze);

// The whole records of a project file, at most `hoechstens` (the limits
// above), for the routines that work on the files directly (the merge). A
// missing file: vorhanden false, no records. False after a notice naming
// the file when it exists but cannot be read (or is larger); a file that
// ends in an incomplete record is named in a notice and its whole records
// are taken.
bool ProjektsaetzeLesen(Plandaten& pl, const std::string& name, std::size_t satzlaenge, std::size_t hoechstens,
                        std::string& saetze, bool& vorhanden);

// Opens the three resource files of project P from NETDIR ("NET" + P +
// ".ARB", ".AIN", ".AIA"; missing ones are empty), a missing or stale index
// built anew from the records. False after a notice naming the file that
// could not be read (none is open then).
bool ArbeitsmittelDateienOeffnen(Plandaten& pl, std::string_view projektnummer, Arbeitsmitteldateien& d);
// Writes the changed ones back as one set and closes them. False after a
// notice naming the file that could not be written: no old file is
// replaced and they stay open (Verwerfen gives them up).
bool ArbeitsmittelDateienSchliessen(Plandaten& pl, Arbeitsmitteldateien& d);
// Stores one resource record (its status word set to "in use") in a free
// record or after the last, with its two keys taken from the record. The
// flag says whether the caller may go on storing (false when the files are
// not open).
bool ArbeitsmittelSpeichern(Arbeitsmitteldateien& d, std::string_view satz);

// Opens project `nummer`: Projektnummer, file names, the four files, the
// master data and the calendar proposals. ProjektGeladen becomes true
// (ProjektBereit is left to the caller, which loads the calendar next).
// False when a file could not be read (nothing is open then).
// Pre: ProjektnummerGueltig(nummer); no changed project is open.
bool ProjektLaden(Plandaten& pl, std::string_view nummer);

}  // namespace vq
