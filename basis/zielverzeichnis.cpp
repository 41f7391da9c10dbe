/*
 * Settles before a write whether the target directory is there, asking and creating through the
 * caller's message function. Control leaves at the first answer that decides: nothing missing,
 * name taken by something else, refusal, then the result of creating.
 */
#include "basis/zielverzeichnis.hpp"

#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/umgebung.hpp"

namespace vq {

std::string VerzeichnisFehltText(std::string_view verzeichnis) {
    return "Verzeichnis " + VerzeichnisAnzeige(verzeichnis) + " fehlt";
}

bool ZielverzeichnisBereit(const Melder& melden, std::string_view dateiname) {
    const std::string fehlt = FehlendesVerzeichnis(dateiname);
    if (fehlt.empty()) return true;
    // A file or device under the directory's name: nothing can be created.
    const std::string name = fehlt.size() > 1 && fehlt.back() == '/' ? fehlt.substr(0, fehlt.size() - 1) : fehlt;
    // Checked before the question, so that the user is not asked to create what cannot be created.
    // The trailing slash is dropped above, but a lone "/" stays.
    if (DateiExistiert(name)) {
        melden(1, VorhandenerPfad(name) + " ist kein Verzeichnis");
        return false;
    }
    // An answer other than 'J' counts as a refusal.
    if (melden(2, VerzeichnisFehltText(fehlt) + "\rVerzeichnis anlegen? J/N") != 'J') return false;
    int fehler = 0;
    if (VerzeichnisAnlegen(fehlt, &fehler)) return true;
    melden(1, "Verzeichnis " + fehlt + "\rkann nicht angelegt werden:\r" + FehlerText(fehler));
    return false;
}

}  // namespace vq
