#pragma once
// The entry protocols and the master data listing: what was entered for a
// project, as listings (text file and printed report, see listenbericht.hpp).
//  - Erfassungs-Protokoll Datum: every activity with date constraints in
//    number order, with its earliest start and latest end as entered;
//  - Erfassungs-Protokoll Vorgänger: every activity in number order with
//    all its predecessor numbers (further lines when they do not fit);
//  - Erfassungs-Protokoll Arbeitsmittel: every activity in number order
//    with the names of its resources in the order they were entered;
//  - P R O J E K T - S T A M M D A T E N: every master data field with its label.

#include <string>
#include <string_view>

#include "planer/kern/listenbericht.hpp"

namespace vq {

struct Plandaten;
struct Projektstamm;

// Predecessor numbers and resource names per protocol line.
inline constexpr int VorgaengerJeZeile = 9;
inline constexpr int ArbeitsmittelJeZeile = 3;

Listenbericht ProtokollDatumBericht(const Plandaten& pl);
Listenbericht ProtokollVorgaengerBericht(const Plandaten& pl);
// Pre: the resource files are open (ArbeitsmittelBereitstellen).
Listenbericht ProtokollArbeitsmittelBericht(Plandaten& pl);
Listenbericht StammdatenBericht(std::string_view projektnummer, const Projektstamm& s);

// The text files in DRUDIR: "NET" + P + ".PRO" (the protocols of the open
// project) and "AST" + P + ".PRO" (the master data of project P).
std::string Protokolldateiname(const Plandaten& pl);
std::string Stammdruckdateiname(const Plandaten& pl, std::string_view projektnummer);
// The master data file of any project P: ASTDIR + "AST" + P + ".DAT".
std::string StammdateinameVon(const Plandaten& pl, std::string_view projektnummer);

}  // namespace vq
