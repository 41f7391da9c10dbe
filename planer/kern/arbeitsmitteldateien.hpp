#pragma once
// The resource files of a project ("NET" + P + ".ARB", ".AIN", ".AIA" in
// NETDIR): opened, written back as one set, and a record stored.

#include <string_view>

#include "planer/kern/satzdateien.hpp"

namespace vq {

struct Plandaten;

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

}  // namespace vq
