#include "planer/kern/zahlformat.hpp"

#include <gtest/gtest.h>

namespace vq {
namespace {

struct Fall {
    const char* maske;
    double wert;
    const char* ergebnis;
};

TEST(ZahlFormatieren, JedesBildzeichen) {
    const Fall faelle[] = {
        // @: leading zeros, the resource numbers' four places
        {"@@@@", 12, "0012"},
        {"@@@@", 345, "0345"},
        {"@@@@", 107, "0107"},
        {"@@@@", 12345, "12345"},
        {"@@@@", -12, "-012"},
        {"@@@@", -1234, "-1234"},
        // #: blanks; a minus in the last blank before the digits
        {"####", 12, "  12"},
        {"####", -12, " -12"},
        {"####", -1234, "-1234"},
        {"###", -0.2, "  0"},  // rounded to nothing: no sign
        // *: leading stars
        {"****", 12, "**12"},
        {"****", -12, "-*12"},
        // , and . as the decimal mark, rounded half away from zero
        {"##,##", 3.14159, " 3,14"},
        {"##.##", 3.14159, " 3.14"},
        {"#,#", 2.25, "2,3"},
        {"#,#", -2.25, "-2,3"},
        {"#,###", 1.5, "1,500"},  // the rightmost mark is the decimal one
        {"###.", 12.7, "  13"},   // no places after it: no decimals
        // the other one as the thousands mark
        {"#.###,##", 1234.5, "1.234,50"},
        {"#.###,##", 12.5, "   12,50"},
        {"#,###.##", 1234.5, "1,234.50"},
        {"#.###.###,##", 1234567.891, "1.234.567,89"},
        {"#.###.###,##", 4567.8, "    4.567,80"},
        {"@.@@@,@@", 12.5, "0.012,50"},
        {"*.***,**", 12.5, "*.*12,50"},
        {"#.###,##", -12.5, "  -12,50"},
        // too wide for the picture: every digit and the sign stay
        {"#.###,##", 12345.67, "12.345,67"},
        {"#.###,##", -1234.5, "-1.234,50"},
        {"@.@@@,@@", -12.5, "-0.012,50"},
        // + and - as the sign place
        {"###+", 12, " 12+"},
        {"###+", -12, " 12-"},
        {"###-", 12, " 12 "},
        {"###-", -12, " 12-"},
        {"##,##-", -3.5, " 3,50-"},
        {"@@@@+", 0, "0000+"},
        {"***-", -7, "**7-"},
        // the suffix after the last picture character
        {"###,## DM", 12.5, " 12,50 DM"},
        {"Stk", 12, "12Stk"},
        {"", 12, "12"},
        // at most 20 characters
        {"################## Stk", 1, "                 1 S"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZahlFormatieren(f.maske, f.wert), f.ergebnis) << '"' << f.maske << "\" " << f.wert;
}

}  // namespace
}  // namespace vq
