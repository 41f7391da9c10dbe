#include "gemeinsam/tastatur.hpp"

#include "gemeinsam/kopfzeile.hpp"

namespace vq {

namespace {

// Takes one event as a key: clicks are remembered, an end request is Esc.
bool AlsTaste(Bildschirm& b, const Ereignis& e, Taste& t) {
    switch (e.art) {
        case Ereignis::Art::Taste: t = e.taste; return true;
        case Ereignis::Art::Ende: t = tasten::Esc; return true;
        case Ereignis::Art::Maus:
            b.KlickSpalte = e.spalte;
            b.KlickZeile = e.zeile;
            return false;
        case Ereignis::Art::Zeitablauf:
        case Ereignis::Art::Menuebefehl:
        case Ereignis::Art::Keins: return false;
    }
    return false;
}

// A key as the buffered reads give it: an ordinary key without its scan code.
Taste OhneScancode(Taste t) { return t.zeichen != 0 ? Taste{0, t.zeichen} : t; }

}  // namespace

void TasteLesen(Bildschirm& b, std::uint16_t& scan, std::uint8_t& zeichen) {
    Taste t;
    while (!AlsTaste(b, EreignisHolen(b.p), t)) {
    }
    scan = t.scan;
    zeichen = t.zeichen;
}

void TastaturLeeren(Bildschirm& b) { PufferLeeren(b.p); }

// Keys typed ahead stay in the buffer: a terminal delivers quick typing and
// pasted text in one burst, and dropping the rest would lose input.
std::optional<Taste> TasteVorhanden(Bildschirm& b) {
    while (EreignisWartet(b.p)) {
        Taste t;
        if (AlsTaste(b, EreignisHolen(b.p, 0), t)) return OhneScancode(t);
    }
    return std::nullopt;
}

std::optional<Taste> TasteMitUhr(Bildschirm& b) {
    while (b.KopfzeileAktiv) {
        UhrAnzeigen(b);
        Taste t;
        if (AlsTaste(b, EreignisHolen(b.p, b.p.uhr.MillisekundenBisSekunde()), t)) return OhneScancode(t);
    }
    return std::nullopt;
}

Taste TasteHolen(Bildschirm& b) {
    if (const std::optional<Taste> t = TasteMitUhr(b)) return *t;
    std::uint16_t scan = 0;
    std::uint8_t zeichen = 0;
    TasteLesen(b, scan, zeichen);
    return {static_cast<std::uint8_t>(scan), zeichen};
}

Ereignis EreignisMitUhr(Bildschirm& b) {
    for (;;) {
        if (b.KopfzeileAktiv) UhrAnzeigen(b);
        const Ereignis e = EreignisHolen(b.p, b.KopfzeileAktiv ? b.p.uhr.MillisekundenBisSekunde() : -1);
        if (e.art != Ereignis::Art::Zeitablauf) return e;
    }
}

}  // namespace vq
