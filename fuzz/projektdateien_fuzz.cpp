// The three plan files of a project (.KNT, .ZGR, .FIX) as the planner reads
// them, then the calculation over what was read, then a save and a second
// read: the calculation's results satisfy its own rules, and what was saved
// reads back as the same plan.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/termine.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "tests/planer/planertesthilfe.hpp"

namespace {

using namespace vq;

// The number has to be set before the names are built from it. Both plans of a run go through
// here, so the second one reads the files the first one saved.
void Oeffnen(Plandaten& pl) {
    pl.Projektnummer = "F";
    ProjektdateinamenSetzen(pl);
}

// Fills the day tables with 1995 and 1996 under the short years 95 and 96, asking for room before
// each day is appended.
void KalenderLaden(Plandaten& pl) {
    pl.tage.Anlegen();
    for (int jahr = 1995; jahr <= 1996; ++jahr)
        for (const auto& tag : test::Jahrestage(jahr))
            if (pl.tage.Platz()) pl.tage.TagAnhaengen(static_cast<std::int16_t>(jahr % 100), tag);
}

// Holds only after TermineBerechnen has run and set BerechnungMoeglich. With FAZ 0 and Dauer 3,
// FEZ must be 3, and a successor may not have an FAZ below 3.
void TermineSindStimmig(const Netzplan& n) {
    const auto& akt = n.Aktivitaeten;
    for (const auto& a : akt) {
        fuzz::Pruefen(a.FEZ == a.FAZ + a.Dauer && a.SEZ == a.SAZ + a.Dauer, "FEZ/SEZ = Anfang + Dauer");
        fuzz::Pruefen(a.Puffer == a.SAZ - a.FAZ && a.FAZ >= 0, "Puffer = SAZ - FAZ, FAZ >= 0");
    }
    for (const auto& z : n.Vorgaengerliste) {
        const int v = AktivitaetPosition(n, z.VorgaengerNr), s = AktivitaetPosition(n, z.AktivitaetNr);
        // A link whose end is not among the activities has no dates to compare.
        if (v < 0 || s < 0) continue;
        const auto &vor = akt[static_cast<std::size_t>(v)], &nach = akt[static_cast<std::size_t>(s)];
        fuzz::Pruefen(nach.FAZ >= vor.FEZ && vor.SEZ <= nach.SAZ, "Vorgaenger endet vor dem Nachfolger");
    }
    fuzz::Pruefen(n.Terminfolge.size() == akt.size(), "Terminfolge vollstaendig");
    // Equal length, indices in range and no repeats together prove that each activity occurs
    // exactly once. A negative entry turns into a huge index in the cast and fails the range
    // check, which must come before gesehen is read.
    std::vector<char> gesehen(akt.size(), 0);
    for (std::size_t k = 0; k < n.Terminfolge.size(); ++k) {
        const auto i = static_cast<std::size_t>(n.Terminfolge[k]);
        fuzz::Pruefen(i < akt.size() && !gesehen[i], "Terminfolge ohne Doppel");
        gesehen[i] = 1;
        if (k == 0) continue;
        const auto& vor = akt[static_cast<std::size_t>(n.Terminfolge[k - 1])];
        fuzz::Pruefen(vor.FAZTag < akt[i].FAZTag || (vor.FAZTag == akt[i].FAZTag && vor.Nr <= akt[i].Nr),
                      "Terminfolge nach FAZTag und Nr");
    }
}

// Compares only what is read from the files, since the second plan is never calculated. The
// four-iterator std::equal also fails on differing lengths.
bool GleicherPlan(const Netzplan& a, const Netzplan& b) {
    auto gleich = [](const Aktivitaet& x, const Aktivitaet& y) {
        return x.Nr == y.Nr && x.Bezeichnung == y.Bezeichnung && x.Dauer == y.Dauer && x.VorgabeArt == y.VorgabeArt;
    };
    return std::equal(a.Aktivitaeten.begin(), a.Aktivitaeten.end(), b.Aktivitaeten.begin(), b.Aktivitaeten.end(),
                      gleich) &&
           a.Vorgaengerliste == b.Vorgaengerliste && a.DatumVorgaben == b.DatumVorgaben;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    std::string_view knt, zgr, fix;
    // Leading bytes 2 and 1 give 52 bytes to knt, 4 to zgr and the remainder to fix; short input
    // shortens the parts.
    fuzz::Teilen(fuzz::Bytes(daten, groesse), knt, zgr, fix);
    DateiSchreibenSicher("NETF.KNT", knt);
    DateiSchreibenSicher("NETF.ZGR", zgr);
    DateiSchreibenSicher("NETF.FIX", fix);

    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    Oeffnen(pl);
    if (!ProjektdateienLesen(pl)) return 0;
    for (std::size_t i = 1; i < pl.netz.Aktivitaeten.size(); ++i)
        fuzz::Pruefen(pl.netz.Aktivitaeten[i - 1].Nr < pl.netz.Aktivitaeten[i].Nr, "Nummern aufsteigend und einmalig");
    KalenderLaden(pl);
    TermineBerechnen(pl);
    // A plan that cannot be calculated skips these checks but still goes through the save and
    // second read.
    if (pl.netz.BerechnungMoeglich) TermineSindStimmig(pl.netz);

    pl.projekt.Gelesen();
    pl.netz.DatenGeaendert = true;
    fuzz::Pruefen(ProjektSichern(pl), "Sichern gelingt");
    Plandaten wieder(kanal);
    Oeffnen(wieder);
    fuzz::Pruefen(ProjektdateienLesen(wieder), "Gesichertes wird gelesen");
    fuzz::Pruefen(GleicherPlan(pl.netz, wieder.netz), "Gesichertes liest sich als derselbe Plan");
    return 0;
}
