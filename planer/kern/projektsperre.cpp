/*
 * Keeps planners from overwriting one another's work on a project, through a lock file and a
 * comparison of file states. ProjektSperren comes first and leaves its result in pl.NurLesen;
 * NurLesenGemeldet reads that flag and ProjektEntsperren clears it. UeberschreibenErlaubt works
 * apart from the lock and compares the states kept in pl.geladeneStaende with those on disk.
 */
#include "planer/kern/projektsperre.hpp"

#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sperre.hpp"

namespace vq {

std::string Sperrdateiname(const Plandaten& pl) { return Projektdateiname(pl, pl.Projektnummer, "LCK"); }

bool ProjektSperren(Plandaten& pl) {
    const Sperrfrage frage = [&pl](int art, std::string_view text) { return pl.meldungen->Meldung(art, text); };
    const Zugang zugang = SperreErwerben(pl.sperre, Sperrdateiname(pl), "Projekt " + pl.Projektnummer, frage);
    // Assigned on every outcome, so a flag left from an earlier project does not carry over.
    pl.NurLesen = zugang == Zugang::NurAnsehen;
    return zugang != Zugang::Nicht;
}

void ProjektEntsperren(Plandaten& pl) {
    pl.sperre.Freigeben();
    pl.NurLesen = false;
}

bool NurLesenGemeldet(Plandaten& pl) {
    if (!pl.NurLesen) return false;
    pl.meldungen->Meldung(
        1, "Projekt " + pl.Projektnummer + Cp437Text(" ist nur zum Ansehen geöffnet:\res wird nichts gespeichert."_cp));
    return true;
}

bool UeberschreibenErlaubt(Plandaten& pl) {
    const std::vector<std::string> namen = Plandateien(pl);
    // States and names are matched by position, which needs equally many of both.
    if (pl.geladeneStaende.size() != namen.size()) return true;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const Dateistand jetzt = DateistandVon(namen[i]);
        // Only a file someone else wrote is overwritten: one that is gone
        // loses nothing, and what is no file the save refuses by itself.
        if (jetzt == pl.geladeneStaende[i] || !jetzt.vorhanden || !jetzt.normal) continue;
        // The first changed file decides: one question stands for the whole set.
        return pl.meldungen->Meldung(2, "Projekt " + pl.Projektnummer +
                                            Cp437Text(" wurde seit dem Laden von anderer Seite geändert\r("_cp) +
                                            NativerPfad(namen[i]) + Cp437Text(").\rTrotzdem überschreiben?"_cp)) == 'J';
    }
    return true;
}

}  // namespace vq
