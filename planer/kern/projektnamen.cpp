/*
 * Builds the paths of a project's files from the configured directories and the project number,
 * and checks that number. ProjektdateinamenSetzen stores the four plan file names in Plandaten, so
 * it must run again whenever Projektnummer changes; the other functions work out their names at
 * each call.
 */
#include "planer/kern/projektnamen.hpp"

#include <algorithm>

#include "planer/kern/plandaten.hpp"
#include "plattform/dateien.hpp"

namespace vq {

bool ProjektnummerGueltig(std::string_view nummer) {
    if (nummer.empty() || nummer.size() > ProjektnummerLaenge) return false;
    return std::all_of(nummer.begin(), nummer.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void ProjektdateinamenSetzen(Plandaten& pl) {
    const std::string basis = pl.konfiguration.NETDIR + "NET" + pl.Projektnummer;
    auto name = [&](const char* ext) { return (basis + ext).substr(0, ProjektdateinameLaenge); };
    pl.Aktivitaetendatei = name(".KNT");
    pl.Vorgaengerdatei = name(".ZGR");
    pl.Vorgabendatei = name(".FIX");
    pl.Zusatztextdatei = name(".ZUS");
}

std::string Projektdateiname(const Plandaten& pl, std::string_view projektnummer, std::string_view ext) {
    return pl.konfiguration.NETDIR + "NET" + std::string(projektnummer) + "." + std::string(ext);
}

std::string Sicherungsdateiname(const Plandaten& pl, int nummer) {
    // Keeps the last three digits and pads with zeros: 7 gives 007 and 1234 gives 234, so numbers
    // 1000 apart share a name.
    std::string ziffern = std::to_string(nummer % 1000);
    ziffern.insert(ziffern.begin(), 3 - ziffern.size(), '0');
    // The cut comes before the digits are added, so a long directory cannot cost the name its
    // number.
    return (pl.konfiguration.NETDIR + "NET" + pl.Projektnummer + ".").substr(0, 80) + ziffern;
}

std::string Projektstammdateiname(const Plandaten& pl) { return Projektstammdateiname(pl, pl.Projektnummer); }

std::string Projektstammdateiname(const Plandaten& pl, std::string_view projektnummer) {
    return pl.konfiguration.ASTDIR + "AST" + std::string(projektnummer) + ".DAT";
}

bool ProjektVorhanden(const Plandaten& pl) { return DateiExistiert(Projektstammdateiname(pl)); }

}  // namespace vq
