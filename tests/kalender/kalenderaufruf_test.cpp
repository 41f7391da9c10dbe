/*
 * Checks which command lines the calendar program accepts and the exact message for those it
 * refuses, and that its help text lists the country codes with their names. Each case goes through
 * the general parser and then the calendar's own check, and only the combined result is compared.
 */
#include "kalender/kalenderaufruf.hpp"

#include <gtest/gtest.h>

#include "basis/landcodes.hpp"

using namespace vq;

namespace {

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    std::string fehler;  // empty: the call runs
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fall;
// failures then print the case name.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class KalenderaufrufFall : public ::testing::TestWithParam<Fall> {};

TEST_P(KalenderaufrufFall, Pruefung) {
    const Fall& f = GetParam();
    Aufruf a = AufrufLesen(KalenderBeschreibung, f.argumente);
    KalenderaufrufPruefen(a);
    EXPECT_EQ(a.fehler, f.fehler);
    // The kind of call must agree with the message: a text means a wrong call, none means that the
    // program starts.
    EXPECT_EQ(a.art, f.fehler.empty() ? Aufruf::Art::Programm : Aufruf::Art::Falsch);
}

// The cases sit at the limits: 2049 passes and 2050 fails, and a directory of 81 characters is one
// over the maximum. Case names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KalenderaufrufFall,
    ::testing::Values(Fall{"OhneParameter", {}, ""}, Fall{"LandAllein", {"xy"}, ""},
                      Fall{"ZweistelligesJahr", {"sac", "kal/", "96"}, ""},
                      Fall{"VierstelligesJahr", {"D", "kal/", "2049"}, ""},
                      Fall{"JahrMitBuchstaben", {"D", "kal/", "19x6"}, "Kalenderjahr falsch eingegeben: \"19x6\""},
                      Fall{"JahrAusserhalb", {"D", "kal/", "2050"}, "Kalenderjahr nur von 1950 bis 2049: \"2050\""},
                      Fall{"JahrVor1950", {"D", "kal/", "1900"}, "Kalenderjahr nur von 1950 bis 2049: \"1900\""},
                      Fall{"JahrZuLang", {"D", "kal/", "19960"}, "Kalenderjahr falsch eingegeben: \"19960\""},
                      Fall{"ZuVieleParameter",
                           {"D", "kal/", "2026", "x"},
                           "zu viele Parameter (höchstens LAND, VERZEICHNIS und JAHR)"},
                      Fall{"VerzeichnisZuLang",
                           {"D", std::string(81, 'v')},
                           "Verzeichnis länger als 80 Zeichen: \"" + std::string(81, 'v') + "\""},
                      Fall{"OptionIstKeinLand", {"--land", "kal/"}, "unbekannte Option \"--land\""},
                      Fall{"OhneDialogZuerst", {"--ohne-dialog", "D", "kal/", "2026"}, ""},
                      Fall{"OhneDialogSpaeter", {"D", "--ohne-dialog"}, "--ohne-dialog muss als erstes stehen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// vq-kal --help names every code with its country, each pair on one line.
TEST(Kalenderaufruf, HilfeNenntJedesLandMitNamen) {
    const std::string hilfe(KalenderBeschreibung.hilfe);
    for (const Landcode& l : Landcodes) {
        const std::string paar = std::string(l.code) + " " + std::string(l.name);
        // The leading blank keeps a short code from matching the end of a longer word.
        const std::size_t stelle = hilfe.find(" " + paar);
        ASSERT_NE(stelle, std::string::npos) << paar;
        // With the blank found at 10 and a pair of 8 characters, the pair fills 11 to 18 and index
        // 19 is tested. A comma or line end there shows that the name is complete.
        EXPECT_TRUE(hilfe[stelle + 1 + paar.size()] == ',' || hilfe[stelle + 1 + paar.size()] == '\n') << paar;
    }
}
