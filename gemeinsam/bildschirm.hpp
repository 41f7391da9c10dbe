#pragma once
// Screen and keyboard services shared by all four programs: direct writes
// into the video memory, the header line with date and clock, the status
// line and its messages, key reading, the cursor, the modal message box and
// small text conversions. Screen coordinates are absolute (column 1-80,
// row 1-25) unless a routine says "window".

#include <cstdint>
#include <string>
#include <string_view>

#include "basis/texte.hpp"
#include "plattform/plattform.hpp"

namespace vq {

struct Kit;

// The unit's state: one per program, owned by its main (tests build their own).
struct Bildschirm {
    explicit Bildschirm(Plattform& plattform) : p(plattform) {}
    Plattform& p;
    std::uint16_t Bildschirmsegment = 0xB800;  // B000 on a monochrome display
    std::uint8_t Startattribut = 7;
    std::string Kopfzeile;                      // up to 59 characters
    // Shown right-aligned in the header text's 59 columns (a path keeps its
    // end when room is short), e.g. the directory a program works in.
    std::string KopfzeileZusatz;
    bool KopfzeileAktiv = false;
    std::uint8_t LetztesZeichen = 0;
    std::uint16_t LetzterScancode = 0;
    std::int16_t Bildschirmstatus = 0;
    // The last mouse click that a key read passed over (column, row; 0 none).
    int KlickSpalte = 0, KlickZeile = 0;
    // The program's UI kit, when it has one: message boxes then use its
    // palette, and status-line beeps follow its warning-tone setting.
    Kit* kit = nullptr;
};

// Unit start: monochrome test and start attribute.
void BildschirmInit(Bildschirm& b);
bool Monochrom(const Bildschirm& b);

// --- keyboard and cursor ----------------------------------------------------
// Waits for a key: scan code and character (0 for extended keys). Mouse
// clicks are passed over. A requested end gives Esc, again and again, so
// that every dialog unwinds; the program then sees EndeAngefordert().
void TasteLesen(Bildschirm& b, std::uint16_t& scan, std::uint8_t& zeichen);
void TastaturLeeren(Bildschirm& b);
bool TasteVorhanden(Bildschirm& b);
void TasteMitUhr(Bildschirm& b);
// One key into LetztesZeichen/LetzterScancode: TasteMitUhr while the header
// line is shown (scan code 0 for ordinary keys, as TasteVorhanden gives it),
// else a plain TasteLesen (scan code and character of every key).
void TasteHolen(Bildschirm& b);
// The next key or mouse click as an event (an end request comes as art
// Ende); while the header line is shown the clock runs meanwhile.
Ereignis EreignisMitUhr(Bildschirm& b);
void CursorNormal(Bildschirm& b);
void CursorVerstecken(Bildschirm& b);
void Spalte(Bildschirm& b, int x);
void FensterGrenzen(const Bildschirm& b, int& x1, int& y1, int& x2, int& y2);

// --- direct screen access ----------------------------------------------------
void ZeichenSchreiben(Bildschirm& b, int x, int y, std::uint8_t ch);
std::uint8_t ZeichenLesen(const Bildschirm& b, int x, int y);
void TextSchreiben(Bildschirm& b, int x, int y, std::uint8_t attr, std::string_view text);
void TextEinsetzen(Bildschirm& b, int x, int y, std::string_view text);
void AttributSetzen(Bildschirm& b, int x, int y, int anzahl, std::uint8_t attr);
void RahmenFenster(Bildschirm& b, int x1, int y1, int x2, int y2);
std::uint16_t ZahlLesen(const Bildschirm& b, int x, int y);
void AttributWeiss(Bildschirm& b);

// --- run-time text output in the current window -----------------------------
void Schreibe(Bildschirm& b, std::string_view text);       // CP437 text at the cursor
void SchreibeZeile(Bildschirm& b, std::string_view text);  // and CR LF
void GeheZu(Bildschirm& b, int x, int y);                  // window coordinates
void Fenster(Bildschirm& b, int x1, int y1, int x2, int y2);
void FensterLoeschen(Bildschirm& b);
void ZeilenendeLoeschen(Bildschirm& b);

// --- header, status line and waiting ----------------------------------------
void KopfzeileZeigen(Bildschirm& b);
void ArbeitsflaecheLoeschen(Bildschirm& b);
void UhrAnzeigen(Bildschirm& b);
std::string DatumHeute(const Bildschirm& b);
// A date as DatumHeute writes it: " 5. 3.1995".
std::string DatumText(const Zeitpunkt& z);
std::string Uhrzeit(const Bildschirm& b);
void StatuszeileLoeschen(Bildschirm& b);
void Statusmeldung(Bildschirm& b, std::string_view prefix, std::string_view text);
void Fehler(Bildschirm& b, std::string_view text);
void Achtung(Bildschirm& b, std::string_view text);
void Warnung(Bildschirm& b, std::string_view text);
void Hinweis(Bildschirm& b, std::string_view text);
std::uint8_t Abfrage(Bildschirm& b, std::string_view text);
void BitteTaste(Bildschirm& b);
// The modal message box with the text's lines (separated by CR, at most
// 255 characters): art 1 a notice, art 2 a question. Gives the answer
// letter as a capital ('J' yes; 'N' no or Esc).
std::uint8_t Meldung(Bildschirm& b, int art, std::string_view text);
// The question box of Meldung that tells Esc from N: 'J', 'N' or 27 (Esc,
// also an end request).
std::uint8_t JaNeinFrage(Bildschirm& b, std::string_view text);

}  // namespace vq
