#pragma once
// The planner's six pull-down menus in bar order, and the ids of their
// commands as the dispatch knows them.

#include <cstdint>

#include "oberflaeche/menue.hpp"

namespace vq {

namespace befehl {
inline constexpr std::int16_t Kalender = 101;
inline constexpr std::int16_t ProjektWechseln = 102;
inline constexpr std::int16_t Aktivitaeten = 103;
inline constexpr std::int16_t Vorgaenger = 104;
inline constexpr std::int16_t Zusatztexte = 105;
inline constexpr std::int16_t NeuNumerieren = 106;
inline constexpr std::int16_t NetzplanLoeschen = 107;
inline constexpr std::int16_t Speichern = 108;
inline constexpr std::int16_t TerminlisteZeigen = 201;
inline constexpr std::int16_t BalkenZeigen = 202;
inline constexpr std::int16_t Darstellung = 203;
inline constexpr std::int16_t TerminlisteDrucken = 301;
inline constexpr std::int16_t BalkenDrucken = 302;
inline constexpr std::int16_t ProjektStamm = 303;
inline constexpr std::int16_t ProtokollDatum = 304;
inline constexpr std::int16_t ProtokollVorgaenger = 305;
inline constexpr std::int16_t ProtokollArbeitsmittel = 306;
inline constexpr std::int16_t DarstellungAlt = 307;  // no menu entry carries it
inline constexpr std::int16_t ArbeitsmittelErfassen = 401;
inline constexpr std::int16_t ArbeitsmittelDrucken = 402;
inline constexpr std::int16_t Zusammenfassung = 403;
inline constexpr std::int16_t SicherungErstellen = 404;
inline constexpr std::int16_t VerschiebungAnzeigen = 405;
inline constexpr std::int16_t VerschiebungDrucken = 406;
inline constexpr std::int16_t SicherungLoeschen = 407;
inline constexpr std::int16_t Verzeichnis = 502;
inline constexpr std::int16_t DruckerVoreinstellung = 503;
inline constexpr std::int16_t Betriebssystem = 504;
inline constexpr std::int16_t Maussteuerung = 505;
inline constexpr std::int16_t Warnton = 506;
inline constexpr std::int16_t Farbpalette = 507;
inline constexpr std::int16_t Ende = 32001;
}  // namespace befehl

// The whole table: per menu its title record, its entries and separators,
// and an end record (-1). Texts are CP437.
const Menuetabelle& PlanerMenuetabelle();

}  // namespace vq
