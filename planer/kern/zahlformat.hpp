#pragma once
// Numbers written after a picture mask ("@@@@" gives 0012, "#.###,##"
// gives 1.234,50). Picture characters:
//   #   a place of the number
//   @   a place; leading places are filled with 0
//   *   a place; leading places are filled with *
//   . , the rightmost of them is the decimal mark (the places right of it
//       are the decimals), the other one the thousands mark at each place
//       where it stands
//   + - as the last picture character: the sign place ("+" shows + and -,
//       "-" shows - and a blank)
// Every other character before the last picture character is a place as
// well; the text after it is a suffix written unchanged.

#include <string>
#include <string_view>

namespace vq {

inline constexpr std::size_t ZahlFormatLaenge = 20;  // longest mask and result

// The value rounded to the picture's decimals (halves away from zero),
// right-aligned in the picture's places, with the marks, the sign and the
// suffix; at most 20 characters. A value that needs more places than the
// picture has keeps all its digits and its sign (the text grows).
// Without a sign place a negative value has its "-" just before the digits,
// with a fill character in the first place. Pre: wert is finite.
std::string ZahlFormatieren(std::string_view bildmaske, double wert);

}  // namespace vq
