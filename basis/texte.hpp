#pragma once
// Small conversions of CP437 texts that every program uses: padding,
// cutting, digit checks and the two date text forms. No screen involved.

#include <string>
#include <string_view>

namespace vq {

std::string Zeichenkette(int n, char ch);            // n times ch; empty for n < 0
std::string DatumAnzeige(std::string_view text8);    // YYYYMMDD -> DD.MM.YYYY
std::string DatumSpeicher(std::string_view text10);  // DD.MM.YYYY -> YYYYMMDD
std::string Grossbuchstaben(std::string_view text);  // a-z and the three umlauts

std::string RechtsBuendig(std::string_view text, int breite);  // pads on the left
std::string LinksBuendig(std::string_view text, int breite);   // pads on the right, cuts
std::string OhneEndLeerzeichen(std::string_view text);
// "1 Aktivität", "0 Aktivitäten", "2 Aktivitäten": a count with the word in its number.
std::string Anzahl(long long n, std::string_view einzahl, std::string_view mehrzahl);
bool NurZiffern(std::string_view text);  // not empty, and "0" to "9" only
// A text as it may reach a printer or a text file: every control character
// (0 to 31 and 127) becomes "?", so that data carries no printer sequence
// or line break into a print.
std::string Druckbar(std::string_view text);
// A whole number as a field of kind "I" holds it: blanks and points do not
// count, a sign may lead. False when nothing is left or it is no number.
bool GanzzahlLesen(std::string_view text, int& wert);
// A message of lines separated by "\n" for standard error: UTF-8, `vorsatz`
// before its first line, a line end after each.
std::string FehlerzeilenUtf8(std::string_view vorsatz, std::string_view text);

}  // namespace vq
