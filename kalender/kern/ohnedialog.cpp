/*
 * Builds and saves one calendar file per year of a range, without a dialog. OhneDialogAusfuehren
 * checks country and years before it touches the disk, then creates the directory, and only then
 * builds and writes year by year. Messages go to fehler and the saved paths to aus, so a script
 * can read the paths separately.
 */
#include "kalender/kern/ohnedialog.hpp"

#include <ostream>

#include "basis/texte.hpp"
#include "kalender/kern/feiertage.hpp"
#include "kalender/kern/jahrtext.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/plattform.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

namespace {

constexpr const char* Aufruf = "Aufruf: vq-kal --ohne-dialog LAND VERZEICHNIS VONJAHR [BISJAHR]";

bool JahrLesen(const std::string& text, std::int16_t& jahr, std::ostream& fehler) {
    const std::string_view mangel = JahrtextFehler(JahrtextErgaenzen(text), jahr);
    if (mangel.empty()) return true;
    fehler << "vq-kal: " << mangel << ": \"" << text << "\"\n";
    return false;
}

// "KAL" becomes "KAL\", while a text ending in either kind of slash stays as it is. An empty text
// stays empty, since a lone separator would name the root directory.
std::string MitTrenner(std::string verzeichnis) {
    if (!verzeichnis.empty() && verzeichnis.back() != '\\' && verzeichnis.back() != '/') verzeichnis += '\\';
    return verzeichnis;
}

}  // namespace

bool LandAusParameter(const std::string& text, std::string& land, std::ostream& fehler) {
    land = Grossbuchstaben(text);
    if (LandBekannt(land)) return true;
    fehler << "vq-kal: unbekanntes Land \"" << text << "\" (" << LandcodeListe() << ")\n";
    return false;
}

int OhneDialogAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
    DateigrenzeOhneSignal();  // a file-size limit is reported like a full disk
    if (args.size() < 3 || args.size() > 4) {
        fehler << Aufruf << '\n';
        return 2;
    }
    std::string land;
    if (!LandAusParameter(args[0], land, fehler)) return 2;
    std::int16_t von = 0, bis = 0;
    if (!JahrLesen(args[2], von, fehler)) return 2;
    // A single year is a range of one; the default must be set before the optional fourth argument
    // overwrites it.
    bis = von;
    if (args.size() == 4 && !JahrLesen(args[3], bis, fehler)) return 2;
    // 1950 to 2049 differs by 99 and still passes, as does a range of one year with difference 0.
    if (bis < von || bis - von >= 100) {
        // Years a hundred apart share one file name.
        fehler << "vq-kal: Jahresbereich " << von << " bis " << bis
               << " nicht möglich (aufsteigend, weniger als 100 Jahre)\n";
        return 2;
    }
    const std::string verzeichnis = MitTrenner(args[1]);
    int fehlercode = 0;
    if (!VerzeichnisAnlegen(args[1], &fehlercode)) {
        fehler << "vq-kal: " << NativerPfad(args[1])
               << " kann nicht erzeugt werden: " << Cp437ZuUtf8(FehlerText(fehlercode)) << '\n';
        return 1;
    }
    for (int jahr = von; jahr <= bis; ++jahr) {
        // A fresh calendar for each year, so nothing of the previous year carries over.
        Jahreskalender k;
        KalenderMitVorschlag(k, jahr, land);
        const std::string name = KalenderdateiName(verzeichnis, k.JahrText);
        // The first failure ends the run. Files of earlier years stay on disk, and their paths
        // have already been written to aus.
        if (!DateiSchreibenSicher(name, KalenderdateiBytes(&k.Tage[1], k.Anzahl), &fehlercode)) {
            fehler << "vq-kal: Datei " << NativerPfad(name)
                   << " konnte nicht erzeugt werden: " << Cp437ZuUtf8(FehlerText(fehlercode)) << '\n';
            return 1;
        }
        aus << NativerPfad(name) << '\n';
    }
    return 0;
}

}  // namespace vq
