#pragma once
// The names of a project's files: the project number, the plan files in
// NETDIR, the master data file in ASTDIR, the resource files and backups.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Plandaten;

// Characters of a project number.
inline constexpr int ProjektnummerLaenge = 5;
// The most characters of a plan file's name.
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

}  // namespace vq
