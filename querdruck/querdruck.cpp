#include "querdruck/querdruck.hpp"

#include <cerrno>

#include "gemeinsam/konfiguration.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "querdruck/streifen.hpp"

namespace vq {

namespace {

// The printer as the strips see it: the port, the status loop before every
// character, a look for Esc after it.
class Druckerausgabe : public Querausgabe {
public:
    explicit Druckerausgabe(Querdruck& q) : q_(q) {}
    bool Senden(std::string_view bytes) override { return q_.drucker.Schreiben(bytes); }
    bool DruckerPruefen() override {
        vq::DruckerPruefen(q_.b, q_.status, q_.LaserDrucker, q_.DruckerAbbruch);
        return !q_.DruckerAbbruch;
    }
    bool EscGedrueckt() override { return TasteVorhanden(q_.b) && q_.b.LetztesZeichen == 27; }

private:
    Querdruck& q_;
};

// DRPORT of SYSTEM.VQ, when there is one; the tool needs no other setting.
void DruckzielSetzen(Querdruck& q) {
    std::string inhalt;
    Konfiguration konf;
    if (DateiLesen("SYSTEM.VQ", inhalt)) KonfigurationAuswerten(konf, inhalt, Monochrom(q.b));
    q.drucker.ZielSetzen(konf.DRPORT);
}

// The file whole, or a status-line error and a wait for a key.
bool DateiHolen(Querdruck& q, std::string& inhalt) {
    const std::string name = NativerPfad(Druckdateiname(q.par));
    int fehler = 0;
    if (DateiLesen(Druckdateiname(q.par), inhalt, &fehler)) return true;
    const std::string meldung = fehler == ENOENT ? "Datei " + name + " nicht gefunden"
                                                 : "Datei " + name + " nicht lesbar: " + FehlerText(fehler);
    Fehler(q.b, meldung);
    q.fehler = Cp437ZuUtf8(meldung);
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(q.b, scan, zeichen);
    return false;
}

void Druckfehler(Querdruck& q) {
    q.fehler = "Drucker " + Cp437ZuUtf8(q.drucker.Ziel()) + ": Die Ausgabe ist fehlgeschlagen.";
    Meldung(q.b, 1, "Drucker " + q.drucker.Ziel() + "\rDie Ausgabe ist fehlgeschlagen.");
}

void BildschirmLeeren(Querdruck& q) {
    Fenster(q.b, 1, 1, 80, 25);
    FensterLoeschen(q.b);
}

}  // namespace

int QuerdruckAusfuehren(Querdruck& q) {
    DruckzielSetzen(q);
    if (!DruckerBereit(q.b, q.status, q.LaserDrucker)) return 0;
    bool gesendet = q.drucker.Schreiben(QuerReset);
    TextEinsetzen(q.b, 1, 25, "Esc = Abbruch                    ");
    q.LaserDrucker = false;
    q.DruckerAbbruch = false;
    gesendet = gesendet && q.drucker.Schreiben(QuerSeitenlaenge);
    std::string inhalt;
    const bool gelesen = gesendet && DateiHolen(q, inhalt);
    if (gelesen) {
        Druckerausgabe aus(q);
        const Druckstopp stopp = StreifenDruck(inhalt, q.par.zeilen, q.par.laenge, aus);
        if (stopp == Druckstopp::Aufgegeben) return 0;  // nothing more goes to a failed printer
        gesendet = stopp != Druckstopp::Schreibfehler;
    }
    BildschirmLeeren(q);
    gesendet = gesendet && q.drucker.Schreiben(QuerSchluss);
    q.drucker.Schliessen();
    if (!gesendet) {
        Druckfehler(q);
        return 1;
    }
    return gelesen ? 0 : 1;
}

}  // namespace vq
