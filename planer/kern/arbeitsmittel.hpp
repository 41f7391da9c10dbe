#pragma once
// The resources of the activities: names of up to 15 characters (a machine,
// a team, a room) that activities use, kept in the project's resource files
// (satzdateien.hpp). A record names its activity by a number text of four
// digits with leading zeros; one name is one resource, whichever activities
// use it. Both indexes are kept in line with every change here.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/satzdateien.hpp"

namespace vq {

struct Plandaten;
struct Netzplan;
struct Balkendruck;

inline constexpr int ArbeitsmittelNameLaenge = Arbeitsmitteldateien::TextLaenge;

// A record in use: the number as four digits with leading zeros, the name
// (without blanks at its ends, cut at 15 characters).
std::string ArbeitsmittelSatz(std::int16_t nr, std::string_view name);
// The four-digit number text ("0042").
std::string ArbeitsmittelNummerText(std::int16_t nr);
// The number text of a record without its blanks as a number 0..9999; -1
// when it is none.
int ArbeitsmittelNummerWert(std::string_view satz);
// The name of a record without trailing blanks.
std::string ArbeitsmittelName(std::string_view satz);

// Opens the open project's resource files into pl.arbeitsmittel when they
// are not open yet (those of another project still open are written and
// closed first). Number texts that another program wrote in another form
// (" 7", "7") are made four digits. False after a notice naming the file
// that cannot be read or written.
bool ArbeitsmittelBereitstellen(Plandaten& pl);

struct Arbeitsmitteleintrag {
    int ref = 0;  // the record
    std::string name;
    friend bool operator==(const Arbeitsmitteleintrag&, const Arbeitsmitteleintrag&) = default;
};
// The resources of an activity in the order they were entered.
std::vector<Arbeitsmitteleintrag> ArbeitsmittelVon(Arbeitsmitteldateien& d, std::int16_t nr);
// Every name in use, once each, in name order.
std::vector<std::string> ArbeitsmittelNamen(Arbeitsmitteldateien& d);

// Changes of the open files; each sets DatenGeaendert. Pre: the files are
// open, the name is not empty, ref is a record in use.
void ArbeitsmittelHinzufuegen(Plandaten& pl, std::int16_t nr, std::string_view name);
void ArbeitsmittelUmbenennen(Plandaten& pl, int ref, std::string_view name);
void ArbeitsmittelLoeschen(Plandaten& pl, int ref);

// Removes every resource of an activity (the activity is deleted), or of
// all activities (the plan is deleted); opens the files when needed. False
// after the notice when they cannot be read.
bool ArbeitsmittelEntfernen(Plandaten& pl, std::int16_t nr);
bool AlleArbeitsmittelEntfernen(Plandaten& pl);
// The activities are renumbered: every record gets the number `umsetzen`
// makes of its own; records whose number it refuses (false), or that name
// no number at all, are removed. Gives how many were removed. Pre: open.
int ArbeitsmittelUmnumerieren(Plandaten& pl, const std::function<bool(std::int16_t&)>& umsetzen);

// --- the resource plan ---------------------------------------------------------
struct Arbeitsmittelbelegung {
    std::string name;
    std::vector<std::int16_t> aktivitaeten;  // ascending, each once
    friend bool operator==(const Arbeitsmittelbelegung&, const Arbeitsmittelbelegung&) = default;
};
// Every name in name order with the activities that use it.
std::vector<Arbeitsmittelbelegung> ArbeitsmittelBelegungen(Arbeitsmitteldateien& d);
// For each day von..bis (working days relative to the plan's start): how
// many of these activities run on it (FAZ to FEZ - 1). Numbers that no
// activity of the plan has do not count. Pre: the schedule is calculated.
std::vector<int> Belegungszahlen(const Netzplan& n, std::span<const std::int16_t> aktivitaeten, std::int32_t von,
                                 std::int32_t bis);

// The printed row of a resource in the resource plan: its name in the
// columns of the activity names, "|" in column 26, then over the days of
// the print the character DRFRUE where exactly one of its activities runs
// and DRMEHR where two or more do (on working days; in week mode the other
// days stay blank). Only the activities the print takes count (ImDruck).
std::string Arbeitsmittelzeile(const Plandaten& pl, const Balkendruck& d, const Arbeitsmittelbelegung& b);

}  // namespace vq
