// The master data file of a project: what is read and written again reads
// back the same.
#include <cstdint>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "plattform/sicheresschreiben.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    fuzz::EigenesVerzeichnis();
    DateiSchreibenSicher("ASTF.DAT", fuzz::Bytes(daten, groesse));
    fuzz::StillerKanal kanal;
    Plandaten pl(kanal);
    pl.Projektnummer = "F";
    if (!StammdatenLesen(pl)) return 0;
    KalendervorschlagSetzen(pl);
    fuzz::Pruefen(StammdatenSchreiben(pl), "Schreiben gelingt");
    Plandaten wieder(kanal);
    wieder.Projektnummer = "F";
    fuzz::Pruefen(StammdatenLesen(wieder) && wieder.stamm == pl.stamm, "Geschriebenes liest sich gleich");
    return 0;
}
