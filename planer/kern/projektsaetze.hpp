#pragma once
// The files of a project P. In NETDIR: "NET" + P + ".KNT" (activities, 26
// bytes a record), ".ZGR" (predecessor links, 4 bytes), ".FIX" (date
// constraints, 20 bytes), ".ZUS" (additional texts, 307 bytes); in ASTDIR: "AST" + P + ".DAT" (master data, one
// record of 75 bytes). Integers are 16-bit little-endian; a text of up to n
// characters takes n + 1 bytes, a length byte and n characters (unused
// ones are written as 0). Records follow each other without header.
//
//  .KNT  0 Nr (2) | 2 Bezeichnung (21) | 23 Dauer (2) | 25 VorgabeArt (1)
//  .ZGR  0 VorgaengerNr (2) | 2 AktivitaetNr (2)
//  .FIX  0 AktivitaetNr (2) | 2 FruehAnfang (9) | 11 SpaetEnde (9)
//  .ZUS  0 AktivitaetNr (2) | 2 five lines of 60 characters (61 each); one
//        record per activity that has text, in ascending number order
//  .DAT  0 Projektbezeichnung (31) | 31 Land (4) | 35 VonJahr (5) | 40 BisJahr (5)
//        45 Projektleiter (21) | 66 Erstellungsdatum (9)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/satzdateien.hpp"

namespace vq {

struct Projektstamm;

// Bytes of one record of each file (the layouts above).
inline constexpr int AktivitaetSatzlaenge = 26;
inline constexpr int VorgaengerSatzlaenge = 4;
inline constexpr int VorgabeSatzlaenge = 20;
inline constexpr int ZusatztextSatzlaenge = 2 + ZusatztextZeilen * (ZusatztextLaenge + 1);
inline constexpr int StammSatzlaenge = 75;
inline constexpr int ArbeitsmittelSatzlaenge = Arbeitsmitteldateien::Satzlaenge;
inline constexpr int ArbeitsmittelNummerLaenge = Arbeitsmitteldateien::NummerLaenge;  // key of the .AIN index
inline constexpr int ArbeitsmittelTextLaenge = Arbeitsmitteldateien::TextLaenge;      // key of the .AIA index
// The most records a plan's files can hold: 9 999 activities, each with at
// most 108 predecessors, one constraint record and one text; a larger file
// is not read.
inline constexpr std::size_t HoechstensAktivitaeten = 9999;
inline constexpr std::size_t HoechstensVorgaenger = HoechstensAktivitaeten * 108;
inline constexpr std::size_t HoechstensVorgaben = HoechstensAktivitaeten;
inline constexpr std::size_t HoechstensZusatztexte = HoechstensAktivitaeten;

// The bytes of a file holding these records.
std::string AktivitaetenBytes(const std::vector<Aktivitaet>& akt);
std::string VorgaengerBytes(const std::vector<Vorgaenger>& links);
std::string VorgabenBytes(const std::vector<DatumVorgabe>& vorgaben);
// Only the entries that have text.
std::string ZusatztexteBytes(const std::vector<Zusatztext>& texte);
std::string StammBytes(const Projektstamm& s);
// One record each; a length byte above the field's size is taken as the size.
// Pre: the view holds a whole record.
Aktivitaet AktivitaetAusSatz(std::string_view satz);
Vorgaenger VorgaengerAusSatz(std::string_view satz);
DatumVorgabe VorgabeAusSatz(std::string_view satz);
Zusatztext ZusatztextAusSatz(std::string_view satz);
// The texts of a .ZUS file's bytes as the plan keeps them: whole records
// only, those without text left out, in ascending number order, the first
// of several records with one number.
std::vector<Zusatztext> ZusatztexteAusBytes(std::string_view inhalt);
Projektstamm StammAusSatz(std::string_view satz);

// The resource keys of a record. Pre: a whole record.
std::string ArbeitsmittelNummer(std::string_view satz);
std::string ArbeitsmittelText(std::string_view satz);

}  // namespace vq
