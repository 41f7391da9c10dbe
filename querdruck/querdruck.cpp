#include "querdruck/querdruck.hpp"

#include <algorithm>
#include <cerrno>

#include "basis/konfiguration.hpp"
#include "gemeinsam/bildzellen.hpp"
#include "gemeinsam/meldungsfenster.hpp"
#include "gemeinsam/statuszeile.hpp"
#include "gemeinsam/tastatur.hpp"
#include "gemeinsam/textfenster.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "querdruck/streifen.hpp"

namespace vq {

namespace {

constexpr std::string_view EscHinweis = "Esc = Abbruch                    ";

// The hint in the status line, and the screen shown: while the tool prints
// it waits for no key, so nothing else would show it.
void HinweisZeigen(Querdruck& q) {
    TextEinsetzen(q.b, 1, 25, EscHinweis);
    q.b.p.anzeige.Zeigen(q.b.p.video);
}

// The printer as the strips see it: the port, the status loop before every
// character, a look for Esc after it. After each band the screen is shown
// again, without a message box the status loop may have opened and closed.
class Druckerausgabe : public Querausgabe {
public:
    explicit Druckerausgabe(Querdruck& q) : q_(q) {}
    bool Senden(std::string_view bytes) override {
        const bool gesendet = q_.drucker.Schreiben(bytes);
        HinweisZeigen(q_);
        return gesendet;
    }
    bool DruckerPruefen() override {
        vq::DruckerPruefen(q_.b, q_.status, q_.LaserDrucker, q_.DruckerAbbruch);
        return !q_.DruckerAbbruch;
    }
    bool EscGedrueckt() override {
        const std::optional<Taste> t = TasteVorhanden(q_.b);
        return t && t->zeichen == tasten::Esc.zeichen;
    }

private:
    Querdruck& q_;
};

// DRPORT of SYSTEM.VQ, when there is one; the tool needs no other setting.
void DruckzielSetzen(Querdruck& q) {
    std::string inhalt;
    Konfiguration konf;
    if (DateiLesen("SYSTEM.VQ", inhalt)) KonfigurationAuswerten(konf, inhalt, Monochrom(q.b));
    q.drucker.ZielSetzen(konf.DRPORT);
    q.drucker.AuftragSetzen(VarianteEpsonFx, q.par.projektnummer, "Querdruck");
}

// The file whole, or a status-line error and a wait for a key.
bool DateiHolen(Querdruck& q, std::string& inhalt) {
    const std::string name = NativerPfad(Druckdateiname(q.par));
    int fehler = 0;
    if (DateiLesen(Druckdateiname(q.par), inhalt, &fehler)) return true;
    const std::string meldung = fehler == ENOENT ? "Datei " + name + " nicht gefunden"
                                                 : "Datei " + name + " nicht lesbar: " + FehlerText(fehler);
    Fehler(q.b, meldung + Cp437Text(" - Taste drücken"_cp));  // the tool waits for it
    q.fehler = Cp437ZuUtf8(meldung);
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(q.b, scan, zeichen);
    return false;
}

void Druckfehler(Querdruck& q) {
    q.fehler = "Drucker " + Cp437ZuUtf8(q.drucker.ZielAnzeige()) + ": Die Ausgabe ist fehlgeschlagen.";
    Meldung(q.b, 1, "Drucker " + q.drucker.ZielAnzeige() + "\rDie Ausgabe ist fehlgeschlagen.");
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
    HinweisZeigen(q);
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
    std::string hinweis = q.drucker.Meldung();
    std::replace(hinweis.begin(), hinweis.end(), '\r', ' ');
    q.hinweis = Cp437ZuUtf8(hinweis);
    if (!q.drucker.Meldung().empty()) Meldung(q.b, 1, q.drucker.Meldung());
    if (!gesendet) {
        Druckfehler(q);
        return 1;
    }
    return gelesen ? 0 : 1;
}

}  // namespace vq
