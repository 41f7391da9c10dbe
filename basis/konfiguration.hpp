#pragma once
// The site settings of SYSTEM.VQ: directories, printer presets, bar chart
// characters, company lines and switches. Each line is "KEY=value": the key
// in columns 1 to 6, a separator in column 7, the value from column 8 on.
// Company lines (FIRMA1, FIRMA2, ...) come first; the line ENDEVQ ends the
// file. Only the printer presets are ever written back (through SYSTEM.NEU).
// The file may be in code page 437 or in UTF-8; it is written back in its form.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Stored DruckerModus codes: matrix printers "1"/"2", laser printers "3"/"4".
inline constexpr char ModusEpsonFx = '1';
inline constexpr char ModusProprinter = '2';
inline constexpr char ModusLaserjetII = '3';
inline constexpr char ModusLaserjetIII = '4';

// Druckervariante: selects every printer control sequence.
inline constexpr std::uint8_t VarianteEpsonFx = 0;
inline constexpr std::uint8_t VarianteProprinter = 1;
inline constexpr std::uint8_t VarianteLaserjetII = 2;
inline constexpr std::uint8_t VarianteLaserjetIII = 3;
inline constexpr std::uint8_t VarianteDiablo = 4;

// The kit's colour palette when the OPTION line names none (the blue one); a
// monochrome display always gets palette 4 (the kit checks both numbers).
inline constexpr std::int16_t StandardFarbpalette = 0;
inline constexpr std::int16_t MonochromFarbpalette = 4;

// The reason when SYSTEM.VQ is not in the current directory.
inline constexpr std::string_view KonfigurationFehlt = "Datei SYSTEM.VQ nicht gefunden";

struct Konfiguration {
    // Directories: empty (the current directory), ending in "\" or a lone drive "X:".
    std::string NETDIR, KALDIR, ASTDIR, DRUDIR, STDDIR, BAUDIR, LVDDIR;

    std::int16_t ZEILEN = 0;  // printed lines per page; 0: the paper format's default
    std::int16_t ZLZOLL = 6;  // lines per inch on a laser printer
    std::int16_t LINKRD = 0;  // left margin (printer column); 0: none
    std::array<std::int16_t, 4> FIRMST{1, 9, 1, 1};

    // Bar chart characters on the screen (BS...) and in print (DR...).
    char BSFRUE = '*', BSSPAE = '-', BSPUFF = '.';
    char DRFRUE = '*', DRSPAE = '-', DRPUFF = '.', DRMEHR = '+';

    std::int16_t KritischerPuffer = 0;  // KRITAG
    std::int16_t WARTEN = 1;            // seconds a notice stays
    std::string AktuellesLand = "D";    // FTLAND, up to 3 characters
    std::int16_t Darstellungsart = 5;   // FTPLAN: 5 working days, 7 calendar days

    // Printer presets (DRUCK1) and what is derived from them.
    char DruckerArt = '0', Papierformat = '0', DruckerModus = '0';
    std::uint8_t Druckervariante = VarianteEpsonFx;
    bool LaserDrucker = false;  // set each time the presets dialog is confirmed

    // Settings handed to the user-interface kit (OPTION).
    std::int16_t Mausempfindlichkeit = 50;
    std::int16_t WarntonFrequenz = 1000;
    std::int16_t WarntonDauer = 200;
    bool WarntonEin = true;
    std::int16_t Farbpalette = StandardFarbpalette;
    bool OptionenGesetzt = false;  // the OPTION line was taken completely

    std::string EDITOR = "VQ-TEXT.EXE";
    char FTKALK = '0';
    std::string FTPROG;
    char DEBUG = '0';        // '1': trace display of the graphic print
    bool IsoWochen = false;  // WOCHE=ISO: the chart print labels ISO 8601 weeks, else the calendar's week rows
    std::string DRPORT;      // target of the LPT1 channel (Druckerport::ZielSetzen)
    // TEXTDATEIEN=UTF-8: the text files for people (printer kind "0") are
    // written in UTF-8 with LF; without it in code page 437 with CR LF.
    bool TextdateienUtf8 = false;
};

// Variant for a printer kind and mode; kind "0" (ASCII file) and unknown
// kinds keep the previous variant.
std::uint8_t DruckervarianteAbleiten(char art, char modus, std::uint8_t bisher);

// Applies every setting line of a SYSTEM.VQ text to konf (the lines after
// ENDEVQ too). Values that do not convert leave their setting unchanged.
// The text is code page 437 or UTF-8 (TextInCp437); lines end in CR LF or LF.
void KonfigurationAuswerten(Konfiguration& konf, std::string_view inhalt, bool monochrom);

// Reads SYSTEM.VQ of the current directory as a whole, for the runs without
// a screen. False with the reason for standard error when it is missing
// (as KonfigurationEinlesen gives it) or cannot be read ("... nicht lesbar: " and why).
bool KonfigurationsdateiLesen(std::string& inhalt, std::string& grund);

// Fills konf from SYSTEM.VQ in the current directory (DRUDIR defaults to
// TEMP and "\"). False when the file cannot be read, with the reason for
// standard error in grund (for a missing file "Datei SYSTEM.VQ nicht gefunden
// (gesucht in " + the current directory + ")", a line end and how to make a workspace).
bool KonfigurationEinlesen(Konfiguration& konf, bool monochrom, std::string& grund);

// The new SYSTEM.VQ text: the old one without its DRUCK1 and LINKRD lines,
// then the current DRUCK1 line and (margin above 0) the LINKRD line, then
// the end marker as it was, without a line end; lines after it are dropped.
// The text keeps its form: code page 437 or UTF-8, CR LF or LF.
std::string DruckvorgabenEinsetzen(std::string_view alt, const Konfiguration& konf);

// How storing the printer presets went.
enum class Druckvorgabenstand { Gespeichert, DateiFehlt, Fehlgeschlagen };

// Stores the printer presets into SYSTEM.VQ: SYSTEM.NEU is written whole
// and renamed over SYSTEM.VQ. A missing SYSTEM.VQ and a failed write (which
// leaves the file as it was) give their message in grund.
Druckvorgabenstand DruckvorgabenSchreiben(const Konfiguration& konf, std::string& grund);

// The company lines at the top of a SYSTEM.VQ text (code page 437 or
// UTF-8): the value (from column 8) of each leading line that begins with
// "FIRMA", in code page 437.
std::vector<std::string> FirmenzeilenAuswerten(std::string_view inhalt);

// The company lines of SYSTEM.VQ in the current directory, read anew,
// without a screen. False (no lines) when the file cannot be read.
bool FirmenzeilenLesen(std::vector<std::string>& zeilen);

}  // namespace vq
