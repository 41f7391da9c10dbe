#pragma once
// The one safe way files are written: a whole file, or a set of files that
// belong together, replaced so that a crash or a full disk never leaves one
// half written, with the recovery of a set a killed program left behind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Writes a whole file so that a crash or a full disk never leaves it half
// written: the data go to a new file beside it, which is synced and renamed
// over the old one. False (errno in fehler) leaves the old file as it was.
//
// The new file is made in the target's directory under a name nobody can
// foresee, exclusively and without following links, and gets the old
// file's access rights (a new one those of the umask) on its own
// descriptor. While it is written it has no name at all where the file
// system allows that, so an interrupted program leaves nothing behind.
// A target that is a symbolic link of the user's own (or of root) is
// followed: the file it points to is replaced and the link stays. A link of
// another user is not followed (FehlerFremdeVerknuepfung); a target that is
// not a regular file is not replaced (FehlerKeineNormaleDatei, EISDIR).
bool DateiSchreibenSicher(std::string_view dosName, std::string_view inhalt, int* fehler = nullptr);

// Several files that belong together, written as one set: every new file is
// written and synced first; only then are they renamed over the old ones,
// each old one kept aside under a second name until the last rename is
// done. On a failure the files already replaced are put back and nothing
// of the set is left beside them; fehlerDatei names the file that failed.
// Should putting back fail too, `ersetzt` lists the names that hold the new
// contents on disk (empty: every file is as before the call); their old
// bytes are then kept beside them as ".NAME.alt-XXXXXXXXXXXX", and the set's
// other companions stay too, as a killed program leaves them, so that the
// next save or UnterbrocheneSicherungenBeenden puts the old files back.
// A program killed in the middle of the renames leaves the set's
// companions (".NAME.neu-K", ".NAME.alt-K", ".NAME.leer-K") behind; the next
// save into that directory, or UnterbrocheneSicherungenBeenden, finishes
// such a set: the old files come back unless every new one was in place.
// Only companions that fit together are touched: names with a Kennung of
// exactly its form, one old side (".alt-" or ".leer-") for each file, and
// each file as a save leaves it (before its rename the same file as its
// ".alt-", or missing beside its ".leer-"; after it a newer file of the
// user's own). Names planted to look like companions change no file.
struct DateiMitInhalt {
    std::string name;
    std::string_view inhalt;
};
bool DateienSchreibenSicher(const std::vector<DateiMitInhalt>& dateien, int* fehler = nullptr,
                            std::string* fehlerDatei = nullptr, std::vector<std::string>* ersetzt = nullptr);

// Finishes the sets of files that a killed program left half replaced in
// the directory of the file (only the user's own, none a running program
// still works on). Readers of a set call it before they read. Gives the
// names (in that directory) of files that stay of the interrupted save
// because their old state could not be put back; its companions then stay
// for the next try.
std::vector<std::string> UnterbrocheneSicherungenBeenden(std::string_view dosName);

// What identifies the contents of a file without reading it: a rename, a
// rewrite or a restored copy changes it.
struct Dateistand {
    bool vorhanden = false;
    bool normal = false;  // a regular file (not a directory, FIFO or device)
    unsigned long long geraet = 0, knoten = 0;
    long long groesse = 0, sekunden = 0, nanosekunden = 0;
    friend bool operator==(const Dateistand&, const Dateistand&) = default;
};
Dateistand DateistandVon(std::string_view dosName);

// True while a running save (of this or another program) replaces one of
// these files: a reader waits and reads again, so it never mixes two saves.
bool SicherungImGange(const std::vector<std::string>& dosNamen);

// When a save at the end fails and nobody can be asked: the files (plain
// names) written into a new directory "vq-notkopie-XXXXXX" in the user's
// home, else in the temporary directory ($TMPDIR, /tmp). Gives the native
// path of that directory; empty when none could be written.
std::string NotkopieSchreiben(const std::vector<DateiMitInhalt>& dateien);

// For tests of the failure paths: the rename that puts a new file in place
// (renameat by default).
using Umbenenner = int (*)(int altVerzeichnis, const char* alt, int neuVerzeichnis, const char* neu);
void ErsetzenDurch(Umbenenner umbenenner);
// The same for the rename that puts an old file back after a failure.
void ZuruecklegenDurch(Umbenenner umbenenner);

}  // namespace vq
