#include "planer/kern/projektsperre.hpp"

#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektnamen.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sperre.hpp"

namespace vq {

namespace {

std::string Wird(const Plandaten& pl, const Sperrinhaber& wer) {
    return "Projekt " + pl.Projektnummer + " wird bearbeitet von " + SperrinhaberText(wer);
}

bool Uebernehmen(Plandaten& pl) {
    int fehler = 0;
    if (pl.sperre.Uebernehmen(Sperrdateiname(pl), &fehler)) return true;
    pl.meldungen->Meldung(1, "Die Sperrdatei " + NativerPfad(Sperrdateiname(pl)) +
                                 Cp437Text("\rkann nicht übernommen werden:\r"_cp) + FehlerText(fehler));
    return false;
}

bool NurAnsehen(Plandaten& pl, const std::string& frage) {
    if (pl.meldungen->Meldung(2, frage + "\rNur ansehen?") != 'J') return false;
    pl.NurLesen = true;
    return true;
}

}  // namespace

std::string Sperrdateiname(const Plandaten& pl) { return Projektdateiname(pl, pl.Projektnummer, "LCK"); }

bool ProjektSperren(Plandaten& pl) {
    pl.NurLesen = false;
    Sperrinhaber wer;
    int fehler = 0;
    switch (pl.sperre.Nehmen(Sperrdateiname(pl), &wer, &fehler)) {
        case Sperrlage::Genommen: return true;
        case Sperrlage::Verwaist:
            if (!Uebernehmen(pl)) return false;
            pl.meldungen->Meldung(1, "Die Sperre von " + (wer.rechner.empty() ? std::string("?") : SperrinhaberText(wer)) +
                                         Cp437Text("\rist verwaist (das Programm läuft nicht mehr)\rund wurde übernommen."_cp));
            return true;
        case Sperrlage::Belegt:
            if (NurAnsehen(pl, Wird(pl, wer))) return true;
            // A lock of another host cannot be checked from here: the user decides.
            if (wer.rechner != DieserRechner() &&
                pl.meldungen->Meldung(2, "Sperre von " + wer.benutzer + "@" + wer.rechner +
                                             Cp437Text(" übernehmen?\r(Nur wenn dort niemand mehr am Projekt arbeitet.)"_cp)) ==
                    'J')
                return Uebernehmen(pl);
            return false;
        case Sperrlage::Fehler: break;
    }
    // Where no lock file can be made (a directory the user may not write
    // into) nothing can be saved either; the save says why when it comes.
    return true;
}

void ProjektEntsperren(Plandaten& pl) {
    pl.sperre.Freigeben();
    pl.NurLesen = false;
}

bool NurLesenGemeldet(Plandaten& pl) {
    if (!pl.NurLesen) return false;
    pl.meldungen->Meldung(1, "Projekt " + pl.Projektnummer +
                                 Cp437Text(" ist nur zum Ansehen geöffnet:\res wird nichts gespeichert."_cp));
    return true;
}

bool UeberschreibenErlaubt(Plandaten& pl) {
    const std::vector<std::string> namen = {pl.Aktivitaetendatei, pl.Vorgaengerdatei, pl.Vorgabendatei,
                                            pl.Zusatztextdatei};
    if (pl.geladeneStaende.size() != namen.size()) return true;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const Dateistand jetzt = DateistandVon(namen[i]);
        // What is no file any more cannot be overwritten: the save says so.
        if (jetzt == pl.geladeneStaende[i] || (jetzt.vorhanden && !jetzt.normal)) continue;
            return pl.meldungen->Meldung(2, "Projekt " + pl.Projektnummer +
                                                Cp437Text(" wurde seit dem Laden von anderer Seite geändert\r("_cp) +
                                                NativerPfad(namen[i]) + Cp437Text(").\rTrotzdem überschreiben?"_cp)) == 'J';
    }
    return true;
}

}  // namespace vq
