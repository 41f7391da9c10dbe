// The merge of two plans over files of any content: the source's and the
// target's plan and resource files are read, the offset is checked, and
// when it passes the merge is done. A merge that is done leaves a target
// that reads back with the records of both, the source's shifted into
// 1..9999; one that is not done leaves the target's files as they were.
//
// Input: the offset (16 bits), then per file a record count (255: the file
// is missing) for the source's .KNT, .ZGR, .FIX, .ZUS, .ARB and the
// target's, then the files' bytes one after the other (the last may be cut).
#include <array>
#include <cstdint>
#include <string>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/arbeitsmitteldateien.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/kern/projektsaetze.hpp"
#include "planer/kern/zusammenfassung.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace {

using namespace vq;

constexpr std::array<const char*, 5> Endungen = {"KNT", "ZGR", "FIX", "ZUS", "ARB"};
constexpr std::array<std::size_t, 5> Satzlaengen = {AktivitaetSatzlaenge, VorgaengerSatzlaenge, VorgabeSatzlaenge,
                                                    ZusatztextSatzlaenge, ArbeitsmittelSatzlaenge};
constexpr std::uint8_t Fehlt = 255;

std::string Name(const std::string& projekt, const char* ext) { return "NET" + projekt + "." + ext; }

std::string Alles(const std::string& projekt) {
    std::string alles;
    for (const char* ext : {"KNT", "ZGR", "FIX", "ZUS", "ARB", "AIN", "AIA"}) {
        std::string inhalt;
        const bool da = DateiLesen(Name(projekt, ext), inhalt);
        alles += std::string(ext) + (da ? "+" : "-") + std::to_string(inhalt.size()) + ":" + inhalt;
    }
    return alles;
}

int Belegte(Plandaten& pl, const std::string& projekt) {
    Arbeitsmitteldateien d;
    fuzz::Pruefen(ArbeitsmittelDateienOeffnen(pl, projekt, d), "Arbeitsmittel lesbar");
    return d.saetze.Belegte();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::EigenesVerzeichnis();
    std::string_view b = fuzz::Bytes(daten, groesse);
    if (b.size() < 12) return 0;
    const int versatz =
        static_cast<std::int16_t>(static_cast<std::uint8_t>(b[0]) | (static_cast<std::uint8_t>(b[1]) << 8));
    const std::string_view anzahlen = b.substr(2, 10);
    b.remove_prefix(12);
    for (const char* projekt : {"Q", "Z"})
        for (const char* ext : {"KNT", "ZGR", "FIX", "ZUS", "ARB", "AIN", "AIA"}) DateiLoeschen(Name(projekt, ext));
    for (std::size_t i = 0; i < 10; ++i) {
        const auto n = static_cast<std::uint8_t>(anzahlen[i]);
        if (n == Fehlt) continue;
        const std::string_view inhalt = b.substr(0, n * Satzlaengen[i % 5]);
        b.remove_prefix(inhalt.size());
        DateiSchreibenSicher(Name(i < 5 ? "Q" : "Z", Endungen[i % 5]), inhalt);
    }
    DateiSchreibenSicher("ASTZ.DAT", std::string(StammSatzlaenge, '\0'));

    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    Zusammenfassungsseite quelle, ziel;
    if (!QuelleLesen(pl, "Q", quelle).gelesen || !ZielLesen(pl, "Z", quelle, ziel).gelesen) return 0;
    const std::size_t zielAktivitaeten = ziel.aktivitaeten.saetze.size() / AktivitaetSatzlaenge;
    const std::size_t quellAktivitaeten = quelle.aktivitaeten.saetze.size() / AktivitaetSatzlaenge;
    const int zielMittel = ziel.arbeitsmittel.saetze.Belegte(), quellMittel = quelle.arbeitsmittel.saetze.Belegte();
    const std::string vorher = Alles("Z");

    const Versatzpruefung p = VersatzPruefen(quelle, ziel, versatz);
    if (p.vorschlag >= 0) {
        const auto art = VersatzPruefen(quelle, ziel, p.vorschlag).art;
        fuzz::Pruefen(art == Versatzpruefung::Frei || art == Versatzpruefung::ZuVieleVorgaben, "Vorschlag frei");
    }
    const Zusammenfassungsergebnis e = Zusammenfassen(pl, quelle, ziel, versatz);
    fuzz::Pruefen((e == Zusammenfassungsergebnis::Abgelehnt) == (p.art != Versatzpruefung::Frei),
                  "Abgelehnt wie geprueft");
    fuzz::Pruefen(!quelle.arbeitsmittel.Offen() && !ziel.arbeitsmittel.Offen(), "Arbeitsmitteldateien geschlossen");
    if (e != Zusammenfassungsergebnis::Fertig) {
        fuzz::Pruefen(Alles("Z") == vorher, "Ziel unveraendert");
        return 0;
    }

    Plandaten wieder(kanal);
    wieder.Projektnummer = "Z";
    ProjektdateinamenSetzen(wieder);
    fuzz::Pruefen(ProjektdateienLesen(wieder), "Ziel lesbar");
    fuzz::Pruefen(wieder.netz.Aktivitaeten.size() == zielAktivitaeten + quellAktivitaeten, "alle Aktivitaeten");
    std::string knt;
    DateiLesen(Name("Z", "KNT"), knt);
    for (std::size_t i = zielAktivitaeten; i < zielAktivitaeten + quellAktivitaeten; ++i) {
        const Aktivitaet a =
            AktivitaetAusSatz(std::string_view(knt).substr(i * AktivitaetSatzlaenge, AktivitaetSatzlaenge));
        fuzz::Pruefen(a.Nr >= 1 && a.Nr <= 9999, "verschobene Nummern in 1..9999");
    }
    fuzz::Pruefen(Belegte(wieder, "Z") == zielMittel + quellMittel, "alle Arbeitsmittel");
    return 0;
}
