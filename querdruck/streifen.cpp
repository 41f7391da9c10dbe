/*
 * Reads a print file strip by strip into a character grid and sends each strip to the printer as
 * bit image, turned by a quarter. StreifenDruck drives the loop: StreifenLesen fills the grid,
 * StreifenDrucken sends one band per text column, and a form feed closes the strip. The reader
 * keeps its place and the kind of the previous byte between strips, so a line end split over two
 * strips still counts once. All output and the questions about the printer and Esc go through
 * Querausgabe.
 */
#include "querdruck/streifen.hpp"

#include "querdruck/zeichensatz.hpp"

namespace vq {

namespace {

constexpr std::uint8_t Cr = 13, Lf = 10, StrgZ = 26, Leer = ' ';

// The grid position of the next byte.
struct Schreibstelle {
    int zeile = 1, spalte = 1;
};

// A CR or LF: ends the line unless it belongs to the line end before it.
bool ZeilenendeZaehlt(Streifenleser::Vorher vorher, std::uint8_t byte) {
    // The cut has already moved on to the next grid line; counting this line end too would add an
    // empty one.
    if (vorher == Streifenleser::Vorher::Schnitt) return false;
    return !(byte == Lf && vorher == Streifenleser::Vorher::Cr);
}

std::string BandKopf(int zeilen) {
    // The count goes out low byte first: 50 lines make 450 columns, sent as 194 and 1 (194 + 256).
    const int n = zeilen * QuerMusterBytes;
    return {'\x1b', 'K', static_cast<char>(n % 256), static_cast<char>(n / 256)};
}

}  // namespace

Druckraster::Druckraster() : zellen_(static_cast<std::size_t>(QuerHoechstZeilen) * QuerHoechstLaenge, Leer) {}

void Druckraster::Leeren() { zellen_.assign(zellen_.size(), Leer); }

bool Druckraster::SpalteBelegt(int spalte, int zeilen) const {
    for (int z = 1; z <= zeilen; ++z)
        if (Zeichen(z, spalte) != Leer) return true;
    return false;
}

Streifenleser::Streifenleser(std::string_view datei)
    : rest(datei.size() < 3 ? std::string_view() : datei.substr(0, datei.size() - 2)), dateiEnde(rest.empty()) {}

bool StreifenLesen(Streifenleser& l, Druckraster& raster, int zeilen, int laenge) {
    raster.Leeren();
    Schreibstelle s;
    bool belegt = false;
    while (!l.dateiEnde && s.zeile <= zeilen) {
        const auto byte = static_cast<std::uint8_t>(l.rest.front());
        l.rest.remove_prefix(1);
        if (byte == StrgZ) {
            l.dateiEnde = true;
            break;
        }
        // Set before the byte is handled, so the last byte is still stored and the loop ends after
        // it.
        l.dateiEnde = l.rest.empty();
        bool zeilenende = false;
        if (byte == Cr || byte == Lf) {
            zeilenende = ZeilenendeZaehlt(l.vorher, byte);
            // After a cut line's CR, its LF is absorbed as that of a pair.
            l.vorher = byte == Cr ? Streifenleser::Vorher::Cr : Streifenleser::Vorher::Lf;
        } else {
            raster.Setzen(s.zeile, s.spalte, byte);
            // With laenge 3, "ABCD" puts ABC in one grid line and D in the next. The cut also
            // keeps the column within the grid.
            zeilenende = ++s.spalte > laenge;
            l.vorher = zeilenende ? Streifenleser::Vorher::Schnitt : Streifenleser::Vorher::Zeichen;
        }
        // The LF of a pair whose CR ended the previous strip does not count. If nothing else
        // follows, the strip is empty and no blank page is printed.
        belegt = belegt || zeilenende || (byte != Cr && byte != Lf);
        if (zeilenende) s = {s.zeile + 1, 1};
    }
    return belegt;
}

Druckstopp StreifenDrucken(const Druckraster& raster, int zeilen, int laenge, Querausgabe& aus) {
    const std::string kopf = BandKopf(zeilen);
    std::string band;
    for (int spalte = 1; spalte <= laenge; ++spalte) {
        band.clear();
        if (raster.SpalteBelegt(spalte, zeilen)) {
            band = kopf;
            // The last text line is sent first, which gives the turned image its direction.
            for (int zeile = zeilen; zeile >= 1; --zeile) {
                if (!aus.DruckerPruefen()) {
                    aus.Senden(band);
                    return Druckstopp::Aufgegeben;
                }
                const Quermuster& m = QuerMuster(raster.Zeichen(zeile, spalte));
                band.append(m.begin(), m.end());
                if (aus.EscGedrueckt()) {
                    // The printer still expects the announced image columns.
                    band.append(static_cast<std::size_t>((zeile - 1) * QuerMusterBytes), '\0');
                    return aus.Senden(band) ? Druckstopp::Esc : Druckstopp::Schreibfehler;
                }
            }
        }
        // Sent for a blank column too, since the following columns would otherwise move up on the
        // paper.
        band += QuerZeilenvorschub;
        if (!aus.Senden(band)) return Druckstopp::Schreibfehler;
    }
    return Druckstopp::Keiner;
}

Druckstopp StreifenDruck(std::string_view datei, int zeilen, int laenge, Querausgabe& aus) {
    // The grid does not check its indexes, so sizes beyond it are turned away before anything is
    // read or sent.
    if (zeilen < 1 || zeilen > QuerHoechstZeilen || laenge < 1 || laenge > QuerHoechstLaenge) return Druckstopp::Keiner;
    Streifenleser leser(datei);
    Druckraster raster;
    while (!leser.dateiEnde) {
        if (!StreifenLesen(leser, raster, zeilen, laenge)) break;
        const Druckstopp stopp = StreifenDrucken(raster, zeilen, laenge, aus);
        if (stopp != Druckstopp::Keiner) return stopp;
        if (!aus.Senden(QuerSeitenvorschub)) return Druckstopp::Schreibfehler;
    }
    return Druckstopp::Keiner;
}

}  // namespace vq
