#pragma once
// The comparison backups of a project: "NET" + P + "." + a three-digit
// Sicherungsnummer in NETDIR, each a frozen copy of the schedule (one
// Sicherungssatz per activity in number order). Every numeric extension 000
// to 999 counts, so a new backup always goes above the highest one and never
// replaces an existing file; other extensions (NET7.KNT, NET7.0A1) are not
// backups. The time-shift report compares the two highest numbers.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/sicherungssaetze.hpp"
#include "plattform/dateisuche.hpp"

namespace vq {

struct Plandaten;

inline constexpr int HoechsteSicherungsnummer = 999;
inline constexpr int KeineSicherungsnummer = -1;

// One backup as the directory shows it.
struct Sicherung {
    int nummer = 0;
    std::string name;             // the file name as found, without directory
    std::uint32_t datumZeit = 0;  // DOS packed date and time of the file
    std::uint8_t attribut = AttrArchiv;
};

// The Sicherungsnummer of a file name "NET" + P + "." + three digits
// (letters compared without case), or KeineSicherungsnummer.
int SicherungsnummerVon(std::string_view name, std::string_view projektnummer);

// The backups of project P among directory entries in any order, in
// ascending number (of two names for one number, differing only in case,
// the first found).
std::vector<Sicherung> SicherungenAuswaehlen(const std::vector<Fundeintrag>& eintraege, std::string_view projektnummer);

// NETDIR + "NET" + P + ".???", the search pattern of the backups of P.
std::string Sicherungsmuster(const Plandaten& pl, std::string_view projektnummer);
// The backups of project P in NETDIR, in ascending number. Entries that are
// no plain files (a directory of a backup's name) are found too: their
// numbers are in use.
std::vector<Sicherung> SicherungenSuchen(const Plandaten& pl, std::string_view projektnummer);

// The number of the next backup: one above the highest, 1 when there is
// none, KeineSicherungsnummer when the highest is already 999.
int NeueSicherungsnummer(const std::vector<Sicherung>& vorhandene);

// Writes the schedule of the open project as backup `nummer` through a new
// file renamed into place. False after a notice naming the file and the
// error. Pre: the schedule values are valid.
bool SicherungSchreiben(Plandaten& pl, int nummer);

// The whole records of a backup file's bytes in ascending number (a file
// out of order, made by hand, is put in order; equal numbers keep their
// order). Bytes of an incomplete last record are not read.
std::vector<Sicherungssatz> SicherungssaetzeAus(std::string_view bytes);

// A backup's bytes with its activities renumbered: a record whose number
// `umsetzen` changes gets the new number, every other byte stays. A record
// of an activity that is gone keeps its number unless `vergeben` says a
// renumbered activity has it now: then it is dropped and counted in
// *entfernt. Whole records in ascending number; the bytes of an incomplete
// last record stay at the end.
std::string SicherungUmnumerieren(std::string_view bytes, const std::function<bool(std::int16_t&)>& umsetzen,
                                  const std::function<bool(std::int16_t)>& vergeben, int* entfernt = nullptr);

// The file time of a backup as its screens show it: day, month, year
// without fill characters ("5.3.1995"), hour and minute right-aligned in
// two places ("14: 7").
std::string SicherungsDatum(std::uint32_t datumZeit);
std::string SicherungsUhrzeit(std::uint32_t datumZeit);
// "5.3.1995 / 14: 7".
std::string Sicherungszeitpunkt(std::uint32_t datumZeit);

}  // namespace vq
